#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Over FTP, what the first upload into each folder of a session found out
// of the mode the server gives new files there: the mode published files
// get (644), or another one. Where it is that mode, as on most servers, the
// files sent into the folder afterwards go without the command that sets
// it. Folders are named by a key of the transport's own (the libcurl
// transport's CurlRemotePath::folderKey(), the own client's whole path).
class FtpModeLearning
{
public:
    // Whether no upload into folder found its mode yet: the next one looks.
    bool isUnknown(const QString &folder) const;
    // Whether the files sent into folder need their mode set: it is not
    // known to be the published one.
    bool needsMode(const QString &folder) const;
    // An upload into folder found its file listed with the mode field
    // listedMode ("-rw-r--r--"); an empty field tells another mode.
    void learn(const QString &folder, const QByteArray &listedMode);
    // The folder and those below it are looked at again.
    void forget(const QString &folder);
    void clear();
    // Whether an upload found the mode of some folder, and every folder
    // found gives new files the published mode.
    bool givesPublishedMode() const;

    // The mode field ("-rw-r--r--") of the line that lists name in the text
    // of a STAT reply (its lines, as the client joined them); empty when
    // no line lists it.
    static QByteArray listedMode(const QString &statReply, const QString &name);

    // Whether an FTP server's STAT reply names the file name as it is.
    static bool isListable(const QString &name);

private:
    // Per folder, whether its new files get the published mode.
    QHash<QString, bool> m_readableByDefault;
};
