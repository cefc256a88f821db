#pragma once

#include <QString>

class ResourceReferenceTarget;
class WebProject;

// Brings images from outside into a site's images folder and its images
// virtual folder: one image file from anywhere, or the images that data
// pasted from another site references.
class SiteImageImport
{
public:
    explicit SiteImageImport(WebProject &site);

    // As WebProject::importImageFile() says.
    QString importFile(const QString &sourceFile, const QString &virtualSubFolder);
    // As WebProject::importImages() says.
    bool importImages(ResourceReferenceTarget *data, const QString &sourceResourcesFolder);

private:
    // Whether folder is the resources folder of a site.
    static bool isSiteResourcesFolder(const QString &folder);

    WebProject &m_site;
};
