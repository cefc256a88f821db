#pragma once

#include "core/foundation/curlhttptls.h"
#include "core/foundation/curlmultidriver.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include <memory>

struct curl_slist;

// An HTTP or HTTPS answer fetched by libcurl, for what the toolkit's own
// reply does not bound: the head. The toolkit reads a head without end and
// tells nothing before its end; here a head longer than MaximumHeadSize
// bytes or MaximumHeadLines lines (or one line longer than curl takes)
// ends the answer at once with UnknownContentError and a text that says
// so. Otherwise it behaves as the toolkit's reply does for the program's
// readers: the request's headers and data, the manager's cookies, proxy
// and transfer timeout, redirections by the request's policy, credentials
// of the address or asked for by the manager's authenticationRequired()
// on a 401, certificates checked against the system's authorities and the
// request's, sslErrors() that a reader may ignore, each for the certificate
// it was reported with (see CurlHttpTls), HTTP errors as the
// toolkit names them, and its signals in its order. Bytes are read as the
// reader takes them: at most the read buffer's size is held ahead.
class CurlHttpReply : public QNetworkReply
{
    Q_OBJECT

public:
    static constexpr qint64 MaximumHeadSize = 256 * 1024;
    static constexpr int MaximumHeadLines = 1000;

    // The transfer starts from the event loop, run by driver (the
    // manager's, shared by its answers); outgoingData is read then. An
    // answer whose driver is gone ends as aborted.
    CurlHttpReply(QNetworkAccessManager *manager, CurlMultiDriver *driver,
                  QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                  QIODevice *outgoingData, QObject *parent = nullptr);
    ~CurlHttpReply() override;

    // The answer's head went past its bound (the error text says which).
    bool isHeadTooLarge() const { return m_headTooLarge; }
    // For a request that must end before it is handed back, on a blocking
    // driver of its own: runs the transfer to its end in the calling
    // thread, without the event loop, and the answer is finished on return.
    // Its head must end within headTimeoutMs, from the request or the end
    // of what it sends, and neither a stall nor the whole answer may take
    // longer than the transfer timeout, or headTimeoutMs when there is
    // none.
    void runToEnd(int headTimeoutMs);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }
    void setReadBufferSize(qint64 size) override;
    void ignoreSslErrors() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    void ignoreSslErrorsImplementation(const QList<QSslError> &errors) override;
    void setSslConfigurationImplementation(const QSslConfiguration &configuration) override;
    void sslConfigurationImplementation(QSslConfiguration &configuration) const override;

private:
    struct EasyCleanup
    {
        void operator()(CURL *easy) const;
    };
    struct ListCleanup
    {
        void operator()(curl_slist *list) const;
    };

    static size_t onHeader(char *bytes, size_t size, size_t count, void *reply);
    static size_t onBody(char *bytes, size_t size, size_t count, void *reply);
    static size_t onSend(char *bytes, size_t size, size_t count, void *reply);
    size_t takeHeadLine(const QByteArray &line);

    void start();
    void startTransfer();
    void stopTransfer();
    curl_slist *requestHeaders() const;
    void setUpTls(CURL *easy);
    QNetworkProxy proxyOf(const QUrl &address) const;
    void setUpProxy(CURL *easy);
    void onProgressed();
    void onTransferFinished(CURL *easy, int result);
    void takeHead();
    bool retryWithCredentials(const QByteArray &challenge);
    QNetworkRequest::RedirectPolicy redirectPolicy() const;
    bool followRedirection(const QByteArray &location);
    QList<QSslError> sslErrorsOfTransfer() const;
    void saveCookies(const QList<RawHeaderPair> &pairs);
    void fail(NetworkError code, const QString &text);
    void failTooLong();
    void finishNow();
    QString source() const;

    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QIODevice> m_outgoing;
    QNetworkAccessManager::Operation m_operation;
    QNetworkRequest m_request;
    QPointer<CurlMultiDriver> m_driver;
    std::unique_ptr<CURL, EasyCleanup> m_easy;
    std::unique_ptr<curl_slist, ListCleanup> m_headerList;
    char m_curlError[256] = {};
    QTimer m_transferTimer; // restarts whenever anything moves
    QTimer m_wholeTimer; // runs from the start to the end of the answer
    bool m_started = false;
    // The times of a transfer run to its end, which no timer can end.
    QElapsedTimer m_sinceMoved;
    QElapsedTimer m_sinceAsked;
    QElapsedTimer m_sinceStarted;

    // What is sent: the outgoing data read at the start, sent again by a
    // hop that keeps the operation.
    QByteArray m_outgoingBytes;
    bool m_hasOutgoing = false;
    qint64 m_outgoingSent = 0;
    bool m_sentMore = false;

    // The head of the current hop, as curl hands it line by line.
    qint64 m_headBytes = 0;
    int m_headLines = 0;
    int m_status = 0;
    QByteArray m_reason;
    QList<QByteArray> m_lines;
    bool m_headReady = false; // curl is paused on its end
    bool m_endLinePending = false; // curl hands the end again when it goes on
    bool m_headTaken = false; // handed on: the body flows
    bool m_headTooLarge = false;
    QString m_headRefusal;
    QString m_statusRefusal;
    QList<QByteArray> m_headerNames;

    QByteArray m_unread;
    qint64 m_readBufferSize = 0;
    qint64 m_received = 0;
    qint64 m_total = -1;
    bool m_newBytes = false;
    bool m_moved = false; // anything came or went: the transfer is alive
    bool m_bodyPaused = false;
    bool m_discardBody = false;

    int m_redirectsLeft;
    bool m_urlCredentialsTried = false;
    QString m_user;
    QString m_password;
    long m_authMethods = 0;
    bool m_challengeAnswered = false;

    QSslConfiguration m_sslConfiguration;
    CurlHttpTls m_tls;
    bool m_tlsRetried = false;
    bool m_ended = false;
};
