#include "shop/installer/prestashopstepdownloader.h"

#include "core/foundation/boundednetworkaccessmanager.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/installer/prestashoptransferbar.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <quazip/quazip.h>

PrestaShopStepDownloader::PrestaShopStepDownloader(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PrestaShopStepDownloader"));
    resize(400, 300);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addItem(new QSpacerItem(8, 82, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pbProgressDownload = new QProgressBar(this);
    pbProgressDownload->setObjectName(QStringLiteral("pbProgressDownload"));
    pbProgressDownload->setValue(0);
    pbProgressDownload->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(pbProgressDownload);
    verticalLayout->addItem(new QSpacerItem(8, 83, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout->addItem(new QSpacerItem(8, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbCancel = new QPushButton(tr("Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    horizontalLayout->addWidget(pbCancel);
    verticalLayout->addLayout(horizontalLayout);
    connect(pbCancel, &QPushButton::clicked, this, &PrestaShopStepDownloader::on_pbCancel_clicked);
}

PrestaShopStepDownloader::~PrestaShopStepDownloader()
{
    if (mReply) {
        mReply->disconnect(this);
        mReply->abort();
        mReply->deleteLater();
    }
}

QNetworkAccessManager *PrestaShopStepDownloader::manager()
{
    if (QNetworkAccessManager *shared = networkManager())
        return shared;
    if (!mOwnManager)
        mOwnManager = new BoundedNetworkAccessManager(this);
    return mOwnManager;
}

void PrestaShopStepDownloader::start(const QVariant &data)
{
    if (mReply || mFile)
        return;
    const QStringList pair = data.toStringList();
    const QString address = pair.value(0);
    mDestination = pair.value(1);
    mFileName = QFileInfo(mDestination).fileName();
    pbProgressDownload->setValue(0);

    mFile = new QTemporaryFile(mDestination + QStringLiteral(".XXXXXX.part"), this);
    if (!mFile->open()) {
        mFile->deleteLater();
        emit error(PageDownloader, tr("Can't create '%1' file.").arg(mFileName), StepIdle);
        return;
    }
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Ends a download that stalls; a slow but living one goes on, for an
    // hour at most.
    request.setTransferTimeout(PrestaShopNetworkManager::DefaultTransferTimeoutMs);
    request.setAttribute(BoundedNetworkAccessManager::TransferTimeLimitAttribute, 60 * 60 * 1000);
    request.setAttribute(BoundedNetworkAccessManager::MaximumSizeAttribute, MaximumArchiveSize);
    mReply = manager()->get(request);
    connect(mReply, &QNetworkReply::downloadProgress, this,
            &PrestaShopStepDownloader::download_downloadProgress);
    connect(mReply, &QNetworkReply::readyRead, this, &PrestaShopStepDownloader::download_readyRead);
    connect(mReply, &QNetworkReply::finished, this, &PrestaShopStepDownloader::download_finished);
}

bool PrestaShopStepDownloader::canClose()
{
    if (!mReply)
        return true;
    cancel();
    return false;
}

void PrestaShopStepDownloader::cancel()
{
    if (mReply && mReply->isRunning())
        mReply->abort();
}

void PrestaShopStepDownloader::on_pbCancel_clicked()
{
    cancel();
}

void PrestaShopStepDownloader::download_downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    PrestaShopTransferBar::show(pbProgressDownload, bytesReceived, bytesTotal,
                                tr("Downloading %1 - %p%").arg(mFileName));
}

void PrestaShopStepDownloader::download_readyRead()
{
    if (!mReply || !mFile)
        return;
    if (mFile->write(mReply->readAll()) == -1)
        mReply->abort();
}

QString PrestaShopStepDownloader::archiveProblem() const
{
    const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200)
        return tr("The server answered %1 instead of the PrestaShop archive.").arg(status);
    if (mFile->error() != QFileDevice::NoError)
        return mFile->errorString();
    QuaZip zip(mFile->fileName());
    if (zip.open(QuaZip::mdUnzip)) {
        const QStringList names = zip.getFileNameList();
        zip.close();
        for (const QString &name : names) {
            if (name.startsWith(QLatin1String("prestashop/")))
                return QString();
        }
    }
    return tr("'%1' is not a PrestaShop archive.").arg(mFileName);
}

void PrestaShopStepDownloader::download_finished()
{
    QNetworkReply *reply = mReply;
    if (!reply || !mFile)
        return;
    mFile->flush();
    QString problem;
    if (reply->error() != QNetworkReply::NoError)
        problem = reply->errorString();
    else
        problem = archiveProblem();
    mFile->close();

    bool moved = false;
    if (problem.isEmpty()) {
        QFile::remove(mDestination);
        moved = mFile->rename(mDestination);
        if (moved)
            mFile->setAutoRemove(false);
        else
            problem = tr("Can't create '%1' file.").arg(mFileName);
    }
    // The temporary file goes with its object unless it took its place.
    mFile->deleteLater();
    reply->disconnect(this);
    reply->deleteLater();

    if (!moved) {
        emit error(PageDownloader, problem, StepIdle);
        return;
    }
    if (PublicationSettingsPrestaShop *page = settingsPage())
        page->uploadInstaller();
}
