#pragma once

#include <QHash>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <set>

class GeneratedFile;
class GlobalHTMLGenerationContext;
class QMutex;
class ProjectGeneration;
class TrelmDataGeneric;
class WebProject;

// The context of one page in one site language being written: the page and
// its languages, the output switch, the text being built and the file it
// goes to, and what the components record while they are written (library
// groups, CSS rules). The run makes one per page and language and destroys
// it after; a context is never reused for another page.
class HTMLGenerationContext
{
public:
    HTMLGenerationContext(GlobalHTMLGenerationContext *global, const QString &pageName);
    // A file opened and never closed is dropped: the old file stays whole.
    ~HTMLGenerationContext();

    HTMLGenerationContext(const HTMLGenerationContext &) = delete;
    HTMLGenerationContext &operator=(const HTMLGenerationContext &) = delete;

    // The file name of the page or template being written.
    const QString &pageName() const { return m_pageName; }
    GlobalHTMLGenerationContext *globalContext() const { return m_global; }
    // The run, its site and its preview flag; null or false without a run.
    ProjectGeneration *generation() const;
    WebProject *project() const;
    bool isPreview() const;

    // The language whose texts the components show (empty for a page that
    // is not multilingual) and the site language the file is written for
    // (it names the file and the language of links).
    void setLanguage(const QString &language, const QString &languageKey);
    const QString &language() const { return m_language; }
    const QString &languageKey() const { return m_languageKey; }
    // The language of the page's fixed texts (buttons, messages).
    const QString &translationLanguage() const { return m_translationLanguage; }
    void setTranslationLanguage(const QString &language) { m_translationLanguage = language; }

    // On for a new context. Off, the page is walked without writing: its
    // library groups and images are still recorded with the run.
    bool isOutputEnabled() const { return m_outputEnabled; }
    void setOutputEnabled(bool enabled) { m_outputEnabled = enabled; }

    // Added to the position of every component written afterwards.
    QPoint positionOffset() const { return m_positionOffset; }
    void setPositionOffset(int x, int y) { m_positionOffset = QPoint(x, y); }

    bool isPasswordProtected() const { return m_passwordProtected; }
    void setPasswordProtected(bool isProtected) { m_passwordProtected = isProtected; }
    // Whether the page's scripts may wait for its first paint as far as
    // what it writes before its components goes (its head's code, its
    // protection): a component whose code would call jQuery or the runtime
    // while the page is read then hands it over to run once they have come
    // instead. Set by the page writer before the components; off for a
    // new context.
    bool scriptsMayWait() const { return m_scriptsMayWait; }
    void setScriptsMayWait(bool mayWait) { m_scriptsMayWait = mayWait; }
    // On for a new context; the page writer turns it off after the head
    // code.
    bool headFlag() const { return m_headFlag; }
    void setHeadFlag(bool on) { m_headFlag = on; }

    // The page text built so far.
    const QString &output() const { return m_output; }
    // Appends to the page text while output is on.
    void append(const QString &html);
    // While output is on, replaces every occurrence of before (letter case
    // counting) in the page text.
    void replaceInOutput(const QString &before, const QString &after);
    // While output is on, makes text the whole page text.
    void replaceOutput(const QString &text);
    // Remembers the current end of the page text under key; the text given
    // later to fillPlaceholder() goes exactly there, whatever the page text
    // holds by then. Nothing while output is off.
    void markPlaceholder(const QString &key);
    // Inserts text at the place remembered under key; false when no place
    // is remembered under it (or output is off).
    bool fillPlaceholder(const QString &key, const QString &text);
    // The same as fillPlaceholder() for each key in their order with its
    // texts one after the other, in one copy of the page text; false when
    // one of them fails.
    bool fillPlaceholders(const QVector<QPair<QString, QStringList>> &fills);

    // Names the page's file path in any case. While output is on, creates
    // the missing folders, opens the file (its old content stays until
    // closeOutputFile() replaces it whole) and empties the page text; false
    // when output is off or the file cannot be opened.
    bool openOutputFile(const QString &path);
    // Writes the page text as UTF-8 into the opened file, all or nothing,
    // and closes it; the page text stays. True when no file was open; false
    // when the file could not be written, or when the run was asked to stop
    // before it could be put in place: the old one stays then.
    bool closeOutputFile();

    // Records a non-empty name for the page and for the whole run.
    void addLibraryGroup(const QString &name);
    bool hasLibraryGroup(const QString &name) const;
    // The page's names in the order of their UTF-16 code units.
    QStringList libraryGroups() const;
    // The component's class name and every group it needs; see
    // GlobalHTMLGenerationContext::collectLibraryGroups().
    void collectLibraryGroups(const TrelmDataGeneric *component);
    // The lock a writer of the component's markup holds; null without a
    // run. See GlobalHTMLGenerationContext::componentMutex().
    QMutex *componentMutex(const void *component) const;

    // The CSS rules of the page's components; the page writer puts them at
    // the end of the head's style block.
    QString pageCss;
    // What the page writer places inside its dynamic-menu container.
    QString dynamicMenuHtml;
    // The code the page's components hand over, which the page runs once it
    // is read and its libraries have run, after their ready code.
    QString startCode;

private:
    QString m_pageName;
    QString m_language;
    QString m_languageKey;
    QString m_translationLanguage;
    bool m_outputEnabled = true;
    QPoint m_positionOffset;
    std::unique_ptr<GeneratedFile> m_outputFile;
    GlobalHTMLGenerationContext *m_global = nullptr;
    QString m_output;
    QHash<QString, int> m_placeholders;
    bool m_passwordProtected = false;
    bool m_scriptsMayWait = false;
    bool m_headFlag = true;
    std::set<QString> m_libraryGroups;
};
