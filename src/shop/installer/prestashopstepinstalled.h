#pragma once

#include "shop/installer/prestashopsteppage.h"

#include <QStringList>

class QComboBox;
class QLabel;

// The wizard page shown when a shop answers on the web space: the versions
// of the shop and of its module, and the installations found there, of
// which the user picks the one the site uses.
//
// This version lists and reports; the shop's summary comes later.
class PrestaShopStepInstalled : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepInstalled(QWidget *parent = nullptr);
    ~PrestaShopStepInstalled() override;

    // Lists the installations, selecting current; choosing another one
    // reports it by currentInstallationChanged.
    void setInstallations(const QStringList &installations, const QString &current);
    QStringList installations() const;

public slots:
    // data: the pair (shop version, module version) as a string list.
    void start(const QVariant &data) override;

private slots:
    void installation_activated(int index);

private:
    QLabel *mVersions = nullptr;
    QComboBox *mInstallations = nullptr;
};
