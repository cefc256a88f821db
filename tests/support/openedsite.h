#pragma once

#include "model/site/webproject.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SiteGlobalSettingsResource;

// A small site in a temporary folder, opened as the program opens a site
// and made the current site, for tests of what works on the open site (the
// page editor, the inspector pages, the site's dialogs).
//
// It writes "<folder>/site/": the project file (see SiteFiles::projectText)
// with projectMore after the site's context, each of pages empty in
// "web_pages/" (the first the home page) and the other files, by their path
// below the site's folder, with their bytes; then opens it. It owns the
// folder and the site object. On destruction the site stops being the
// current one, unless another took its place, and the folder is removed.
class OpenedSite
{
public:
    explicit OpenedSite(const QString &projectMore = QString(),
                        const QStringList &pages = {QStringLiteral("index.wpml")},
                        const QMap<QString, QByteArray> &files = {});
    ~OpenedSite();
    OpenedSite(const OpenedSite &) = delete;
    OpenedSite &operator=(const OpenedSite &) = delete;

    // False when a file could not be written or the site did not open.
    bool isOpen() const { return m_open; }
    // The site's folder, ending with "/".
    QString root() const { return m_root; }
    // The temporary folder holding the site's, for a test's other files.
    QString folder() const { return m_dir.path(); }
    WebProject &project() { return m_project; }
    const WebProject &project() const { return m_project; }
    // The site's general settings as the site-wide resource holds them.
    SiteGlobalSettingsResource *globalSettings();

private:
    QTemporaryDir m_dir;
    QString m_root;
    WebProject m_project;
    bool m_open = false;
};
