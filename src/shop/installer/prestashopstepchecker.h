#pragma once

#include "shop/installer/prestashopsteppage.h"

#include <QPointer>

#include <memory>

class QNetworkReply;
namespace Ui {
class PrestaShopStepChecker;
}

// The wizard's first page: asks the shop-side module on the web space
// whether a shop is installed there, then asks for the installed page when
// one answers and for the configuration page otherwise.
class PrestaShopStepChecker : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepChecker(QWidget *parent = nullptr);
    ~PrestaShopStepChecker() override;

public slots:
    // data: the address (text) of the module's install-state service. A
    // start while a check is pending is ignored.
    void start(const QVariant &data) override;

private slots:
    void checking_finished();

private:
    // Logs why no shop answered and asks for the configuration page.
    void noShopAnswered(const QString &address, int status, int networkError,
                        const QByteArray &body);

    std::unique_ptr<Ui::PrestaShopStepChecker> ui;
    QPointer<QNetworkReply> mReply;
};
