#pragma once

#include "shop/installer/prestashopsteppage.h"

class QLabel;

// The wizard page that sends the installer's files to the web space.
//
// This version transfers nothing yet: a started upload stays pending until
// it is cancelled, so that closing the dialog meets a busy page.
class PrestaShopStepUploader : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepUploader(QWidget *parent = nullptr);
    ~PrestaShopStepUploader() override;

    bool isBusy() const { return mBusy; }

public slots:
    // data: the RemoteFileState of the files to send.
    void start(const QVariant &data) override;
    // A busy page stops its upload and answers false.
    bool canClose() override;
    void cancel() override;

private:
    QLabel *mState = nullptr;
    bool mBusy = false;
};
