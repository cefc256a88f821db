#include "shop/installer/prestashopstepimporter.h"

#include "core/foundation/debugwidget.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "core/foundation/prestashopjson.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/publicationsettingsprestashop.h"
#include "shop/installer/remotefilehandler.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString importFolderName()
{
    return PrestaShopResources::autoTestsFolder() + QStringLiteral("Import");
}

} // namespace

PrestaShopStepImporter::PrestaShopStepImporter(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    mHandler = new RemoteFileHandler(this);
    connect(mHandler, &RemoteFileHandler::started, this, &PrestaShopStepImporter::handler_started);
    connect(mHandler, &RemoteFileHandler::finished, this,
            &PrestaShopStepImporter::handler_finished);
}

PrestaShopStepImporter::~PrestaShopStepImporter() = default;

bool PrestaShopStepImporter::isUploading() const
{
    return mHandler && mHandler->isRunning();
}

QString PrestaShopStepImporter::importFolderPath(const QString &path)
{
    const QString folder = QLatin1Char('/') + PrestaShopResources::autoTestsFolder();
    return QString(path).replace(folder, QLatin1Char('/') + importFolderName(), Qt::CaseSensitive);
}

void PrestaShopStepImporter::start(const QVariant &)
{
    if (isUploading())
        return;
    if (mUploaded) {
        discover();
        return;
    }
    PublicationSettingsPrestaShop *page = settingsPage();
    if (!page)
        return;
    connect(this, &PrestaShopStepImporter::importableShopsReceived, page,
            &PublicationSettingsPrestaShop::importer_importableShopsReceived,
            Qt::UniqueConnection);
    connect(this, &PrestaShopStepImporter::importedShop, page,
            &PublicationSettingsPrestaShop::importer_importedShop, Qt::UniqueConnection);
    mSecret.renew();
    mHandler->start(importUploadState());
}

bool PrestaShopStepImporter::canClose()
{
    if (isUploading()) {
        cancel();
        return false;
    }
    removeImportFolder();
    return true;
}

void PrestaShopStepImporter::cancel()
{
    if (isUploading())
        mHandler->cancel();
    removeImportFolder();
}

void PrestaShopStepImporter::handler_started()
{
}

void PrestaShopStepImporter::handler_finished(bool success, bool aborted, const QString &message)
{
    mUploaded = success && !aborted;
    if (mUploaded) {
        discover();
        return;
    }
    const QString origin =
        QStringLiteral("void PrestaShopStepImporter::handler_finished(bool, bool, const QString&)");
    DebugWidget::log(success ? QStringLiteral("true") : QStringLiteral("false"), origin);
    DebugWidget::log(message, origin);
}

QUrl PrestaShopStepImporter::requestUrl(const QString &service) const
{
    const PublicationSettingsPrestaShop *page = settingsPage();
    QString address =
        page && page->properties() ? page->properties()->publicUrl(true, false) : QString();
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    address += PrestaShopResources::remoteInstallerFolder();
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    address += importFolderName() + QLatin1Char('/');
    const QStringList versions = PrestaShopResources::supportedPrestaShopVersions();
    QUrl url(address + QStringLiteral("index.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("service"), service);
    query.addQueryItem(QStringLiteral("mode"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("presta_versions"), versions.join(QLatin1Char(',')));
    query.addQueryItem(QStringLiteral("presta_version"), versions.value(0));
    query.addQueryItem(QStringLiteral("zuSecret"), mSecret.value());
    query.addQueryItem(QStringLiteral("tmp"),
                       QString::number(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch()));
    url.setQuery(query);
    return url;
}

void PrestaShopStepImporter::discover()
{
    PrestaShopNetworkManager *manager = networkManager();
    if (!manager)
        return;
    QNetworkReply *reply = postQuery(manager, QNetworkRequest(requestUrl(
                                                  QStringLiteral("discover_install"))));
    connect(reply, &QNetworkReply::finished, this, &PrestaShopStepImporter::discoverReply_finished);
}

void PrestaShopStepImporter::importShop(const QString &shopName)
{
    PrestaShopNetworkManager *manager = networkManager();
    if (!manager)
        return;
    QUrl url = requestUrl(QStringLiteral("import_shop"));
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("shop_name"), shopName);
    url.setQuery(query);
    QNetworkReply *reply = postQuery(manager, QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this,
            &PrestaShopStepImporter::importShopReply_finished);
}

void PrestaShopStepImporter::discoverReply_finished()
{
    handleReply(QStringLiteral("shops"), "An error occurred while discovering your shops:\n%1\n%2",
                true);
}

void PrestaShopStepImporter::importShopReply_finished()
{
    handleReply(QStringLiteral("shop"), "An error occurred while importing your shop:\n%1\n%2",
                false);
}

void PrestaShopStepImporter::handleReply(const QString &key, const char *failureText, bool shops)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    bool ok = false;
    QVariantMap map;
    if (reply->error() == QNetworkReply::NoError) {
        bool parsed = false;
        map = parseJson(reply->readAll(), &parsed).toMap();
        if (parsed)
            ok = map.value(QStringLiteral("success")).toBool();
    }
    const QString text = map.value(QStringLiteral("message")).toString();
    if (ok) {
        const QVariantMap value = map.value(key).toMap();
        if (shops)
            emit importableShopsReceived(value);
        else
            emit importedShop(value);
    } else {
        const QString failure =
            QString::fromLatin1(failureText).arg(text, reply->errorString()).simplified();
        emit error(PageNone, failure, StepIdle);
    }
    reply->deleteLater();
}

void PrestaShopStepImporter::removeImportFolder()
{
    PublicationSettingsPrestaShop *page = settingsPage();
    // Without a secret no copy was ever sent.
    if (!page || mSecret.value().isEmpty())
        return;
    page->postAndWait(requestUrl(QStringLiteral("unexisting_service_to_delete_autotests_folder")));
}

RemoteFileState PrestaShopStepImporter::importUploadState() const
{
    QList<RemoteFileEntry> entries = PublicationSettingsPrestaShop::scriptEntries(mScripts);
    mSecret.appendUploadEntry(entries);
    RemoteFileState state;
    state.setLocalRoot(PrestaShopResources::installerPath(false));
    if (const PublicationSettingsPrestaShop *page = settingsPage()) {
        VFSConnectionInfo connection = page->autotestsConnectionInfo();
        connection.setPath(importFolderPath(connection.path));
        state.setConnectionInfo(connection);
    }
    state.setEntries(entries);
    return state;
}
