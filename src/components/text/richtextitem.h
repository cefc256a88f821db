#pragma once

#include "components/text/richtextcharformat.h"

#include <QChar>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class QPoint;
struct RichTextStyleChange;

// One item of a rich text: a character as a person sees one (a letter
// with its marks, an emoji with what joins it: GraphemeText) or a
// paragraph end, with its own character format, the alignment of its
// paragraph and, once laid out, its cell. A layout never cuts inside an
// item.
class RichTextItem
{
public:
    enum Kind { Character = 1, ParagraphEnd = 2 };

    RichTextItem() = default;
    RichTextItem(QChar character, const RichTextCharFormat &format, int alignment);
    // An item of one character given as its UTF-16 units.
    RichTextItem(const QString &character, const RichTextCharFormat &format, int alignment);
    // A paragraph end when kind is ParagraphEnd.
    RichTextItem(Kind kind, const RichTextCharFormat &format, int alignment);

    int kind() const { return m_kind; }
    bool isParagraphEnd() const { return m_kind == ParagraphEnd; }
    // The character's units.
    const QString &text() const { return m_text; }
    void setText(const QString &character) { m_text = character; }
    bool isSpace() const { return m_text.size() == 1 && m_text.at(0).isSpace(); }
    const RichTextCharFormat &format() const { return m_format; }
    void setFormat(const RichTextCharFormat &format) { m_format = format; }
    void setFormat(const RichTextCharFormat &format, int alignment);
    // Qt horizontal alignment flags of the item's paragraph; -1 when unset.
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }
    // False for a space the layout hid at a line wrap.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    const QRect &rect() const { return m_rect; }
    int descent() const { return m_descent; }
    qint16 rightBearing() const { return m_rightBearing; }
    qint16 leftBearing() const { return m_leftBearing; }

    // False only when both items exist and their alignments differ.
    static bool sameAlignment(const RichTextItem *a, const RichTextItem *b);

    // Sizes the cell from the font metrics (its position stays) and writes
    // the line descent of a character to *descent. With pos -1 the width is
    // the character's own and its bearings are taken; otherwise the width is
    // that of text's character at pos, in context.
    void measure(int *descent, const QString *text, int pos);
    // Places the cell with its bottom-left corner there and that height,
    // keeping its width.
    void setGeometry(int descent, int height, const QPoint &bottomLeft);
    // Draws a visible character in its cell moved by offset; a selected one
    // in inverted colours.
    void paint(QPainter *painter, const QPoint &offset, bool selected) const;

    void applyStyleChange(const RichTextStyleChange &change);
    static void applyStyleChangeToList(const QList<RichTextItem *> &items,
                                       const RichTextStyleChange &change);

private:
    QRect m_rect;
    int m_kind = 0;
    int m_alignment = -1;
    QString m_text;
    RichTextCharFormat m_format;
    int m_descent = 0;
    bool m_visible = false;
    qint16 m_rightBearing = 0;
    qint16 m_leftBearing = 0;
};
