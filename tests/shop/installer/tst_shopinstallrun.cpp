/*
 * Runs the shop's publication page end to end: the dialog built by openDialog() uploads over FTP
 * to a folder that PHP serves, and the results are read back from the disk, the database and the
 * project. initTestCase() starts the servers once and prepares the archive, scripts and module
 * package the page sends. Each test then opens a fresh project and dialog on its own web space,
 * starts the work through the user interface and waits for either success or a sign of failure.
 * cleanup() takes the dialog and project down after each test, while the servers and the web
 * folder are shared by the whole run.
 */
#include "model/settings/applicationsettings.h"
#include "core/foundation/debugwidget.h"
#include "model/site/webproject.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/prestashopsteppage.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include "support/phpwebserver.h"
#include "support/mariadbserver.h"
#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

namespace {

const QString shopVersion = QStringLiteral("1.5.2.0");
const QString installName = QStringLiteral("prestashop_1.5.2.0");
const QString tablePrefix = QStringLiteral("zu_ps_1_5_2_0_");

// Replaces an existing file and creates missing parent folders. The result of mkpath() is not
// looked at, as a missing folder makes open() fail. Empty content succeeds, since 0 bytes written
// equals its size.
bool writeInstallFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The entry names carry their folders, as in "zu/ZInfo.php"; no separate folder entries are
// written. An existing archive at path is replaced.
bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
            return false;
        file.write(entry.second);
        file.close();
    }
    // Closing writes the archive's central directory, so the error code is read only afterwards;
    // read earlier, it would miss a failure in this last write.
    zip.close();
    return zip.getZipError() == 0;
}

// PrestaShop's web installer, as far as the run needs it: it takes the
// values the installer scripts left in its session, creates the shop's
// tables and its settings file, and shows its process sheet with an
// "errorTxt" mark when anything fails.
const char stubInstaller[] = R"php(<?php
$base = rtrim(str_replace('\\', '/', dirname(dirname($_SERVER['SCRIPT_NAME']))), '/') . '/';
session_name('install_' . md5($base));
session_start();
$error = null;
try {
    if (empty($_SESSION['database_server']) || $_SESSION['step'] !== 'process')
        throw new Exception('The installation values are missing.');
    $server = explode(':', $_SESSION['database_server']);
    $db = new PDO('mysql:host=' . $server[0] . ';port=' . $server[1] . ';dbname=' . $_SESSION['database_name'],
                  $_SESSION['database_login'], $_SESSION['database_password'],
                  array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION));
    $prefix = $_SESSION['database_prefix'];
    $db->exec("CREATE TABLE `{$prefix}theme` (id_theme INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(64), directory VARCHAR(64))");
    $db->exec("INSERT INTO `{$prefix}theme` (name, directory) VALUES ('default', 'default')");
    $db->exec("CREATE TABLE `{$prefix}shop` (id_shop INT PRIMARY KEY, id_theme INT)");
    $db->exec("INSERT INTO `{$prefix}shop` VALUES (1, 1)");
    $settings = "<?php\n";
    foreach (array('_DB_SERVER_' => $_SESSION['database_server'], '_DB_NAME_' => $_SESSION['database_name'],
                   '_DB_USER_' => $_SESSION['database_login'], '_DB_PASSWD_' => $_SESSION['database_password'],
                   '_DB_PREFIX_' => $prefix, '_PS_VERSION_' => '1.5.2.0') as $key => $value)
        $settings .= "define('" . $key . "', " . var_export($value, true) . ");\n";
    if (file_put_contents(dirname(__DIR__) . '/config/settings.inc.php', $settings) === false)
        throw new Exception('Can not write the settings.');
} catch (Exception $exception) {
    $error = $exception->getMessage();
}
?>
<html><head><script src="js/jquery.js"></script></head>
<body><div id="sheets"><div id="sheet_process">
<?php echo $error === null ? '<p>Installation finished</p>' : '<p class="errorTxt">' . htmlspecialchars($error) . '</p>'; ?>
</div></div></body></html>
)php";

// Packed as zu/ZInfo.php in the module package. Its version for the shop must equal shopVersion.
const QByteArray apiInfo = "<?php\nclass ZInfo {\n    public static $apiVersion = \"1.0.4\";\n"
                           "    public static $forPrestaVersion = \"1.5.2.0\";\n}\n";

} // namespace

// A whole installation of the shop from the configuration step to the
// recorded shop, and the adoption of a shop found on a web space, against
// vsftpd and PHP serving one folder and a MariaDB server.
class tst_ShopInstallRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    // Qt Test runs these in the order of declaration. The second does not need the first: it has
    // its own database, adopt, and its own folder, space2, and accepts the first shop as present
    // or absent.
    void installFromConfigurationToIdle();
    void adoptFromImportMenu();

private:
    CustomConnexionSettings record(const QString &space) const;
    void openDialog(const QString &space);
    QString shownMessage() const;
    // The local view of the folder that PHP serves and that FTP shows as /site/www/. Without an
    // argument the path ends with a slash, so callers pass relative paths without a leading one.
    QString www(const QString &relative = QString()) const
    {
        return m_account.rootPath() + "/site/www/" + relative;
    }

    TestAccount m_account;
    VsftpdServer m_ftp;
    PhpWebServer m_php;
    MariaDbServer m_db;
    QTemporaryDir m_payload;
    QTemporaryDir m_dataDir;
    QTemporaryDir m_siteDir;
    // Declared before m_dialog, so that the dialog is destroyed first even if cleanup() has not
    // run.
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<UIWebSiteProperties> m_dialog;
    // Owned by m_dialog, whose child it is; valid only between openDialog() and cleanup().
    PublicationSettingsPrestaShop *m_page = nullptr;
};

void tst_ShopInstallRun::initTestCase()
{
    // The account comes first, because the FTP server is started for it and the web server on a
    // folder below its root. A failure here ends initTestCase(), and Qt Test then runs none of the
    // test functions.
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY(!m_account.makeFolder("site/www/space2").isEmpty());
    QVERIFY2(m_db.start(), qPrintable(m_db.errorString()));
    QVERIFY2(m_db.execute("CREATE DATABASE shop;"), qPrintable(m_db.errorString()));
    // A web space without curl: the program sends its own PrestaShop archive.
    QVERIFY2(m_php.start(www(), QString(), {QStringLiteral("disable_functions=curl_init")}),
             qPrintable(m_php.errorString()));
    QVERIFY(DebugWidget::instance());
    ApplicationSettings::instance().setCustomDataFolder(m_dataDir.path() + QLatin1Char('/'));

    // The scripts as the program carries them, with the module package.
    const QString scripts = PrestaShopResources::installerPath();
    // The installer path is read before setInstallerPath() below points it at the copy. Relative
    // paths keep the subfolders, so a script a/b.php lands at a/b.php in the payload folder.
    QDirIterator it(scripts, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(writeInstallFile(m_payload.filePath(QDir(scripts).relativeFilePath(path)), source.readAll()));
    }
    // The file name carries the shop version. The two entries, from the module and from its theme,
    // are the ones the install test later looks for inside the shop's folder.
    QVERIFY(writeZip(m_payload.filePath("zu-api-" + shopVersion + ".zip"),
                     {{"zu/ZInfo.php", apiInfo}, {"themes/Quillora/index.tpl", "{* shop *}"}}));
    PrestaShopResources::setInstallerPath(m_payload.path());
    QCOMPARE(PrestaShopResources::supportedPrestaShopVersion(), shopVersion);

    // The stub's result page loads js/jquery.js, so the archive gets the system's jQuery. Without
    // that package installed the whole test program fails here.
    QFile jquery("/usr/share/javascript/jquery/jquery.js");
    QVERIFY(jquery.open(QIODevice::ReadOnly));
    const QString archivePath = PrestaShopResources::localPrestaShopArchivePath();
    QVERIFY(!archivePath.isEmpty());
    // Everything lies below one prestashop/ folder, whose content is later expected in www under
    // installName. The admin and install folders are included because the test checks that the run
    // renames the one and removes the other.
    QVERIFY(writeZip(QDir(archivePath).filePath("prestashop_" + shopVersion + ".zip"),
                     {{"prestashop/index.php", "<?php echo 'shop';"},
                      {"prestashop/admin/index.php", "<?php echo 'back office';"},
                      {"prestashop/config/defines.inc.php", "<?php"},
                      {"prestashop/install/index.php", stubInstaller},
                      {"prestashop/install/js/jquery.js", jquery.readAll()}}));
}

void tst_ShopInstallRun::cleanup()
{
    // Runs after a failed test too. The order matters: the page pointer goes before the dialog
    // that owns the page, the dialog before the project, and the current project is unset before
    // the object it points to is deleted.
    m_page = nullptr;
    m_dialog.reset();
    WebProject::setCurrent(nullptr);
    m_project.reset();
}

void tst_ShopInstallRun::cleanupTestCase()
{
    // The servers stop before the account is removed, since its folder is what FTP and PHP serve.
    m_php.stop();
    m_db.stop();
    m_ftp.stop();
    m_account.remove();
}

// Builds the settings of one web space. The space goes into both the address and the FTP path,
// which must name the same folder: "space2/" gives /space2/ and /site/www/space2/, while an empty
// one gives / and /site/www/. The ports are asked of the running servers, so initTestCase() must
// have succeeded.
CustomConnexionSettings tst_ShopInstallRun::record(const QString &space) const
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(m_php.url(QStringLiteral("/") + space));
    FtpSettings &ftp = settings.ftpSettings;
    ftp.vfsProtocol = TransferProtocol::CurlFtp;
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = m_ftp.port();
    ftp.login = m_account.name();
    ftp.password.setText(m_account.password());
    ftp.path = QStringLiteral("/site/www/") + space;
    SqlSettings &sql = settings.sqlSettings;
    sql.enabled = true;
    sql.sqlDriver = 0;
    sql.sqlHost = QStringLiteral("127.0.0.1");
    sql.sqlPort = m_db.port();
    sql.sqlDatabase = QStringLiteral("shop");
    sql.sqlLogin = QStringLiteral("root");
    sql.sqlPassword.setText(QStringLiteral("any password"));
    settings.setDefaultEmail(QStringLiteral("owner@example.org"));
    ShopInstallSettings &shop = settings.shopInstallSettings;
    shop.email = QStringLiteral("owner@example.org");
    shop.shopName = QStringLiteral("Corner shop");
    shop.shopActivity = QStringLiteral("2");
    shop.firstName = QStringLiteral("Ann");
    shop.lastName = QStringLiteral("Smith");
    // The characters &, =, +, # and the space have meanings of their own in a query string, so
    // this password only travels intact if it is escaped.
    shop.adminPassword.setText(QStringLiteral("a&b=c+d#e f"));
    shop.languageCode = QStringLiteral("en");
    return settings;
}

void tst_ShopInstallRun::openDialog(const QString &space)
{
    setDevelopmentDataFolderForTesting(true);
    m_project = std::make_unique<WebProject>();
    // The site folder is shared by the tests, so it is emptied first; otherwise the shop name and
    // token recorded by an earlier test would be loaded again and the waits would end at once.
    QDir(m_siteDir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_siteDir.path()));
    QVERIFY(m_project->load(m_siteDir.path(), true));
    WebProject::setCurrent(m_project.get());
    const CustomConnexionSettings settings = record(space);
    m_dialog = std::make_unique<UIWebSiteProperties>(nullptr, QStringLiteral("Space"), settings, 1);
    m_dialog->show();
    QCoreApplication::processEvents();
    m_page = m_dialog->findChild<PublicationSettingsPrestaShop *>(QStringLiteral("wPrestaShop"));
    QVERIFY(m_page);
    m_page->loadSettings(const_cast<CustomConnexionSettings *>(&settings));
}

QString tst_ShopInstallRun::shownMessage() const
{
    // Gives the failing checks the text the user would see. It needs an open dialog.
    return m_page->findChild<QWidget *>("wMessage")->findChild<QLabel *>("lInformations")->text();
}

void tst_ShopInstallRun::installFromConfigurationToIdle()
{
    openDialog(QString());
    m_page->setStep(PrestaShopStepPage::PageConfiguration, PrestaShopStepPage::StepIdle);
    auto *install = m_page->findChild<QWidget *>("wConfiguration")->findChild<QPushButton *>("pbInstall");
    QVERIFY(install);
    QTest::mouseClick(install, Qt::LeftButton);
    // The click must have left the idle step by the time it returns. The wait below takes idle as
    // the end of a failed run, so without this check it could stop before the run had begun.
    QCOMPARE(int(m_page->currentStep()), int(PrestaShopStepPage::StepUploadingAutotests));

    // A failed run ends at once, back to idle.
    QTRY_VERIFY_WITH_TIMEOUT(m_project->shopInstallName() == installName
                                 || m_page->currentStep() == PrestaShopStepPage::StepIdle,
                             60000);
    // The wait ends on success or on failure; the name tells which, and the page's message
    // explains a failure.
    QVERIFY2(m_project->shopInstallName() == installName, qPrintable(shownMessage()));
    const QString token = m_project->shopSecurityToken(installName);
    QVERIFY(QRegularExpression("^[0-9a-f]{16}$").match(token).hasMatch());
    // The site file holds them.
    WebProject reloaded;
    QVERIFY(reloaded.load(m_siteDir.path(), false));
    QCOMPARE(reloaded.shopInstallName(), installName);
    QCOMPARE(reloaded.shopSecurityToken(installName), token);

    // The web space is cleaned up: no installer left, the back office
    // under a name of its own, the token beside the module.
    const QString shop = www(installName + "/");
    QVERIFY(!QFile::exists(www("autotests")));
    QVERIFY(!QFile::exists(shop + "install"));
    QVERIFY(!QFile::exists(shop + "admin"));
    // The plain admin folder was just shown to be gone, so the single match is the renamed one.
    const QStringList admins = QDir(shop).entryList({"admin*"}, QDir::Dirs);
    QCOMPARE(admins.size(), 1);
    QVERIFY(QFile::exists(shop + admins.first() + "/index.php"));
    QFile tokenFile(shop + "zu/.token.php");
    QVERIFY(tokenFile.open(QIODevice::ReadOnly));
    QVERIFY(tokenFile.readAll().contains(token.toLatin1()));
    QVERIFY(QFile::exists(shop + "zu/ZInfo.php"));
    QVERIFY(QFile::exists(shop + "themes/Quillora/index.tpl"));
    // The web installer ran with the run's values and the module's theme
    // is the shop's.
    QFile settingsFile(shop + "config/settings.inc.php");
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    // The quotes are those var_export() puts round the value, so the whole prefix has to match and
    // not just a part of a longer one.
    QVERIFY(settingsFile.readAll().contains("'" + tablePrefix.toLatin1() + "'"));
    // The stub installer links shop 1 to the theme "default", so "Quillora" can only come from a
    // later step of the run.
    QCOMPARE(m_db.query(QStringLiteral("SELECT t.name FROM shop.%1shop s JOIN shop.%1theme t "
                                       "ON t.id_theme = s.id_theme WHERE s.id_shop = 1")
                            .arg(tablePrefix)),
             QStringLiteral("Quillora"));
    // The name is recorded before the page is idle again. Waiting here keeps cleanup() from
    // destroying the dialog in the middle of the run.
    QTRY_COMPARE_WITH_TIMEOUT(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle), 20000);
}

void tst_ShopInstallRun::adoptFromImportMenu()
{
    // A small shop database with the prefix ps_, which stays as it is through the adoption. Its
    // address row names the folder prestashop-myshop and its shop uses the theme "default"; both
    // are expected to have changed at the end.
    QVERIFY2(m_db.execute(
                 "CREATE DATABASE adopt;"
                 "CREATE TABLE adopt.ps_configuration (name VARCHAR(64), value TEXT);"
                 "INSERT INTO adopt.ps_configuration VALUES ('PS_MULTISHOP_FEATURE_ACTIVE', '0');"
                 "CREATE TABLE adopt.ps_shop_url (id_shop_url INT PRIMARY KEY, physical_uri VARCHAR(255), active INT);"
                 "INSERT INTO adopt.ps_shop_url VALUES (1, '/space2/prestashop-myshop/', 1);"
                 "CREATE TABLE adopt.ps_theme (id_theme INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(64), directory VARCHAR(64));"
                 "INSERT INTO adopt.ps_theme (name, directory) VALUES ('default', 'default');"
                 "CREATE TABLE adopt.ps_shop (id_shop INT PRIMARY KEY, id_theme INT);"
                 "INSERT INTO adopt.ps_shop VALUES (1, 1);"),
             qPrintable(m_db.errorString()));
    // The server is written as host:port, with the port the database server really has, so that
    // these settings lead to the adopt database.
    const QByteArray settings = "<?php\ndefine('_DB_SERVER_', '127.0.0.1:" + QByteArray::number(m_db.port())
        + "');\ndefine('_DB_NAME_', 'adopt');\ndefine('_DB_USER_', 'root');\n"
          "define('_DB_PASSWD_', 'x');\ndefine('_DB_PREFIX_', 'ps_');\ndefine('_PS_VERSION_', '1.5.2.0');\n";
    QVERIFY(writeInstallFile(www("space2/prestashop-myshop/config/settings.inc.php"), settings));
    QVERIFY(writeInstallFile(www("space2/prestashop-myshop/index.php"), "<?php echo 'my shop';"));

    openDialog(QStringLiteral("space2/"));
    m_page->checkInstallation();
    QMenu *tools = m_page->findChild<QToolButton *>("tbTools")->menu();
    const QString offer = QStringLiteral("Import PrestaShop 1.5.2.0 installation (prestashop-myshop)");
    QAction *import = nullptr;
    // The macro evaluates the expression again on each try, so the actions are listed afresh until
    // the offer turns up. The lambda also leaves the found action in import for the trigger below.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QAction *action : tools->actions())
                if (action->text() == offer)
                    import = action;
            return import != nullptr;
        }(),
        30000);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle), 20000);
    // Noted before the import and compared at the end, so the check holds whether or not the
    // install test has left its shop there.
    const bool firstShop = QFile::exists(www(installName + "/config/settings.inc.php"));
    // Has to exist before the trigger, or an error reported at once would be missed and the wait
    // would run to its timeout.
    QSignalSpy failed(m_page->findChild<PrestaShopStepPage *>("wImporter"), &PrestaShopStepPage::error);
    import->trigger();

    // Adopted under the install name, then given the module and a token.
    QTRY_VERIFY_WITH_TIMEOUT(m_project->shopInstallName() == installName || !failed.isEmpty(), 30000);
    QVERIFY2(failed.isEmpty(), qPrintable(shownMessage()));
    // The module's update follows at once; on a fast machine it may have
    // ended, token and all, by the time the adoption is seen.
    QVERIFY(m_page->isUpdatingApi() || !m_project->shopSecurityToken(installName).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!m_project->shopSecurityToken(installName).isEmpty()
                                 || m_page->currentStep() == PrestaShopStepPage::StepIdle,
                             60000);
    QVERIFY2(!m_project->shopSecurityToken(installName).isEmpty(), qPrintable(shownMessage()));
    QVERIFY(!QFile::exists(www("space2/prestashop-myshop")));
    QVERIFY(QFile::exists(www("space2/" + installName + "/config/settings.inc.php")));
    QVERIFY(QFile::exists(www("space2/" + installName + "/zu/ZInfo.php")));
    QVERIFY(!QFile::exists(www("space2/autotests")));
    QCOMPARE(m_db.query("SELECT physical_uri FROM adopt.ps_shop_url WHERE id_shop_url = 1"),
             QStringLiteral("/space2/prestashop_1.5.2.0/"));
    QCOMPARE(m_db.query("SELECT t.name FROM adopt.ps_shop s JOIN adopt.ps_theme t "
                        "ON t.id_theme = s.id_theme WHERE s.id_shop = 1"),
             QStringLiteral("Quillora"));
    // The first web space is untouched.
    QCOMPARE(QFile::exists(www(installName + "/config/settings.inc.php")), firstShop);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_page->currentStep()), int(PrestaShopStepPage::StepIdle), 20000);
}

QUILLORA_TEST_MAIN(tst_ShopInstallRun)
#include "tst_shopinstallrun.moc"
