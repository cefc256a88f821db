/*
 * Brings the stored list of resource files into line with what the folder really holds. load()
 * reads the records, matches them by name with the files on disk and keeps the result in
 * mFileInfos; save() writes that back to the path load() settled on. mItems is only the form in
 * which the list passes to and from XML, while lookups and changes work on mFileInfos.
 */
#include "model/resources/resourcefileinfolist.h"

#include "model/resources/resourcereference.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace {

const QString RootElement = QStringLiteral("list_items");
const QString ListFileName = QStringLiteral("$files_info.xml");

} // namespace

ResourceFileInfoList::ResourceFileInfoList() = default;

ResourceFileInfoList::~ResourceFileInfoList() = default;

void ResourceFileInfoList::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("items"), &mItems);
}

QString ResourceFileInfoList::newModificationId() const
{
    return ResourceReference::newModificationId(this);
}

bool ResourceFileInfoList::load(WebProject *project)
{
    mFileInfos.clear();
    mItems.clear();
    // Until a usable path is found this stays empty, and save() then returns false without
    // writing.
    mFilePath.clear();
    if (!project)
        return false;
    const QString folder = project->projectContext().trelmaticFilesFolder();
    const QString path = folder + ListFileName;
    // A list that is a link, or lies outside the site, is neither read nor
    // written.
    if (!project->projectContext().isSiteFile(path)) {
        const QFileInfo info(path);
        // exists() follows a link, so a link whose target is missing needs the isSymLink() test; a
        // list that is simply not there gives no warning.
        if (info.exists() || info.isSymLink()) {
            qWarning().noquote() << QStringLiteral("files list left alone, not a regular file "
                                                   "inside the site: \"%1\"").arg(path);
        }
        return false;
    }
    mFilePath = path;
    mSiteFolder = project->projectContext().siteFolder();
    // The path stays set when reading fails, so a later save() can still try to write a list
    // there.
    if (!loadFromFile(mFilePath, RootElement)) {
        mItems.clear();
        return false;
    }

    for (const ResourceFileInfo &info : qAsConst(mItems))
        mFileInfos.insert(info.key(), info);
    mItems.clear();

    // Names beginning with "$" are the folder's own records, this list
    // among them.
    const QStringList names =
        QDir(folder).entryList(QStringList{QStringLiteral("[^$]*")}, QDir::Files,
                               QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const auto stored = mFileInfos.constFind(name);
        if (stored != mFileInfos.cend()) {
            // The files on disk decide the result: with records for a.png and b.png and a folder
            // holding b.png and c.png, b.png keeps its id and source, c.png gets a new id and
            // a.png drops out.
            ResourceFileInfo info = stored.value();
            if (info.modificationId().isEmpty())
                info.setModificationId(newModificationId());
            mItems.append(info);
        } else {
            mItems.append(ResourceFileInfo(name, newModificationId(), QString()));
        }
    }
    mFileInfos.clear();
    for (const ResourceFileInfo &info : qAsConst(mItems))
        setFileInfo(info);
    mItems.clear();
    return true;
}

bool ResourceFileInfoList::save()
{
    mItems.clear();
    for (const ResourceFileInfo &info : qAsConst(mFileInfos))
        mItems.append(info);
    if (mFilePath.isEmpty())
        return false;
    // Written only inside the site.
    return saveToFile(mSiteFolder, mFilePath, RootElement);
}

bool ResourceFileInfoList::fileInfo(const QString &key, ResourceFileInfo &out) const
{
    const auto stored = mFileInfos.constFind(key);
    // For an unknown key, out keeps its former content.
    if (stored == mFileInfos.cend())
        return false;
    out.setKey(stored->key());
    out.setModificationId(stored->modificationId());
    out.setFileSource(stored->fileSource());
    return true;
}

void ResourceFileInfoList::setFileInfo(const ResourceFileInfo &info)
{
    ResourceFileInfo copy(info);
    // No entry is stored here without a modification id.
    if (copy.modificationId().isEmpty())
        copy.setModificationId(newModificationId());
    mFileInfos.insert(copy.key(), copy);
}
