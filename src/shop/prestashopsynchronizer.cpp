/*
 * Keeps a shop's address, a network manager and a JSON cache that is read and written on request.
 * The cache path is worked out anew for every load and save, so both need a parent project with a
 * root folder at that moment.
 */
#include "shop/prestashopsynchronizer.h"

#include "core/filesystemutil.h"
#include "model/webproject.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSaveFile>

PrestaShopSynchronizer::PrestaShopSynchronizer(QObject *parent)
    : QObject(parent)
{
}

PrestaShopSynchronizer *PrestaShopSynchronizer::current()
{
    const WebProject *project = WebProject::currentIfOpen();
    return project ? project->shopSynchronizer() : nullptr;
}

QNetworkAccessManager *PrestaShopSynchronizer::networkManager()
{
    // Created on first use; as a child of the synchroniser it is deleted with it.
    if (!m_networkManager)
        m_networkManager = new QNetworkAccessManager(this);
    return m_networkManager;
}

void PrestaShopSynchronizer::setShopUrl(const QString &url)
{
    if (url == m_shopUrl)
        return;
    // Stored before the signal, so a slot that calls shopUrl() gets the new address.
    m_shopUrl = url;
    emit shopUrlChanged(url);
}

QString PrestaShopSynchronizer::cacheFilePath() const
{
    const auto *project = qobject_cast<const WebProject *>(parent());
    if (!project || project->projectContext().rootFolder().isEmpty())
        return QString();
    return project->projectContext().cacheFolder() + QStringLiteral("prestashop.cache.json");
}

void PrestaShopSynchronizer::loadCacheFromDisk()
{
    // An empty path cannot be opened and ends in the same warning. After a failure m_cache keeps
    // what it held.
    QFile file(cacheFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s: Can not read cache", Q_FUNC_INFO);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        qWarning("%s: Can not unserialize cache", Q_FUNC_INFO);
        return;
    }
    m_cache = document.object();
}

void PrestaShopSynchronizer::saveCacheToDisk()
{
    const QString path = cacheFilePath();
    if (!path.isEmpty())
        FileSystemUtil::createPathForFile(path);
    // QSaveFile replaces the target only in commit(), so a failed write leaves the earlier cache
    // file intact.
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(m_cache).toJson()) < 0 || !file.commit())
        qWarning("%s: Can not serialize cache", Q_FUNC_INFO);
}
