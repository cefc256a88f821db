#include "publishing/vfs/vfscurlrequest.h"

#include "publishing/vfs/curlsockets.h"
#include "publishing/vfs/ftpclient.h"
#include "publishing/vfs/knownhosts.h"
#include "publishing/vfs/remotelistingentry.h"
#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/sshgreetingcheck.h"
#include "publishing/vfs/transportmessages.h"
#include "publishing/vfs/vfscurl.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QtDebug>

#include <cstring>

namespace {

// Counts what the server sent into the request; false, with the reason in
// the request, once the data went past its bound.
bool withinBounds(VFSCurlRequest *request, const char *data, size_t bytes)
{
    request->received += qint64(bytes);
    const bool listing = request->kind == VFSCurlRequest::List;
    bool within = request->maximumData < 0 || request->received <= request->maximumData;
    const char *end = data + bytes;
    for (const char *line = data; listing && within && line < end;) {
        const auto *lineEnd = static_cast<const char *>(memchr(line, '\n', size_t(end - line)));
        request->listingLineLength += (lineEnd ? lineEnd : end) - line;
        // Room for the line's carriage return.
        within = request->listingLineLength <= RemoteListingLimits::MaximumLineLength + 1;
        if (!lineEnd)
            break;
        request->listingLineLength = 0;
        within = within && ++request->listingLines <= RemoteListingLimits::MaximumLines;
        line = lineEnd + 1;
    }
    if (within)
        return true;
    request->tooLong = listing ? TransportMessages::listingTooLong(
                                     RemoteListingLimits::MaximumLines,
                                     int(RemoteListingLimits::MaximumBytes >> 20),
                                     RemoteListingLimits::MaximumLineLength / 1024)
                               : TransportMessages::fileTooLarge(int(request->maximumData >> 20));
    return false;
}

size_t writeCallback(char *data, size_t size, size_t count, void *userData)
{
    auto *request = static_cast<VFSCurlRequest *>(userData);
    const size_t bytes = size * count;
    if (!request)
        return bytes;
    request->serverSpoke = true;
    request->silence.moved(qint64(bytes));
    // A look at a folder over SFTP reads its listing, and keeps none of it.
    if (request->kind == VFSCurlRequest::Exists)
        return bytes;
    QIODevice *device = request->device;
    if (!device || (!device->isOpen() && !device->open(QIODevice::WriteOnly)))
        return 0;
    if (!withinBounds(request, data, bytes))
        return 0;
    const qint64 written = device->write(data, qint64(bytes));
    if (request->owner->isAborted() || written < 0)
        return 0;
    return size_t(written);
}

// Whether the system sent all it held of the request's connections and the
// server acknowledged it, or does not tell.
bool drained(VFSCurlRequest *request)
{
    return !request->sockets || request->sockets->unsentBytes() <= 0;
}

size_t readCallback(char *buffer, size_t size, size_t count, void *userData)
{
    auto *request = static_cast<VFSCurlRequest *>(userData);
    if (!request)
        return 0;
    QIODevice *device = request->device;
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return CURL_READFUNC_ABORT;
    qint64 wanted = qint64(size * count);
    if (request->drainsBeforeEnd)
        wanted = qMin(wanted, request->uploadSize - request->uploadRead);
    const qint64 read = wanted > 0 ? device->read(buffer, wanted) : 0;
    if (request->owner->isAborted() || read < 0)
        return CURL_READFUNC_ABORT;
    request->uploadRead += read;
    if (read > 0 || !request->drainsBeforeEnd)
        return size_t(read);
    // A file that ended before its size, or went on past it, changed while
    // it was sent: the server must not take what it got as the file.
    if (request->uploadRead < request->uploadSize || device->size() != request->uploadSize) {
        request->sizeChanged = true;
        return CURL_READFUNC_ABORT;
    }
    if (!request->drainEnded && !drained(request)) {
        request->pausedToDrain = true;
        return CURL_READFUNC_PAUSE;
    }
    return 0;
}

// Long enough for any reply a server means a person to read.
constexpr int MaximumReplyLength = 512;

// The library hands every reply line of an FTP server to this callback; the
// last one is kept for the failure that may follow.
size_t headerCallback(char *data, size_t size, size_t count, void *userData)
{
    auto *request = static_cast<VFSCurlRequest *>(userData);
    const size_t bytes = size * count;
    if (!request)
        return bytes;
    request->serverSpoke = true;
    if (request->kind == VFSCurlRequest::Exists && request->owner->isAborted())
        return size_t(-1);
    // An SSH server speaks first too, in its own protocol: the library
    // would wait for an FTP reply until its time-out.
    if (request->lastReply.isEmpty() && request->replyLines == 0
        && ServerGreeting::protocolOf(QByteArray(data, int(qMin(bytes, size_t(16)))))
               == ServerGreeting::Protocol::Ssh) {
        request->otherProtocolGreeting =
            QByteArray(data, int(qMin(bytes, size_t(ServerGreeting::MaximumLineBytes))));
        return 0;
    }
    // The library bounds a reply too, a little further, but says only that
    // the connection failed.
    request->replyBytes += qint64(bytes);
    if (++request->replyLines > FtpClient::MaximumReplyLines
        || request->replyBytes > FtpClient::MaximumReplyBytes) {
        request->tooLong = TransportMessages::replyTooLong(FtpClient::MaximumReplyLines,
                                                           FtpClient::MaximumReplyBytes / 1024);
        return 0;
    }
    // A reply line starts with its three-digit code; the library passes
    // lines of its own making too.
    QByteArray line(data, int(qMin(bytes, size_t(MaximumReplyLength) + 1)));
    line = line.trimmed();
    static const QRegularExpression replyLine(QStringLiteral("^\\d{3}[ -]"));
    // The lines inside a reply come with their code or without it.
    static const QRegularExpression quotaLine(
        QStringLiteral("\\d+ Kbytes used \\(\\d+%\\) - authorized: \\d+ Kb"
                       "|(Uploaded|Transferred) (bytes|Kb|Mb|Gb):\\s*[0-9.]+/[0-9.]+"));
    if (request->quotaLines.size() < 4 && quotaLine.match(QString::fromLatin1(line)).hasMatch())
        request->quotaLines << line.left(MaximumReplyLength);
    if (!replyLine.match(QString::fromLatin1(line.left(4))).hasMatch()) {
        // Inside a STAT reply: the listing line of the file asked about.
        if (!request->listedName.isEmpty()) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 1 && fields.constLast() == request->listedName
                && fields.constFirst().size() == 10)
                request->listedMode = fields.constFirst();
        }
        return bytes;
    }
    if (line.size() > MaximumReplyLength)
        line = line.left(MaximumReplyLength) + "\xe2\x80\xa6"; // an ellipsis: the reply went on
    if (!request->repliedBefore)
        request->greetingBegan = line.startsWith("220");
    request->repliedBefore = true;
    request->lastReply = line;
    // A code followed by a blank ends a reply: a step the server completed.
    // The lines before it may come without end.
    if (line.size() == 3 || line.at(3) == ' ') {
        request->replyLines = 0;
        request->replyBytes = 0;
        request->silence.stepDone();
        const int code = line.left(3).toInt();
        request->greeted = request->greeted || code == 220;
        request->loggedIn = request->loggedIn || code == 230 || code == 232;
        if (request->kind == VFSCurlRequest::Put && code >= 100 && code < 200)
            request->transferOpened = true;
        else if (request->transferOpened && code >= 200 && code < 300)
            request->dataDone = true;
    }
    return bytes;
}

int progressCallback(void *userData, curl_off_t, curl_off_t, curl_off_t uploadTotal,
                     curl_off_t uploadNow)
{
    auto *request = static_cast<VFSCurlRequest *>(userData);
    if (!request)
        return 0;
    // The library calls back while it waits inside a step of its own too
    // (the end of an FTP transfer, the close of an SFTP file): a request
    // that made no progress for the bound ends there as well. What came is
    // counted as it is written.
    request->silence.moved(qint64(uploadNow) - request->uploadCounted);
    request->uploadCounted = qMax(request->uploadCounted, qint64(uploadNow));
    if (request->silence.isOver())
        return 1;
    // The upload's last bytes reached the server, or it answered meanwhile
    // (it refused the rest): the library ends the data, and reads the answer.
    if (request->pausedToDrain && (drained(request) || request->sockets->answerWaits())) {
        request->pausedToDrain = false;
        request->drainEnded = true;
        curl_easy_pause(static_cast<CURL *>(request->handle), CURLPAUSE_CONT);
    }
    // Over FTP, until the server greets: one that waits for TLS ends the
    // request at once.
    SshGreetingCheck *check = request->greetingCheck;
    if (check && (check->overSsh() || request->lastReply.isEmpty())
        && check->look(request->started.elapsed()) == SshGreetingCheck::Verdict::OtherProtocol
        && (check->overSsh() || check->protocol() == ServerGreeting::Protocol::Tls)) {
        request->otherProtocolGreeting = check->greeting();
        return 1;
    }
    if (request->timer.elapsed() >= 70) {
        const qint64 total = request->drainsBeforeEnd ? request->uploadSize : qint64(uploadTotal);
        if (total != 0 && uploadNow != 0)
            emit request->owner->progressUpload(request->progressPath, qint64(uploadNow), total);
        request->timer.restart();
    }
    return request->owner->stopIsDue(request->silence.quiet()) ? 1 : 0;
}

// The bytes of a key as libcurl hands it over: raw, or in base 64 when it
// gives no length.
QByteArray keyOf(const curl_khkey *key)
{
    if (!key || !key->key)
        return QByteArray();
    return key->len == 0 ? QByteArray::fromBase64(QByteArray(key->key))
                         : QByteArray(key->key, int(key->len));
}

// A server whose key is not the one recorded for it, or that has none
// recorded, is refused before anything is sent: the user is asked whether
// to accept the key it showed, which is kept in the request.
int hostKeyCallback(CURL *, const curl_khkey *knownKey, const curl_khkey *foundKey,
                    enum curl_khmatch match, void *userData)
{
    auto *request = static_cast<VFSCurlRequest *>(userData);
    if (request) {
        request->serverSpoke = true;
        request->silence.stepDone();
    }
    // Whatever the key, the server speaks SSH.
    if (request && request->greetingCheck)
        request->greetingCheck->hostKeyShown();
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    const QByteArray key = keyOf(foundKey);
    UntrustedServer refused;
    refused.kind = UntrustedServer::Kind::HostKey;
    refused.fingerprint = KnownHosts::fingerprintOf(key);
    refused.hostKey = KnownHosts::typeOf(key) + ' ' + key.toBase64();
    const QString host = request ? request->owner->connectionInfo().host : QString();
    if (match == CURLKHMATCH_MISMATCH) {
        refused.acceptedFingerprint = KnownHosts::fingerprintOf(keyOf(knownKey));
        qWarning().noquote() << "The SSH host key of" << host << "changed; refusing"
                             << refused.fingerprint;
    } else {
        qInfo().noquote() << "The SSH host key of" << host << "is not recorded; refusing"
                          << refused.fingerprint;
    }
    if (request)
        request->refusedHostKey = refused;
    return CURLKHSTAT_REJECT;
}

} // namespace

void VFSCurlRequest::installCallbacks(void *handle)
{
    CURL *easy = static_cast<CURL *>(handle);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, headerCallback);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, readCallback);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeCallback);
}

bool VFSCurlRequest::fileChanged(CURLcode code) const
{
    if (kind != Put || !device || owner->isAborted())
        return false;
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return sizeChanged;
    // Told the size, the library reads no further, and takes a file that
    // grew for complete; over FTP the change may come after the last read.
    return code == CURLE_OK && device->size() != uploadSize;
}

void VFSCurlRequest::installHostKeyCheck(void *handle)
{
    curl_easy_setopt(static_cast<CURL *>(handle), CURLOPT_SSH_KEYFUNCTION, hostKeyCallback);
}
