#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files of a site as the program stores them, for tests that write a
// site to disk before the program (or a test's own site object) opens it:
// the smallest texts the program reads as such a site.
namespace SiteFiles {

// A page file: "<web_page/>" when it has neither a virtual name nor more;
// otherwise its virtual name (none when empty) followed by more, elements
// written as they stand (each with its indentation and line break).
QByteArray pageText(const QString &virtualName = QString(), const QString &more = QString());

// The project file "web_project.xml" of a site whose home page is homePage,
// with more elements after the site's context.
QByteArray projectText(const QString &homePage = QStringLiteral("index.wpml"),
                       const QString &more = QString());

// The project file of a site last saved by this program at the current
// stored formats ("4.26", engine 40001) by the application version
// application: opening it asks no question about older or newer sites.
// More elements follow the versions.
QByteArray currentProjectText(const QString &homePage = QStringLiteral("index.wpml"),
                              const QString &more = QString(),
                              const QString &application = QStringLiteral("4.5.2"));

// The project file's element of the site's general settings holding
// settings (elements), as more for projectText().
QString generalSettings(const QString &settings);

// Writes a site of the current formats into root (ending with "/"): each
// of pages in "web_pages/", its virtual name its file name, and the project
// file naming homePage (the first of pages when empty) as its home page.
// Returns root, or an empty string when a file could not be written.
QString writeCurrentSite(const QString &root,
                         const QStringList &pages = {QStringLiteral("index.wpml")},
                         const QString &homePage = QString());

} // namespace SiteFiles
