/*
 * Keeps the list of library files that generated sites can use, builds their addresses and include
 * tags, and copies the needed ones to the output. The list comes from a project file through
 * xmlSerialize or from a scan of the resources folder through rebuild; lookups and copying only
 * read it. Each entry's checksum serves as its modification id, which versions the address.
 * copyLibraries leaves out files by name prefix, according to the script groups the generation
 * context reports.
 */
#include "model/resources/librariesresource.h"

#include "model/settings/applicationsettings.h"
#include "core/foundation/containedfile.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/texttemplate.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/componentkinds.h"
#include "model/site/platformscripts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString FilesElement = QStringLiteral("resources");

} // namespace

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
        // An empty list writes no element at all, and reading a file without the element leaves
        // the current list as it is.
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

    const XmlElement list = childElement(ctx, FilesElement);
    if (list.isNull())
        return;
    // Cleared only once the element is found, so the entries read replace the old ones instead of
    // adding to them.
    m_files.clear();
    // Each entry reads from the context's current element, so that is moved to the item and put
    // back after the loop; otherwise whatever is read next would look inside the last item.
    const XmlElement saved = ctx->element();
    for (XmlElement item = list.firstChildElement(XmlMapping::objectTag); !item.isNull();
         item = item.nextSiblingElement(XmlMapping::objectTag)) {
        ctx->setElement(item);
        FileReference file;
        file.xmlSerialize(ctx);
        m_files.append(file);
    }
    ctx->setElement(saved);
}

QString LibrariesResource::fileResourcesFolder()
{
    return ApplicationSettings::resourcesProjectFolder() + QStringLiteral("file_resources/");
}

int LibrariesResource::rebuild()
{
    // The scan only appends, so without this a second rebuild would list each file twice.
    m_files.clear();
    scanFolder(QString());
    return 0;
}

void LibrariesResource::scanFolder(const QString &relativePath)
{
    const QDir folder(fileResourcesFolder() + relativePath);
    const QFileInfoList entries = folder.entryInfoList(
        {QStringLiteral("*")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Names stay relative to the resources folder with "/" between parts: file "a.js" in folder
    // "js" becomes "js/a.js". The first call passes an empty path and adds no slash.
    const QString prefix = relativePath.isEmpty() || relativePath.endsWith(QLatin1Char('/'))
                               ? relativePath
                               : relativePath + QLatin1Char('/');
    for (const QFileInfo &entry : entries) {
        const QString name = prefix + entry.fileName();
        if (entry.isDir()) {
            // A linked folder could lead back into the tree.
            if (!entry.isSymLink())
                scanFolder(name);
            continue;
        }
        quint16 crc = 0;
        // A file whose checksum cannot be computed is left out of the list, and the scan goes on.
        if (!FileSystemUtil::fileChecksum(entry.filePath(), crc))
            continue;
        FileReference file(name);
        // Base 32 keeps the id short: a checksum of 1000 is 31 * 32 + 8 and gives "v8". The id
        // depends on the file's content alone, so a rescan of unchanged files yields the same ids.
        file.setModificationId(QString::number(crc, 32));
        file.setPublishedId(name);
        m_files.append(file);
    }
}

const FileReference *LibrariesResource::find(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const FileReference &file : m_files) {
        // The pointer leads into m_files and must not be kept across a rebuild or a read, which
        // clear the list.
        if (file.fileName() == name)
            return &file;
    }
    return nullptr;
}

QString LibrariesResource::libraryFileUrl(const QString &name, bool local) const
{
    const FileReference *file = find(name);
    if (!file)
        return QString();
    if (local) {
        QString path = QDir(fileResourcesFolder()).absolutePath() + QLatin1Char('/') + name;
        // A bare "#" would start the fragment of an address and cut the path short.
        return path.replace(QLatin1Char('#'), QLatin1String("%23"));
    }
    return name + QStringLiteral("?v=") + file->modificationId();
}

QString LibrariesResource::includeTag(const QString &name, bool local, bool deferred) const
{
    const QString url = libraryFileUrl(name, local);
    // An empty address means the name is not in the list, so no tag is made for an unknown file.
    if (url.isEmpty())
        return QString();
    if (name.endsWith(QLatin1String(".js"), Qt::CaseInsensitive))
        return QStringLiteral("<script type=\"text/javascript\"  src=\"") + url
               + (deferred ? QStringLiteral("\" defer=\"defer\"></script>\n")
                           : QStringLiteral("\"></script>\n"));
    if (name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
        return QStringLiteral("<link href=\"") + url
               + QStringLiteral("\" rel=\"stylesheet\" type=\"text/css\" media=\"all\"/>\n");
    if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QStringLiteral("<img src=\"") + url + QStringLiteral("\" style=\"border:0px;\"/>\n");
    // Other file types have no tag, even when they are in the list.
    return QString();
}

// Returns the beginnings of the names to leave out for the given groups. Entries are added for
// absent groups, so a file that two groups list is left out as soon as one of them is absent,
// unless that group is marked as always included.
QStringList LibrariesResource::excludedPrefixes(const QStringList &groups)
{
    // Used only by the application's own views.
    QStringList excluded{QStringLiteral("quillora_internal.js")};
    for (const PlatformScripts::Group &group : PlatformScripts::groups()) {
        if (!group.always && !groups.contains(group.name))
            excluded += group.files;
    }
    for (const ComponentKinds::ScriptGroup &group : ComponentKinds::scriptGroups()) {
        if (!groups.contains(group.name))
            excluded += group.files;
    }
    const bool criticalPhp = groups.contains(QLatin1String("CRITICAL_PHP"));
    const bool commonPhp = groups.contains(QLatin1String("COMMON_PHP"));
    // What keeps the data of the site's scripts, and the rules of PHP's
    // own server.
    if (!keepsRecords(groups))
        excluded << QStringLiteral("zuPrivateData.php") << QStringLiteral("zuPrivateUpkeep.php")
                 << QStringLiteral("zuVisitorLimit.php") << QStringLiteral("zu_router.php");
    // With COMMON_PHP alone these two and zuCommonFunction.php stay, while the
    // .htZuGlobalFunction.php pair goes. With PRIVATE_PHP alone only the record-keeping files
    // above stay, and all the names below are left out.
    if (!criticalPhp && !commonPhp)
        excluded << QStringLiteral("zuErrorFunction.php") << QStringLiteral("zuStaticFunction.php");
    if (!criticalPhp)
        excluded << QStringLiteral(".htZuGlobalFunction.php")
                 << QStringLiteral("_.htZuGlobalFunction.php");
    if (!commonPhp)
        excluded << QStringLiteral("zuCommonFunction.php");
    return excluded;
}

bool LibrariesResource::copyLibrary(const QString &source, const QString &target)
{
    // Only PHP files pass through the template step, which decodes them as UTF-8; all others are
    // copied as they are.
    if (!source.endsWith(QLatin1String(".php"), Qt::CaseInsensitive))
        return FileSystemUtil::copyFile(source, target);
    // A script gets the head every published script has.
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const TextTemplate script = TextTemplate::ofText(QString::fromUtf8(file.readAll()));
    // readAll returns what it got even after a read error, so the error is tested first and a
    // partly read script is not written out.
    return file.error() == QFileDevice::NoError
           && GeneratedFile::writeAll(target, script.filled({}).toUtf8());
}

bool LibrariesResource::keepsRecords(const QStringList &groups)
{
    // The password gate included.
    return groups.contains(QLatin1String("CRITICAL_PHP")) || groups.contains(QLatin1String("COMMON_PHP"))
           || groups.contains(QLatin1String("PRIVATE_PHP"));
}

// Goes through the list once and copies, registers or reports each file by itself: a failed copy
// is noted and the loop continues with the next file. Without a context or a generation it does
// nothing.
void LibrariesResource::copyLibraries(GlobalHTMLGenerationContext *context,
                                      ProjectGeneration *generation) const
{
    if (!context || !generation)
        return;
    const QStringList excluded = excludedPrefixes(context->libraryGroups());
    const QString folder = fileResourcesFolder();
    for (const FileReference &file : m_files) {
        // The published name decides the place in the output and the exclusion, while fileName()
        // locates the source; both are checked because both become part of a path.
        const QString name = file.publishedId().isEmpty() ? file.fileName() : file.publishedId();
        // A name read from a project file must stay inside the library
        // folder and the output folder.
        if (!ProjectGeneration::isPlainRelativePath(name)
            || !ProjectGeneration::isPlainRelativePath(file.fileName()))
            continue;
        const bool skipped = std::any_of(excluded.cbegin(), excluded.cend(),
                                         [&name](const QString &prefix) {
                                             // A prefix test, so an entry also drops longer names:
                                             // "zu_router.php" would match "zu_router.php.txt"
                                             // too. A file inside a subfolder matches only when
                                             // the entry includes the folder.
                                             return name.startsWith(prefix);
                                         });
        if (skipped)
            continue;

        // A copy, because the method is const and the published name may have been filled in from
        // the file name just above.
        FileReference element(file);
        element.setPublishedId(name);
        if (generation->isElementUnchanged(nullptr, &element)) {
            // Files that are not copied again are registered as well, with true in place of the
            // false given after a fresh copy.
            generation->registerGeneratedFile(name, true);
            continue;
        }
        // Copied only into a folder the output's holds.
        ContainedFile target(generation->outputBound(), generation->outputFilePath(name));
        // The order matters: copyLibrary runs only after the target has opened, and it writes to
        // the path the target reports, not to the one that was asked for.
        if (target.openForWriting() && copyLibrary(folder + file.fileName(), target.openedPath())) {
            generation->registerGeneratedFile(name, false);
        } else {
            generation->noteWriteFailure(name, target.errorString());
            generation->reportFailedElement(name);
        }
    }
}
