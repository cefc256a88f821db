/*
 * Maps one name and value pair to XML and prints it to the debug log.
 */
#include "model/legacy/flashvarentry.h"

#include <QDebug>

FlashVarEntry::FlashVarEntry(const QString &name, const QString &value)
    : m_name(name)
    , m_value(value)
{
}

FlashVarEntry::~FlashVarEntry() = default;

void FlashVarEntry::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    mapString(ctx, QStringLiteral("value"), &m_value);
}

QDebug operator<<(QDebug debug, const FlashVarEntry &entry)
{
    // Restores the stream's own spacing on return, so that nospace() does not affect what the
    // caller prints next.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "(name=" << entry.name() << ", value=" << entry.value() << ")\n";
    return debug;
}
