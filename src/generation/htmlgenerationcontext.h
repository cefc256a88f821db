#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class GlobalHTMLGenerationContext;
class QSaveFile;
class ProjectGeneration;
class TrelmDataGeneric;
class WebProject;

// The context of one page and one language being written: the languages,
// the output switch, the text being built and the file it goes to, and what
// the components record while they are written (library groups, element
// CSS). The run creates one per page and language and destroys it after.
class HTMLGenerationContext
{
public:
    explicit HTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                   const QString &pageName = QString(),
                                   const QString &language = QString(), bool preview = false);
    ~HTMLGenerationContext();

    HTMLGenerationContext(const HTMLGenerationContext &) = delete;
    HTMLGenerationContext &operator=(const HTMLGenerationContext &) = delete;

    // Output on, password flag off, head flag on; the output text, the
    // library groups, the element CSS and the offset are emptied.
    void reset();

    const QString &pageName() const { return m_pageName; }
    void setPageName(const QString &name) { m_pageName = name; }
    GlobalHTMLGenerationContext *globalContext() const { return m_global; }
    // The site and the generator of the run; null without a run.
    WebProject *project() const;
    ProjectGeneration *generation() const;
    // The run's preview flag; without a run, the flag given at construction.
    bool isPreview() const;

    // The content language (whose texts the components show; empty for a
    // page that is not multilingual) and the language of the file written.
    const QString &language() const { return m_language; }
    const QString &languageKey() const { return m_languageKey; }
    void setLanguage(const QString &language, const QString &languageKey);
    // The language of the fixed texts; the page language unless set.
    QString translationLanguage() const;
    void setTranslationLanguage(const QString &language) { m_translationLanguage = language; }

    // The output switch; on for a new context. Off, the page is visited
    // without writing (its images are still registered with the run).
    bool isOutputEnabled() const { return m_outputEnabled; }
    void setOutputEnabled(bool enabled) { m_outputEnabled = enabled; }

    // The text built so far.
    const QString &output() const { return m_output; }
    // Appends to the output text while output is on.
    void append(const QString &text);
    // While output is on, replaces every occurrence of text (letter case
    // counting) in the output text.
    void replaceInOutput(const QString &text, const QString &replacement);
    // Remembers the current end of the output text under key; the text
    // given later to fillPlaceholder() goes exactly there, whatever the
    // output holds by then. Nothing while output is off.
    void markPlaceholder(const QString &key);
    // Inserts text at the place remembered under key; false when no place
    // is remembered under it (or output is off).
    bool fillPlaceholder(const QString &key, const QString &text);

    // The file the output text goes to. While output is on, creates the
    // missing folders, opens the file for writing (the old content stays
    // until flushOutput() replaces it whole) and empties the output text;
    // false when it cannot be opened.
    bool openOutput(const QString &path);
    QString outputPath() const { return m_outputPath; }
    bool isOutputOpen() const { return m_outputFile != nullptr; }
    // Writes the output text as UTF-8 to the opened file, all or nothing,
    // and closes it. True when nothing was to be written; false when the
    // file could not be written.
    bool flushOutput();

    // Added to the positions of the components written afterwards.
    QPoint positionOffset() const { return m_positionOffset; }
    void setPositionOffset(int x, int y) { m_positionOffset = QPoint(x, y); }

    bool isPasswordProtected() const { return m_passwordProtected; }
    void setPasswordProtected(bool isProtected) { m_passwordProtected = isProtected; }
    // On after a reset; the page writer turns it off after the head code.
    bool headFlag() const { return m_headFlag; }
    void setHeadFlag(bool on) { m_headFlag = on; }

    // The script-library groups the page needs.
    bool usesLibraryGroup(const QString &name) const;
    // Records a non-empty name for the page and for the whole run.
    void addLibraryGroup(const QString &name);
    // Records the component's class name and the groups its class needs.
    void collectLibraryGroups(const TrelmDataGeneric *component);
    QStringList libraryGroups() const { return m_libraryGroups; }

    // The CSS rules the components of the page added.
    const QString &elementCss() const { return m_elementCss; }
    void appendElementCss(const QString &css) { m_elementCss += css; }

    // What the page writer places inside the dynamic-menu container.
    const QString &menuContainerText() const { return m_menuContainerText; }
    void setMenuContainerText(const QString &text) { m_menuContainerText = text; }

private:
    GlobalHTMLGenerationContext *m_global = nullptr;
    QString m_pageName;
    QString m_language;
    QString m_languageKey;
    QString m_translationLanguage;
    bool m_preview = false;
    bool m_outputEnabled = true;
    QString m_output;
    QHash<QString, int> m_placeholders;
    QString m_outputPath;
    std::unique_ptr<QSaveFile> m_outputFile;
    QPoint m_positionOffset;
    bool m_passwordProtected = false;
    bool m_headFlag = true;
    QStringList m_libraryGroups;
    QString m_elementCss;
    QString m_menuContainerText;
};
