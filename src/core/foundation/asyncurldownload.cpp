/*
 * Fetches one URL whole, over HTTP or from a local file, and hands its bytes over in one signal.
 * download() resets the shared fields and picks the path: an HTTP reply's slots lead through
 * nr_finished() to finish(), while a local file is read in run(). Both paths end in
 * reportResult(), where m_active, cleared under the mutex, allows one report per download. A
 * running download has to be cancelled before the fields are reset, because the worker reads them.
 */
#include "core/foundation/asyncurldownload.h"

#include "core/foundation/transientxmlmap.h"

#include <QAuthenticator>
#include <QFile>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>

namespace {
// Past this many hops Qt ends the reply with an error, so nr_finished() sees a failed download.
constexpr int MaximumRedirects = 5;
}

AsyncUrlDownload::AsyncUrlDownload(QObject *parent, bool autoDelete)
    : AsyncOperation(parent)
    , m_autoDelete(autoDelete)
{
}

AsyncUrlDownload::~AsyncUrlDownload()
{
    // The worker must end while this class's fields and its run() still exist; the base destructor
    // would be too late for that.
    cancel();
}

void AsyncUrlDownload::download(const QUrl &url)
{
    if (isRunning())
        cancel();

    // The worker is stopped: the fields can be set without the lock.
    ++m_serial;
    m_url = url;
    m_authenticationRequested = false;
    m_aborted = false;
    m_localFile = false;
    m_cancelled = false;
    m_redirectError.clear();
    m_userName = url.userName();
    m_password = url.password();
    m_active = true;
    m_state = NoError;

    // The prefix also covers https. For a scheme other than "file", toLocalFile() is empty, so an
    // ftp URL finds no file below and fails at once.
    if (url.scheme().toLower().startsWith(QLatin1String("http"))) {
        startNetworkRequest();
        return;
    }

    if (QFile::exists(url.toLocalFile())) {
        m_localFile = true;
        start();
    } else {
        // No worker is started here: downloadFinished(false) is emitted before download() returns,
        // and the state becomes Failed.
        finish(false);
    }
}

void AsyncUrlDownload::download(const QUrl &url, const TransientXmlMap &credentials)
{
    if (isRunning())
        cancel();
    const UrlCredentials record = credentials.credentials(url);
    // Without a user name in the map the URL goes on unchanged, with any user info of its own;
    // otherwise the map's values replace that.
    if (!record.hasUserName()) {
        download(url);
        return;
    }
    QUrl withCredentials(url);
    withCredentials.setUserName(record.userName());
    withCredentials.setPassword(record.password());
    download(withCredentials);
}

void AsyncUrlDownload::startNetworkRequest()
{
    m_manager = new QNetworkAccessManager;
    QNetworkRequest request(m_url);
    // Follow moves that stay as safe as before (never https to http); any
    // redirection left unfollowed is reported as a failure. The request's
    // headers travel with each hop, so a request that carries credentials
    // only follows moves within its own origin.
    QNetworkRequest::RedirectPolicy policy = QNetworkRequest::NoLessSafeRedirectPolicy;
    // A user name without a password adds no header here.
    if (!m_password.isEmpty()) {
        const QByteArray credentials = (m_userName + QLatin1Char(':') + m_password).toUtf8();
        request.setRawHeader("AUTHORIZATION", "Basic " + credentials.toBase64());
        policy = QNetworkRequest::SameOriginRedirectPolicy;
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, policy);
    request.setMaximumRedirectsAllowed(MaximumRedirects);

    // The reply reports through this thread's event loop, so connecting its signals after get()
    // misses nothing.
    m_reply = m_manager->get(request);
    connect(m_manager, &QNetworkAccessManager::authenticationRequired,
            this, &AsyncUrlDownload::nam_authenticationRequired);
    connect(m_manager, &QNetworkAccessManager::proxyAuthenticationRequired,
            this, &AsyncUrlDownload::nam_proxyAuthenticationRequired);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &AsyncUrlDownload::nr_downloadProgress);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &AsyncUrlDownload::nr_error);
    connect(m_reply, &QNetworkReply::sslErrors, this, &AsyncUrlDownload::nr_sslErrors);
    connect(m_reply, &QNetworkReply::finished, this, &AsyncUrlDownload::nr_finished);
    start();
}

void AsyncUrlDownload::run()
{
    QUrl url;
    bool localFile = false;
    {
        QMutexLocker locker(&mutex());
        url = m_url;
        localFile = m_localFile;
    }

    if (!localFile) {
        // The idle loop keeps isRunning() true for as long as the request lasts, which cancel()
        // relies on; quit() ends it.
        exec();
        return;
    }

    QFile file(url.toLocalFile());
    if (file.open(QIODevice::ReadOnly)) {
        // A read cancelled by a new download() must not delete the object
        // under that download.
        if (reportResult(true, file.readAll()) && m_autoDelete)
            deleteLater();
        return;
    }
    {
        // The text is set here because reportResult() takes one only from a network reply, and
        // this path has none.
        QMutexLocker locker(&mutex());
        m_state = Failed;
        m_errorText = file.errorString();
    }
    finish(false);
}

void AsyncUrlDownload::abort()
{
    {
        QMutexLocker locker(&mutex());
        m_aborted = true;
        m_state = Aborted;
    }
    cancel();
}

void AsyncUrlDownload::cancel()
{
    if (!isRunning())
        return;
    {
        // The lock is dropped before the wait below: run() takes the same mutex, so waiting while
        // holding it would deadlock.
        QMutexLocker locker(&mutex());
        m_cancelled = true;
    }
    releaseNetwork(m_reply, m_manager, true);
    // stopTask() waits for run() to return, and for a network request run() sits in exec() until
    // quit() is called.
    quit();
    stopTask();
}

void AsyncUrlDownload::releaseNetwork(QNetworkReply *reply, QNetworkAccessManager *manager,
                                      bool abortReply)
{
    if (reply) {
        // abort() emits finished() at once; with the signals still connected, that would re-enter
        // nr_finished().
        reply->disconnect();
        if (abortReply)
            reply->abort();
        // Deletion is deferred because finish() gets here from within the reply's own finished()
        // signal.
        reply->deleteLater();
        if (m_reply == reply)
            m_reply = nullptr;
    }
    if (manager) {
        manager->disconnect();
        manager->deleteLater();
        if (m_manager == manager)
            m_manager = nullptr;
    }
}

void AsyncUrlDownload::finish(bool ok)
{
    {
        QMutexLocker locker(&mutex());
        if (!m_active || m_cancelled)
            return;
    }
    // The receiver may start another download during the report, which replaces both members. The
    // local copies make sure that the old pair is released below and the new one is left alone.
    QNetworkReply *reply = m_reply;
    QNetworkAccessManager *manager = m_manager;
    if (reportResult(ok, reply ? reply->readAll() : QByteArray()) && m_autoDelete)
        deleteLater();
    releaseNetwork(reply, manager, false);
}

bool AsyncUrlDownload::reportResult(bool ok, const QByteArray &data)
{
    {
        QMutexLocker locker(&mutex());
        // Tested again although finish() has just done so: the lock was free in between, and run()
        // calls this directly.
        if (!m_active || m_cancelled)
            return false;
        if (!ok) {
            if (m_reply) {
                // A redirection left unfollowed can end without a reply error, so its own text is
                // used then; a real reply error takes precedence.
                m_errorText = m_reply->error() == QNetworkReply::NoError && !m_redirectError.isEmpty()
                    ? m_redirectError
                    : m_reply->errorString();
            }
            // A state already set, such as Aborted, is kept.
            if (m_state == NoError)
                m_state = Failed;
        }
        m_active = false;
    }
    // Emitted without the lock, since the receiver may call download() or state(), which take this
    // non-recursive mutex.
    emit downloadFinished(ok, data);
    return true;
}

void AsyncUrlDownload::nam_authenticationRequired(QNetworkReply *, QAuthenticator *)
{
    // No credentials are offered here: the download ends as a failure.
    QMutexLocker locker(&mutex());
    m_authenticationRequested = true;
}

void AsyncUrlDownload::nam_proxyAuthenticationRequired(const QNetworkProxy &, QAuthenticator *)
{
    QMutexLocker locker(&mutex());
    m_authenticationRequested = true;
}

void AsyncUrlDownload::nr_downloadProgress(qint64 received, qint64 total)
{
    emit dataReadProgress(received, total);
}

void AsyncUrlDownload::nr_error(QNetworkReply::NetworkError)
{
    // Only the state is noted: Qt emits finished() after this signal, and the report is made
    // there.
    QMutexLocker locker(&mutex());
    m_state = Failed;
}

void AsyncUrlDownload::nr_sslErrors(const QList<QSslError> &)
{
    // Certificate errors are never ignored: the reply fails with them.
}

void AsyncUrlDownload::nr_finished()
{
    bool authenticationRequested = false;
    bool aborted = false;
    {
        QMutexLocker locker(&mutex());
        authenticationRequested = m_authenticationRequested;
        aborted = m_aborted;
    }
    // Taken before the report: if it is 4 and the receiver calls download(), m_serial becomes 5
    // and quit() is skipped, which would otherwise end the new download's event loop.
    const quint64 serial = m_serial;
    if (aborted) {
        finish(false);
    } else {
        bool ok = m_reply && m_reply->error() == QNetworkReply::NoError && !authenticationRequested;
        if (ok) {
            const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Any 3xx left at the end counts as a failure, 304 included; a missing status reads as
            // 0 and passes. The locker's scope closes before finish(), which locks again.
            if (status >= 300 && status < 400) {
                QMutexLocker locker(&mutex());
                m_redirectError = QStringLiteral("Redirection (HTTP %1) to '%2' not followed")
                                      .arg(status)
                                      .arg(m_reply->header(QNetworkRequest::LocationHeader).toUrl()
                                               .toString(QUrl::RemoveUserInfo));
                ok = false;
            }
        }
        finish(ok);
    }
    // The receiver may have started the next download on this object.
    if (serial == m_serial)
        quit();
}

QString AsyncUrlDownload::url() const
{
    QMutexLocker locker(&mutex());
    // User info is stripped so that the password does not reach callers.
    return m_url.toString(QUrl::RemoveUserInfo);
}

bool AsyncUrlDownload::isAuthenticationRequested() const
{
    QMutexLocker locker(&mutex());
    return m_authenticationRequested;
}

bool AsyncUrlDownload::isActive() const
{
    QMutexLocker locker(&mutex());
    return m_active;
}

int AsyncUrlDownload::state() const
{
    QMutexLocker locker(&mutex());
    return m_state;
}

QString AsyncUrlDownload::errorString() const
{
    QMutexLocker locker(&mutex());
    return m_errorText;
}
