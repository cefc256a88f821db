/*
 * Adds a file name and a language flag to the stored base reference; of the two, only a new file
 * name marks a change.
 */
#include "model/resources/filereference.h"

FileReference::FileReference()
{
    setKind(FileKind);
}

FileReference::FileReference(const QString &fileName)
    : m_fileName(fileName)
{
    setKind(FileKind);
}

void FileReference::setFileName(const QString &fileName)
{
    // Compared before the assignment, while the old name is still there.
    if (fileName != m_fileName)
        setModified(true);
    m_fileName = fileName;
}

void FileReference::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("ref"), &m_fileName);
    mapBool(ctx, QStringLiteral("multilang"), &m_multilang);
}
