#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// One named, typed value. The type names the kind of value ("bool", "date"
// or "string"); all three are stored as text.
class TypedProperty : public XmlMapping
{
public:
    TypedProperty() = default;
    TypedProperty(const QString &name, const QString &type, const QString &value);
    ~TypedProperty() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString name() const { return m_name; }
    QString type() const { return m_type; }
    QString value() const { return m_value; }

private:
    QString m_name;
    QString m_type;
    QString m_value;
};
