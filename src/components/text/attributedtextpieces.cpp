/*
 * Splits a stored attributed text into a flat list of pieces: runs, paragraph ends and groups of
 * empty paragraphs. The constructor does all the reading: it cuts the source at the paragraph
 * separators, readParagraph cuts a paragraph at its tags, applyTag changes the current attributes
 * and addRun records text under them. A piece names its attributes by an index into
 * m_attributeSets; the last set is the one in force and carries over from paragraph to paragraph.
 * Run texts and tag values are references into m_source, so they are valid only as long as this
 * object.
 */
#include "components/text/attributedtextpieces.h"

#include "components/text/attributedtextreader.h"

#include <algorithm>

namespace {

// The format's keys, in the order of AttributedTextPieces::Attribute.
const std::array<QString, AttributedTextPieces::AttributeCount> &keys()
{
    // keyOf indexes this list by the enumerator, so a new key needs its place here, an enumerator
    // at the same position and a case in attributeOf.
    static const std::array<QString, AttributedTextPieces::AttributeCount> names{
        QStringLiteral("f"), QStringLiteral("s"), QStringLiteral("a"),  QStringLiteral("c"),
        QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"),  QStringLiteral("y"),
        QStringLiteral("w"), QStringLiteral("tt"), QStringLiteral("lnk"), QStringLiteral("as_lnk")};
    return names;
}

// An empty value that is set, as a link is after each run.
const QString &emptyValue()
{
    static const QString empty = QStringLiteral("");
    return empty;
}

// The value of a tag's item, the characters from start to end after its
// '=': quotes around it go, and one quote alone both begins and ends an
// empty value.
QStringRef itemValue(const QString *source, const QChar *text, int start, int end)
{
    const int size = end - start;
    const QChar quote = QLatin1Char('\'');
    // The size test keeps a lone quote from counting as both ends, which would give a length of
    // -1. Two quotes with nothing between them give an empty value.
    if (size >= 2 && text[start] == quote && text[end - 1] == quote)
        return QStringRef(source, start + 1, size - 2);
    if (size == 1 && text[start] == quote)
        return QStringRef(source, start, 0);
    return QStringRef(source, start, size);
}

// Where the next paragraph separator starts, from position on; -1 for
// none. Found from its '&', which a fast search finds.
int nextSeparator(const QString &source, int position)
{
    const QString &separator = AttributedTextReader::paragraphSeparator;
    for (;;) {
        const int ampersand = source.indexOf(QLatin1Char('&'), position);
        if (ampersand < 0 || source.midRef(ampersand, separator.size()) == separator)
            return ampersand;
        position = ampersand + 1;
    }
}

} // namespace

AttributedTextPieces::AttributedTextPieces(const QString &source)
    : m_source(source)
{
    m_attributeSets.append(defaults());
    const QString &marker = AttributedTextReader::currentMarker;
    const QString &separator = AttributedTextReader::paragraphSeparator;
    if (!m_source.startsWith(marker))
        return;
    m_valid = true;

    int position = marker.size();
    int empty = 0;
    for (;;) {
        const int next = nextSeparator(m_source, position);
        const int end = next < 0 ? m_source.size() : next;
        if (end == position) {
            ++empty;
        } else {
            // Empty paragraphs are held back until a non-empty one follows. For A, two empty
            // paragraphs and B the pieces are run A, a paragraph end, one EmptyParagraphs piece
            // with count 2, run B and a paragraph end.
            if (empty > 0) {
                Piece piece;
                piece.kind = Piece::Kind::EmptyParagraphs;
                piece.count = empty;
                piece.attributes = m_attributeSets.size() - 1;
                m_pieces.append(piece);
                m_lastSetUsed = true;
                empty = 0;
            }
            readParagraph(position, end);
        }
        if (next < 0)
            break;
        position = next + separator.size();
    }
    // Empty paragraphs after the last non-empty one are dropped.
    m_trailingEmptyParagraphs = empty;
}

const AttributedTextPieces::Attributes &AttributedTextPieces::defaults()
{
    // A QStringRef points to its string without copying it, hence the static strings. Weight and
    // WeightVariant get no default, so they stay null until a tag sets them.
    static const Attributes attributes = [] {
        static const QString font = QStringLiteral("Arial");
        static const QString size = QStringLiteral("10");
        static const QString alignment = QStringLiteral("left");
        static const QString colour = QStringLiteral("#000000");
        static const QString off = QStringLiteral("0");
        Attributes set;
        set.known[Font] = QStringRef(&font);
        set.known[Size] = QStringRef(&size);
        set.known[Alignment] = QStringRef(&alignment);
        set.known[Colour] = QStringRef(&colour);
        set.known[Bold] = QStringRef(&off);
        set.known[Italic] = QStringRef(&off);
        set.known[Underline] = QStringRef(&off);
        set.known[VerticalOffset] = QStringRef(&off);
        set.known[Link] = QStringRef(&emptyValue());
        set.known[OlderLink] = QStringRef(&emptyValue());
        return set;
    }();
    return attributes;
}

const QString &AttributedTextPieces::keyOf(Attribute attribute)
{
    return keys().at(size_t(attribute));
}

AttributedTextPieces::Attribute AttributedTextPieces::attributeOf(const QStringRef &key)
{
    // Every tag item asks: the first character and the size pick the one
    // key the item may be before it is compared whole.
    if (key.isEmpty())
        return AttributeCount;
    Attribute candidate = AttributeCount;
    switch (key.at(0).unicode()) {
    case 'f': candidate = Font; break;
    case 's': candidate = Size; break;
    // Two keys begin with a, told apart by size: an item key "align" is tried as as_lnk and fails
    // on its size, 5 against 6.
    case 'a': candidate = key.size() == 1 ? Alignment : OlderLink; break;
    case 'c': candidate = Colour; break;
    case 'b': candidate = Bold; break;
    case 'i': candidate = Italic; break;
    case 'u': candidate = Underline; break;
    case 'y': candidate = VerticalOffset; break;
    case 'w': candidate = Weight; break;
    case 't': candidate = WeightVariant; break;
    case 'l': candidate = Link; break;
    default: return AttributeCount;
    }
    const QString &name = keyOf(candidate);
    if (key.size() != name.size())
        return AttributeCount;
    for (int i = 1; i < name.size(); ++i) {
        if (key.at(i) != name.at(i))
            return AttributeCount;
    }
    return candidate;
}

void AttributedTextPieces::readParagraph(int start, int end)
{
    const QStringRef text(&m_source, start, end - start);
    int close = -1;
    for (;;) {
        // close is -1 before the first tag, and indexOf would count a negative start from the end
        // of the text.
        const int open = text.indexOf(QLatin1Char('<'), qMax(close, 0));
        if (open < 0) {
            addRun(text.mid(close + 1));
            break;
        }
        // Only a tag at the very start has no run before it. Two tags in a row get an empty run
        // between them, which ends a link like any other run.
        if (open > 0)
            addRun(text.mid(close + 1, open - close - 1));
        close = text.indexOf(QLatin1Char('>'), open);
        if (close < 0) {
            // A tag that never closes: the rest of the paragraph is text.
            addRun(text.mid(open));
            break;
        }
        applyTag(text.mid(open + 1, close - open - 1));
    }
    // Recorded after the last run, when addRun has already cleared a link, so the paragraph end
    // does not carry it.
    Piece paragraphEnd;
    paragraphEnd.kind = Piece::Kind::ParagraphEnd;
    paragraphEnd.attributes = m_attributeSets.size() - 1;
    m_pieces.append(paragraphEnd);
    m_lastSetUsed = true;
}

void AttributedTextPieces::applyTag(const QStringRef &tag)
{
    const QChar *const text = m_source.constData();
    const int end = tag.position() + tag.size();
    const QChar blank = QLatin1Char(' ');
    int start = tag.position();
    while (start < end) {
        if (text[start] == blank) {
            ++start;
            continue;
        }
        // An item ends at the next blank, even between quotes, and its first '=' splits it:
        // lnk=a=b gives the key lnk and the value a=b.
        int itemEnd = start;
        int equals = -1;
        for (; itemEnd < end && text[itemEnd] != blank; ++itemEnd) {
            if (equals < 0 && text[itemEnd] == QLatin1Char('='))
                equals = itemEnd;
        }
        const int itemStart = start;
        start = itemEnd + 1;
        // Skipped before changeAttributes is called, so an item without '=' starts no new set.
        if (equals < 0)
            continue;
        const QStringRef key(&m_source, itemStart, equals - itemStart);
        const QStringRef value = itemValue(&m_source, text, equals + 1, itemEnd);
        const Attribute attribute = attributeOf(key);
        Attributes &set = changeAttributes();
        if (attribute != AttributeCount) {
            set.known[size_t(attribute)] = value;
            continue;
        }
        // Unknown keys are kept too, each once with its latest value.
        auto other = std::find_if(set.others.begin(), set.others.end(),
                                  [&key](const QPair<QStringRef, QStringRef> &pair) {
                                      return pair.first == key;
                                  });
        if (other != set.others.end())
            other->second = value;
        else
            set.others.append(qMakePair(key, value));
    }
}

void AttributedTextPieces::addRun(const QStringRef &text)
{
    Piece run;
    run.kind = Piece::Kind::Run;
    run.text = text;
    run.attributes = m_attributeSets.size() - 1;
    m_pieces.append(run);
    m_lastSetUsed = true;
    // A link covers only the run right after its tag.
    const Attributes &current = m_attributeSets.last();
    // current must not be used after changeAttributes, which may append a set and so move the
    // others.
    if (!current.known[Link].isEmpty() || !current.known[OlderLink].isEmpty()) {
        Attributes &set = changeAttributes();
        set.known[Link] = QStringRef(&emptyValue());
        set.known[OlderLink] = QStringRef(&emptyValue());
    }
}

AttributedTextPieces::Attributes &AttributedTextPieces::changeAttributes()
{
    // A set that a piece refers to must not change any more, so a copy is appended and changed
    // instead; a set not yet used is changed in place. For a run, a link tag, a second run, a tag
    // b=1 and a third run there are three sets: b=1 goes into the unlinked set that addRun began
    // after the second run.
    if (m_lastSetUsed) {
        m_attributeSets.append(Attributes(m_attributeSets.last()));
        m_lastSetUsed = false;
    }
    return m_attributeSets.last();
}
