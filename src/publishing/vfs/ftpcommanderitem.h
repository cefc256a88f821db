#pragma once

#include "publishing/vfs/urlinfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class FtpClient;
class QIODevice;

// One operation for the FTP command sequencer, with its remote path (from the
// server's root when absolute, else from the login's home folder) and, once
// it has run, its results. A plain record: callers fill it and hand it
// to the sequencer, which runs a copy of its own. A copy is made field by
// field, each as its type copies, so that no field is left out.
class FtpCommanderItem
{
public:
    // The file object an upload under way reads: a copy of the item gets
    // none, as it must never share it.
    class UploadDevice
    {
    public:
        UploadDevice();
        UploadDevice(const UploadDevice &);
        UploadDevice &operator=(const UploadDevice &);
        ~UploadDevice();

        QIODevice *get() const { return m_file.get(); }
        void reset(std::unique_ptr<QIODevice> file = nullptr);
        explicit operator bool() const { return bool(m_file); }

    private:
        std::unique_ptr<QIODevice> m_file;
    };

    enum Kind {
        None = 0,
        Put = 1,
        Remove = 2,
        RemoveDirectory = 3,
        List = 4,
        Exists = 5,
        Get = 6,
        SetMode = 7, // the published mode of a file, or of a folder (a path ending with "/")
        Quota = 8, // the login's quota as the server states it (SITE QUOTA): receivedData
        // The old file a lost connection left aside goes back to the name of
        // the upload at remotePath (where empty: of whichever upload it was)
        PutBack = 9
    };
    enum State { Pending = 0, Issued = 1, Finished = 2, Transferring = 3 };

    FtpCommanderItem();
    // A folder to remove, or whose mode is set, may be given with one trailing "/".
    FtpCommanderItem(int kind, const QString &path);

    // The folder part of the path: the text before its last "/", unless that
    // "/" is the first character.
    QString directory() const;
    // The name part: the text after the last "/" of the folder part, else
    // the whole path.
    QString fileName() const;
    // The name an upload is written to until it replaces the target: one
    // of its own, however often it is tried (see PartFileNames).
    QString partFileName() const;
    // The name the old target steps aside to while the upload takes its
    // place, on a server that renames onto free names only.
    QString asideFileName() const;
    // The part and aside names an earlier version gave the name part, where
    // they differ from today's.
    QStringList formerNames() const;

    // The command that sets the mode ("644") of a name in the client's folder.
    static QString siteChmod(int mode, const QString &name);

    // Issues the client call of the record's kind with the name part. False
    // when nothing could be issued (the local file of an upload cannot be
    // opened: errorText tells).
    bool execute(FtpClient *client);
    void releaseDevice();

    int kind = None;
    int state = Pending;
    QString remotePath;
    // Put: the mark of the upload's part file, drawn when the record is made.
    QString uploadMark;
    QString errorText;
    QString localFile; // Put: the file to upload; when empty, data is uploaded
    QByteArray data;
    UploadDevice device; // Put from a file: the file object the client reads
    QString label; // the caller's name of the operation; the sequencer never reads it
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    bool stopOnError = true;
    QVector<UrlInfo> entries; // List
    int ownMode = -1; // List: the folder's own mode, as its "." line gives it
    bool found = false; // Exists
    QByteArray receivedData; // Get, Quota
    int retryCount = 0; // Put
    // The connections made for this record when its command found none or
    // lost it on the way: bounded, so that a server dropping every try does
    // not see the same record for ever.
    int connections = 0;
    int mode = 0; // SetMode: 0644 for a file, 0755 for a folder
};
