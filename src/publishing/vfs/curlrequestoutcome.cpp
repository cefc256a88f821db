#include "publishing/vfs/curlrequestoutcome.h"

#include "publishing/vfs/curlreply.h"
#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/sshgreetingcheck.h"
#include "publishing/vfs/transportmessages.h"
#include "publishing/vfs/vfscurlrequest.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QString>

#include <curl/curl.h>

CurlRequestOutcome::CurlRequestOutcome(const VirtualFileSystem &transport, bool reachedServer,
                                       long silence, SshGreetingCheck &greetingCheck)
    : m_transport(transport)
    , m_reachedServer(reachedServer)
    , m_silence(silence)
    , m_greetingCheck(greetingCheck)
{
}

bool CurlRequestOutcome::isSftp() const
{
    return m_transport.connectionInfo().protocol == TransferProtocol::Sftp;
}

int CurlRequestOutcome::read(VFSCurlRequest &request, int result, CurlReply *reply,
                             QString *loginFolder) const
{
    CURL *handle = static_cast<CURL *>(request.handle);
    CURLcode code = CURLcode(result);
    reply->lastLine = QString::fromUtf8(request.lastReply);
    reply->failureText = QString::fromUtf8(request.errorBuffer,
                                           int(qstrnlen(request.errorBuffer, CURL_ERROR_SIZE)));
    reply->answerTooLong = request.tooLong;
    reply->serverSpoke = request.serverSpoke;
    long connections = 0;
    curl_easy_getinfo(handle, CURLINFO_NUM_CONNECTS, &connections);
    reply->newConnection = connections > 0;
    reply->greetingBegan = request.greetingBegan;
    reply->greeted = request.greeted;
    reply->loggedIn = request.loggedIn;
    reply->dataDone = request.dataDone;
    // What the library made of a cut: the abort, or the server's silence;
    // a file that changed while it was sent is a partial upload.
    if (request.fileChanged(code)) {
        code = CURLE_PARTIAL_FILE;
        reply->fileChanged = true;
        reply->failureText = QStringLiteral("The file changed while it was sent");
    } else if (code != CURLE_OK && m_transport.isAborted()) {
        code = CURLE_ABORTED_BY_CALLBACK;
    } else if (code != CURLE_OK && request.silence.fellSilent()) {
        code = CURLE_OPERATION_TIMEDOUT;
        reply->failureText =
            QStringLiteral("The server said nothing for %1 seconds").arg(m_silence);
    }
    reply->linkStopped = code == CURLE_OPERATION_TIMEDOUT
                         && request.silence.silence() == ServerSilenceWatch::Silence::Link;
    if (reply->linkStopped)
        reply->failureText = QStringLiteral("The server took nothing of the %1 bytes on their "
                                            "way for %2 seconds")
                                 .arg(request.silence.queued())
                                 .arg(m_silence);
    // A failed request may have met another protocol's server, which the
    // library names as nothing but a failed initialisation or a time-out.
    const bool neverGreeted = !isSftp() && code == CURLE_OPERATION_TIMEDOUT && !m_reachedServer
                              && request.lastReply.isEmpty() && request.replyLines == 0;
    // A handshake of implicit TLS that met a server speaking something else.
    const bool handshakeRefused =
        m_transport.connectionInfo().protocol == TransferProtocol::ImplicitFtps
        && code == CURLE_SSL_CONNECT_ERROR && !m_reachedServer;
    if (code != CURLE_OK && request.otherProtocolGreeting.isEmpty() && !m_transport.isAborted())
        request.otherProtocolGreeting =
            handshakeRefused ? m_greetingCheck.refusedHandshakeGreeting()
                             : m_greetingCheck.failedRequestGreeting(isSftp(), neverGreeted);
    // A server of another protocol got nothing: as a connection never made.
    if (!request.otherProtocolGreeting.isEmpty()) {
        reply->otherProtocol =
            isSftp() || neverGreeted || handshakeRefused
                    || m_greetingCheck.protocol() == ServerGreeting::Protocol::Tls
                ? m_greetingCheck.protocol()
                : ServerGreeting::Protocol::Ssh;
        reply->otherProtocolGreeting = ServerGreeting::shown(request.otherProtocolGreeting);
        code = CURLE_COULDNT_CONNECT;
    }
    // The library's own bound on a reply, met by a line that never ends.
    if (code == CURLE_RECV_ERROR
        && reply->failureText.startsWith(QLatin1String("Too large response")))
        reply->answerTooLong = TransportMessages::replyWithoutEnd();
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply->code);
    if (code == CURLE_OK) {
        char *entryPath = nullptr;
        if (curl_easy_getinfo(handle, CURLINFO_FTP_ENTRY_PATH, &entryPath) == CURLE_OK
            && entryPath && entryPath[0] == '/')
            *loginFolder = QString::fromUtf8(entryPath);
    }
    return code;
}
