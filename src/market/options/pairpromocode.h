#pragma once

#include <QMetaType>
#include <QString>

// One promotional code while it is edited: the name a buyer enters and its
// value text, a number with a point, followed by "%" for a percentage.
// Stored as the line "code=value".
struct PairPromoCode
{
    QString code;
    QString value;

    bool operator==(const PairPromoCode &other) const
    {
        return code == other.code && value == other.value;
    }
    bool operator!=(const PairPromoCode &other) const { return !(*this == other); }

    // Registers the meta type with its equality, so that item data holding
    // codes compare by value. Safe to call any number of times.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(PairPromoCode)
