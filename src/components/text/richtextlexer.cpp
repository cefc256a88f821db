/*
 * Splits markup into tags, quoted values and text, one token per nextToken() call. Characters that
 * start no lexeme gather in m_pending until a lexeme or the end of input follows; the text is then
 * returned first and the token that ended it is held for the next call. After a failure the lexer
 * gives only EndOfInput.
 */
#include "components/text/richtextlexer.h"

#include <QtGlobal>

#include <cstring>
#include <new>

namespace {

struct Lexeme
{
    const char *text;
    int length;
    RichTextLexer::Token token;
};

// sizeof counts the literal's closing zero byte, hence the - 1.
#define LEXEME(text, token) {text, int(sizeof(text) - 1), RichTextLexer::token}

// Every tag lexeme begins with "<"; none is a prefix of another.
const Lexeme TagLexemes[] = {
    LEXEME("<br>", ParagraphEnd),
    LEXEME("<br w>", WrapMark),
    LEXEME("<end>", Overflow),
    LEXEME("<div>", Division),
    LEXEME("<div align=\"left\">", DivisionLeft),
    LEXEME("<div align=\"center\">", DivisionCentre),
    LEXEME("<div align=\"right\">", DivisionRight),
    LEXEME("<div align=\"justify\">", DivisionJustify),
    LEXEME("</div>", DivisionEnd),
    LEXEME("<font STYLE=", StyleStart),
    LEXEME("</font>", StyleEnd),
    LEXEME("<a href=", LinkStart),
    LEXEME("</a>", LinkEnd),
    LEXEME("<nd:&nbsp;>", HiddenSpace),
};

#undef LEXEME

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

RichTextLexer::RichTextLexer(const QByteArray &input)
    : m_input(input)
{
    try {
        m_pending.reserve(InitialBufferSize);
    } catch (const std::bad_alloc &) {
        fail("out of dynamic memory in yy_create_buffer()");
    }
}

RichTextLexer::Token RichTextLexer::matchLexeme(int *length) const
{
    // The caller makes sure that at least one byte is left. *length is written only for tokens
    // other than Text.
    const int available = m_input.size() - m_position;
    const char *at = m_input.constData() + m_position;
    switch (*at) {
    case '>':
        *length = 1;
        return TagEnd;
    case '"': {
        // The search starts behind the opening quote. Without a closing one, the quote is ordinary
        // text.
        const void *closing = std::memchr(at + 1, '"', size_t(available - 1));
        if (!closing)
            return Text;
        *length = int(static_cast<const char *>(closing) - at) + 1;
        return QuotedValue;
    }
    case '<':
        for (const Lexeme &lexeme : TagLexemes) {
            if (lexeme.length <= available && std::memcmp(at, lexeme.text, size_t(lexeme.length)) == 0) {
                *length = lexeme.length;
                return lexeme.token;
            }
        }
        // An unknown tag is read as text up to its ">", which is a token of its own: "<b>" gives
        // the text "<b" and then TagEnd.
        return Text;
    default:
        return Text;
    }
}

bool RichTextLexer::appendPending(char c)
{
    if (m_pending.size() >= m_pending.capacity()) {
        try {
            // Growing inside the try block turns a failed allocation into an end of input;
            // doubling keeps such growth rare.
            m_pending.reserve(qMax(InitialBufferSize, m_pending.capacity() * 2));
        } catch (const std::bad_alloc &) {
            fail("fatal error - scanner input buffer overflow");
            return false;
        }
    }
    m_pending.append(c);
    return true;
}

void RichTextLexer::fail(const char *message)
{
    // Readings run in worker threads too: the failure is logged and the
    // input ends.
    qWarning("error %s", message);
    m_failed = true;
    m_hasHeld = false;
}

RichTextLexer::Token RichTextLexer::nextToken()
{
    if (m_hasHeld) {
        m_hasHeld = false;
        m_value = m_heldValue;
        return m_held;
    }
    if (m_failed)
        return EndOfInput;

    m_pending.resize(0);
    const int n = m_input.size();
    for (;;) {
        // Runs before each character, so blanks inside text vanish too: "a b" gives "ab". Those
        // within a tag lexeme survive, as it is matched whole from its "<".
        while (m_position < n && isBlank(m_input.at(m_position)))
            ++m_position;

        Token token = EndOfInput;
        QByteArray quoted;
        if (m_position < n) {
            int length = 1;
            token = matchLexeme(&length);
            if (token == Text) {
                if (!appendPending(m_input.at(m_position)))
                    return EndOfInput;
                ++m_position;
                continue;
            }
            // Drops both quotes: a match of length 5 leaves 3 characters.
            if (token == QuotedValue)
                quoted = m_input.mid(m_position + 1, length - 2);
            m_position += length;
        }

        // For "Hi<br>" this returns the text "Hi" and holds ParagraphEnd. EndOfInput is held in
        // the same way, so the last text is not lost.
        if (!m_pending.isEmpty()) {
            m_value = m_pending;
            m_held = token;
            m_heldValue = quoted;
            m_hasHeld = true;
            return Text;
        }
        // Empty for every token but a quoted value, which clears the value of the token before.
        m_value = quoted;
        return token;
    }
}
