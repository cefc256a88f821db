#pragma once

#include <QString>
#include <QVariant>

class FlashVarEntry;
class QDebug;

// One Flash variable under edit: the default name and value that whoever
// filled the list set, the user's own name and value over them, what the
// user may change, a tool tip, an optional icon, and a type that chooses how
// the value is edited. Values are always text; the type only decides how the
// text is edited and written. Component data stores plain FlashVarEntry
// records instead (see toFlashVarData()).
//
// Types are QVariant::Type ids (Bool, Int, UInt, Double, String,
// StringList, Url, Color) or one of the constants below, which are this
// program's own and stay what stored presets expect whatever
// QVariant::UserType is. Any other type is edited as plain text.
class FlashVariable
{
public:
    enum OwnType {
        // A colour that may name a theme colour, written as a TrelmColor.
        ThemeColorType = 127,
        // A choice from the proposed items, or any typed text.
        EditableChoiceType = 128,
        // A yes/no switch written "true" or "false".
        BooleanWordType = 129,
    };

    FlashVariable(const QString &defaultName, const QString &defaultValue, int type);
    // The entry's name and value become the defaults; untyped.
    explicit FlashVariable(const FlashVarEntry &entry);

    // name, else defaultName; value, else defaultValue.
    QString effectiveName() const;
    QString effectiveValue() const;

    // Variables are told apart by their effective names alone, compared
    // exactly: a list finds, counts and removes them by name.
    bool operator==(const FlashVariable &other) const;
    bool operator!=(const FlashVariable &other) const { return !(*this == other); }
    // The effective names in lower case.
    bool operator<(const FlashVariable &other) const;

    // The effective name and the effective value: defaults the user left
    // alone are written like changed values.
    FlashVarEntry toFlashVarData() const;

    // The name as lists store it: white space simplified, then every space,
    // "&", "<" and ">" replaced by "_". Nothing else changes.
    static QString normalizeName(const QString &name);

    QString icon;
    QString defaultName;
    QString name;
    bool nameEditable = true;
    QString defaultValue;
    QString value;
    bool valueEditable = true;
    bool deletable = true;
    QString toolTip;
    int type = QVariant::Invalid;
    // The range ("min max") of numbers, the items of choices (QStringList),
    // the alpha permission (bool) of colours.
    QVariant typeData;
};

// One line for the debug log, every field with its name.
QDebug operator<<(QDebug debug, const FlashVariable &variable);
