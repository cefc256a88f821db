#include "core/foundation/boundednetworkaccessmanager.h"

#include "core/foundation/boundednetworkreply.h"
#include "core/foundation/curlhttpreply.h"
#include "core/foundation/curlmultidriver.h"

BoundedNetworkAccessManager::BoundedNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

BoundedNetworkAccessManager::~BoundedNetworkAccessManager() = default;

QNetworkReply *BoundedNetworkAccessManager::createRequest(Operation operation,
                                                          const QNetworkRequest &request,
                                                          QIODevice *outgoingData)
{
    QNetworkRequest bounded(request);
    // Asked for in a form of its own, the answer is handed on as it came.
    if (!bounded.hasRawHeader("Accept-Encoding"))
        bounded.setRawHeader("Accept-Encoding", "identity");
    const QVariant own = request.attribute(MaximumSizeAttribute);
    const qint64 maximum = own.isValid() ? own.toLongLong() : m_maximum;
    // The toolkit reads an HTTP answer's head without a bound: curl's
    // answer bounds it. Every other scheme takes the toolkit's way.
    const QString scheme = request.url().scheme().toLower();
    const bool http = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const int headTimeout = qMax(m_headTimeoutMs, request.transferTimeout());
    if (!http) {
        // The answer is the manager's, as the toolkit's own replies are.
        return new BoundedNetworkReply(
            QNetworkAccessManager::createRequest(operation, bounded, outgoingData), maximum,
            headTimeout, this);
    }
    // A request that must end before it is handed back (a page script's
    // that waits) runs here, on connections of its own, and nothing else
    // runs meanwhile.
    const bool synchronous = request.attribute(QNetworkRequest::SynchronousRequestAttribute).toBool();
    if (!synchronous && !m_curl)
        m_curl = new CurlMultiDriver(this);
    CurlMultiDriver *driver =
        synchronous ? new CurlMultiDriver(nullptr, CurlMultiDriver::Mode::Blocking) : m_curl.data();
    auto *inner = new CurlHttpReply(this, driver, operation, bounded, outgoingData);
    if (synchronous)
        driver->setParent(inner);
    auto *reply = new BoundedNetworkReply(inner, maximum, headTimeout, this);
    if (synchronous)
        inner->runToEnd(headTimeout);
    return reply;
}
