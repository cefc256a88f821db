#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The browser program chosen in the settings, as a record of one text.
class BrowserProgram : public XmlMapping
{
public:
    BrowserProgram() = default;
    explicit BrowserProgram(const QString &program);

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString program() const { return m_program; }
    void setProgram(const QString &program) { m_program = program; }

private:
    QString m_program;
};
