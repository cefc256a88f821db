#include "model/publication/emailvariable.h"

EmailVariable::EmailVariable(const QString &name, const QString &value)
    : m_name(name), m_value(value)
{
}

EmailVariable::EmailVariable(const QPair<QString, QString> &nameAndValue)
    : m_name(nameAndValue.first), m_value(nameAndValue.second)
{
}

EmailVariable::~EmailVariable() = default;

void EmailVariable::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    mapString(ctx, QStringLiteral("value"), &m_value);
}

QPair<QString, QString> EmailVariable::toPair() const
{
    return qMakePair(m_name, m_value);
}
