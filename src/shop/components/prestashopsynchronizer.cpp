#include "shop/components/prestashopsynchronizer.h"

#include "core/foundation/filesystemutil.h"
#include "core/serialization/md5.h"
#include "model/site/webproject.h"
#include "shop/components/prestashopjson.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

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
    if (!m_networkManager)
        m_networkManager = new QNetworkAccessManager(this);
    return m_networkManager;
}

void PrestaShopSynchronizer::setShopUrl(const QString &url)
{
    if (url == m_shopUrl)
        return;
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
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(m_cache).toJson()) < 0 || !file.commit())
        qWarning("%s: Can not serialize cache", Q_FUNC_INFO);
}

QString PrestaShopSynchronizer::adminFolderRequestUrl() const
{
    const WebProject *project = WebProject::currentIfOpen();
    if (!project) {
        qWarning("%s: No active project to generate url.", Q_FUNC_INFO);
        return QString();
    }
    const QString token = project->shopSecurityToken(project->shopInstallName());
    return QStringLiteral("%1/zu/?service=info&lang=en&q=backoffice&exp=%2")
        .arg(m_shopUrl, Md5::hexDigestLatin1(token));
}

QString PrestaShopSynchronizer::backOfficeLoginUrl(const QString &adminFolder) const
{
    return QStringLiteral("%1/%2/?controller=AdminLogin&redirect=AdminHome")
        .arg(m_shopUrl, QString::fromLatin1(QUrl::toPercentEncoding(adminFolder)));
}

QString PrestaShopSynchronizer::installStateUrl() const
{
    return QStringLiteral("%1/zu/?service=info&q=installState").arg(m_shopUrl);
}

void PrestaShopSynchronizer::requestInstallState()
{
    QNetworkRequest request{QUrl(installStateUrl())};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reply = networkManager()->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        bool ok = false;
        const QVariantMap state = parseJson(reply->readAll(), &ok).toMap();
        if (!ok || !state.value(QStringLiteral("success")).toBool()) {
            qWarning("%s: install state request failed: %s", Q_FUNC_INFO,
                     qPrintable(reply->errorString()));
            return;
        }
        emit installStateReceived(state);
    });
}
