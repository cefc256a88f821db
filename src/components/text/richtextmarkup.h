#pragma once

#include "core/serialization/xmlmappingvector.h"

#include <QByteArray>
#include <QString>

class HyperLink;
class RichTextCharFormat;
class RichTextStyle;

// The links a rich-text markup refers to by index.
using RichTextLinkList = XmlMappingVector<HyperLink>;

// Helpers shared by the readers and writers of stored component texts.
class RichTextMarkup
{
public:
    RichTextMarkup() = delete;

    // The characters of a stored text token. "&#" followed by decimal
    // digits gives the character of that code point (an ending ";" is
    // dropped, any other ending byte kept; references to the two halves of
    // a surrogate pair give its character), "&nbsp;" a blank; an "&" with
    // fewer than three bytes after it stays as written, and every other
    // byte is its Latin-1 character.
    static QString decodeText(const QByteArray &bytes);

    // Reads the division, font, link, wrap or overflow tag that starts at
    // *pos of markup, moves *pos past it and applies it to *alignment and
    // *format. Links resolve against links (none when null). False, with
    // nothing changed, when no such tag starts at *pos.
    static bool readTag(const QString &markup, int *pos, int *alignment,
                        RichTextCharFormat *format, const RichTextLinkList *links);

    // text in a font tag with the style's declarations.
    static QString styledRun(const QString &text, const RichTextStyle &style);
    // styledRun() of the text with its special characters as character
    // references and its spaces as "&nbsp;"; empty for an empty text or
    // when suppress is set.
    static QString styledText(const QString &text, const RichTextStyle &style, bool suppress);
};
