#pragma once

#include "core/serialization/xmlelement.h"

#include <QString>
#include <QStringList>

class XmlMappingContext;

// The stored form of a text list whose items may hold ";" or be empty.
// Items are written with a backslash and ";" escaped as two backslashes and
// backslash-";", joined with ";" in the attribute "val", and their count in
// the attribute "n". An element without "n" is the older joined form: split
// at every ";", nothing unescaped, and empty items dropped or kept as the
// list's older form had them.
class EscapedStringList
{
public:
    enum class OlderForm {
        DropsEmptyItems,
        // Lists matched to something else by position, such as a form's
        // labels to its fields: an empty item holds its place.
        KeepsEmptyItems
    };

    // Writes value as one element named name, or reads it back; on reading,
    // false when the element is absent (value unchanged).
    static bool map(XmlMappingContext *ctx, const QString &name, QStringList *value,
                    const XmlElement &element = XmlElement(),
                    OlderForm olderForm = OlderForm::DropsEmptyItems);

    static QString join(const QStringList &items);
    static QStringList split(const QString &text);
};
