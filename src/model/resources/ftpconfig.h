#pragma once

#include "core/serialization/xmlmapping.h"

// FTP port and passive-mode flag of a web space's connection.
class FtpConfig : public XmlMapping
{
public:
    FtpConfig();
    FtpConfig(int port, bool passive);
    ~FtpConfig() override;

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The stored port, or 21 while none is set (negative).
    int port() const;
    bool isPassive() const { return m_passive; }

private:
    bool m_passive = true;
    int m_port = -1;
};
