#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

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

signals:
    void shopUrlChanged(const QString &url);

private:
    QString cacheFilePath() const;

    QString m_shopUrl;
    QNetworkAccessManager *m_networkManager = nullptr;
    QJsonObject m_cache;
};
