/*
 * Builds an installation in a temporary folder and points the process at it through the
 * environment, the working folder and the ApplicationSettings singleton. enterInstallation() comes
 * first, as it sets the log paths, the data folder and the saved PATH that the other steps use.
 * writeSite() then lays out a fresh site that openSite() loads, and startShop() adds a PHP stub
 * and a module archive under the same root. A failed QVERIFY returns from its own step alone, so a
 * caller goes on unless it checks for the failure.
 */
#include "support/mainwindowpublishingfixture.h"

#include "app/shell/mainwindow.h"
#include "app/shell/sitesession.h"
#include "model/publication/customconnexionsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacedescriptor.h"
#include "model/settings/applicationsettings.h"
#include "model/site/webproject.h"
#include "shop/installer/prestashopresources.h"
#include "support/sitefiles.h"
#include "support/standinprogram.h"
#include "support/testfiles.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

const QString MainWindowPublishingFixture::WebSpaceName = QStringLiteral("space");

void MainWindowPublishingFixture::useWebSpace(Host host, const QString &localFolder,
                                              const QString &address)
{
    CustomConnexionSettings settings;
    // Host::None keeps the default settings. A local folder passes through both blocks, so it
    // carries the "custom" code and the address as well as its path.
    if (host != Host::None) {
        settings.setHostCode(QStringLiteral("custom"));
        settings.setInternetAdress(address);
    }
    if (host == Host::LocalFolder) {
        settings.setTypePublication(1);
        settings.setLocalPath(localFolder);
    }
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load(WebSpaceName, settings));
    QVERIFY(CurrentWebSpace::instance().assign(WebSpaceName, descriptor));
    QVERIFY(CurrentWebSpace::instance().selectSite(0));
}

QString MainWindowPublishingFixture::readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void MainWindowPublishingFixture::enterInstallation()
{
    QVERIFY(m_installation.isValid());
    const QString root = m_installation.path();
    qputenv("XDG_CONFIG_HOME", QDir(root).filePath("config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", QDir(root).filePath("runtime").toLocal8Bit());
    QVERIFY(QDir().mkpath(root + "/runtime"));
    // The XDG base directory specification wants the runtime folder open to its owner alone (mode
    // 0700), and QStandardPaths checks this.
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *name : {"jquery.js", "quillora_core.js"})
        QVERIFY(TestFiles::writeText(root + "/datas/resources_project/file_resources/" + name,
                                     "var x;"));
    QVERIFY(TestFiles::writeText(
        root + "/datas/products/version_changes/trelmatic4-version.xml",
        "<?xml version=\"1.0\"?><trelmatic_version><version_list>"
        "<v><os val=\"\"/><number val=\"4.5.2\"/>"
        "<auto_notification val=\"false\"/><url val=\"\"/>"
        "</v></version_list></trelmatic_version>"));
    // QFile::copy() neither makes folders nor overwrites a file: it needs datas/products to be
    // there from the write above, and a second run in the same installation would fail here.
    QVERIFY(QFile::copy(QString::fromLatin1(TestPaths::SourceDir)
                            + "/tests/publishing/data/publisher.xml",
                        root + "/datas/products/host_config.xml"));
    QVERIFY(QDir::setCurrent(root));
    QCoreApplication::setApplicationName("Quillora4");
    ApplicationSettings::instance().setCustomDataFolder(QDir(root).filePath("data"));
    QVERIFY(ApplicationSettings::instance().userSettings(WebSpaceName, true));
    ApplicationSettings::instance().setRecentUser(WebSpaceName);

    // The browsers: the chosen one, and the desktop's default one found on
    // the path (with no desktop settings to ask).
    m_browserLog = root + "/browser.log";
    m_defaultBrowserLog = root + "/default-browser.log";
    QVERIFY(QDir().mkpath(root + "/bin") && QDir().mkpath(root + "/path"));
    // Each call appends its first argument as one line, so two openings leave two lines. Passing
    // the address through %s keeps percent escapes in it, such as %20, from being read as printf
    // formats.
    QVERIFY(writeStandInProgram(root + "/bin/browser",
                                "printf '%s\\n' \"$1\" >> '" + m_browserLog.toUtf8() + "'\n"));
    QVERIFY(writeStandInProgram(root + "/path/xdg-open", "printf '%s\\n' \"$1\" >> '"
                                                             + m_defaultBrowserLog.toUtf8()
                                                             + "'\n"));
    QVERIFY(writeStandInProgram(root + "/path/xdg-settings", "exit 1\n"));
    m_originalPath = qgetenv("PATH");
    qputenv("PATH", root.toLocal8Bit() + "/path:" + m_originalPath);
}

void MainWindowPublishingFixture::startShop()
{
    // The stub answers the install state and the back-office folder.
    const QString root = m_installation.path();
    const QString shopRoot = root + "/shop";
    // PHP's built-in server hands requests to this router script, which looks at the q parameter
    // and not at the path. The back-office answer is held back 0.2 seconds, so it arrives
    // noticeably later than the others. An unknown q gets status 404 with an HTML body under the
    // JSON content type.
    QVERIFY(TestFiles::writeText(
        shopRoot + "/router.php",
        "<?php\n"
        "header('Content-Type: application/json');\n"
        "$q = isset($_GET['q']) ? $_GET['q'] : '';\n"
        "if ($q === 'installState') {\n"
        "  echo '{\"success\":true,\"data\":{\"prestaVersion\":\"1.6.1.0\"}}';\n"
        "} elseif ($q === 'layouts') {\n"
        "  echo '{\"success\":true,\"data\":[\"layout3\",\"layout1\",\"layout2\"]}';\n"
        "} elseif ($q === 'backoffice') {\n"
        "  usleep(200000);\n"
        "  echo '{\"success\":true,\"data\":\"admin42\"}';\n"
        "} else {\n"
        "  http_response_code(404);\n"
        "  echo '<html>not here</html>';\n"
        "}\n"));
    QVERIFY2(m_shop.start(shopRoot, shopRoot + "/router.php"), qPrintable(m_shop.errorString()));
    m_shopUrl = m_shop.url();

    // The application carries API module 1.2.0 for PrestaShop 1.6.1.0.
    const QString payload = root + "/payload";
    QVERIFY(QDir().mkpath(payload));
    // The version in the archive's name is the prestaVersion the stub reports, so the two have to
    // change together.
    QuaZip zip(payload + "/zu-api-1.6.1.0.zip");
    QVERIFY(zip.open(QuaZip::mdCreate));
    QuaZipFile info(&zip);
    QVERIFY(info.open(QIODevice::WriteOnly, QuaZipNewInfo("zu/ZInfo.php")));
    info.write("<?php\nclass ZInfo {\n  public static $apiVersion = '1.2.0';\n}\n");
    // The entry is closed before the archive, and zip.close() writes the central directory: until
    // then the file is not a readable zip, so the installer path is set last.
    info.close();
    zip.close();
    PrestaShopResources::setInstallerPath(payload);
}

void MainWindowPublishingFixture::stopShop()
{
    m_shop.stop();
}

// Needs the PATH saved by enterInstallation(): called without it, this would leave PATH empty.
void MainWindowPublishingFixture::leaveInstallation()
{
    qputenv("PATH", m_originalPath);
}

void MainWindowPublishingFixture::writeSite()
{
    // Starts the logs afresh, so a test reads just its own openings. A log that does not exist
    // makes remove() return false, which is fine here.
    QFile::remove(m_browserLog);
    QFile::remove(m_defaultBrowserLog);
    // Removes the whole folder, so pages an earlier test added do not show up in the new site.
    QDir(siteRoot()).removeRecursively();
    // A site with two pages, index.wpml its home page, in the web space's
    // folder of site 1.
    QVERIFY(!SiteFiles::writeCurrentSite(
                 siteRoot(), {QStringLiteral("index.wpml"), QStringLiteral("news.wpml")})
                 .isEmpty());
    // Set on each call, so a browser chosen by an earlier test does not carry over.
    ApplicationSettings::instance().setInternetBrowser(m_installation.path() + "/bin/browser");
}

void MainWindowPublishingFixture::forgetUrlHandlers()
{
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("http");
}

QString MainWindowPublishingFixture::siteRoot() const
{
    // The data folder is joined with no separator, so dataFolder() has to end in a slash.
    return ApplicationSettings::instance().dataFolder() + WebSpaceName + "/web_sites/site_1/";
}

bool MainWindowPublishingFixture::openSite(MainWindow &window)
{
    // Both must hold: the window reports success, and a project is then the current one.
    return window.sites().open(siteRoot() + "web_project.xml", false, false)
           && WebProject::currentIfOpen();
}
