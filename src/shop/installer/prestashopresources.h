#pragma once

#include <QFileInfo>
#include <QFlags>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QUrl;

// What the shop installer knows of its own material: the installer folder
// compiled into the program (the shop-side scripts, the reference lists and
// the API module packages), the local folder of downloaded PrestaShop
// archives and their download address, the versions of the packaged API
// module, and the messages and report of the server's auto-tests.
class PrestaShopResources
{
public:
    PrestaShopResources() = delete;

    enum TestFilter {
        FailedTests = 0x1, // tests whose status is not "ok"
        PassedTests = 0x2, // tests whose status is "ok"
        RequiredTests = 0x4, // the group "testsRequired"
        OptionalTests = 0x8, // the group "testsOptional"
    };
    Q_DECLARE_FLAGS(TestFilters, TestFilter)

    // The installer folder, ":/prestashop/installer" unless set otherwise,
    // as a file path or, with asUrl, as an address ("qrc:///prestashop/installer").
    static QString installerPath(bool asUrl = false);
    // Development trees and tests point the installer folder at a folder on disk.
    static void setInstallerPath(const QString &path);
    // The address of a reference list of the installer's "data/xml/" folder.
    static QString installerXmlPath(const QString &fileName);

    // The folder of downloaded PrestaShop archives, ending with "/"; created
    // when missing, empty when it can't be.
    static QString localPrestaShopArchivePath();
    // The newest local archive of version (which may hold wildcards); a
    // default file information when there is none.
    static QFileInfo localPrestaShopArchive(const QString &version);
    // The HTTPS address of the PrestaShop archive of version on the
    // download host of the application settings.
    static QString prestaShopDownloadUrl(const QString &version);
    // The last "/"-separated section of the address: empty when it ends with "/".
    static QString archiveFileName(const QUrl &url);

    // Remote folders of the installer and of the auto-tests, relative to the
    // target folder.
    static QString remoteInstallerFolder();
    static QString autoTestsFolder();

    // The PrestaShop versions the packaged API modules ("zu-api-<version>.zip")
    // are made for, ascending.
    static QStringList supportedPrestaShopVersions();
    // The highest of them; empty when no module is packaged.
    static QString supportedPrestaShopVersion();
    // The "$apiVersion" that "zu/ZInfo.php" of the module packaged for the
    // PrestaShop version declares; empty, with a warning, when there is none.
    static QString getLocalApiVersion(const QString &prestaShopVersion);

    // 0 when equal, 1 when a is higher, -1 when b is: every "."-separated
    // part compared as a number, a missing or non-numeric part counting as 0.
    static int compareVersions(const QString &a, const QString &b);

    // The English message of each auto-test key.
    static const QMap<QString, QString> &autoTestsTranslations();
    // The translated message of an auto-test key; empty, with a warning,
    // for a key the table lacks.
    static QString autoTestsTranslationsValue(const QString &key);
    // One line per listed test of the results' groups, the required group
    // first; a blank line separates the groups.
    static QString autoTestsReport(const QVariantMap &results, TestFilters filters);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PrestaShopResources::TestFilters)
