/*
 * Shows one text in a label, with the format chosen by the setter that is called.
 */
#include "shop/installer/prestashopstepmessage.h"
#include "ui_prestashopstepmessage.h"

#include <QDesktopServices>
#include <QUrl>

PrestaShopStepMessage::PrestaShopStepMessage(QWidget *parent)
    : PrestaShopStepPage(parent)
    , ui(std::make_unique<Ui::PrestaShopStepMessage>())
{
    const QString name = objectName();
    ui->setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
}

PrestaShopStepMessage::~PrestaShopStepMessage() = default;

void PrestaShopStepMessage::setText(QString text)
{
    // Set again on each call, because an earlier setPlainText leaves the label in plain mode.
    ui->lInformations->setTextFormat(Qt::AutoText);
    ui->lInformations->setText(text);
}

void PrestaShopStepMessage::setPlainText(QString text)
{
    ui->lInformations->setTextFormat(Qt::PlainText);
    ui->lInformations->setText(text);
}

// setupUi connects this slot by its name, so it must be renamed together with the label.
void PrestaShopStepMessage::on_lInformations_linkActivated(QString link)
{
    const QUrl url(link);
    // Only web pages open; mail and relative links are not followed.
    if (url.scheme().toLower().startsWith(QLatin1String("http")))
        QDesktopServices::openUrl(url);
}
