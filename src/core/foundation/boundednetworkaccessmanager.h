#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>

class CurlMultiDriver;

// A network access manager whose answers are all read within a bound (see
// BoundedNetworkReply): the manager's, or the request's own given by
// MaximumSizeAttribute. Answers come as the server sends them, never
// unpacked by the toolkit on the way: a packed answer of a few KB may
// unpack to gigabytes in one piece, before any bound can be checked.
// HTTP and HTTPS answers come through CurlHttpReply, whose heads are
// bounded too, those that must end before they are handed back included;
// other schemes take the toolkit's way.
class BoundedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // The bound of one request, in bytes (a qint64).
    static constexpr QNetworkRequest::Attribute MaximumSizeAttribute =
        QNetworkRequest::Attribute(QNetworkRequest::User + 1);
    static constexpr qint64 DefaultMaximumSize = 32 * 1024 * 1024;
    // The time a whole HTTP answer may take, in milliseconds (an int; 0:
    // only its stalls are bounded). Without it, the transfer timeout
    // bounds the whole answer as well as each stall.
    static constexpr QNetworkRequest::Attribute TransferTimeLimitAttribute =
        QNetworkRequest::Attribute(QNetworkRequest::User + 2);
    // Far beyond what any server takes before it answers.
    static constexpr int DefaultHeadTimeoutMs = 60000;

    explicit BoundedNetworkAccessManager(QObject *parent = nullptr);
    ~BoundedNetworkAccessManager() override;

    void setMaximumSize(qint64 bytes) { m_maximum = bytes; }
    qint64 maximumSize() const { return m_maximum; }
    // The time an answer's head may take (see BoundedNetworkReply); a
    // request's longer transfer timeout stands instead.
    void setHeadTimeout(int milliseconds) { m_headTimeoutMs = milliseconds; }
    int headTimeout() const { return m_headTimeoutMs; }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    qint64 m_maximum = DefaultMaximumSize;
    int m_headTimeoutMs = DefaultHeadTimeoutMs;
    // Runs the HTTP answers, which share its connections; made with the
    // first of them, so that it goes before them when the manager ends.
    QPointer<CurlMultiDriver> m_curl;
};
