#pragma once

// A site opened from an empty temporary folder and made the current one, so
// that the shop's look finds the site's images and cache folders.

#include "model/site/webproject.h"

#include <QDir>
#include <QTemporaryDir>

struct OpenSite
{
    // The site lies at path (below the temporary folder, ending with "/").
    explicit OpenSite(const QString &path = QStringLiteral("site/"))
        : relativeRoot(path)
    {
        QDir().mkpath(root());
        opened = project.load(root(), true);
        WebProject::setCurrent(&project);
    }
    ~OpenSite() { WebProject::setCurrent(nullptr); }

    QString root() const { return dir.path() + QLatin1Char('/') + relativeRoot; }
    QString images() const { return project.projectContext().imagesFolder(); }

    QTemporaryDir dir;
    QString relativeRoot;
    WebProject project;
    bool opened = false;
};
