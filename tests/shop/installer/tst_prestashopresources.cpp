/*
 * Exercises the static functions of PrestaShopResources: comparing versions, finding packaged API
 * modules and their version, giving the installer folder as a path or URL, reporting server tests
 * and locating shop archives. Table tests come in pairs, where the slot ending in _data fills rows
 * that the slot of the same name fetches one by one. Module archives are built with
 * writeArchive(), after which setInstallerPath() points the class at their folder. That path and
 * the ApplicationSettings object outlast a slot, so tests that look up modules set the path first,
 * and initTestCase() starts by moving settings and temporary files into a folder of this run.
 */
#include "model/settings/applicationsettings.h"
#include "shop/installer/prestashopresources.h"

#include "support/testprogram.h"

#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Creates a zip with a single entry and tells whether that worked. The closing order matters: the
// entry is finished before the archive, since zip.close() writes the central directory, and
// getZipError() is asked last so that it covers this step too.
bool writeArchive(const QString &path, const QString &entry, const QByteArray &content)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry)))
        return false;
    file.write(content);
    file.close();
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace

class tst_PrestaShopResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compareVersions_data();
    void compareVersions();
    void localApiVersion_data();
    void localApiVersion();
    void packagedVersions();
    void installerFolderForms();
    void autoTestMessages();
    void autoTestsReport_data();
    void autoTestsReport();
    void archiveFileName_data();
    void archiveFileName();
    void downloadAddress();
    void newestLocalArchive();

private:
    QTemporaryDir m_dir;
};

void tst_PrestaShopResources::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keeps the data-folder setting of this run away from the user's own.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath("data"));
    // A temporary folder of this run's own, so that what other programs
    // leave in the system's one does not count.
    QVERIFY(QDir().mkpath(m_dir.filePath("tmp")));
    qputenv("TMPDIR", m_dir.filePath("tmp").toLocal8Bit());
    // On Unix QDir::tempPath() follows TMPDIR. Without this redirection the folder listings
    // compared in packagedVersions() could change through other programs.
    QCOMPARE(QDir::tempPath(), m_dir.filePath("tmp"));
}

void tst_PrestaShopResources::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("equal") << "1.2.0" << "1.2.0" << 0;
    QTest::newRow("both empty") << "" << "" << 0;
    // The first parts are equal and 10 is above 9, so the result is 1, although "1.10" sorts
    // before "1.9" as text.
    QTest::newRow("higher") << "1.10.0" << "1.9.3" << 1;
    QTest::newRow("lower") << "1.2" << "1.2.1" << -1;
    // A shop without a module version is behind any carried module.
    QTest::newRow("empty against a version") << "" << "1.2.0" << -1;
    QTest::newRow("fourth part lower") << "1.5.2.0" << "1.5.2.1" << -1;
    QTest::newRow("fourth part higher") << "1.5.2.1" << "1.5.2.0" << 1;
    QTest::newRow("missing parts count as 0") << "1.5" << "1.5.0" << 0;
    QTest::newRow("numbers, not texts") << "1.5.10" << "1.5.9" << 1;
    QTest::newRow("first part decides") << "1.4.9" << "1.5.0" << -1;
}

void tst_PrestaShopResources::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    // An exact comparison: the function has to return -1, 0 or 1, not just a number with the right
    // sign.
    QCOMPARE(PrestaShopResources::compareVersions(a, b), result);
}

void tst_PrestaShopResources::localApiVersion_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("version");
    const QByteArray script = "<?php\nclass ZInfo {\n  public static $apiVersion = \"2.0.3\";\n}\n";
    QTest::newRow("carried") << "zu/ZInfo.php" << script << "1.7.8.1" << "2.0.3";
    QTest::newRow("other PrestaShop version") << "zu/ZInfo.php" << script << "1.6.0.0" << "";
    QTest::newRow("no information file") << "zu/Other.php" << script << "1.7.8.1" << "";
    QTest::newRow("single quotes") << "zu/ZInfo.php"
                                   << QByteArray("<?php\n  public static $apiVersion='1.0.1';\n")
                                   << "1.7.8.1" << "1.0.1";
    QTest::newRow("not a version") << "zu/ZInfo.php"
                                   << QByteArray("<?php\n  public static $apiVersion = \"x\";\n")
                                   << "1.7.8.1" << "";
    QTest::newRow("no version in it") << "zu/ZInfo.php" << QByteArray("<?php\n") << "1.7.8.1"
                                      << "";
    QTest::newRow("path in the version") << "zu/ZInfo.php" << script << "../1.7.8.1" << "";
}

void tst_PrestaShopResources::localApiVersion()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, script);
    QFETCH(QString, asked);
    QFETCH(QString, version);
    QTemporaryDir payload;
    QVERIFY(writeArchive(payload.filePath("zu-api-1.7.8.1.zip"), entry, script));
    // The path is static and still names this folder after the slot has ended and the folder is
    // deleted. Tests that look up modules later therefore set their own path first.
    PrestaShopResources::setInstallerPath(payload.path());
    QCOMPARE(PrestaShopResources::getLocalApiVersion(asked), version);
}

void tst_PrestaShopResources::packagedVersions()
{
    QTemporaryDir payload;
    const QByteArray script = "<?php\nclass ZInfo {\n"
                              "    public static $apiVersion = \"1.0.4\";\n"
                              "    public static $forPrestaVersion = \"1.5.2.0\";\n}\n";
    QVERIFY(writeArchive(payload.filePath("zu-api-1.5.2.0.zip"), "zu/ZInfo.php", script));
    QVERIFY(writeArchive(payload.filePath("zu-api-1.5.10.0.zip"), "zu/ZInfo.php", script));
    QVERIFY(writeArchive(payload.filePath("zu-api-1.4.9.9.zip"), "zu/ZInfo.php", script));
    // Two entries that must not be listed: this one lacks the zu-api- prefix, and the next has a
    // fitting name but is a directory.
    QVERIFY(writeArchive(payload.filePath("other-1.6.0.0.zip"), "zu/ZInfo.php", script));
    QVERIFY(QDir(payload.path()).mkdir("zu-api-9.9.9.9.zip"));
    PrestaShopResources::setInstallerPath(payload.path());

    // Taken once payload exists, because that folder lies in the temporary folder too. The equal
    // listing further down shows that reading the archives leaves no extracted files behind.
    const QStringList tempBefore = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(PrestaShopResources::supportedPrestaShopVersions(),
             QStringList({"1.4.9.9", "1.5.2.0", "1.5.10.0"}));
    QCOMPARE(PrestaShopResources::supportedPrestaShopVersion(), QString("1.5.10.0"));
    QCOMPARE(PrestaShopResources::getLocalApiVersion("1.5.2.0"), QString("1.0.4"));
    QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tempBefore);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Source file path does not exists"));
    QCOMPARE(PrestaShopResources::getLocalApiVersion("1.6.0.0"), QString());

    QTemporaryDir empty;
    PrestaShopResources::setInstallerPath(empty.path());
    QVERIFY(PrestaShopResources::supportedPrestaShopVersions().isEmpty());
    QCOMPARE(PrestaShopResources::supportedPrestaShopVersion(), QString());
}

void tst_PrestaShopResources::installerFolderForms()
{
    PrestaShopResources::setInstallerPath(":/prestashop/installer");
    QCOMPARE(PrestaShopResources::installerPath(false), QString(":/prestashop/installer"));
    QCOMPARE(PrestaShopResources::installerPath(true), QString("qrc:///prestashop/installer"));
    QCOMPARE(PrestaShopResources::installerXmlPath("timezone.xml"),
             QString("qrc:///prestashop/installer/data/xml/timezone.xml"));
    // The reference lists are compiled in; no API module is packaged.
    for (const char *name : {"country.xml", "timezone.xml", "iso_to_timezone.xml", "zone.xml"})
        QVERIFY2(QFile::exists(QStringLiteral(":/prestashop/installer/data/xml/") + name), name);
    QVERIFY(PrestaShopResources::supportedPrestaShopVersions().isEmpty());

    PrestaShopResources::setInstallerPath("/opt/installer");
    QCOMPARE(PrestaShopResources::installerPath(true), QString("file:///opt/installer"));
    PrestaShopResources::setInstallerPath(":/prestashop/installer");
    QCOMPARE(PrestaShopResources::remoteInstallerFolder(), QString());
    QCOMPARE(PrestaShopResources::autoTestsFolder(), QString("autotests"));
}

void tst_PrestaShopResources::autoTestMessages()
{
    // Pins the size of the table, so adding or removing a message means changing this number too.
    QCOMPARE(PrestaShopResources::autoTestsTranslations().size(), 34);
    QCOMPARE(PrestaShopResources::autoTestsTranslationsValue("gd"),
             QString("Enable the GD library on your server"));
    // A plain text given to ignoreMessage() must equal the whole message, signature included. The
    // key is matched with its case, so "GD" misses the entry "gd".
    QTest::ignoreMessage(QtWarningMsg,
                         "QString PrestaShopResources::autoTestsTranslationsValue(const QString&): "
                         "No translations for 'GD'");
    QCOMPARE(PrestaShopResources::autoTestsTranslationsValue("GD"), QString());
}

void tst_PrestaShopResources::autoTestsReport_data()
{
    QTest::addColumn<QVariantMap>("results");
    QTest::addColumn<int>("filters");
    QTest::addColumn<QString>("report");
    // QVariantMap keeps its keys sorted, so a group is reported in the order gd, system, upload,
    // whatever the order written here.
    const QVariantMap results{
        {"testsRequired", QVariantMap{{"gd", "fail"}, {"upload", "ok"}, {"system", "OK"}}},
        {"testsOptional", QVariantMap{{"fopen", "fail"}}}};
    using R = PrestaShopResources;
    // Outcome and group flags work together: gd and fopen failed, and each is listed under its own
    // group, with a blank line between the groups.
    QTest::newRow("failures of both groups")
        << results << int(R::FailedTests | R::RequiredTests | R::OptionalTests)
        << "Required (fail - gd): Enable the GD library on your server\n\n"
           "Optional (fail - fopen): Allow the PHP fopen() function on your server";
    // "OK" and "ok" both count as passed, and the report repeats the outcome as it was spelled.
    // Lines within one group are parted by a single line break.
    QTest::newRow("passed required tests, any case of ok")
        << results << int(R::PassedTests | R::RequiredTests)
        << "Required (OK - system): Configure your server to allow the creation of directories "
           "and files with write permissions\n"
           "Required (ok - upload): Configure your server to allow file uploads";
    QTest::newRow("no group chosen") << results << int(R::FailedTests | R::PassedTests) << "";
    // The separator belongs between two groups that both have lines, so it must not trail the
    // required group here.
    QTest::newRow("no optional failures leave no blank line")
        << QVariantMap{{"testsRequired", QVariantMap{{"gd", "fail"}}}}
        << int(R::FailedTests | R::RequiredTests | R::OptionalTests)
        << "Required (fail - gd): Enable the GD library on your server";
}

void tst_PrestaShopResources::autoTestsReport()
{
    QFETCH(QVariantMap, results);
    QFETCH(int, filters);
    QFETCH(QString, report);
    QCOMPARE(PrestaShopResources::autoTestsReport(results, PrestaShopResources::TestFilters(filters)),
             report);
}

void tst_PrestaShopResources::archiveFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("archive") << "https://example.com/download/old/prestashop_1.5.2.0.zip"
                             << "prestashop_1.5.2.0.zip";
    QTest::newRow("ends with a slash") << "https://example.com/download/" << "";
    QTest::newRow("no slash") << "archive.zip" << "archive.zip";
}

void tst_PrestaShopResources::archiveFileName()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(PrestaShopResources::archiveFileName(QUrl(url)), name);
}

void tst_PrestaShopResources::downloadAddress()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    QCOMPARE(PrestaShopResources::prestaShopDownloadUrl("1.5.2.0"),
             QString("https://www.prestashop.com/download/old/prestashop_1.5.2.0.zip"));
    settings.setPrestaShopDownloadHost("mirror.example");
    QCOMPARE(PrestaShopResources::prestaShopDownloadUrl("1.5.2.0"),
             QString("https://mirror.example/download/old/prestashop_1.5.2.0.zip"));
    // The settings object is shared by all slots, so the default host is put back.
    settings.setPrestaShopDownloadHost(ApplicationSettings::defaultPrestaShopDownloadHost());
}

// The lookup takes a version or a wildcard pattern and gives the most recently modified file that
// matches, or a file info for which exists() is false.
void tst_PrestaShopResources::newestLocalArchive()
{
    const QString folder = PrestaShopResources::localPrestaShopArchivePath();
    QCOMPARE(folder, ApplicationSettings::instance().internalFolder());
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!PrestaShopResources::localPrestaShopArchive("1.5.*").exists());

    const QDateTime now = QDateTime::currentDateTime();
    const QList<QPair<QString, int>> archives{
        {"prestashop_1.5.2.0.zip", -300}, {"prestashop_1.5.3.1.zip", -60},
        {"prestashop_1.6.0.0.zip", 0}};
    for (const auto &[name, age] : archives) {
        // No separator is added, so the folder path has to end with a slash.
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Set by hand, since files written in one quick loop could end up with equal times.
        // setFileTime() needs the file to be open.
        QVERIFY(file.setFileTime(now.addSecs(age), QFileDevice::FileModificationTime));
    }
    // Made last and fitting the pattern, this would be the newest match if directories were not
    // passed over.
    QVERIFY(QDir(folder).mkdir("prestashop_1.5.9.9.zip"));
    QCOMPARE(PrestaShopResources::localPrestaShopArchive("1.5.*").fileName(),
             QString("prestashop_1.5.3.1.zip"));
    QCOMPARE(PrestaShopResources::localPrestaShopArchive("1.5.2.0").fileName(),
             QString("prestashop_1.5.2.0.zip"));
    QVERIFY(!PrestaShopResources::localPrestaShopArchive("1.7.0.0").exists());
}

QUILLORA_TEST_GUILESS_MAIN(tst_PrestaShopResources)
#include "tst_prestashopresources.moc"
