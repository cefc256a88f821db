#include "shop/installer/prestashopstepuploader.h"

#include <QLabel>
#include <QVBoxLayout>

PrestaShopStepUploader::PrestaShopStepUploader(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    mState = new QLabel(this);
    mState->setObjectName(QStringLiteral("lState"));
    mState->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mState);
    layout->addStretch();
}

PrestaShopStepUploader::~PrestaShopStepUploader() = default;

void PrestaShopStepUploader::start(const QVariant &)
{
    mBusy = true;
    mState->setText(tr("The installer's files cannot be sent in this version yet."));
}

bool PrestaShopStepUploader::canClose()
{
    if (!mBusy)
        return true;
    cancel();
    return false;
}

void PrestaShopStepUploader::cancel()
{
    mBusy = false;
}
