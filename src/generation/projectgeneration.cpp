#include "generation/projectgeneration.h"

#include "generation/htmlgenerationcontext.h"
#include "generation/imagebuildoptions.h"
#include "model/modificationstamp.h"
#include "model/resourcereference.h"
#include "model/webproject.h"
#include "publishing/websitesynchronizationstatus.h"

ProjectGeneration::ProjectGeneration(const QString &outputFolder,
                                     WebSiteSynchronizationStatus *status, QObject *parent)
    : QObject(parent)
    , m_outputFolder(outputFolder)
    , m_status(status)
{
}

void ProjectGeneration::addGeneratedFile(const QString &fileName)
{
    if (!m_generatedFiles.contains(fileName))
        m_generatedFiles.append(fileName);
}

void ProjectGeneration::registerGeneratedFile(const QString &fileName, bool unchanged)
{
    addGeneratedFile(fileName);
    emit fileRegistered(fileName, unchanged);
}

QString ProjectGeneration::elementId(const HTMLGenerationContext *context,
                                     const ResourceReference &reference)
{
    // An image or a file shared by every language is one element whatever
    // page or language asks for it.
    if (!reference.isLanguageDependent())
        return reference.modificationId();
    const WebProject *project = context ? context->project() : nullptr;
    const bool multilingual = project && project->languageSettings().isMultilanguage();
    const QString language = context ? context->language() : QString();
    // The same page shows other texts in another language or once the site
    // switches its languages on or off: each is its own published element.
    return reference.modificationId() + QLatin1Char('|') + language + QLatin1Char('|')
        + (multilingual ? QLatin1Char('1') : QLatin1Char('0'));
}

bool ProjectGeneration::isElementUnchanged(const HTMLGenerationContext *context,
                                           const ResourceReference &reference,
                                           const QString &name)
{
    if (!m_status)
        return false;
    const QString elementName = name.isEmpty() ? reference.publishedId() : name;
    if (elementName.isEmpty() || reference.modificationId().isEmpty())
        return false;
    return m_status->checkElement(elementName, elementId(context, reference), true);
}

void ProjectGeneration::reportFailedElement(const QString &name)
{
    if (!m_failedFiles.contains(name))
        m_failedFiles.append(name);
    if (m_status)
        m_status->discardElement(name);
}

QString ProjectGeneration::outputFilePath(const QString &fileName) const
{
    return m_outputFolder + fileName;
}

bool ProjectGeneration::isStampUpToDate(const ModificationStamp &stamp)
{
    if (!m_status)
        return false;
    addGeneratedFile(stamp.fileName());
    return m_status->checkElement(stamp.fileName(), stamp.modificationId(), true);
}

void ProjectGeneration::reportFailedFile(const ModificationStamp &stamp)
{
    if (!m_failedFiles.contains(stamp.fileName()))
        m_failedFiles.append(stamp.fileName());
    if (m_status)
        m_status->discardElement(stamp.fileName());
}

bool ProjectGeneration::addImage(HTMLGenerationContext *context, ImageResource *image,
                                 const ImageBuildOptions &options)
{
    Q_UNUSED(context)
    Q_UNUSED(options)
    if (!image || !image->hasImage())
        return false;
    const QString outputName = image->publishedId();
    // An image whose change is not yet given a published name has no file
    // to list; it is built all the same.
    if (!outputName.isEmpty())
        addGeneratedFile(outputName);
    const bool unchanged = m_status && !outputName.isEmpty()
        && m_status->checkElement(outputName, image->modificationId(), true);
    if (!unchanged)
        m_queuedImages.append(*image);
    return true;
}
