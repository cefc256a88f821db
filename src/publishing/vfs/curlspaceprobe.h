#pragma once

#include "publishing/vfs/vfsconnectioninfo.h"

#include <QString>
#include <QtGlobal>

#include <functional>

struct CurlReply;
class VFSCurl;
struct VFSCurlRequest;

// Asks a server that cut an upload on its way whether its space ran out.
// Servers stop reading an upload that meets a full disk or the end of a
// quota and reset the connection that carries it; the refusal they send
// afterwards goes unread, as the library closes the connection. Over SFTP
// the file system tells how much room is left, where the server offers to
// say; over FTP a byte in a file of its own is refused by a full disk, and
// a server that keeps a quota states it.
//
// The questions go as requests of the libcurl transport, on its handle; what
// the server said of each is in the transport's reply.
class CurlSpaceProbe
{
public:
    // Runs one request of the transport; gives libcurl's result code.
    using Request = std::function<int(VFSCurlRequest &)>;
    // Removes what a request that failed with code left at path.
    using Removal = std::function<void(const QString &path, int code)>;

    // handle is the transport's libcurl easy handle (a CURL *), reply what
    // the server and libcurl said of the transport's last request.
    CurlSpaceProbe(VFSCurl *transport, void *handle, const CurlReply &reply, Request request);

    // Whether the upload that failed with code, as the reply tells of it,
    // may have met the end of the server's space and is worth asking about.
    bool mayBeFull(int code, bool sftp) const;
    // Over SFTP: what to tell when the file system of target's folder has
    // room for less than size bytes; empty when it has more, or the server
    // does not tell. survived: whether the look found the upload's session
    // still open, and went over it.
    QString sftpSpaceFull(const QString &host, const QString &target, qint64 size,
                          bool *survived) const;
    // Over FTP: what to tell when the server refuses a byte sent into
    // probeFile beside target, or states a quota that leaves room for less
    // than size bytes; empty otherwise. What a refused byte left goes by
    // removal.
    QString ftpSpaceFull(const QString &host, const QString &target, qint64 size,
                         const QString &probeFile, const Removal &removal) const;
    // Over SFTP: the bytes the login may still store in the file system of
    // path, or -1 when the server does not tell.
    qint64 sftpFreeSpace(const QString &path) const;

private:
    // What the transport's connection is for, which its messages tell.
    VFSConnectionInfo::Use use() const;

    VFSCurl *m_transport;
    void *m_handle;
    const CurlReply &m_reply;
    Request m_request;
};
