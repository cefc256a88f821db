/*
 * Keeps the site's list of resource files in two vectors filled side by side: the XML elements as
 * read, which are what gets written back, and three values taken from each, which find() searches.
 * load() settles the path before parsing, and save() reuses that path, so a list refused by the
 * site check cannot be saved either.
 */
#include "app/resources/resourcefileinfolist.h"

#include "core/serialization/xmlmappingcontext.h"
#include "model/site/webproject.h"

#include <QFileInfo>
#include <QtDebug>

ResourceFileInfoList::ResourceFileInfoList() = default;

ResourceFileInfoList::~ResourceFileInfoList() = default;

QString ResourceFileInfoList::elementName() const
{
    return QStringLiteral("list_items");
}

void ResourceFileInfoList::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting()) {
        for (OpaqueXmlMapping &entry : m_entries)
            entry.mapElement(ctx, XmlMapping::objectTag, true);
        return;
    }
    // Without this, reading a second time would append to the earlier entries.
    clear();
    for (QDomElement child = ctx->element().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        m_entries.append(OpaqueXmlMapping(child));
        // A missing child yields a null element, whose attribute is empty, so an incomplete entry
        // still gets its place in m_infos and both vectors stay aligned.
        const auto value = [&child](const char *name) {
            return child.firstChildElement(QLatin1String(name)).attribute(QStringLiteral("val"));
        };
        m_infos.append({value("key"), value("id_modif"), value("file_source")});
    }
}

bool ResourceFileInfoList::find(const QString &fileName, ResourceFileInfo &out) const
{
    // With duplicate keys the first entry wins.
    for (const ResourceFileInfo &info : m_infos) {
        if (info.key == fileName) {
            out = info;
            return true;
        }
    }
    return false;
}

bool ResourceFileInfoList::load(WebProject *project)
{
    clear();
    if (!project)
        return false;
    m_filePath.clear();
    const QString path =
        project->projectContext().trelmaticFilesFolder() + QStringLiteral("$files_info.xml");
    // A list that is a link, or lies outside the site, is neither read nor
    // written.
    if (!project->projectContext().isSiteFile(path)) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink()) {
            qWarning().noquote() << QStringLiteral("files list left alone, not a regular file "
                                                   "inside the site: \"%1\"").arg(path);
        }
        return false;
    }
    // Set before reading, so save() still has its file when the read fails.
    m_filePath = path;
    return loadFromFile(m_filePath);
}

bool ResourceFileInfoList::save()
{
    if (m_filePath.isEmpty())
        return false;
    return saveToFile(m_filePath);
}
