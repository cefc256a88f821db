#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A file beside a web space's settings that records which servers the user
// trusts: the certificates accepted, the SSH host keys. It decides where
// the password goes, so it is read only when it is a regular file of the
// user's own that no other user may change, within its bound, and never
// through a link; anything else (a pipe that would hang the reader, a
// folder, a link whose target would be rewritten, a file far too large) is
// refused with a text that says what is wrong with it.
class TrustRecordFile
{
    Q_DECLARE_TR_FUNCTIONS(TrustRecordFile)

public:
    // A web space meets a few servers: a file far larger is no record of ours.
    static constexpr qint64 MaximumSize = 64 * 1024;

    // The file's content, empty when there is no file. False when it cannot
    // be taken, with the reason for the user in problem.
    static bool read(const QString &path, QByteArray *content, QString *problem);
    // Whether the file may be read (or written in place of), as read()
    // would take it, without reading it.
    static bool check(const QString &path, QString *problem);
    // Replaces the file whole with content, readable and writable by its
    // owner alone: whoever may change it may choose the servers trusted.
    // The web space's folder is made as its settings make it when it has
    // none yet. False, with the reason in problem, when it was not written.
    static bool write(const QString &path, const QByteArray &content, QString *problem);

private:
    static bool open(const QString &path, int *descriptor, QString *problem);
};
