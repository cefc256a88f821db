/*
 * Carries one HTTP request over curl and shows it to its readers as a QNetworkReply. start() reads
 * what is to be sent and startTransfer() hands a curl handle to the driver; curl's callbacks only
 * store what comes and set flags, which onProgressed() turns into signals outside curl's call. At
 * the end of a head the transfer waits until takeHead() has decided: send the request again with
 * credentials, follow a redirection, or publish the headers and let the body come. Such a new pass
 * takes a new handle within the same reply, and startTransfer() resets only what belongs to one
 * pass. An end goes through finishNow(), and m_ended then keeps late timers and driver signals
 * from doing anything.
 */
#include "core/foundation/curlhttpreply.h"

#include "core/foundation/boundednetworkaccessmanager.h"
#include "core/foundation/boundednetworkreply.h"

#include <QAuthenticator>
#include <QLocale>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSet>
#include <QSslCertificate>
#include <QSslSocket>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace {

// What is sent is read whole before the transfer: bounded, as it may come
// from any device.
constexpr qint64 MaximumOutgoingSize = 512 * 1024 * 1024;

QString dataSizeText(qint64 bytes)
{
    // The traditional format counts in steps of 1024 but writes kB and MB: the bound on outgoing
    // data reads "512.0 MB" in an English locale.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

bool isRedirection(int status)
{
    // 300 and 304 are not among them, so an answer with either is given to the reader like any
    // other.
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307
           || status == 308;
}

// The toolkit's names of the HTTP errors.
QNetworkReply::NetworkError errorOfStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        // 502 becomes UnknownServerError, 402 UnknownContentError. Only statuses of 400 and above
        // are asked for here.
        return status > 500 ? QNetworkReply::UnknownServerError
                            : QNetworkReply::UnknownContentError;
    }
}

// As the toolkit asks for the user's languages.
QByteArray acceptLanguage()
{
    const QString locale = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (locale == QLatin1String("C"))
        return "en,*";
    // "en_US" gives "en-US,*" and "de_DE" gives "de-DE,en,*": English is added as second choice
    // only where it is not the first.
    if (locale.startsWith(QLatin1String("en-")))
        return locale.toLatin1() + ",*";
    return locale.toLatin1() + ",en,*";
}

// lowerName has to be in lower case already, as only the pair's side is lowered. A header that is
// absent and one with an empty value both give an empty result.
QByteArray valueOf(const QList<QNetworkReply::RawHeaderPair> &pairs, const QByteArray &lowerName)
{
    for (const QNetworkReply::RawHeaderPair &pair : pairs) {
        if (pair.first.toLower() == lowerName)
            return pair.second;
    }
    return QByteArray();
}

} // namespace

void CurlHttpReply::EasyCleanup::operator()(CURL *easy) const
{
    curl_easy_cleanup(easy);
}

void CurlHttpReply::ListCleanup::operator()(curl_slist *list) const
{
    curl_slist_free_all(list);
}

CurlHttpReply::CurlHttpReply(QNetworkAccessManager *manager, CurlMultiDriver *driver,
                             QNetworkAccessManager::Operation operation,
                             const QNetworkRequest &request, QIODevice *outgoingData,
                             QObject *parent)
    : QNetworkReply(parent)
    , m_manager(manager)
    , m_outgoing(outgoingData)
    , m_operation(operation)
    , m_request(request)
    , m_driver(driver)
    , m_redirectsLeft(request.maximumRedirectsAllowed())
    , m_sslConfiguration(request.sslConfiguration())
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    // Unbuffered, so that QIODevice keeps no second store: what waits to be read lies in m_unread,
    // which is what the read buffer size is weighed against.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(driver, &CurlMultiDriver::progressed, this, &CurlHttpReply::onProgressed);
    connect(driver, &CurlMultiDriver::finished, this, &CurlHttpReply::onTransferFinished);
    // Not from within the manager's end, which deletes the driver first.
    connect(driver, &QObject::destroyed, this, &CurlHttpReply::abort, Qt::QueuedConnection);
    m_transferTimer.setSingleShot(true);
    // A request given up on for want of data ends as one aborted, as the
    // toolkit's does.
    connect(&m_transferTimer, &QTimer::timeout, this, &CurlHttpReply::abort);
    // The request's own timeout goes first and the manager's stands in for 0. If both are 0 the
    // interval stays 0, and the places that start the timer leave it off.
    int timeout = request.transferTimeout();
    if (timeout == 0 && manager)
        timeout = manager->transferTimeout();
    m_transferTimer.setInterval(timeout);
    // A server that trickles its answer never stalls: the whole answer has
    // its time as well.
    const QVariant limit =
        request.attribute(BoundedNetworkAccessManager::TransferTimeLimitAttribute);
    m_wholeTimer.setSingleShot(true);
    // An attribute that is set wins even when it is 0 or negative, and then switches this limit
    // off: -5 becomes 0, and start() does not start the timer. Without the attribute the stall
    // timeout bounds the whole answer too.
    m_wholeTimer.setInterval(limit.isValid() ? qMax(0, limit.toInt()) : timeout);
    connect(&m_wholeTimer, &QTimer::timeout, this, &CurlHttpReply::failTooLong);
    // Readers connect to the reply first.
    QMetaObject::invokeMethod(this, &CurlHttpReply::start, Qt::QueuedConnection);
}

CurlHttpReply::~CurlHttpReply()
{
    // curl's callbacks hold a bare pointer to this reply, so the handle has to leave the driver
    // before the object is gone.
    stopTransfer();
}

void CurlHttpReply::abort()
{
    // A timer, the end of the driver and a reader may each ask for an abort; only the first one to
    // come before the end has an effect, so finished() is not emitted twice.
    if (m_ended)
        return;
    stopTransfer();
    m_unread.clear();
    close();
    setError(OperationCanceledError, tr("Operation canceled"));
    finishNow();
}

qint64 CurlHttpReply::bytesAvailable() const
{
    return m_unread.size() + QNetworkReply::bytesAvailable();
}

void CurlHttpReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    // Kept here as well because onBody() and readData() weigh m_unread against it; zero or less
    // means no bound.
    m_readBufferSize = size;
}

void CurlHttpReply::ignoreSslErrors()
{
    // Holds for whatever error comes until one does: onTransferFinished() then narrows it to the
    // errors met, where CurlHttpTls::isAvailable().
    m_tls.setIgnoreAll(true);
}

qint64 CurlHttpReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(qint64(m_unread.size()), maxSize);
    if (count > 0) {
        memcpy(data, m_unread.constData(), size_t(count));
        m_unread.remove(0, int(count));
    }
    // onBody() stopped curl at a full buffer, and reading is what makes room, so the transfer goes
    // on from here. Without this a paused body would wait until a timeout ended it.
    if (m_bodyPaused && m_easy && (m_readBufferSize <= 0 || m_unread.size() < m_readBufferSize)) {
        // Cleared before resume(), so that a new pause which onBody() sets during that call is not
        // lost.
        m_bodyPaused = false;
        if (m_driver)
            m_driver->resume(m_easy.get());
    }
    // 0 says that nothing is there yet but more may come; -1 is given only once the reply has
    // ended and m_unread is empty.
    return count > 0 ? count : (m_ended ? -1 : 0);
}

void CurlHttpReply::ignoreSslErrorsImplementation(const QList<QSslError> &errors)
{
    m_tls.ignore(errors);
}

void CurlHttpReply::setSslConfigurationImplementation(const QSslConfiguration &configuration)
{
    m_sslConfiguration = configuration;
}

void CurlHttpReply::sslConfigurationImplementation(QSslConfiguration &configuration) const
{
    configuration = m_sslConfiguration;
}

size_t CurlHttpReply::onHeader(char *bytes, size_t size, size_t count, void *reply)
{
    // The array wraps curl's buffer without a copy and is good for the length of this call only;
    // takeHeadLine() works on a copy of its own for what it keeps.
    return static_cast<CurlHttpReply *>(reply)->takeHeadLine(
        QByteArray::fromRawData(bytes, int(size * count)));
}

// The result steers curl: the line's size accepts it, CURL_WRITEFUNC_PAUSE holds the transfer, and
// 0 for a line that is not empty makes curl end it. Before returning 0 the reason is left in
// m_headRefusal or m_statusRefusal, where onTransferFinished() finds it.
size_t CurlHttpReply::takeHeadLine(const QByteArray &line)
{
    const size_t size = size_t(line.size());
    QByteArray text = line;
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    // curl ends the head at a line that starts with a line end, whatever
    // follows on it.
    const bool headEnd = line.isEmpty() || line.at(0) == '\r' || line.at(0) == '\n';
    // The head's last line again, handed back when the head was taken.
    if (m_headTaken && m_endLinePending && headEnd) {
        m_endLinePending = false;
        return size;
    }
    // Counted over the whole transfer and reset only by startTransfer(): interim heads and curl's
    // second pass of a challenge share the bounds with the final head, so a server cannot send
    // heads without end.
    m_headBytes += qint64(size);
    ++m_headLines;
    m_moved = true;
    // Lines after a body (a chunked answer's trailer) count as well.
    if (m_headBytes > MaximumHeadSize) {
        m_headRefusal = tr("The answer of %1 brings a head longer than %2: it was not read "
                           "further.")
                            .arg(source(), dataSizeText(MaximumHeadSize));
        return 0;
    }
    if (m_headLines > MaximumHeadLines) {
        m_headRefusal = tr("The answer of %1 brings a head of more than %2 lines: it was not "
                           "read further.")
                            .arg(source())
                            .arg(MaximumHeadLines);
        return 0;
    }
    // With a head taken and its body wanted, a trailer line that begins with "HTTP/" opens no new
    // head; with the body discarded, the next status line does.
    if (text.left(5).toUpper() == "HTTP/" && (!m_headTaken || m_discardBody)) {
        // The first answer, or the next of one transfer: curl's own second
        // pass of a challenge. Its status is as curl read it, which is
        // what curl goes by; a line it made nothing of ends the answer.
        long status = 0;
        if (m_easy)
            curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status < 100 || status > 999) {
            m_statusRefusal = tr("The answer of %1 brings a status line that cannot be read: it "
                                 "was not read further.")
                                  .arg(source());
            return 0;
        }
        m_headTaken = false;
        m_discardBody = false;
        m_status = int(status);
        // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13.
        // "HTTP/1.1 200" has no second space, the search gives -1 and the reason stays empty.
        const int reasonStart = text.indexOf(' ', text.indexOf(' ') + 1);
        m_reason = reasonStart > 0 ? text.mid(reasonStart + 1) : QByteArray();
        // Drops the lines of an interim or refused answer, so that takeHead() sees those of the
        // latest head only.
        m_lines.clear();
        return size;
    }
    // Trailer lines have been counted above but are not kept: the headers were published when the
    // head was taken.
    if (m_headTaken)
        return size;
    if (headEnd) {
        // An interim answer: the final one follows.
        if (m_status / 100 == 1)
            return size;
        // curl waits while the head is looked at, outside its call.
        m_headReady = true;
        // After a pause curl hands the same line over once more; this mark lets it through without
        // counting it again.
        m_endLinePending = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    // A carriage return inside a line (curl splits at line feeds only) is
    // space, as for a server's folding: no header value breaks a line.
    text.replace('\r', ' ');
    // text holds at least one character here, since an empty line or one that begins with a line
    // end has left above. "X-A: one" followed by "  two" becomes "X-A: one two".
    if ((text.at(0) == ' ' || text.at(0) == '\t') && !m_lines.isEmpty())
        m_lines.last() += ' ' + text.trimmed();
    else
        m_lines.append(text);
    return size;
}

size_t CurlHttpReply::onBody(char *bytes, size_t size, size_t count, void *data)
{
    auto *reply = static_cast<CurlHttpReply *>(data);
    // Reported as taken although it is dropped: any smaller count would make curl end the transfer
    // with a write error.
    if (reply->m_discardBody)
        return size * count;
    // Looked at before the chunk is added, so the bound can be passed by one chunk: with a bound
    // of 1000 and 999 bytes waiting, a chunk of 4000 is still taken whole. A chunk met by the
    // pause is not lost, curl delivers it again after the resume.
    if (reply->m_readBufferSize > 0 && reply->m_unread.size() >= reply->m_readBufferSize) {
        reply->m_bodyPaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    const size_t length = size * count;
    reply->m_unread.append(bytes, int(length));
    reply->m_received += qint64(length);
    // Only noted here; onProgressed() emits readyRead() once for however many chunks came, outside
    // curl's callback, where a reader may abort or delete the reply.
    reply->m_newBytes = true;
    reply->m_moved = true;
    return length;
}

size_t CurlHttpReply::onSend(char *bytes, size_t size, size_t count, void *data)
{
    auto *reply = static_cast<CurlHttpReply *>(data);
    // Sends from m_outgoingSent on: 40000 bytes with room for 16384 go as 16384, 16384 and 7232.
    // When nothing is left the 0 returned tells curl that the data has ended.
    const qint64 length =
        qMin(qint64(size * count), qint64(reply->m_outgoingBytes.size()) - reply->m_outgoingSent);
    if (length <= 0)
        return 0;
    memcpy(bytes, reply->m_outgoingBytes.constData() + reply->m_outgoingSent, size_t(length));
    reply->m_outgoingSent += length;
    reply->m_sentMore = true;
    reply->m_moved = true;
    return size_t(length);
}

void CurlHttpReply::runToEnd(int headTimeoutMs)
{
    // Starts at once; the call queued by the constructor then finds m_started set and does
    // nothing.
    start();
    // This loop checks the times itself through the elapsed timers. Where no stall timeout is set,
    // headTimeoutMs takes its place, so that a silent server cannot hold the caller for ever.
    const int stallLimit =
        m_transferTimer.interval() > 0 ? m_transferTimer.interval() : headTimeoutMs;
    const QVariant limit =
        m_request.attribute(BoundedNetworkAccessManager::TransferTimeLimitAttribute);
    // A whole limit already set is used as it is; an attribute that gave 0 means no limit; with
    // neither, headTimeoutMs bounds the whole answer too. With 30000 given and nothing else set,
    // head, stall and whole answer each have 30 seconds.
    const int wholeLimit = m_wholeTimer.interval() > 0 ? m_wholeTimer.interval()
                           : limit.isValid()           ? 0
                                                       : headTimeoutMs;
    // failTooLong() takes the seconds it names from this interval, which would read 0 where the
    // limit came from headTimeoutMs.
    m_wholeTimer.setInterval(wholeLimit);
    while (!m_ended) {
        // m_sinceAsked starts anew with each pass and each time more data was sent, so a long
        // upload does not use up the time the server has for its head.
        if (!m_headTaken && m_sinceAsked.hasExpired(headTimeoutMs)) {
            fail(UnknownContentError,
                 BoundedNetworkReply::headTimeoutText(source(), headTimeoutMs / 1000));
            return;
        }
        // A head is bounded by its own time, unless the whole one is shorter.
        if (wholeLimit > 0 && m_sinceStarted.hasExpired(wholeLimit)
            && (m_headTaken || wholeLimit < headTimeoutMs)) {
            failTooLong();
            return;
        }
        // m_sinceMoved is restarted by onProgressed() when bytes went either way. Without a driver
        // nothing can move any more, so that ends the request as well.
        if (m_sinceMoved.hasExpired(stallLimit) || !m_driver) {
            abort();
            return;
        }
        // Wakes now and then to look at the times.
        m_driver->runFor(100);
    }
}

void CurlHttpReply::start()
{
    if (m_ended || m_started)
        return;
    m_started = true;
    // Runs from here over later passes too: redirections and retries share one whole limit, while
    // startTransfer() restarts the stall and head times.
    m_sinceStarted.start();
    if (m_wholeTimer.interval() > 0)
        m_wholeTimer.start();
    // A POST or PUT without a device still sends a body, of length 0; a custom request has one
    // only with a device.
    m_hasOutgoing = m_outgoing || m_operation == QNetworkAccessManager::PostOperation
                    || m_operation == QNetworkAccessManager::PutOperation;
    // The data is kept in memory for the life of the request, because a retry with credentials or
    // a redirection by 307 or 308 sends it again, and a device may not be readable twice.
    if (m_outgoing) {
        // Read to one byte past the bound: a device can be endless.
        m_outgoingBytes = m_outgoing->read(MaximumOutgoingSize + 1);
        if (m_outgoingBytes.size() > MaximumOutgoingSize) {
            m_outgoingBytes.clear();
            fail(UnknownNetworkError, tr("The data for %1 is larger than %2: it was not sent.")
                                          .arg(source(), dataSizeText(MaximumOutgoingSize)));
            return;
        }
    }
    startTransfer();
}

// One pass of the request, run again for credentials, a redirection or a second handshake. The
// caller calls stopTransfer() before a further pass, so that the old handle has left the driver
// when it is replaced. Credentials, the redirections left and m_tlsRetried are not reset here,
// since they have to outlive the pass.
void CurlHttpReply::startTransfer()
{
    m_headBytes = 0;
    m_headLines = 0;
    m_status = 0;
    m_reason.clear();
    m_lines.clear();
    m_headReady = false;
    m_headTaken = false;
    m_endLinePending = false;
    m_outgoingSent = 0;
    m_bodyPaused = false;
    m_discardBody = false;
    m_challengeAnswered = false;
    m_statusRefusal.clear();
    m_curlError[0] = '\0';
    m_easy.reset(curl_easy_init());
    CURL *easy = m_easy.get();
    QUrl address = url();
    // Credentials in the address are not sent unasked: retryWithCredentials() uses them once the
    // server has answered 401.
    address.setUserInfo(QString());
    // curl copies the strings it is given as options, so the temporaries here and below may go at
    // the end of their statement. The error buffer and the header list are not copied and have to
    // outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_URL, address.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which a program with several threads cannot
    // bear.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // The answer of a proxy to CONNECT would otherwise reach onHeader() and be taken for the head
    // of the server's answer.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curlError);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlHttpReply::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpReply::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &CurlHttpReply::onSend);
    curl_easy_setopt(easy, CURLOPT_READDATA, this);
    const curl_off_t outgoingSize = m_outgoingBytes.size();
    switch (m_operation) {
    case QNetworkAccessManager::HeadOperation:
        // With this curl expects no body after the head; with the verb alone it would wait for the
        // length the head announces.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        break;
    case QNetworkAccessManager::PostOperation:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // With the size known curl sends a Content-Length; without it the data would have to go in
        // chunks.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, outgoingSize);
        break;
    case QNetworkAccessManager::PutOperation:
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, outgoingSize);
        break;
    case QNetworkAccessManager::DeleteOperation:
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    case QNetworkAccessManager::CustomOperation:
        curl_easy_setopt(
            easy, CURLOPT_CUSTOMREQUEST,
            m_request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray().constData());
        if (m_hasOutgoing) {
            // The upload makes curl take the data from onSend(); CURLOPT_CUSTOMREQUEST then
            // changes only the verb it writes.
            curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, outgoingSize);
        }
        break;
    default:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    }
    m_headerList.reset(requestHeaders());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headerList.get());
    // m_user is filled by retryWithCredentials() only, so the first pass goes out without these
    // options.
    if (!m_user.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, m_authMethods);
        curl_easy_setopt(easy, CURLOPT_USERNAME, m_user.toUtf8().constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, m_password.toUtf8().constData());
    }
    setUpTls(easy);
    setUpProxy(easy);
    // The driver can be gone by the time a later pass begins; the reply then ends as aborted
    // instead of waiting for a handle that no one runs.
    if (!m_driver) {
        abort();
        return;
    }
    m_driver->add(easy);
    if (m_transferTimer.interval() > 0)
        m_transferTimer.start();
    m_sinceMoved.start();
    m_sinceAsked.start();
}

void CurlHttpReply::stopTransfer()
{
    // The handle leaves the driver before it is freed, and the header list goes last because the
    // handle points into it. A second call finds nothing to do, so callers need not know whether a
    // transfer is running.
    if (m_easy) {
        if (m_driver)
            m_driver->remove(m_easy.get());
        m_easy.reset();
    }
    m_headerList.reset();
}

// The list belongs to the caller; startTransfer() puts it into m_headerList. It is built anew for
// each pass, as credentials, operation and address may have changed since the last.
curl_slist *CurlHttpReply::requestHeaders() const
{
    curl_slist *list = nullptr;
    const auto add = [&list](const QByteArray &line) {
        // curl_slist_append() copies the text, so the lines may be temporaries.
        list = curl_slist_append(list, line.constData());
    };
    QSet<QByteArray> given;
    const bool toGet = m_operation == QNetworkAccessManager::GetOperation
                       || m_operation == QNetworkAccessManager::HeadOperation;
    const QList<QByteArray> names = m_request.rawHeaderList();
    for (const QByteArray &name : names) {
        const QByteArray lower = name.toLower();
        // curl counts what it sends; credentials asked for replace the
        // request's own.
        if (lower == "content-length" || (lower == "authorization" && !m_user.isEmpty()))
            continue;
        // A redirection that became a GET sends nothing.
        if (lower == "content-type" && toGet && !m_hasOutgoing)
            continue;
        const QByteArray value = m_request.rawHeader(name);
        // "Name;" is curl's form of a header without a value.
        add(value.isEmpty() ? name + ';' : name + ": " + value);
        given.insert(lower);
    }
    // What the toolkit sends of its own, and not curl's own additions.
    if (!given.contains("accept"))
        add("Accept:");
    if (!given.contains("user-agent"))
        add("User-Agent: Mozilla/5.0");
    if (!given.contains("accept-language"))
        add("Accept-Language: " + acceptLanguage());
    // A name with a colon and no value takes out a header curl would add. For a POST that names no
    // type, curl's own application/x-www-form-urlencoded is left in place.
    if (!given.contains("content-type") && m_hasOutgoing
        && m_operation != QNetworkAccessManager::PostOperation)
        add("Content-Type:");
    // Without this curl may announce a larger body with "Expect: 100-continue" and hold it back
    // for a while to wait for the server's consent.
    add("Expect:");
    // An attribute that is not set reads as 0, which is QNetworkRequest::Automatic: cookies are
    // used unless the request says Manual.
    const QVariant loadControl = m_request.attribute(QNetworkRequest::CookieLoadControlAttribute);
    QNetworkCookieJar *jar = m_manager ? m_manager->cookieJar() : nullptr;
    if (jar && !given.contains("cookie") && loadControl.toInt() != QNetworkRequest::Manual) {
        // Asked by the current address, so after a redirection the jar gives the cookies of the
        // target. Two of them make one line, "a=1; b=2"; a Cookie header of the request's own
        // keeps the jar's out.
        const QList<QNetworkCookie> cookies = jar->cookiesForUrl(url());
        QByteArray line;
        for (const QNetworkCookie &cookie : cookies) {
            if (!line.isEmpty())
                line += "; ";
            line += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
        }
        if (!line.isEmpty())
            add("Cookie: " + line);
    }
    return list;
}

void CurlHttpReply::setUpTls(CURL *easy)
{
    // The system's authorities (curl's own), and those of the request.
    QByteArray authorities;
    const QList<QSslCertificate> certificates = m_sslConfiguration.caCertificates();
    for (const QSslCertificate &certificate : certificates)
        authorities += certificate.toPem();
    if (!authorities.isEmpty()) {
        // curl makes its own copy, as authorities is gone when this method returns, before the
        // handshake takes place.
        curl_blob blob{authorities.data(), size_t(authorities.size()), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    // The name as certificates write it: international ones in ASCII.
    m_tls.setUp(easy, url().host(QUrl::FullyEncoded),
                m_sslConfiguration.peerVerifyMode() != QSslSocket::VerifyNone);
}

QNetworkProxy CurlHttpReply::proxyOf(const QUrl &address) const
{
    // DefaultProxy means that the manager has none of its own: then its factory is asked, or the
    // application's setting. Only the first proposal is used; an empty list gives a default
    // QNetworkProxy, which setUpProxy() treats as no proxy.
    QNetworkProxy proxy = m_manager ? m_manager->proxy() : QNetworkProxy(QNetworkProxy::NoProxy);
    if (proxy.type() == QNetworkProxy::DefaultProxy) {
        const QNetworkProxyQuery query(address);
        QNetworkProxyFactory *factory = m_manager ? m_manager->proxyFactory() : nullptr;
        proxy = (factory ? factory->queryProxy(query)
                         : QNetworkProxyFactory::proxyForQuery(query))
                    .value(0);
    }
    return proxy;
}

void CurlHttpReply::setUpProxy(CURL *easy)
{
    const QNetworkProxy proxy = proxyOf(url());
    const bool http = proxy.type() == QNetworkProxy::HttpProxy
                      || proxy.type() == QNetworkProxy::HttpCachingProxy;
    if (!http && proxy.type() != QNetworkProxy::Socks5Proxy) {
        // An empty name: none, whatever the environment names.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        return;
    }
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.hostName().toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PROXYPORT, long(proxy.port()));
    curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, proxy.user().toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, proxy.password().toUtf8().constData());
    // For SOCKS5 the name of the server goes to the proxy, which looks it up itself, so a host
    // known only behind the proxy can be reached.
    curl_easy_setopt(easy, CURLOPT_PROXYTYPE,
                     long(http ? CURLPROXY_HTTP : CURLPROXY_SOCKS5_HOSTNAME));
}

void CurlHttpReply::onProgressed()
{
    if (m_ended)
        return;
    // Each signal below may lead a reader to delete or abort the reply, so after each one that is
    // followed by more work both are checked before a member is touched.
    const QPointer<CurlHttpReply> self(this);
    // Bytes in either direction count as movement and start the stall time again. The flags are
    // cleared before a signal goes out, so that what comes meanwhile is noted for the next call.
    if (m_moved) {
        m_moved = false;
        if (m_transferTimer.interval() > 0)
            m_transferTimer.start();
        m_sinceMoved.start();
    }
    if (m_sentMore) {
        m_sentMore = false;
        m_sinceAsked.start();
        emit uploadProgress(m_outgoingSent, m_outgoingBytes.size());
        if (!self || m_ended)
            return;
    }
    // The head comes before the body's signal, so a reader finds status and headers in place at
    // its first readyRead().
    if (m_headReady && !m_headTaken) {
        takeHead();
        if (!self || m_ended)
            return;
    }
    if (m_newBytes) {
        m_newBytes = false;
        emit readyRead();
        if (!self || m_ended)
            return;
        emit downloadProgress(m_received, m_total);
    }
}

void CurlHttpReply::takeHead()
{
    m_headReady = false;
    // Lines of one name come as one header, as the toolkit joins them.
    QList<RawHeaderPair> pairs;
    for (const QByteArray &line : qAsConst(m_lines)) {
        const int colon = line.indexOf(':');
        // A line without a colon, or with nothing before it, is no header and is passed over.
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        const QByteArray lower = name.toLower();
        // "Vary: A" and "vary: B" become one header "Vary" with the value "A, B", in the spelling
        // that came first. Cookies are joined by a line feed instead, since the date in a cookie
        // holds a comma and parseCookies() separates them at line ends.
        auto same = std::find_if(pairs.begin(), pairs.end(), [&lower](const RawHeaderPair &pair) {
            return pair.first.toLower() == lower;
        });
        if (same == pairs.end())
            pairs.append(qMakePair(name, value));
        else
            same->second += (lower == "set-cookie" ? "\n" : ", ") + value;
    }
    // Done before anything is decided, so that a cookie set by a 401 or a redirection is in the
    // jar for the pass that follows.
    saveCookies(pairs);
    // A challenge answered by curl itself (all but the basic one), once per
    // transfer: its refusal is not the answer.
    if (m_status == 401 && !m_user.isEmpty() && m_authMethods != long(CURLAUTH_BASIC)
        && !m_challengeAnswered) {
        m_challengeAnswered = true;
        // Besides dropping the refusal's page this lets takeHeadLine() accept the next status line
        // of the same transfer as a new head. If that one is a 401 too, m_challengeAnswered sends
        // it on to retryWithCredentials().
        m_discardBody = true;
        m_headTaken = true;
        if (m_driver)
            m_driver->resume(m_easy.get());
        return;
    }
    // True from this call or from followRedirection() means that this head is done with: a new
    // pass runs, or the reply has ended or been deleted. Nothing of the object may be touched
    // after it.
    if (m_status == 401 && retryWithCredentials(valueOf(pairs, "www-authenticate")))
        return;
    const QByteArray location = valueOf(pairs, "location");
    if (isRedirection(m_status) && !location.isEmpty() && followRedirection(location))
        return;
    // A redirection to be followed brings no content, even one that names
    // no target, as with the toolkit.
    m_discardBody =
        isRedirection(m_status) && redirectPolicy() != QNetworkRequest::ManualRedirectPolicy;
    // A later head (after a redirection) replaces the earlier one.
    for (const QByteArray &name : qAsConst(m_headerNames))
        setRawHeader(name, QByteArray());
    m_headerNames.clear();
    for (const RawHeaderPair &pair : qAsConst(pairs)) {
        setRawHeader(pair.first, pair.second);
        m_headerNames.append(pair.first);
    }
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(m_reason));
    setAttribute(QNetworkRequest::ConnectionEncryptedAttribute,
                 url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0);
    if (isRedirection(m_status) && !location.isEmpty()) {
        // The target as the server wrote it, as the toolkit gives it.
        QUrl target(QString::fromUtf8(location));
        if (!target.isValid())
            target = QUrl(QString::fromLatin1(location));
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, target);
    } else {
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QVariant());
    }
    bool announced = false;
    const qint64 length = header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    // -1 is how downloadProgress() tells that the size is not known, as with a chunked answer.
    m_total = announced ? length : -1;
    // Set before resume(), because curl then hands over the end line again and takeHeadLine() lets
    // it pass only with the head taken. metaDataChanged() comes last, as its reader may delete the
    // reply.
    m_headTaken = true;
    if (m_driver)
        m_driver->resume(m_easy.get());
    emit metaDataChanged();
}

// False leaves the 401 to the reader as the answer. True means that a new pass was started, or
// that the reply ended or was deleted while credentials were asked for.
bool CurlHttpReply::retryWithCredentials(const QByteArray &challenge)
{
    const QByteArray scheme = challenge.toLower();
    // Looks through the challenges of the answer joined into one text, digest before NTLM: a
    // server offering "Basic" and "Digest" gets digest. A scheme not known here is tried as basic.
    const long methods = scheme.contains("digest") ? long(CURLAUTH_DIGEST)
                         : scheme.contains("ntlm") ? long(CURLAUTH_NTLM)
                                                   : long(CURLAUTH_BASIC);
    QString user;
    QString password;
    const QUrl address = url();
    if (!m_urlCredentialsTried && !address.userName().isEmpty() && !address.password().isEmpty()) {
        // The address's own credentials first, once, as the toolkit does.
        m_urlCredentialsTried = true;
        user = address.userName(QUrl::FullyDecoded);
        password = address.password(QUrl::FullyDecoded);
    } else {
        if (!m_manager)
            return false;
        QAuthenticator authenticator;
        const QPointer<CurlHttpReply> self(this);
        // The reader fills in the authenticator during the signal, so it has to be connected
        // directly; the values are read right after.
        emit m_manager->authenticationRequired(this, &authenticator);
        if (!self || m_ended)
            return true;
        user = authenticator.user();
        password = authenticator.password();
        // Nothing, or what failed already: the answer is the 401.
        if (user.isEmpty() || (user == m_user && password == m_password))
            return false;
    }
    // Kept for later passes: a second 401 is compared with them above, and a redirection within
    // the same origin sends them on.
    m_user = user;
    m_password = password;
    m_authMethods = methods;
    stopTransfer();
    startTransfer();
    return true;
}

QNetworkRequest::RedirectPolicy CurlHttpReply::redirectPolicy() const
{
    const QVariant own = m_request.attribute(QNetworkRequest::RedirectPolicyAttribute);
    // The request's attribute goes before the manager's policy; with neither, redirections are not
    // followed.
    const auto policy = own.isValid() ? QNetworkRequest::RedirectPolicy(own.toInt())
                        : m_manager  ? m_manager->redirectPolicy()
                                     : QNetworkRequest::ManualRedirectPolicy;
    // Redirections a reader would have to allow one by one are left to it.
    return policy == QNetworkRequest::UserVerifiedRedirectPolicy
               ? QNetworkRequest::ManualRedirectPolicy
               : policy;
}

// False leaves the redirection to the reader; true means that it was followed, or that the reply
// failed or went away over it.
bool CurlHttpReply::followRedirection(const QByteArray &location)
{
    const QNetworkRequest::RedirectPolicy policy = redirectPolicy();
    if (policy == QNetworkRequest::ManualRedirectPolicy)
        return false;
    QUrl target(QString::fromUtf8(location));
    if (!target.isValid())
        target = QUrl(QString::fromLatin1(location));
    const QUrl from = url();
    // A relative target is taken from the current address: "c" at the path "/a/b" leads to "/a/c".
    target = from.resolved(target);
    const QString scheme = target.scheme().toLower();
    // With two allowed the third redirection fails. The count belongs to the whole request and is
    // not renewed by a new pass.
    if (m_redirectsLeft <= 0) {
        fail(TooManyRedirectsError, tr("Too many redirects"));
        return true;
    }
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        fail(ProtocolUnknownError, tr("Unsupported redirect to %1")
                                       .arg(target.toDisplayString(QUrl::RemoveUserInfo)));
        return true;
    }
    const bool lessSafe = from.scheme().toLower() == QLatin1String("https")
                          && scheme == QLatin1String("http");
    // A port left out counts as the scheme's default, so https with 443 written and https without
    // a port are one origin. Where the schemes differ the first test has decided already.
    const bool otherOrigin = from.scheme().toLower() != scheme || from.host() != target.host()
                             || from.port(scheme == QLatin1String("https") ? 443 : 80)
                                    != target.port(scheme == QLatin1String("https") ? 443 : 80);
    // From http to https passes NoLessSafeRedirectPolicy but not SameOriginRedirectPolicy, as the
    // scheme is part of the origin.
    if ((policy == QNetworkRequest::NoLessSafeRedirectPolicy && lessSafe)
        || (policy == QNetworkRequest::SameOriginRedirectPolicy && otherOrigin)) {
        fail(InsecureRedirectError, tr("Insecure redirect"));
        return true;
    }
    --m_redirectsLeft;
    // As browsers do, and the toolkit: a post moved, or any request sent
    // to see another resource, becomes a GET.
    if ((m_status == 303 && m_operation != QNetworkAccessManager::HeadOperation)
        || ((m_status == 301 || m_status == 302)
            && m_operation == QNetworkAccessManager::PostOperation)) {
        // 307 and 308 keep method and data, and so does a PUT moved by 301. Only the operation of
        // the coming passes changes; operation() still gives the one that was asked for.
        m_operation = QNetworkAccessManager::GetOperation;
        m_hasOutgoing = false;
        m_outgoingBytes.clear();
    }
    // What proves who the reader is stays with the server it was meant
    // for: another origin gets neither the credentials nor the cookies
    // the request carries itself (the jar's go by the address anyway).
    if (otherOrigin) {
        m_user.clear();
        m_password.clear();
        m_authMethods = 0;
        m_urlCredentialsTried = false;
        // An empty QByteArray takes the header out of the request instead of sending it without a
        // value.
        m_request.setRawHeader("Authorization", QByteArray());
        m_request.setRawHeader("Cookie", QByteArray());
        // The proxy's own goes on to it: only the plain request of an
        // HTTP proxy carries the headers to the proxy.
        const QNetworkProxy::ProxyType proxy = proxyOf(target).type();
        const bool toProxy = scheme == QLatin1String("http")
                             && (proxy == QNetworkProxy::HttpProxy
                                 || proxy == QNetworkProxy::HttpCachingProxy);
        if (!toProxy)
            m_request.setRawHeader("Proxy-Authorization", QByteArray());
    }
    // The target may bring a certificate of its own, so it gets its own single second handshake.
    m_tlsRetried = false;
    // The old handle goes before the address changes and the signal is sent, so a reader that
    // aborts or deletes the reply in redirected() meets no running transfer.
    stopTransfer();
    setUrl(target);
    const QPointer<CurlHttpReply> self(this);
    emit redirected(target);
    if (!self || m_ended)
        return true;
    startTransfer();
    return true;
}

QList<QSslError> CurlHttpReply::sslErrorsOfTransfer() const
{
    // Asked before stopTransfer(), as the check below still needs the handle.
    const QList<QSslError> recorded = m_tls.errors();
    if (!recorded.isEmpty())
        return recorded;
    // curl's own checks tell only what failed.
    long result = 0;
    if (m_easy)
        curl_easy_getinfo(m_easy.get(), CURLINFO_SSL_VERIFYRESULT, &result);
    // Nothing of the chain: curl's check of the name.
    return {QSslError(result == 0 ? QSslError::HostNameMismatch
                                  : CurlHttpTls::errorOfResult(result))};
}

void CurlHttpReply::saveCookies(const QList<RawHeaderPair> &pairs)
{
    const QVariant saveControl = m_request.attribute(QNetworkRequest::CookieSaveControlAttribute);
    QNetworkCookieJar *jar = m_manager ? m_manager->cookieJar() : nullptr;
    const QByteArray value = valueOf(pairs, "set-cookie");
    if (!jar || value.isEmpty() || saveControl.toInt() == QNetworkRequest::Manual)
        return;
    // url() is still the address that sent the cookies here; followRedirection() changes it only
    // later.
    jar->setCookiesFromUrl(QNetworkCookie::parseCookies(value), url());
}

void CurlHttpReply::onTransferFinished(CURL *easy, int result)
{
    // The signal comes from the driver, not from one transfer, so a handle that is not the current
    // one is passed over.
    if (m_ended || easy != m_easy.get())
        return;
    const auto code = CURLcode(result);
    // The text curl wrote for this transfer tells more than the general one of its code, which
    // stands in when the buffer is empty.
    const QString detail = QString::fromLocal8Bit(m_curlError[0] ? m_curlError
                                                                 : curl_easy_strerror(code));
    if (code == CURLE_OK && !m_headTaken) {
        // Never the case where the head is read as curl reads it.
        fail(ProtocolFailure, tr("The answer of %1 brings a head without an end.").arg(source()));
        return;
    }
    if (code == CURLE_OK) {
        stopTransfer();
        // For curl an answer with status 404 is a success. The error is set, but m_unread is kept,
        // so the server's error page can still be read.
        if (m_status >= 400)
            setError(errorOfStatus(m_status),
                     tr("Error transferring %1 - server replied: %2")
                         .arg(url().toString(QUrl::RemoveUserInfo), QString::fromLatin1(m_reason)));
        finishNow();
        return;
    }
    // A line refused by takeHeadLine() reaches this point only as a general write error, so the
    // texts left behind are looked at before the code is.
    if (!m_statusRefusal.isEmpty()) {
        fail(ProtocolFailure, m_statusRefusal);
        return;
    }
    if (!m_headRefusal.isEmpty()) {
        m_headTooLarge = true;
        fail(UnknownContentError, m_headRefusal);
        return;
    }
    // curl refuses one head line longer than it takes.
    if (code == CURLE_OUT_OF_MEMORY && !m_headTaken) {
        m_headTooLarge = true;
        fail(UnknownContentError, tr("The answer of %1 brings a head line longer than %2: it was "
                                     "not read further.")
                                      .arg(source(), dataSizeText(CURL_MAX_HTTP_HEADER)));
        return;
    }
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION: {
        const QList<QSslError> errors = sslErrorsOfTransfer();
        const QPointer<CurlHttpReply> self(this);
        // A reader calls ignoreSslErrors() during this signal, so whether the errors are ignored
        // can be asked only afterwards.
        emit sslErrors(errors);
        if (!self || m_ended)
            return;
        // One handshake again, at most, for what the reader ignored: it
        // takes the same certificate only.
        if (!m_tlsRetried && m_tls.allIgnored(errors)) {
            m_tlsRetried = true;
            if (m_tls.ignoresAll() && CurlHttpTls::isAvailable()) {
                // Narrows "ignore all" to what was ignored before and the errors just met, so a
                // different error in the second handshake is not let through unseen.
                m_tls.setIgnoreAll(false);
                m_tls.ignore(m_tls.ignored() + errors);
            }
            stopTransfer();
            startTransfer();
            return;
        }
        fail(SslHandshakeFailedError, tr("SSL handshake failed: %1").arg(detail));
        return;
    }
    case CURLE_COULDNT_RESOLVE_HOST:
        fail(HostNotFoundError, tr("Host %1 not found").arg(url().host()));
        return;
    case CURLE_COULDNT_RESOLVE_PROXY:
        fail(ProxyNotFoundError, tr("Proxy not found: %1").arg(detail));
        return;
    case CURLE_COULDNT_CONNECT:
        fail(ConnectionRefusedError, tr("Connection refused: %1").arg(detail));
        return;
    case CURLE_OPERATION_TIMEDOUT:
        fail(TimeoutError, tr("Socket operation timed out: %1").arg(detail));
        return;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        fail(SslHandshakeFailedError, tr("SSL handshake failed: %1").arg(detail));
        return;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    // The connection ended before the length announced was reached: an answer cut short is an
    // error, not a shorter answer.
    case CURLE_PARTIAL_FILE:
        fail(RemoteHostClosedError, tr("Connection closed: %1").arg(detail));
        return;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
        fail(ProtocolFailure, tr("The answer of %1 is not HTTP: %2").arg(source(), detail));
        return;
    default:
        fail(UnknownNetworkError, detail);
        return;
    }
}

// Ends the reply before its answer is whole, so what is still unread is dropped. Callers return
// right after it, since the signals of finishNow() may delete the reply.
void CurlHttpReply::fail(NetworkError code, const QString &text)
{
    stopTransfer();
    m_unread.clear();
    setError(code, text);
    finishNow();
}

void CurlHttpReply::failTooLong()
{
    if (m_ended)
        return;
    // Nothing came at all: a silent server, given up on as for a stall.
    if (m_headBytes == 0 && m_received == 0) {
        abort();
        return;
    }
    // The decimal is written only where there is a part of a second: 30000 gives "30", 1500 gives
    // "1.5" in an English locale.
    const int ms = m_wholeTimer.interval();
    fail(TimeoutError, tr("The answer of %1 took longer than %2 seconds: it was not read further.")
                           .arg(source(), QLocale().toString(double(ms) / 1000, 'f',
                                                             ms % 1000 ? 1 : 0)));
}

void CurlHttpReply::finishNow()
{
    // Set before any signal: an abort() from within a handler then does nothing, and readData()
    // gives -1 once the rest is read.
    m_ended = true;
    stopTransfer();
    m_transferTimer.stop();
    m_wholeTimer.stop();
    setFinished(true);
    // A reader may delete the reply in errorOccurred(), and finished() must not be emitted from a
    // deleted object.
    const QPointer<CurlHttpReply> self(this);
    if (error() != NoError) {
        emit errorOccurred(error());
        if (!self)
            return;
    }
    emit finished();
}

QString CurlHttpReply::source() const
{
    const QString host = url().host();
    // Used in texts for the user, so an address without a host is shown without the user name and
    // password it may hold.
    return host.isEmpty() ? url().toDisplayString(QUrl::RemoveUserInfo) : host;
}
