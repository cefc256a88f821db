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
    // answer bounds it. A request that must end before get() returns, and
    // every other scheme, take the toolkit's way.
    const QString scheme = request.url().scheme().toLower();
    const bool http = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    QNetworkReply *inner = nullptr;
    if (http && !request.attribute(QNetworkRequest::SynchronousRequestAttribute).toBool()) {
        if (!m_curl)
            m_curl = new CurlMultiDriver(this);
        inner = new CurlHttpReply(this, m_curl, operation, bounded, outgoingData);
    } else {
        inner = QNetworkAccessManager::createRequest(operation, bounded, outgoingData);
    }
    // The answer is the manager's, as the toolkit's own replies are.
    const int headTimeout = qMax(m_headTimeoutMs, request.transferTimeout());
    return new BoundedNetworkReply(inner, maximum, headTimeout, this);
}
