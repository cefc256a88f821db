#include "generation/projectgeneration.h"

#include "generation/imagebuildoptions.h"
#include "model/modificationstamp.h"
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
