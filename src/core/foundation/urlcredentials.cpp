/*
 * Keeps a user name and password together; set() replaces both, and xmlSerialize() passes neither
 * on.
 */
#include "core/foundation/urlcredentials.h"

UrlCredentials::UrlCredentials(const QString &userName, const QString &password)
    : m_userName(userName)
    , m_password(password)
{
}

void UrlCredentials::xmlSerialize(XmlMappingContext *)
{
}

void UrlCredentials::set(const QString &userName, const QString &password)
{
    m_userName = userName;
    m_password = password;
}
