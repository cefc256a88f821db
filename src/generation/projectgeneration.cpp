#include "generation/projectgeneration.h"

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
