#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QNetworkAccessManager;
class WebProject;

// The open site's connection to its shop: the shop's address and the disk
// cache of what was last fetched from it ("prestashop.cache.json" in the
// site's "$cache/" folder).
class PrestaShopSynchronizer : public QObject
{
    Q_OBJECT

public:
    // The cache lies in the folder of the site open in parent when parent is
    // a project.
    explicit PrestaShopSynchronizer(QObject *parent = nullptr);

    // The synchroniser of the site open in the current project; null when
    // no site is open.
    static PrestaShopSynchronizer *current();

    // The access manager through which the shop's pages and data are
    // fetched; owned by the synchroniser.
    QNetworkAccessManager *networkManager();

    QString shopUrl() const { return m_shopUrl; }
    // Does nothing when the address is unchanged.
    void setShopUrl(const QString &url);

    // Failures only leave a diagnostic.
    void loadCacheFromDisk();
    void saveCacheToDisk();

    QJsonObject cache() const { return m_cache; }

    // The shop API request that answers with the name of the back-office
    // folder, signed with the digest of the open site's shop token; empty
    // when no site is open.
    QString adminFolderRequestUrl() const;
    // The back office's login address for the folder. The credentials are
    // never part of it: the login form posts them (BackOfficeLoginPage).
    QString backOfficeLoginUrl(const QString &adminFolder) const;
    QString installStateUrl() const;
    // Asks the shop for its PrestaShop and API module versions; the decoded
    // answer comes with installStateReceived().
    void requestInstallState();

signals:
    void shopUrlChanged(const QString &url);
    void installStateReceived(const QVariantMap &state);

private:
    QString cacheFilePath() const;

    QString m_shopUrl;
    QNetworkAccessManager *m_networkManager = nullptr;
    QJsonObject m_cache;
};
