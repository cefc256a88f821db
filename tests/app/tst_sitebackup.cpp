/*
 * Checks the helpers around backing up and importing a site: proposed names and folders, forbidden
 * targets, recognising the open site's folder, and taking over connection settings found in a
 * backup. The slots share one temporary directory, which initTestCase also makes the working
 * directory and the parent of the data folder before any other slot runs. The connection settings
 * test goes furthest, through ApplicationSettings, a file on disk and an answered message box.
 */
#include "app/applicationsettings.h"
#include "app/sitebackup.h"
#include "app/usersettings.h"

#include "support/messageboxanswerer.h"
#include "support/testfiles.h"

#include <QtTest>

using TestFiles::writeText;

class tst_SiteBackup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    // Takes a path relative to the temporary directory; a trailing slash in it is kept, which the
    // folder comparisons below depend on.
    QString path(const QString &relative) const { return mDir.path() + QLatin1Char('/') + relative; }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // Keeps the settings of this run away from the user's own.
        qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
        QVERIFY(QDir::setCurrent(mDir.path()));
        ApplicationSettings::instance().setCustomDataFolder(path("data"));
    }

    void proposalNamesTheWebSpaceAndSite()
    {
        // The archive name counts sites from one while the key counts from zero: index 0 gives
        // site1 in the name but site0 as key. The minutes are padded, 17:05 becoming 17h05.
        const QDateTime when(QDate(2026, 12, 15), QTime(17, 5));
        QCOMPARE(SiteBackup::proposedArchiveName("Demo", 0, when),
                 QStringLiteral("Demo_site1_2026-12-15-(17h05).zip"));
        QCOMPARE(SiteBackup::siteKey(0), QStringLiteral("site0"));
        QCOMPARE(SiteBackup::siteKey(12), QStringLiteral("site12"));
    }

    void proposedFolder_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("expected");

        QTest::newRow("none remembered") << "" << "docs/";
        QTest::newRow("remembered, still there") << "kept" << "kept/";
        // Nothing creates this folder, so the remembered path has to give way to the default.
        QTest::newRow("remembered, since removed") << "vanished/" << "docs/";
    }

    void proposedFolder()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, expected);

        QVERIFY(QDir().mkpath(path("kept")));
        UserSettings settings(QStringLiteral("folders"));
        if (!remembered.isEmpty())
            settings.setLastSiteBackupFolder(QStringLiteral("site0"), path(remembered));
        // A second site always has a remembered folder. Were the lookup to ignore the key, the row
        // with nothing remembered for site0 would return kept/ instead of docs/.
        settings.setLastSiteBackupFolder(QStringLiteral("site1"), path("kept"));
        QCOMPARE(SiteBackup::proposedBackupFolder(settings, QStringLiteral("site0"), path("docs/")),
                 path(expected));
    }

    void forbiddenFolders_data()
    {
        QTest::addColumn<QString>("applications");
        QTest::addColumn<int>("count");

        QTest::newRow("applications folder") << "/usr/share/applications/" << 5;
        // The root is left out of the list just like an empty path, so four entries remain instead
        // of five.
        QTest::newRow("root as applications folder") << "/" << 4;
        QTest::newRow("no applications folder") << "" << 4;
    }

    void forbiddenFolders()
    {
        QFETCH(QString, applications);
        QFETCH(int, count);

        const QStringList folders = SiteBackup::forbiddenBackupFolders("/home/u/Documents/", applications);
        QCOMPARE(folders.size(), count);
        // The four folders under the documents folder come first in a fixed order; the
        // applications folder, when listed, is last and keeps its trailing slash.
        QCOMPARE(folders.mid(0, 4),
                 QStringList({"/home/u/Documents/trelmatic", "/home/u/Documents/trelmatic2",
                              "/home/u/Documents/trelmatic3", "/home/u/Documents/quillora"}));
        if (count == 5)
            QCOMPARE(folders.last(), applications);
    }

    void importTakesTheFirstSiteOfAWebSpace()
    {
        QVERIFY(writeText(path("space/web_sites/site_1/web_project.xml"), "<web_project/>"));
        QVERIFY(writeText(path("plain/web_project.xml"), "<web_project/>"));
        QCOMPARE(SiteBackup::importSourceFolder(path("space")), path("space/web_sites/site_1/"));
        QCOMPARE(SiteBackup::importSourceFolder(path("plain/")), path("plain/"));
        // A folder that was never created still comes back as given, only with a slash added.
        QCOMPARE(SiteBackup::importSourceFolder(path("nothing")), path("nothing/"));
    }

    void openSiteFolderIsRecognised_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("same");

        QTest::newRow("trailing slash") << "/d/space/web_sites/site_1/" << true;
        QTest::newRow("no trailing slash") << "/d/space/web_sites/site_1" << true;
        QTest::newRow("dot segment") << "/d/space/./web_sites/site_1/" << true;
        QTest::newRow("dot-dot segments") << "/d/space/web_sites/site_2/../site_1/" << true;
        // site_10 begins with site_1, so a comparison by prefix without the closing slash would
        // wrongly accept it.
        QTest::newRow("another site") << "/d/space/web_sites/site_10/" << false;
    }

    void openSiteFolderIsRecognised()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, same);
        QCOMPARE(SiteBackup::isSiteFolder(chosen, "/d/space/web_sites/site_1/"), same);
    }

    void connexionSettingsFromBackup_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("hostAfter");
        QTest::addColumn<int>("nbSitesAfter");

        QTest::newRow("equal") << "" << int(QDialogButtonBox::Yes) << false << "host-a" << 3;
        QTest::newRow("only the multisite fields differ") << "multisite" << int(QDialogButtonBox::Yes)
                                                          << false << "host-a" << 3;
        // The backup in this row says 1 site, yet 3 is expected afterwards: accepting takes the
        // host but keeps the multisite values of the current settings.
        QTest::newRow("other host, taken") << "host" << int(QDialogButtonBox::Yes) << true << "host-b" << 3;
        QTest::newRow("other host, refused") << "host" << int(QDialogButtonBox::No) << true << "host-a" << 3;
        QTest::newRow("not XML") << "garbage" << int(QDialogButtonBox::Yes) << false << "host-a" << 3;
    }

    void connexionSettingsFromBackup()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, hostAfter);
        QFETCH(int, nbSitesAfter);

        UserSettings *settings = ApplicationSettings::instance().userSettings(QStringLiteral("space"), true);
        CustomConnexionSettings current;
        current.setHostCode(QStringLiteral("host-a"));
        current.setNbSites(3);
        current.setExtendedSitePath(QStringLiteral("sites/"));
        // Set afresh for each row, so a host taken over in an earlier row does not reach the next.
        settings->setPublicationSettings(current);

        const QString file = path("site/connexion_settings.xml");
        CustomConnexionSettings backup = current;
        if (change == QLatin1String("multisite")) {
            // These three fields are the only difference in this row, and such a difference must
            // not raise the question.
            backup.setNbSites(1);
            backup.setEnabledMultisite(!current.enabledMultisite());
            backup.setExtendedSitePath(QStringLiteral("other/"));
        } else if (change == QLatin1String("host")) {
            backup.setHostCode(QStringLiteral("host-b"));
            backup.setNbSites(1);
        }
        QDir().mkpath(path("site"));
        if (change == QLatin1String("garbage"))
            QVERIFY(writeText(file, "<ConnexionSettings><host_code"));
        else
            QVERIFY(backup.saveToFile(file, QStringLiteral("ConnexionSettings")));

        // Has to exist before the call below, which asks its question and acts on the answer
        // before it returns.
        MessageBoxAnswerer answerer(static_cast<QDialogButtonBox::StandardButton>(answer));
        SiteBackup::updateConnexionSettingsFromBackup(nullptr, file, settings,
                                                      &ApplicationSettings::instance());
        QCOMPARE(answerer.boxes().size(), asked ? 1 : 0);
        QCOMPARE(settings->publicationSettings().hostCode(), hostAfter);
        QCOMPARE(settings->publicationSettings().nbSites(), nbSitesAfter);
        QCOMPARE(settings->publicationSettings().extendedSitePath(), QStringLiteral("sites/"));
        // The file is gone whatever the outcome: equal, accepted, refused or unparsable.
        QVERIFY(!QFile::exists(file));
        // What was taken over is stored in the web space's "user.xml".
        if (asked && answer == QDialogButtonBox::Yes) {
            // A separate object loaded by name shows what was saved, not what the settings object
            // holds in memory.
            UserSettings stored(QStringLiteral("space"));
            QVERIFY(stored.load(QStringLiteral("space")));
            QCOMPARE(stored.publicationSettings().hostCode(), hostAfter);
        }

        // A site without the file: nothing happens.
        SiteBackup::updateConnexionSettingsFromBackup(nullptr, file, settings,
                                                      &ApplicationSettings::instance());
        QCOMPARE(answerer.boxes().size(), asked ? 1 : 0);
    }
};

QTEST_MAIN(tst_SiteBackup)
#include "tst_sitebackup.moc"
