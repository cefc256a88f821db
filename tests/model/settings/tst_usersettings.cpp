/*
 * Checks how UserSettings records are written to XML and to disk, read back, and cached by
 * ApplicationSettings. The first slot points the data folder into a temporary folder, and the
 * later slots expect their paths below it, so it has to run before them. That folder and the
 * single ApplicationSettings instance are shared by the whole run. Slots that save or cache a
 * record therefore each use a user name of their own, and nothing one leaves behind shows up in
 * another.
 */
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"

#include "support/testprogram.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lists only the root's direct children, in document order, so a host_code nested in
// custom_connexion_settings does not appear. Text that does not parse gives an empty list, which
// then fails the comparison.
QStringList userChildNames(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {};
    QStringList names;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

} // namespace

class TestUserSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultStoredForm();
    void hostCodeMirror_data();
    void hostCodeMirror();
    void saveCreatesTheWebSpaceFolder();
    void cacheReturnsOneRecordPerName();
    void siteBackupFoldersRoundTrip();
    void renamingAnUncachedRecord();

private:
    // Deleted together with the test object, and with it whatever the slots saved.
    QTemporaryDir m_dir;
};

void TestUserSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keeps the data-folder setting of this run away from the user's own.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath("data"));
    // The folder is set without a trailing slash and comes back with one.
    QCOMPARE(ApplicationSettings::instance().dataFolder(), m_dir.filePath("data") + "/");
}

void TestUserSettings::defaultStoredForm()
{
    UserSettings settings("alpha");
    const QString xml = settings.toXmlString(settings.elementName(), false);
    // Compares the complete list, so an added, dropped or reordered element fails here, not only a
    // renamed one.
    QCOMPARE(userChildNames(xml),
             QStringList({"recent_website_index", "use_layout_rules",
                          "last_successfull_publication", "last_fs_image_folder",
                          "last_fs_file_folder", "custom_connexion_settings", "host_code"}));

    UserSettings back("alpha");
    QVERIFY(back.fromXmlString(xml, "user_settings"));
    // A record with nothing set reads back with index -1, not 0, yet its publication settings
    // already count one site.
    QCOMPARE(back.recentWebsiteIndex(), -1);
    QVERIFY(!back.useLayoutRules);
    QCOMPARE(back.publicationSettings().nbSites(), 1);
}

void TestUserSettings::hostCodeMirror_data()
{
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("expected");
    // The null string leaves the outer element out, while "" in the next row writes it with an
    // empty value. Both have to fall back to the inner code.
    QTest::newRow("missing outer code keeps the inner one") << QString() << "inner";
    QTest::newRow("empty outer code keeps the inner one") << "" << "inner";
    QTest::newRow("outer code wins") << "outer" << "outer";
}

void TestUserSettings::hostCodeMirror()
{
    QFETCH(QString, outer);
    QFETCH(QString, expected);
    QString xml = "<user_settings><custom_connexion_settings><host_code val=\"inner\"/>"
                  "</custom_connexion_settings>";
    // isNull(), not isEmpty(): the latter would make the first two rows the same case.
    if (!outer.isNull())
        xml += "<host_code val=\"" + outer + "\"/>";
    xml += "</user_settings>";

    UserSettings settings("alpha");
    QVERIFY(settings.fromXmlString(xml, "user_settings"));
    QCOMPARE(settings.publicationSettings().hostCode(), expected);

    QDomDocument written;
    QVERIFY(written.setContent(settings.toXmlString("user_settings", false)));
    // The code that won is written back as the root's last child. With no outer element and
    // "inner" inside, the output ends in host_code val="inner".
    const QDomElement root = written.documentElement();
    QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("host_code"));
    QCOMPARE(root.lastChildElement().attribute("val"), expected);
}

void TestUserSettings::saveCreatesTheWebSpaceFolder()
{
    UserSettings settings("beta");
    settings.setRecentWebsiteIndex(2);
    settings.publicationSettings().ftpSettings.password.setText("beta-secret");
    // Holds only while no earlier slot has saved a record named "beta".
    QVERIFY(!QFileInfo::exists(m_dir.filePath("data/beta")));
    QVERIFY(settings.save());

    QFile file(m_dir.filePath("data/beta/user.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("beta-secret"));

    UserSettings back("beta");
    QVERIFY(back.load("beta"));
    QCOMPARE(back.recentWebsiteIndex(), 2);
    QCOMPARE(back.publicationSettings().ftpSettings.password.text(), QStringLiteral("beta-secret"));
}

void TestUserSettings::cacheReturnsOneRecordPerName()
{
    ApplicationSettings &application = ApplicationSettings::instance();
    // With false the call only looks the name up and gives null when it is unknown; with true it
    // creates the record.
    QVERIFY(!application.userSettings("gamma", false));
    UserSettings *created = application.userSettings("gamma", true);
    QVERIFY(created);
    // Compares addresses: later callers get the same object, not an equal copy.
    QCOMPARE(application.userSettings("gamma", false), created);
    // Created in the cache only, not on disk until saved.
    QVERIFY(!QFileInfo::exists(UserSettings::settingsFilePath("gamma")));
}

void TestUserSettings::siteBackupFoldersRoundTrip()
{
    UserSettings settings("delta");
    QCOMPARE(settings.lastSiteBackupFolder("site0"), QString());
    settings.setLastSiteBackupFolder("site0", "/backups/first");
    settings.setLastSiteBackupFolder("site3", "/backups/fourth");
    // Replaces the first entry for site0 and must leave site3 alone.
    settings.setLastSiteBackupFolder("site0", "/backups/again");
    settings.setLastImageFolder("/pictures");
    settings.setLastFileFolder("/files");
    const QDateTime published(QDate(2013, 1, 5), QTime(8, 15), Qt::UTC);
    settings.setLastSuccessfulPublication(published);
    QVERIFY(settings.save());

    UserSettings back("delta");
    QVERIFY(back.load("delta"));
    QCOMPARE(back.lastSiteBackupFolder("site0"), QStringLiteral("/backups/again"));
    QCOMPARE(back.lastSiteBackupFolder("site3"), QStringLiteral("/backups/fourth"));
    QCOMPARE(back.lastSiteBackupFolder("site1"), QString());
    QCOMPARE(back.lastImageFolder(), QStringLiteral("/pictures"));
    QCOMPARE(back.lastFileFolder(), QStringLiteral("/files"));
    QCOMPARE(back.lastSuccessfulPublication(), published);
    // Never set above: this path follows from the data folder and the user name.
    QCOMPARE(back.backupFolder(), m_dir.filePath("data/delta/projects_backup/"));
}

void TestUserSettings::renamingAnUncachedRecord()
{
    ApplicationSettings &application = ApplicationSettings::instance();
    UserSettings *cached = application.userSettings("epsilon", true);
    // A record that is not the cached one leaves the cache alone as long as
    // it had no name, or keeps its name.
    UserSettings unnamed;
    // Goes from no name to "epsilon", then from "epsilon" to itself; neither step may put this
    // record in place of the cached one.
    unnamed.setName("epsilon");
    unnamed.setName("epsilon");
    QCOMPARE(application.userSettings("epsilon", false), cached);
    QCOMPARE(unnamed.folder(), m_dir.filePath("data/epsilon/"));
}

QUILLORA_TEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
