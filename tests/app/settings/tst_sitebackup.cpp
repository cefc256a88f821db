/*
 * Runs the SiteBackup functions on real files below one temporary directory and compares the
 * results with fixed expectations. The first slot moves the current directory and the settings
 * data there, so the later tests depend on it having run. The import tests build a small site at
 * the target, import another over it, and then look at the result code, the files on disk and
 * whether the project is still open. Where a call may open a dialog, a helper that answers or
 * cancels it is set up beforehand, because the call returns only once the dialog is gone.
 */
#include "model/settings/applicationsettings.h"
#include "app/settings/sitebackup.h"
#include "model/settings/usersettings.h"
#include "core/foundation/foldercopydialog.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include "support/folderexchange.h"
#include "support/messageboxanswerer.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QtTest>

using TestFiles::readText;
using TestFiles::writeText;

namespace {

// Writes the least that these tests use as a site. The folder has to end with "/" because the file
// names are appended to it directly. The version text is the marker by which a test later tells
// whose files lie in the folder.
bool writeSite(const QString &folder, const QByteArray &version)
{
    return writeText(folder + "web_project.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                     "  <project_context><home_page><type val=\"2\"/><ref val=\"index.wpml\"/>"
                     "</home_page></project_context>\n</web_project>\n")
           && writeText(folder + "version.txt", version);
}

// Every entry under root, sorted; folders end with "/".
QStringList treeOf(const QString &root)
{
    QStringList result;
    // Hidden entries are included, so that a stray hidden file also makes two trees differ.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The paths are relative to root, which lets trees under different roots be compared
        // directly.
        result << QDir(root).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? "/" : "");
    }
    // QDirIterator promises no order, so without sorting two equal trees could give different
    // lists.
    result.sort();
    return result;
}

} // namespace

class tst_SiteBackup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    QString path(const QString &relative) const { return mDir.path() + QLatin1Char('/') + relative; }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // Keeps the settings of this run away from the user's own.
        qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
        // Relative paths used during the run now resolve inside the temporary directory.
        QVERIFY(QDir::setCurrent(mDir.path()));
        // This follows the environment change, so that a lookup of the configuration folder made
        // from here on already finds the test's own.
        ApplicationSettings::instance().setCustomDataFolder(path("data"));
    }

    void proposalNamesTheWebSpaceAndSite()
    {
        // The site index counts from 0 but the archive name counts from 1: index 0 gives "site1"
        // in the name, while its settings key below stays "site0".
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
        // The remembered folder has no trailing slash, yet the proposal comes back with one.
        QTest::newRow("remembered, still there") << "kept" << "kept/";
        // The folder "vanished" is not created, so the proposal has to fall back to the default.
        QTest::newRow("remembered, since removed") << "vanished/" << "docs/";
    }

    void proposedFolder()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, expected);

        QVERIFY(QDir().mkpath(path("kept")));
        UserSettings settings(QStringLiteral("folders"));
        // With an empty value, path() would give the temporary directory itself, which exists and
        // would pass as a remembered folder. The row without memory therefore stores nothing.
        if (!remembered.isEmpty())
            settings.setLastSiteBackupFolder(QStringLiteral("site0"), path(remembered));
        // A second site remembers a folder that exists. If the lookup ignored the site key, the
        // rows expecting "docs/" would get "kept/".
        settings.setLastSiteBackupFolder(QStringLiteral("site1"), path("kept"));
        QCOMPARE(SiteBackup::proposedBackupFolder(settings, QStringLiteral("site0"), path("docs/")),
                 path(expected));
    }

    void forbiddenFolders_data()
    {
        QTest::addColumn<QString>("applications");
        QTest::addColumn<int>("count");

        // Four folders derive from the documents folder, and the applications folder makes five.
        QTest::newRow("applications folder") << "/usr/share/applications/" << 5;
        // The root is left out of the list, since every absolute path lies below it and no backup
        // folder would remain allowed.
        QTest::newRow("root as applications folder") << "/" << 4;
        QTest::newRow("no applications folder") << "" << 4;
    }

    void forbiddenFolders()
    {
        QFETCH(QString, applications);
        QFETCH(int, count);

        const QStringList folders = SiteBackup::forbiddenBackupFolders("/home/u/Documents/", applications);
        QCOMPARE(folders.size(), count);
        // The first four entries keep this order in each row, and the applications folder comes
        // last if it is there at all.
        QCOMPARE(folders.mid(0, 4),
                 QStringList({"/home/u/Documents/trelmatic", "/home/u/Documents/trelmatic2",
                              "/home/u/Documents/trelmatic3", "/home/u/Documents/quillora"}));
        if (count == 5)
            QCOMPARE(folders.last(), applications);
    }

    void importTakesTheFirstSiteOfAWebSpace()
    {
        // The web space has no project file at its top, only in its first site, so the search has
        // to step down to web_sites/site_1.
        QVERIFY(writeText(path("space/web_sites/site_1/web_project.xml"), "<web_project/>"));
        QVERIFY(writeText(path("plain/web_project.xml"), "<web_project/>"));
        QCOMPARE(SiteBackup::importSourceFolder(path("space")), path("space/web_sites/site_1/"));
        QCOMPARE(SiteBackup::importSourceFolder(path("plain/")), path("plain/"));
        // A folder that does not exist is handed back with its slash added. Finding out that it is
        // not a site is left to the import.
        QCOMPARE(SiteBackup::importSourceFolder(path("nothing")), path("nothing/"));
    }

    void openSiteFolderIsRecognised_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("same");

        QTest::newRow("trailing slash") << "/d/space/web_sites/site_1/" << true;
        QTest::newRow("no trailing slash") << "/d/space/web_sites/site_1" << true;
        QTest::newRow("dot segment") << "/d/space/./web_sites/site_1/" << true;
        // These folders are not created by the test, so the dot segments have to be resolved in
        // the text of the path.
        QTest::newRow("dot-dot segments") << "/d/space/web_sites/site_2/../site_1/" << true;
        // The name site_10 starts with site_1, so a comparison that stopped at the shorter name
        // would wrongly match.
        QTest::newRow("another site") << "/d/space/web_sites/site_10/" << false;
    }

    void openSiteFolderIsRecognised()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, same);
        QCOMPARE(SiteBackup::isSiteFolder(chosen, "/d/space/web_sites/site_1/"), same);
    }

    void importReplacesTheSiteFolder_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("version");

        // The expected results are passed as int, which test data columns take without declaring
        // the enum as a meta type.
        QTest::newRow("a site") << "other/" << int(SiteBackup::ImportResult::Imported) << "imported";
        QTest::newRow("no site") << "plain/" << int(SiteBackup::ImportResult::NotASite) << "open";
        QTest::newRow("copy cancelled") << "large/" << int(SiteBackup::ImportResult::CopyFailed) << "open";
    }

    void importReplacesTheSiteFolder()
    {
        QFETCH(QString, source);
        QFETCH(int, result);
        QFETCH(QString, version);

        const QString base = path("import/");
        // The rows share this folder, so what the previous row left is removed before the sites
        // are built again.
        QDir(base).removeRecursively();
        const QString site = base + "space/web_sites/site_1/";
        QVERIFY(writeSite(site, "open"));
        // This page exists only in the old site and new.wpml only in the imported one, so a merge
        // of the two would show in the tree comparison.
        QVERIFY(writeText(site + "web_pages/old.wpml", "old page"));
        QVERIFY(writeSite(base + "other/", "imported"));
        QVERIFY(writeText(base + "other/web_pages/new.wpml", "new page"));
        QVERIFY(writeText(base + "plain/readme.txt", "no site here"));
        QVERIFY(writeSite(base + "large/", "imported"));
        {
            // Setting the length to 1 GiB without writing data makes a file that is quick to
            // create but slow enough to copy for the cancel to arrive. The inner scope closes it
            // before the import starts.
            QFile large(base + "large/big.bin");
            QVERIFY(large.open(QIODevice::WriteOnly));
            QVERIFY(large.resize(qint64(1) << 30));
        }

        WebProject project;
        QVERIFY(project.load(site, false));
        // The copy of the large site is stopped as soon as its progress shows.
        QTimer canceller;
        connect(&canceller, &QTimer::timeout, [] {
            // The cast gives null while no modal widget is up or another kind is, and the timer
            // simply tries again on its next tick.
            if (auto *dialog = qobject_cast<FolderCopyDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        if (source == QLatin1String("large/"))
            canceller.start(5);

        // The canceller can only act during this call, while the copy dialog processes events.
        QCOMPARE(int(SiteBackup::importSite(nullptr, &project, base + source)), result);
        QCOMPARE(readText(site + "version.txt"), version.toUtf8());
        if (result == int(SiteBackup::ImportResult::Imported)) {
            // Equal trees show that nothing of the old site was mixed in. The version text above
            // covers the content.
            QCOMPARE(treeOf(site), treeOf(base + "other/"));
            QVERIFY(!project.isOpen());
        } else {
            // A failed import leaves the old pages in place and the project open, so the user can
            // go on working.
            QVERIFY(QFile::exists(site + "web_pages/old.wpml"));
            QVERIFY(project.isOpen());
        }
        // Neither the copy nor the old folder stays beside the site.
        QCOMPARE(QDir(base + "space/web_sites").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList("site_1"));
    }

    // The old site goes from inside its folder only: another account that
    // shares its pages folder exchanges it for a link to the owner's folder
    // elsewhere while it goes, and nothing there goes with it.
    void importRemovesNothingOutsideTheOldSite()
    {
        const QString base = path("exchanged/");
        QDir(base).removeRecursively();
        const QString site = base + "space/web_sites/site_1/";
        QVERIFY(writeSite(site, "open"));
        // The outside folder holds pages with the same names as the site's, so a removal by name
        // that followed the link would hit them.
        const QString outside = base + "owner's/";
        for (const char *page : {"a.wpml", "b.wpml"}) {
            QVERIFY(writeText(site + "web_pages/" + page, "old page"));
            QVERIFY(writeText(outside + page, "the owner's own"));
        }
        QVERIFY(writeSite(base + "other/", "imported"));
        const QStringList outsideBefore = treeOf(outside);

        WebProject project;
        QVERIFY(project.load(site, false));
        // The exchange is prepared before the import because it has to happen while the old folder
        // is being removed. cleanPath() takes the trailing slash off the target.
        FolderExchange exchange("~old_copy", "web_pages", QDir::cleanPath(outside));
        QCOMPARE(int(SiteBackup::importSite(nullptr, &project, base + "other/")),
                 int(SiteBackup::ImportResult::Imported));
        // Without this check the test would also pass if no exchange had taken place, and would
        // then prove nothing.
        QVERIFY(exchange.exchanged());
        // The tree covers the names of the owner's files, and the next line covers content.
        QCOMPARE(treeOf(outside), outsideBefore);
        QCOMPARE(readText(outside + "a.wpml"), QByteArray("the owner's own"));
        QCOMPARE(readText(site + "version.txt"), QByteArray("imported"));
    }

    void connexionSettingsFromBackup_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("hostAfter");
        QTest::addColumn<int>("nbSitesAfter");

        // The prepared answer is Yes, but no box may appear, because the backup brings nothing
        // new.
        QTest::newRow("equal") << "" << int(QDialogButtonBox::Yes) << false << "host-a" << 3;
        // The number of sites, the multisite switch and the extended path belong to the current
        // web space, so a difference in them raises no question and is not taken over.
        QTest::newRow("only the multisite fields differ") << "multisite" << int(QDialogButtonBox::Yes)
                                                          << false << "host-a" << 3;
        // Taking the host leaves the multisite fields alone: the backup says 1 site, yet 3 remain.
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
        settings->setPublicationSettings(current);

        const QString file = path("site/connexion_settings.xml");
        CustomConnexionSettings backup = current;
        if (change == QLatin1String("multisite")) {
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

        // The answerer has to exist before the call, which would otherwise wait for a user at the
        // question.
        MessageBoxAnswerer answerer(static_cast<QDialogButtonBox::StandardButton>(answer));
        SiteBackup::updateConnexionSettingsFromBackup(nullptr, file, settings,
                                                      &ApplicationSettings::instance());
        QCOMPARE(answerer.boxes().size(), asked ? 1 : 0);
        QCOMPARE(settings->publicationSettings().hostCode(), hostAfter);
        QCOMPARE(settings->publicationSettings().nbSites(), nbSitesAfter);
        QCOMPARE(settings->publicationSettings().extendedSitePath(), QStringLiteral("sites/"));
        // The file is gone after each outcome: taken, refused, equal or unreadable.
        QVERIFY(!QFile::exists(file));
        // What was taken over is stored in the web space's "user.xml".
        if (asked && answer == QDialogButtonBox::Yes) {
            // A fresh object loaded from disk shows that the change was saved and not just held in
            // memory.
            UserSettings stored(QStringLiteral("space"));
            QVERIFY(stored.load(QStringLiteral("space")));
            QCOMPARE(stored.publicationSettings().hostCode(), hostAfter);
        }

        // A site without the file: nothing happens.
        SiteBackup::updateConnexionSettingsFromBackup(nullptr, file, settings,
                                                      &ApplicationSettings::instance());
        // The answerer counts over both calls, so an unchanged number means the second call asked
        // nothing.
        QCOMPARE(answerer.boxes().size(), asked ? 1 : 0);
    }
};

QUILLORA_TEST_MAIN(tst_SiteBackup)
#include "tst_sitebackup.moc"
