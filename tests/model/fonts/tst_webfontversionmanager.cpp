/*
 * Checks when WebFontVersionManager fetches a new font catalogue, what it keeps on disk and which
 * of two catalogue files it chooses. Before each test, init() points the settings at a fresh
 * temporary folder; a test may store a description there, then publishes another through
 * PublishedSite and calls check(). The outcome is read from the server's request counts and the
 * files left behind. The program also starts itself as a child process for the case of a read-only
 * folder, and main then does one check instead of running the tests. The settings and the
 * application link are shared by the whole process, so they are set anew for every test that uses
 * them.
 */
#include "model/settings/applicationsettings.h"
#include "model/fonts/webfontversionmanager.h"
#include "core/foundation/asyncurldownload.h"
#include "support/localhttpserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"
#include "core/foundation/applicationlinks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

constexpr char ChildFlag[] = "--child-check";

const QByteArray DescriptionPath = "/resources/webfonts/webfonts.xml";
const QByteArray CataloguePath = "/fonts/catalogue.json";

// For example, catalogue(2) gives {"items":[{"family":"F0"},{"family":"F1"}]}. The number of
// families is what the manager's limit and its choice between files depend on.
QByteArray catalogue(int families)
{
    QByteArray items;
    for (int i = 0; i < families; ++i)
        items += (i ? "," : "") + QByteArray("{\"family\":\"F") + QByteArray::number(i) + "\"}";
    return "{\"items\":[" + items + "]}";
}

// A null hash leaves the hash element out, while an empty one would be written as an empty value.
// The texts go in unescaped, so they must not contain quotes, ampersands or angle brackets.
QByteArray description(const QByteArray &version, const QByteArray &hash, const QUrl &url,
                       const QByteArray &key = "k1")
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<webfonts><key val=\"" + key
                      + "\"/><url val=\"" + url.toEncoded() + "\"/><version val=\"" + version
                      + "\"/>";
    if (!hash.isNull())
        text += "<hash val=\"" + hash + "\"/>";
    return text + "</webfonts>\n";
}

// Serves one published description and catalogue, as the product's web
// site does.
struct PublishedSite
{
    // The handlers read the two texts when a request comes in, so a test can fill them after
    // construction. It has to, as the description names the catalogue's address and that is known
    // only once the server exists. The handlers hold this pointer, so the object must not be moved
    // or copied.
    PublishedSite()
    {
        server.route(DescriptionPath, [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response response;
            response.body = descriptionText;
            return response;
        });
        server.route(CataloguePath, [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response response;
            response.body = catalogueText;
            return response;
        });
        setApplicationLink("resources", server.url("/resources/").toString());
    }

    QUrl catalogueUrl() const { return server.url(CataloguePath); }

    // One start's check, until its downloads are over.
    bool check()
    {
        // Both conditions are needed: before the request arrives there may be no download object
        // yet, and once it has arrived the answer may still be under way. Counting from the number
        // before the start lets a test call check() twice. The wait runs the event loop and gives
        // false on a timeout.
        const int asked = server.requestCount(DescriptionPath);
        WebFontVersionManager::checkForUpdate();
        return QTest::qWaitFor([&] {
            return server.requestCount(DescriptionPath) > asked
                   && WebFontVersionManager::instance()->findChildren<AsyncUrlDownload *>().isEmpty();
        });
    }

    LocalHttpServer server;
    QByteArray descriptionText;
    QByteArray catalogueText;
};

QString zuDatas()
{
    return ApplicationSettings::instance().dataFolder() + "#zu_datas/";
}

// The root must end in a slash, since the names are simply appended. The parent and its child
// process both come through here and so work on the same folders.
void useDataFolder(const QString &root)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "config"));
    ApplicationSettings::instance().setCustomDataFolder(root + "data/");
}

// As "nobody", whose "#zu_datas/" is read-only: one check, then what it left.
int runChild(const QString &root)
{
    useDataFolder(root);
    PublishedSite site;
    site.descriptionText = description("3", "h3", site.catalogueUrl());
    site.catalogueText = catalogue(301);
    // Exit code 2 stands for a check that timed out, so the parent can tell it from a check that
    // ended and left nothing.
    if (!site.check())
        return 2;
    // A bool is written as 0 or 1, the form the parent searches for. The stream is flushed when it
    // goes out of scope.
    QTextStream out(stdout);
    out << "catalogue requests:" << site.server.requestCount(CataloguePath) << '\n'
        << "catalogue stored:" << QFile::exists(WebFontVersionManager::downloadedCatalogueFilePath())
        << '\n'
        << "description stored:" << QFile::exists(WebFontVersionManager::descriptionFilePath())
        << '\n';
    return 0;
}

} // namespace

class tst_WebFontVersionManager : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sameVersionAndHashAsksForNothingMore();
    void updateDecision_data();
    void updateDecision();
    void onlyCataloguesOfMoreThan300AreKept_data();
    void onlyCataloguesOfMoreThan300AreKept();
    void publishedDescriptionWithoutHashKeepsTheStoredOne();
    void zeroByteEndsTheDescription();
    void refusedDescriptions_data();
    void refusedDescriptions();
    void readOnlyFolderDownloadsAgainNextStart();
    void catalogueChoice_data();
    void catalogueChoice();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString root() const { return m_root->path() + "/"; }
    void storeDescription(const QByteArray &version, const QByteArray &hash);
};

void tst_WebFontVersionManager::init()
{
    // This runs before every test and every data row. Assigning the new folder deletes the
    // previous one with its files, so no description or catalogue carries over.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    useDataFolder(root());
    // Relative paths now lead into the empty temporary folder and not to files that happen to lie
    // where the test was started.
    QVERIFY(QDir::setCurrent(root()));
}

// The stored address differs from the published one, so a download from it would not be counted by
// the site. A failed write leaves only this helper: the calling test is marked as failed but goes
// on.
void tst_WebFontVersionManager::storeDescription(const QByteArray &version, const QByteArray &hash)
{
    QVERIFY(TestFiles::writeText(WebFontVersionManager::descriptionFilePath(),
                                 description(version, hash, QUrl("http://127.0.0.1:9/old.json"))));
}

void tst_WebFontVersionManager::sameVersionAndHashAsksForNothingMore()
{
    storeDescription("2", "same");
    ApplicationSettings &settings = ApplicationSettings::instance();
    // The date is cleared so that the value found later must come from this check.
    settings.setLastUpdateWebfont(QDateTime());
    PublishedSite site;
    site.descriptionText = description("2.0", "same", site.catalogueUrl());
    site.catalogueText = catalogue(400);

    // One second of slack allows for a time that is kept in whole seconds only.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(site.check());
    QCOMPARE(site.server.requestCount(CataloguePath), 0);
    QVERIFY(!QFile::exists(WebFontVersionManager::downloadedCatalogueFilePath()));
    QVERIFY(settings.lastUpdateWebfont() >= before);
    // Saved at once.
    QVERIFY(TestFiles::readText(settings.dataFolder() + "settings.xml").contains("last_update_webfont"));
}

// The rows follow one rule: fetch if the hash differs or the published version is higher. Going
// from 5 to 4 still fetches when the hash changed; 2 and 2.0 fetch because of the hash alone.
// Version 4 with hash a against a stored 5 with hash a meets neither condition.
void tst_WebFontVersionManager::updateDecision_data()
{
    QTest::addColumn<QByteArray>("storedVersion");
    QTest::addColumn<QByteArray>("storedHash");
    QTest::addColumn<QByteArray>("publishedVersion");
    QTest::addColumn<QByteArray>("publishedHash");
    QTest::addColumn<bool>("update");

    using B = QByteArray;
    QTest::newRow("nothing stored yet") << B() << B() << B("1") << B("h") << true;
    QTest::newRow("lower version, other hash") << B("5") << B("a") << B("4") << B("b") << true;
    QTest::newRow("higher version, same hash") << B("4") << B("a") << B("5") << B("a") << true;
    QTest::newRow("2 and 2.0, other hash") << B("2") << B("a") << B("2.0") << B("b") << true;
    QTest::newRow("lower version, same hash") << B("5") << B("a") << B("4") << B("a") << false;
}

void tst_WebFontVersionManager::updateDecision()
{
    QFETCH(QByteArray, storedVersion);
    QFETCH(QByteArray, storedHash);
    QFETCH(QByteArray, publishedVersion);
    QFETCH(QByteArray, publishedHash);
    QFETCH(bool, update);
    // A null version marks the row in which no description is stored at all.
    if (!storedVersion.isNull())
        storeDescription(storedVersion, storedHash);
    PublishedSite site;
    site.descriptionText = description(publishedVersion, publishedHash, site.catalogueUrl());
    // With 301 families the catalogue passes the size limit, so whether the file exists depends on
    // the decision alone.
    site.catalogueText = catalogue(301);
    QVERIFY(site.check());
    QCOMPARE(site.server.requestCount(CataloguePath), update ? 1 : 0);
    QCOMPARE(QFile::exists(WebFontVersionManager::downloadedCatalogueFilePath()), update);
}

void tst_WebFontVersionManager::onlyCataloguesOfMoreThan300AreKept_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<bool>("kept");
    QTest::newRow("300 families") << catalogue(300) << false;
    QTest::newRow("301 families") << catalogue(301) << true;
    QTest::newRow("no items") << QByteArray("{\"fonts\":[]}") << false;
    QTest::newRow("no JSON") << QByteArray("<html>") << false;
}

void tst_WebFontVersionManager::onlyCataloguesOfMoreThan300AreKept()
{
    QFETCH(QByteArray, served);
    QFETCH(bool, kept);
    // Version and hash both differ from the published ones, so the download takes place in each
    // row and its content alone decides what is kept.
    storeDescription("1", "old");
    PublishedSite site;
    site.descriptionText = description("2", "new", site.catalogueUrl());
    site.catalogueText = served;
    QVERIFY(site.check());
    QCOMPARE(site.server.requestCount(CataloguePath), 1);
    const QString stored = WebFontVersionManager::downloadedCatalogueFilePath();
    QCOMPARE(QFile::exists(stored), kept);
    const QByteArray savedDescription =
        TestFiles::readText(WebFontVersionManager::descriptionFilePath());
    // The description is replaced only together with its catalogue. After a refused catalogue the
    // old hash stays on disk, so the next start finds a difference and tries again.
    QCOMPARE(savedDescription.contains("\"new\""), kept);
    if (kept) {
        QCOMPARE(TestFiles::readText(stored), served);
        // The description kept now matches: the next start asks for nothing.
        QVERIFY(site.check());
        QCOMPARE(site.server.requestCount(CataloguePath), 1);
    }
}

void tst_WebFontVersionManager::publishedDescriptionWithoutHashKeepsTheStoredOne()
{
    storeDescription("1", "kept-hash");
    PublishedSite site;
    // The higher version is enough to fetch the catalogue. The saved file then mixes both sources:
    // the address comes from the published description, the hash from the stored one.
    site.descriptionText = description("2", QByteArray(), site.catalogueUrl());
    site.catalogueText = catalogue(301);
    QVERIFY(site.check());
    const QByteArray saved = TestFiles::readText(WebFontVersionManager::descriptionFilePath());
    QVERIFY2(saved.contains("kept-hash"), saved.constData());
    QVERIFY2(saved.contains(site.catalogueUrl().toEncoded()), saved.constData());
}

void tst_WebFontVersionManager::zeroByteEndsTheDescription()
{
    PublishedSite site;
    // The length is given because a QByteArray made from the bare literal would stop at its first
    // zero byte. The nine bytes are that zero, eight minus one characters of broken markup and the
    // literal's own end, and a parser that read on would fail on them.
    site.descriptionText =
        description("2", "new", site.catalogueUrl()) + QByteArray("\0<no-xml", 9);
    site.catalogueText = catalogue(301);
    QVERIFY(site.check());
    QCOMPARE(site.server.requestCount(CataloguePath), 1);
}

void tst_WebFontVersionManager::refusedDescriptions_data()
{
    QTest::addColumn<QByteArray>("served");
    const QUrl url("http://127.0.0.1:9/c.json");
    QTest::newRow("no key") << description("9", "h", url, "");
    // The replacement hits the opening and the closing tag alike, so the XML stays well formed and
    // just the root's name is wrong.
    QTest::newRow("other root element") << description("9", "h", url).replace("webfonts>", "fonts>");
    QTest::newRow("no XML") << QByteArray("not xml");
    // The text ends at the first zero byte, here before the key.
    QTest::newRow("zero byte") << description("9", "h", url).replace("<key", QByteArray("\0<key", 5));
}

void tst_WebFontVersionManager::refusedDescriptions()
{
    QFETCH(QByteArray, served);
    PublishedSite site;
    site.descriptionText = served;
    QVERIFY(site.check());
    QCOMPARE(site.server.requestCount(CataloguePath), 0);
    QVERIFY(!QFile::exists(WebFontVersionManager::descriptionFilePath()));
}

void tst_WebFontVersionManager::readOnlyFolderDownloadsAgainNextStart()
{
    // Root writes anywhere: the start with a read-only "#zu_datas/" runs as "nobody".
    QVERIFY(QDir().mkpath(zuDatas()));
    QVERIFY(QDir().mkpath(root() + "config"));
    QVERIFY(UnprivilegedProcess::handOver(root()));
    // This replaces the permissions and leaves out every write bit, the owner's too. Read and
    // execute remain, so the folder can still be entered and listed.
    QVERIFY(QFile::setPermissions(zuDatas(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(root(), QFile::permissions(root()) | QFileDevice::ExeOther
                                              | QFileDevice::ReadOther));
    UnprivilegedProcess child;
    // The child is this same program; the flag as its first argument leads main to runChild, which
    // gets the root as the second.
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag), root()})));
    QVERIFY2(child.exitCode() == 0, child.standardError().constData());
    const QByteArray output = child.standardOutput();
    QVERIFY2(output.contains("catalogue requests:1\n"), output.constData());
    QVERIFY2(output.contains("catalogue stored:0\n"), output.constData());
    // Without its catalogue, the description is not kept either.
    QVERIFY2(output.contains("description stored:0\n"), output.constData());

    // The next start, with the folder writable again, downloads again.
    QVERIFY(QFile::setPermissions(zuDatas(), QFile::permissions(zuDatas()) | QFileDevice::WriteOwner));
    // Version and hash are those the child was offered. Had the failed start left its description
    // behind, they would match now and no catalogue would be fetched.
    PublishedSite site;
    site.descriptionText = description("3", "h3", site.catalogueUrl());
    site.catalogueText = catalogue(301);
    QVERIFY(site.check());
    QCOMPARE(site.server.requestCount(CataloguePath), 1);
    QVERIFY(QFile::exists(WebFontVersionManager::downloadedCatalogueFilePath()));
    QVERIFY(QFile::exists(WebFontVersionManager::descriptionFilePath()));
}

// The shipped file wins only if it lists more families than the downloaded one: 351 against 350
// does, 350 against 350 does not. The limit of 300 plays no part here, as the row with ten
// families shows.
void tst_WebFontVersionManager::catalogueChoice_data()
{
    QTest::addColumn<int>("shipped"); // -1: no file
    QTest::addColumn<int>("downloaded");
    QTest::addColumn<bool>("shippedChosen");
    QTest::newRow("tie") << 350 << 350 << false;
    QTest::newRow("neither exists") << -1 << -1 << false;
    QTest::newRow("shipped lists more") << 351 << 350 << true;
    QTest::newRow("downloaded lists more") << 350 << 351 << false;
    QTest::newRow("only shipped") << 10 << -1 << true;
}

void tst_WebFontVersionManager::catalogueChoice()
{
    QFETCH(int, shipped);
    QFETCH(int, downloaded);
    QFETCH(bool, shippedChosen);
    const QString shippedPath = ApplicationSettings::webFontsFolder() + "google.json";
    if (shipped >= 0)
        QVERIFY(TestFiles::writeText(shippedPath, catalogue(shipped)));
    if (downloaded >= 0)
        QVERIFY(TestFiles::writeText(WebFontVersionManager::downloadedCatalogueFilePath(),
                                     catalogue(downloaded)));
    // A path comes back even when neither file exists; it is then that of the downloaded
    // catalogue.
    QCOMPARE(WebFontVersionManager::catalogueFilePath(),
             shippedChosen ? shippedPath : WebFontVersionManager::downloadedCatalogueFilePath());
}

static int run_tst_webfontversionmanager(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // This must come before qExec, which would take the flag for an option of its own. The count
    // guards the reading of the second argument.
    if (argc > 2 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    tst_WebFontVersionManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_webfontversionmanager)
#include "tst_webfontversionmanager.moc"
