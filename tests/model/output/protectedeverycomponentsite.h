#pragma once

#include "support/everycomponentsite.h"

#include "model/resources/librariesresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QString>

// The site of every component written into a folder and loaded, its home
// page protected by a password; the current site until it goes.
class ProtectedEveryComponentSite
{
public:
    ProtectedEveryComponentSite() = default;
    ProtectedEveryComponentSite(const ProtectedEveryComponentSite &) = delete;
    ProtectedEveryComponentSite &operator=(const ProtectedEveryComponentSite &) = delete;
    ~ProtectedEveryComponentSite() { WebProject::setCurrent(nullptr); }

    // Writes the site into root (ending with "/") and loads it; false when
    // either fails.
    bool open(const QString &root, const QString &password)
    {
        if (!EveryComponentSite::write(root) || !project.load(root, false))
            return false;
        WebProject::setCurrent(&project);
        project.staticFiles()->rebuild();
        project.generalSettings()->setAccessPassword(password);
        project.loadPage(QStringLiteral("index.wpml"), true)->setProtectedPage(true);
        return true;
    }

    WebProject project;
};
