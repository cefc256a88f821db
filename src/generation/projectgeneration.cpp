/*
 * Runs the generation of a site's pages and keeps the books on it: which files belong to the site,
 * which failed and which images still have to be built. generate_1() empties these records and so
 * has to come before the pages. generatePage() then writes a page once per language, each time
 * with a fresh context, and addImage() queues the images that changed. The synchronization status
 * decides what counts as unchanged; without one, everything is treated as changed. Project, folder
 * and connection settings are read from the publisher informations, and their absence gives null
 * or empty values.
 */
#include "generation/projectgeneration.h"

#include "app/applicationsettings.h"
#include "generation/globalhtmlgenerationcontext.h"
#include "generation/htmlgenerationcontext.h"
#include "model/modificationstamp.h"
#include "model/resourcereference.h"
#include "model/resourcereferenceoperation.h"
#include "model/siteglobalsettings.h"
#include "model/sitelanguagesettings.h"
#include "model/webpagedata.h"
#include "model/webproject.h"
#include "publishing/publisherinformations.h"
#include "publishing/websitesynchronizationstatus.h"

#include <QByteArray>

namespace {

// CRC-16 of the site's path in the web space, as qChecksum computes it.
QString siteIdOf(const CustomConnexionSettings *settings)
{
    const QByteArray path = settings ? settings->extendedSitePath().toUtf8() : QByteArray();
    // Written in base 16, so the id has at most four digits, "ffff" being the largest.
    return QString::number(qChecksum(path.constData(), uint(path.size())), 16);
}

} // namespace

ProjectGeneration::ProjectGeneration(QObject *parent, PublisherInformations *info,
                                     WebSiteSynchronizationStatus *status)
    : QObject(parent)
    , m_info(info)
    , m_status(status)
{
    // Computed once, so a later change of the site path does not alter the id during this run.
    m_siteId = siteIdOf(connectionSettings());
}

ProjectGeneration::~ProjectGeneration() = default;

WebProject *ProjectGeneration::project() const
{
    return m_info ? m_info->mProject : nullptr;
}

bool ProjectGeneration::isPreview() const
{
    return m_info && m_info->Preview;
}

QString ProjectGeneration::outputFolder() const
{
    return m_info ? m_info->WorkPath : QString();
}

QString ProjectGeneration::ftpLogin() const
{
    const CustomConnexionSettings *settings = connectionSettings();
    return settings ? settings->ftpSettings.login : QString();
}

const CustomConnexionSettings *ProjectGeneration::connectionSettings() const
{
    return m_info ? &m_info->mWebSpaceEntry.publicationSettings() : nullptr;
}

WebSpaceEntry ProjectGeneration::webSpaceEntry() const
{
    return m_info ? m_info->mWebSpaceEntry : WebSpaceEntry();
}

QString ProjectGeneration::outputFilePath(const QString &name) const
{
    // The two parts are simply joined, so the folder has to end with a separator: "out/" and
    // "a.html" give "out/a.html".
    return outputFolder() + name;
}

bool ProjectGeneration::addGeneratedFile(const QString &name)
{
    // The set answers whether a name is known, and the list keeps the order of first registration;
    // both must change together.
    if (!m_generatedFileSet.contains(name)) {
        m_generatedFileSet.insert(name);
        m_generatedFiles.append(name);
    }
    return true;
}

void ProjectGeneration::registerGeneratedFile(const QString &name, bool unchanged)
{
    // Unchanged files are listed below but neither counted nor announced.
    if (!unchanged) {
        ++m_writtenFileCount;
        const QString text = tr("generation_resource %1").arg(name);
        emit consoleInformations(text);
        emit progressMessageChanged(text);
    }
    addGeneratedFile(name);
}

bool ProjectGeneration::registerStamp(ModificationStamp *stamp)
{
    if (!stamp || stamp->fileName().isEmpty())
        return false;
    // Listed first: a file whose state is unknown still belongs to the site.
    addGeneratedFile(stamp->fileName());
    // Without a status nothing is known about the last publication, and false makes the caller
    // treat the file as changed.
    if (!m_status)
        return false;
    return m_status->checkElement(stamp->fileName(), stamp->modificationId(), true);
}

bool ProjectGeneration::isElementUnchanged(const HTMLGenerationContext *context,
                                           const ResourceReference *element,
                                           const QString &name)
{
    if (!m_status || !element)
        return false;
    // An explicit name takes precedence over the published id; with neither there is nothing to
    // look up, and the element counts as changed.
    if ((name.isEmpty() ? element->publishedId() : name).isEmpty())
        return false;
    // An image or a file shared by every language is one element whatever
    // page or language asks for it.
    if (element->isLanguageDependent() && context)
        return m_status->checkReferenceElement(QString(), element, project(), m_siteId,
                                               context->language(), name);
    return m_status->checkReferenceElement(QString(), element, project(), QString(), QString(),
                                           name);
}

void ProjectGeneration::reportFailedElement(const QString &name)
{
    emit consoleInformations(tr("error building %1").arg(name));
    // The message is sent at each failure, but the name is listed once.
    if (!m_failedFiles.contains(name))
        m_failedFiles.append(name);
    if (m_status)
        m_status->discardElement(name);
}

void ProjectGeneration::replacePlaceholders(const QString &language, QString &text) const
{
    // The login goes in first, so the language replacements also run over the text it brought in.
    text.replace(QStringLiteral("$trelm.FTP_LOGIN"), ftpLogin(), Qt::CaseSensitive);
    text.replace(QStringLiteral("$trelm.LANG"), language, Qt::CaseSensitive);
    text.replace(QStringLiteral("$zu_var.LANG"), language, Qt::CaseSensitive);
}

void ProjectGeneration::replacePlaceholders(const HTMLGenerationContext *context,
                                            QString &text) const
{
    // The key is passed because the content language is empty for a page that is not multilingual,
    // while the key still names the language of the file.
    replacePlaceholders(context ? context->languageKey() : QString(), text);
}

bool ProjectGeneration::addImage(const HTMLGenerationContext *context, ResourceReference *image,
                                 const ImageBuildOptions &options)
{
    if (!image || image->name().isEmpty())
        return false;
    ImageBuildTask task;
    // The kind selects which part of the task is filled, and the cast confirms that the object
    // really has that type; a mismatch refuses the image before anything is listed or counted.
    if (image->kind() == ResourceReference::ImageKind) {
        const auto *resource = dynamic_cast<const ImageResource *>(image);
        if (!resource)
            return false;
        // The task holds a copy, so the queue does not depend on how long the caller's object
        // lives.
        task.image = *resource;
    } else if (image->kind() == ResourceReference::ImagePublicationKind) {
        const auto *record = dynamic_cast<const ImagePublicationRecord *>(image);
        if (!record)
            return false;
        task.publicationRecord = *record;
    } else {
        return false;
    }

    // An image whose change has no published name yet has no file to list;
    // it is built all the same.
    if (!image->publishedId().isEmpty())
        addGeneratedFile(image->publishedId());
    // An image without a published name fails this check at once, which is how it reaches the
    // queue.
    if (!isElementUnchanged(context, image)) {
        task.options = options;
        task.pageImageIndex = m_pageImageCounter;
        m_imageTasks.append(task);
    }
    // Unchanged images count too, so an index gives the place among the images accepted for the
    // page: if the second of three is unchanged, the queued tasks carry 0 and 2.
    ++m_pageImageCounter;
    return true;
}

bool ProjectGeneration::generate_1()
{
    emit consoleInformations(tr("Build modified element of website..."));
    emit generalInformations(tr("general_info_build_pages"));
    m_writtenFileCount = 0;
    // The queue and the lists gather entries across all pages, so they are emptied here and not in
    // generatePage().
    m_imageTasks.clear();
    m_generatedFiles.clear();
    m_generatedFileSet.clear();
    m_failedFiles.clear();
    return true;
}

bool ProjectGeneration::generatePage(GlobalHTMLGenerationContext *context,
                                     const QString &pageName, bool allLanguages)
{
    // Reset per page and not per language, so the numbering runs on from one language variant to
    // the next.
    m_pageImageCounter = 0;
    WebProject *site = project();
    WebPageData *page = site ? site->loadPage(pageName) : nullptr;
    // This is the one case that returns false; the result says whether the page could be loaded,
    // not how its writing went.
    if (!page)
        return false;

    if (!page->isTemplate()) {
        // The site's own files the page links to are published from the
        // site's resources; they belong to the site all the same.
        ResourceReferenceOperation linkedFiles(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
        linkedFiles.setProject(site);
        page->applyOperation(&linkedFiles);
        const QString folder = ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
        for (const QString &file : linkedFiles.results())
            addGeneratedFile(folder + file);
    }

    const QString messageLanguage = site->generalSettings()->defaultMessageLanguage();
    // Without allLanguages the list holds one empty code, so the loop still runs once; with "en"
    // and "fr" it runs twice.
    const QStringList languages =
        allLanguages ? site->languageSettings().languageCodes() : QStringList{QString()};
    for (const QString &language : languages) {
        // A new context for each language keeps text, library groups and element CSS from leaking
        // into the next variant.
        HTMLGenerationContext variant(context, pageName);
        if (page->isMultilanguage()) {
            variant.setTranslationLanguage(language);
            variant.setLanguage(language, language);
        } else {
            // The components get no content language, the fixed texts use the site's default
            // message language, and the key still tells which language's file is written.
            variant.setTranslationLanguage(messageLanguage);
            variant.setLanguage(QString(), language);
        }
        page->generate(&variant);
    }
    return true;
}

void ProjectGeneration::stopTask()
{
    // Only raises the flag; nothing is interrupted at this point.
    m_stopRequested.store(true);
}
