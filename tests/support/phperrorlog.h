#pragma once

#include <QString>
#include <QStringList>

// The error log PHP writes for a web server a test starts over a published
// site: a test of such a site fails on any warning, notice or error PHP
// logs there. The fixtures that start such servers make PHP log every one
// of them (settings()) and look at what the log gained whenever the test
// asks for one of the server's addresses and when the server stops, so
// that each test gets it.
class PhpErrorLog
{
public:
    // Where PHP writes; a file the fixture reads PHP's lines in.
    void setPath(const QString &path);
    QString path() const { return m_path; }
    // php.ini's settings ("name=value") that make PHP log everything it
    // reports, to the log's file when withFile (else where the server
    // puts PHP's messages: into the file the log reads too).
    QStringList settings(bool withFile = true) const;
    // Makes the file, empty, writable by the server's workers (another
    // user); false when it cannot.
    bool prepare() const;

    // The lines of PHP's faults the log gained since the last look; those
    // in a copy under a part or aside name (PartFileMarks) are no faults
    // of the site's.
    QStringList takeFaults();
    // Fails the test (TestProgram::fail) that runs when the log gained any
    // PHP fault, naming server and the lines.
    void check(const QString &server);

private:
    QString m_path;
    qint64 m_read = 0;
};
