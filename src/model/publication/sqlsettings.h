#pragma once

#include "core/serialization/encryptedstring.h"
#include "core/serialization/xmlmapping.h"

#include <QString>

// The database account a web space offers to the server-side features of
// its published site. Stored under its owner's key; the members are read and
// set directly.
class SqlSettings : public XmlMapping
{
public:
    SqlSettings();
    ~SqlSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    bool enabled = false;
    // 0 MySQL, 1 SQLite.
    int sqlDriver = 1;
    QString sqlHost;
    int sqlPort = 3306;
    QString sqlDatabase;
    QString sqlLogin;
    EncryptedString sqlPassword;

private:
    // Takes the account over from the keys of files written before the
    // "sql_" keys existed.
    void readEarlierKeys(XmlMappingContext *ctx);
};
