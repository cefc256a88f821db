/*
 * Generates a component's file beside its page and keeps the record that decides whether it must
 * be written again. The public writeDefinition() overloads and their writeFile() counterparts
 * differ mainly in the context handed to writeContent(); the checks, the comparison with the last
 * publication and the reporting sit in the one private writeDefinition(). An empty file name in
 * the reference is the shared signal that the record is stale: reading sets it, and
 * applyOperation() or writeDefinition() answers it with refreshReference().
 */
#include "model/resources/resourcedefinitionfile.h"

#include "core/foundation/containedfile.h"

#include "core/foundation/containedpath.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/storedfilewriter.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QFileInfo>
#include <QtDebug>

ResourceDefinitionFile::ResourceDefinitionFile() = default;

ResourceDefinitionFile::~ResourceDefinitionFile() = default;

bool ResourceDefinitionFile::isMultilingual() const
{
    return true;
}

void ResourceDefinitionFile::writeContent(HTMLGenerationContext *context, QIODevice *file,
                                          TrelmDataGeneric *owner)
{
    Q_UNUSED(context)
    Q_UNUSED(file)
    Q_UNUSED(owner)
}

void ResourceDefinitionFile::writeContent(HTMLElementTemplateContext *context, QIODevice *file,
                                          TrelmDataGeneric *owner)
{
    Q_UNUSED(context)
    Q_UNUSED(file)
    Q_UNUSED(owner)
}

void ResourceDefinitionFile::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("definition_file"), &m_reference);
    if (ctx->isReading()) {
        // The member is the writer's own version; a file from another
        // version loses its name, so that the next operation renews it.
        int storedVersion = 0;
        mapInt(ctx, QStringLiteral("version"), &storedVersion);
        if (storedVersion != m_version)
            m_reference.setFileName(QString());
    } else {
        mapInt(ctx, QStringLiteral("version"), &m_version);
    }
    mapString(ctx, QStringLiteral("folder"), &m_folder);
    // Runs after the folder is mapped, since both the name and the folder are checked.
    if (ctx->isReading())
        replaceUnsoundNames(ctx);
}

void ResourceDefinitionFile::replaceUnsoundNames(XmlMappingContext *ctx)
{
    // The stored names become the path of the file written beside the page:
    // one that a copied or edited site holds and that would lead elsewhere
    // is never used. The file is then renewed under the writer's own name,
    // as a record of another version is.
    const QString name = m_reference.fileName();
    // An empty name passes without a warning, as it already marks the record for renewal.
    if (!name.isEmpty() && !ContainedPath::isPlainStoredFileName(name)) {
        qWarning().noquote() << QStringLiteral(
                                    "definition file name replaced, it is no plain file name: "
                                    "\"%1\" by \"%2\"")
                                    .arg(name, m_definitionFile);
        m_reference.setFileName(QString());
        ctx->noteReplacedName();
    }
    if (!isSiteFolder(m_folder)) {
        qWarning().noquote()
            << QStringLiteral("definition file folder replaced, it leads out of the site: \"%1\"")
                   .arg(m_folder);
        // With the folder emptied the file moves to the root; clearing the name as well makes the
        // next refresh rebuild the published id from that new folder.
        m_folder.clear();
        m_reference.setFileName(QString());
        ctx->noteReplacedName();
    }
}

void ResourceDefinitionFile::refreshReference()
{
    // The name is set first because the published id is built from it: the folder "album/" and the
    // definition file "photos.js" give "album/photos.js".
    m_reference.setFileName(m_definitionFile);
    m_reference.setModified(true);
    m_reference.commitModification();
    m_reference.setPublishedId(m_folder + m_reference.fileName());
}

void ResourceDefinitionFile::applyOperation(ResourceReferenceOperation *operation)
{
    // A stale record is renewed before the visit, so the operation meets a reference that already
    // has its name and published id.
    if (m_reference.fileName().isEmpty())
        refreshReference();
    operation->visitReference(m_reference, operation->ownerName());
    // Here the renewal comes after the visit, so its ids are the ones that remain.
    if (operation->type() == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION)
        refreshReference();
}

QString ResourceDefinitionFile::publishedFileName(const HTMLGenerationContext *context) const
{
    // Without a context there is no project to ask for a language, so the name comes out without a
    // language part.
    return context ? publishedFileName(context->project(), context->languageKey())
                   : publishedFileName(nullptr, QString());
}

QString ResourceDefinitionFile::publishedFileName(const WebProject *project,
                                                  const QString &languageCode) const
{
    QString language;
    if (isMultilingual() && project)
        language = project->languageCodeForFiles(languageCode);

    // The language goes before the first dot of the name, not the last: "album/photos.min.js" with
    // "en" has the base name "photos" and the suffix "min.js", which gives
    // "album/photos_en.min.js".
    const QFileInfo path(m_reference.publishedId());
    QString folder = path.path();
    // QFileInfo gives "." as the path of a bare name such as "mail.php"; without this the result
    // would begin with "./".
    if (folder == QLatin1String("/") || folder == QLatin1String("./")
        || folder == QLatin1String("."))
        folder.clear();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    QString name = folder + path.baseName();
    if (!language.isEmpty())
        name += QLatin1Char('_') + language;
    return name + QLatin1Char('.') + path.completeSuffix();
}

bool ResourceDefinitionFile::isSiteFolder(const QString &folder)
{
    // "", "/" and "./" stand for the root.
    if (folder.isEmpty() || folder == QLatin1String("/") || folder == QLatin1String("./"))
        return true;
    return ContainedPath::isPlainStoredName(folder);
}

bool ResourceDefinitionFile::writeDefinition(HTMLGenerationContext *context,
                                             TrelmDataGeneric *owner)
{
    // A null context arrives as a null page, which the shared method answers with false before the
    // lambda could run.
    return writeDefinition(context, context ? context->project() : nullptr,
                           context ? context->languageKey() : QString(),
                           [&](const QString &path) { return writeFile(context, path, owner); });
}

bool ResourceDefinitionFile::writeDefinition(HTMLElementTemplateContext *context,
                                             TrelmDataGeneric *owner)
{
    if (!context)
        return false;
    return writeDefinition(context->pageContext(), context->project(), context->languageKey(),
                           [&](const QString &path) { return writeFile(context, path, owner); });
}

bool ResourceDefinitionFile::writeDefinition(
    const HTMLGenerationContext *page, const WebProject *project, const QString &languageCode,
    const std::function<bool(const QString &path)> &write)
{
    ProjectGeneration *generation = page ? page->generation() : nullptr;
    if (!generation)
        return false;
    if (!isSiteFolder(m_folder)) {
        qWarning() << "definition file outside the site refused:" << m_folder
                   << m_reference.fileName();
        return false;
    }

    // A record read without a sound name takes the writer's own.
    if (m_reference.fileName().isEmpty())
        refreshReference();
    m_reference.setMultilang(isMultilingual());
    // Built anew from the current folder and name, so a folder set after the last refresh takes
    // effect here.
    m_reference.setPublishedId(m_folder + m_reference.fileName());
    const QString keptPublishedId = m_reference.publishedId();
    const QString keptModificationId = m_reference.modificationId();

    // While the file is generated the reference carries the generated
    // file's name and id; the stored values come back afterwards.
    const QString fileName = publishedFileName(project, languageCode);
    // The language is part of the name now, so the whole relative path is checked, not just the
    // folder. Returning here needs no restoring, as the temporary id and name are set only below.
    if (!ContainedPath::isPlainStoredName(fileName)) {
        qWarning() << "definition file outside the site refused:" << fileName;
        return false;
    }
    // Both temporary values must be in place before the reference goes to isElementUnchanged(); a
    // stored id "abc" is passed as "abc2".
    m_reference.setModificationId(keptModificationId + QLatin1Char('2'));
    m_reference.setPublishedId(fileName);

    // Added before the comparison, so a file left unwritten because it is unchanged is still
    // listed with the run.
    generation->addGeneratedFile(fileName);
    const bool unchanged = generation->isElementUnchanged(page, &m_reference);
    // Stays true for an unchanged file: having nothing to write counts as success.
    bool written = true;
    if (!unchanged) {
        generation->registerGeneratedFile(fileName, false);
        // Written only into a folder the output's holds.
        ContainedFile target(generation->outputBound(), generation->outputFilePath(fileName));
        // The content is written through the path the opened target reports, and only when opening
        // succeeded; either failure ends in the same report below.
        written = target.openForWriting() && write(target.openedPath());
        if (!written) {
            generation->noteWriteFailure(fileName, target.errorString());
            generation->reportFailedElement(fileName);
        }
    }

    // Reached after success and failure alike, since nothing returns in between. An early return
    // would leave "abc2" as the stored id, and the next language would then be compared with
    // "abc22".
    m_reference.setModificationId(keptModificationId);
    m_reference.setPublishedId(keptPublishedId);
    return written;
}

bool ResourceDefinitionFile::writeFile(HTMLGenerationContext *context, const QString &path,
                                       TrelmDataGeneric *owner)
{
    return saveFile(path, [&](QIODevice *file) { writeContent(context, file, owner); });
}

bool ResourceDefinitionFile::writeFile(HTMLElementTemplateContext *context, const QString &path,
                                       TrelmDataGeneric *owner)
{
    return saveFile(path, [&](QIODevice *file) { writeContent(context, file, owner); });
}

bool ResourceDefinitionFile::saveFile(const QString &path,
                                      const std::function<void(QIODevice *file)> &write)
{
    FileSystemUtil::createPathForFile(path);
    StoredFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The callback returns nothing, so the result of commit() is what tells the caller whether the
    // content was stored.
    write(&file);
    return file.commit();
}
