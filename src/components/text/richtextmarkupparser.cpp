/*
 * Turns markup into document items by pulling tokens from a lexer until the input ends. Tags
 * change the current format and alignment, which are members, and each text, blank or paragraph
 * end is appended with the values in force at that moment. Style and link tags span several
 * tokens, so their helpers pull the rest from the same lexer and report whether input remains.
 */
#include "components/text/richtextmarkupparser.h"

#include "components/text/richtextdocument.h"
#include "components/text/richtextlexer.h"
#include "core/foundation/graphicsutils.h"
#include "model/values/hyperlink.h"

#include <QFont>
#include <QList>

// The markup is copied as bytes, while links is kept as a pointer and read during parse().
RichTextMarkupParser::RichTextMarkupParser(const QString &markup, const RichTextLinkList *links)
    : m_input(markup.toLatin1())
    , m_links(links)
{
    // Characters beyond Latin-1 have become "?"; the text ends at its first
    // NUL.
    const int nul = m_input.indexOf('\0');
    if (nul >= 0)
        m_input.truncate(nul);
}

void RichTextMarkupParser::parse(RichTextDocument *document)
{
    if (!document)
        return;
    // The lexer starts afresh with each call, but format and alignment do not: a second parse()
    // begins with what the first one left.
    RichTextLexer lexer(m_input);
    for (;;) {
        switch (lexer.nextToken()) {
        case RichTextLexer::EndOfInput:
            return;
        case RichTextLexer::Division:
        case RichTextLexer::DivisionLeft:
        case RichTextLexer::DivisionEnd:
            // Divisions do not nest: a closing tag returns to left, whatever was in force before
            // the opening one.
            m_alignment = Qt::AlignLeft;
            break;
        case RichTextLexer::DivisionCentre:
            m_alignment = Qt::AlignCenter;
            break;
        case RichTextLexer::DivisionRight:
            m_alignment = Qt::AlignRight;
            break;
        case RichTextLexer::DivisionJustify:
            m_alignment = Qt::AlignJustify;
            break;
        case RichTextLexer::ParagraphEnd:
            document->append(RichTextItem(RichTextItem::ParagraphEnd, m_format, m_alignment));
            break;
        case RichTextLexer::Text:
            // Decoding comes after the split into tokens, so a reference that stands for an angle
            // bracket cannot start a tag.
            document->appendText(RichTextMarkup::decodeText(lexer.value()), m_format, m_alignment);
            break;
        case RichTextLexer::HiddenSpace:
            // Read back as an ordinary space; that it was hidden is not passed on.
            document->append(RichTextItem(QLatin1Char(' '), m_format, m_alignment));
            break;
        case RichTextLexer::StyleStart:
            if (!readStyle(lexer))
                return;
            break;
        case RichTextLexer::StyleEnd: {
            QFont font = *m_format.font();
            font.setWeight(QFont::Normal);
            font.setItalic(false);
            font.setUnderline(false);
            m_format.setFont(font);
            break;
        }
        case RichTextLexer::LinkStart:
            if (!readLink(lexer))
                return;
            break;
        case RichTextLexer::LinkEnd:
            m_format.setLink(-1);
            break;
        // Wrap and overflow marks record an earlier layout and are no content, so they leave no
        // item.
        case RichTextLexer::WrapMark:
        case RichTextLexer::Overflow:
        case RichTextLexer::TagEnd:
        case RichTextLexer::QuotedValue:
            break;
        }
    }
}

// Takes two tokens after the tag's start, normally the quoted value and the tag end. Declarations
// already applied stay in force even when the input then ends and the result is false.
bool RichTextMarkupParser::readStyle(RichTextLexer &lexer)
{
    const RichTextLexer::Token token = lexer.nextToken();
    if (token == RichTextLexer::EndOfInput)
        return false;
    if (token == RichTextLexer::QuotedValue)
        applyDeclarations(lexer.value());
    // The tag end; whatever stands there is dropped.
    return lexer.nextToken() != RichTextLexer::EndOfInput;
}

// Bold, italic and underline are only switched on here; a value such as "normal" changes nothing,
// and the closing font tag switches them off.
void RichTextMarkupParser::applyDeclarations(const QByteArray &declarations)
{
    QFont font = *m_format.font();
    const QList<QByteArray> parts = declarations.split(';');
    for (const QByteArray &part : parts) {
        const int colon = part.indexOf(':');
        // The piece after a final semicolon is empty and ends here: "font-size:12px;" splits into
        // the declaration and an empty part.
        if (colon < 0)
            continue;
        const QByteArray name = part.left(colon);
        const QString value = QString::fromLatin1(part.mid(colon + 1));
        if (name == "font-size") {
            bool ok = false;
            // "12px" gives 12; "12.5px" is no whole number and leaves the size as it was.
            const int size = QString(value).remove(QLatin1String("px")).toInt(&ok, 10);
            if (ok && size > 0)
                font.setPixelSize(size);
        } else if (name == "color") {
            m_format.setColor(GraphicsUtils::colorFromHex(value));
        } else if (name == "font-family") {
            font.setFamily(value);
        } else if (name == "font-weight") {
            if (value == QLatin1String("bold"))
                font.setWeight(QFont::Bold);
        } else if (name == "font-style") {
            if (value == QLatin1String("italic"))
                font.setItalic(true);
        } else if (name == "text-decoration") {
            if (value == QLatin1String("underline"))
                font.setUnderline(true);
        }
    }
    m_format.setFont(font);
}

bool RichTextMarkupParser::readLink(RichTextLexer &lexer)
{
    const RichTextLexer::Token token = lexer.nextToken();
    if (token == RichTextLexer::EndOfInput)
        return false;
    if (token == RichTextLexer::QuotedValue) {
        // A value that is no number reads as 0.
        const int index = lexer.value().toInt();
        // An index outside the list keeps the current link, whereas an undefined link inside it
        // clears the link.
        if (m_links && index >= 0 && index < m_links->size())
            m_format.setLink(m_links->at(index).isDefined() ? index : -1);
    }
    return lexer.nextToken() != RichTextLexer::EndOfInput;
}
