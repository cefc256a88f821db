#include "shop/installer/prestashopstepdownloader.h"

#include <QLabel>
#include <QVBoxLayout>

PrestaShopStepDownloader::PrestaShopStepDownloader(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    mState = new QLabel(this);
    mState->setObjectName(QStringLiteral("lState"));
    mState->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mState);
    layout->addStretch();
}

PrestaShopStepDownloader::~PrestaShopStepDownloader() = default;

void PrestaShopStepDownloader::start(const QVariant &)
{
    emit error(PageDownloader, tr("PrestaShop cannot be downloaded in this version yet."),
               StepIdle);
}
