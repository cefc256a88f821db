/*
 * Places the items line by line: findLineEnd() measures them and chooses the last one kept,
 * layout() hides spaces after a wrap and checks the height, and positionLine() writes the cells.
 * The alignment of an unfinished paragraph is carried from line to line in m_paragraphAlignment,
 * so lines must be handled in order. Vertical centring comes last, since it needs the final cells.
 */
#include "components/text/richtextlayout.h"

#include "components/text/richtextdocument.h"

#include <QPoint>

namespace {

// How far a negative bearing reaches beyond the cell.
int overhang(qint16 bearing)
{
    return bearing < 0 ? -bearing : 0;
}

} // namespace

RichTextLayout::RichTextLayout(RichTextDocument *document, const RichTextLinkList *links,
                               const QRect *area)
    : m_document(document)
    , m_links(links)
    , m_area(area ? area : &defaultArea())
{
}

const QRect &RichTextLayout::defaultArea()
{
    static const QRect area(QPoint(0, 0), QPoint(999999, 999999));
    return area;
}

void RichTextLayout::setSingleLine(bool singleLine, int option)
{
    Q_UNUSED(option)
    m_singleLine = singleLine;
}

int RichTextLayout::wrapMark(int k) const
{
    return k >= 0 && k < m_wrapMarks.size() ? m_wrapMarks.at(k) : -1;
}

void RichTextLayout::layout(bool recordWrapMarks)
{
    m_laidOut = true;
    m_firstExceedingItem = -1;
    m_recordWrapMarks = recordWrapMarks;
    if (recordWrapMarks)
        m_wrapMarks.clear();
    if (!m_document)
        return;

    const int n = m_document->size();
    const int bottomLimit = m_area->top() + m_area->height();
    int lineTop = m_area->top();
    int lineStart = 0;
    m_paragraphAlignment = NoParagraph;

    for (;;) {
        const Line line = findLineEnd(lineStart);
        // An earlier layout may have hidden some of these items.
        for (int i = lineStart; i <= line.end; ++i) {
            if (RichTextItem *item = m_document->item(i))
                item->setVisible(true);
        }

        // The spaces at a wrap belong to no line.
        int nextStart = line.end + 1;
        const RichTextItem *endItem = m_document->item(line.end);
        if (endItem && !endItem->isParagraphEnd()) {
            // Applies when a space is the first item that did not fit: if item 1 ends the line and
            // 2 and 3 are spaces, both are hidden and the next line starts at 4. A paragraph end
            // stops the skipping, as it must still close its paragraph.
            while (nextStart < n) {
                RichTextItem *item = m_document->item(nextStart);
                if (item->isParagraphEnd() || !item->isSpace())
                    break;
                item->setVisible(false);
                ++nextStart;
            }
        }

        // An end of -1 means that not even the first item fits the width. Without this exit the
        // next start would go back to 0 and the loop would not finish.
        if (line.end == -1 || lineTop + line.height > bottomLimit) {
            m_firstExceedingItem = lineStart;
            return;
        }
        positionLine(lineStart, line, lineTop);
        lineStart = nextStart;
        lineTop += line.height;

        if (m_singleLine) {
            m_firstExceedingItem = line.end >= n - 1 ? -1 : line.end;
            break;
        }
        if (lineStart >= n)
            break;
    }

    if (m_firstExceedingItem == -1 && m_document->verticalAlignment() == Qt::AlignVCenter)
        centreVertically();
}

// Works in two passes: the first measures until the paragraph ends, the width runs out or the
// items do; the second takes the height and descent of the items kept. A paragraph end returns
// from the first pass, since nothing is given back then.
RichTextLayout::Line RichTextLayout::findLineEnd(int start)
{
    const int n = m_document->size();
    const int rightLimit = m_area->left() + m_area->width();
    int x = m_area->left();
    Line line;
    int wordStart = -1;
    int wordCount = 0;
    int endPosition = -1;

    // The first item is examined even past the end, so that an empty
    // document still makes one (empty) line.
    int i = start;
    for (;;) {
        if (RichTextItem *item = m_document->item(i)) {
            int descent = 0;
            item->measure(&descent, nullptr, -1);
            // The part of the first character that reaches left of its cell counts against the
            // width.
            if (i == start)
                x += overhang(item->leftBearing());
            line.height = qMax(line.height, item->rect().height());

            // The first item of a paragraph decides for all of it; the others' alignments are
            // overwritten.
            if (m_paragraphAlignment == NoParagraph)
                m_paragraphAlignment = item->alignment();
            item->setAlignment(m_paragraphAlignment);

            if (item->isParagraphEnd()) {
                m_paragraphAlignment = NoParagraph;
                line.end = i;
                return line;
            }

            line.descent = qMax(line.descent, descent);
            if (item->isSpace()) {
                // In single-line mode the word start is not reset, so the word count stays at most
                // 1 and the cut falls at the overflowing item, not before its word.
                if (!m_singleLine)
                    wordStart = -1;
            } else if (wordStart == -1) {
                wordStart = i;
                ++wordCount;
            }

            x += item->rect().width();
            if (x + overhang(item->rightBearing()) > rightLimit) {
                // With items 10 wide, no bearings and a width of 45, "aa bbb" overflows at item 4.
                // A second word has begun at item 3, so the line ends with the space at 2. A
                // single word "aaaaaa" is cut at item 4 itself and keeps 0 to 3.
                endPosition = !item->isSpace() && wordCount > 1 ? wordStart : i;
                if (m_recordWrapMarks)
                    m_wrapMarks.append(endPosition - 1);
                break;
            }
        }
        ++i;
        if (i >= n)
            break;
    }
    // Everything left fits, so the line takes it all.
    if (endPosition == -1)
        endPosition = i;

    // The line holds only what was kept: its height and descent are taken
    // again over those items.
    line.height = 0;
    line.descent = 0;
    for (int k = start; k < endPosition; ++k) {
        RichTextItem *item = m_document->item(k);
        if (!item)
            continue;
        int descent = 0;
        item->measure(&descent, nullptr, -1);
        line.height = qMax(line.height, item->rect().height());
        if (item->kind() == RichTextItem::Character)
            line.descent = qMax(line.descent, descent);
    }
    line.end = endPosition == start ? -1 : endPosition - 1;
    return line;
}

void RichTextLayout::positionLine(int start, const Line &line, int top)
{
    int lineWidth = 0;
    for (int i = start; i <= line.end; ++i) {
        if (const RichTextItem *item = m_document->item(i))
            lineWidth += item->rect().width();
    }
    if (const RichTextItem *last = m_document->item(line.end))
        lineWidth += overhang(last->rightBearing());

    const int width = m_area->width();
    int x = m_area->left();
    // In an area 100 wide, a line of 60 starts 20 in when centred and 40 in when right-aligned.
    // Any other alignment starts at the left edge.
    if (const RichTextItem *first = m_document->item(start)) {
        // Justified text is laid out as left-aligned text.
        if (first->alignment() == Qt::AlignCenter)
            x += (width - lineWidth) / 2;
        else if (first->alignment() == Qt::AlignRight)
            x += width - lineWidth;
    }

    const int bottomLimit = m_area->top() + m_area->height();
    // setGeometry() counts this row as part of the cell: top 0 and height 16 give a cell from 1 to
    // 16.
    const int bottom = top + line.height;
    for (int i = start; i <= line.end; ++i) {
        RichTextItem *item = m_document->item(i);
        if (!item)
            continue;
        item->setGeometry(line.descent, line.height, QPoint(x, bottom));
        x += item->rect().width();
        if (m_firstExceedingItem == -1 && item->rect().top() + item->rect().height() > bottomLimit)
            m_firstExceedingItem = i;
    }
}

void RichTextLayout::centreVertically()
{
    const int n = m_document->size();
    const RichTextItem *last = m_document->item(n - 1);
    if (!last)
        return;
    // Half the space below the last item's cell: in an area from 0 with a height of 100, a last
    // bottom of 40 moves the text down by 30.
    const int shift = (m_area->height() - last->rect().bottom()) / 2;
    if (shift <= 0)
        return;
    for (int i = 0; i < n; ++i) {
        RichTextItem *item = m_document->item(i);
        const QRect cell = item->rect();
        // The item's own descent and height are passed back, so only the vertical position
        // changes.
        item->setGeometry(item->descent(), cell.height(), QPoint(cell.left(), cell.bottom() + shift));
    }
}
