/*
 * Buffers raw bytes, cuts them into lines and builds replies from these. One append() may bring
 * several replies or part of a line, so next() is to be called until it returns NeedMore. The line
 * and byte counts run on through text between replies and restart with a completed reply or
 * clear().
 */
#include "publishing/vfs/ftpreplyreader.h"

#include <QRegularExpression>

FtpReplyReader::FtpReplyReader(int maximumLineLength, int maximumLines, int maximumBytes)
    : m_maximumLineLength(maximumLineLength)
    , m_maximumLines(maximumLines)
    , m_maximumBytes(maximumBytes)
{
}

void FtpReplyReader::append(const QByteArray &bytes)
{
    m_buffer += bytes;
}

FtpReplyReader::Result FtpReplyReader::next()
{
    for (;;) {
        // An unfinished line is measured by all that is buffered, so one that never ends is
        // refused too.
        const int end = m_buffer.indexOf('\n');
        // Room for the line's carriage return.
        if ((end < 0 ? m_buffer.size() : end) > m_maximumLineLength + 1)
            return Result::LineTooLong;
        if (end < 0)
            return Result::NeedMore;
        QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        const Result result = takeLine(line);
        // NeedMore from takeLine() means the line went into an open reply: the next buffered line
        // may complete it.
        if (result != Result::NeedMore)
            return result;
    }
}

FtpReplyReader::Result FtpReplyReader::takeLine(const QByteArray &line)
{
    // Text between replies counts with the reply that follows it.
    m_byteCount += line.size() + 1;
    if (++m_lineCount > m_maximumLines || m_byteCount > m_maximumBytes)
        return Result::ReplyTooLong;
    const QString text = QString::fromUtf8(line);
    if (m_lines.isEmpty()) {
        static const QRegularExpression code(QStringLiteral("^[1-5][0-9][0-9]([ -]|$)"));
        if (!code.match(text).hasMatch()) {
            m_line = line;
            return Result::TextBetweenReplies;
        }
        m_lineCode = text.leftRef(3).toInt();
        m_lines << text.mid(4);
        if (text.size() > 3 && text.at(3) == QLatin1Char('-'))
            return Result::NeedMore;
    } else {
        // A multi-line reply ends with its code followed by a blank.
        const QString prefix = QString::number(m_lineCode) + QLatin1Char(' ');
        // Other lines are kept whole, even those starting with a code: "211-Features:", " UTF8",
        // "211 End" give 211 and "Features:", " UTF8", "End".
        if (!text.startsWith(prefix) && text != QString::number(m_lineCode)) {
            m_lines << text;
            return Result::NeedMore;
        }
        m_lines << text.mid(4);
    }
    m_text = m_lines.join(QLatin1Char('\n'));
    // Set only now, so code() and text() keep the previous reply while another is being read.
    m_code = m_lineCode;
    m_lines.clear();
    m_lineCount = 0;
    m_byteCount = 0;
    return Result::Reply;
}

void FtpReplyReader::clear()
{
    m_buffer.clear();
    m_lines.clear();
    m_lineCount = 0;
    m_byteCount = 0;
}

qint64 FtpReplyReader::heldBytes() const
{
    qint64 held = m_buffer.size();
    // QString holds UTF-16, two bytes a unit.
    for (const QString &line : m_lines)
        held += line.size() * qint64(sizeof(QChar));
    return held;
}
