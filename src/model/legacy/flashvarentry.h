#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

class QDebug;

// One variable handed to a Flash movie: the item of every "flash_vars" list
// (the Flash and video components, the older Flash record, the plug-in
// gallery's variables). Not registered by name: lists hold it by value.
class FlashVarEntry : public XmlMapping
{
public:
    FlashVarEntry() = default;
    FlashVarEntry(const QString &name, const QString &value);
    ~FlashVarEntry() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }

private:
    QString m_name;
    QString m_value;
};

// One line for the debug log: (name="…", value="…").
QDebug operator<<(QDebug debug, const FlashVarEntry &entry);
