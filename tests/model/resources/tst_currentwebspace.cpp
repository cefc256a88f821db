/*
 * Checks how stored user settings become the session's descriptor, and how a CurrentWebSpace built
 * on such a descriptor selects a site and derives paths and addresses. initTestCase() points the
 * data folder and the working folder into one temporary folder and saves two users there, which
 * the session tests then load from disk. The CurrentWebSpace tests use descriptors made in memory
 * by threeSites(), but the folder they expect still depends on that setup. WebSpaceSession is one
 * shared object that keeps its state from test to test, so each session test loads what it needs
 * first.
 */
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/resources/currentwebspace.h"
#include "model/site/webproject.h"
#include "model/resources/webspacesession.h"

#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestCurrentWebSpace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void versionText_data();
    void versionText();
    void sessionLoadsStoredSettings();
    void sessionKeepsDescriptorOnFailure();

    void assignForgetsSelectedSite();
    void selectSite_data();
    void selectSite();
    void pathsOfTheOpenSite();
    void clearKeepsEntryAndLogin();
    void addressWithoutLoginKind();
    void pageAddresses_data();
    void pageAddresses();

private:
    // Ends with a slash, so callers append the user's name directly.
    QString dataFolder() const { return m_dir.path() + QStringLiteral("/data/"); }
    WebSpaceDescriptor threeSites(const QString &address = "http://www.example") const;

    QTemporaryDir m_dir;
};

void TestCurrentWebSpace::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keeps the data-folder setting of this run away from the user's own.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    // The version file is looked up relative to the working folder, so this makes the copy written
    // by versionText() the one that is found.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The odd ending checks that the folder is tidied when set: "/data/./" has to come back as
    // "/data/".
    ApplicationSettings::instance().setCustomDataFolder(m_dir.path() + "/data/./");
    QCOMPARE(ApplicationSettings::instance().dataFolder(), dataFolder());

    // Saved to disk because loadWebSpaceIntoSession() takes only a name and reads the rest from
    // the user's stored settings.
    UserSettings alice("alice");
    CustomConnexionSettings &publication = alice.publicationSettings();
    publication.setHostCode("custom");
    publication.setInternetAdress("http://alice.example");
    publication.setEnabledMultisite(true);
    publication.setNbSites(3);
    publication.setExtendedSitePath("site(x)");
    publication.ftpSettings.host = "ftp.alice.example";
    publication.ftpSettings.login = "alice";
    publication.ftpSettings.password.setText("alice-secret");
    publication.sqlSettings.sqlPassword.setText("alice-db-secret");
    QVERIFY(alice.save());

    UserSettings bob("bob");
    // A settings file that exists but names an unknown host code, so loading fails later than for
    // a user with no file at all.
    bob.publicationSettings().setHostCode("no_such_preset");
    QVERIFY(bob.save());
}

void TestCurrentWebSpace::versionText_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("text");
    const QString entry = QStringLiteral("<v><os val=\"%1\"/><number val=\"%2\"/></v>");
    QTest::newRow("three parts") << entry.arg("win", "4.2.7") << "4.2.7";
    // The entry for "mac" is passed over and the one with an empty system is taken, although it
    // comes second: 4.10.3, not 5.0.0.
    QTest::newRow("first usable entry") << entry.arg("mac", "5.0.0") + entry.arg("", "4.10.3")
                                        << "4.10.3";
    // Split at the dots this gives "4", "" and "x"; the last two count as 0, hence 4.0.0.
    QTest::newRow("empty and non-numeric parts") << entry.arg("", "4..x") << "4.0.0";
    // The system fits, but "4.2" has two parts where three are needed, so the entry is not used.
    QTest::newRow("no usable entry") << entry.arg("win", "4.2") << "0.0.0";
    QTest::newRow("no version file") << QString() << "0.0.0";
}

void TestCurrentWebSpace::versionText()
{
    QFETCH(QString, entries);
    QFETCH(QString, text);
    // The installation's version file, under the working folder.
    const QString folder = m_dir.filePath("datas/products/version_changes");
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + "/trelmatic4-version.xml");
    if (entries.isEmpty()) {
        // The rows share one folder, so a file written by an earlier row has to go. exists() is
        // asked first because remove() reports failure for a file that is not there.
        QVERIFY(!file.exists() || file.remove());
    } else {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(("<trelmatic_version><version_list>" + entries
                    + "</version_list></trelmatic_version>").toUtf8());
        // Closed before the load below, so that the buffered text has reached the file when the
        // session reads it.
        file.close();
    }
    // Refreshed first, whatever the outcome of the load.
    QVERIFY(!WebSpaceSession::instance().loadWebSpaceIntoSession("nobody"));
    QCOMPARE(WebSpaceSession::instance().versionText(), text);
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("alice"));
    QCOMPARE(WebSpaceSession::instance().versionText(), text);
}

void TestCurrentWebSpace::sessionLoadsStoredSettings()
{
    // If the file cannot be opened the array is empty. The check for the host name then fails,
    // which keeps the two checks for absent passwords from passing on nothing.
    const QByteArray stored = [this] {
        QFile file(dataFolder() + "alice/user.xml");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(stored.contains("ftp.alice.example"));
    QVERIFY(!stored.contains("alice-secret"));
    QVERIFY(!stored.contains("alice-db-secret"));

    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("alice"));
    const WebSpaceDescriptor &descriptor = WebSpaceSession::instance().descriptor();
    QCOMPARE(descriptor.hostCode(), QStringLiteral("custom"));
    QCOMPARE(descriptor.publicationServerUrl(), QStringLiteral("ftp://ftp.alice.example"));
    // The file does not hold this text as such, yet the descriptor returns it readable, so loading
    // has to turn the stored form back.
    QCOMPARE(descriptor.ftpPassword(), QStringLiteral("alice-secret"));
    QCOMPARE(descriptor.sqlConfig().sqlPassword(), QStringLiteral("alice-db-secret"));
    QCOMPARE(descriptor.siteCount(), 3);
}

void TestCurrentWebSpace::sessionKeepsDescriptorOnFailure()
{
    // Gives the session something to keep. Then bob fails on his host code and carol because
    // nothing was saved for her; alice's values must outlast both.
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("alice"));
    QVERIFY(!WebSpaceSession::instance().loadWebSpaceIntoSession("bob"));
    QVERIFY(!WebSpaceSession::instance().loadWebSpaceIntoSession("carol"));
    QCOMPARE(WebSpaceSession::instance().descriptor().hostCode(), QStringLiteral("custom"));
    QCOMPARE(WebSpaceSession::instance().descriptor().siteCount(), 3);
}

// Builds a descriptor for three sites without touching the disk. The x in "s(x)" stands for the
// site's number counted from 1, so the site with index 1 gets the path "s2".
WebSpaceDescriptor TestCurrentWebSpace::threeSites(const QString &address) const
{
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.setInternetAdress(address);
    settings.setEnabledMultisite(true);
    settings.setNbSites(3);
    settings.setExtendedSitePath("s(x)");
    WebSpaceDescriptor descriptor;
    descriptor.load("alice", settings);
    return descriptor;
}

void TestCurrentWebSpace::assignForgetsSelectedSite()
{
    CurrentWebSpace current;
    QCOMPARE(current.siteNumber(), -1);
    QVERIFY(current.name().isEmpty());
    QVERIFY(current.assign("alice", threeSites()));
    QCOMPARE(current.name(), QStringLiteral("alice"));
    QCOMPARE(current.siteNumber(), -1);
    // Site numbers start at 0 and the ids at 1, so number 2 is the site_3 seen below.
    QVERIFY(current.selectSite(2));
    QCOMPARE(current.siteNumber(), 2);
    QVERIFY(current.assign("alice", threeSites()));
    QCOMPARE(current.siteNumber(), -1);
    // The entry of the site selected before stays until another is selected.
    QCOMPARE(current.entry().siteId(), QStringLiteral("site_3"));
}

void TestCurrentWebSpace::selectSite_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("selected");
    QTest::newRow("none") << -1 << false;
    // With three sites the valid numbers are 0 to 2, so 3 is the first one too high.
    QTest::newRow("the number of sites") << 3 << false;
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 2 << true;
}

void TestCurrentWebSpace::selectSite()
{
    QFETCH(int, number);
    QFETCH(bool, selected);
    CurrentWebSpace current;
    QVERIFY(current.assign("alice", threeSites()));
    // Starting from a selected site shows both effects of a refused number: siteNumber() drops to
    // -1, while the entry stays that of site 1. Code that reads entry() must therefore look at
    // siteNumber() first.
    QVERIFY(current.selectSite(1));
    QCOMPARE(current.selectSite(number), selected);
    QCOMPARE(current.siteNumber(), selected ? number : -1);
    QCOMPARE(current.entry().index(), selected ? number : 1);
}

void TestCurrentWebSpace::pathsOfTheOpenSite()
{
    CurrentWebSpace current;
    QVERIFY(current.assign("alice", threeSites()));
    QVERIFY(current.selectSite(1));
    QCOMPARE(current.folder(), dataFolder() + "alice/");
    // Number 1 leads to the folder site_2 on disk and to s2 in the public address: both count from
    // 1, but they are named separately.
    QCOMPARE(current.projectFilePath(), dataFolder() + "alice/web_sites/site_2/web_project.xml");
    QCOMPARE(current.entry().siteUrlWithSlash(), QStringLiteral("http://www.example/s2/"));
}

void TestCurrentWebSpace::clearKeepsEntryAndLogin()
{
    CurrentWebSpace current;
    QVERIFY(current.assign("alice", threeSites()));
    QVERIFY(current.selectSite(0));
    current.login = "someone";
    // Resets the name, the number and the publication, but leaves the entry and the login, so
    // neither of those tells whether a web space is open.
    current.clear();
    QVERIFY(current.name().isEmpty());
    QCOMPARE(current.siteNumber(), -1);
    QCOMPARE(current.publication().siteCount(), 0);
    QCOMPARE(current.entry().siteId(), QStringLiteral("site_1"));
    QCOMPARE(current.login, QStringLiteral("someone"));
}

void TestCurrentWebSpace::addressWithoutLoginKind()
{
    CurrentWebSpace current;
    QVERIFY(current.assign("alice", threeSites("space/($login)/site")));
    QCOMPARE(current.publication().connectionKind(), TransportKind::FtpClient);
    // With this connection kind the login mark stays in the address as written; only the closing
    // slash is added.
    QCOMPARE(current.addressWithLogin(), QStringLiteral("space/($login)/site/"));
    // Both calls have to give the same shared object. The checks above and below use local ones,
    // so a site selected in one test does not carry over to the next.
    QVERIFY(&CurrentWebSpace::instance() == &CurrentWebSpace::instance());
}

void TestCurrentWebSpace::pageAddresses_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("root");
    QTest::newRow("published") << false << "http://www.example/s2/";
    // The preview lies in a folder below the project's own root and does not contain the site's
    // "s2" path.
    QTest::newRow("preview") << true << "/sites/alpha/$preview/";
}

void TestCurrentWebSpace::pageAddresses()
{
    QFETCH(bool, preview);
    QFETCH(QString, root);
    WebProject project;
    project.projectContext().setRootFolder("/sites/alpha/");
    CurrentWebSpace current;
    QVERIFY(current.assign("alice", threeSites()));
    QVERIFY(current.selectSite(1));
    // Both roots end with a slash, so a page's address is the root followed directly by the file
    // name.
    QCOMPARE(current.siteRootUrl(project, preview), root);
    QCOMPARE(current.pageUrl(project, preview, "trelm_news.html"), root + "trelm_news.html");
    QCOMPARE(current.homePageUrl(project, preview), root + "index.html");
}

QUILLORA_TEST_GUILESS_MAIN(TestCurrentWebSpace)
#include "tst_currentwebspace.moc"
