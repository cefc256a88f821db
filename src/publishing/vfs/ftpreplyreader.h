#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What an FTP server sends on the control connection, put together into its
// replies within bounds: a line of at most maximumLineLength bytes, a reply
// (with any text before it) of at most maximumLines lines and maximumBytes
// bytes. A reply starts with its three-digit code; one of several lines
// ("211-Features:") ends with a line of its code followed by a blank. Lines
// before a reply's first one are text between replies.
class FtpReplyReader
{
public:
    enum class Result {
        NeedMore, // no complete line is left
        Reply, // a reply is complete: code() and text()
        TextBetweenReplies, // a line outside any reply: line()
        LineTooLong,
        ReplyTooLong,
    };

    FtpReplyReader(int maximumLineLength, int maximumLines, int maximumBytes);

    void append(const QByteArray &bytes);
    // Reads the next line. Once a bound was passed the rest is not read:
    // the reader must be cleared.
    Result next();
    // The reply next() completed: its code, and its lines joined with line
    // breaks, without the codes.
    int code() const { return m_code; }
    QString text() const { return m_text; }
    // The line next() found between replies, without its line's end.
    QByteArray line() const { return m_line; }

    // Forgets what was read, as a new connection starts.
    void clear();
    // The bytes held: the line and the reply under way.
    qint64 heldBytes() const;

private:
    Result takeLine(const QByteArray &line);

    const int m_maximumLineLength;
    const int m_maximumLines;
    const int m_maximumBytes;
    QByteArray m_buffer;
    QStringList m_lines; // a multi-line reply read so far
    int m_lineCode = 0;
    // What was read since the last complete reply, text before it included.
    int m_lineCount = 0;
    int m_byteCount = 0;
    int m_code = 0;
    QString m_text;
    QByteArray m_line;
};
