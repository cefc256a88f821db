/*
 * Opens the whole web site properties dialog and drives its shop page through the steps of an
 * installation, update, repair and import. Service requests go to a local PHP server whose router
 * logs each one and replies with a canned file, so a test sets its answers first, calls the page
 * and then reads the log. FTP uploads go to a listener that stays silent, which leaves an upload
 * under way until it is cancelled or the test ends. Each test gets a new project and request log
 * from init(), while the installer payload path and the data folder are shared, so a test that
 * changes the payload path has to put it back.
 */
#include "model/settings/applicationsettings.h"
#include "core/foundation/debugwidget.h"
#include "core/foundation/partfilemarks.h"
#include "model/site/webproject.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "shop/installer/installerrunsecret.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/prestashopstepconfiguration.h"
#include "shop/installer/prestashopstepimporter.h"
#include "shop/installer/prestashopstepuploader.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include "support/phpwebserver.h"
#include "support/messageboxanswerer.h"
#include "support/showntext.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTabWidget>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

using Step = PrestaShopStepPage::Step;

namespace {

// A value that would end, add or replace a parameter were it not encoded.
const QString trickyValue = QStringLiteral("a&b=c+d#e f");
// The payload archive carries this version in its name, and initTestCase() checks that it is read
// back from there as the supported version. The default table prefix expected further down is
// built from it too.
const QString targetVersion = QStringLiteral("1.6.1.24");
// Written into the packed module and reported again as the installed module's version in
// installState(), so that equal versions give no reason for an update.
const QString packagedApiVersion = QStringLiteral("1.0.4");

// An installer payload whose only module is made for the target version.
bool writeModuleArchive(const QString &folder)
{
    // The file name matters as much as the content: with the target version it becomes
    // zu-api-1.6.1.24.zip.
    QuaZip zip(folder + QStringLiteral("/zu-api-") + targetVersion + QStringLiteral(".zip"));
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("zu/ZInfo.php"))))
        return false;
    file.write("<?php\nclass ZInfo {\n    public static $apiVersion = \"" + packagedApiVersion.toLatin1()
               + "\";\n    public static $forPrestaVersion = \"" + targetVersion.toLatin1()
               + "\";\n}\n");
    // The entry has to be closed before the archive. Closing the archive writes its directory, so
    // the error is read after that and covers the whole file.
    file.close();
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace

// One fixture for the page and the dialog around it. Most tests follow the same path: record()
// builds valid settings, openDialog() shows them and sets m_page, then the page is called and its
// step, page, message or logged requests are compared.
class tst_PublicationSettingsPrestaShop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void progressText_data();
    void progressText();
    void messageText();
    void serverTextShownAsText_data();
    void serverTextShownAsText();
    void repairClearsDatabaseUntilIdle();
    void requestParameters();
    void autotestsConnection_data();
    void autotestsConnection();
    void replies_data();
    void replies();
    void cleanUpRecordsInstallation();
    void cleanUpWithoutNameKeepsProjectName();
    void installState_data();
    void installState();
    void serverVersionsShownAsText();
    void sqliteRefused();
    void validationRules_data();
    void validationRules();
    void loadKeepsDefaultsInTheForm();
    void emailBeforeShopName();
    void checkSendsNothing_data();
    void checkSendsNothing();
    void updateLinks();
    void importerMenu();
    void adoption();
    void canCloseOutsideDevelopment();
    void canCloseDuringUpload();
    void uploadStateLeavesOut();
    void installerUploadPlan_data();
    void installerUploadPlan();
    void missingLocalArchive();
    void uploadEndsByStep_data();
    void uploadEndsByStep();

private:
    CustomConnexionSettings record(int typePublication = 0, int sqlDriver = 0) const;
    void openDialog(const CustomConnexionSettings &settings);
    void setAnswer(const QString &service, const QByteArray &body);
    QList<QJsonObject> requests() const;
    QList<QJsonObject> requestsFor(const QString &service) const;
    void clearRequests();
    QString shownMessage() const;
    template<typename T>
    T *child(const QString &name) const
    {
        return m_page->findChild<T *>(name);
    }

    // Four separate folders: the application's data, the installer payload, the PHP stub with its
    // answers and log, and the project's site. The site folder is emptied after each test; the
    // first two last for the whole run.
    QTemporaryDir m_dataDir;
    QTemporaryDir m_payload;
    QTemporaryDir m_stubDir;
    QTemporaryDir m_siteDir;
    // Takes FTP connections and never greets: an upload stays under way.
    QTcpServer m_silentFtp;
    PhpWebServer m_php;
    // The page works on the current project, so the project has to outlive the dialog. Declared in
    // this order, the members are also destroyed with the dialog first.
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<UIWebSiteProperties> m_dialog;
    // Owned by the dialog and found anew by openDialog(); it is valid only as long as m_dialog
    // holds that dialog.
    PublicationSettingsPrestaShop *m_page = nullptr;
};

void tst_PublicationSettingsPrestaShop::initTestCase()
{
    QVERIFY(m_stubDir.isValid());
    QVERIFY(m_silentFtp.listen(QHostAddress::LocalHost));
    // The stand-in installer records every request and answers each
    // service with its canned JSON, an unknown one with a failure.
    QFile router(m_stubDir.filePath("router.php"));
    QVERIFY(router.open(QIODevice::WriteOnly));
    // Each request becomes one line of JSON, appended under a lock so that lines do not mix. The
    // casts to object make an empty parameter list encode as {} and not as [], which the reader
    // expects. The service is taken from the form first and from the address second. An answer
    // file that exists but is empty gives an empty body, not the failure text.
    router.write(R"php(<?php
$record = ['uri' => $_SERVER['REQUEST_URI'], 'body' => file_get_contents('php://input'),
           'post' => (object)$_POST, 'get' => (object)$_GET];
file_put_contents(__DIR__ . '/requests', json_encode($record) . "\n", FILE_APPEND | LOCK_EX);
$service = isset($_POST['service']) ? $_POST['service'] : (isset($_GET['service']) ? $_GET['service'] : '');
$answer = __DIR__ . '/answer_' . preg_replace('/[^a-z_]/', '', $service) . '.json';
header('Content-Type: application/json');
if (is_file($answer))
    readfile($answer);
else
    echo '{"success":false,"message":"Unknown service queried."}';
)php");
    // Closing writes out the buffered script before the PHP server is started with it.
    router.close();
    QVERIFY2(m_php.start(m_stubDir.path(), m_stubDir.filePath("router.php")),
             qPrintable(m_php.errorString()));
    // requestParameters() later reads the log text of this same instance.
    QVERIFY(DebugWidget::instance());
    // Downloaded archives go below the data folder.
    ApplicationSettings::instance().setCustomDataFolder(m_dataDir.path() + QLatin1Char('/'));
    // The archive must be written before the version is asked for, since the supported version
    // comes from the payload folder. The path is set for the whole process and stays in force for
    // the tests that follow.
    QVERIFY(writeModuleArchive(m_payload.path()));
    PrestaShopResources::setInstallerPath(m_payload.path());
    QCOMPARE(PrestaShopResources::supportedPrestaShopVersion(), targetVersion);
}

void tst_PublicationSettingsPrestaShop::init()
{
    // Put back here because canCloseOutsideDevelopment() turns it off and leaves it so.
    setDevelopmentDataFolderForTesting(true);
    // An answer left from the test before would turn an expected failure into a success: several
    // tests count on the router's reply for a service without a file.
    for (const QString &answer : QDir(m_stubDir.path()).entryList({"answer_*.json"}))
        QFile::remove(m_stubDir.filePath(answer));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->load(m_siteDir.path(), true));
    // This is the name that the requests have to send as current_install, and that stays in place
    // when a clean-up reports no name.
    m_project->setShopInstallName(QStringLiteral("prestashop_old"));
    WebProject::setCurrent(m_project.get());
    // Done last, so that the log starts empty for the test itself.
    clearRequests();
}

void tst_PublicationSettingsPrestaShop::cleanup()
{
    // The pointer goes first, then the dialog that owns the page, while the project is still
    // there. The current project is unset before it is destroyed, so no dangling pointer stays
    // behind as the current one.
    m_page = nullptr;
    m_dialog.reset();
    WebProject::setCurrent(nullptr);
    m_project.reset();
    // A test may have saved its project here. The folder is removed and made again under the same
    // path, so the next load starts from nothing.
    QDir(m_siteDir.path()).removeRecursively();
    QDir().mkpath(m_siteDir.path());
}

void tst_PublicationSettingsPrestaShop::cleanupTestCase()
{
    m_php.stop();
}

// Settings that pass the validation as they stand; a test then spoils the one value it is about. A
// typePublication of 1 means local publication and adds the local path. An sqlDriver of 0 is the
// one the installer accepts, and 1 selects SQLite. No table prefix is set, which leaves room for
// the default.
CustomConnexionSettings tst_PublicationSettingsPrestaShop::record(int typePublication,
                                                                  int sqlDriver) const
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setTypePublication(typePublication);
    if (typePublication == 1)
        settings.setLocalPath(m_siteDir.path());
    // With this address the service requests reach the PHP stub as /site/autotests/index.php.
    settings.setInternetAdress(m_php.url(QStringLiteral("/site/")));
    settings.ftpSettings.vfsProtocol = TransferProtocol::CurlFtp;
    settings.ftpSettings.host = QStringLiteral("127.0.0.1");
    // The port of the silent listener, chosen by the system when it began to listen. An upload
    // connects there and waits for a greeting.
    settings.ftpSettings.port = m_silentFtp.serverPort();
    settings.ftpSettings.login = QStringLiteral("joe");
    settings.ftpSettings.password.setText(QStringLiteral("ftp-secret"));
    settings.ftpSettings.path = QStringLiteral("/www");
    settings.sqlSettings.enabled = true;
    settings.sqlSettings.sqlDriver = sqlDriver;
    settings.sqlSettings.sqlHost = QStringLiteral("db.example");
    settings.sqlSettings.sqlDatabase = QStringLiteral("shop");
    settings.sqlSettings.sqlLogin = QStringLiteral("shopper");
    // The database password and the administrator password both hold the awkward text, so every
    // form body built from this record has to encode it.
    settings.sqlSettings.sqlPassword.setText(trickyValue);
    settings.setDefaultEmail(QStringLiteral("owner@example.org"));
    ShopInstallSettings &shop = settings.shopInstallSettings;
    shop.email = QStringLiteral("owner@example.org");
    shop.shopName = QStringLiteral("Corner shop");
    shop.shopActivity = QStringLiteral("2");
    shop.firstName = QStringLiteral("Ann");
    shop.lastName = QStringLiteral("Smith");
    shop.adminPassword.setText(trickyValue);
    shop.languageCode = QStringLiteral("en");
    return settings;
}

// Replaces an earlier dialog if there is one, which also ends the life of the page that m_page
// pointed to. Showing the dialog and processing events lets it settle before the page is looked up
// by its object name.
void tst_PublicationSettingsPrestaShop::openDialog(const CustomConnexionSettings &settings)
{
    m_dialog = std::make_unique<UIWebSiteProperties>(nullptr, QStringLiteral("Space"), settings, 1);
    m_dialog->show();
    QCoreApplication::processEvents();
    m_page = m_dialog->findChild<PublicationSettingsPrestaShop *>(QStringLiteral("wPrestaShop"));
    QVERIFY(m_page);
}

// The name has to match what the router builds. The router drops everything but small letters and
// underscores from the service, so a name with other characters would not be found. An earlier
// answer for the same service is overwritten.
void tst_PublicationSettingsPrestaShop::setAnswer(const QString &service, const QByteArray &body)
{
    QFile answer(m_stubDir.filePath(QStringLiteral("answer_%1.json").arg(service)));
    QVERIFY(answer.open(QIODevice::WriteOnly));
    answer.write(body);
}

// Requests come back in the order in which they were logged. No log file means that nothing was
// received, and the empty piece after the last line break is skipped.
QList<QJsonObject> tst_PublicationSettingsPrestaShop::requests() const
{
    QList<QJsonObject> received;
    QFile log(m_stubDir.filePath("requests"));
    if (!log.open(QIODevice::ReadOnly))
        return received;
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (!line.isEmpty())
            received << QJsonDocument::fromJson(line).object();
    }
    return received;
}

QList<QJsonObject> tst_PublicationSettingsPrestaShop::requestsFor(const QString &service) const
{
    QList<QJsonObject> matching;
    for (const QJsonObject &each : requests()) {
        // The address parameter is the default value, used when the form holds no service.
        const QString asked = each.value("post").toObject().value("service").toString(
            each.value("get").toObject().value("service").toString());
        if (asked == service)
            matching << each;
    }
    return matching;
}

void tst_PublicationSettingsPrestaShop::clearRequests()
{
    QFile::remove(m_stubDir.filePath("requests"));
}

QString tst_PublicationSettingsPrestaShop::shownMessage() const
{
    // The label's source text, with any markup still in it. Where it matters what the user reads,
    // the tests use shownText() instead.
    return child<QWidget>("wMessage")->findChild<QLabel *>("lInformations")->text();
}

void tst_PublicationSettingsPrestaShop::progressText_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("idle") << 0 << "Step 0 / 9 ( IDLE )";
    QTest::newRow("installer") << 7 << "Step 7 / 9 ( Executing Installer )";
    QTest::newRow("last") << 9 << "Step 9 / 9 ( Cleaning Up )";
    // An unknown step still shows its number, even beyond the total of 9, with nothing between the
    // brackets.
    QTest::newRow("unknown") << 12 << "Step 12 / 9 (  )";
}

void tst_PublicationSettingsPrestaShop::progressText()
{
    QFETCH(int, step);
    QFETCH(QString, text);
    openDialog(record());
    // Any int can come from the data table, so the cast also passes the 12 on to the page to check
    // its handling of a step without a name.
    m_page->setStep(PrestaShopStepPage::PageMessage, Step(step));
    QCOMPARE(child<QLabel>("lSteps")->text(), text);
    // The repair actions only while idle, the step box only while a step runs.
    QCOMPARE(!child<QToolButton>("tbTools")->isHidden(), step == 0);
    QCOMPARE(!child<QGroupBox>("gbSteps")->isHidden(), step != 0);
}

void tst_PublicationSettingsPrestaShop::messageText()
{
    openDialog(record());
    m_page->setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle, "Kept");
    // A null string means that the message stays as it was, so "Kept" survives. The empty but not
    // null string below clears it; the two must not be mixed up by callers that test isEmpty().
    m_page->setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle, QString());
    QCOMPARE(shownMessage(), QStringLiteral("Kept"));
    m_page->setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle,
                    QLatin1String(""));
    QCOMPARE(shownMessage(), QString());
}

void tst_PublicationSettingsPrestaShop::serverTextShownAsText_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    // The rows put their text in place of %1. The texts use single quotes inside their tags, so
    // the JSON around them stays valid.
    const QString failure = QStringLiteral(R"({"success":false,"message":"%1"})");
    const QString bold = QStringLiteral("Install <b>failed</b>: type your password below");
    const QString link = QStringLiteral("<a href='https://evil.example/login'>Log in again</a>");
    const QString picture = QStringLiteral("<img src='file:///etc/passwd' width='400'> gone");
    QTest::newRow("failure with bold text")
        << "execute_autotests" << failure.arg(bold) << bold;
    QTest::newRow("failure with a link") << "execute_autotests" << failure.arg(link) << link;
    QTest::newRow("failure with a picture")
        << "execute_autotests" << failure.arg(picture) << picture;
    // Here the markup arrives as a test result and not as a message, so it passes through the code
    // that builds the report.
    QTest::newRow("test report")
        << "execute_autotests"
        << R"({"success":true,"failRequired":true,"testsRequired":{"phpversion":"<b>fail</b>"}})"
        << "Required (<b>fail</b> - phpversion): Update your PHP version";
    // The importer quotes the reply in a text of its own.
    QTest::newRow("importer's failure") << "import_shop" << failure.arg(link) << link;
}

void tst_PublicationSettingsPrestaShop::serverTextShownAsText()
{
    QFETCH(QString, service);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    openDialog(record());
    setAnswer(service, answer.toUtf8());
    // The two services have different senders: the importer reports its failure through its own
    // page, the auto-tests through the settings page. Both have to end at the same label.
    if (service == QLatin1String("import_shop"))
        child<PrestaShopStepImporter>("wImporter")->importShop(QStringLiteral("corner"));
    else
        m_page->executeAutotests();
    auto *label = child<QWidget>("wMessage")->findChild<QLabel *>("lInformations");
    // What the server wrote, as it wrote it: no formatting, no link.
    QTRY_VERIFY2(shownText(label).contains(shown), qPrintable(shownText(label)));
    QCOMPARE(m_page->currentPage(), int(PrestaShopStepPage::PageMessage));
    QCOMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle));
}

void tst_PublicationSettingsPrestaShop::repairClearsDatabaseUntilIdle()
{
    openDialog(record());
    auto *configuration = child<PrestaShopStepConfiguration>("wConfiguration");
    // A prefix of the user's own, set so that its replacement by the default can be seen after the
    // repair starts.
    configuration->setValue(PrestaShopStepConfiguration::FieldDbTablePrefix, "mine_");
    child<QAction>("actionRepairPrestaShop")->trigger();
    QCOMPARE(m_page->currentPage(), int(PrestaShopStepPage::PageConfiguration));
    QCOMPARE(configuration->value(PrestaShopStepConfiguration::FieldDbTablePrefix),
             PublicationSettingsPrestaShop::defaultTablePrefix());
    QVERIFY(m_page->isClearingDatabase());

    // Uncompressing succeeds and starts the installer, whose failure ends
    // the run: only the removal that follows the end is sent without dbClear.
    setAnswer("uncompress_prestashop", R"({"success":true})");
    m_page->uncompressPrestaShop();
    // Three requests are expected from one call. Uncompressing has an answer and leads on to the
    // installer; the installer has none, so the router's failure ends the run and the folder is
    // removed.
    QTRY_COMPARE(requests().size(), 3);
    QStringList cleared;
    // Each request is reduced to its service and its dbClear value, so one comparison covers the
    // order of the requests and the moment at which the clearing ends.
    for (const QJsonObject &each : requests())
        cleared << each.value("post").toObject().value("service").toString() + '='
                       + each.value("post").toObject().value("dbClear").toString();
    QCOMPARE(cleared, QStringList({"uncompress_prestashop=1", "execute_install=1",
                                   "unexisting_service_to_delete_autotests_folder=0"}));
    QVERIFY(!m_page->isClearingDatabase());
}

void tst_PublicationSettingsPrestaShop::requestParameters()
{
    openDialog(record());
    m_page->loadSettings(m_page->publicationSettings());
    // Changed after the form was loaded, so the requests have to carry the value held in the
    // settings; the form was filled with the earlier name.
    m_page->publicationSettings()->shopInstallSettings.firstName = trickyValue;
    // Starting the upload gives the run its secret. The listener keeps the transfer waiting, and
    // the requests below are made by calling the steps directly.
    m_page->uploadAutotests();
    const QString secret = m_page->runSecret();
    QCOMPARE(secret.size(), 32);

    m_page->uncompressPrestaShop();
    QTRY_COMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle));
    QCOMPARE(requestsFor("uncompress_prestashop").size(), 1);
    const QJsonObject uncompress = requestsFor("uncompress_prestashop").first();
    // Read from the raw body because PHP keeps just the last of several parameters with one name:
    // its form data would show a single mode, while the body shows that two are sent.
    QCOMPARE(QUrlQuery(uncompress.value("body").toString()).allQueryItemValues("mode"),
             QStringList({"1", "1"}));
    // The query travels as the form body only.
    QCOMPARE(uncompress.value("uri").toString(), QStringLiteral("/site/autotests/index.php"));

    // None of these services has an answer, so each call fails and comes back to idle, which is
    // the sign that its request is finished. The failure also causes a removal request, so the
    // count looks at the named service alone.
    for (const auto &service : {"execute_install", "install_extensions", "execute_clean"}) {
        clearRequests();
        if (QLatin1String(service) == QLatin1String("execute_install"))
            m_page->executeInstaller();
        else if (QLatin1String(service) == QLatin1String("install_extensions"))
            m_page->installExtensions();
        else
            m_page->executeClean();
        QTRY_COMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle));
        QCOMPARE(requestsFor(service).size(), 1);
        const QJsonObject post = requestsFor(service).first().value("post").toObject();
        QCOMPARE(post.value("service").toString(), QLatin1String(service));
        QCOMPARE(post.value("admin_password").toString(), trickyValue);
        QCOMPARE(post.value("admin_password_confirm").toString(), trickyValue);
        QCOMPARE(post.value("admin_firstname").toString(), trickyValue);
        QCOMPARE(post.value("dbPassword").toString(), trickyValue);
        QCOMPARE(post.value("current_install").toString(), QStringLiteral("prestashop_old"));
        // The same secret as at the start: the failed runs in between must not have changed it.
        QCOMPARE(post.value("zuSecret").toString(), secret);
    }
    // The failure answers reached the debug log by address only.
    const auto *log = DebugWidget::instance()->findChild<QPlainTextEdit *>();
    QVERIFY(log);
    QVERIFY(log->toPlainText().contains("/site/autotests/index.php"));
    QVERIFY(!log->toPlainText().contains("dbPassword"));
}

// The folder is joined without doubling the slash: "/www/" gives /www/autotests and an empty
// folder gives /autotests. Protocol numbers the page does not know, here 9 and -1, fall back to 0,
// while 4 is kept.
void tst_PublicationSettingsPrestaShop::autotestsConnection_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("expectedProtocol");
    QTest::addColumn<QString>("expectedFolder");
    QTest::newRow("sftp, trailing slash") << 4 << "/www/" << 4 << "/www/autotests";
    QTest::newRow("unknown protocol") << 9 << "/www" << 0 << "/www/autotests";
    QTest::newRow("no protocol, no folder") << -1 << "" << 0 << "/autotests";
}

void tst_PublicationSettingsPrestaShop::autotestsConnection()
{
    QFETCH(int, protocol);
    QFETCH(QString, folder);
    QFETCH(int, expectedProtocol);
    QFETCH(QString, expectedFolder);
    CustomConnexionSettings settings = record();
    settings.ftpSettings.vfsProtocol = TransferProtocol(protocol);
    settings.ftpSettings.path = folder;
    openDialog(settings);
    const VFSConnectionInfo info = m_page->autotestsConnectionInfo();
    QCOMPARE(info.protocol, TransferProtocol(expectedProtocol));
    QCOMPARE(info.path, expectedFolder);
    QCOMPARE(info.password, QStringLiteral("ftp-secret"));
}

// The first column is the step at which the answer arrives, the later ones are what has to follow
// from it. A null message means that the text is not compared. The removals column counts the
// requests that delete the folder on the server.
void tst_PublicationSettingsPrestaShop::replies_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("removals");
    QTest::addColumn<bool>("localArchive");

    const int uploader = PrestaShopStepPage::PageUploader;
    const int message = PrestaShopStepPage::PageMessage;
    QTest::newRow("success while uploading changes nothing")
        << 5 << QByteArray(R"({"success":true})") << uploader << 5 << QString() << 0 << false;
    QTest::newRow("no success: failure")
        << 3 << QByteArray(R"({"message":"Broken"})") << message << 0 << "Broken" << 1 << false;
    QTest::newRow("required test failed: report, folder kept")
        << 3
        << QByteArray(R"({"success":true,"failRequired":true,"testsRequired":{"php_test":"fail"},)"
                      R"("testsOptional":{"curl_test":"ok"}})")
        << message << 0 << "Required" << 0 << false;
    // "OK" in capitals has to count as well as the "ok" that installerUploadPlan() sends, so the
    // comparison ignores case.
    QTest::newRow("curl ok: installer upload")
        << 3 << QByteArray(R"({"success":true,"testsOptional":{"curl_test":"OK"}})") << uploader
        << 5 << QString() << 0 << false;
    // The archive is fetched first, from a host that can't be reached here.
    QTest::newRow("curl fail without archive: download")
        << 3 << QByteArray(R"({"success":true,"testsOptional":{"curl_test":"fail"}})") << message
        << 0 << QString() << 1 << false;
    QTest::newRow("curl fail with a local archive: installer upload")
        << 3 << QByteArray(R"({"success":true,"testsOptional":{"curl_test":"fail"}})") << uploader
        << 5 << QString() << 0 << true;
}

void tst_PublicationSettingsPrestaShop::replies()
{
    QFETCH(int, step);
    QFETCH(QByteArray, answer);
    QFETCH(int, page);
    QFETCH(int, stepAfter);
    QFETCH(QString, message);
    QFETCH(int, removals);
    QFETCH(bool, localArchive);
    // The name has to fit the lookup, here prestashop_1.6.1.24.zip. An empty file is enough, since
    // only its existence decides which way the run goes.
    QFile archive(PrestaShopResources::localPrestaShopArchivePath() + QStringLiteral("prestashop_")
                  + targetVersion + QStringLiteral(".zip"));
    if (localArchive)
        QVERIFY(archive.open(QIODevice::WriteOnly));
    // Runs on an early return too. A file left behind would change the later rows and break
    // missingLocalArchive(), which needs it gone.
    const auto removeArchive = qScopeGuard([&] { archive.remove(); });
    QCOMPARE(PrestaShopResources::localPrestaShopArchive(targetVersion).exists(), localArchive);
    openDialog(record());
    m_page->setStep(PrestaShopStepPage::PageUploader, Step(step), QStringLiteral("before"));
    setAnswer(QStringLiteral("execute_autotests"), answer);
    // While the auto-tests run, the answer travels through the stub server. At the other step
    // there is no request to answer, so the reply is handed straight to the slot, with no network
    // reply object.
    if (step == PrestaShopStepPage::StepExecutingAutotests)
        m_page->executeAutotests();
    else
        m_page->networkManager_jsonFinished(nullptr,
                                            QJsonDocument::fromJson(answer).object().toVariantMap());
    QTRY_COMPARE(int(m_page->currentStep()), stepAfter);
    QTRY_COMPARE(m_page->currentPage(), page);
    if (!message.isNull())
        QVERIFY2(shownMessage().contains(message), qPrintable(shownMessage()));
    QCOMPARE(requestsFor("unexisting_service_to_delete_autotests_folder").size(), removals);
}

// A successful clean-up is what makes the new shop the project's own: the name is taken from the
// answer and the security token is stored under that name.
void tst_PublicationSettingsPrestaShop::cleanUpRecordsInstallation()
{
    openDialog(record());
    setAnswer("execute_clean", R"({"success":true,"installName":"prestashop_1.6.1.24",)"
                               R"("securityToken":"tok123","url":"x"})");
    setAnswer("info", R"({"success":false})");
    m_page->executeClean();
    QTRY_COMPARE(m_project->shopInstallName(), QStringLiteral("prestashop_1.6.1.24"));
    QCOMPARE(m_project->shopSecurityTokens().value("prestashop_1.6.1.24"), QStringLiteral("tok123"));
    // Saved: a fresh load reads the new name.
    WebProject reloaded;
    QVERIFY(reloaded.load(m_siteDir.path(), false));
    QCOMPARE(reloaded.shopInstallName(), QStringLiteral("prestashop_1.6.1.24"));
    // The check runs again, at the new shop.
    QTRY_VERIFY(!requestsFor("info").isEmpty());
    QVERIFY(requestsFor("info").last().value("uri").toString().startsWith(
        "/site/prestashop_1.6.1.24/zu/"));
}

void tst_PublicationSettingsPrestaShop::cleanUpWithoutNameKeepsProjectName()
{
    openDialog(record());
    // Successful, but without an installName. The token alone must not be stored, since there is
    // no name to file it under, and the project keeps the shop it had. The folder is still removed
    // once.
    setAnswer("execute_clean", R"({"success":true,"securityToken":"tok123"})");
    m_page->executeClean();
    QTRY_COMPARE(int(m_page->currentPage()), int(PrestaShopStepPage::PageMessage));
    QTRY_COMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle));
    QCOMPARE(m_project->shopInstallName(), QStringLiteral("prestashop_old"));
    QVERIFY(m_project->shopSecurityTokens().isEmpty());
    QCOMPARE(requestsFor("unexisting_service_to_delete_autotests_folder").size(), 1);
}

// The shop offer depends on the versions installed, not just on the one in use: in the second row
// 1.0 is in use, but the target lies beside it, so nothing is offered. In the third row the shop
// and the module are up to date and the absent token file alone calls for the module. Without
// installs the text is still set, but its box stays hidden.
void tst_PublicationSettingsPrestaShop::installState_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("prestaVersion");
    QTest::addColumn<bool>("tokenFile");
    QTest::addColumn<bool>("shopOffer");
    QTest::addColumn<bool>("apiOffer");
    QTest::addColumn<bool>("boxShown");

    const QString target = targetVersion;
    QTest::newRow("older shop") << QStringList{"prestashop_1.0"} << "1.0" << true << true
                                << false << true;
    QTest::newRow("target already installed")
        << QStringList{"prestashop_1.0", "prestashop_" + target} << "1.0" << true << false << false
        << false;
    QTest::newRow("token file missing") << QStringList{"prestashop_" + target} << target << false
                                        << false << true << true;
    QTest::newRow("no installs: box hidden, text set")
        << QStringList() << "1.0" << true << true << false << false;
}

void tst_PublicationSettingsPrestaShop::installState()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, prestaVersion);
    QFETCH(bool, tokenFile);
    QFETCH(bool, shopOffer);
    QFETCH(bool, apiOffer);
    QFETCH(bool, boxShown);
    openDialog(record());
    QVariantMap data;
    data.insert("installedVersions", installed);
    data.insert("tokenFileAvailable", tokenFile);
    data.insert("prestaVersion", prestaVersion);
    // The module packaged for the version, or a newer one when none.
    data.insert("apiVersion", prestaVersion == targetVersion ? packagedApiVersion
                                                             : QStringLiteral("99"));
    // The answer is passed in directly, with its content under "data" as the server sends it; no
    // request is involved.
    m_page->handleCheckInstallation({{"data", data}});
    // The offers are links inside the label's text, so looking for their targets tells which of
    // them were made.
    const QString offers = child<QLabel>("lUpdateInformations")->text();
    QCOMPARE(offers.contains("update_prestashop"), shopOffer);
    QCOMPARE(offers.contains("update_api"), apiOffer);
    QCOMPARE(!child<QGroupBox>("gbUpdate")->isHidden(), boxShown);
    QCOMPARE(m_page->currentPage(), int(PrestaShopStepPage::PageInstalled));
}

void tst_PublicationSettingsPrestaShop::serverVersionsShownAsText()
{
    openDialog(record());
    // Versions as a hostile shop module might name them, beside the
    // program's own links.
    const QString shopVersion = QStringLiteral("1.0<img src='file:///etc/passwd'>");
    const QString apiVersion = QStringLiteral("<a href='https://evil.example/'>0.9</a>");
    QVariantMap data;
    data.insert("installedVersions", QStringList{"prestashop_1.0"});
    data.insert("tokenFileAvailable", false);
    data.insert("prestaVersion", shopVersion);
    data.insert("apiVersion", apiVersion);
    m_page->handleCheckInstallation({{"data", data}});
    const QLabel *offers = child<QLabel>("lUpdateInformations");
    // The version must be readable exactly as it was sent, tag included, which shows that it was
    // escaped before it was put into the label's markup.
    QVERIFY2(shownText(offers).contains(QStringLiteral("for your shop (%1)").arg(shopVersion)),
             qPrintable(shownText(offers)));
    // Two links and no third: the anchor inside the module version must stay plain text, while the
    // page's own offers keep working.
    QCOMPARE(shownLinks(offers), QStringList({"update_prestashop", "update_api"}));
    const QLabel *installed = child<QLabel>("lLoadingInformation");
    QVERIFY2(shownText(installed).startsWith(
                 QStringLiteral("Your shop (%1) with api (%2) is already installed")
                     .arg(shopVersion, apiVersion)),
             qPrintable(shownText(installed)));
    QCOMPARE(shownLinks(installed), QStringList{"backoffice"});
}

void tst_PublicationSettingsPrestaShop::sqliteRefused()
{
    openDialog(record(0, 1));
    // Created before the call, because the warning box is answered while the validation is still
    // running.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    QVERIFY(!m_page->validateInstallSettings(false));
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY2(answerer.boxes().first().contains("Your SQL settings are not valid"),
             qPrintable(answerer.boxes().first()));
    auto *driver = m_dialog->findChild<QComboBox *>("cbDBDriver");
    // The refusal also corrects the form: the driver goes back to 0 and the database tab comes to
    // the front, where the user can complete the settings.
    QCOMPARE(driver->currentData().toInt(), 0);
    QCOMPARE(m_dialog->tabWidget()->currentWidget()->objectName(), QStringLiteral("wDB"));
}

void tst_PublicationSettingsPrestaShop::validationRules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("typePublication");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("tab");
    // Eight characters are the shortest password that passes. Seven gives the warning and moves
    // the focus to the password field. In this table a null string stands for no warning, or for
    // something that is not compared.
    QTest::newRow("password of 8") << "12345678" << 0 << QString() << QString() << QString();
    QTest::newRow("password of 7") << "1234567" << 0 << "'Administrator' fields"
                                   << "lePrestaAdminPassword" << QString();
    // SQLite too, but the local publication is told first and alone.
    QTest::newRow("local publication") << "12345678" << 1 << "local publication" << QString()
                                       << "wGeneral";
}

void tst_PublicationSettingsPrestaShop::validationRules()
{
    QFETCH(QString, password);
    QFETCH(int, typePublication);
    QFETCH(QString, warning);
    QFETCH(QString, focused);
    QFETCH(QString, tab);
    // The local row is made wrong in two ways at once, with the SQLite driver as well, so that the
    // single expected box proves which rule is applied first.
    CustomConnexionSettings settings = record(typePublication, typePublication == 1 ? 1 : 0);
    settings.shopInstallSettings.adminPassword.setText(password);
    openDialog(settings);
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    if (typePublication != 1) {
        // As the user meets it: the shop tab, where no shop answers.
        m_dialog->tabWidget()->setCurrentWidget(m_page);
        // Opening the tab starts a check that ends on the configuration page. Waiting for it keeps
        // the late page change from disturbing the validation and the focus.
        QTRY_COMPARE(m_page->currentPage(), int(PrestaShopStepPage::PageConfiguration));
    }
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    // The warning column doubles as the expected result: no text means that the settings are valid
    // and no box appears.
    QCOMPARE(m_page->validateInstallSettings(false), warning.isNull());
    QCOMPARE(answerer.boxes().size(), warning.isNull() ? 0 : 1);
    if (!warning.isNull())
        QVERIFY2(answerer.boxes().first().contains(warning), qPrintable(answerer.boxes().first()));
    if (!focused.isNull())
        QCOMPARE(m_dialog->focusWidget() ? m_dialog->focusWidget()->objectName() : QString(),
                 focused);
    if (!tab.isNull())
        QCOMPARE(m_dialog->tabWidget()->currentWidget()->objectName(), tab);
}

void tst_PublicationSettingsPrestaShop::loadKeepsDefaultsInTheForm()
{
    CustomConnexionSettings settings = record();
    settings.shopInstallSettings.languageCode.clear();
    settings.shopInstallSettings.dbTablePrefix.clear();
    openDialog(settings);
    auto *configuration = child<PrestaShopStepConfiguration>("wConfiguration");
    QVERIFY(!configuration->value(PrestaShopStepConfiguration::FieldLanguage).isEmpty());
    QCOMPARE(configuration->value(PrestaShopStepConfiguration::FieldDbTablePrefix),
             QStringLiteral("zu_ps_1_6_1_24_"));
    QVERIFY(m_page->publicationSettings()->shopInstallSettings.languageCode.isEmpty());
    QVERIFY(m_page->publicationSettings()->shopInstallSettings.dbTablePrefix.isEmpty());

    // Read back, the password stays an encrypted value with the new text.
    configuration->setValue(PrestaShopStepConfiguration::FieldAdminPassword, trickyValue);
    // Starts empty, so each value compared below must have come from the validation. The shop
    // name, which was not touched in the form, has to arrive too.
    CustomConnexionSettings written;
    QVERIFY(m_page->validateSettings(&written, true));
    QCOMPARE(written.shopInstallSettings.adminPassword.text(), trickyValue);
    QCOMPARE(written.shopInstallSettings.dbTablePrefix, QStringLiteral("zu_ps_1_6_1_24_"));
    QCOMPARE(written.shopInstallSettings.shopName, QStringLiteral("Corner shop"));
}

void tst_PublicationSettingsPrestaShop::emailBeforeShopName()
{
    CustomConnexionSettings settings = record();
    // Both values are empty, yet one box is expected and it names the email: the check stops at
    // the first problem.
    settings.shopInstallSettings.email.clear();
    settings.shopInstallSettings.shopName.clear();
    openDialog(settings);
    m_page->loadSettings(&settings);
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    QVERIFY(!m_page->validateInstallSettings(false));
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY(answerer.boxes().first().contains("default email"));
    // Silent: nothing shown.
    answerer.clear();
    QVERIFY(!m_page->validateInstallSettings(true));
    QCOMPARE(answerer.boxes().size(), 0);
}

void tst_PublicationSettingsPrestaShop::checkSendsNothing_data()
{
    QTest::addColumn<bool>("localPublication");
    QTest::addColumn<QString>("message");
    QTest::newRow("step running") << false << "before";
    QTest::newRow("local publication") << true
                                       << "Disable local publication for the checking tool to work.";
}

void tst_PublicationSettingsPrestaShop::checkSendsNothing()
{
    QFETCH(bool, localPublication);
    QFETCH(QString, message);
    openDialog(record(localPublication ? 1 : 0));
    // Each row leaves one reason for not sending. The first has a running step with normal
    // publication, the second an idle step with local publication. The running step must also
    // leave the message alone, hence "before".
    if (!localPublication)
        m_page->setStep(PrestaShopStepPage::PageUploader,
                        PrestaShopStepPage::StepUploadingInstaller, QStringLiteral("before"));
    else
        m_page->setStep(PrestaShopStepPage::PageChecker, PrestaShopStepPage::StepIdle,
                        QStringLiteral("before"));
    m_page->checkInstallation();
    // That nothing is sent can't be waited for as an event, so a wrong request is given time to
    // reach the log before the log is read.
    QTest::qWait(200);
    QVERIFY(requests().isEmpty());
    QCOMPARE(shownMessage(), message);
}

void tst_PublicationSettingsPrestaShop::updateLinks()
{
    openDialog(record());
    // In capitals on purpose: the link name has to be recognised whatever its case.
    m_page->updateVersions(QStringLiteral("UPDATE_API"));
    QVERIFY(m_page->isUpdatingApi());
    QCOMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepUploadingInstaller));

    m_page->setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle);
    // Updating the shop itself begins at the configuration page, and it must not keep the module
    // update flag of the call before.
    m_page->updateVersions(QStringLiteral("update_prestashop"));
    QCOMPARE(m_page->currentPage(), int(PrestaShopStepPage::PageConfiguration));
    QVERIFY(!m_page->isUpdatingApi());

    // A failed validation keeps the update pending on the configuration step.
    m_page->publicationSettings()->shopInstallSettings.shopName.clear();
    child<PrestaShopStepConfiguration>("wConfiguration")
        ->setValue(PrestaShopStepConfiguration::FieldShopName, QString());
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    m_page->updateVersions(QStringLiteral("update_api"));
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle));
    QCOMPARE(m_page->currentPage(), int(PrestaShopStepPage::PageConfiguration));
    QVERIFY(m_page->isUpdatingApi());
}

void tst_PublicationSettingsPrestaShop::importerMenu()
{
    openDialog(record());
    auto *importer = child<PrestaShopStepImporter>("wImporter");
    importer->start();
    QVariantMap first{{"b", QVariantMap{{"_PS_VERSION_", "1.5"}}}};
    QVariantMap second{{"zeta", QVariantMap{{"_PS_VERSION_", "1.6"}}},
                       {"alpha", QVariantMap{{"_PS_VERSION_", "1.4"}}}};
    // The second list replaces the first, so "b" must not show up in the menu. A QVariantMap is
    // sorted by its keys, which puts alpha before zeta whatever the order in which they are
    // written.
    emit importer->importableShopsReceived(first);
    emit importer->importableShopsReceived(second);
    // Carries out pending deleteLater() calls now, so that actions of the earlier list which wait
    // for deletion are not counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    for (QAction *action : child<QToolButton>("tbTools")->menu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(texts, QStringList({"Repair PrestaShop", "Reinstall the Quillora PrestaShop module",
                                 "-", "Import PrestaShop 1.4 installation (alpha)",
                                 "Import PrestaShop 1.6 installation (zeta)"}));

    // An empty list takes the separator away together with the imports and leaves the two fixed
    // actions.
    emit importer->importableShopsReceived(QVariantMap());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(child<QToolButton>("tbTools")->menu()->actions().size(), 2);
}

void tst_PublicationSettingsPrestaShop::adoption()
{
    openDialog(record());
    auto *importer = child<PrestaShopStepImporter>("wImporter");
    importer->start();
    // The version alone makes the name, prestashop_1.5.4.1. The imported shop is then given the
    // module, so the page goes straight on to the upload as a module update.
    emit importer->importedShop({{"_PS_VERSION_", "1.5.4.1"}});
    QCOMPARE(m_project->shopInstallName(), QStringLiteral("prestashop_1.5.4.1"));
    QVERIFY(m_page->isUpdatingApi());
    QCOMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepUploadingInstaller));

    // Without an open project nothing happens.
    m_page->setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle);
    // The fixture still owns the project; it is just no longer the current one. That allows the
    // check below that its name was left untouched.
    WebProject::setCurrent(nullptr);
    emit importer->importedShop({{"_PS_VERSION_", "1.6"}});
    QVERIFY(!m_page->isUpdatingApi());
    QCOMPARE(m_project->shopInstallName(), QStringLiteral("prestashop_1.5.4.1"));
}

void tst_PublicationSettingsPrestaShop::canCloseOutsideDevelopment()
{
    openDialog(record());
    m_page->uploadAutotests();
    // Turned off after the upload has begun, so the page is asked to close in the middle of a run
    // and still has to agree at once, without a request to the server.
    setDevelopmentDataFolderForTesting(false);
    QVERIFY(m_page->canClose());
    QTest::qWait(200);
    QVERIFY(requests().isEmpty());
}

void tst_PublicationSettingsPrestaShop::canCloseDuringUpload()
{
    openDialog(record());
    m_page->uploadAutotests();
    // The first question is refused and cancels the upload. The removal of the folder is not sent
    // yet, since it belongs to the end of the transfer.
    QVERIFY(!m_page->canClose());
    QVERIFY(requests().isEmpty());
    // The upload ends as cancelled, which removes the folder.
    QTRY_COMPARE(shownMessage(), QStringLiteral("Cancel by user."));
    QCOMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle));
    QCOMPARE(requestsFor("unexisting_service_to_delete_autotests_folder").size(), 1);
    QVERIFY(m_page->canClose());
    // Compared right after canClose() without waiting, so the second removal has to be finished by
    // the time it returns. Agreeing to close an idle page sends it again, even though the
    // cancelled run already did.
    QCOMPARE(requestsFor("unexisting_service_to_delete_autotests_folder").size(), 2);
}

void tst_PublicationSettingsPrestaShop::uploadStateLeavesOut()
{
    QTemporaryDir installer;
    // Archives, XML files and shell scripts stay behind whatever the case of their suffix and also
    // in subfolders; for e.tar.zip the last suffix counts. Of these six files index.php and
    // sub/d.PHP remain, and the run's secret joins them.
    const QStringList files{"index.php", "a.ZIP", "b.Xml", "c.sh", "sub/d.PHP", "sub/e.tar.zip"};
    const QByteArray script("<?php\n// @PART_GUARD@ (the program's)\necho 1;\n");
    for (const QString &name : files) {
        QVERIFY(TestFiles::writeText(installer.filePath(name), script));
    }
    PrestaShopResources::setInstallerPath(installer.path());
    openDialog(record());
    m_page->uploadAutotests();
    QStringList sent;
    for (const RemoteFileEntry &entry : m_page->autotestsUploadState().entries()) {
        // An entry with a remote name is listed under it. One without is listed by its place below
        // the installer folder, which keeps both kinds comparable.
        const QString name = entry.remoteName().isEmpty()
            ? QDir(installer.path()).relativeFilePath(entry.localPath())
            : entry.remoteName();
        sent << name;
        // A script goes with the head every published script has, which
        // refuses a copy a cut upload leaves.
        if (name != InstallerRunSecret::fileName()) {
            // The line with the marker has to be gone and the guard's text to stand in its place,
            // between the opening tag and the echo. The secret's file is left out because it is
            // not made from one of these scripts.
            QCOMPARE(TestFiles::readText(entry.localPath()),
                     "<?php\n" + PartFileMarks::phpGuard().toUtf8() + "echo 1;\n");
        }
    }
    // Put back before the last comparison, so a mismatch there does not leave the later tests with
    // a folder that is about to be deleted.
    PrestaShopResources::setInstallerPath(m_payload.path());
    sent.sort();
    QCOMPARE(sent, QStringList({"index.php", "sub/d.PHP", "zu-secret.php"}));
}

// When the web space can fetch the shop archive itself, neither prestashop file is sent; otherwise
// both go with a full remote path. A fresh run takes the module for the newest version, an update
// the one for the installed shop. The flags are compared as whole numbers, and "-" marks an entry
// without a remote name. The XML file and the shell script appear in no row.
void tst_PublicationSettingsPrestaShop::installerUploadPlan_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("expected");
    // Each entry: its file name, its flags and its explicit remote path (a
    // script goes from its copy with the published scripts' head).
    QTest::newRow("fresh, the web space fetches the archive")
        << "curl"
        << QStringList{"index.php 1 index.php", "Db.php 1 classes/db/Db.php", "zu-api-1.6.0.9.zip 1025 -",
                       "zu-secret.php 1025 zu-secret.php"};
    QTest::newRow("fresh, the archive is sent")
        << "no curl"
        << QStringList{"index.php 1 index.php", "Db.php 1 classes/db/Db.php",
                       "prestashop_9.zip 1025 /www/autotests/prestashop_9.zip",
                       "zu-api-1.6.0.9.zip 1025 -",
                       "prestashop_1.6.0.9.zip 1025 /www/autotests/prestashop_1.6.0.9.zip",
                       "zu-secret.php 1025 zu-secret.php"};
    QTest::newRow("module update of the installed shop")
        << "update"
        << QStringList{"index.php 1025 index.php", "Db.php 1025 classes/db/Db.php",
                       "zu-api-1.5.2.0.zip 1025 -",
                       "zu-secret.php 1025 zu-secret.php"};
}

void tst_PublicationSettingsPrestaShop::installerUploadPlan()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, expected);
    QTemporaryDir installer;
    const QStringList files{"index.php",        "notes.XML",          "setup.Sh",
                            "classes/db/Db.php", "prestashop_9.zip",   "zu-api-1.5.2.0.zip",
                            "zu-api-1.6.0.9.zip"};
    for (const QString &name : files) {
        QDir().mkpath(QFileInfo(installer.filePath(name)).path());
        QFile file(installer.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    PrestaShopResources::setInstallerPath(installer.path());
    const auto restore = qScopeGuard([this] { PrestaShopResources::setInstallerPath(m_payload.path()); });
    QCOMPARE(PrestaShopResources::supportedPrestaShopVersion(), QStringLiteral("1.6.0.9"));
    // Present in every mode, so the rows that do not list it show that it was held back by choice
    // and not for want of the file.
    QFile archive(PrestaShopResources::localPrestaShopArchivePath()
                  + QStringLiteral("prestashop_1.6.0.9.zip"));
    QVERIFY(archive.open(QIODevice::WriteOnly));
    const auto removeArchive = qScopeGuard([&] { archive.remove(); });
    // The version in this name is what the update has to follow: it selects zu-api-1.5.2.0.zip
    // although a newer module is there.
    m_project->setShopInstallName(QStringLiteral("prestashop_1.5.2.0"));

    openDialog(record());
    if (mode == QLatin1String("update")) {
        m_page->updateVersions(QStringLiteral("update_api"));
        QVERIFY(m_page->isUpdatingApi());
    } else {
        // A fresh run is entered at the point where the auto-tests report. The curl result in the
        // reply then decides between the two fresh plans.
        m_page->setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepExecutingAutotests);
        const QByteArray curl = mode == QLatin1String("curl") ? "ok" : "fail";
        m_page->networkManager_jsonFinished(
            nullptr, QJsonDocument::fromJson(R"({"success":true,"testsOptional":{"curl_test":")"
                                             + curl + R"("}})")
                         .object()
                         .toVariantMap());
    }
    QCOMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepUploadingInstaller));
    QStringList planned;
    for (const RemoteFileEntry &entry : m_page->installerUploadState().entries())
        planned << QStringLiteral("%1 %2 %3")
                       .arg(QFileInfo(entry.localPath()).fileName())
                       .arg(entry.flags())
                       .arg(entry.remoteName().isEmpty() ? QStringLiteral("-") : entry.remoteName());
    // The local archive comes after the payload, the run's secret last.
    if (mode == QLatin1String("no curl"))
        QVERIFY(planned.value(planned.size() - 2).startsWith("prestashop_1.6.0.9.zip"));
    planned.sort();
    expected.sort();
    QCOMPARE(planned, expected);
}

void tst_PublicationSettingsPrestaShop::missingLocalArchive()
{
    // Holds only if the tests that create this archive removed it again.
    QVERIFY(!PrestaShopResources::localPrestaShopArchive(targetVersion).exists());
    openDialog(record());
    // With no archive to send the run ends at once: the step is idle and the message set when the
    // call returns, with no upload started.
    m_page->uploadInstaller();
    QCOMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle));
    QCOMPARE(m_page->currentPage(), int(PrestaShopStepPage::PageMessage));
    QCOMPARE(shownMessage(), QStringLiteral("Prestashop archive not found."));
}

// The same successful end of an upload means something different at each step. After the
// auto-tests were sent they are run; while cleaning up it is ignored, page and message included;
// at a step that uploads nothing the run stops with a message.
void tst_PublicationSettingsPrestaShop::uploadEndsByStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<QString>("message");
    QTest::newRow("cleaning up: nothing")
        << int(PrestaShopStepPage::StepCleaningUp) << int(PrestaShopStepPage::StepCleaningUp)
        << int(PrestaShopStepPage::PageUploader) << QString("before");
    QTest::newRow("unexpected step")
        << int(PrestaShopStepPage::StepExecutingInstaller) << int(PrestaShopStepPage::StepIdle)
        << int(PrestaShopStepPage::PageMessage) << QString("Don't know what to do");
    QTest::newRow("auto-tests sent: they run")
        << int(PrestaShopStepPage::StepUploadingAutotests) << int(PrestaShopStepPage::StepExecutingAutotests)
        << int(PrestaShopStepPage::PageMessage) << QString("Executing autotests...");
}

void tst_PublicationSettingsPrestaShop::uploadEndsByStep()
{
    QFETCH(int, step);
    QFETCH(int, stepAfter);
    QFETCH(int, pageAfter);
    QFETCH(QString, message);
    openDialog(record());
    // An answer that never comes keeps the step of a request.
    setAnswer(QStringLiteral("execute_autotests"), QByteArray());
    m_page->setStep(PrestaShopStepPage::PageUploader, Step(step), QStringLiteral("before"));
    // The warning is expected in this row alone, because an ignored message that does not come
    // fails the test. Its number is the value of the step, the same 7 that progressText() shows
    // for the installer.
    if (step == PrestaShopStepPage::StepExecutingInstaller)
        QTest::ignoreMessage(QtWarningMsg, "void PrestaShopStepUploader::handler_finished(bool, bool, "
                                           "const QString&): Don't know what to do at step 7");
    auto *uploader = child<PrestaShopStepUploader>("wUploader");
    uploader->handler_finished(true, false, QString());
    // Compared without waiting: the handler has to make its decision before it returns, and the
    // empty answer keeps a later reply from moving the step first.
    QCOMPARE(int(m_page->currentStep()), stepAfter);
    QCOMPARE(m_page->currentPage(), pageAfter);
    QCOMPARE(shownMessage(), message);
}

QUILLORA_TEST_MAIN(tst_PublicationSettingsPrestaShop)
#include "tst_publicationsettingsprestashop.moc"
