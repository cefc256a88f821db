#pragma once

#include "shop/installer/prestashopsteppage.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTemporaryFile>

class QNetworkAccessManager;
class QProgressBar;
class QPushButton;

// The wizard page that fetches the PrestaShop archive onto this computer,
// then asks the settings page to upload the installer.
//
// The archive is written under a temporary name beside its destination and
// takes the destination's name only once the server answered 200 with a
// PrestaShop archive (a zip holding "prestashop/"); on any failure nothing
// is left, so a broken file is never taken for a downloaded archive later.
// An archive that announces or brings more than MaximumArchiveSize is
// refused as it comes.
class PrestaShopStepDownloader : public PrestaShopStepPage
{
    Q_OBJECT

public:
    // Several times the size of any PrestaShop release.
    static constexpr qint64 MaximumArchiveSize = 512 * 1024 * 1024;

    explicit PrestaShopStepDownloader(QWidget *parent = nullptr);
    ~PrestaShopStepDownloader() override;

    // True from a start until the last download's objects are deleted.
    bool isBusy() const { return mReply || mFile; }

public slots:
    // data: the pair (address, local file) as a string list. Ignored while
    // busy.
    void start(const QVariant &data) override;
    // A busy page aborts its download and answers false.
    bool canClose() override;
    void cancel() override;

    void on_pbCancel_clicked();
    void download_downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void download_readyRead();
    void download_finished();

private:
    // Why the downloaded file can't be taken; empty when it can.
    QString archiveProblem() const;
    QNetworkAccessManager *manager();

    QPointer<QNetworkReply> mReply;
    QPointer<QTemporaryFile> mFile;
    QString mFileName;
    QString mDestination;
    // Serves a page that is used outside a settings page.
    QPointer<QNetworkAccessManager> mOwnManager;
    QProgressBar *pbProgressDownload = nullptr;
    QPushButton *pbCancel = nullptr;
};
