/*
 * Checks how a descriptor turns connection settings into server addresses, FTP and SQL accounts, a
 * list of sites and local file paths. Two helpers build the settings: one names a preset host,
 * whose details come from a catalogue, the other spells out a custom host. initTestCase() has to
 * run first, because it puts the catalogue into a temporary folder and makes that the current one.
 * The tests then adjust the settings, load a descriptor from them and compare what it reports.
 */
#include "model/resources/webspacedescriptor.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/hostproviderdefinition.h"

#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {


// Leaves out server, port and SQL values, so those seen after load() come from elsewhere than
// these settings. The protocol is cast unchecked, which lets a row pass a bare number such as 4 or
// -1.
CustomConnexionSettings presetSettings(int protocol = -1)
{
    CustomConnexionSettings settings;
    settings.setHostCode("alpha");
    settings.setInternetAdress("shop");
    settings.ftpSettings.vfsProtocol = TransferProtocol(protocol);
    // The "@" matters: presetHost() expects this login whole in some values, cut to "bob" in
    // others, and with a dot for the "@" in the server name.
    settings.ftpSettings.login = "bob@mail.org";
    settings.ftpSettings.password.setText("pw");
    return settings;
}

// Gives every connection value explicitly, with passive mode off and SQL port 3307 where the
// preset test expects passive mode and 3306, so a value taken from the wrong source shows up.
CustomConnexionSettings customSettings(const QString &address)
{
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.setInternetAdress(address);
    settings.ftpSettings.vfsProtocol = TransferProtocol::Sftp;
    settings.ftpSettings.host = "server";
    settings.ftpSettings.port = 22;
    settings.ftpSettings.passiveMode = false;
    settings.ftpSettings.login = "me";
    settings.ftpSettings.password.setText("secret");
    settings.ftpSettings.path = "/www/";
    settings.sqlSettings.enabled = false;
    settings.sqlSettings.sqlDriver = 0;
    settings.sqlSettings.sqlHost = "db.example";
    settings.sqlSettings.sqlPort = 3307;
    settings.sqlSettings.sqlDatabase = "base";
    settings.sqlSettings.sqlLogin = "dbuser";
    settings.sqlSettings.sqlPassword.setText("dbpw");
    return settings;
}

} // namespace

// Qt Test runs initTestCase() once before the tests, and calls a slot ending in _data() to supply
// the rows for the test of the same name.
class TestWebSpaceDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void presetHost();
    void presetAddressComposedOnlyForFtpKinds_data();
    void presetAddressComposedOnlyForFtpKinds();
    void customHost_data();
    void customHost();
    void withoutHost();
    void unknownPreset();
    void sites_data();
    void sites();
    void loadResetsPreviousContent();
    void copiesAreIndependent();
    void siteAtOutOfRange_data();
    void siteAtOutOfRange();
    void siteUrlWithSlash_data();
    void siteUrlWithSlash();
    void hostProviderDefinition();

    void homePageName();
    void syncFileNames_data();
    void syncFileNames();
    void localPaths();
    void localHomePageWhereTheSiteWent_data();
    void localHomePageWhereTheSiteWent();

private:
    // Stays the current folder for the whole run, so relative paths in the tests resolve from
    // here. It is removed with the test object.
    QTemporaryDir m_dir;
};

void TestWebSpaceDescriptor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // QFile::copy() does not create missing folders, so the target's folder is made first.
    QVERIFY(QDir(m_dir.path()).mkpath("datas/products"));
    // Found and copied before the current folder changes, since a relative path would lead
    // elsewhere afterwards.
    const QString catalogue = QFINDTESTDATA("../data/webspacedescriptor.xml");
    QVERIFY(!catalogue.isEmpty());
    QVERIFY(QFile::copy(catalogue, m_dir.filePath("datas/products/host_config.xml")));
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestWebSpaceDescriptor::presetHost()
{
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", presetSettings()));

    QCOMPARE(descriptor.hostCode(), QStringLiteral("alpha"));
    QCOMPARE(descriptor.siteAddress(), QStringLiteral("shop"));
    QCOMPARE(descriptor.vfsProtocol(), TransferProtocol::Ftp);
    QCOMPARE(descriptor.connectionKind(), TransportKind::FtpClient);
    QCOMPARE(descriptor.userLogin(), QStringLiteral("bob@mail.org"));
    QCOMPARE(descriptor.ftpLogin(), QStringLiteral("u-bob@mail.org"));
    QCOMPARE(descriptor.ftpPassword(), QStringLiteral("pw"));
    QVERIFY(!descriptor.supportsMediaStreaming());
    QCOMPARE(descriptor.homePageName(), QStringLiteral("accueil.html"));
    // Neither the port nor the passive mode was set by presetSettings().
    QCOMPARE(descriptor.ftpConfig().port(), 21);
    QVERIFY(descriptor.ftpConfig().isPassive());
    QCOMPARE(descriptor.publicationServerUrl(), QStringLiteral("ftp://ftp.bob.mail.org.example"));
    QCOMPARE(descriptor.publicationRootPath(), QStringLiteral("/bob/www"));
    // The site address "shop" ends up as the last folder, closed with a slash.
    QCOMPARE(descriptor.internetAddressRoot(),
             QStringLiteral("http://bob@mail.org.alpha.example/shop/"));

    const SqlConfig &sql = descriptor.sqlConfig();
    QVERIFY(sql.isEnabled());
    QVERIFY(sql.isSqlEnabled()); // both flags follow the preset's "enabled"
    QCOMPARE(sql.sqlDriver(), 0);
    QCOMPARE(sql.sqlPort(), 3306);
    QCOMPARE(sql.sqlHost(), QStringLiteral("sql.bob"));
    QCOMPARE(sql.sqlDatabase(), QStringLiteral("db_bob"));
    // No SQL account was given, and the one reported has the same login and password as the main
    // account.
    QCOMPARE(sql.sqlLogin(), QStringLiteral("bob@mail.org"));
    QCOMPARE(sql.sqlPassword(), QStringLiteral("pw"));
    QVERIFY(sql.canCreateDatabase());

    QCOMPARE(descriptor.siteCount(), 1);
    // Without multisite the only site sits at the root itself, with no folder of its own.
    QCOMPARE(descriptor.sites().at(0).siteUrl(), descriptor.internetAddressRoot());
}

// The rows differ in which placeholders get filled. Kinds 2 and 3 have the login put into the
// address, while kind 0 leaves "($login)" as it stands. The password placeholders remain as text
// even where the login beside them is replaced, so a password never shows in a public address.
void TestWebSpaceDescriptor::presetAddressComposedOnlyForFtpKinds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("root");
    // The same host as in presetHost(), but with protocol 4, gives kind 3 and the same root
    // address.
    QTest::newRow("kind 3") << "alpha" << 4 << 3
                            << "http://bob@mail.org.alpha.example/shop/";
    QTest::newRow("kind 0 keeps the placeholder") << "webdav" << -1 << 0
                                                  << "http://($login).dav.example/";
    QTest::newRow("passwords never put into the address")
        << "secretroot" << -1 << 2 << "http://bob@mail.org:($password)@w.example/($sql_password)/";
}

void TestWebSpaceDescriptor::presetAddressComposedOnlyForFtpKinds()
{
    QFETCH(QString, code);
    QFETCH(int, protocol);
    QFETCH(int, kind);
    QFETCH(QString, root);
    CustomConnexionSettings settings = presetSettings(protocol);
    // Replaces the "alpha" set by the helper; login and passwords stay the same for all rows.
    settings.setHostCode(code);
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", settings));
    QCOMPARE(descriptor.connectionKind(), TransportKind(kind));
    QCOMPARE(descriptor.vfsProtocol(), TransferProtocol(protocol));
    QCOMPARE(descriptor.internetAddressRoot(), root);
}

void TestWebSpaceDescriptor::customHost_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("root");
    QTest::newRow("slash appended") << "http://www.example" << "http://www.example/";
    QTest::newRow("slash kept") << "http://www.example/" << "http://www.example/";
}

// A custom host takes its values as given: the login gets no prefix, and only the internet address
// may gain a closing slash.
void TestWebSpaceDescriptor::customHost()
{
    QFETCH(QString, address);
    QFETCH(QString, root);
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", customSettings(address)));

    QCOMPARE(descriptor.hostCode(), QStringLiteral("custom"));
    // The address given in the settings becomes the root address below; this field stays empty for
    // a custom host.
    QCOMPARE(descriptor.siteAddress(), QString());
    QCOMPARE(descriptor.vfsProtocol(), TransferProtocol::Sftp);
    QCOMPARE(descriptor.connectionKind(), TransportKind::Curl);
    QCOMPARE(descriptor.userLogin(), QStringLiteral("me"));
    QCOMPARE(descriptor.ftpLogin(), QStringLiteral("me"));
    QCOMPARE(descriptor.ftpPassword(), QStringLiteral("secret"));
    QCOMPARE(descriptor.homePageName(), QStringLiteral("index.html"));
    QCOMPARE(descriptor.ftpConfig().port(), 22);
    QVERIFY(!descriptor.ftpConfig().isPassive());
    // SFTP all the same.
    QCOMPARE(descriptor.publicationServerUrl(), QStringLiteral("ftp://server"));
    QCOMPARE(descriptor.publicationRootPath(), QStringLiteral("/www/"));
    QCOMPARE(descriptor.internetAddressRoot(), root);
    QCOMPARE(descriptor.siteCount(), 1);
    QCOMPARE(descriptor.sites().at(0).siteUrl(), root);

    const SqlConfig &sql = descriptor.sqlConfig();
    // The two flags part here: the settings turned SQL off, which only isSqlEnabled() reflects.
    // The connection values are still carried over and can be read.
    QVERIFY(sql.isEnabled());
    QVERIFY(!sql.isSqlEnabled());
    QCOMPARE(sql.sqlDriver(), 0);
    QCOMPARE(sql.sqlPort(), 3307);
    QCOMPARE(sql.sqlHost(), QStringLiteral("db.example"));
    QCOMPARE(sql.sqlDatabase(), QStringLiteral("base"));
    QCOMPARE(sql.sqlLogin(), QStringLiteral("dbuser"));
    QCOMPARE(sql.sqlPassword(), QStringLiteral("dbpw"));
    QVERIFY(sql.canCreateDatabase());
}

// An empty host code is accepted, not treated as an error. Login, password and server stay empty
// although the settings hold values for them, but the sites are still made. With no root before
// it, the second site's url is just its folder, "s2/".
void TestWebSpaceDescriptor::withoutHost()
{
    CustomConnexionSettings settings = customSettings("http://www.example");
    settings.setHostCode(QString());
    settings.setEnabledMultisite(true);
    settings.setNbSites(2);
    settings.setExtendedSitePath("s(x)");
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", settings));
    QCOMPARE(descriptor.hostCode(), QString());
    QCOMPARE(descriptor.siteAddress(), QString());
    QCOMPARE(descriptor.vfsProtocol(), TransferProtocol::Ftp);
    QCOMPARE(descriptor.connectionKind(), TransportKind::Curl);
    QCOMPARE(descriptor.ftpLogin(), QString());
    QCOMPARE(descriptor.ftpPassword(), QString());
    QCOMPARE(descriptor.publicationServerUrl(), QString());
    QCOMPARE(descriptor.internetAddressRoot(), QString());
    QCOMPARE(descriptor.siteCount(), 2);
    QCOMPARE(descriptor.sites().at(1).siteUrl(), QStringLiteral("s2/"));
}

// A code that the catalogue lacks makes load() fail, with no sites and an empty host code instead
// of "gone". The publication type and the local path are set all the same, so callers can still
// read them after a failure.
void TestWebSpaceDescriptor::unknownPreset()
{
    CustomConnexionSettings settings = presetSettings();
    settings.setHostCode("gone");
    settings.setTypePublication(1);
    settings.setLocalPath("/srv/out/");
    WebSpaceDescriptor descriptor;
    QVERIFY(!descriptor.load("space", settings));
    QCOMPARE(descriptor.siteCount(), 0);
    QCOMPARE(descriptor.hostCode(), QString());
    QCOMPARE(descriptor.publicationType(), 1);
    QCOMPARE(descriptor.localPath(), QStringLiteral("/srv/out/"));
}

// "(x)" stands for the site's number, counted from 1, and each path gets a closing slash:
// "(x)/s(x)" gives "1/s1/" for the first site and "2/s2/" for the second. With multisite off, both
// count and pattern are ignored.
void TestWebSpaceDescriptor::sites_data()
{
    QTest::addColumn<bool>("multisite");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("single site") << false << 3 << "site(x)" << QStringList({""});
    QTest::newRow("three numbered") << true << 3 << "site(x)"
                                    << QStringList({"site1/", "site2/", "site3/"});
    QTest::newRow("marker replaced everywhere") << true << 2 << "(x)/s(x)"
                                                << QStringList({"1/s1/", "2/s2/"});
    // Nothing keeps the paths distinct, so without a marker both sites share one folder.
    QTest::newRow("no marker") << true << 2 << "shared" << QStringList({"shared/", "shared/"});
    QTest::newRow("marker case-sensitive") << true << 1 << "s(X)" << QStringList({"s(X)/"});
    QTest::newRow("no sites") << true << 0 << "site(x)" << QStringList();
    // Treated like zero: load() succeeds and the list is empty.
    QTest::newRow("negative count") << true << -2 << "site(x)" << QStringList();
}

void TestWebSpaceDescriptor::sites()
{
    QFETCH(bool, multisite);
    QFETCH(int, count);
    QFETCH(QString, pattern);
    QFETCH(QStringList, paths);

    CustomConnexionSettings settings = customSettings("http://www.example");
    settings.setEnabledMultisite(multisite);
    settings.setNbSites(count);
    settings.setExtendedSitePath(pattern);
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", settings));

    QCOMPARE(descriptor.siteCount(), paths.count());
    for (int i = 0; i < paths.count(); ++i) {
        WebSpaceEntry entry;
        QVERIFY(descriptor.siteAt(i, entry));
        // The index counts from 0, but names and ids count from 1: index 0 is "Site 1" with id
        // "site_1".
        QCOMPARE(entry.index(), i);
        QCOMPARE(entry.sitePath(), paths.at(i));
        QCOMPARE(entry.siteUrl(), QStringLiteral("http://www.example/") + paths.at(i));
        QCOMPARE(entry.displayName(), QStringLiteral("Site %1").arg(i + 1));
        QCOMPARE(entry.siteId(), QStringLiteral("site_%1").arg(i + 1));
        // Each entry carries the whole settings, not just its own part.
        QVERIFY(entry.publicationSettings() == settings);
    }
    WebSpaceEntry beyond;
    // One past the end has to be refused. In the rows without sites this is index 0, and the loop
    // above has checked nothing.
    QVERIFY(!descriptor.siteAt(paths.count(), beyond));
}

// A descriptor may be loaded again, and nothing of the first host may remain. The preset had
// turned media streaming off and named "accueil.html", so both must return to their defaults,
// along with the cleared login, password and SQL flag.
void TestWebSpaceDescriptor::loadResetsPreviousContent()
{
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", presetSettings()));
    CustomConnexionSettings none;
    none.setEnabledMultisite(true);
    // Zero sites need multisite on, because a single site is otherwise always made.
    none.setNbSites(0);
    QVERIFY(descriptor.load("other", none));
    QCOMPARE(descriptor.hostCode(), QString());
    QCOMPARE(descriptor.ftpLogin(), QString());
    QCOMPARE(descriptor.ftpPassword(), QString());
    QCOMPARE(descriptor.publicationServerUrl(), QString());
    QVERIFY(descriptor.supportsMediaStreaming());
    QCOMPARE(descriptor.homePageName(), QStringLiteral("index.html"));
    QVERIFY(!descriptor.sqlConfig().isEnabled());
    QCOMPARE(descriptor.siteCount(), 0);
}

// A copy must not share its sites with the source. The source goes from 2 to 5 sites and to a new
// address, while the copy keeps its 2 sites and the old address.
void TestWebSpaceDescriptor::copiesAreIndependent()
{
    CustomConnexionSettings settings = customSettings("http://a.example");
    settings.setEnabledMultisite(true);
    settings.setNbSites(2);
    WebSpaceDescriptor source;
    QVERIFY(source.load("space", settings));
    const WebSpaceDescriptor copy = source;

    settings.setNbSites(5);
    settings.setInternetAdress("http://b.example");
    QVERIFY(source.load("space", settings));
    QCOMPARE(source.siteCount(), 5);
    QCOMPARE(copy.siteCount(), 2);
    // No site path was set here, so "quillora_app/" is the default one.
    QCOMPARE(copy.sites().at(0).siteUrl(), QStringLiteral("http://a.example/quillora_app/"));
}

void TestWebSpaceDescriptor::siteAtOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("equal to the count") << 2;
}

void TestWebSpaceDescriptor::siteAtOutOfRange()
{
    QFETCH(int, index);
    CustomConnexionSettings settings = customSettings("http://a.example");
    settings.setEnabledMultisite(true);
    settings.setNbSites(2);
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", settings));

    WebSpaceEntry entry;
    // Filled first with the last valid site, so that the checks below can tell whether a refused
    // call wrote to it. Out of range, siteAt() returns false and leaves the entry as it was.
    QVERIFY(descriptor.siteAt(1, entry));
    QVERIFY(!descriptor.siteAt(index, entry));
    QCOMPARE(entry.index(), 1);
    QCOMPARE(entry.siteId(), QStringLiteral("site_2"));
}

// The root of a loaded custom host already ends with a slash, and no second one may be added. An
// empty url still gives "/".
void TestWebSpaceDescriptor::siteUrlWithSlash_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no host: empty url") << "" << "/";
    QTest::newRow("already ending with a slash") << "http://x.example" << "http://x.example/";
}

void TestWebSpaceDescriptor::siteUrlWithSlash()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(WebSpaceEntry().siteUrlWithSlash(), QStringLiteral("/"));
    CustomConnexionSettings settings = customSettings(address);
    // Leaving out the host code is what makes the site's url empty.
    if (address.isEmpty())
        settings.setHostCode(QString());
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", settings));
    QCOMPARE(descriptor.sites().at(0).siteUrlWithSlash(), expected);
}

// Only a preset has a definition to hand out. The refused calls come first and use the same
// target, which shows that they leave it empty before the last call fills it.
void TestWebSpaceDescriptor::hostProviderDefinition()
{
    HostProviderDefinition target;
    WebSpaceDescriptor none;
    QVERIFY(!none.hostProviderDefinition(&target));
    QCOMPARE(target.code(), QString());

    WebSpaceDescriptor custom;
    QVERIFY(custom.load("space", customSettings("http://a.example")));
    QVERIFY(!custom.hostProviderDefinition(&target));
    QCOMPARE(target.code(), QString());

    WebSpaceDescriptor preset;
    QVERIFY(preset.load("space", presetSettings()));
    // The target may be left out when only the answer is wanted.
    QVERIFY(preset.hostProviderDefinition());
    QVERIFY(preset.hostProviderDefinition(&target));
    QCOMPARE(target.code(), QStringLiteral("alpha"));
}

void TestWebSpaceDescriptor::homePageName()
{
    QCOMPARE(WebSpaceDescriptor().homePageName(), QStringLiteral("index.html"));
    WebSpaceDescriptor preset;
    QVERIFY(preset.load("space", presetSettings()));
    QCOMPARE(preset.homePageName(), QStringLiteral("accueil.html"));
}

// The name is "ftp_", the host and the key, parted by "~"; the longer form puts the path between
// host and key. Characters such as ":" and "/" turn into "_", and a run of blanks into a single
// one, so "a  b/" becomes "a_b", its last slash dropped. The path keeps its outer slashes as
// "_www_", and an empty path leaves two "~" in a row.
void TestWebSpaceDescriptor::syncFileNames_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("withPath");
    QTest::newRow("simple") << "server" << "/www/" << "site_1" << "ftp_server~site_1"
                            << "ftp_server~_www_~site_1";
    QTest::newRow("key with a space") << "server" << "/www/" << "site 1" << "ftp_server~site_1"
                                      << "ftp_server~_www_~site_1";
    QTest::newRow("port and runs of blanks")
        << "host:2121" << "" << "a  b/" << "ftp_host_2121~a_b" << "ftp_host_2121~~a_b";
}

void TestWebSpaceDescriptor::syncFileNames()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, key);
    QFETCH(QString, plain);
    QFETCH(QString, withPath);
    CustomConnexionSettings settings = customSettings("http://a.example");
    settings.ftpSettings.host = host;
    settings.ftpSettings.path = path;
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", settings));
    QCOMPARE(descriptor.syncFileName(key), plain);
    QCOMPARE(descriptor.syncFileNameWithPath(key), withPath);
}

// Two ways to a local page: localSitePath() puts the number it is given into a fixed folder name,
// whereas localHomePath() follows the site's own path from the pattern.
void TestWebSpaceDescriptor::localPaths()
{
    CustomConnexionSettings settings;
    settings.setTypePublication(1);
    settings.setLocalPath("C:/out/");
    settings.setEnabledMultisite(true);
    settings.setNbSites(2);
    settings.setExtendedSitePath("./sites/../s(x)");
    WebSpaceDescriptor local;
    QVERIFY(local.load("space", settings));
    QVERIFY(local.isLocalPublication());
    // The pattern "s(x)" plays no part here, and 2 is used as it is, not as an index.
    QCOMPARE(local.localSitePath(2), QStringLiteral("C:/out/trelmatic2/index.html"));
    // Not there, and relative here: named where the run makes it, from the
    // current folder, its "sites" made and left again by "..".
    QCOMPARE(local.localHomePath(local.sites().at(1)),
             QFileInfo(QDir::currentPath()).canonicalFilePath()
                 + QStringLiteral("/C:/out/s2/index.html"));

    // The local path is still set, yet both functions return nothing once the publication is not
    // local.
    settings.setTypePublication(0);
    WebSpaceDescriptor remote;
    QVERIFY(remote.load("space", settings));
    QVERIFY(!remote.isLocalPublication());
    QCOMPARE(remote.localSitePath(2), QString());
    QCOMPARE(remote.localHomePath(remote.sites().at(1)), QString());
}

// Folder and expected path are both relative to the test's base folder. An empty site path means a
// single site.
void TestWebSpaceDescriptor::localHomePageWhereTheSiteWent_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("sitePath");
    QTest::addColumn<QString>("expected");
    // "sites" leads into "elsewhere": "sites/../www" is elsewhere's www,
    // and the test's folder has none of its own.
    QTest::newRow("across a link, with ..") << "sites/../www/" << "" << "elsewhere/www/index.html";
    QTest::newRow("a site's folder across a link")
        << "sites/../www/" << "s(x)" << "elsewhere/www/s1/index.html";
    // Blanks at either end and the back-slash belong to the folder's name here; trimming them or
    // turning "\" into "/" would lead to another folder.
    QTest::newRow("blanks and a back-slash") << " my\\site /" << "" << " my\\site /index.html";
    // Still to be made, as on the first run: named where the run will make it.
    QTest::newRow("not there yet, across a link, with ..")
        << "sites/../new/" << "" << "elsewhere/new/index.html";
    // "deeper" does not exist, so no link can redirect its "..": it simply leads back to "new".
    QTest::newRow("not there yet, with .. below a folder to be made")
        << "new/deeper/../www/" << "s(x)" << "new/www/s1/index.html";
}

// The local home page is the one the run wrote, however the owner named the
// folder.
void TestWebSpaceDescriptor::localHomePageWhereTheSiteWent()
{
    QFETCH(QString, folder);
    QFETCH(QString, sitePath);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary folder may itself be reached through a link, and the expected paths are
    // compared as resolved text.
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    QDir root(base);
    QVERIFY(root.mkpath("elsewhere/sites"));
    QVERIFY(root.mkpath("elsewhere/www/s1"));
    QVERIFY(root.mkpath(" my\\site "));
    QVERIFY(QFile::link(root.filePath("elsewhere/sites"), root.filePath("sites")));
    CustomConnexionSettings settings;
    settings.setTypePublication(1);
    // Joined as plain text, so that "..", blanks and back-slashes reach load() just as the row has
    // them.
    settings.setLocalPath(base + "/" + folder);
    settings.setEnabledMultisite(!sitePath.isEmpty());
    settings.setExtendedSitePath(sitePath);
    WebSpaceDescriptor local;
    QVERIFY(local.load("space", settings));
    QCOMPARE(local.localHomePath(local.sites().at(0)), base + "/" + expected);
}

QUILLORA_TEST_GUILESS_MAIN(TestWebSpaceDescriptor)
#include "tst_webspacedescriptor.moc"
