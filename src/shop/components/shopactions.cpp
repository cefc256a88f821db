#include "shop/components/shopactions.h"

#include "core/foundation/prestashopjson.h"
#include "core/foundation/systemutil.h"
#include "editor/framework/applicationwindow.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/view/wysiwygview.h"
#include "market/payments/marketstockdialog.h"
#include "market/payments/marketstockscript.h"
#include "market/payments/productexportdialog.h"
#include "model/publication/shopinstallsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/webproject.h"
#include "shop/components/backofficeloginpage.h"
#include "shop/components/componentlayoutpair.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmdataprestashop.h"
#include "shop/installer/prestashopresources.h"
#include "shop/look/pscustomizationdialog.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWidget>

namespace {

// A component's data class, in the order the look customisation matches
// it, with the customisation page kind it opens.
struct ShopComponentKind
{
    const char *dataClass;
    int kind;
};
constexpr ShopComponentKind ShopComponentKinds[] = {
    {"TrelmDataPrestaShopAccount", 1},
    {"TrelmDataPrestaShopCart", 0},
    {"TrelmDataPrestaShopCurrency", 2},
    {"TrelmDataPrestaShop", 3},
};
constexpr int ProductCustomizationKind = 3;
constexpr int BackOfficeRequest = 0;
constexpr int LookRequest = 1;
const char RequestKindProperty[] = "PSActionTypeProperty";
const char RequestDataProperty[] = "PSActionTypeDataProperty";

QAction *makeAction(const QString &name, QWidget *window)
{
    auto *action = new QAction(window);
    action->setObjectName(name);
    return action;
}

} // namespace

ShopActions::ShopActions(QWidget *window, ApplicationWindow *application, MenuGroups &groups)
    : QObject(window)
    , mWindow(window)
    , mApplication(application)
    , mStockManager(makeAction(QLatin1String(WindowCommands::StockManager), window))
    , mBackOffice(makeAction(QLatin1String(WindowCommands::ShopBackOffice), window))
    , mLookEditor(makeAction(QLatin1String(WindowCommands::ShopLookEditor), window))
    , mProductExport(makeAction(QStringLiteral("actionZUMarketProductExporter"), window))
{
    mStockManager->setIcon(QIcon(QStringLiteral(":/images/actions/stock.png")));
    // The shop's back office and look are offered where the shop is being
    // developed only.
    mBackOffice->setVisible(developmentDataFolder());
    mLookEditor->setVisible(developmentDataFolder());
    retranslate();

    connect(mStockManager, &QAction::triggered, this, &ShopActions::editStock);
    connect(mBackOffice, &QAction::triggered, this, &ShopActions::openBackOffice);
    connect(mLookEditor, &QAction::triggered, this, &ShopActions::editLook);
    connect(mProductExport, &QAction::triggered, this, &ShopActions::exportProducts);

    using namespace WindowMenuGroups;
    groups.addAction(QLatin1String(SiteStock), mStockManager);
    groups.addAction(QLatin1String(ToolsShop), mBackOffice);
    groups.addAction(QLatin1String(ToolsShop), mLookEditor);
    groups.addAction(QLatin1String(ToolsProducts), mProductExport);

    mApiVersionTimer.setInterval(15000);
    mApiVersionTimer.setSingleShot(true);
    connect(&mApiVersionTimer, &QTimer::timeout, this, &ShopActions::checkApiVersionNow);
}

void ShopActions::retranslate()
{
    mStockManager->setText(tr("Stock Manager"));
    mBackOffice->setText(tr("E-market back office management"));
    mLookEditor->setText(tr("E-Market stylesheets editor"));
    mProductExport->setText(tr("ZU market product exporter"));
}

void ShopActions::editStock()
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project || !mApplication->askPageSaved())
        return;
    MarketStockDialog dialog(mWindow, mApplication->editedLanguage());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog has written the new stock into the items; their pages
    // are saved once each.
    QSet<QString> savedPages;
    const MarketStockEntryList entries = dialog.modifiedEntries();
    for (const MarketStockEntry &entry : entries) {
        QString page = entry.pageFileName();
        // An empty name would save the page being edited instead.
        if (page.isEmpty() || savedPages.contains(page))
            continue;
        savedPages.insert(page);
        project->savePage(page);
    }
    if (!project->touchGlobalResource(MarketStockScript::generatedFileName()))
        QMessageBox::warning(nullptr, QString(), tr("dev error on_pbStock_clicked"));
    project->save();
    if (auto *pageView = qobject_cast<WysiwygTrelmaticView *>(mApplication->view()))
        pageView->reloadCurrentPage();
}

void ShopActions::exportProducts()
{
    if (!WebProject::currentIfOpen() || !mApplication->askPageSaved())
        return;
    ProductExportDialog dialog(mWindow, mApplication->editedLanguage());
    dialog.exec();
}

void ShopActions::openBackOffice()
{
    if (mBackOfficeReply)
        return;
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return;
    // Read here, not by the shop client: sent past its bookkeeping.
    QNetworkAccessManager *manager = synchronizer->networkManager();
    QNetworkReply *reply =
        manager->get(QNetworkRequest(QUrl(synchronizer->adminFolderRequestUrl())));
    mBackOfficeReply = reply;
    reply->setProperty(RequestKindProperty, BackOfficeRequest);
    connect(reply, &QNetworkReply::finished, this, &ShopActions::shopRequestFinished);
}

void ShopActions::editLook()
{
    int kind = ProductCustomizationKind;
    QString layout;
    const WysiwygDataGeneric *first = nullptr;
    WysiwygView *view = mApplication->view();
    if (view && view->inspector()) {
        const QList<WysiwygModuleGeneric *> modules = view->inspector()->editedModules();
        if (!modules.isEmpty() && modules.first())
            first = modules.first()->data();
    }
    if (first) {
        const QString dataClass = first->className();
        for (const ShopComponentKind &entry : ShopComponentKinds) {
            if (dataClass.compare(QLatin1String(entry.dataClass), Qt::CaseInsensitive) == 0) {
                kind = entry.kind;
                break;
            }
        }
    }
    if (kind == ProductCustomizationKind) {
        if (const auto *productList = dynamic_cast<const TrelmDataPrestaShop *>(first))
            layout = productList->layout_name;
    }

    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (mLookReply || !synchronizer)
        return;
    // Read here, not by the shop client: sent past its bookkeeping.
    QNetworkAccessManager *manager = synchronizer->networkManager();
    QNetworkReply *reply =
        manager->get(QNetworkRequest(QUrl(synchronizer->adminFolderRequestUrl())));
    mLookReply = reply;
    ComponentLayoutPair pair;
    pair.componentType = kind;
    pair.layout = layout;
    reply->setProperty(RequestKindProperty, LookRequest);
    reply->setProperty(RequestDataProperty, QVariant::fromValue(pair));
    connect(reply, &QNetworkReply::finished, this, &ShopActions::shopRequestFinished);
}

void ShopActions::checkApiVersion()
{
    mApiVersionTimer.start();
}

void ShopActions::checkApiVersionNow()
{
    if (QApplication::activeModalWidget()) {
        mApiVersionTimer.start();
        return;
    }
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    const QString name = webSpace.name();
    const int site = webSpace.siteNumber();
    if (mCheckedSites.value(name).contains(site))
        return;
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return;
    connect(synchronizer, &PrestaShopSynchronizer::installStateReceived, this,
            &ShopActions::installStateReceived, Qt::UniqueConnection);
    mCheckedSites[name].insert(site);
    synchronizer->requestInstallState();
}

void ShopActions::installStateReceived(const QVariantMap &state)
{
    const QVariantMap data = state.value(QStringLiteral("data")).toMap();
    const QString prestaVersion = data.value(QStringLiteral("prestaVersion")).toString();
    const QString apiVersion = data.value(QStringLiteral("apiVersion")).toString();
    const QString carried = PrestaShopResources::getLocalApiVersion(prestaVersion);
    if (PrestaShopResources::compareVersions(apiVersion, carried) >= 0)
        return;
    const int answer = StylizedMessageBox::information(
        mWindow, QString(),
        tr("An api update is available for your shop.") + QLatin1Char('\n')
            + tr("Do you want to update it now?"),
        tr("If you choose 'no', you could do it later from the publishing parameters dialog."),
        QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    if (answer == QDialogButtonBox::Yes)
        emit publicationSettingsRequested(QStringLiteral("wPrestaShop"));
}

void ShopActions::shopRequestFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    bool valid = false;
    const QVariantMap answer = parseJson(reply->readAll(), &valid).toMap();
    const bool success = valid && answer.value(QStringLiteral("success")).toBool();
    const int kind = reply->property(RequestKindProperty).toInt();
    const ComponentLayoutPair pair(reply->property(RequestDataProperty));
    const QString detail = answer.contains(QStringLiteral("message"))
                               ? answer.value(QStringLiteral("message")).toString()
                               : reply->errorString();
    // The command accepts its next request once this one is gone.
    reply->deleteLater();

    QString message;
    if (success && kind == BackOfficeRequest) {
        PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
        UserSettings *settings = ApplicationSettings::instance().currentUserSettings();
        if (synchronizer && settings) {
            const ShopInstallSettings shop = settings->publicationSettings().shopInstallSettings;
            auto *page = new BackOfficeLoginPage(this);
            const QUrl url = page->write(
                synchronizer->backOfficeLoginUrl(answer.value(QStringLiteral("data")).toString()),
                shop.email, shop.adminPassword.text());
            if (url.isValid())
                QDesktopServices::openUrl(url);
            else {
                delete page;
                message = tr("Can't open the admin interface: the login page can't be written.");
            }
        } else {
            message = tr("Can't open the admin interface: the synchronizer is not available.");
        }
    } else if (success && kind == LookRequest) {
        PSCustomizationDialog dialog(pair.componentType, pair.layout, mWindow);
        dialog.exec();
    } else if (!success) {
        message = kind == BackOfficeRequest
                      ? tr("Can't found the admin interface (%1).").arg(detail)
                      : tr("Can't edit stylesheets, your PrestaShop installation seems invalid (%1).")
                            .arg(detail);
    }
    if (!message.isEmpty())
        StylizedMessageBox::warning(mWindow, QString(), message, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
