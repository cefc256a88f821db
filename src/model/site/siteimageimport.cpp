/*
 * Brings images into a site, either one file or all the images that a piece of site data refers
 * to. importImages() works in stages: it collects the names, plans for each one a copy, a rename
 * or a reuse, copies the files, and only then changes the data and the virtual folder. The maps
 * and lists filled while planning drive the later stages, so a failed copy can still be undone.
 * isSiteResourcesFolder() decides whether the source folder is used at all.
 */
#include "model/site/siteimageimport.h"

#include "core/foundation/filesystemutil.h"
#include "model/resources/asyncimageinsertion.h"
#include "model/resources/virtualfileentry.h"
#include "model/resources/virtualfolder.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitevirtualfolders.h"
#include "model/site/webproject.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <vector>

SiteImageImport::SiteImageImport(WebProject &site)
    : m_site(site)
{
}

bool SiteImageImport::isSiteResourcesFolder(const QString &folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    // cleanPath() drops a trailing slash, which importImages() always passes and which would leave
    // fileName() empty. "/sites/a/resources/" becomes "/sites/a/resources", its name is
    // "resources" and siteRoot below is "/sites/a/".
    const QFileInfo resources(QDir::cleanPath(folder));
    if (!resources.isDir() || resources.fileName() != QLatin1String("resources"))
        return false;
    const QString siteRoot = resources.absolutePath() + QLatin1Char('/');
    // Either mark of a site is enough: the project file or the folder of pages.
    return QFileInfo(siteRoot + QStringLiteral("web_project.xml")).isFile()
           || QFileInfo(siteRoot + QStringLiteral("web_pages")).isDir();
}

QString SiteImageImport::importFile(const QString &sourceFile, const QString &virtualSubFolder)
{
    InfoInsertion info;
    info.sourcePath = sourceFile;
    info.virtualPath = virtualSubFolder;
    info.targetFolder = m_site.projectContext().imagesFolder();

    // A named local because the insertion is given its address; it has to live as long as the
    // insertion does.
    const ContainedFile::Folder site = m_site.projectContext().siteFolder();
    AsyncImageInsertion insertion(&m_site, {}, m_site.imagesVirtualFolder(), &site);
    return insertion.importImage(info);
}

bool SiteImageImport::importImages(ResourceReferenceTarget *data,
                                   const QString &sourceResourcesFolder)
{
    if (!data)
        return false;
    const QString imagesFolder = m_site.projectContext().imagesFolder();
    VirtualFolder *imagesVirtualFolder = m_site.imagesVirtualFolder();
    ContainedFile(m_site.projectContext().siteFolder(), imagesFolder).makeFolder();

    ResourceReferenceOperation retrieve(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    retrieve.setProject(&m_site);
    data->applyOperation(&retrieve);
    const QStringList imageNames = retrieve.extraResults();

    // The names come from the clipboard: only a site's images are taken,
    // and only by plain file names.
    QString sourceFolder = sourceResourcesFolder;
    if (!sourceFolder.endsWith(QLatin1Char('/')))
        sourceFolder += QLatin1Char('/');
    const bool knownSource = isSiteResourcesFolder(sourceFolder);
    const QString sourceImages = sourceFolder + QStringLiteral("images/");
    VirtualFolder sourceVirtualFolder;
    if (knownSource) {
        sourceVirtualFolder.initialise(SiteVirtualFolders::imagesName(), sourceImages,
                                       FileSystemUtil::imageNameFilters().join(QLatin1Char(';')),
                                       QDir::Files);
    } else {
        qWarning().noquote() << "image import: not a site's resources folder:"
                             << sourceResourcesFolder;
    }

    struct PlannedCopy
    {
        QString source;
        QString target;
        QString storedName;
        QString displayPath;
        quint16 crc;
    };
    std::vector<PlannedCopy> copies;
    QStringList storedNames;
    // Old name to new name. An empty value means that no usable file was found for the name; a
    // name that is kept has no entry.
    QMap<QString, QString> renames;

    for (const QString &name : imageNames) {
        // With an unknown source every name ends here, so nothing is copied but the data is still
        // updated below. The name is joined to sourceImages further down, so it must not carry a
        // path of its own.
        if (!knownSource || !VirtualFolder::isPlainFileName(name)) {
            renames.insert(name, QString());
            continue;
        }
        const QString source = sourceImages + name;
        // The last dot counts: "photo.v2.jpg" has its dot at 8, giving the suffix "jpg" and the
        // base name "photo.v2". Names such as "photo" or "photo." have no suffix and are passed
        // over without an entry in renames.
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
        if (suffix.isEmpty())
            continue;

        quint16 crc = 0;
        if (!FileSystemUtil::fileChecksum(source, crc)) {
            qDebug() << "computeCRC error" << source;
            renames.insert(name, QString());
            continue;
        }
        InfoInsertion candidate;
        candidate.destinationPath = source;
        candidate.targetFolder = imagesFolder;
        // An image the site already holds is reused: the reference is renamed to that entry and no
        // copy is planned.
        const QString identical =
            AsyncImageInsertion::findIdenticalEntry(imagesVirtualFolder, candidate, crc, false);
        if (!identical.isEmpty()) {
            renames.insert(name, identical);
            continue;
        }

        // Names picked earlier in this loop have no file on disk yet, so storedNames is passed
        // too; without it two images could be given the same name.
        const QString storedName = FileSystemUtil::uniqueFileName(imagesFolder, name.left(dot),
                                                                  suffix, storedNames);
        if (storedName != name)
            renames.insert(name, storedName);
        storedNames.append(storedName);

        // Keeps the place and name the image was shown under in the source site. If the entry
        // gives only a folder, say "photos/", the stored name is added: "photos/logo.png".
        const VirtualFileEntry entry = sourceVirtualFolder.entryForPath(name);
        QString displayPath = entry.path() + entry.virtualName();
        if (displayPath.isEmpty() || displayPath.endsWith(QLatin1Char('/')))
            displayPath += storedName;
        copies.push_back({source, imagesFolder + storedName, storedName, displayPath, crc});
    }

    // Every file first: a failure leaves the data and the virtual folder
    // untouched, and takes back what this import wrote.
    QStringList written;
    const ContainedFile::Folder site = m_site.projectContext().siteFolder();
    for (const PlannedCopy &copy : copies) {
        // Written through a temporary file, only inside the site: a failed
        // copy leaves nothing behind.
        QString error;
        if (!FileSystemUtil::copyFile(copy.source, copy.target, &site, &error)) {
            qWarning().noquote() << "image import: could not copy" << copy.source << "to"
                                 << copy.target << ":" << error;
            // If the third copy fails, the first two are removed; the data has not been touched by
            // then.
            for (const QString &path : qAsConst(written))
                ContainedFile(site, path).remove();
            return false;
        }
        written.append(copy.target);
    }

    // From here on the data is changed and nothing is rolled back, so this has to stay after the
    // last step that can return false.
    ResourceReferenceOperation renew(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    renew.setProject(&m_site);
    data->applyOperation(&renew);

    if (imagesVirtualFolder) {
        for (const PlannedCopy &copy : copies)
            imagesVirtualFolder->addFiles(copy.displayPath, copy.storedName, false, copy.crc);
    }

    // This operation and the next borrow renames, which must outlive both. Its keys are the names
    // as the data held them when they were collected.
    ResourceReferenceOperation rename(&renames,
                                      ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    rename.setProject(&m_site);
    data->applyOperation(&rename);
    ResourceReferenceOperation removeFileLinks(
        &renames, ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
    removeFileLinks.setProject(&m_site);
    data->applyOperation(&removeFileLinks);
    // True means that no planned copy failed; names left without a usable source do not make the
    // import fail.
    return true;
}
