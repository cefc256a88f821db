#include "model/search/searchwordrule.h"

#include "core/foundation/htmlcsshelpers.h"

#include <QByteArray>
#include <QChar>
#include <QVector>

#include <utility>

namespace {

constexpr uint LastCodePoint = 0x10FFFF;

struct Range
{
    uint first;
    uint last;
};

// The punctuation that parts words, besides every space and control
// character: the ASCII marks of a sentence, brackets and quotes (not the
// hyphen, underscore, "#" or "&"), "@" (which marks where a located
// entry's place begins), dashes, and their forms in other scripts.
const Range PartingPunctuation[] = {
    {0x21, 0x22},     {0x27, 0x29},     {0x2B, 0x2C},     {0x2E, 0x2F},     {0x3A, 0x3C},
    {0x3E, 0x40},     {0x5C, 0x5C},     {0x7C, 0x7C},     {0xA1, 0xA1},     {0xAB, 0xAB},
    {0xBB, 0xBB},     {0xBF, 0xBF},     {0x37E, 0x37E},   {0x387, 0x387},   {0x589, 0x589},
    {0x60C, 0x60C},   {0x61B, 0x61B},   {0x61F, 0x61F},   {0x6D4, 0x6D4},   {0x964, 0x965},
    {0x2013, 0x2015}, {0x2018, 0x201F}, {0x2026, 0x2026}, {0x2039, 0x203A}, {0x3001, 0x3003},
    {0x3008, 0x3011}, {0x3014, 0x301F}, {0x30FB, 0x30FB}, {0xFE10, 0xFE19}, {0xFE30, 0xFE4F},
    {0xFE50, 0xFE6B}, {0xFF01, 0xFF02}, {0xFF07, 0xFF09}, {0xFF0B, 0xFF0C}, {0xFF0E, 0xFF0F},
    {0xFF1A, 0xFF1C}, {0xFF1E, 0xFF20}, {0xFF3C, 0xFF3C}, {0xFF5C, 0xFF5C}, {0xFF61, 0xFF64},
};

// The spaces that keep words together on a line.
const Range JoiningSpaces[] = {{0xA0, 0xA0}, {0x2007, 0x2007}, {0x202F, 0x202F}};

// Invisible characters beyond the format characters: the combining
// grapheme joiner, variation selectors, and the blocks kept for invisible
// characters (so that one a later Unicode assigns is dropped as well).
const Range IgnoredMore[] = {
    {0x34F, 0x34F},   {0x180B, 0x180F}, {0x200B, 0x200F}, {0x2060, 0x206F},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFF8}, {0xE0000, 0xE0FFF},
};

// The scripts written without spaces between words, and Korean's
// syllables and letters: its words, spaced, carry their endings, and
// most of its nouns have two syllables, below the shortest word.
const Range UnspacedScripts[] = {
    {0x0E00, 0x0EFF},   {0x1000, 0x109F},   {0x1100, 0x11FF},   {0x1780, 0x17FF},
    {0x19E0, 0x19FF},   {0x3131, 0x318E},   {0xA960, 0xA97F},   {0xAC00, 0xD7AF},
    {0xD7B0, 0xD7FF},
    {0x1A20, 0x1AAF},   {0x2E80, 0x2FDF},   {0x3005, 0x3007},   {0x3021, 0x3029},
    {0x3031, 0x3035},   {0x3038, 0x303C},   {0x3041, 0x3096},   {0x3099, 0x309F},
    {0x30A1, 0x30FA},   {0x30FC, 0x30FF},   {0x31F0, 0x31FF},   {0x3190, 0x319F},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA9E0, 0xA9FF},   {0xAA60, 0xAA7F},
    {0xF900, 0xFAFF},   {0xFF66, 0xFF9F},   {0x1B000, 0x1B16F}, {0x20000, 0x3FFFF},
};

// Symbols: emoji and pictographs (whole blocks, so that those a later
// Unicode adds are symbols as well), musical symbols, private use.
const Range Symbols[] = {
    {0xA9, 0xA9},       {0xAE, 0xAE},       {0x203C, 0x203C},   {0x2049, 0x2049},
    {0x20E3, 0x20E3},   {0x2122, 0x2122},   {0x2139, 0x2139},   {0x2190, 0x21FF},
    {0x2300, 0x23FF},   {0x2460, 0x24FF},   {0x25A0, 0x27BF},   {0x2900, 0x297F},
    {0x2B00, 0x2BFF},   {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297},
    {0x3299, 0x3299},   {0xE000, 0xF8FF},   {0x1D100, 0x1D1FF}, {0x1F000, 0x1FBFF},
    {0xF0000, 0x10FFFF},
};

template<size_t N>
void mark(QByteArray &table, const Range (&ranges)[N], SearchWordRule::Kind kind)
{
    for (const Range &range : ranges) {
        for (uint c = range.first; c <= range.last; ++c)
            table[int(c)] = char(kind);
    }
}

// The kind of every code point, worked out once: each later kind wins
// over the earlier ones.
const QByteArray &kinds()
{
    using Kind = SearchWordRule::Kind;
    static const QByteArray table = [] {
        QByteArray all(int(LastCodePoint + 1), char(Kind::Other));
        mark(all, Symbols, Kind::Symbol);
        mark(all, UnspacedScripts, Kind::Unspaced);
        for (uint c = 0; c <= LastCodePoint; ++c) {
            if (QChar::category(c) == QChar::Other_Format)
                all[int(c)] = char(Kind::Ignored);
        }
        mark(all, IgnoredMore, Kind::Ignored);
        for (uint c = 0; c <= LastCodePoint; ++c) {
            const QChar::Category category = QChar::category(c);
            if (category == QChar::Other_Control || category == QChar::Separator_Space
                || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
                all[int(c)] = char(Kind::Separator);
        }
        mark(all, PartingPunctuation, Kind::Separator);
        mark(all, JoiningSpaces, Kind::JoiningSpace);
        // Halves of pairs are no characters.
        for (uint c = 0xD800; c <= 0xDFFF; ++c)
            all[int(c)] = char(Kind::Other);
        return all;
    }();
    return table;
}

// The common Latin letters whose accents the search drops, as folded.
// U+00F0 belongs to the "n" row, which comes first.
QChar plainLetter(uint folded)
{
    struct Row
    {
        char16_t plain;
        const char16_t *accented;
    };
    static const Row rows[] = {
        {u'e', u"\u00E8\u00E9\u00EA\u00EB"},
        {u'a', u"\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5"},
        {u'u', u"\u00F9\u00FA\u00FB\u00FC"},
        {u'i', u"\u00EC\u00ED\u00EF"},
        {u'c', u"\u00E7"},
        {u'n', u"\u00F0"},
        {u'o', u"\u00F0\u00F2\u00F3\u00F4\u00F5\u00F6\u00F8"},
    };
    if (folded < 0xE0 || folded > 0xFF)
        return QChar();
    for (const Row &row : rows) {
        for (const char16_t *c = row.accented; *c; ++c) {
            if (*c == folded)
                return QChar(row.plain);
        }
    }
    return QChar();
}

QString fromCodePoint(uint c)
{
    return QString::fromUcs4(&c, 1);
}

// The Greek vowels with a tonos or a dialytika, as folded, and their
// plain vowel: words written in capitals drop these accents, so that
// "ΑΘΗΝΑ" and "Αθήνα" are one word.
QChar plainGreekVowel(uint folded)
{
    switch (folded) {
    case 0x3AC: // alpha with tonos
        return QChar(0x3B1);
    case 0x3AD: // epsilon with tonos
        return QChar(0x3B5);
    case 0x3AE: // eta with tonos
        return QChar(0x3B7);
    case 0x3AF: // iota with tonos
    case 0x3CA: // iota with dialytika
    case 0x390: // iota with dialytika and tonos
        return QChar(0x3B9);
    case 0x3CC: // omicron with tonos
        return QChar(0x3BF);
    case 0x3CD: // upsilon with tonos
    case 0x3CB: // upsilon with dialytika
    case 0x3B0: // upsilon with dialytika and tonos
        return QChar(0x3C5);
    case 0x3CE: // omega with tonos
        return QChar(0x3C9);
    default:
        return QChar();
    }
}

// The characters whose form is not their folding.
QString specialForm(uint codePoint)
{
    switch (codePoint) {
    case 0x130: // dotted capital I
    case 0x131: // dotless i
        return QStringLiteral("i");
    case 0xDF: // sharp s
    case 0x1E9E: // capital sharp s
        return QStringLiteral("ss");
    case 0xFB00:
        return QStringLiteral("ff");
    case 0xFB01:
        return QStringLiteral("fi");
    case 0xFB02:
        return QStringLiteral("fl");
    case 0xFB03:
        return QStringLiteral("ffi");
    case 0xFB04:
        return QStringLiteral("ffl");
    case 0xFB05:
    case 0xFB06:
        return QStringLiteral("st");
    default:
        return QString();
    }
}

bool changesForm(uint codePoint)
{
    const uint folded = QChar::toCaseFolded(codePoint);
    return folded != codePoint || !plainLetter(folded).isNull()
           || !plainGreekVowel(folded).isNull() || !specialForm(codePoint).isNull();
}

// Every code point of a word whose form is not itself, with its form.
const QVector<std::pair<uint, QString>> &changedForms()
{
    static const QVector<std::pair<uint, QString>> forms = [] {
        QVector<std::pair<uint, QString>> all;
        for (uint c = 0; c <= LastCodePoint; ++c) {
            if (QChar::isSurrogate(c) || !changesForm(c))
                continue;
            const SearchWordRule::Kind kind = SearchWordRule::kind(c);
            if (kind == SearchWordRule::Kind::Separator
                || kind == SearchWordRule::Kind::JoiningSpace
                || kind == SearchWordRule::Kind::Ignored)
                continue;
            all.append({c, SearchWordRule::form(c)});
        }
        return all;
    }();
    return forms;
}

int length(const QString &word)
{
    return word.toUcs4().size();
}

bool isNumber(const QVector<uint> &codePoints)
{
    for (const uint c : codePoints) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Adds the words of one word of the text: its runs of unspaced scripts
// and of symbols, and what lies between them.
void addWordParts(const QVector<uint> &word, QStringList *words)
{
    using Kind = SearchWordRule::Kind;
    int start = 0;
    while (start < word.size()) {
        const Kind runKind = SearchWordRule::kind(word.at(start)) == Kind::Unspaced
                                 ? Kind::Unspaced
                                 : SearchWordRule::kind(word.at(start)) == Kind::Symbol
                                       ? Kind::Symbol
                                       : Kind::Other;
        int end = start + 1;
        while (end < word.size()) {
            const Kind next = SearchWordRule::kind(word.at(end));
            const Kind nextRun = next == Kind::Unspaced || next == Kind::Symbol ? next : Kind::Other;
            if (nextRun != runKind)
                break;
            ++end;
        }
        const QVector<uint> run = word.mid(start, end - start);
        if (runKind == Kind::Unspaced) {
            for (int i = 0; i + 1 < run.size(); ++i)
                words->append(QString::fromUcs4(run.constData() + i, 2));
            words->append(QString::fromUcs4(&run.constLast(), 1));
        } else if (runKind == Kind::Symbol) {
            words->append(QString::fromUcs4(run.constData(), run.size()));
        } else if (run.size() >= SearchWordRule::MinWordLength
                   && !(isNumber(run) && run.size() < SearchWordRule::MinNumberLength)) {
            words->append(QString::fromUcs4(run.constData(), run.size()));
        }
        start = end;
    }
}

// The code points of text without the ignored ones, composed.
QVector<uint> visibleCodePoints(const QString &text)
{
    QVector<uint> kept;
    kept.reserve(text.size());
    for (const uint c : text.toUcs4()) {
        if (SearchWordRule::kind(c) != SearchWordRule::Kind::Ignored)
            kept.append(c);
    }
    return QString::fromUcs4(kept.constData(), kept.size())
        .normalized(QString::NormalizationForm_C)
        .toUcs4();
}

void appendRanges(QString &out)
{
    const QByteArray &table = kinds();
    bool first = true;
    uint c = 0;
    while (c <= LastCodePoint) {
        const char kind = table.at(int(c));
        uint last = c;
        while (last + 1 <= LastCodePoint && table.at(int(last + 1)) == kind)
            ++last;
        if (kind != char(SearchWordRule::Kind::Other)) {
            if (!first)
                out += QLatin1Char(',');
            first = false;
            out += QStringLiteral("[%1,%2,%3]").arg(c).arg(last).arg(int(kind));
        }
        c = last + 1;
    }
}

} // namespace

SearchWordRule::Kind SearchWordRule::kind(uint codePoint)
{
    if (codePoint > LastCodePoint)
        return Kind::Other;
    return Kind(kinds().at(int(codePoint)));
}

QString SearchWordRule::form(uint codePoint)
{
    const QString special = specialForm(codePoint);
    if (!special.isNull())
        return special;
    const uint folded = QChar::toCaseFolded(codePoint);
    QChar plain = plainLetter(folded);
    if (plain.isNull())
        plain = plainGreekVowel(folded);
    return plain.isNull() ? fromCodePoint(folded) : QString(plain);
}

QStringList SearchWordRule::words(const QString &text)
{
    QStringList words;
    QVector<uint> word;
    // The words of the run joined by no-break spaces so far.
    QStringList joined;
    const auto endWord = [&] {
        if (word.isEmpty())
            return;
        addWordParts(word, &words);
        joined.append(QString::fromUcs4(word.constData(), word.size()));
        word.clear();
    };
    const auto endJoined = [&] {
        if (joined.size() > 1) {
            const QString together = joined.join(QLatin1Char(' '));
            if (length(together) >= MinWordLength)
                words.append(together);
        }
        joined.clear();
    };
    for (const uint c : visibleCodePoints(text)) {
        const Kind k = kind(c);
        if (k == Kind::Separator || k == Kind::JoiningSpace) {
            endWord();
            if (k == Kind::Separator)
                endJoined();
            continue;
        }
        word += form(c).toUcs4();
    }
    endWord();
    endJoined();
    return words;
}

QString SearchWordRule::storedWord(const QString &word)
{
    QString result;
    for (const uint c : visibleCodePoints(word)) {
        const Kind k = kind(c);
        if (k == Kind::Separator || k == Kind::JoiningSpace)
            result += QChar::isSpace(c) ? QString(QLatin1Char(' ')) : fromCodePoint(c);
        else
            result += form(c);
    }
    return result.simplified();
}

QString SearchWordRule::scriptData(const QSet<uint> &alphabet)
{
    QString out = QStringLiteral("{\"version\":%1,\"min_word\":%2,\"min_number\":%3,\"kinds\":[")
                      .arg(Version)
                      .arg(MinWordLength)
                      .arg(MinNumberLength);
    appendRanges(out);
    out += QStringLiteral("],\"forms\":{");
    bool first = true;
    for (const auto &entry : changedForms()) {
        bool found = true;
        for (const uint c : entry.second.toUcs4())
            found = found && alphabet.contains(c);
        if (!found)
            continue;
        if (!first)
            out += QLatin1Char(',');
        first = false;
        out += QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(fromCodePoint(entry.first))
               + QStringLiteral("\":\"") + HtmlCssHelpers::escapeJavaScriptString(entry.second)
               + QLatin1Char('"');
    }
    out += QStringLiteral("}}");
    return out;
}
