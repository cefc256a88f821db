/*
 * Runs the installer's PHP scripts over HTTP and judges them by their answers and by what they
 * leave on disk and in the database. The scripts are copied once from the program's resources into
 * m_payload; before each test init() empties the web root and puts them into its autotests folder,
 * because a service may delete that folder when it ends. Requests go through post(), with or
 * without the secret whose hash init() stored. Both servers run for the whole class, so database
 * changes outlast a single test, while files in the site do not.
 */
#include "shop/installer/prestashopresources.h"

#include "support/phpwebserver.h"
#include "support/mariadbserver.h"
#include "support/testprogram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QUrlQuery>
#include <QtTest>

namespace {

// post() sends this text as it stands, while init() stores only its SHA-256 hash next to the
// scripts.
const QByteArray secret = "0123456789abcdef0123456789abcdef";

// Makes missing parent folders and replaces an existing file. True means the whole content was
// taken; the file is closed on return, so PHP can then read all of it.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// What is kept of a reply after post() has released the network object. The status stays 0 when no
// HTTP status came back.
struct Answer
{
    int status = 0;
    QByteArray type;
    QByteArray body;
    // A body that is not a JSON object gives an empty object, so each value read from it falls
    // back to the default the caller passes.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

} // namespace

// The installer scripts of the payload, run by PHP's built-in server in the
// folder of a published site.
class tst_InstallerScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void scriptsAreValidPhp();
    void withoutSecretNothingHappens_data();
    void withoutSecretNothingHappens();
    void unknownServiceRemovesTheFolder_data();
    void unknownServiceRemovesTheFolder();
    void versionsThatLeaveTheSiteAreRefused_data();
    void versionsThatLeaveTheSiteAreRefused();
    void versionIsMatchedWhole_data();
    void versionIsMatchedWhole();
    void cleanUpOnce();
    void discoveryGivesNoCredentials();
    void tablePrefixInUse_data();
    void tablePrefixInUse();
    void importRenamesTheShop();

private:
    // The query is taken by value, so the secret added inside does not reach the caller's copy and
    // the same query can be posted again.
    Answer post(QUrlQuery query, bool withSecret = true);
    // The web root is a subfolder of m_web, which leaves room beside it for files that lie outside
    // the site.
    QString site(const QString &relative = QString()) const { return m_web.filePath("www/" + relative); }

    // Members are destroyed in reverse order, so both server objects go before the folders
    // declared here.
    QTemporaryDir m_web;
    QTemporaryDir m_payload;
    PhpWebServer m_php;
    MariaDbServer m_db;
    QNetworkAccessManager m_manager;
};

void tst_InstallerScripts::initTestCase()
{
    QVERIFY(m_web.isValid());
    // The scripts as the program carries them.
    QDirIterator it(PrestaShopResources::installerPath(), {"*.php"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The path relative to the resource root keeps the scripts' subfolders, which init() then
        // repeats in the site.
        QVERIFY(writeFile(m_payload.filePath(QDir(PrestaShopResources::installerPath()).relativeFilePath(path)),
                          source.readAll()));
        ++count;
    }
    // A wrong resource path would give no files and no error, and scriptsAreValidPhp() would then
    // pass without checking anything.
    QVERIFY(count >= 10);
    QVERIFY2(m_db.start(), qPrintable(m_db.errorString()));
    // This table is what makes the prefix "ps_" count as used in tablePrefixInUse().
    QVERIFY2(m_db.execute("CREATE DATABASE shop; CREATE TABLE shop.ps_configuration (name VARCHAR(64), value TEXT);"),
             qPrintable(m_db.errorString()));
    // The folder is handed to the PHP server as its root, so it has to exist before the start.
    QVERIFY(QDir().mkpath(site()));
    QVERIFY2(m_php.start(site()), qPrintable(m_php.errorString()));
}

// Qt Test calls this before each test function and each data row, so one row's leftovers cannot
// affect the next. importRenamesTheShop() also calls it directly.
void tst_InstallerScripts::init()
{
    QDir(site()).removeRecursively();
    QVERIFY(QDir().mkpath(site()));
    QDirIterator it(m_payload.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = site("autotests/" + QDir(m_payload.path()).relativeFilePath(path));
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QVERIFY(QFile::copy(path, target));
    }
    // The hash covers the secret's characters as text, not the bytes its hex digits would spell.
    const QByteArray hash = QCryptographicHash::hash(secret, QCryptographicHash::Sha256).toHex();
    QVERIFY(writeFile(site("autotests/zu-secret.php"), "<?php\nreturn '" + hash + "';\n"));
}

void tst_InstallerScripts::cleanupTestCase()
{
    m_db.stop();
    m_php.stop();
}

Answer tst_InstallerScripts::post(QUrlQuery query, bool withSecret)
{
    if (withSecret)
        query.addQueryItem("zuSecret", QString::fromLatin1(secret));
    QNetworkRequest request(QUrl(m_php.url(QStringLiteral("/autotests/index.php"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Full encoding turns line feeds, quotes and other special characters into percent escapes, so
    // the odd values in the tests arrive unchanged and the conversion to Latin-1 loses nothing.
    QNetworkReply *reply = m_manager.post(request, query.toString(QUrl::FullyEncoded).toLatin1());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The reply is delivered through the event loop, which runs only in this wait, so the spy
    // created after post() does not miss it. A timeout is not reported here; the caller sees it as
    // status 0 or an incomplete body.
    finished.wait(20000);
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.body = reply->readAll();
    reply->deleteLater();
    return answer;
}

void tst_InstallerScripts::scriptsAreValidPhp()
{
    QDirIterator it(m_payload.path(), {"*.php"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QProcess php;
        // With -l PHP parses the file without running it. It exits with a nonzero code on a syntax
        // error, and its standard output becomes the failure message.
        php.start("php", {"-l", it.next()});
        QVERIFY(php.waitForFinished(20000));
        QVERIFY2(php.exitCode() == 0, php.readAllStandardOutput().constData());
    }
}

// An empty value means that the parameter is left out altogether. The wrong secret has the right
// length and kind of characters, so only its value can be the reason for refusal.
void tst_InstallerScripts::withoutSecretNothingHappens_data()
{
    QTest::addColumn<QString>("given");
    QTest::newRow("none") << QString();
    QTest::newRow("wrong") << QString("fedcba9876543210fedcba9876543210");
}

void tst_InstallerScripts::withoutSecretNothingHappens()
{
    QFETCH(QString, given);
    // With the right secret an unknown service removes the autotests folder, as
    // unknownServiceRemovesTheFolder() shows. index.php still being there at the end proves that
    // the secret is checked first.
    QUrlQuery query{{"service", "no_such_service"}, {"mode", "1"}};
    if (!given.isEmpty())
        query.addQueryItem("zuSecret", given);
    const Answer answer = post(query, false);
    // The default is true, so an answer without a "success" field fails here instead of passing
    // for a refusal.
    QCOMPARE(answer.json().value("success").toBool(true), false);
    QCOMPARE(answer.json().value("message").toString(), QString("Access denied."));
    QVERIFY(QFile::exists(site("autotests/index.php")));
}

// Mode "1" asks for JSON. Without a mode the same failure comes as XML, with success written as 0.
void tst_InstallerScripts::unknownServiceRemovesTheFolder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("json") << "1" << QByteArray("application/json");
    QTest::newRow("xml without mode") << QString() << QByteArray("text/xml");
}

void tst_InstallerScripts::unknownServiceRemovesTheFolder()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, type);
    QUrlQuery query{{"service", "unexisting_service_to_delete_autotests_folder"}};
    if (!mode.isEmpty())
        query.addQueryItem("mode", mode);
    const Answer answer = post(query);
    // Only the start is compared, since a charset may follow the type.
    QVERIFY2(answer.type.startsWith(type), answer.type.constData());
    QVERIFY2(answer.body.contains("Unknown service queried."), answer.body.constData());
    if (mode.isEmpty())
        QVERIFY(answer.body.contains("<result><success>0</success>"));
    // The folder goes together with the scripts in it, so a site takes no further installer
    // request until they are uploaded again.
    QVERIFY(!QFile::exists(site("autotests")));
}

void tst_InstallerScripts::versionsThatLeaveTheSiteAreRefused_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("version");
    QTest::newRow("unpack ../x") << "uncompress_prestashop" << "../x";
    QTest::newRow("clean ../x") << "execute_clean" << "../x";
    QTest::newRow("clean with a slash") << "execute_clean" << "1/../../x";
}

void tst_InstallerScripts::versionsThatLeaveTheSiteAreRefused()
{
    QFETCH(QString, service);
    QFETCH(QString, version);
    // What "prestashop_../x" would reach.
    QVERIFY(writeFile(site("x/keep.txt"), "kept"));
    // Followed from the site's folder, "prestashop_1/../../x" steps back to the site, then to
    // m_web, and ends at this x beside the web root.
    QVERIFY(writeFile(m_web.filePath("x/keep.txt"), "kept"));
    const Answer answer = post({{"service", service}, {"mode", "1"}, {"presta_version", version}});
    QCOMPARE(answer.json().value("success").toBool(true), false);
    // The refusal alone would not show that nothing was deleted on the way, so both files are
    // looked for as well.
    QVERIFY(QFile::exists(site("x/keep.txt")));
    QVERIFY(QFile::exists(m_web.filePath("x/keep.txt")));
}

void tst_InstallerScripts::versionIsMatchedWhole_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("message");
    // A line feed after the digits would name another folder than the
    // version's.
    QTest::newRow("unpack, line feed") << "uncompress_prestashop" << "1.5.2.0\n"
                                       << "Invalid PrestaShop version.";
    QTest::newRow("install, line feed") << "execute_install" << "1.5.2.0\n"
                                        << "Invalid PrestaShop version.";
    QTest::newRow("extensions, line feed") << "install_extensions" << "1.5.2.0\n"
                                           << "Invalid PrestaShop version.";
    QTest::newRow("clean, line feed") << "execute_clean" << "1.5.2.0\n"
                                      << "PrestaShop install path does not exists.";
}

void tst_InstallerScripts::versionIsMatchedWhole()
{
    QFETCH(QString, service);
    QFETCH(QString, version);
    QFETCH(QString, message);
    // The folder such a version would reach, with a shop in it.
    const QString folder = "prestashop_" + version + "/";
    // cleanUpOnce() succeeds on a shop with these same two files, so here only the line feed in
    // the name can cause the refusal.
    QVERIFY(writeFile(site(folder + "admin/index.php"), "<?php"));
    QVERIFY(writeFile(site(folder + "zu/ZInfo.php"),
                      "<?php class ZInfo { public static $apiVersion = \"1.0.4\";"
                      " public static $forPrestaVersion = \"1.5.2.0\"; }"));
    const Answer answer = post({{"service", service}, {"mode", "1"}, {"presta_version", version}});
    QCOMPARE(answer.json().value("success").toBool(true), false);
    QCOMPARE(answer.json().value("message").toString(), message);
    // A completed clean-up would have given the admin folder another name.
    QVERIFY(QFile::exists(site(folder + "admin/index.php")));
}

// Follows one successful clean-up: the install folder is deleted, the admin folder gets a new
// name, a token is written into the shop, and the scripts remove themselves.
void tst_InstallerScripts::cleanUpOnce()
{
    const QString shop = "prestashop_1.5.2.0/";
    QVERIFY(writeFile(site(shop + "admin/index.php"), "<?php"));
    QVERIFY(writeFile(site(shop + "install/index.php"), "<?php"));
    // The clean-up answers with the apiVersion found in this class, which is where the expected
    // "1.0.4" comes from.
    QVERIFY(writeFile(site(shop + "zu/ZInfo.php"),
                      "<?php class ZInfo { public static $apiVersion = \"1.0.4\";"
                      " public static $forPrestaVersion = \"1.5.2.0\"; }"));
    const QUrlQuery query{{"service", "execute_clean"}, {"mode", "1"}, {"presta_version", "1.5.2.0"}};
    const QJsonObject answer = post(query).json();
    QVERIFY2(answer.value("success").toBool(), QJsonDocument(answer).toJson().constData());
    QCOMPARE(answer.value("installName").toString(), QString("prestashop_1.5.2.0"));
    QCOMPARE(answer.value("apiVersion").toString(), QString("1.0.4"));
    const QString token = answer.value("securityToken").toString();
    // The token is 16 lowercase hex digits. The copy in the shop's .token.php must be the same
    // one, as the caller learns it only from this answer.
    QVERIFY(QRegularExpression("^[0-9a-f]{16}$").match(token).hasMatch());
    QFile tokenFile(site(shop + "zu/.token.php"));
    QVERIFY(tokenFile.open(QIODevice::ReadOnly));
    QVERIFY(tokenFile.readAll().contains(token.toLatin1()));
    QVERIFY(!QFile::exists(site(shop + "admin")));
    QVERIFY(!QFile::exists(site(shop + "install")));
    QVERIFY(!QFile::exists(site("autotests")));
    // A folder named exactly "admin" is already ruled out, so the single match is the renamed one.
    // Its name is not known in advance and is read from disk to check the end of the address.
    const QStringList admins = QDir(site(shop)).entryList({"admin*"}, QDir::Dirs);
    QCOMPARE(admins.size(), 1);
    QVERIFY(answer.value("url").toString().endsWith("/prestashop_1.5.2.0/" + admins.first() + "/index.php"));

    // Nothing is left to answer a second clean-up.
    const Answer again = post(query);
    // A 404 page need not be JSON, so a missing field counts as false here; the status below shows
    // that the script itself is gone.
    QVERIFY(again.json().value("success").toBool(false) == false);
    QCOMPARE(again.status, 404);
}

void tst_InstallerScripts::discoveryGivesNoCredentials()
{
    // The settings name port 1 instead of the test database's port, and the discovery still has to
    // succeed.
    const QByteArray settings =
        "<?php\ndefine('_DB_SERVER_', '127.0.0.1:1');\ndefine('_DB_NAME_', 'shop');\n"
        "define('_DB_USER_', 'shopper');\ndefine('_DB_PASSWD_', 'Secret-pass');\n"
        "define('_DB_PREFIX_', 'ps_');\ndefine('_PS_VERSION_', '1.5.2.0');\n";
    QVERIFY(writeFile(site("prestashop/config/settings.inc.php"), settings));
    const QUrlQuery query{{"service", "discover_install"}, {"mode", "1"}, {"presta_versions", "1.5.2.0"}};
    const Answer reachable = post(query);
    QVERIFY2(reachable.json().value("success").toBool(), reachable.body.constData());
    // The raw body is searched, not chosen JSON fields, so the password would be noticed wherever
    // it appeared.
    QVERIFY(!reachable.body.contains("_DB_PASSWD_"));
    QVERIFY(!reachable.body.contains("Secret-pass"));

    // A shop whose settings lack one ends the discovery, naming it.
    QVERIFY(writeFile(site("prestashop_old/config/settings.inc.php"),
                      QByteArray(settings).replace("_DB_NAME_", "_DB_NOPE_")));
    // The complete shop from before is still in place, yet one incomplete shop is enough to turn
    // the whole answer into this error.
    const Answer broken = post(query);
    QCOMPARE(broken.json().value("message").toString(), QString("Can not find _DB_NAME_"));
    QVERIFY(!broken.body.contains("Secret-pass"));
}

// initTestCase() created ps_configuration, so "ps_" is taken. "zu_ps_" is free although it
// contains "ps_", which means the prefix is matched from the start of a table name. The row
// without clearing comes first and so does not depend on what clearing does to the table.
void tst_InstallerScripts::tablePrefixInUse_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("result");
    QTest::newRow("in use") << "ps_" << "0" << "fail";
    QTest::newRow("in use, cleared") << "ps_" << "1" << "ok";
    QTest::newRow("free") << "zu_ps_" << "0" << "ok";
}

void tst_InstallerScripts::tablePrefixInUse()
{
    QFETCH(QString, prefix);
    QFETCH(QString, clear);
    QFETCH(QString, result);
    const QJsonObject answer = post({{"service", "execute_autotests"}, {"mode", "1"},
                                     {"dbServer", QStringLiteral("127.0.0.1:%1").arg(m_db.port())},
                                     {"dbName", "shop"}, {"dbLogin", "root"}, {"dbPassword", ""},
                                     {"dbEngine", "InnoDB"}, {"dbPrefix", prefix}, {"dbClear", clear},
                                     {"admin_email", "owner@example.org"}})
                                  .json();
    // Success only says that the tests ran. It is true for the "in use" row as well, where the
    // single result reads "fail".
    QVERIFY2(answer.value("success").toBool(), QJsonDocument(answer).toJson().constData());
    const QJsonObject required = answer.value("testsRequired").toObject();
    QCOMPARE(required.value("sql_test_utf8").toString(), QString("ok"));
    QCOMPARE(required.value("sql_test_prefix").toString(), result);
    // The folders made for the tests are gone again.
    QVERIFY(!QFile::exists(site("cache")));
    QVERIFY(!QFile::exists(site("sitemap.xml")));
}

// Adopts a shop that already exists: it is discovered, refused under a wrong name, then imported.
// The import must move its folder to the name with the PrestaShop version and change its address
// in the database to match.
void tst_InstallerScripts::importRenamesTheShop()
{
    // Two active addresses are stored, so the last check can tell a change to the matching row
    // from a change to all of them.
    QVERIFY2(m_db.execute("DROP DATABASE IF EXISTS adopt; CREATE DATABASE adopt;"
                          "CREATE TABLE adopt.ps_configuration (name VARCHAR(64), value TEXT);"
                          "INSERT INTO adopt.ps_configuration VALUES ('PS_MULTISHOP_FEATURE_ACTIVE', '0');"
                          "CREATE TABLE adopt.ps_shop_url (id_shop_url INT PRIMARY KEY, physical_uri VARCHAR(255), active INT);"
                          "INSERT INTO adopt.ps_shop_url VALUES (1, '/prestashop-myshop/', 1), (2, '/other/', 1);"),
             qPrintable(m_db.errorString()));
    // The import updates the shop's own database, so these settings have to carry the real port of
    // the running server.
    const QByteArray settings = "<?php\ndefine('_DB_SERVER_', '127.0.0.1:" + QByteArray::number(m_db.port())
        + "');\ndefine('_DB_NAME_', 'adopt');\ndefine('_DB_USER_', 'root');\n"
          "define('_DB_PASSWD_', '');\ndefine('_DB_PREFIX_', 'ps_');\ndefine('_PS_VERSION_', '1.5.2.0');\n";
    QVERIFY(writeFile(site("prestashop-myshop/config/settings.inc.php"), settings));

    QUrlQuery discover{{"service", "discover_install"}, {"mode", "1"}, {"presta_versions", "1.5.2.0"}};
    const QJsonObject found = post(discover).json();
    QVERIFY2(found.value("shops").toObject().contains("prestashop-myshop"),
             QJsonDocument(found).toJson().constData());

    // Pasted into an SQL condition, this name would make it true for each row. The answer has to
    // treat it as plain text that names no shop.
    const QJsonObject refused = post({{"service", "import_shop"}, {"mode", "1"},
                                      {"presta_versions", "1.5.2.0"}, {"shop_name", "x' OR '1'='1"}})
                                    .json();
    QCOMPARE(refused.value("message").toString(), QString("The shop x' OR '1'='1 is not available."));
    // A failed import removed the scripts; a new run uploads them again.
    init();
    // init() emptied the whole site, so the shop's settings must be written again. The database is
    // untouched and still holds both addresses.
    QVERIFY(writeFile(site("prestashop-myshop/config/settings.inc.php"), settings));

    const QJsonObject imported = post({{"service", "import_shop"}, {"mode", "1"},
                                       {"presta_versions", "1.5.2.0"}, {"shop_name", "prestashop-myshop"}})
                                     .json();
    QVERIFY2(imported.value("success").toBool(), QJsonDocument(imported).toJson().constData());
    QCOMPARE(imported.value("shop").toObject().value("_PS_VERSION_").toString(), QString("1.5.2.0"));
    // The new folder name is built from _PS_VERSION_ in the settings, here 1.5.2.0.
    QVERIFY(QFile::exists(site("prestashop_1.5.2.0/config/settings.inc.php")));
    QVERIFY(!QFile::exists(site("prestashop-myshop")));
    // Only the adopted shop's address follows its folder.
    QCOMPARE(m_db.query("SELECT physical_uri FROM adopt.ps_shop_url ORDER BY id_shop_url"),
             QString("/prestashop_1.5.2.0/\n/other/"));
}

QUILLORA_TEST_MAIN(tst_InstallerScripts)
#include "tst_installerscripts.moc"
