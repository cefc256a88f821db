/*
 * Holds one character or paragraph end and takes it from measuring to drawing. measure() sets the
 * cell's size from the font, setGeometry() then places the cell with the line's height and
 * descent, and paint() draws from what these left behind. Geometry set before measuring would
 * therefore carry an old width.
 */
#include "components/text/richtextitem.h"

#include "components/text/richtextstylechange.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QString>

namespace {

// Far enough from the fill colour c to be read on it.
int invertedChannel(int c)
{
    const int inverted = 255 - c;
    // A channel near the middle hardly changes when inverted: 128 gives 127, so 168 is used
    // instead. This branch covers 108 to 147, so the sum stays within 255.
    return qAbs(inverted - c) < 40 ? c + 40 : inverted;
}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
// The width of the character at pos as shaped with its neighbours; Qt 5
// offers it only through this call.
int widthInContext(const QFontMetrics &metrics, const QString &text, int pos)
{
    return metrics.charWidth(text, pos);
}
QT_WARNING_POP

} // namespace

RichTextItem::RichTextItem(QChar character, const RichTextCharFormat &format, int alignment)
    : RichTextItem(QString(character), format, alignment)
{
}

RichTextItem::RichTextItem(const QString &character, const RichTextCharFormat &format,
                           int alignment)
    : m_kind(Character)
    , m_alignment(alignment)
    , m_text(character)
    , m_format(format)
    , m_visible(true)
{
}

// The "z" is never measured or drawn for a paragraph end, but it makes isSpace() false for it.
RichTextItem::RichTextItem(Kind kind, const RichTextCharFormat &format, int alignment)
    : m_kind(kind)
    , m_alignment(alignment)
    , m_text(QStringLiteral("z"))
    , m_format(format)
    , m_visible(true)
{
}

void RichTextItem::setFormat(const RichTextCharFormat &format, int alignment)
{
    m_format = format;
    m_alignment = alignment;
}

bool RichTextItem::sameAlignment(const RichTextItem *a, const RichTextItem *b)
{
    return !a || !b || a->m_alignment == b->m_alignment;
}

void RichTextItem::measure(int *descent, const QString *text, int pos)
{
    m_rightBearing = 0;
    m_leftBearing = 0;
    // Without a font the cell keeps its size and *descent is not written, so callers set it to 0
    // beforehand.
    const QFont *font = m_format.font();
    if (!font)
        return;

    const QFontMetrics metrics(*font);
    const int height = metrics.height() - 1;
    // A paragraph end has no width but a full height, which gives an empty paragraph its line
    // height.
    if (m_kind == ParagraphEnd) {
        m_rect.setWidth(0);
        m_rect.setHeight(height);
        return;
    }

    if (descent)
        *descent = metrics.descent();
    int width = 0;
    if (pos == -1 || !text || pos < 0 || pos >= text->size()) {
        width = metrics.horizontalAdvance(m_text);
        // Qt gives the bearings of a single unit only; a character of
        // several is taken as its advance.
        if (m_text.size() == 1) {
            m_rightBearing = qint16(metrics.rightBearing(m_text.at(0)));
            m_leftBearing = qint16(metrics.leftBearing(m_text.at(0)));
        }
    } else {
        width = widthInContext(metrics, *text, pos);
    }
    m_rect.setWidth(width);
    m_rect.setHeight(height);
}

void RichTextItem::setGeometry(int descent, int height, const QPoint &bottomLeft)
{
    // QRect's bottom is top + height - 1: a bottom of 20 and a height of 16 give a top of 5.
    m_rect = QRect(bottomLeft.x(), bottomLeft.y() - height + 1, m_rect.width(), height);
    m_descent = m_kind == Character ? descent : 0;
}

void RichTextItem::paint(QPainter *painter, const QPoint &offset, bool selected) const
{
    if (m_kind != Character || !m_visible || !painter || !m_format.font())
        return;

    const QRect cell = m_rect.translated(offset);
    painter->setFont(*m_format.font());
    const QColor colour = m_format.color();
    if (selected) {
        painter->fillRect(cell, colour);
        painter->setPen(QColor(invertedChannel(colour.red()), invertedChannel(colour.green()),
                               invertedChannel(colour.blue()), 255));
    } else {
        painter->setPen(colour);
    }
    // The baseline lies the stored descent above the cell's bottom. As the layout gives a line's
    // characters the same bottom and descent, fonts of different sizes share one baseline.
    painter->drawText(QPoint(cell.left(), cell.bottom() - m_descent), m_text);
}

void RichTextItem::applyStyleChange(const RichTextStyleChange &change)
{
    m_format.applyStyleChange(change);
    // A change without an alignment leaves the item's own.
    if (change.alignment)
        m_alignment = *change.alignment;
}

void RichTextItem::applyStyleChangeToList(const QList<RichTextItem *> &items,
                                          const RichTextStyleChange &change)
{
    for (RichTextItem *item : items) {
        if (item)
            item->applyStyleChange(change);
    }
}
