#pragma once

#include <QByteArray>

// The scanner of the rich-text markup that older component records keep
// their formatted texts in. At each position the longest tag lexeme wins;
// blanks (space, tab, line feed) outside quoted values are dropped, and
// every other character is collected into a text token, carried as Latin-1
// bytes (see RichTextMarkup::decodeText).
//
// All state (position, pending text, the token held back, the token value)
// belongs to the object, so scanners in different threads never meet.
class RichTextLexer
{
public:
    enum Token {
        EndOfInput,
        ParagraphEnd,     // "<br>"
        WrapMark,         // "<br w>"
        Overflow,         // "<end>"
        Division,         // "<div>"
        DivisionLeft,     // <div align="left">
        DivisionCentre,   // <div align="center">
        DivisionRight,    // <div align="right">
        DivisionJustify,  // <div align="justify">
        DivisionEnd,      // "</div>"
        StyleStart,       // "<font STYLE="
        StyleEnd,         // "</font>"
        LinkStart,        // "<a href="
        LinkEnd,          // "</a>"
        TagEnd,           // ">"
        HiddenSpace,      // "<nd:&nbsp;>"
        QuotedValue,      // a double quote, any text, a double quote
        Text
    };

    // input holds one byte per character (Latin-1).
    explicit RichTextLexer(const QByteArray &input);

    Token nextToken();
    // The value of the last text or quoted-value token: the text's bytes,
    // or what lies between the quotes.
    const QByteArray &value() const { return m_value; }

    // The value buffer starts this large and doubles whenever a token
    // outgrows it.
    static constexpr int InitialBufferSize = 16384;

private:
    // The lexeme at the current position, if any: its token and length.
    Token matchLexeme(int *length) const;
    // False when the buffer cannot grow; the input then ends.
    bool appendPending(char c);
    void fail(const char *message);

    const QByteArray m_input;
    int m_position = 0;
    QByteArray m_pending;
    QByteArray m_value;
    Token m_held = EndOfInput;
    QByteArray m_heldValue;
    bool m_hasHeld = false;
    bool m_failed = false;
};
