/*
 * Searches stored data for passwords, in plain or converted form. foundInArchive unpacks each
 * entry and passes it to foundIn, which tries all the forms that formsOf derives from each
 * password and stops at the first match.
 */
#include "storedsecrets.h"

#include "core/serialization/encryptedstring.h"
#include "core/serialization/hexcodec.h"
#include "core/serialization/rijndaelcipher.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace StoredSecrets {

QStringList formsOf(const QString &password)
{
    const QByteArray bytes = password.toUtf8();
    RijndaelCipher cipher(EncryptedString::defaultKey());
    const QString enciphered = HexCodec::encodeHex(cipher.encryptText(password));
    // For "jk" the forms include "6a6b", "6A6B" and "ams=". Both cases of the hexadecimal are
    // listed because the search is case-sensitive.
    return {password,
            QString::fromLatin1(bytes.toHex()),
            QString::fromLatin1(bytes.toHex()).toUpper(),
            QString::fromLatin1(bytes.toBase64()),
            enciphered,
            enciphered.toUpper()};
}

QString foundIn(const QByteArray &text, const QStringList &passwords)
{
    const QString decoded = QString::fromUtf8(text);
    for (const QString &password : passwords) {
        for (const QString &form : formsOf(password)) {
            // An empty password yields empty forms, and contains() is true for an empty string, so
            // without this test every text would match.
            if (!form.isEmpty() && decoded.contains(form))
                return QStringLiteral("%1 (of %2)").arg(form, password);
        }
    }
    return QString();
}

QString foundInArchive(const QString &archivePath, const QStringList &passwords)
{
    QuaZip archive(archivePath);
    // Failures return a text as well, so an unreadable archive is not mistaken for one without
    // passwords.
    if (!archive.open(QuaZip::mdUnzip))
        return QStringLiteral("<the archive %1 does not open>").arg(archivePath);
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile()) {
        QuaZipFile entry(&archive);
        if (!entry.open(QIODevice::ReadOnly))
            return QStringLiteral("<an entry of %1 does not open>").arg(archivePath);
        const QString found = foundIn(entry.readAll(), passwords);
        if (!found.isEmpty())
            return entry.getActualFileName() + QStringLiteral(": ") + found;
    }
    return QString();
}

} // namespace StoredSecrets
