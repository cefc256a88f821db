#include "shop/installer/prestashopstepinstalled.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

PrestaShopStepInstalled::PrestaShopStepInstalled(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    mVersions = new QLabel(this);
    mVersions->setObjectName(QStringLiteral("lVersions"));
    mVersions->setWordWrap(true);
    mInstallations = new QComboBox(this);
    mInstallations->setObjectName(QStringLiteral("cbInstallations"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mVersions);
    layout->addWidget(mInstallations);
    layout->addStretch();
    connect(mInstallations, QOverload<int>::of(&QComboBox::activated), this,
            &PrestaShopStepInstalled::installation_activated);
}

PrestaShopStepInstalled::~PrestaShopStepInstalled() = default;

void PrestaShopStepInstalled::setInstallations(const QStringList &installations,
                                               const QString &current)
{
    const QSignalBlocker blocker(mInstallations);
    mInstallations->clear();
    mInstallations->addItems(installations);
    mInstallations->setCurrentIndex(installations.indexOf(current));
}

QStringList PrestaShopStepInstalled::installations() const
{
    QStringList names;
    for (int row = 0; row < mInstallations->count(); ++row)
        names << mInstallations->itemText(row);
    return names;
}

void PrestaShopStepInstalled::start(const QVariant &data)
{
    const QStringList versions = data.toStringList();
    mVersions->setText(tr("PrestaShop %1 with the Quillora module %2 is installed.")
                           .arg(versions.value(0), versions.value(1)));
}

void PrestaShopStepInstalled::installation_activated(int index)
{
    if (index >= 0)
        emit currentInstallationChanged(PageInstalled, mInstallations->itemText(index));
}
