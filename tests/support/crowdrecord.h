#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// What the site's scripts keep of each visitor's address or network lies
// in a table of a bounded number of records, each holding the entries of
// many (zuCrowdWork() in zuVisitorLimit.php): the record of one entry, as
// a test finds it to damage it, and the removal of one entry alone, as a
// test forgets one visitor's count without the others of its record.
namespace CrowdRecord {

// The site's records key, as the site's folder holds it (as published or
// as written into a folder); empty without one.
QByteArray siteKey(const QString &site);
// The record of the sub-folder folder of the records folder records that
// holds the entry key of table ("a" for addresses, "56" for /56 networks)
// of the site whose records key is siteKey.
QString path(const QString &records, const QString &folder, const QString &table,
             const QByteArray &key, const QByteArray &siteKey);
// The value of that entry; undefined where it is not there.
QJsonValue value(const QString &records, const QString &folder, const QString &table,
                 const QByteArray &key, const QByteArray &siteKey);
// Gives that entry value, the others left as they are; false where it is
// not there.
bool setValue(const QString &records, const QString &folder, const QString &table,
              const QByteArray &key, const QByteArray &siteKey, const QJsonValue &value);
// Removes that entry from its record, the others left as they are; false
// where it is not there.
bool forget(const QString &records, const QString &folder, const QString &table,
            const QByteArray &key, const QByteArray &siteKey);

} // namespace CrowdRecord
