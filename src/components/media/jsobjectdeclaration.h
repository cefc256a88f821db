#pragma once

#include <QMap>
#include <QString>

// "var <name> = {" and one "key:"value"" line per entry in key order, then
// "}", each line ended by a line feed. Values are written as JavaScript
// string literals; a key stands bare when it is a plain identifier and
// quoted otherwise, so no entry can break the script or the page around it.
// The Flash, sound and player video components build their "params" and
// "flashvars" objects with it.
QString jsObjectDeclaration(const QString &name, const QMap<QString, QString> &entries);
// text as a double-quoted JavaScript string literal, safe in an inline
// script.
QString jsStringLiteral(const QString &text);
// text as the value of a single-quoted HTML attribute.
QString singleQuotedAttributeValue(const QString &text);
