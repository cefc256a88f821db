#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// A user name and password for a URL. It maps no member: credentials are
// kept in memory only and never written with the settings that hold them.
class UrlCredentials : public XmlMapping
{
public:
    UrlCredentials() = default;
    UrlCredentials(const QString &userName, const QString &password);

    void xmlSerialize(XmlMappingContext *ctx) override;

    void set(const QString &userName, const QString &password);
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    bool hasUserName() const { return !m_userName.isEmpty(); }

private:
    QString m_userName;
    QString m_password;
};
