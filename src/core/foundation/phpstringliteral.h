#pragma once

#include <QString>

// A text written into a generated PHP script as a double-quoted string:
// "\", """ and "$" are escaped, so that PHP reads no escape, variable or
// end of the string in it and gives back the text as it was. Every writer
// of such a string writes it here.
class PhpStringLiteral
{
public:
    PhpStringLiteral() = delete;

    // text as the inside of a PHP double-quoted string.
    static QString content(const QString &text);
    // text as a PHP double-quoted string, quotes included.
    static QString quoted(const QString &text);
};
