#pragma once

#include "core/foundation/boundednetworkaccessmanager.h"

#include <QHash>
#include <QSet>
#include <QUrl>
#include <QVariantMap>

class QAuthenticator;
class QByteArray;
class QIODevice;
class QNetworkProxy;
class QPixmap;
class QSslError;

// The transport of the shop's requests: JSON services, product pictures and
// installer calls. An address whose request of one kind is still in flight
// is not sent a second time; each finished request comes back decoded, as a
// JSON map or a picture, by signal. Every request bypasses the caches and
// gives up after a transfer timeout, so a dead shop never blocks an address
// for good. Other users of the manager (web pages) pass unchanged. Every
// answer, theirs included, is read within the manager's bound (the default
// one: far beyond any page of products or any picture of a shop).
class PrestaShopNetworkManager : public BoundedNetworkAccessManager
{
    Q_OBJECT

public:
    static constexpr int DefaultTransferTimeoutMs = 30000;
    static constexpr int DefaultPostTransferTimeoutMs = 120000;

    explicit PrestaShopNetworkManager(QObject *parent = nullptr);
    ~PrestaShopNetworkManager() override;

    // Each returns null, sending nothing, while the same address is in
    // flight for the same kind of request.
    QNetworkReply *get(const QNetworkRequest &request);
    QNetworkReply *getImage(const QNetworkRequest &request);
    // Posts the address's query as form data to the address without its
    // query; all queries of one script address share one slot.
    QNetworkReply *post(const QNetworkRequest &request);
    QNetworkReply *post(const QNetworkRequest &request, const QByteArray &data);
    QNetworkReply *post(const QNetworkRequest &request, QIODevice *data);

    // Milliseconds without data after which a request is abandoned; posts
    // (installer calls that run for a while) have their own limit.
    void setTransferTimeouts(int requestMs, int postMs);
    int requestTransferTimeout() const { return mRequestTimeoutMs; }
    int postTransferTimeout() const { return mPostTimeoutMs; }

signals:
    void jsonFinished(QNetworkReply *reply, const QVariantMap &map);
    void jsonFinished(QNetworkReply *reply, const QVariantMap &map, const QByteArray &content);
    void imageFinished(QNetworkReply *reply, const QPixmap &picture);
    void imageFinished(QNetworkReply *reply, const QPixmap &picture, const QByteArray &content);

private slots:
    void internal_finished(QNetworkReply *reply);
    void internal_authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void internal_proxyAuthenticationRequired(const QNetworkProxy &proxy,
                                              QAuthenticator *authenticator);
    void internal_sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    enum class Kind { Json, Image };

    QNetworkReply *track(QNetworkReply *reply, Kind kind, const QUrl &key);
    QSet<QUrl> &pendingUrls(Kind kind);
    QNetworkRequest withTimeout(QNetworkRequest request, int timeoutMs) const;

    QSet<QUrl> mPendingJsonUrls;
    QSet<QUrl> mPendingImageUrls;
    // Replies are told apart by identity, not by address: a get and a
    // getImage of one address, or an untracked post beside a tracked one,
    // each come back on their own path.
    struct Pending
    {
        Kind kind;
        QUrl key;
    };
    QHash<QNetworkReply *, Pending> mPendingReplies;
    int mRequestTimeoutMs = DefaultTransferTimeoutMs;
    int mPostTimeoutMs = DefaultPostTransferTimeoutMs;
};
