#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// Dynamic-page and database settings of a hosting account. A hosting
// provider's preset carries one as a pattern; a web space's descriptor
// carries the resolved values.
//
// The port is kept in memory only: it is not part of the stored form, so it
// takes no part in comparisons and copies through the stored form either.
class SqlConfig : public XmlMapping
{
public:
    SqlConfig();
    ~SqlConfig() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    bool isEnabled() const { return m_enabled; }
    bool isSqlEnabled() const { return m_sqlEnabled; }
    int &sqlDriver() { return m_sqlDriver; }
    const int &sqlDriver() const { return m_sqlDriver; }
    int &sqlPort() { return m_sqlPort; }
    const int &sqlPort() const { return m_sqlPort; }
    QString &sqlHost() { return m_sqlHost; }
    const QString &sqlHost() const { return m_sqlHost; }
    QString &sqlDatabase() { return m_sqlDatabase; }
    const QString &sqlDatabase() const { return m_sqlDatabase; }
    QString &sqlLogin() { return m_sqlLogin; }
    const QString &sqlLogin() const { return m_sqlLogin; }
    QString &sqlPassword() { return m_sqlPassword; }
    const QString &sqlPassword() const { return m_sqlPassword; }
    bool canCreateDatabase() const { return m_canCreateDatabase; }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setSqlEnabled(bool enabled) { m_sqlEnabled = enabled; }
    void setCanCreateDatabase(bool canCreate) { m_canCreateDatabase = canCreate; }

private:
    bool m_enabled = false;
    bool m_sqlEnabled = false;
    int m_sqlDriver = 0;
    int m_sqlPort = 3306;
    QString m_sqlHost;
    QString m_sqlDatabase;
    QString m_sqlLogin;
    // Held in clear for the generated server scripts; always stored enciphered.
    QString m_sqlPassword;
    bool m_canCreateDatabase = false;
};
