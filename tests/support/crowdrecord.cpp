/*
 * Recomputes where an entry lies, then reads or edits it there. One keyed digest of table and key
 * gives both places: its first six hex digits choose the record file, the next sixteen the entry's
 * name within it. Reading and writing both go through path() and entryName(), so an entry is found
 * again only with the same site key.
 */
#include "support/crowdrecord.h"

#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

namespace {

// What opens each record, as the scripts write it.
const char Guard[] = "<?php http_response_code(404); exit; ?>\n";
// The records a table lies in.
constexpr int Records = 64;

QByteArray digest(const QString &table, const QByteArray &key, const QByteArray &siteKey)
{
    return QMessageAuthenticationCode::hash(table.toUtf8() + '|' + key, siteKey,
                                            QCryptographicHash::Sha256)
        .toHex();
}

QString entryName(const QString &table, const QByteArray &key, const QByteArray &siteKey)
{
    // Digits 6 to 21 of the digest, which path() does not use, after a k.
    return QLatin1Char('k') + QString::fromLatin1(digest(table, key, siteKey).mid(6, 16));
}

} // namespace

namespace CrowdRecord {

QByteArray siteKey(const QString &site)
{
    for (const char *name : {".htZuPrivateKey.php", "_.htZuPrivateKey.php"}) {
        const QString path = site + QLatin1Char('/') + QLatin1String(name);
        if (!QFile::exists(path))
            continue;
        const QByteArray text = TestFiles::readText(path).trimmed();
        // The key is the last line of the file; without a line break lastIndexOf() gives -1 and
        // the whole text is taken.
        return text.mid(text.lastIndexOf('\n') + 1);
    }
    return QByteArray();
}

QString path(const QString &records, const QString &folder, const QString &table,
             const QByteArray &key, const QByteArray &siteKey)
{
    // Six hex digits stay below 16777216 and so fit an int. A digest opening with 0000ff gives
    // 255, and 255 % 64 is record 63.
    const QByteArray name = "crowd|" + table.toUtf8() + '|'
                            + QByteArray::number(digest(table, key, siteKey).left(6).toInt(nullptr, 16) % Records);
    return records + QLatin1Char('/') + folder + QLatin1Char('/')
           + QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex())
           + QStringLiteral(".php");
}

QJsonValue value(const QString &records, const QString &folder, const QString &table,
                 const QByteArray &key, const QByteArray &siteKey)
{
    const QByteArray text = TestFiles::readText(path(records, folder, table, key, siteKey));
    // A record that does not open with the guard, an empty text included, counts as not holding
    // the entry.
    if (!text.startsWith(Guard))
        return QJsonValue(QJsonValue::Undefined);
    // sizeof counts the closing zero of the literal, hence the 1 taken off to find where the JSON
    // begins.
    const QJsonObject entries = QJsonDocument::fromJson(text.mid(int(sizeof Guard) - 1)).object();
    // Each entry is [the time it was last changed, its value].
    return entries.value(entryName(table, key, siteKey)).toArray().at(1);
}

bool setValue(const QString &records, const QString &folder, const QString &table,
              const QByteArray &key, const QByteArray &siteKey, const QJsonValue &value)
{
    const QString record = path(records, folder, table, key, siteKey);
    const QByteArray text = TestFiles::readText(record);
    if (!text.startsWith(Guard))
        return false;
    QJsonObject entries = QJsonDocument::fromJson(text.mid(int(sizeof Guard) - 1)).object();
    const QString name = entryName(table, key, siteKey);
    if (!entries.contains(name))
        return false;
    // Null cannot be stored as a value: it means removal, which forget() relies on.
    if (value.isNull() || value.isUndefined()) {
        entries.remove(name);
    } else {
        QJsonArray entry = entries.value(name).toArray();
        entry[1] = value;
        entries.insert(name, entry);
    }
    return TestFiles::writeText(record, Guard + QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

bool forget(const QString &records, const QString &folder, const QString &table,
            const QByteArray &key, const QByteArray &siteKey)
{
    return setValue(records, folder, table, key, siteKey, QJsonValue(QJsonValue::Null));
}

} // namespace CrowdRecord
