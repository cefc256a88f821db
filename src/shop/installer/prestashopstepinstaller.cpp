/*
 * Runs the web installer in an embedded web view and reports how loading it ended. start loads the
 * address it is given. When the load finishes, a page without an error sends the settings page on
 * to the extensions, and anything else asks for this same page again at the idle step. The Cancel
 * button announces the cancel to the settings page first and then stops the view.
 */
#include "shop/installer/prestashopstepinstaller.h"

#include "shop/components/prestashopnetworkmanager.h"
#include "shop/installer/prestashopinstallerwebview.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWebPage>

PrestaShopStepInstaller::PrestaShopStepInstaller(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PrestaShopStepInstaller"));
    resize(400, 300);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    psWebView = new PrestaShopInstallerWebView(this);
    psWebView->setObjectName(QStringLiteral("psWebView"));
    psWebView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout->addWidget(psWebView);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbCancel = new QPushButton(tr("Cancel"), widget);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    horizontalLayout->addWidget(pbCancel);
    verticalLayout->addWidget(widget);

    connect(psWebView, &QWebView::loadStarted, this,
            &PrestaShopStepInstaller::on_psWebView_loadStarted);
    connect(psWebView, &QWebView::loadFinished, this,
            &PrestaShopStepInstaller::on_psWebView_loadFinished);
    connect(pbCancel, &QPushButton::clicked, this, &PrestaShopStepInstaller::on_pbCancel_clicked);
}

PrestaShopStepInstaller::~PrestaShopStepInstaller() = default;

void PrestaShopStepInstaller::start(const QVariant &data)
{
    // The installer's requests share the cookies of the settings page's.
    PrestaShopNetworkManager *manager = networkManager();
    // Outside a settings page there is no manager and the view keeps its own; the comparison
    // avoids setting the same one again on a second start.
    if (manager && psWebView->page()->networkAccessManager() != manager)
        psWebView->page()->setNetworkAccessManager(manager);
    psWebView->load(QUrl(data.toString()));
    pbCancel->show();
}

bool PrestaShopStepInstaller::canClose()
{
    return true;
}

void PrestaShopStepInstaller::cancel()
{
    psWebView->stop();
}

void PrestaShopStepInstaller::on_psWebView_loadStarted()
{
}

void PrestaShopStepInstaller::on_psWebView_loadFinished(bool ok)
{
    pbCancel->hide();
    const bool failed = psWebView->contentHasError();
    // Both tests count: a load can succeed and still bring a page for which contentHasError
    // answers true.
    if (ok && !failed) {
        if (PublicationSettingsPrestaShop *page = settingsPage())
            page->installExtensions();
        return;
    }
    // The page stays the same, but the idle step makes the settings page hide the step display and
    // enable the dialog's buttons again.
    emit showRequested(PageInstaller, PageInstaller, StepIdle);
}

void PrestaShopStepInstaller::on_pbCancel_clicked()
{
    // Hidden before the signal, because the settings page's handler waits for a server's reply
    // before it returns.
    pbCancel->hide();
    emit cancelRequested(PageInstaller, StepIdle);
    cancel();
}
