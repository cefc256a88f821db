#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// Which shop component kind, and which of its layouts, a look customisation
// request is for. It rides on the request's reply as a dynamic property, so
// that the slot handling the answer opens the customisation dialog on the
// right page.
class ComponentLayoutPair
{
public:
    // The pair held by value; {0, empty} for anything else, a null variant
    // or a variant of another type included (no conversion is tried).
    ComponentLayoutPair(const QVariant &value = QVariant());

    // The meta-type id of the pair, registered on first use.
    static int metaTypeId();

    int componentType = 0;
    QString layout;
};

Q_DECLARE_METATYPE(ComponentLayoutPair)
