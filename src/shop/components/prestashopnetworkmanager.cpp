/*
 * Sends requests and turns their replies into signals. A request is prepared, given a timeout and
 * checked against the pending addresses of its kind; track then records both the address and the
 * reply. The finished signal leads to internal_finished, which removes both records, decodes the
 * body and emits the result. The two records must change together, since an address left in its
 * set would be refused from then on.
 */
#include "shop/components/prestashopnetworkmanager.h"

#include "core/foundation/picturedecodingbound.h"
#include "core/foundation/prestashopjson.h"

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPixmap>
#include <QSslError>

PrestaShopNetworkManager::PrestaShopNetworkManager(QObject *parent)
    : BoundedNetworkAccessManager(parent)
{
    setObjectName(QStringLiteral("networkManager"));
    connect(this, &QNetworkAccessManager::authenticationRequired, this,
            &PrestaShopNetworkManager::internal_authenticationRequired);
    connect(this, &QNetworkAccessManager::finished, this,
            &PrestaShopNetworkManager::internal_finished);
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &PrestaShopNetworkManager::internal_proxyAuthenticationRequired);
    connect(this, &QNetworkAccessManager::sslErrors, this,
            &PrestaShopNetworkManager::internal_sslErrors);
}

PrestaShopNetworkManager::~PrestaShopNetworkManager() = default;

void PrestaShopNetworkManager::setTransferTimeouts(int requestMs, int postMs)
{
    mRequestTimeoutMs = requestMs;
    mPostTimeoutMs = postMs;
}

QNetworkRequest PrestaShopNetworkManager::withTimeout(QNetworkRequest request,
                                                      int timeoutMs) const
{
    // Zero means that no timeout is set, so a limit the caller put on the request is kept.
    if (request.transferTimeout() == 0)
        request.setTransferTimeout(timeoutMs);
    return request;
}

namespace {
// The shop's scripts read posted fields as a form; said so, rather than
// left to the network layer's guess and its warning.
QNetworkRequest asForm(QNetworkRequest request)
{
    if (!request.header(QNetworkRequest::ContentTypeHeader).isValid())
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
    return request;
}
} // namespace

QSet<QUrl> &PrestaShopNetworkManager::pendingUrls(Kind kind)
{
    return kind == Kind::Json ? mPendingJsonUrls : mPendingImageUrls;
}

QNetworkReply *PrestaShopNetworkManager::track(QNetworkReply *reply, Kind kind, const QUrl &key)
{
    // A null reply is not recorded: no finished signal would ever come to release its address.
    if (reply) {
        pendingUrls(kind).insert(key);
        mPendingReplies.insert(reply, Pending{kind, key});
    }
    return reply;
}

QNetworkReply *PrestaShopNetworkManager::get(const QNetworkRequest &request)
{
    // The prepared address is the key, both for this check and in track, so the two cannot
    // disagree.
    const QNetworkRequest prepared =
        withTimeout(prepareNoCacheRequest(this, request), mRequestTimeoutMs);
    if (mPendingJsonUrls.contains(prepared.url()))
        return nullptr;
    return track(QNetworkAccessManager::get(prepared), Kind::Json, prepared.url());
}

QNetworkReply *PrestaShopNetworkManager::getImage(const QNetworkRequest &request)
{
    const QNetworkRequest prepared =
        withTimeout(prepareNoCacheRequest(this, request), mRequestTimeoutMs);
    // Images have a set of their own, so a pending JSON request for the same address does not hold
    // this one back.
    if (mPendingImageUrls.contains(prepared.url()))
        return nullptr;
    return track(QNetworkAccessManager::get(prepared), Kind::Image, prepared.url());
}

QNetworkReply *PrestaShopNetworkManager::post(const QNetworkRequest &request)
{
    const QUrl url = request.url();
    // A fully encoded query is plain ASCII, so the Latin-1 conversion loses nothing.
    const QByteArray body = url.query(QUrl::FullyEncoded).toLatin1();
    QNetworkRequest prepared =
        asForm(withTimeout(prepareNoCacheRequest(this, request), mPostTimeoutMs));
    // Must precede the check: script.php?a=1 and script.php?a=2 both become script.php, so the
    // second is refused while the first runs.
    prepared.setUrl(QUrl(url.toString(QUrl::RemoveQuery)));
    if (mPendingJsonUrls.contains(prepared.url()))
        return nullptr;
    return track(QNetworkAccessManager::post(prepared, body), Kind::Json, prepared.url());
}

QNetworkReply *PrestaShopNetworkManager::post(const QNetworkRequest &request,
                                              const QByteArray &data)
{
    const QNetworkRequest prepared =
        asForm(withTimeout(prepareNoCacheRequest(this, request), mPostTimeoutMs));
    if (mPendingJsonUrls.contains(prepared.url()))
        return nullptr;
    return track(QNetworkAccessManager::post(prepared, data), Kind::Json, prepared.url());
}

QNetworkReply *PrestaShopNetworkManager::post(const QNetworkRequest &request, QIODevice *data)
{
    const QNetworkRequest prepared =
        asForm(withTimeout(prepareNoCacheRequest(this, request), mPostTimeoutMs));
    if (mPendingJsonUrls.contains(prepared.url()))
        return nullptr;
    // The device is read while the upload runs, so the caller must keep it open and alive until
    // the reply has finished.
    return track(QNetworkAccessManager::post(prepared, data), Kind::Json, prepared.url());
}

void PrestaShopNetworkManager::internal_finished(QNetworkReply *reply)
{
    const auto pending = mPendingReplies.constFind(reply);
    if (pending != mPendingReplies.constEnd()) {
        // Copied because erasing the entry invalidates the iterator. The address is released
        // before the signals go out, so a receiver can request it again from its slot.
        const Pending entry = pending.value();
        mPendingReplies.erase(pending);
        pendingUrls(entry.kind).remove(entry.key);
        const QByteArray body = reply->readAll();
        if (entry.kind == Kind::Json) {
            QVariantMap map;
            bool parsed = false;
            if (reply->error() == QNetworkReply::NoError)
                map = parseJson(body, &parsed).toMap();
            // An empty map counts as a failure too: a reply of {} or a JSON array parses, yet ends
            // here as "Invalid data."
            if (!parsed || map.isEmpty()) {
                map.insert(QStringLiteral("success"), false);
                map.insert(QStringLiteral("message"),
                           body.isEmpty() ? tr("Empty data.") : tr("Invalid data."));
            }
            // Inserted last, so the raw bytes replace a "content" field sent by the shop.
            map.insert(QStringLiteral("content"), body);
            // The network error takes precedence: a timeout with no body first gets "Empty data.",
            // then the reply's own error text.
            if (reply->error() != QNetworkReply::NoError && !reply->errorString().isEmpty())
                map.insert(QStringLiteral("message"), reply->errorString());
            // Both overloads fire for one reply, so a receiver connected to both runs twice. The
            // body is already consumed; the bytes are in the signal, no longer in the reply.
            emit jsonFinished(reply, map);
            emit jsonFinished(reply, map, body);
        } else {
            // The shop's answer is read within the decoding bound.
            const QPixmap picture = QPixmap::fromImage(
                PictureDecodingBound::readData(body, reply->url().toString()));
            emit imageFinished(reply, picture);
            emit imageFinished(reply, picture, body);
        }
    }
    // Runs for untracked replies as well. Deletion waits for the event loop, so receivers can use
    // the reply during the signal but must not keep the pointer.
    reply->deleteLater();
}

void PrestaShopNetworkManager::internal_authenticationRequired(QNetworkReply *, QAuthenticator *)
{
    // No credentials are ever supplied: the reply fails.
}

void PrestaShopNetworkManager::internal_proxyAuthenticationRequired(const QNetworkProxy &,
                                                                    QAuthenticator *)
{
}

void PrestaShopNetworkManager::internal_sslErrors(QNetworkReply *, const QList<QSslError> &)
{
    // The errors stay in force: the reply ends as a failed one.
}
