#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

// The name of a script-library group, as the one who brings the group
// declares it: the site itself (PlatformScripts) or a component family (its
// declaration's header). Code that needs a group names that constant, so that
// a misspelt or renamed group does not build; the site model stores and
// compares the names as text.
class ScriptGroupName
{
public:
    constexpr ScriptGroupName() = default;
    constexpr explicit ScriptGroupName(const char *name)
        : m_name(name)
    {
    }

    QString toString() const { return QLatin1String(m_name); }
    bool isEmpty() const { return !*m_name; }

    // The names as text, in their order.
    static QStringList toStrings(const QList<ScriptGroupName> &names)
    {
        QStringList texts;
        texts.reserve(names.size());
        for (const ScriptGroupName &name : names)
            texts.append(name.toString());
        return texts;
    }

    friend bool operator==(ScriptGroupName a, ScriptGroupName b)
    {
        return qstrcmp(a.m_name, b.m_name) == 0;
    }
    friend bool operator!=(ScriptGroupName a, ScriptGroupName b) { return !(a == b); }

private:
    const char *m_name = "";
};
Q_DECLARE_TYPEINFO(ScriptGroupName, Q_PRIMITIVE_TYPE);
