/*
 * Builds four trees over three folders of the site: pages and templates share the pages folder and
 * are told apart by file extension. Building again refills the existing roots instead of replacing
 * them, so pointers handed out stay good until the roots are cleared or this object is destroyed.
 * Saving and looking up by name both cope with roots that were never built.
 */
#include "model/site/sitevirtualfolders.h"

#include "core/foundation/filesystemutil.h"
#include "model/resources/virtualfolder.h"
#include "model/site/projectcontext.h"

#include <QDebug>
#include <QDir>

namespace {

// Each name serves both as the key byName() compares and as input to the path of the definition
// file. Renaming one would therefore cut existing sites off from the tree they have stored.
const QLatin1String ImagesRootName("vdir_my_images");
const QLatin1String PagesRootName("vdir_pages");
const QLatin1String TemplatesRootName("vdir_templates");
const QLatin1String FilesRootName("vdir_my_files");

} // namespace

SiteVirtualFolders::SiteVirtualFolders() = default;

SiteVirtualFolders::~SiteVirtualFolders() = default;

void SiteVirtualFolders::build(const ProjectContext &context)
{
    for (auto *folder : {&m_images, &m_pages, &m_templates, &m_files}) {
        if (!*folder)
            *folder = std::make_unique<VirtualFolder>();
    }

    // A folder whose definition file would lie outside the site (a linked
    // folder, a linked file) gives an empty tree that saves nothing.
    const ContainedFile::Folder site = context.siteFolder();
    const auto initialise = [&context, &site](VirtualFolder &root, const QString &name,
                                       const QString &folderPath, const QString &nameFilter) {
        // The path is worked out and tested before initialise(), so that a definition file outside
        // the site is not even read.
        const QString definition = VirtualFolder::definitionFilePath(name, folderPath);
        if (!context.isSiteFile(definition)) {
            qWarning().noquote() << QStringLiteral("virtual directory left empty, its file is not "
                                                   "a regular file inside the site: \"%1\"")
                                        .arg(definition);
            // Needed when building again: the root may still hold the tree of an earlier call.
            root.clear();
            return;
        }
        root.initialise(name, folderPath, nameFilter, QDir::Files);
        root.holdToSite(site);
    };
    const QString imageFilter = FileSystemUtil::imageNameFilters().join(QLatin1Char(';'));
    initialise(*m_images, ImagesRootName, context.imagesFolder(), imageFilter);
    initialise(*m_pages, PagesRootName, context.pagesFolder(), QStringLiteral("*.wpml"));
    initialise(*m_templates, TemplatesRootName, context.pagesFolder(), QStringLiteral("*.wtml"));
    initialise(*m_files, FilesRootName, context.trelmaticFilesFolder(), QStringLiteral("[^$]*"));
}

void SiteVirtualFolders::save()
{
    for (VirtualFolder *folder : {m_images.get(), m_pages.get(), m_templates.get(), m_files.get()}) {
        // The roots are null before build() and after clear(); saving then writes nothing.
        if (folder)
            folder->save();
    }
}

void SiteVirtualFolders::clear()
{
    m_images.reset();
    m_pages.reset();
    m_templates.reset();
    m_files.reset();
}

VirtualFolder *SiteVirtualFolders::byName(const QString &name) const
{
    if (name == PagesRootName)
        return m_pages.get();
    if (name == TemplatesRootName)
        return m_templates.get();
    if (name == ImagesRootName)
        return m_images.get();
    if (name == FilesRootName)
        return m_files.get();
    return nullptr;
}

QString SiteVirtualFolders::imagesName()
{
    return ImagesRootName;
}
