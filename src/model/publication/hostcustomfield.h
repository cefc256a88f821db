#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// One additional account field that a hosting provider asks for.
class HostCustomField : public XmlMapping
{
public:
    HostCustomField() = default;
    ~HostCustomField() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString name() const { return m_name; }
    QString key() const { return m_key; }
    bool isPassword() const { return m_isPassword; }

private:
    QString m_name;
    QString m_key;
    bool m_isPassword = false;
};
