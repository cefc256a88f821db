/*
 * Holds a name and value pair that is filled through xmlSerialize() alone: the class has getters
 * but no setters.
 */
#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// One variable handed to a Flash object.
class FlashVariableRecord : public XmlMapping
{
public:
    FlashVariableRecord() = default;
    ~FlashVariableRecord() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString name() const { return m_name; }
    QString value() const { return m_value; }

private:
    QString m_name;
    QString m_value;
};
