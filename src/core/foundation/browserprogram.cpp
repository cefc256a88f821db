/*
 * Binds the one stored text to the key "program" for serialization.
 */
#include "core/foundation/browserprogram.h"

BrowserProgram::BrowserProgram(const QString &program)
    : m_program(program)
{
}

void BrowserProgram::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("program"), &m_program);
}
