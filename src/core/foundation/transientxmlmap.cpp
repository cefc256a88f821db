/*
 * Looks up credentials by a key cut from the URL, so files in one folder share an entry and a
 * later one replaces it.
 */
#include "core/foundation/transientxmlmap.h"

void TransientXmlMap::xmlSerialize(XmlMappingContext *)
{
}

QString TransientXmlMap::folderKey(const QUrl &url)
{
    // User information is dropped so that the key is the same whoever logs in.
    const QString text = url.toString(QUrl::RemoveUserInfo);
    if (text.endsWith(QLatin1Char('/')))
        return text;
    const int slash = text.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        return text.left(slash);
    return text;
}

UrlCredentials TransientXmlMap::credentials(const QUrl &url) const
{
    return m_credentials.value(folderKey(url));
}

void TransientXmlMap::setCredentials(const QUrl &url, const UrlCredentials &credentials)
{
    m_credentials.insert(folderKey(url), credentials);
}
