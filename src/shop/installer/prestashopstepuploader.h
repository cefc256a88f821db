#pragma once

#include "shop/installer/prestashopsteppage.h"

#include <QPointer>

class QProgressBar;
class QPushButton;
class RemoteFileHandler;

// The wizard page that sends the installer's files to the web space,
// showing the count of files done and the bytes of the file in transfer,
// and then hands over to the settings page's next step.
class PrestaShopStepUploader : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepUploader(QWidget *parent = nullptr);
    ~PrestaShopStepUploader() override;

    bool isBusy() const;

public slots:
    // data: the RemoteFileState of the transfer. Ignored while one runs.
    void start(const QVariant &data) override;
    // A busy page stops its transfer and answers false; the end of the
    // transfer is then reported as a cancel.
    bool canClose() override;
    void cancel() override;

    void on_pbCancel_clicked();
    void handler_started();
    void handler_progress(int current, int total);
    void handler_progressUpload(const QString &uri, qint64 transferred, qint64 contentlength);
    void handler_finished(bool success, bool aborted, const QString &message);

private:
    QPointer<RemoteFileHandler> mHandler;
    QProgressBar *pbProgress = nullptr;
    QProgressBar *pbProgressUpload = nullptr;
    QPushButton *pbCancel = nullptr;
};
