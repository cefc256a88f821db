#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The files of a generation run's site, each once, in the order of first
// listing, and what each was listed for: the files listed while a protected
// page was written, and those listed for anything else (an open page, the
// site) but a template's own run.
class GeneratedFileList
{
public:
    // Lists the file once.
    void add(const QString &name);
    // Takes the file off the list: it is no part of the site.
    void remove(const QString &name);
    // Empties the lists; no page is being written.
    void clear();

    const QStringList &names() const { return m_names; }
    const QSet<QString> &protectedPageFiles() const { return m_protectedPageFiles; }
    const QSet<QString> &otherFiles() const { return m_otherFiles; }

    // Which page the run records files for: none outside the pages; set
    // as a page starts, and marked protected once it is one. What a
    // template's own run records counts for no page: the pages that show
    // the template record its files themselves.
    void startPage(bool isTemplate = false);
    void endPage();
    // What the page being written lists from now on is written for a
    // protected page.
    void markPageProtected();

private:
    QStringList m_names;
    QSet<QString> m_nameSet;
    bool m_writingPage = false;
    bool m_writingProtectedPage = false;
    bool m_writingTemplate = false;
    QSet<QString> m_protectedPageFiles;
    QSet<QString> m_otherFiles;
};
