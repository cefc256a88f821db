#include "shop/installer/prestashopstepchecker.h"
#include "ui_prestashopstepchecker.h"

#include "core/foundation/debugwidget.h"
#include "core/foundation/prestashopjson.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
const char finishedSignature[] = "void PrestaShopStepChecker::checking_finished()";
}

PrestaShopStepChecker::PrestaShopStepChecker(QWidget *parent)
    : PrestaShopStepPage(parent)
    , ui(std::make_unique<Ui::PrestaShopStepChecker>())
{
    const QString name = objectName();
    ui->setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
}

// A pending reply stays with its network manager, which releases it.
PrestaShopStepChecker::~PrestaShopStepChecker() = default;

void PrestaShopStepChecker::start(const QVariant &data)
{
    if (mReply)
        return;
    const QString address = data.toString();
    PrestaShopNetworkManager *manager = networkManager();
    if (!manager) {
        // Outside an installer settings page no shop can be asked.
        noShopAnswered(address, 0, QNetworkReply::UnknownNetworkError, QByteArray());
        return;
    }
    mReply = postQuery(manager, QNetworkRequest(QUrl(address)));
    connect(mReply.data(), &QNetworkReply::finished, this,
            &PrestaShopStepChecker::checking_finished);
}

void PrestaShopStepChecker::checking_finished()
{
    QNetworkReply *reply = mReply.data();
    if (!reply || reply != sender())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    bool ok = false;
    const QVariantMap json = parseJson(body, &ok).toMap();
    if (ok && json.value(QStringLiteral("success")).toBool()) {
        emit showRequested(PageChecker, PageInstalled, StepIdle);
        if (PublicationSettingsPrestaShop *page = settingsPage())
            page->handleCheckInstallation(json);
    } else {
        noShopAnswered(reply->request().url().toString(), status, reply->error(), body);
    }
    reply->deleteLater();
}

void PrestaShopStepChecker::noShopAnswered(const QString &address, int status,
                                           int networkError, const QByteArray &body)
{
    DebugWidget::log(QStringLiteral("%1 - %2 - %3").arg(address).arg(status).arg(networkError),
                     QString::fromLatin1(finishedSignature));
    DebugWidget::log(QString::fromUtf8(body), QString::fromLatin1(finishedSignature));
    emit showRequested(PageChecker, PageConfiguration, StepIdle);
}
