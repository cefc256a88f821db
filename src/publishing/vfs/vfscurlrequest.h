#pragma once

#include "publishing/vfs/serversilencewatch.h"
#include "publishing/vfs/untrustedserver.h"

class SshGreetingCheck;

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <curl/curl.h>

class CurlSockets;
class QIODevice;
class VFSCurl;

// What one library request of VFSCurl works on; the library callbacks
// receive it as their user data, and count and bound in it what the server
// sends.
struct VFSCurlRequest
{
    enum Kind { Get = 0, Put = 1, List = 2, Exists = 3, Remove = 4, MakeDirectory = 5 };

    VFSCurlRequest(Kind requestKind, VFSCurl *requestOwner, QIODevice *requestDevice,
                   const QString &path)
        : kind(requestKind)
        , owner(requestOwner)
        , device(requestDevice)
        , remotePath(path)
        , progressPath(path)
    {
        timer.start();
        started.start();
    }

    Kind kind;
    VFSCurl *owner;
    QIODevice *device;
    QElapsedTimer timer; // paces the progress reports
    QElapsedTimer started;
    // Over SFTP, the check of the session's server, told of the host key it
    // shows and looking while the request runs.
    SshGreetingCheck *greetingCheck = nullptr;
    // The first line of a server that greeted in another protocol: an SSH
    // server met over FTP, a server met over SFTP that greeted as FTP ones do.
    QByteArray otherProtocolGreeting;
    QString remotePath;
    QString progressPath; // the file that progress reports name
    // The SSH host key of a server refused for it: met for the first time,
    // or another than the one recorded; of no kind while none was refused.
    UntrustedServer refusedHostKey;
    // The last line the server answered (FTP), cut to a bounded length.
    QByteArray lastReply;
    // What the server sent: the lines of the reply under way (FTP), the
    // bytes of the data and, in a listing, its lines and the length of the
    // line under way. Data has no bound while maximumData is negative.
    int replyLines = 0;
    qint64 replyBytes = 0;
    qint64 received = 0;
    qint64 maximumData = -1;
    int listingLines = 0;
    qint64 listingLineLength = 0;
    // Over FTP, the file whose listing line a STAT reply may hold, and the
    // mode field ("-rw-r--r--") of the line that named it; empty while none did.
    QByteArray listedName;
    QByteArray listedMode;
    // Reply lines (FTP) in which the server states the account's quota, as
    // pure-ftpd ends a transfer's reply and proftpd answers SITE QUOTA; a
    // few at most, each cut to a bounded length.
    QList<QByteArray> quotaLines;
    // Why the server's answer was not read further; empty while it was.
    QString tooLong;
    // The progress of the request: the steps the server completed, the
    // bytes of its data that moved.
    ServerSilenceWatch silence;
    // The bytes of an upload the watch was told of.
    qint64 uploadCounted = 0;
    // The libcurl easy handle (a CURL *) that runs the request, and the
    // sockets of its connections.
    void *handle = nullptr;
    CurlSockets *sockets = nullptr;
    // An upload whose end the library is told of only once the system has
    // sent what it holds of it and the server acknowledged it (over FTP,
    // where the end of the data connection ends the file and the server's
    // answer follows, which the library waits for within the bound of one
    // answer): the drain is the transfer's progress, bounded by the watch.
    // The library is not told the size, which it would end the data at by
    // itself: the bytes read are held to it here.
    bool drainsBeforeEnd = false;
    qint64 uploadSize = 0;
    qint64 uploadRead = 0;
    // The library waits, paused, for the drain; the wait ended.
    bool pausedToDrain = false;
    bool drainEnded = false;
    // The server said something: a reply line, data, its host key.
    bool serverSpoke = false;
    // Replies (FTP): the first one the request met, a greeting's (220);
    // those that ended: the greeting's, the login's (230, 232), an upload's
    // transfer's (a 1xx, then its final 2xx).
    bool repliedBefore = false;
    bool greetingBegan = false;
    bool greeted = false;
    bool loggedIn = false;
    bool transferOpened = false;
    bool dataDone = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Gives a libcurl easy handle (a CURL *) the callbacks that read what
    // an upload sends, write what comes, keep and bound the server's reply
    // lines and report the progress, each into the request given as its
    // data.
    static void installCallbacks(void *handle);
    // Gives handle the check of an SFTP server's host key against the known
    // hosts file: a host met for the first time and a changed key are
    // refused, the key kept in the request.
    static void installHostKeyCheck(void *handle);
};
