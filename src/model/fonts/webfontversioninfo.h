#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The description of the web-font catalogue published on the product's web
// site and kept after each update: where the catalogue is and which version
// it is. Stored as "key", "url", "version" and "hash".
class WebFontVersionInfo : public XmlMapping
{
public:
    WebFontVersionInfo();
    ~WebFontVersionInfo() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // A description without key counts as none.
    bool isValid() const { return !m_key.isEmpty(); }
    double version() const { return m_version; }
    QString hash() const { return m_hash; }
    QString url() const { return m_url; }

private:
    QString m_key;
    QString m_url;
    double m_version = 0;
    QString m_hash;
};
