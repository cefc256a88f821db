#pragma once

#include <QString>

// A text written into a generated PHP script as a string literal, so that
// PHP reads no escape, variable or end of the string in it and gives back
// the text as it was, whatever it holds (quotes, backslashes, a NUL, "?>",
// any character, as UTF-8). Every writer of such a string writes it here.
// - double-quoted: "\", """ and "$" are escaped;
// - single-quoted: "\" and "'" are escaped.
class PhpStringLiteral
{
public:
    PhpStringLiteral() = delete;

    // text as the inside of a PHP double-quoted string.
    static QString content(const QString &text);
    // text as a PHP double-quoted string, quotes included.
    static QString quoted(const QString &text);

    // text as the inside of a PHP single-quoted string.
    static QString singleQuotedContent(const QString &text);
    // text as a PHP single-quoted string, quotes included.
    static QString singleQuoted(const QString &text);
};
