/*
 * Counts, cuts and splits strings at the grapheme boundaries Qt's boundary finder reports. The two
 * cutting methods share one forward walk, bounded by a number of characters or by a number of
 * UTF-16 units, while counting and splitting walk the whole text themselves.
 */
#include "core/foundation/graphemetext.h"

#include <QTextBoundaryFinder>

namespace {

// The position of the end of the first most characters of text, or of
// the last end at or before units when most is below 0.
int cutPosition(const QString &text, int most, int units)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int position = 0;
    int counted = 0;
    while (most < 0 || counted < most) {
        const int next = finder.toNextBoundary();
        // toNextBoundary gives -1 past the end. A boundary beyond units is refused before position
        // moves, so an emoji of two units cut at 1 unit gives 0, not half a character.
        if (next < 0 || (units >= 0 && next > units))
            break;
        position = next;
        ++counted;
    }
    return position;
}

} // namespace

int GraphemeText::count(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int counted = 0;
    while (finder.toNextBoundary() >= 0)
        ++counted;
    return counted;
}

QString GraphemeText::left(const QString &text, int most)
{
    if (most < 1)
        return QString();
    return text.left(cutPosition(text, most, -1));
}

QString GraphemeText::leftUnits(const QString &text, int units)
{
    if (units >= text.size())
        return text;
    if (units < 1)
        return QString();
    return text.left(cutPosition(text, -1, units));
}

QStringList GraphemeText::characters(const QString &text)
{
    QStringList result;
    if (text.isEmpty())
        return result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    int next;
    while ((next = finder.toNextBoundary()) >= 0) {
        if (next > start)
            result.append(text.mid(start, next - start));
        start = next;
    }
    return result;
}
