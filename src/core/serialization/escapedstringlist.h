#pragma once

#include "core/serialization/xmlelement.h"

#include <QString>
#include <QStringList>

class XmlMappingContext;

// The stored form of a text list whose items may hold ";" or be empty.
// Items are written with a backslash and ";" escaped as two backslashes and
// backslash-";", joined with ";" in the attribute "val", and their count in
// the attribute "n". An element without "n" is the older joined form: split
// at every ";", empty items dropped, nothing unescaped.
class EscapedStringList
{
public:
    // Writes value as one element named name, or reads it back; on reading,
    // false when the element is absent (value unchanged).
    static bool map(XmlMappingContext *ctx, const QString &name, QStringList *value,
                    const XmlElement &element = XmlElement());

    static QString join(const QStringList &items);
    static QStringList split(const QString &text);
};
