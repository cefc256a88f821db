#include "shop/installer/prestashopstepinstaller.h"

#include <QLabel>
#include <QVBoxLayout>

PrestaShopStepInstaller::PrestaShopStepInstaller(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    mState = new QLabel(this);
    mState->setObjectName(QStringLiteral("lState"));
    mState->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mState);
    layout->addStretch();
}

PrestaShopStepInstaller::~PrestaShopStepInstaller() = default;

void PrestaShopStepInstaller::start(const QVariant &data)
{
    mAddress = data.toString();
    mState->setText(tr("PrestaShop's installation page cannot be shown in this version yet."));
}
