/*
 * Writes a complete little site into a temporary folder on construction and loads it when open()
 * is called. The constructor cannot report a failure, so it collects them in ok, and open()
 * returns false for a failed write as well as for a failed load: a test needs to check only that
 * one result. The destructor withdraws the project as the current one before the project is
 * destroyed.
 */
#pragma once

// A small site on disk for the tests of the resource trees: pages, images
// and resource files, opened in a project that is made the current one.

#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include "support/sitefiles.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

struct ResourceTreeSite
{
    // The page's background shows image; no background without one.
    static QByteArray pageText(const QString &virtualName, const QString &image = QString())
    {
        QString background;
        if (!image.isEmpty())
            background = QStringLiteral("  <bk_properties><img><type val=\"1\"/>"
                                        "<ref val=\"%1\"/></img></bk_properties>\n")
                             .arg(image);
        return SiteFiles::pageText(virtualName, background);
    }

    ResourceTreeSite()
    {
        // Ends in a slash because file and folder names are appended to it directly.
        root = dir.path() + QStringLiteral("/site/");
        const QByteArray project =
            SiteFiles::projectText(QStringLiteral("index.wpml"),
                                   QStringLiteral("  <version_global_webpage val=\"4.26\"/>\n"
                                                  "  <version_web_engine val=\"40001\"/>\n"));
        ok = TestFiles::writeText(root + QStringLiteral("web_project.xml"), project)
             && TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"),
                                     pageText(QStringLiteral("Home"), QStringLiteral("used.png")))
             && TestFiles::writeText(root + QStringLiteral("web_pages/contact.wpml"),
                                     pageText(QStringLiteral("Contact")));
        // Only used.png is named by a page, as the background of index.wpml; the other four images
        // are not. After a first failure the rest is skipped and ok stays false.
        for (const QString name : {"used.png", "unused.png", "a.png", "b.png", "c.png"})
            ok = ok && writeImage(name);
        for (const QString name : {"plan.pdf", "notes.txt", "price.txt"})
            ok = ok && TestFiles::writeText(filesFolder() + name, name.toUtf8());
    }

    ~ResourceTreeSite()
    {
        // A test may have made another project current in the meantime, and that one must stay.
        if (WebProject::current() == &project)
            WebProject::setCurrent(nullptr);
    }

    bool writeImage(const QString &name)
    {
        // QImage::save() creates no folders. If this fails, the save below fails too and its
        // result tells.
        QDir().mkpath(imagesFolder());
        return TestFiles::gradientImage(QSize(8, 8)).save(imagesFolder() + name, "PNG");
    }

    // Opens the site, builds its virtual folders and makes it current.
    bool open()
    {
        if (!ok || !project.load(root, false))
            return false;
        project.buildVirtualFolders(false);
        WebProject::setCurrent(&project);
        return true;
    }

    QString imagesFolder() const { return root + QStringLiteral("resources/images/"); }
    QString filesFolder() const { return root + QStringLiteral("resources/trelmatic_files/"); }

    // Declared before project and so destroyed after it: the files outlast the project loaded from
    // them.
    QTemporaryDir dir;
    QString root;
    WebProject project;
    bool ok = false;
};
