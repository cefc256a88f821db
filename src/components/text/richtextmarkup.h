#pragma once

#include <QByteArray>
#include <QString>

// Helpers shared by the readers of stored component texts.
class RichTextMarkup
{
public:
    RichTextMarkup() = delete;

    // The characters of a stored text token. "&#" followed by decimal
    // digits gives the character of that 16-bit code (an ending ";" is
    // dropped, any other ending byte kept), "&nbsp;" a blank; an "&" with
    // fewer than three bytes after it stays as written, and every other
    // byte is its Latin-1 character.
    static QString decodeText(const QByteArray &bytes);
};
