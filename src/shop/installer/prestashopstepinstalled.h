#pragma once

#include "shop/installer/prestashopsteppage.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

// The wizard page shown when a shop answers on the web space: the versions
// of the shop and of its module with a link to the back office, the
// properties used at the last installation, and the installations found
// there, of which the user picks the one the site works with.
class PrestaShopStepInstalled : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepInstalled(QWidget *parent = nullptr);
    ~PrestaShopStepInstalled() override;

    // Lists the installations and current (added when missing and not
    // empty), selecting current; the choice is shown only when there is
    // something to choose.
    void setInstallations(const QStringList &installs, const QString &current);
    QStringList installations() const;

public slots:
    // data: the pair (shop version, module version) as a string list.
    void start(const QVariant &data) override;

    void on_lLoadingInformation_linkActivated(const QString &link);
    void on_cbInstalls_activated(const QString &text);

private:
    QLabel *lLoadingInformation = nullptr;
    QGroupBox *gbProperties = nullptr;
    QLabel *lVariables = nullptr;
    QWidget *wInstalls = nullptr;
    QLabel *lInstalls = nullptr;
    QComboBox *cbInstalls = nullptr;
};
