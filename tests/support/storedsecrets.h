#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a stored file must not hold of a password when a secret store keeps
// it: the password in any form the program writes or a reader could undo.
namespace StoredSecrets {

// The password itself, its UTF-8 bytes in hexadecimal (both cases) and in
// Base64, and its cipher text under the program's default key in
// hexadecimal (both cases), as files held it before the secret store.
QStringList formsOf(const QString &password);

// The first form of one of the passwords found in text, as
// "<form> (of <password>)"; empty when text holds none of them.
QString foundIn(const QByteArray &text, const QStringList &passwords);

// The same for every entry of a zip archive, naming the entry.
QString foundInArchive(const QString &archivePath, const QStringList &passwords);

} // namespace StoredSecrets
