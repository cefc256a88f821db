#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The default texts the link editor puts into an empty web-address or
// e-mail link. One instance in the process; it stores nothing.
class CustomSettings : public XmlMapping
{
public:
    CustomSettings();
    ~CustomSettings() override;

    static CustomSettings &instance();

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    static QString fileName();
    // Reads fileName() from the working folder; true whatever the reading
    // gave.
    bool load();

    // A complete web address of a site.
    QString defaultWebAddress() const;
    // An example address of a file on a hosting provider's server.
    QString sampleFileAddress() const;
    QString sampleEmailAddress() const;
};
