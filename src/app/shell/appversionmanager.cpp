#include "app/shell/appversionmanager.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/appversionlist.h"
#include "model/settings/installedversion.h"
#include "app/settings/uiupdate.h"
#include "core/foundation/asyncurldownload.h"
#include "core/foundation/applicationlinks.h"

#include <QDateTime>
#include <QPixmap>
#include <QWidget>

AppVersionManager::AppVersionManager(QObject *parent)
    : QObject(parent)
    , mDialogParent(qobject_cast<QWidget *>(parent))
{
}

AppVersionManager::~AppVersionManager() = default;

void AppVersionManager::checkForUpdate(bool interactive)
{
    mInteractive = interactive;
    // The dialog exists before the download starts: a download that fails at
    // once reports before download() returns.
    if (interactive) {
        createUpdateDialog();
        mUpdateDialog->setMessage(tr("Searching available updates."));
    }
    auto *download = new AsyncUrlDownload(this, true);
    connect(download, &AsyncUrlDownload::downloadFinished, this,
            &AppVersionManager::downloadFinished);
    download->download(QUrl(applicationLink(QStringLiteral("version"))));
    if (interactive && mUpdateDialog)
        mUpdateDialog->exec();
}

void AppVersionManager::createUpdateDialog()
{
    if (mUpdateDialog)
        return;
    mUpdateDialog = new UIUpdate(mDialogParent);
    mUpdateDialog->setLoadingIcon(true, QPixmap());
    connect(mUpdateDialog.data(), &QDialog::accepted, this,
            &AppVersionManager::sig_have_to_close_app);
}

void AppVersionManager::showFailure()
{
    if (!mInteractive || !mUpdateDialog)
        return;
    mUpdateDialog->setLoadingIcon(false, QPixmap(QStringLiteral(":/mod_update/warn.png")));
    mUpdateDialog->setMessage(tr("Can't contact update server !"));
    mUpdateDialog->loadChanges(true);
}

void AppVersionManager::downloadFinished(bool ok, const QByteArray &data)
{
    AppVersionList list;
    if (!ok || !list.read(data)) {
        showFailure();
        return;
    }
    AppVersion newest;
    AppVersion installed;
    if (!list.firstUsableVersion(&newest) || !InstalledVersion::read(&installed)) {
        // Nothing to compare: an open dialog must not look as if it were
        // still searching.
        showFailure();
        return;
    }

    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setLastSuccessfulCheckingUpdate(QDateTime::currentDateTime());
    settings.save();

    const bool newer = newest > installed;
    if (!mInteractive && newer && newest.autoNotification())
        createUpdateDialog();
    if (!mUpdateDialog)
        return;

    mOfferedVersion = newest;
    mUpdateDialog->setVersion(newest);
    mUpdateDialog->setLoadingIcon(false, QPixmap(QStringLiteral(":/mod_backup/ok.png")));
    if (newer) {
        mUpdateDialog->setMessage(
            tr("A new version is available (%1).\nClick on \"Details\" for more informations.")
                .arg(newest.toString()));
        mUpdateDialog->setDownloadEnabled(true);
        mUpdateDialog->loadChanges(false);
    } else {
        mUpdateDialog->setMessage(tr("You own the last version of trelmatic!"));
        mUpdateDialog->loadChanges(true);
    }
    if (!mUpdateDialog->isVisible()) {
        // Run from the event loop, not inside the download's report: the
        // download object is still at work until its report returns.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (mUpdateDialog && !mUpdateDialog->isVisible())
                    mUpdateDialog->exec();
            },
            Qt::QueuedConnection);
    }
}

QUrl AppVersionManager::offeredDownloadUrl() const
{
    const QUrl downloads(applicationLink(QStringLiteral("download_url")));
    const QUrl offered(mOfferedVersion.url());
    // A tampered list must not hand any address to the desktop: only a
    // secure address on the product's own site is opened.
    const QString host = offered.host().toLower();
    const bool productHost =
        !host.isEmpty()
        && (host == downloads.host().toLower()
            || host == QUrl(applicationLink(QStringLiteral("resources"))).host().toLower());
    if (offered.isValid() && offered.scheme() == QLatin1String("https") && productHost)
        return offered;
    return downloads;
}
