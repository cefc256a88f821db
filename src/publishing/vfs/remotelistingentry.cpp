#include "publishing/vfs/remotelistingentry.h"

#include <QDateTime>

#include <cstring>

namespace {

constexpr qint64 SecondsPerDay = 86400;

// The largest values a listing field may hold. Every date and size is
// checked against them before any arithmetic, so that no field a server
// sends can overflow: a line with a field out of range is not read.
constexpr qint64 MaxSize = 1000000000000000LL; // a petabyte
constexpr qint64 MaxSeconds = 253402300799LL;  // the end of year 9999
constexpr qint64 MaxYear = 9999;
constexpr qint64 MaxDay = 31;
constexpr qint64 MaxHour = 23;
constexpr qint64 MaxMinute = 59;

// The number written in the field, or -1 when the field is empty, holds
// anything but digits, or is above limit (at most MaxSeconds or MaxSize, so
// that the value never overflows while it is read).
qint64 decimal(const char *text, int length, qint64 limit)
{
    if (length <= 0)
        return -1;
    qint64 value = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        if (value > limit)
            return -1;
    }
    return value;
}

int monthIndex(const char *text, int length)
{
    static const char names[12][4] = {"jan", "feb", "mar", "apr", "may", "jun",
                                      "jul", "aug", "sep", "oct", "nov", "dec"};
    if (length != 3)
        return -1;
    for (int month = 0; month < 12; ++month) {
        bool match = true;
        for (int i = 0; i < 3 && match; ++i) {
            const char lower = names[month][i];
            match = text[i] == lower || text[i] == lower - 'a' + 'A';
        }
        if (match)
            return month;
    }
    return -1;
}

qint64 floorDivide(qint64 value, qint64 divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Seconds from 1970-01-01 to the date (month 0 to 11) in the proleptic
// Gregorian calendar. Counted on a year that starts in March, so that a day
// past the end of its month runs on into the next one.
qint64 dateSeconds(qint64 year, qint64 month, qint64 day)
{
    year += floorDivide(month, 12);
    month -= floorDivide(month, 12) * 12;
    // March is month 0 of the shifted year; January and February close it.
    qint64 shiftedMonth = month - 2;
    if (shiftedMonth < 0) {
        shiftedMonth += 12;
        --year;
    }
    const qint64 era = floorDivide(year, 400);
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const qint64 days = era * 146097 + dayOfEra - 719468;
    return days * SecondsPerDay;
}

int currentYear()
{
    // Worked out once per process; a function-local static is initialised
    // once even when several threads parse at the same time.
    static const int year = QDateTime::currentDateTimeUtc().date().year();
    return year;
}

// The year of a date listed without one: the first from last year on whose
// date lies less than 350 days before now.
qint64 guessedDateSeconds(qint64 month, qint64 day)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int year = currentYear();
    for (qint64 candidate = year - 1; candidate < year + 100; ++candidate) {
        const qint64 seconds = dateSeconds(candidate, month, day);
        if (seconds > now - 350 * SecondsPerDay)
            return seconds;
    }
    return 0;
}

int parseFactList(RemoteListingEntry &entry, const char *line, int length)
{
    int factStart = 1;
    for (int j = 1; j < length; ++j) {
        if (line[j] == '\t') {
            entry.name = line + j + 1;
            entry.nameLength = length - j - 1;
            return 1;
        }
        if (line[j] != ',')
            continue;
        switch (line[factStart]) {
        case '/':
            entry.isFolder = true;
            break;
        case 'r':
            entry.isFile = true;
            break;
        case 's':
            entry.size = decimal(line + factStart + 1, j - factStart - 1, MaxSize);
            if (entry.size < 0)
                return 0;
            break;
        case 'm':
            entry.time = decimal(line + factStart + 1, j - factStart - 1, MaxSeconds);
            if (entry.time < 0)
                return 0;
            break;
        default:
            break;
        }
        factStart = j + 1;
    }
    return 0;
}

// The nine letters after the kind of a Unix line, as "ls -l" writes them;
// -1 when they are not such letters.
int unixMode(const char *letters, int length)
{
    if (length < 9)
        return -1;
    int mode = 0;
    for (int i = 0; i < 9; ++i) {
        const char letter = letters[i];
        const int bit = 0400 >> i;
        const char granted = "rwxrwxrwx"[i];
        if (letter == granted) {
            mode |= bit;
        } else if (i % 3 == 2 && (letter == 's' || letter == 't')) {
            mode |= bit | (i == 8 ? 01000 : i == 5 ? 02000 : 04000);
        } else if (i % 3 == 2 && (letter == 'S' || letter == 'T')) {
            mode |= i == 8 ? 01000 : i == 5 ? 02000 : 04000;
        } else if (letter != '-') {
            return -1;
        }
    }
    return mode;
}

int parseUnix(RemoteListingEntry &entry, const char *line, int length)
{
    entry.mode = unixMode(line + 1, length - 1);
    switch (line[0]) {
    case 'd':
        entry.isFolder = true;
        break;
    case '-':
        entry.isFile = true;
        break;
    case 'l':
        entry.isLink = true;
        entry.isFile = true;
        break;
    default:
        break;
    }

    int state = 1;
    int columnStart = 0;
    qint64 size = 0;
    int month = 0;
    qint64 day = 0;
    for (int j = 1; j < length; ++j) {
        if (line[j] == ' ' && line[j - 1] != ' ') {
            const char *column = line + columnStart;
            const int columnLength = j - columnStart;
            switch (state) {
            case 1: // permissions
                state = 2;
                break;
            case 2: // link count; some servers put the owner straight after the permissions
                state = (columnLength == 6 && column[0] == 'f') ? 4 : 3;
                if (state == 4) {
                    entry.owner = column;
                    entry.ownerLength = columnLength;
                }
                break;
            case 3: // owner
                entry.owner = column;
                entry.ownerLength = columnLength;
                state = 4;
                break;
            case 4: // group, or the size when there is no group
                size = decimal(column, columnLength, MaxSize);
                state = 5;
                break;
            case 5: {
                const int found = monthIndex(column, columnLength);
                if (found >= 0) {
                    month = found;
                    state = 6;
                } else {
                    size = decimal(column, columnLength, MaxSize);
                }
                break;
            }
            case 6:
                day = decimal(column, columnLength, MaxDay);
                if (day < 0)
                    return 0;
                state = 7;
                break;
            case 7: {
                // "h:mm" or "hh:mm" of a date within the year, else the year.
                const int hourLength = columnLength - 3;
                if ((hourLength == 1 || hourLength == 2) && column[hourLength] == ':') {
                    const qint64 hour = decimal(column, hourLength, MaxHour);
                    const qint64 minute = decimal(column + hourLength + 1, 2, MaxMinute);
                    if (hour < 0 || minute < 0)
                        return 0;
                    entry.time = guessedDateSeconds(month, day) + hour * 3600 + minute * 60;
                } else if (columnLength >= 4) {
                    const qint64 year = decimal(column, columnLength, MaxYear);
                    if (year < 0)
                        return 0;
                    entry.time = dateSeconds(year, month, day);
                } else {
                    return 0;
                }
                entry.name = line + j + 1;
                entry.nameLength = length - j - 1;
                state = 8;
                break;
            }
            default: // part of the name
                break;
            }
        } else if (line[j] != ' ' && line[j - 1] == ' ') {
            columnStart = j;
        }
    }
    if (state != 8 || size < 0)
        return 0;
    entry.size = size;

    if (line[0] == 'l' && entry.nameLength > 3) {
        // "name -> target": the target is not part of the name.
        for (int i = 0; i + 4 <= entry.nameLength; ++i) {
            if (std::memcmp(entry.name + i, " -> ", 4) == 0) {
                entry.nameLength = i;
                break;
            }
        }
    }
    if ((line[1] == ' ' || line[1] == '[') && entry.nameLength > 3
        && std::memcmp(entry.name, "   ", 3) == 0) {
        entry.name += 3;
        entry.nameLength -= 3;
    }
    return 1;
}

// A cursor over the line for the forms that are read field by field; every
// step reports false once the end of the line is reached.
class LineCursor
{
public:
    LineCursor(const char *line, int length, int position)
        : m_line(line)
        , m_length(length)
        , m_position(position)
    {
    }

    int position() const { return m_position; }
    bool atEnd() const { return m_position >= m_length; }
    char current() const { return m_line[m_position]; }
    const char *pointer() const { return m_line + m_position; }

    // Moves to the next occurrence of one of the stops; false at the end of the line.
    bool skipTo(const char *stops)
    {
        while (m_position < m_length && !std::strchr(stops, m_line[m_position]))
            ++m_position;
        return m_position < m_length;
    }
    // Moves past every c; false at the end of the line.
    bool skipAll(char c)
    {
        while (m_position < m_length && m_line[m_position] == c)
            ++m_position;
        return m_position < m_length;
    }
    // The field up to the next stop, read as a number of at most limit;
    // false at the end of the line and for a field that is not such a number.
    bool readNumber(const char *stops, qint64 limit, qint64 *value)
    {
        const int start = m_position;
        if (!skipTo(stops))
            return false;
        *value = decimal(m_line + start, m_position - start, limit);
        return *value >= 0;
    }
    void advance() { ++m_position; }

private:
    const char *m_line;
    int m_length;
    int m_position;
};

int parseVms(RemoteListingEntry &entry, const char *line, int length, int semicolon)
{
    entry.name = line;
    entry.nameLength = semicolon;
    if (semicolon > 4 && std::memcmp(line + semicolon - 4, ".DIR", 4) == 0) {
        entry.nameLength -= 4;
        entry.isFolder = true;
    } else {
        entry.isFile = true;
    }

    LineCursor cursor(line, length, semicolon);
    qint64 day = 0;
    qint64 year = 0;
    qint64 hour = 0;
    qint64 minute = 0;
    if (!cursor.skipTo(" ") || !cursor.skipAll(' ') || !cursor.skipTo(" ")
        || !cursor.skipAll(' ') || !cursor.readNumber("-", MaxDay, &day) || !cursor.skipAll('-'))
        return 0;
    const int monthStart = cursor.position();
    if (!cursor.skipTo("-"))
        return 0;
    const int month = monthIndex(line + monthStart, cursor.position() - monthStart);
    if (month < 0)
        return 0;
    if (!cursor.skipAll('-') || !cursor.readNumber(" ", MaxYear, &year) || !cursor.skipAll(' ')
        || !cursor.readNumber(":", MaxHour, &hour) || !cursor.skipAll(':')
        || !cursor.readNumber(": ", MaxMinute, &minute))
        return 0;
    entry.time = dateSeconds(year, month, day) + hour * 3600 + minute * 60;
    return 1;
}

int parseMsDos(RemoteListingEntry &entry, const char *line, int length)
{
    LineCursor cursor(line, length, 0);
    qint64 month = 0;
    qint64 day = 0;
    qint64 year = 0;
    qint64 hour = 0;
    qint64 minute = 0;
    if (!cursor.readNumber("-", 12, &month) || month < 1 || !cursor.skipAll('-')
        || !cursor.readNumber("-", MaxDay, &day) || !cursor.skipAll('-')
        || !cursor.readNumber(" ", MaxYear, &year))
        return 0;
    if (year <= 49)
        year += 2000;
    if (year <= 999)
        year += 1900;
    // A twelve-hour clock.
    if (!cursor.skipAll(' ') || !cursor.readNumber(":", 12, &hour) || !cursor.skipAll(':')
        || !cursor.readNumber("AP", MaxMinute, &minute))
        return 0;
    if (hour == 12)
        hour = 0;
    if (cursor.current() == 'A') {
        cursor.advance();
    } else {
        hour += 12;
        cursor.advance();
    }
    if (!cursor.atEnd() && cursor.current() == 'M')
        cursor.advance();
    if (!cursor.skipAll(' '))
        return 0;
    if (cursor.current() == '<') {
        entry.isFolder = true;
        if (!cursor.skipTo(" "))
            return 0;
    } else {
        entry.isFile = true;
        qint64 size = 0;
        if (!cursor.readNumber(" ", MaxSize, &size))
            return 0;
        entry.size = size;
    }
    if (!cursor.skipAll(' '))
        return 0;
    entry.name = cursor.pointer();
    entry.nameLength = length - cursor.position();
    entry.time = dateSeconds(year, month - 1, day) + hour * 3600 + minute * 60;
    return 1;
}

int parseLine(RemoteListingEntry &entry, const char *line, int length)
{
    switch (line[0]) {
    case '+':
        return parseFactList(entry, line, length);
    case '-':
    case 'b':
    case 'c':
    case 'd':
    case 'l':
    case 'p':
    case 's':
        return parseUnix(entry, line, length);
    default:
        break;
    }
    const void *semicolon = std::memchr(line, ';', size_t(length));
    if (semicolon)
        return parseVms(entry, line, length, int(static_cast<const char *>(semicolon) - line));
    if (line[0] >= '0' && line[0] <= '9')
        return parseMsDos(entry, line, length);
    return 0;
}

} // namespace

int parseListingLine(RemoteListingEntry &entry, const char *line, int length)
{
    entry = RemoteListingEntry();
    if (!line || length < 2)
        return 0;
    const int parsed = parseLine(entry, line, length);
    // A date before 1970 (a damaged clock, a year typed as "1010") counts
    // as the earliest time: the entry stays listed, and no negative time
    // reaches the comparisons with local files.
    if (entry.time < 0)
        entry.time = 0;
    return parsed;
}
