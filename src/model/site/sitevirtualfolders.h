#pragma once

#include <QString>

#include <memory>

class ProjectContext;
class VirtualFolder;

// The four root virtual folders of a site's resource views (images, pages,
// templates and files), each kept in a definition file inside the folder
// it shows. Null until built.
class SiteVirtualFolders
{
public:
    SiteVirtualFolders();
    ~SiteVirtualFolders();

    SiteVirtualFolders(const SiteVirtualFolders &) = delete;
    SiteVirtualFolders &operator=(const SiteVirtualFolders &) = delete;

    VirtualFolder *images() const { return m_images.get(); }
    VirtualFolder *pages() const { return m_pages.get(); }
    VirtualFolder *templates() const { return m_templates.get(); }
    VirtualFolder *files() const { return m_files.get(); }

    // Creates the roots where missing and fills them from the folders of
    // the site context describes and their definition files. A root whose
    // definition file would lie outside the site stays empty.
    void build(const ProjectContext &context);
    // Writes the definition file of every root built.
    void save();
    // Drops the roots.
    void clear();
    // The root named name (letter case counting); null for any other name
    // and before the roots are built.
    VirtualFolder *byName(const QString &name) const;

    // The name of the images root.
    static QString imagesName();

private:
    std::unique_ptr<VirtualFolder> m_images;
    std::unique_ptr<VirtualFolder> m_pages;
    std::unique_ptr<VirtualFolder> m_templates;
    std::unique_ptr<VirtualFolder> m_files;
};
