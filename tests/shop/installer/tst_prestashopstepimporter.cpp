/*
 * Uploads the import scripts over FTP into a folder that a PHP server publishes, then checks which
 * requests the importer sends and how it takes the answers. The folder of webRoot() ties the parts
 * together: setAnswer() puts a canned answer there, the uploaded index.php replies with it, and
 * the router logs each request there for requests() to read. A test writes its answers first,
 * calls openDialog() for a fresh importer and then start(). Files are cleared by init(), objects
 * by cleanup().
 */
#include "model/settings/applicationsettings.h"
#include "core/foundation/debugwidget.h"
#include "model/site/webproject.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/prestashopstepimporter.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include "support/phpwebserver.h"
#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Creates missing parent folders first, and returns true only if the whole content was written.
bool writeImporterFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Records every request beside the web root, then lets PHP serve it.
const char router[] = R"php(<?php
file_put_contents(getenv('REQUEST_LOG'),
                  json_encode(['uri' => $_SERVER['REQUEST_URI'], 'post' => (object)$_POST]) . "\n",
                  FILE_APPEND | LOCK_EX);
return false;
)php";

// The import copy's stand-in entry script: it answers with the canned
// answer of the service.
const char standInIndex[] = R"php(<?php
$answer = dirname(__DIR__, 2) . '/answer_' . preg_replace('/[^a-z_]/', '', $_POST['service']);
header('Content-Type: application/json');
if (is_file($answer))
    readfile($answer);
else
    echo '{"success":false,"message":"Unknown service queried."}';
)php";

} // namespace

class tst_PrestaShopStepImporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void importFolderPath_data();
    void importFolderPath();
    void firstStartUploadsThenDiscovers();
    void answers_data();
    void answers();
    void importSendsTheShopName();
    void canCloseDuringUpload();

private:
    void openDialog(bool silentFtp = false);
    void setAnswer(const QString &service, const QByteArray &body);
    QList<QJsonObject> requests(const QString &service = QString()) const;
    // The parent of the published folder www, so the log and the answers kept here lie outside
    // what PHP serves.
    QString webRoot() const { return m_account.rootPath() + "/site"; }

    TestAccount m_account;
    VsftpdServer m_ftp;
    PhpWebServer m_php;
    // Listens but never answers: a client that connects waits for an FTP greeting, which keeps the
    // upload pending in canCloseDuringUpload().
    QTcpServer m_silentFtp;
    QTemporaryDir m_payload;
    QTemporaryDir m_routerDir;
    QTemporaryDir m_dataDir;
    QTemporaryDir m_siteDir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<UIWebSiteProperties> m_dialog;
    // This pointer and the next lead to children of m_dialog, which owns them; they are valid only
    // from openDialog() to cleanup().
    PublicationSettingsPrestaShop *m_page = nullptr;
    PrestaShopStepImporter *m_importer = nullptr;
};

void tst_PrestaShopStepImporter::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY(m_silentFtp.listen(QHostAddress::LocalHost));
    QVERIFY(!m_account.makeFolder("site/www").isEmpty());
    // PHP serves the folder the FTP server writes to.
    QVERIFY(writeImporterFile(m_routerDir.filePath("router.php"), router));
    // Set before the PHP server starts, because a child process gets its environment at launch.
    qputenv("REQUEST_LOG", QFile::encodeName(webRoot() + "/requests"));
    QVERIFY2(m_php.start(webRoot() + "/www", m_routerDir.filePath("router.php")),
             qPrintable(m_php.errorString()));
    QVERIFY(DebugWidget::instance());
    ApplicationSettings::instance().setCustomDataFolder(m_dataDir.path() + QLatin1Char('/'));
    // The names exercise the upload filter: the .ZIP, .zip, .Xml and .SH files must stay behind
    // whatever the case of the extension, as the list in firstStartUploadsThenDiscovers() shows.
    // Only index.php gets working code, since it is the script that answers the services.
    const QStringList payload{"index.php", "zu-tools.php", "classes/db/Db.php", "a.ZIP",
                              "zu-api-1.5.2.0.zip", "data/xml/country.Xml", "make.SH"};
    for (const QString &name : payload)
        QVERIFY(writeImporterFile(m_payload.filePath(name), name == "index.php" ? standInIndex : "<?php"));
    PrestaShopResources::setInstallerPath(m_payload.path());
}

void tst_PrestaShopStepImporter::init()
{
    setDevelopmentDataFolderForTesting(true);
    // Each row gets a new importer that uploads again, so an old copy must not be there to hide a
    // failed upload. The router only appends to the log, so requests of an earlier row would be
    // counted too.
    QDir(webRoot() + "/www/autotestsImport").removeRecursively();
    QFile::remove(webRoot() + "/requests");
    for (const QString &answer : QDir(webRoot()).entryList({"answer_*"}))
        QFile::remove(webRoot() + "/" + answer);
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->load(m_siteDir.path(), true));
    WebProject::setCurrent(m_project.get());
}

void tst_PrestaShopStepImporter::cleanup()
{
    m_importer = nullptr;
    m_page = nullptr;
    // The dialog goes while the project is still the current one, and the project is destroyed
    // only when it no longer is.
    m_dialog.reset();
    WebProject::setCurrent(nullptr);
    m_project.reset();
}

void tst_PrestaShopStepImporter::cleanupTestCase()
{
    // Both servers work in the account's folder, so they stop before it is removed.
    m_php.stop();
    m_ftp.stop();
    m_account.remove();
}

// Opens the site dialog with settings for the local servers and picks the importer out of it by
// object name. With silentFtp the FTP port is that of m_silentFtp, so an upload gets no reply. It
// returns void because QVERIFY leaves the function with a bare return.
void tst_PrestaShopStepImporter::openDialog(bool silentFtp)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(m_php.url(QStringLiteral("/")));
    FtpSettings &ftp = settings.ftpSettings;
    ftp.vfsProtocol = TransferProtocol::CurlFtp;
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = silentFtp ? m_silentFtp.serverPort() : m_ftp.port();
    ftp.login = m_account.name();
    ftp.password.setText(m_account.password());
    // This path is seen from the account's root and names the folder that PHP publishes as /, so
    // what is uploaded to /site/www/autotestsImport is requested as /autotestsImport.
    ftp.path = QStringLiteral("/site/www/");
    m_dialog = std::make_unique<UIWebSiteProperties>(nullptr, QStringLiteral("Space"), settings, 1);
    m_dialog->show();
    QCoreApplication::processEvents();
    m_page = m_dialog->findChild<PublicationSettingsPrestaShop *>(QStringLiteral("wPrestaShop"));
    QVERIFY(m_page);
    m_page->loadSettings(&settings);
    m_importer = m_page->findChild<PrestaShopStepImporter *>(QStringLiteral("wImporter"));
    QVERIFY(m_importer);
}

void tst_PrestaShopStepImporter::setAnswer(const QString &service, const QByteArray &body)
{
    QVERIFY(writeImporterFile(webRoot() + "/answer_" + service, body));
}

// Reads the router's log back, one JSON object per line, in the order written. An empty service
// selects every request, and a log that does not exist yet gives an empty list.
QList<QJsonObject> tst_PrestaShopStepImporter::requests(const QString &service) const
{
    QList<QJsonObject> received;
    QFile log(webRoot() + "/requests");
    if (!log.open(QIODevice::ReadOnly))
        return received;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        // Each record ends with a newline, so split() yields an empty last piece that is no
        // request.
        if (!line.isEmpty()
            && (service.isEmpty() || request["post"].toObject()["service"].toString() == service))
            received << request;
    }
    return received;
}

void tst_PrestaShopStepImporter::importFolderPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("auto-tests folder") << "/www/autotests" << "/www/autotestsImport";
    QTest::newRow("every occurrence") << "/autotests/x/autotests" << "/autotestsImport/x/autotestsImport";
    QTest::newRow("none") << "/www/shop" << "/www/shop";
    // The replacement must be applied only once to a path: autotestsImport still contains
    // autotests and gets a second Import.
    QTest::newRow("already the import folder") << "/www/autotestsImport" << "/www/autotestsImportImport";
    QTest::newRow("case-sensitive") << "/www/AutoTests" << "/www/AutoTests";
}

void tst_PrestaShopStepImporter::importFolderPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(PrestaShopStepImporter::importFolderPath(path), expected);
}

void tst_PrestaShopStepImporter::firstStartUploadsThenDiscovers()
{
    setAnswer("discover_install", R"({"success":true,"message":null,"shops":{}})");
    openDialog();
    QSignalSpy shops(m_importer, &PrestaShopStepImporter::importableShopsReceived);
    m_importer->start();
    QTRY_COMPARE_WITH_TIMEOUT(shops.size(), 1, 20000);
    // An empty answer is an empty map.
    QCOMPARE(shops.first().first().toMap(), QVariantMap());
    QVERIFY(m_importer->isUploaded());

    QStringList sent;
    QDirIterator it(webRoot() + "/www/autotestsImport", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sent << QDir(webRoot() + "/www/autotestsImport").relativeFilePath(it.next());
    // The iterator promises no order, so the names are sorted before they are compared.
    sent.sort();
    // Three of the seven payload files arrive. zu-secret.php is not in the payload: it is added
    // during the upload.
    QCOMPARE(sent, QStringList({"classes/db/Db.php", "index.php", "zu-secret.php", "zu-tools.php"}));

    const QList<QJsonObject> discoveries = requests("discover_install");
    QCOMPARE(discoveries.size(), 1);
    const QJsonObject post = discoveries.first()["post"].toObject();
    QCOMPARE(discoveries.first()["uri"].toString(), QString("/autotestsImport/index.php"));
    QCOMPARE(post["mode"].toString(), QString("1"));
    QCOMPARE(post["presta_versions"].toString(), QString("1.5.2.0"));
    QCOMPARE(post["presta_version"].toString(), QString("1.5.2.0"));
    QCOMPARE(post["zuSecret"].toString().size(), 32);
    // The secret is the importer's own.
    QVERIFY(post["zuSecret"].toString() != m_page->runSecret());

    // A second start only discovers.
    QDir(webRoot() + "/www/autotestsImport").removeRecursively();
    QFile::remove(webRoot() + "/requests");
    // Only index.php is put back, so a repeated upload would show itself by bringing zu-tools.php
    // again.
    QVERIFY(writeImporterFile(webRoot() + "/www/autotestsImport/index.php", standInIndex));
    m_importer->start();
    QTRY_COMPARE(shops.size(), 2);
    QVERIFY(!QFile::exists(webRoot() + "/www/autotestsImport/zu-tools.php"));
    QCOMPARE(requests().size(), 1);
}

void tst_PrestaShopStepImporter::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QVariantMap>("shops");
    QTest::addColumn<QString>("error");
    QTest::newRow("shops found")
        << QByteArray(R"({"success":true,"shops":{"myshop":{"_PS_VERSION_":"1.5.2.0"}}})")
        << QVariantMap{{"myshop", QVariantMap{{"_PS_VERSION_", "1.5.2.0"}}}} << QString();
    // The service's message is followed by the words Unknown error. An answer that is not JSON
    // yields no message, so in the next row only those words follow the prefix.
    QTest::newRow("failure with its message")
        << QByteArray(R"({"success":false,"message":"Can not find _DB_NAME_"})") << QVariantMap()
        << "An error occurred while discovering your shops: Can not find _DB_NAME_ Unknown error";
    QTest::newRow("not JSON") << QByteArray("<br />Fatal error") << QVariantMap()
                              << "An error occurred while discovering your shops: Unknown error";
}

void tst_PrestaShopStepImporter::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QVariantMap, shops);
    QFETCH(QString, error);
    setAnswer("discover_install", answer);
    openDialog();
    QSignalSpy offered(m_importer, &PrestaShopStepImporter::importableShopsReceived);
    QSignalSpy errors(m_importer, &PrestaShopStepPage::error);
    m_importer->start();
    // Either signal ends the wait, so a row that takes the wrong path does not have to run into
    // the 20 s limit.
    QTRY_COMPARE_WITH_TIMEOUT(offered.size() + errors.size(), 1, 20000);
    if (error.isEmpty()) {
        QCOMPARE(offered.first().first().toMap(), shops);
        // The settings page offers the shop in its tools menu.
        return;
    }
    QCOMPARE(errors.first().at(0).toInt(), int(PrestaShopStepPage::PageNone));
    QCOMPARE(errors.first().at(1).toString(), error);
    QCOMPARE(errors.first().at(2).toInt(), int(PrestaShopStepPage::StepIdle));
}

void tst_PrestaShopStepImporter::importSendsTheShopName()
{
    setAnswer("discover_install", R"({"success":true,"shops":{}})");
    setAnswer("import_shop", R"({"success":true,"shop":{"_PS_VERSION_":"1.5.2.0","_FILE_PATH_":"myshop"}})");
    openDialog();
    m_importer->start();
    QTRY_VERIFY_WITH_TIMEOUT(m_importer->isUploaded(), 20000);
    // The adoption by the settings page is tested with the page.
    disconnect(m_importer, &PrestaShopStepImporter::importedShop, m_page, nullptr);
    QSignalSpy imported(m_importer, &PrestaShopStepImporter::importedShop);
    // The name holds a space, an ampersand and an equals sign. Sent unescaped in a form it would
    // arrive as "my shop", with x=1 as a field of its own.
    m_importer->importShop("my shop&x=1");
    QTRY_COMPARE(imported.size(), 1);
    QCOMPARE(imported.first().first().toMap().value("_FILE_PATH_").toString(), QString("myshop"));
    QCOMPARE(requests("import_shop").first()["post"].toObject()["shop_name"].toString(),
             QString("my shop&x=1"));
}

void tst_PrestaShopStepImporter::canCloseDuringUpload()
{
    openDialog(true);
    m_importer->start();
    // Checked without waiting: the upload must be under way when start() returns.
    QVERIFY(m_importer->isUploading());
    QVERIFY(!m_importer->canClose());
    // There is no retry here, so the request must have reached PHP by now. The router logs it
    // before a file is looked up, so it counts although nothing was uploaded.
    QCOMPARE(requests("unexisting_service_to_delete_autotests_folder").size(), 1);
    QTRY_VERIFY(!m_importer->isUploading());
    QVERIFY(!m_importer->isUploaded());
    // Idle: the folder is removed again and the page may close.
    QVERIFY(m_importer->canClose());
    // One request belongs to the refused close and one to the accepted close.
    QCOMPARE(requests("unexisting_service_to_delete_autotests_folder").size(), 2);
}

QUILLORA_TEST_MAIN(tst_PrestaShopStepImporter)
#include "tst_prestashopstepimporter.moc"
