#include "publishing/vfs/curlspaceprobe.h"

#include "publishing/vfs/curlfailurekinds.h"
#include "publishing/vfs/curlremotepath.h"
#include "publishing/vfs/curlreply.h"
#include "publishing/vfs/ftpquotastatement.h"
#include "publishing/vfs/sftpspaceanswer.h"
#include "publishing/vfs/transportmessages.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfscurlrequest.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

#include <curl/curl.h>

#include <utility>

CurlSpaceProbe::CurlSpaceProbe(VFSCurl *transport, void *handle, const CurlReply &reply,
                               Request request)
    : m_transport(transport)
    , m_handle(handle)
    , m_reply(reply)
    , m_request(std::move(request))
{
}

VFSConnectionInfo::Use CurlSpaceProbe::use() const
{
    return m_transport->connectionInfo().use;
}

bool CurlSpaceProbe::mayBeFull(int code, bool sftp) const
{
    // A server that fell silent is asked nothing more: it would keep
    // silent as long again.
    if (code == CURLE_OPERATION_TIMEDOUT)
        return false;
    // Servers stop reading an upload that meets a full disk or the end of a
    // quota and reset the connection that carries it; the refusal they send
    // afterwards goes unread, as the library closes the connection. Where it
    // arrived, vsftpd's and proftpd's 451 names a write that failed, for
    // whatever reason; other answers are refusals of their own.
    // Over SFTP an upload was cut once some of it went: a connection never
    // made (a server that never greeted) is no full space to look for.
    curl_off_t uploaded = 0;
    if (CURL *handle = static_cast<CURL *>(m_handle))
        curl_easy_getinfo(handle, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    const bool cut = CurlFailureKinds::mayHaveLostConnection(code)
                     && (sftp ? uploaded > 0 : m_reply.code == 125 || m_reply.code == 150);
    const bool failedWrite = !sftp && m_reply.code == 451;
    return (cut || failedWrite) && m_reply.answerTooLong.isEmpty();
}

QString CurlSpaceProbe::sftpSpaceFull(const QString &host, const QString &target, qint64 size,
                                      bool *survived) const
{
    // The file system tells how much room is left, where the server
    // offers to say.
    const qint64 free = sftpFreeSpace(CurlRemotePath::folderOf(target));
    // The look needed a session of its own: the upload's had gone.
    long connections = 0;
    if (CURL *handle = static_cast<CURL *>(m_handle))
        curl_easy_getinfo(handle, CURLINFO_NUM_CONNECTS, &connections);
    if (survived)
        *survived = free >= 0 && connections == 0;
    if (free >= 0 && free < size)
        return TransportMessages::spaceFullLeft(host, TransportMessages::shownPath(target, use()),
                                                free / 1024, use());
    return QString();
}

QString CurlSpaceProbe::ftpSpaceFull(const QString &host, const QString &target, qint64 size,
                                     const QString &probeFile, const Removal &removal) const
{
    // One byte in a file of its own, while what the cut upload stored
    // still takes its room: a full disk refuses it, with a reply that
    // now arrives. (A byte more at the end of the part file would need
    // the server to allow appending, which proftpd does not as it
    // comes.) A server that keeps a quota removed what it cut and takes
    // the byte, but states the quota: pure-ftpd in its reply, proftpd
    // when asked (other servers refuse the question, which is let pass).
    QByteArray probeByte("\n");
    QBuffer probeData(&probeByte);
    CURL *handle = static_cast<CURL *>(m_handle);
    curl_slist *after = curl_slist_append(nullptr, "*SITE QUOTA");
    after = curl_slist_append(
        after, (QStringLiteral("*DELE ") + QFileInfo(probeFile).fileName()).toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, after);
    VFSCurlRequest probe(VFSCurlRequest::Put, m_transport, &probeData, probeFile);
    const int probed = m_request(probe);
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(after);
    const long probeCode = m_reply.code;
    const QString probeReply = m_reply.lastLine;
    // What a refused byte left, an empty file on some servers, goes too.
    if (probed != CURLE_OK)
        removal(probeFile, probed);
    // Replies 451 (vsftpd and proftpd on a full disk), 452 and 552.
    if (probed != CURLE_OK && (probeCode == 451 || probeCode == 452 || probeCode == 552))
        return TransportMessages::spaceFull(host, TransportMessages::shownPath(target, use()),
                                            probeReply, use());
    if (probed == CURLE_OK) {
        const qint64 left = FtpQuotaStatement::roomLeft(probe.quotaLines);
        if (left >= 0 && left < size)
            return TransportMessages::quotaFull(host,
                                                TransportMessages::shownPath(target, use()), size,
                                                left, use());
    }
    return QString();
}

qint64 CurlSpaceProbe::sftpFreeSpace(const QString &path) const
{
    CURL *handle = static_cast<CURL *>(m_handle);
    if (!handle)
        return -1;
    QByteArray lines;
    QBuffer buffer(&lines);
    buffer.open(QIODevice::WriteOnly);
    // The library hands the command's answer over as header lines.
    const auto keepLine = [](char *data, size_t size, size_t count, void *userData) -> size_t {
        auto *request = static_cast<VFSCurlRequest *>(userData);
        const size_t bytes = size * count;
        if (request && request->device
            && request->device->size() + qint64(bytes) <= SftpSpaceAnswer::MaximumBytes)
            request->device->write(data, qint64(bytes));
        return bytes;
    };
    const QByteArray command = SftpSpaceAnswer::command(path);
    curl_slist *quote = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(handle, CURLOPT_QUOTE, quote);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION,
                     static_cast<size_t (*)(char *, size_t, size_t, void *)>(keepLine));
    VFSCurlRequest request(VFSCurlRequest::Exists, m_transport, &buffer,
                           CurlRemotePath::withoutTrailingSlash(path));
    m_request(request);
    curl_easy_setopt(handle, CURLOPT_QUOTE, nullptr);
    VFSCurlRequest::installCallbacks(handle);
    curl_slist_free_all(quote);
    buffer.close();
    // The answer stands whatever the look at the folder itself met after
    // it (proftpd's mod_sftp refuses to open a folder as a file).
    return SftpSpaceAnswer::bytesAvailable(lines);
}
