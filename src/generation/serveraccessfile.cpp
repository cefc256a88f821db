/*
 * Stores a text typed by the user, and writes and stamps it unchanged. refresh decides from the
 * text whether the content is valid, so it has to run after the text changes for that state to
 * follow.
 */
#include "generation/serveraccessfile.h"

#include "core/foundation/filesystemutil.h"
#include "model/output/generatedfile.h"

ServerAccessFile::ServerAccessFile(const QString &fileName)
{
    setFileName(fileName);
    // A new site has no access file.
    setContentValid(false);
}

ServerAccessFile::~ServerAccessFile() = default;

void ServerAccessFile::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("content"), &m_content);
}

void ServerAccessFile::refresh()
{
    // A text of only spaces and line breaks simplifies to nothing and counts as no content.
    setContentValid(!m_content.simplified().isEmpty());
}

bool ServerAccessFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    return writeFile(nullptr, context, path);
}

void ServerAccessFile::updateStamp(WebProject *project, const GlobalHTMLGenerationContext *context)
{
    Q_UNUSED(project)
    Q_UNUSED(context)
    stamp().setModificationId(checksumId(fileText()));
}

QString ServerAccessFile::checksumId(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const quint16 checksum = qChecksum(bytes.constData(), uint(bytes.size()));
    // Qt writes negative numbers of other bases than 10 as unsigned.
    const int value = qint16(checksum);
    return value < 0 ? QLatin1Char('-') + QString::number(-value, 16)
                     : QString::number(value, 16);
}

bool ServerAccessFile::writeFile(WebProject *project, const GlobalHTMLGenerationContext *context,
                                 const QString &path)
{
    Q_UNUSED(project)
    Q_UNUSED(context)
    FileSystemUtil::createPathForFile(path);
    GeneratedFile file(path);
    // Rights are narrowed before any byte is written, and a secret file whose rights cannot be
    // narrowed is not written at all.
    if (!file.open() || (holdsSecret() && !file.restrictToOwner()))
        return false;
    const QByteArray bytes = fileText().toUtf8();
    if (!file.write(bytes)) {
        file.cancel();
        return false;
    }
    return file.commit();
}
