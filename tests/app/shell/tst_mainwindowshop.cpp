/*
 * Drives a real MainWindow with a site open and checks what its shop side requests, opens, reloads
 * and generates. Each test first chooses a web space, then opens the site, and only then gives the
 * current PrestaShopSynchronizer its shop address. Dialogs are handled by a DialogDriver while
 * they are up, so results come back through captured locals that the test polls with the QTRY
 * macros. Requests are observed through the finished signal of the synchronizer's network manager,
 * and component reloads through webkitLoadStarted on two kinds of test box registered here.
 */
#include "app/dialogs/sitepropertiesactions.h"
#include "app/shell/sitesession.h"
#include "app/themes/themeactions.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/mainwindow.h"
#include "model/settings/usersettings.h"
#include "model/settings/imagesettings.h"
#include "app/themes/webthemeeditor.h"
#include "app/dialogs/websitepropertiesdlg.h"
#include "core/language/languagesupport.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/site/trelmdatageneric.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/search/searchindexresource.h"
#include "model/resources/sitemapresource.h"
#include "model/market/marketitem.h"
#include "market/payments/marketstockdialog.h"
#include "components/marketitems/simplemarketstockitemeditor.h"
#include "publishing/publisher/publicationactions.h"
#include "publishing/publisher/publisher.h"
#include "widgets/styled/stylizedbutton.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/generationresource.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "model/resources/webspacedescriptor.h"
#include "publishing/hosting/webspacemanagementdialog.h"
#include "publishing/hosting/webspacemanagementtreeitem.h"
#include "publishing/hosting/webspacemanagementtreeview.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/prestashopstepinstalled.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/shopactions.h"
#include "editor/framework/applicationwindow.h"
#include "shop/components/shopconnection.h"
#include "shop/components/prestashopcustomizationinspector.h"
#include "shop/components/trelmdataprestashop.h"
#include "shop/look/pscustomizationdialog.h"
#include "shop/look/pscustomizationpageproduct.h"
#include "shop/look/psexposablepropertygrouplistmodel.h"
#include "shop/look/pscustomizationpage.h"
#include "editor/rendermodule.h"
#include "support/dialogdriver.h"
#include "support/generationrun.h"
#include "support/modaldialogwatcher.h"
#include "support/mainwindowpublishingfixture.h"
#include "support/phpwebserver.h"
#include "support/publishedurlcatcher.h"
#include "support/sitefiles.h"
#include "support/standinprogram.h"
#include "support/testfiles.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "testpaths.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>
#include <QSpinBox>
#include <QTreeView>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QWebPage>
#include <QtTest>

#include <unistd.h>

#include <functional>
#include <vector>

// A box that is no shop component, and one whose editor object renders again
// when the shop says so, as the shop's components do.
class TestDataBox : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // The context goes unused: both box classes give the same markup, so in the tests they differ
    // only by the module they create.
    QString generateHtml(HTMLElementTemplateContext *) override { return QStringLiteral("<div>box</div>"); }
    WysiwygModuleGeneric *createModule() override { return new RenderModule; }
};

// A render module that reloads itself when the synchronizer of the current project emits
// componentsReloadRequested.
class ShopRenderModule : public RenderModule
{
public:
    void initComponent(bool isNew) override
    {
        RenderModule::initComponent(isNew);
        // The synchronizer is looked up once, at this moment, so the right project must already be
        // current when the box is placed. With this module as the receiver, Qt drops the
        // connection when the module is destroyed.
        connect(ShopConnection::synchronizerOf(WebProject::current()),
                &PrestaShopSynchronizer::componentsReloadRequested, this,
                &TrelmModuleGeneric::reloadWebKitRenderer);
    }
};

class TestDataPrestaShopBox : public TestDataBox
{
    QUILLORA_XML_CLASS

public:
    // The only difference from the base class, which leaves TestDataBox as the control case that
    // must not react to the shop.
    WysiwygModuleGeneric *createModule() override { return new ShopRenderModule; }
};

// Registration makes both classes known by name, which is how placeBox() asks the scene for them.
QUILLORA_REGISTER_XML_CLASS(TestDataBox);
QUILLORA_REGISTER_XML_CLASS(TestDataPrestaShopBox);

namespace {

// A box placed on the open page; its own first load is cancelled, so that
// only later loads count.
RenderModule *placeBox(MainWindow &window, const QString &className)
{
    // This object only serves to produce the XML dump. The class that gets created is the one
    // named by className, so the dump of a plain TestDataBox also fills a TestDataPrestaShopBox.
    TestDataBox data;
    data.geometry.pos = QPoint(10, 10);
    data.geometry.size = QSize(60, 30);
    WysiwygScene *scene = window.view()->scene();
    const QString id =
        scene->createComponent(className, data.toXmlString("dump", true), true, QString(), false);
    // Finds the item through the id that createComponent() returned. A missing item or a module of
    // another type ends as nullptr, which the callers check before they attach their spies.
    WysiwygComponent *item = scene->componentById(id);
    auto *module = item ? dynamic_cast<RenderModule *>(item->module()) : nullptr;
    if (module)
        module->dropPlacementLoad();
    return module;
}

} // namespace

// The shop of the site open in the main window, against a stub of its API
// module: its update offer, its components' reloads, its back office and
// the editors of its look.
class tst_MainWindowShop : public QObject, public MainWindowPublishingFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs the first two slots once for the whole class, and init() and cleanup() around
    // every test function and every data row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void shopUpdateIsOfferedOncePerSiteAndRun();
    void shopRefreshWithNothingHeldOnlyReloadsTheShopComponents();
    void backOfficeLoginKeepsThePasswordOutOfAddresses();
    void installedPageOpensTheBackOffice();
    void failedPublicationReloadsTheShopComponents();
    void styleSheetsWithoutComponentOpenTheProductPage();
    void editPropertiesOpensTheSelectedKindsPage_data();
    void editPropertiesOpensTheSelectedKindsPage();

    void styleSheetsStoredThenGenerated();
};

void tst_MainWindowShop::initTestCase()
{
    enterInstallation();
    startShop();
}

void tst_MainWindowShop::cleanupTestCase()
{
    // The reverse of initTestCase(): the shop stops before the installation it was started in is
    // left.
    stopShop();
    leaveInstallation();
}

void tst_MainWindowShop::init()
{
    // Runs before every test and every data row, so none of them has to write the site itself.
    writeSite();
}

void tst_MainWindowShop::cleanup()
{
    // URL handlers are set for the whole process, and two tests set them for file and http. Qt
    // Test calls this after a failed test as well, where the rest of the test body is skipped.
    forgetUrlHandlers();
}

// Asks for the version check twice in one window and expects one request and one message box in
// total.
void tst_MainWindowShop::shopUpdateIsOfferedOncePerSiteAndRun()
{
    useWebSpace(Host::Custom);
    MainWindow window;
    QVERIFY(openSite(window));
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    QVERIFY(synchronizer);
    // The extra path keeps this shop address apart from the plain m_shopUrl that the other tests
    // set.
    synchronizer->setShopUrl(m_shopUrl + QStringLiteral("/offered-once"));
    // What the application asks is counted on its side: the HTTP layer may
    // send a request again on a fresh connection when the stub server drops
    // one, and that is not the application asking twice.
    int installStateRequests = 0;
    connect(synchronizer->networkManager(), &QNetworkAccessManager::finished, this,
            [&installStateRequests](QNetworkReply *reply) {
                // Only replies whose q item is installState count; other traffic of the same
                // network manager passes uncounted.
                if (QUrlQuery(reply->url()).queryItemValue("q") == "installState")
                    ++installStateRequests;
            });
    DialogDriver driver(QDialogButtonBox::No);

    // The shop reports its PrestaShop version and no API module version:
    // the carried module is newer. The check waits while a modal dialog is
    // open (the site's loading dialog may still be closing).
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
    window.findChild<ShopActions *>()->checkApiVersionNow();
    // The offer rests on the shop's answer, so once its box is noted the request counter can be
    // compared without a further wait.
    QTRY_COMPARE_WITH_TIMEOUT(driver.boxes.size(), 1, 10000);
    QVERIFY(driver.boxes.first().startsWith("An api update is available for your shop."));
    QCOMPARE(installStateRequests, 1);

    // The same site is not asked again during the run.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
    window.findChild<ShopActions *>()->checkApiVersionNow();
    // No signal tells that nothing was sent. The pause gives a wrong second request the time to
    // finish and raise the counter from 1 to 2.
    QTest::qWait(300);
    QCOMPARE(installStateRequests, 1);
    QCOMPARE(driver.boxes.size(), 1);
}

// The cache update with nothing held asks the shop nothing; the shop
// components on the open page render again, the others stay as they are.
void tst_MainWindowShop::shopRefreshWithNothingHeldOnlyReloadsTheShopComponents()
{
    useWebSpace(Host::Custom);
    MainWindow window;
    QVERIFY(openSite(window));
    QVERIFY(window.view());
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    QVERIFY(synchronizer);
    synchronizer->setShopUrl(m_shopUrl);
    int shopRequests = 0;
    connect(synchronizer->networkManager(), &QNetworkAccessManager::finished, this,
            [&shopRequests](QNetworkReply *reply) {
                // Any request with a service item counts, whatever its value.
                if (QUrlQuery(reply->url()).hasQueryItem("service"))
                    ++shopRequests;
            });
    // The window's own shop version check may answer with a message box.
    DialogDriver driver;

    // One box of each kind on the same page: the first shows that the reload request arrives, the
    // second that it reaches no other component.
    RenderModule *shopBox = placeBox(window, "TestDataPrestaShopBox");
    RenderModule *otherBox = placeBox(window, "TestDataBox");
    QVERIFY(shopBox && otherBox);
    // The spies are attached after the placing, so they count from zero up to this refresh.
    QSignalSpy shopLoads(shopBox, &TrelmModuleGeneric::webkitLoadStarted);
    QSignalSpy otherLoads(otherBox, &TrelmModuleGeneric::webkitLoadStarted);

    synchronizer->updateCachedContent();
    QTRY_VERIFY_WITH_TIMEOUT(!shopLoads.isEmpty(), 10000);
    // The shop box has begun to load by now; the pause leaves room for a wrong load of the other
    // box or a late request before both are compared with zero.
    QTest::qWait(300);
    QCOMPARE(otherLoads.count(), 0);
    QCOMPARE(shopRequests, 0);
}

// Follows the back office command from a double trigger to the local page it opens, then checks
// that page's address, permissions, content and removal.
void tst_MainWindowShop::backOfficeLoginKeepsThePasswordOutOfAddresses()
{
    useWebSpace(Host::Custom);
    UserSettings *settings = ApplicationSettings::instance().currentUserSettings();
    QVERIFY(settings);
    // A reference, not a copy: the credentials have to land in the current user's settings before
    // the command is triggered.
    ShopInstallSettings &shop = settings->publicationSettings().shopInstallSettings;
    shop.email = QStringLiteral("owner@example.test");
    // Holds an ampersand, a double quote, angle brackets and a hash sign, so that its HTML-escaped
    // form differs from the raw one. The checks on the page below need this difference to tell the
    // two apart.
    const QString password = QStringLiteral("s3cret&\"<pass>#");
    shop.adminPassword.text() = password;

    PublishedUrlCatcher catcher;
    // Both schemes lead to the catcher, so no browser starts, and an http address opened in place
    // of the local page would be noticed too.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    // Declared outside the block, because the file is looked for again once the window has been
    // destroyed at the end of that block.
    QString pagePath;
    {
        MainWindow window;
        QVERIFY(openSite(window));
        PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
        synchronizer->setShopUrl(m_shopUrl);
        // Counted on the application's side, as the HTTP layer may resend.
        QStringList requests;
        connect(synchronizer->networkManager(), &QNetworkAccessManager::finished, this,
                [&requests](QNetworkReply *reply) { requests << reply->url().toString(); });
        DialogDriver driver;

        // The second click comes before the shop answers.
        window.command(WindowCommands::ShopBackOffice)->trigger();
        window.command(WindowCommands::ShopBackOffice)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 10000);
        // The wait above ends with the first opened address. This pause leaves time for a second
        // one, which two separate logins would produce.
        QTest::qWait(300);
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().contains("q=backoffice"));
        QVERIFY(driver.boxes.isEmpty());

        const QUrl url = catcher.urls.first();
        QVERIFY(url.isLocalFile());
        // The address is what gets handed to the desktop, so the password may stand in the file
        // but not here.
        QVERIFY(!url.toString().contains("s3cret"));
        pagePath = url.toLocalFile();
        const QFile::Permissions permissions = QFile::permissions(pagePath);
        QVERIFY(permissions.testFlag(QFile::ReadOwner) && permissions.testFlag(QFile::WriteOwner));
        // The mask keeps the six group and other bits, and all of them must be clear. The user
        // bits that QFile may also report stay out of the comparison.
        QCOMPARE(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        // The page posts the credentials, escaped, to the back office.
        const QString page = readAll(pagePath);
        QVERIFY(page.contains("method=\"post\""));
        QVERIFY(page.contains(m_shopUrl + "/admin42/?controller=AdminLogin"));
        QVERIFY(page.contains(password.toHtmlEscaped()));
        // The escaped form was found just before; the raw one must not appear anywhere on the
        // page.
        QVERIFY(!page.contains(password));
    }
    // Gone with the window.
    QVERIFY(!QFile::exists(pagePath));
}

// Reaches the back office through the link of the installed page instead of the window's command,
// and expects the same result: one request and one local file.
void tst_MainWindowShop::installedPageOpensTheBackOffice()
{
    useWebSpace(Host::Custom);
    PublishedUrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    MainWindow window;
    QVERIFY(openSite(window));
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    synchronizer->setShopUrl(m_shopUrl);
    QStringList requests;
    connect(synchronizer->networkManager(), &QNetworkAccessManager::finished, this,
            [&requests](QNetworkReply *reply) { requests << reply->url().toString(); });
    DialogDriver driver;

    PrestaShopStepInstalled installed;
    installed.start(QStringList{"1.5.2.0", "1.0.4"});
    auto *information = installed.findChild<QLabel *>("lLoadingInformation");
    QVERIFY(information);
    // A link the page does not offer opens nothing.
    emit information->linkActivated("http://example.org/");
    // Differs from the real link by its capital letter alone, so link names have to be compared
    // with case.
    emit information->linkActivated("Backoffice");
    QTest::qWait(300);
    QVERIFY(requests.isEmpty());
    QVERIFY(catcher.urls.isEmpty());

    emit information->linkActivated("backoffice");
    QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 10000);
    // One in total, which also confirms that the two refused links left no late request behind.
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests.first().contains("q=backoffice"));
    QVERIFY(catcher.urls.first().isLocalFile());
    QVERIFY(driver.boxes.isEmpty());
}

void tst_MainWindowShop::failedPublicationReloadsTheShopComponents()
{
    // The publication folder cannot be made: a file holds its place.
    const QString blocked = m_installation.path() + "/blocked";
    QVERIFY(TestFiles::writeText(blocked, "not a folder"));
    // The target lies below a regular file, so the folder cannot be created whatever rights the
    // user running the test has.
    useWebSpace(Host::LocalFolder, blocked + "/published/");
    MainWindow window;
    QVERIFY(openSite(window));
    PrestaShopSynchronizer::current()->setShopUrl(m_shopUrl);
    DialogDriver driver;
    driver.project = WebProject::current();
    RenderModule *shopBox = placeBox(window, "TestDataPrestaShopBox");
    RenderModule *otherBox = placeBox(window, "TestDataBox");
    QVERIFY(shopBox && otherBox);
    QSignalSpy shopLoads(shopBox, &TrelmModuleGeneric::webkitLoadStarted);
    QSignalSpy otherLoads(otherBox, &TrelmModuleGeneric::webkitLoadStarted);

    window.findChild<QAction *>("actionPublish_Website")->trigger();
    // A failed run counts as ended too, so this wait does not depend on success; the missing
    // index.html then shows that nothing was published.
    QTRY_COMPARE_WITH_TIMEOUT(driver.runsEnded, 1, 60000);
    QVERIFY(!QFileInfo::exists(blocked + "/published/index.html"));
    // The reload may begin after the end of the run has been noted, hence a wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!shopLoads.isEmpty(), 10000);
    QCOMPARE(otherLoads.count(), 0);
}

// Opens the look editor with no shop component placed. Both locals start at values that the
// expected result does not have, so the test cannot pass unless the handler has run.
void tst_MainWindowShop::styleSheetsWithoutComponentOpenTheProductPage()
{
    useWebSpace(Host::Custom);
    MainWindow window;
    QVERIFY(openSite(window));
    PrestaShopSynchronizer::current()->setShopUrl(m_shopUrl);
    DialogDriver driver;
    int kind = -1;
    QString layout = QStringLiteral("unset");
    // Returning false leaves any other dialog to the driver. The look dialog is read while it is
    // still open, then rejected so that it ends without being accepted.
    driver.handler = [&](QDialog *dialog) {
        auto *customization = qobject_cast<PSCustomizationDialog *>(dialog);
        if (!customization)
            return false;
        // Translates the tab's index into a component kind; 3 is also the kind that the
        // TrelmDataPrestaShop row expects further down.
        kind = PSCustomizationDialog::tabComponentTypes(customization->currentIndex());
        layout = customization->findChild<PSCustomizationPageProduct *>()->currentLayout();
        dialog->reject();
        return true;
    };
    window.command(WindowCommands::ShopLookEditor)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(kind, 3, 10000);
    // No layouts were requested in this test, so the product page has none to show.
    // editPropertiesOpensTheSelectedKindsPage() requests them first and then finds layout1 by
    // default.
    QCOMPARE(layout, QString());
}

// Follows the shop's look from the editor to the generated site: values set in the model, Ok, a
// test generation, then the script and the picture in the preview folder.
void tst_MainWindowShop::styleSheetsStoredThenGenerated()
{
    useWebSpace(Host::Custom);
    MainWindow window;
    QVERIFY(openSite(window));
    WebProject *project = WebProject::current();
    PrestaShopSynchronizer::current()->setShopUrl(m_shopUrl);
    // A site with its shop installed publishes the shop's look.
    project->setShopInstallName(QStringLiteral("boutique"));
    // The picture named as the button's image below has to exist in the project's images folder,
    // which may not be there yet.
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QVERIFY(QDir().mkpath(project->projectContext().imagesFolder()));
    // The file name is appended directly, so imagesFolder() has to end with a slash.
    QVERIFY(picture.save(project->projectContext().imagesFolder() + "buy.png"));

    DialogDriver driver;
    driver.project = project;
    bool edited = false;
    driver.handler = [&](QDialog *dialog) {
        auto *customization = qobject_cast<PSCustomizationDialog *>(dialog);
        if (!customization)
            return false;
        // This number is a page index, not a component kind: the cart is page 1 here but kind 0 in
        // the data rows below. Its values appear in the script under customCart.
        PSCustomizationPage *cart = customization->page(1);
        PSExposablePropertyGroupListModel *model = cart->model();
        // The model has two levels, groups with their properties beneath, and the value sits in
        // column 1. Group general and property backgroundColor give the key
        // general_backgroundColor, spelled as in the generated script.
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int p = 0; p < model->rowCount(group); ++p) {
                const QModelIndex value = model->index(p, 1, group);
                const QString key = model->indexGroup(group)->name() + '_'
                                    + model->indexProperty(value)->name();
                if (key == "general_backgroundColor")
                    model->setData(value, QColor(200, 10, 20));
                else if (key == "buyButton_image")
                    model->setData(value, QStringLiteral("buy.png"));
            }
        }
        edited = true;
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        return true;
    };
    window.command(WindowCommands::ShopLookEditor)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(edited, 10000);
    // The flag is set before Ok is clicked, so the test also waits for the dialog to be gone; a
    // generation started earlier could miss the stored values.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);

    window.findChild<QAction *>("actionTest_website")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(driver.runsEnded, 1, 60000);
    const QString output = siteRoot() + "$preview/";
    const QString script = readAll(output + "zu-ps-style-customization.js");
    // QColor(200, 10, 20) has to come out in exactly this spelling, including the spaces inside
    // the brackets.
    QVERIFY2(script.contains("customCart[ 'general_backgroundColor' ] = 'rgb( 200, 10, 20 )';"),
             qPrintable(script));
    QVERIFY2(script.contains("customCart[ 'buyButton_image' ]"), qPrintable(script));
    // The pattern allows for something in front of the picture's name. The name found on disk is
    // then searched in the script, so file and reference must agree.
    const QStringList published
        = QDir(output + "ps-images").entryList({"*buy.png"}, QDir::Files);
    QCOMPARE(published.size(), 1);
    QVERIFY(script.contains("ps-images/" + published.first()));
}

// kind is what tabComponentTypes() must give for the tab shown; withLayout tells whether the
// component names a layout itself.
void tst_MainWindowShop::editPropertiesOpensTheSelectedKindsPage_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withLayout");
    QTest::newRow("cart") << "TrelmDataPrestaShopCart" << 0 << false;
    QTest::newRow("product list, with its layout") << "TrelmDataPrestaShop" << 3 << true;
}

// The "Edit properties" button of a selected shop component's look page.
void tst_MainWindowShop::editPropertiesOpensTheSelectedKindsPage()
{
    QFETCH(QString, className);
    QFETCH(int, kind);
    QFETCH(bool, withLayout);
    useWebSpace(Host::Custom);
    MainWindow window;
    QVERIFY(openSite(window));
    PrestaShopSynchronizer *shop = PrestaShopSynchronizer::current();
    shop->setShopUrl(m_shopUrl);
    // Answers the shop's own update offer while the layouts load.
    DialogDriver driver;
    // The dialog must pick the component's own layout, not the first one.
    shop->requestLayouts();
    // All three layouts must have arrived before the button opens the dialog, or layout2 could not
    // be found among them.
    QTRY_COMPARE_WITH_TIMEOUT(shop->layouts().size(), 3, 10000);
    WysiwygTrelmaticView *view = window.pageView();
    QVERIFY(view);
    WysiwygDataGeneric *placed = view->insertComponent(className, QString());
    QVERIFY(placed);
    // The cast succeeds for the product list alone. In the cart row it gives nullptr and no layout
    // is set.
    if (auto *list = dynamic_cast<TrelmDataPrestaShop *>(placed))
        list->layout_name = QStringLiteral("layout2");
    auto *page = qobject_cast<PrestaShopCustomizationInspector *>(
        view->inspector()->sheetByClassName(QStringLiteral("PrestaShopCustomizationInspector")));
    QVERIFY(page);
    // The button is another way into the dialog that
    // styleSheetsWithoutComponentOpenTheProductPage() opens by a command.
    auto *button = page->findChild<QPushButton *>(QStringLiteral("pbCustomization"));
    QVERIFY(button);

    int shownKind = -1;
    QString layout = QStringLiteral("unset");
    // Set before the click, since the dialog is handled while it is open.
    driver.handler = [&](QDialog *dialog) {
        auto *customization = qobject_cast<PSCustomizationDialog *>(dialog);
        if (!customization)
            return false;
        shownKind = PSCustomizationDialog::tabComponentTypes(customization->currentIndex());
        layout = customization->findChild<PSCustomizationPageProduct *>()->currentLayout();
        dialog->reject();
        return true;
    };
    button->click();
    // The cart row must show kind 0 with layout1, the product list row kind 3 with layout2. The
    // layout is read from the product page even when the cart's tab is the current one.
    QTRY_COMPARE_WITH_TIMEOUT(shownKind, kind, 10000);
    // Without a layout of its own, the product page shows the shop's first.
    QCOMPARE(layout, withLayout ? QStringLiteral("layout2") : QStringLiteral("layout1"));
}

QUILLORA_TEST_MAIN(tst_MainWindowShop)
#include "tst_mainwindowshop.moc"
