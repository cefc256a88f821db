/*
 * Walks the items of a laid-out document once and joins neighbours of equal style and link into
 * runs. Each item becomes a piece of markup that collects in a pending run, and the run is written
 * out when the next item differs or the overflow begins. The layout supplies the wrap marks and
 * the overflow position.
 */
#include "components/text/richtextmarkupwriter.h"

#include "components/text/richtextdocument.h"
#include "components/text/richtextlayout.h"
#include "core/values/richtextstyle.h"
#include "core/foundation/htmlcsshelpers.h"

namespace {

void appendCharacter(QString &piece, const RichTextItem &item)
{
    // Spaces are written as references because the lexer drops bare blanks outside quoted values.
    if (item.text() == QLatin1String(" ")) {
        piece += item.isVisible() ? QLatin1String("&nbsp;") : QLatin1String("<nd:&nbsp;>");
        return;
    }
    for (const QChar unit : item.text()) {
        const ushort code = unit.unicode();
        if (HtmlCssHelpers::needsEntity(code)) {
            // One reference per 16-bit unit: the reader decodes them one by
            // one, and joins the two halves of a pair again.
            piece += QLatin1String("&#") + QString::number(code) + QLatin1Char(';');
        } else {
            piece += unit;
        }
    }
}

} // namespace

QString RichTextMarkupWriter::write(const RichTextLayout &layout, bool formatted)
{
    const RichTextDocument *document = layout.document();
    if (!document)
        return QString();

    const int n = document->size();
    const int overflow = layout.firstExceedingItem();
    const bool marksWraps = layout.recordsWrapMarks();
    QString result;
    QString run;
    const RichTextItem *previous = nullptr;
    const RichTextCharFormat *previousFormat = nullptr;
    int wrapMarksUsed = 0;

    // The extra turn at n has no item and serves to write the last run; nothing after the loop
    // does so.
    for (int i = 0; i <= n; ++i) {
        const RichTextItem *item = document->item(i);
        const RichTextCharFormat *format = nullptr;
        QString piece;
        if (item && formatted && result.isEmpty())
            result = RichTextStyle::divisionTag(item->alignment());
        if (item) {
            format = &item->format();
            if (item->kind() == RichTextItem::Character)
                appendCharacter(piece, *item);
            else if (item->kind() == RichTextItem::ParagraphEnd)
                piece = QStringLiteral("<br>");
        }
        // Marks are taken one by one in ascending order: with marks at 3 and 7, the second is
        // compared from turn 4 on.
        if (marksWraps && layout.wrapMark(wrapMarksUsed) == i) {
            piece += QLatin1String("<br w>");
            ++wrapMarksUsed;
        }

        const bool boundary = (formatted && !RichTextItem::sameAlignment(previous, item))
                              || !RichTextCharFormat::sameStyle(previousFormat, format)
                              || !RichTextCharFormat::sameLink(previousFormat, format)
                              || i == overflow;
        // The pending run belongs to the previous items, so it is written with their format before
        // this piece is added. For two bold characters and a plain one, the third turn writes the
        // bold pair.
        if (boundary) {
            result += formatted && previousFormat ? previousFormat->toMarkup(run) : run;
            // The overflow mark precedes a change of division, so it lands inside the old one.
            if (i == overflow && i < n)
                result += QLatin1String("<end>");
            if (formatted && previous && item && previous->alignment() != item->alignment())
                result += QLatin1String("</div>") + RichTextStyle::divisionTag(item->alignment());
            run.clear();
        }
        run += piece;
        previous = item;
        previousFormat = format;
    }

    if (formatted && !result.isEmpty())
        result += QLatin1String("</div>");
    return result;
}
