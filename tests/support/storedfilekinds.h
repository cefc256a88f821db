#pragma once

#include <QList>
#include <QString>

#include <functional>

// Every kind of file the program stores, each written by the program's own
// writer into one folder laid out as a web space: the site, its pages (one
// per component family, or one holding them all), the application and
// web-space settings with the publication settings, the shop settings, the
// publication record, a translation and a backup of the site.
//
// The application settings are redirected to the folder's "data/" by the
// writers (ApplicationSettings' custom data folder, kept in the platform
// settings: the caller gives the process a configuration home of its own).
namespace StoredFileKinds {

struct Kind
{
    QString name;
    // The file, relative to the folder.
    QString file;
    // Writes the file as its round-th version; false with a report (or
    // what the writer logged, which the caller collects) on failure.
    std::function<bool(const QString &folder, int round, QString *report)> write;
    // Empty when the file reads back through the program's reader.
    std::function<QString(const QString &folder)> check;
};

enum PageLayout { OnePagePerFamily, AllFamiliesOnOnePage };

QList<Kind> kinds(PageLayout layout);

// The site's root inside folder, ending with "/".
QString siteRoot(const QString &folder);

} // namespace StoredFileKinds
