#pragma once

#include "core/foundation/urlcredentials.h"
#include "core/serialization/xmlmapping.h"

#include <QMap>
#include <QUrl>

// Credentials by URL folder, held by stored settings but never stored
// themselves: the map maps no member.
class TransientXmlMap : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The URL without user information, cut after its last folder (without
    // the "/"); a URL ending with "/" is its own key.
    static QString folderKey(const QUrl &url);

    UrlCredentials credentials(const QUrl &url) const;
    void setCredentials(const QUrl &url, const UrlCredentials &credentials);

private:
    QMap<QString, UrlCredentials> m_credentials;
};
