/*
 * Sends a set of files through a remote file handler and decides what follows. start resets the
 * bars and hands the transfer state on; the handler's progress signals then move one bar by files
 * and the other by bytes. At the end, a cancel or failure leaves as an error, and a success calls
 * the settings page's next step, chosen by the step it is in at that moment. The settings page
 * must therefore set its step before it calls start.
 */
#include "shop/installer/prestashopstepuploader.h"

#include "shop/installer/prestashoptransferbar.h"
#include "shop/installer/publicationsettingsprestashop.h"
#include "shop/installer/remotefilehandler.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

PrestaShopStepUploader::PrestaShopStepUploader(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    mHandler = new RemoteFileHandler(this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PrestaShopStepUploader"));
    resize(400, 300);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addItem(new QSpacerItem(8, 95, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setValue(0);
    pbProgress->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(pbProgress);
    pbProgressUpload = new QProgressBar(this);
    pbProgressUpload->setObjectName(QStringLiteral("pbProgressUpload"));
    pbProgressUpload->setValue(0);
    pbProgressUpload->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(pbProgressUpload);
    verticalLayout->addItem(new QSpacerItem(8, 95, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(8, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbCancel = new QPushButton(tr("Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    horizontalLayout->addWidget(pbCancel);
    verticalLayout->addLayout(horizontalLayout);

    connect(pbCancel, &QPushButton::clicked, this, &PrestaShopStepUploader::on_pbCancel_clicked);
    connect(mHandler, &RemoteFileHandler::started, this, &PrestaShopStepUploader::handler_started);
    connect(mHandler, &RemoteFileHandler::progress, this,
            &PrestaShopStepUploader::handler_progress);
    connect(mHandler, &RemoteFileHandler::progressUpload, this,
            &PrestaShopStepUploader::handler_progressUpload);
    connect(mHandler, &RemoteFileHandler::finished, this,
            &PrestaShopStepUploader::handler_finished);
}

PrestaShopStepUploader::~PrestaShopStepUploader() = default;

bool PrestaShopStepUploader::isBusy() const
{
    return mHandler && mHandler->isRunning();
}

void PrestaShopStepUploader::start(const QVariant &data)
{
    // Tested before the bars are reset, so a second start doesn't disturb the display of the
    // running transfer.
    if (!mHandler || mHandler->isRunning())
        return;
    pbProgress->setValue(0);
    pbProgressUpload->setValue(0);
    mHandler->start(data.value<RemoteFileState>());
}

bool PrestaShopStepUploader::canClose()
{
    if (!isBusy())
        return true;
    // cancel only asks the handler to stop; handler_finished reports the end later, so this
    // attempt to close is refused.
    cancel();
    return false;
}

void PrestaShopStepUploader::cancel()
{
    if (isBusy())
        mHandler->cancel();
}

void PrestaShopStepUploader::on_pbCancel_clicked()
{
    cancel();
}

void PrestaShopStepUploader::handler_started()
{
}

void PrestaShopStepUploader::handler_progress(int current, int total)
{
    pbProgress->setMinimum(0);
    // The range goes in before the value, because a progress bar ignores a value outside its
    // range: file 30 of 40 would be lost while the maximum is still 10.
    pbProgress->setMaximum(total);
    pbProgress->setValue(current);
}

void PrestaShopStepUploader::handler_progressUpload(const QString &uri, qint64 transferred,
                                                    qint64 contentlength)
{
    // Takes what follows the last slash: "/www/autotests/index.php" gives "index.php".
    const QString fileName = uri.section(QLatin1Char('/'), -1);
    PrestaShopTransferBar::show(pbProgressUpload, transferred, contentlength,
                                tr("Uploading %1 - %p%").arg(fileName));
}

void PrestaShopStepUploader::handler_finished(bool success, bool aborted, const QString &message)
{
    // Tested before success, so that a cancel shows the cancel text and not the handler's message.
    if (aborted) {
        emit error(PageUploader, cancelByUserMessage(), StepIdle);
        return;
    }
    if (!success) {
        emit error(PageUploader, message, StepIdle);
        return;
    }
    PublicationSettingsPrestaShop *page = settingsPage();
    // A step other than idle can only come from a settings page, so page is not null in the cases
    // below that use it.
    const Step step = currentStep();
    switch (step) {
    case StepUploadingAutotests:
        page->executeAutotests();
        return;
    case StepUploadingInstaller:
        // An api update sends no shop archive, so there is nothing to unpack and the extensions
        // come next.
        if (page->isUpdatingApi())
            page->installExtensions();
        else
            page->uncompressPrestaShop();
        return;
    case StepCleaningUp:
        return;
    default:
        break;
    }
    qWarning("%s: Don't know what to do at step %d",
             "void PrestaShopStepUploader::handler_finished(bool, bool, const QString&)", int(step));
    // At the idle step the warning in the log is enough: no run is waiting for an answer.
    if (step != StepIdle)
        emit error(PageUploader, tr("Don't know what to do"), StepIdle);
}
