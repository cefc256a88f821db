/*
 * Makes identifiers and free names, tidies and formats text, packs text by back-references and
 * replaces map keys in a text. The identifier functions all build on timestampNumber() written in
 * base 36, and timestampId() alone keeps state, a last number guarded by a mutex. packText()
 * relies on findLongestPrefix() for its matches, while replaceFromMap() turns the keys into one
 * pattern and hands it to replaceMatches().
 */
#include "core/foundation/textutils.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegExp>

#include <algorithm>

namespace {

// With "page.html" taken, "page" and ".html" give "page0.html", then "page1.html". An empty base
// skips the bare tail and starts at "0" + tail.
QString firstFreeName(const QStringList &takenNames, const QString &baseName, const QString &tail)
{
    QString basePart = baseName;
    QString candidate = baseName + tail;
    for (int n = 0;; ++n) {
        if (!basePart.isEmpty() && !takenNames.contains(candidate, Qt::CaseSensitive))
            return candidate;
        basePart = baseName + QString::number(n);
        candidate = basePart + tail;
    }
}

quint64 timestampNumber(const QDateTime &moment)
{
    // Fifteen digits, every field zero-padded, so that a later moment always
    // gives a larger number (1 December and 21 January no longer collide).
    return moment.toString(QStringLiteral("yyMMddhhmmss")).toULongLong() * 1000
           + quint64(moment.time().msec());
}

QString toBase36(quint64 number)
{
    return QString::number(number, 36);
}

// A reference takes four characters, so five is the shortest match that saves one. Digits run from
// 0 to 113 and are stored as codes 14 to 127, above tab and line breaks and below every escape
// candidate. Two digits reach a distance of 114 * 114 - 1 = 12995, and the look-ahead limit lets a
// length fit in one digit.
constexpr int PackMinimumLength = 5;
constexpr int PackLookAheadLength = 113;
constexpr int PackDigitBase = 114;
constexpr int PackCodeOffset = 14;
constexpr int PackMaximumDistance = PackDigitBase * PackDigitBase - 1;

} // namespace

QString TextUtils::timestampIdFor(const QDateTime &moment)
{
    return toBase36(timestampNumber(moment));
}

QString TextUtils::timestampIdOf(const void *object)
{
    // The address varies in length, so the stamp must come last for timestampOfId() to cut it off
    // from the right.
    return QString::number(quint64(quintptr(object)), 36) + timestampId();
}

QString TextUtils::timestampOfId(const QString &id)
{
    // The base-36 digits of the moments from 2011 to 2099.
    constexpr int MomentLength = 10;
    // 2011 starts at 110101000000000, just above 36^9 (about 1.016e14), and 2099 stays below
    // 36^10, hence ten digits.
    return id.right(MomentLength);
}

QString TextUtils::timestampId()
{
    // Two calls within one millisecond give the same number. These ids name
    // stored data, so step past the last one handed out.
    static QMutex mutex;
    static quint64 lastIssued = 0;

    quint64 number = timestampNumber(QDateTime::currentDateTime());
    QMutexLocker locker(&mutex);
    // This also covers a clock set back and a thread that read its time before another one took
    // the lock. The stepped number need not be a real moment: ...59999 is followed by ...60000.
    if (number <= lastIssued)
        number = lastIssued + 1;
    lastIssued = number;
    return toBase36(number);
}

QString TextUtils::uniqueName(const QStringList &takenNames, const QString &baseName,
                              const QString &extension)
{
    QString extensionPart;
    if (!extension.isEmpty())
        extensionPart = extension.startsWith(QLatin1Char('.')) ? extension
                                                               : QLatin1Char('.') + extension;
    return firstFreeName(takenNames, baseName, extensionPart);
}

QString TextUtils::uniqueNameWithSuffix(const QStringList &takenNames, const QString &baseName,
                                        const QString &suffix)
{
    return firstFreeName(takenNames, baseName, suffix);
}

QString TextUtils::oneLine(const QString &text)
{
    const auto isBlank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
               || c == QLatin1Char('\r')
               || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
               || c == QChar(0x0B) || c == QChar(0x0C) || c == QChar(0x85);
    };
    QString line;
    line.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (!isBlank(text.at(i))) {
            line += text.at(i);
            continue;
        }
        while (i + 1 < text.size() && isBlank(text.at(i + 1)))
            ++i;
        line += QLatin1Char(' ');
    }
    // Runs are already single blanks, so at most one is left at each end: "\t a\r\n b " has become
    // " a b " and ends as "a b".
    int first = 0;
    int last = line.size();
    while (first < last && line.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && line.at(last - 1) == QLatin1Char(' '))
        --last;
    return line.mid(first, last - first);
}

QString TextUtils::decomposeAndStrip(const QString &text, const QRegExp &strip)
{
    // Decomposing first lets the expression remove accents alone: "é" becomes "e" and a combining
    // mark. An expression that names the composed letter finds nothing.
    QString result = text.normalized(QString::NormalizationForm_KD);
    result.remove(strip);
    return result;
}

QString TextUtils::formatNumber(double number, int decimals, const QLocale &locale)
{
    // Eleven decimals are written, then cut: 3.14159 with two gives "3.14". Asking for more than
    // eleven still gives eleven, and below one the decimal point goes too. Text without a decimal
    // point, as for infinity, is returned whole.
    QString text = locale.toString(number, 'f', 11);
    const int point = text.lastIndexOf(locale.decimalPoint(), -1, Qt::CaseSensitive);
    if (point < 0)
        return text;
    text.truncate(decimals < 1 ? point : point + 1 + decimals);
    return text;
}

int TextUtils::compare(const QString &first, const QString &second)
{
    if (first.isEmpty() && second.isEmpty())
        return 0;
    return QString::compare(first, second, Qt::CaseSensitive);
}

QStringList TextUtils::withoutLineFeeds(QStringList entries)
{
    for (QString &entry : entries)
        entry.remove(QLatin1Char('\n'));
    return entries;
}

QString TextUtils::periodStamp(int periodMinutes)
{
    const qint64 period = qint64(periodMinutes) * 60;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();

    // A year counts 372 days and a month 31; the sum wraps in 32 bits.
    const quint32 seconds = quint32(date.year()) * 32140800u + quint32(date.month()) * 2678400u
                            + quint32(date.day()) * 86400u + quint32(time.hour()) * 3600u
                            + quint32(time.minute()) * 60u + quint32(time.second());
    // Calls within one period share a stamp: 631234567 with 5 minutes becomes 631234500. The wrap
    // moves the period boundaries off the round clock times; in 2024 a 5-minute period starts at
    // 10:04 and 10:09. A period of 0 keeps the seconds.
    qint64 stamp = qint32(seconds);
    if (period != 0)
        stamp = stamp / period * period;
    return QLatin1Char('-') + QString::number(stamp);
}

// Once a prefix is missing, no longer one can occur, so the first miss ends the search. The index
// may move as the length grows: "abcdefg" in "abcdeXabcdef" is found at 0 for five characters,
// then at 6 for six. Length 0 means no match.
TextUtils::PrefixMatch TextUtils::findLongestPrefix(const QString &window, const QString &lookAhead)
{
    PrefixMatch match;
    for (int length = PackMinimumLength; length <= lookAhead.size(); ++length) {
        const int index = window.indexOf(QStringView(lookAhead).left(length), 0, Qt::CaseSensitive);
        if (index < 0)
            break;
        match.index = index;
        match.length = length;
    }
    return match;
}

QString TextUtils::packText(const QString &text)
{
    QChar escape;
    // The escape must not occur in the text, or a literal character would read as the start of a
    // reference.
    for (char16_t candidate = 0x00A1; candidate <= 0x00BE; ++candidate) {
        if (!text.contains(QChar(candidate))) {
            escape = QChar(candidate);
            break;
        }
    }
    if (escape.isNull())
        return QString();

    // The first character has nothing before it to refer to, so it is copied as it is.
    QString body = text.left(1);
    int position = 1;
    while (position < text.size()) {
        const QString lookAhead = text.mid(position, PackLookAheadLength);
        // The character just before the position is never part of the window.
        const int windowStart = std::max(position - PackMaximumDistance, 0);
        const int windowEnd = position - 1;
        const QString window = text.mid(windowStart, std::max(windowEnd - windowStart, 0));

        const PrefixMatch match = findLongestPrefix(window, lookAhead);
        if (match.length == 0) {
            body += text.at(position);
            ++position;
            continue;
        }
        // Distance counts back from the current position. In "abcdefXabcdef" the second "abcdef"
        // at 7 matches index 0, so distance 7 and length 6 are written as codes 14, 21 and 20
        // after the escape.
        const int distance = position - (windowStart + match.index);
        body += escape;
        body += QChar(distance / PackDigitBase + PackCodeOffset);
        body += QChar(distance % PackDigitBase + PackCodeOffset);
        body += QChar(match.length + PackCodeOffset);
        position += match.length;
    }
    return QStringLiteral("v1.0 ") + escape + body;
}

QString TextUtils::joinKeys(const QMap<QString, QString> &map)
{
    return map.keys().join(QLatin1Char('|'));
}

QString TextUtils::replaceMatches(QMap<QString, QString> &map, const QRegExp &pattern,
                                  const QString &text)
{
    QString result;
    int position = 0;
    int index;
    while ((index = pattern.indexIn(text, position)) >= 0) {
        const int length = pattern.matchedLength();
        // A pattern that matches the empty text would never advance: stop there.
        if (length <= 0)
            break;
        result += QStringView(text).mid(position, index - position);
        // The subscript adds an empty entry when the matched text is not itself a key, so the map
        // cannot be const.
        result += map[pattern.cap(0)];
        // The search goes on behind the match in the source text, so values are not replaced
        // again: with a to b and b to a, "ab" gives "ba".
        position = index + length;
    }
    result += QStringView(text).mid(position);
    return result;
}

QString TextUtils::replaceFromMap(const QMap<QString, QString> &replacements, const QString &text)
{
    // A copy, since replaceMatches() may add entries. An empty map gives an empty pattern, whose
    // empty match leaves the text unchanged.
    QMap<QString, QString> map = replacements;
    const QRegExp pattern(joinKeys(map), Qt::CaseSensitive, QRegExp::RegExp);
    return replaceMatches(map, pattern, text);
}
