/*
 * Keeps the list of library files in the project file and turns a file's name into the versioned
 * address or the tag a page includes. Both lookups go through find(), so a name that is not listed
 * yields an empty text all the way up. The modification id in the address makes browsers load a
 * changed file again.
 */
#include "generation/librariesresource.h"

#include "core/xmlmappingcontext.h"

namespace {
const QString FilesElement = QStringLiteral("resources");
}

LibrariesResource::LibrariesResource(WebProject *project)
    : m_project(project)
{
}

QString LibrariesResource::elementName() const
{
    return QStringLiteral("static_files");
}

void LibrariesResource::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting()) {
        // An empty list writes no element at all, and reading such a project leaves the current
        // list as it is.
        if (m_files.isEmpty())
            return;
        ctx->writeIndentedLine(QLatin1Char('<') + FilesElement + QLatin1Char('>'));
        ctx->indent();
        for (const FileReference &file : qAsConst(m_files))
            file.saveToContext(ctx, XmlMapping::objectTag);
        ctx->unindent();
        ctx->writeIndentedLine(QStringLiteral("</") + FilesElement + QLatin1Char('>'));
        return;
    }

    const QDomElement list = childElement(ctx, FilesElement);
    if (list.isNull())
        return;
    m_files.clear();
    // Each entry reads from the context's current element, so that is moved to the item and put
    // back after the loop for the caller.
    const QDomElement saved = ctx->element();
    for (QDomElement item = list.firstChildElement(XmlMapping::objectTag); !item.isNull();
         item = item.nextSiblingElement(XmlMapping::objectTag)) {
        ctx->setElement(item);
        FileReference file;
        file.xmlSerialize(ctx);
        m_files.append(file);
    }
    ctx->setElement(saved);
}

const FileReference *LibrariesResource::find(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    // The slash makes "a.js" match "lib/a.js" but not "data.js"; the first match in list order
    // wins.
    const QString inFolder = QLatin1Char('/') + name;
    for (const FileReference &file : m_files) {
        if (file.fileName() == name || file.fileName().endsWith(inFolder))
            return &file;
    }
    return nullptr;
}

QString LibrariesResource::libraryFileUrl(const QString &name, int flag) const
{
    Q_UNUSED(flag)
    const FileReference *file = find(name);
    if (!file)
        return QString();
    return file->fileName() + QStringLiteral("?v=") + file->modificationId();
}

QString LibrariesResource::includeTag(const QString &name, int flag) const
{
    const QString url = libraryFileUrl(name, flag);
    if (url.isEmpty())
        return QString();
    // The ending is tested on the name, because the address ends with the modification id, as in
    // "lib/a.js?v=7".
    if (name.endsWith(QLatin1String(".js")))
        return QStringLiteral("<script type=\"text/javascript\"  src=\"") + url
               + QStringLiteral("\"></script>\n");
    if (name.endsWith(QLatin1String(".css")))
        return QStringLiteral("<link href=\"") + url
               + QStringLiteral("\" rel=\"stylesheet\" type=\"text/css\" media=\"all\"/>\n");
    if (name.endsWith(QLatin1String(".png")))
        return QStringLiteral("<img src=\"") + url + QStringLiteral("\" style=\"border:0px;\"/>\n");
    return QString();
}
