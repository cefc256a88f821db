#pragma once

#include <QMap>
#include <QString>

class HTMLElementTemplateContext;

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
// What a Flash, sound or player video component writes to embed its movie
// with script, its call of SWFObject: handed to the page, which runs it
// once its scripts have come (SWFObject among them, which needs the page
// read anyway), in a scope of its own; without a page, an inline script
// element, returned.
QString movieEmbedScript(HTMLElementTemplateContext *context, const QString &script);
