/*
 * Keeps a default and an optional user override for both the name and the value, and resolves each
 * pair to one effective text. Comparison, ordering and the conversion to a FlashVarEntry go
 * through effectiveName() and effectiveValue(), so a change to the fallback rule reaches all of
 * them.
 */
#include "components/media/flashvariable.h"

#include "model/legacy/flashvarentry.h"

#include <QDebug>

FlashVariable::FlashVariable(const QString &defaultName, const QString &defaultValue, int type)
    : defaultName(defaultName)
    , defaultValue(defaultValue)
    , type(type)
{
}

// The user's own name and value stay empty, so both effective texts start out as the entry's.
FlashVariable::FlashVariable(const FlashVarEntry &entry)
    : FlashVariable(entry.name(), entry.value(), QVariant::Invalid)
{
}

QString FlashVariable::effectiveName() const
{
    return name.isEmpty() ? defaultName : name;
}

QString FlashVariable::effectiveValue() const
{
    // Empty means not set: with the default "5", clearing the value gives "5" again, not an empty
    // text.
    return value.isEmpty() ? defaultValue : value;
}

bool FlashVariable::operator==(const FlashVariable &other) const
{
    return effectiveName() == other.effectiveName();
}

bool FlashVariable::operator<(const FlashVariable &other) const
{
    return effectiveName().toLower() < other.effectiveName().toLower();
}

FlashVarEntry FlashVariable::toFlashVarData() const
{
    return FlashVarEntry(effectiveName(), effectiveValue());
}

QString FlashVariable::normalizeName(const QString &name)
{
    // Trimming and collapsing come first, so " a  b&c " becomes "a b&c" and then "a_b_c".
    QString result = name.simplified();
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('&'), QLatin1Char('<'), QLatin1Char('>')})
        result.replace(c, QLatin1Char('_'));
    return result;
}

QDebug operator<<(QDebug debug, const FlashVariable &variable)
{
    // Restores the caller's stream settings on return, since nospace() changes them.
    const QDebugStateSaver saver(debug);
    const auto flag = [](bool on) { return on ? "true" : "false"; };
    debug.nospace() << "(icon=" << variable.icon << ", defaultName=" << variable.defaultName
                    << ", name=" << variable.name << ", nameEditable=" << flag(variable.nameEditable)
                    << ", defaultValue=" << variable.defaultValue << ", value=" << variable.value
                    << ", valueEditable=" << flag(variable.valueEditable)
                    << ", deletable=" << flag(variable.deletable) << ", toolTip=" << variable.toolTip
                    << ", type=" << variable.type << ", typeData=" << variable.typeData << ")\n";
    return debug;
}
