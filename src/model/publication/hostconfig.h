#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/publication/hostproviderdefinition.h"

#include <QString>

// The installation's catalogue of hosting providers, "host_config.xml" in
// the products folder. Read once, on first use, and never written.
class HostConfig : public XmlMapping
{
public:
    HostConfig();
    ~HostConfig() override;

    // The process-wide catalogue; the first call reads the file.
    static HostConfig &instance();
    static QString filePath();

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Copies the first definition whose code equals code (case-sensitive)
    // into target and returns true; false, target untouched, otherwise.
    bool findByCode(const QString &code, HostProviderDefinition &target) const;
    // The same, matching the publication server without its "ftp://".
    bool findByPublicationServer(const QString &host, HostProviderDefinition &target) const;
    XmlMappingVector<HostProviderDefinition> hostItems() const { return m_hostItems; }

private:
    XmlMappingVector<HostProviderDefinition> m_hostItems;
};
