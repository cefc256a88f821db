/*
 * Keeps a random 64-digit key for the site and writes it into a PHP file built from a template.
 * The constructor draws a key, loading or setKey may replace it, and both accept a replacement
 * only when isKey does, so m_key is well formed at all times. buildFile and updateStamp both read
 * that one field, which makes the stamp follow the published content.
 */
#include "generation/recordskeyfile.h"

#include "core/foundation/texttemplate.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/resources/librariesresource.h"
#include "model/site/webproject.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

constexpr int KeyBytes = 32;

QString newKey()
{
    // 32 bytes are filled as 32 / 4 = 8 quint32 values from the system's generator; toHex then
    // gives 64 lower-case digits, the form isKey accepts.
    QByteArray bytes(KeyBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          KeyBytes / int(sizeof(quint32)));
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

RecordsKeyFile::RecordsKeyFile()
    : m_key(newKey())
{
    setFileName(QStringLiteral("_.htZuPrivateKey.php"));
}

void RecordsKeyFile::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    if (ctx->isWriting())
        ctx->holdSecret();
    // Mapped through a copy, so a missing or malformed stored value cannot overwrite the valid key
    // drawn by the constructor.
    QString key = m_key;
    mapString(ctx, QStringLiteral("key"), &key);
    // A site stored without one (by an earlier version) keeps the new key.
    if (isKey(key))
        m_key = key;
}

bool RecordsKeyFile::mustGenerate(const GlobalHTMLGenerationContext *context) const
{
    return context && LibrariesResource::keepsRecords(context->libraryGroups());
}

bool RecordsKeyFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    GeneratedFile file(path);
    // Kept from the site's folder's other users; the publication gives the
    // web server's user the right to read it.
    if (!file.open() || !file.restrictToOwner())
        return false;
    // Access is restricted before this write, so the key never lies in a file with wider rights.
    if (!file.write(content(m_key))) {
        file.cancel();
        return false;
    }
    return file.commit();
}

void RecordsKeyFile::updateStamp(WebProject *project, const GlobalHTMLGenerationContext *context)
{
    Q_UNUSED(project)
    Q_UNUSED(context)
    // The digest, never the key itself: the stamp is no secret.
    stamp().setModificationId(QString::fromLatin1(
        QCryptographicHash::hash(m_key.toLatin1(), QCryptographicHash::Sha256).toHex().left(16)));
}

void RecordsKeyFile::setKey(const QString &key)
{
    if (isKey(key))
        m_key = key;
}

RecordsKeyFile *RecordsKeyFile::of(const WebProject &project)
{
    return dynamic_cast<RecordsKeyFile *>(project.globalResource(QStringLiteral("_.htZuPrivateKey.php")));
}

QByteArray RecordsKeyFile::content(const QString &key)
{
    static const TextTemplate file(QStringLiteral(":/generation/_.htZuPrivateKey.php"));
    return file.filled({{QStringLiteral("KEY"), key + QLatin1Char('\n')}}).toLatin1();
}

bool RecordsKeyFile::isKey(const QString &key)
{
    // \z rather than $, which would also accept a trailing newline.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    return digits.match(key).hasMatch();
}
