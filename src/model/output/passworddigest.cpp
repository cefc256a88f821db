#include "model/output/passworddigest.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <crypt.h>

#include <cstring>
#include <memory>

namespace {

// PHP's default cost for bcrypt.
const int Cost = 10;
// The bytes bcrypt reads of a password; it drops the rest.
const int BcryptBytes = 72;

// The system's crypt() over the UTF-8 bytes of the password in a normal
// form (NFC: as the site's prompt sends it), with a setting (or a digest to
// check against); empty when it fails or the password holds a U+0000,
// which the digest cannot take whole. A password set with its accents
// decomposed (pasted so) admits the one typed as keyboards give it.
QByteArray cryptText(const QString &password, const QByteArray &setting,
                     QString::NormalizationForm form)
{
    // The library's work area is large: on the heap, zeroed as it asks.
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof(crypt_data));
    const QByteArray bytes = password.normalized(form).toUtf8();
    // crypt() reads up to the first zero byte: the password would be only
    // what comes before it.
    if (bytes.contains('\0'))
        return QByteArray();
    // bcrypt reads the first 72 bytes (24 Chinese characters, 36 Cyrillic
    // letters): a longer password is digested by its SHA-256, so that the
    // whole of it counts, as the gate checks it.
    const QByteArray digested = bytes.size() > BcryptBytes
                                    ? QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64()
                                    : bytes;
    const char *result = crypt_r(digested.constData(), setting.constData(), data.get());
    // A failing crypt_r answers null or a text starting with "*".
    if (!result || result[0] == '*')
        return QByteArray();
    return QByteArray(result);
}

} // namespace

QString PasswordDigest::make(const QString &password, QString::NormalizationForm form)
{
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$2y$", Cost, reinterpret_cast<const char *>(random), sizeof random,
                          setting, sizeof setting))
        return QString();
    const QString digest = QString::fromLatin1(cryptText(password, QByteArray(setting), form));
    return isDigest(digest) ? digest : QString();
}

bool PasswordDigest::matches(const QString &password, const QString &digest,
                             QString::NormalizationForm form)
{
    if (!isDigest(digest))
        return false;
    const QByteArray expected = digest.toLatin1();
    const QByteArray computed = cryptText(password, expected, form);
    if (computed.size() != expected.size())
        return false;
    // Compared whole, in a time that does not depend on where they differ.
    unsigned char difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected.at(i) ^ computed.at(i));
    return difference == 0;
}

bool PasswordDigest::isDigest(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("\\A\\$2[aby]\\$[0-9]{2}\\$[./A-Za-z0-9]{53}\\z"));
    return form.match(text).hasMatch();
}
