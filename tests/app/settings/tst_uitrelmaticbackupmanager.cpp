/*
 * Drives the backup and restore dialog end to end, on real folders and zip archives. A typical
 * test writes a small site, packs it with pack(), shows the dialog, waits in waitForOutcome() and
 * then compares the state line, the log, the answered message boxes and the files on disk. The
 * program has two roles: normally it runs the tests, but when started with ChildFlag it performs a
 * single restore in runChild() and prints the result. failedReplacementPutsTheOldSiteBack() uses
 * that second role to run a restore under another account and reads the printed lines back.
 */
#include "app/settings/backupmanager.h"
#include "app/shell/mainwindow.h"
#include "app/shell/sitesession.h"
#include "app/settings/uitrelmaticbackupmanager.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "widgets/styled/detailledview.h"

#include "support/folderexchange.h"
#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "testpaths.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QtTest>
#include <QtWidgets>

#include <cstring>
#include <memory>

using TestFiles::readText;
using TestFiles::writeText;

namespace {

// Sent by failedReplacementPutsTheOldSiteBack() and looked for by the main function below, so both
// sides must use this one constant.
constexpr char ChildFlag[] = "--child-restore";

// Looks a widget up by its object name. The result is null when the name or the type doesn't
// match, and the callers use it unchecked, so the names here must follow those set in the dialog.
template<class T = QWidget>
T *managerChild(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Splitting an empty log still gives one empty string, so callers may take last() without checking
// for an empty list.
QStringList managerLogLines(const UIBackupManager &dialog)
{
    return managerChild<QTextEdit>(&dialog, "teLog")->toPlainText().split(QLatin1Char('\n'));
}

QString stateText(const UIBackupManager &dialog)
{
    return managerChild<QLabel>(&dialog, "lState")->text();
}

// Waits until the dialog shows its outcome (the state line leaves "... in progress...").
bool waitForOutcome(const UIBackupManager &dialog)
{
    // All three conditions are needed: the worker must have ended, the state line must have moved
    // on from its progress text, and an empty line counts as no outcome yet. qWaitFor() keeps the
    // event loop turning meanwhile, so the dialog can receive its signals. The test is on the
    // English wording, and after 60 seconds the result is false.
    return QTest::qWaitFor([&] { return !dialog.isRunning()
                                        && !stateText(dialog).endsWith(QLatin1String("in progress..."))
                                        && !stateText(dialog).isEmpty(); },
                           60000);
}

// A site whose "version.txt" tells which copy it is; withPage gives it its
// home page, as every real site has.
bool writeBackedUpSite(const QString &folder, const QByteArray &version, bool withPage = true)
{
    // File names are appended directly, so folder must end with a slash. The chain stops at the
    // first write that fails, and the result is true only when all the wanted files were written.
    return writeText(folder + "web_project.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                     "  <project_context><home_page><type val=\"2\"/><ref val=\"index.wpml\"/>"
                     "</home_page></project_context>\n</web_project>\n")
           && (!withPage
               || writeText(folder + "web_pages/index.wpml",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page/>\n"))
           && writeText(folder + "version.txt", version);
}

// Packs a folder without the dialog and blocks until done. True needs three things: the task ended
// within 60 seconds, it reported its end exactly once, and that report carried success as its
// first argument.
bool pack(const QString &folder, const QString &archive)
{
    BackupManager zip(folder, archive, BackupManager::Zip, nullptr);
    zip.setExcludedFolderPattern(QStringLiteral("$"));
    // The spy is attached before start(), or a quick task could report its end unseen.
    QSignalSpy finished(&zip, &BackupManager::taskFinished);
    zip.start();
    return zip.wait(60000) && finished.size() == 1 && finished.at(0).at(0).toBool();
}

// Child: restores ARCHIVE through WORK into the open site SITE and prints the
// log, the state line, the boxes and whether the site is open again.
int runChild(const QString &site, const QString &archive, const QString &work)
{
    // The main window owns the open site, as in the program.
    MainWindow window;
    // The window is created before the answerer and the dialog, so it is destroyed after them; the
    // dialog holds pointers to the project and to the window's sites until then.
    WebProject &project = *WebProject::current();
    if (!project.load(site, false))
        return 2;
    // A modal box would stop the child with nobody there to close it. The answerer presses Ok and
    // remembers the texts for the report below.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    UITrelmaticBackupManager dialog(archive, work, BackupManager::UnZip, nullptr, &project,
                                    &window.sites());
    dialog.show();
    // The exit codes tell the parent how far the child got: 2 when the site didn't load, 3 when no
    // outcome came in time, 0 when the report was printed. A failed restore also ends with 0, as
    // its result is in the report.
    if (!waitForOutcome(dialog))
        return 3;
    // Each line starts with its kind, so the parent can look for one whole line, such as
    // "state:Restore failed.", without caring about its position.
    QTextStream out(stdout);
    for (const QString &line : managerLogLines(dialog))
        out << "log:" << line << '\n';
    for (const QString &box : answerer.boxes())
        out << "box:" << box << '\n';
    out << "state:" << stateText(dialog) << '\n';
    // The folder stays empty when the project is closed. A match on "open:" plus the site folder
    // therefore proves both that a site is open and that it is the right one.
    out << "open:" << (project.isOpen() ? project.projectContext().rootFolder() : QString()) << '\n';
    return 0;
}

} // namespace

// Qt runs the private slots in the order of their declaration, after initTestCase(). A slot ending
// in _data supplies the rows for the slot it is named after, which then runs once for each row.
class tst_UITrelmaticBackupManager : public QObject
{
    Q_OBJECT

private:
    // Shared by nearly all the tests. Each works in a subfolder or file name of its own, so that
    // what one leaves behind doesn't disturb the next; a new test needs an unused name too.
    QTemporaryDir mDir;
    // Plain joining, which keeps a trailing slash. That matters because site folders are passed
    // with one and file names are appended to them.
    QString path(const QString &relative) const { return mDir.path() + QLatin1Char('/') + relative; }

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }

    void backupStartsByItselfAndReplacesAnArchive()
    {
        const QString site = path("backup/web_sites/site_1/");
        QVERIFY(writeBackedUpSite(site, "v1"));
        // Lies in a folder whose name starts with the "$" that is given below as the excluded
        // pattern.
        QVERIFY(writeText(site + "$preview/index.html", "work"));
        QVERIFY(writeText(path("backup/site.zip"), "old archive"));

        // The archive's path is already taken. Should the dialog ask about it, the box would be
        // answered and recorded, and the empty list expected below would not match.
        MessageBoxAnswerer answerer(QDialogButtonBox::No);
        UITrelmaticBackupManager dialog(site, path("backup/site.zip"), BackupManager::Zip, nullptr,
                                        nullptr, nullptr);
        dialog.setExcludedFolderPattern(QStringLiteral("$"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        // Checked right after showing and again after the outcome: the dialog offers no start
        // button at either time, so the backup can only have begun by itself.
        for (const char *hidden : {"gbZip", "gbUnZip", "pbZip", "pbUnZip"})
            QVERIFY(!managerChild(&dialog, hidden)->isVisible());
        QVERIFY(waitForOutcome(dialog));

        QCOMPARE(stateText(dialog), QStringLiteral("Backup succesfully done."));
        QCOMPARE(managerLogLines(dialog).last(), QStringLiteral("Finished"));
        QCOMPARE(answerer.boxes(), QStringList());
        // Zip files begin with the letters "PK". The old content began with "old", so this also
        // shows that the file was replaced.
        QVERIFY(readText(path("backup/site.zip")).startsWith("PK"));
        for (const char *hidden : {"gbZip", "gbUnZip", "pbZip", "pbUnZip"})
            QVERIFY(!managerChild(&dialog, hidden)->isVisible());
        QVERIFY(managerChild(&dialog, "dvDetails")->isVisible());

        // The same Close button ends the dialog in two ways: Accepted after a success, as here,
        // and Rejected after a failure, as in failedBackupShowsItsOutcome().
        QTest::mouseClick(managerChild(&dialog, "pbClose"), Qt::LeftButton);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    // Without a secret store the archive holds the site's passwords
    // enciphered: the dialog says so, and the archive is its owner's only.
    void backupWithoutSecretStoreSaysItHoldsThePasswords()
    {
        const QString site = path("passwords/web_sites/site_1/");
        QVERIFY(writeBackedUpSite(site, "v1"));
        // Another user may reach the archive's folder: only its mode keeps
        // the archive.
        const QFileDevice::Permissions before = QFile::permissions(mDir.path());
        // QVERIFY and QCOMPARE leave the function when they fail. The guard puts the shared
        // folder's mode back on that path as well.
        const auto restore = qScopeGuard([this, before] { QFile::setPermissions(mDir.path(), before); });
        // To reach a file, another account must be able to pass through each folder above it. A
        // temporary folder is created for its owner only, so both levels are opened here;
        // otherwise the folder, and not the archive's mode, would stop the reader.
        for (const QString &folder : {mDir.path(), path("passwords")})
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther));
        UITrelmaticBackupManager dialog(site, path("passwords/site.zip"), BackupManager::Zip, nullptr,
                                        nullptr, nullptr);
        dialog.show();
        // Read before the wait, so the notice must be there while the backup is still under way.
        const QString notice = managerChild<QLabel>(&dialog, "lSmallInformations")->text();
        QVERIFY2(notice.contains(QStringLiteral("holds the passwords of the site, enciphered")),
                 qPrintable(notice));
        QVERIFY(waitForOutcome(dialog));
        QCOMPARE(stateText(dialog), QStringLiteral("Backup succesfully done."));
        QCOMPARE(TestFiles::modeOf(path("passwords/site.zip")), QStringLiteral("600"));
        // Tests the mode by its effect: a process of another account tries to read the archive,
        // must fail, and must not have printed the beginning of a zip file.
        UnprivilegedProcess reader;
        QVERIFY(reader.run(QStringLiteral("cat"), {path("passwords/site.zip")}));
        QVERIFY(reader.exitCode() != 0);
        QVERIFY(!reader.standardOutput().startsWith("PK"));
    }

    void failedBackupShowsItsOutcome()
    {
        // The source folder was never created, which is what makes this backup fail.
        UITrelmaticBackupManager dialog(path("nothing/here"), path("nothing.zip"), BackupManager::Zip,
                                        nullptr, nullptr, nullptr);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(waitForOutcome(dialog));
        QCOMPARE(stateText(dialog), QStringLiteral("Backup failed."));
        // The picture beside the state line must be set after a failure too.
        QVERIFY(!managerChild<QLabel>(&dialog, "lStateLogo")->pixmap(Qt::ReturnByValue).isNull());
        QTest::mouseClick(managerChild(&dialog, "pbClose"), Qt::LeftButton);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    void restoreReplacesTheOpenSite_data()
    {
        QTest::addColumn<bool>("topFolder");
        QTest::addColumn<bool>("otherFileSystem");

        QTest::newRow("archive with a top folder") << true << false;
        QTest::newRow("archive without a top folder") << false << false;
        // Renaming cannot leave a file system: the new copy is copied instead.
        QTest::newRow("unpacked on another file system") << true << true;
    }

    void restoreReplacesTheOpenSite()
    {
        QFETCH(bool, topFolder);
        QFETCH(bool, otherFileSystem);

        // The two flags become digits, which gives each row a folder of its own: "restore10/",
        // "restore00/" and "restore11/".
        const QString root = path(QStringLiteral("restore%1%2/").arg(topFolder).arg(otherFileSystem));
        const QString site = root + "web_sites/site_1/";
        // An archive without a top folder is taken apart by its first
        // folder: its site holds files only.
        QVERIFY(writeBackedUpSite(site, "v1", topFolder));
        const QString archive = root + "backup.zip";
        // A site restored without any page is filled from the empty model.
        const QString models = QString::fromLatin1(TestPaths::DatasDir) + "/library_project";
        // The link made below is found through the relative path "datas/library_project", so the
        // current folder has to be the one that holds it. It stays the current folder for the
        // tests that follow.
        QVERIFY(QDir::setCurrent(mDir.path()));
        QVERIFY(QDir().mkpath("datas"));
        // The result is not checked because linking fails from the second row on, when the link is
        // already there from the first.
        QFile::link(models, mDir.path() + "/datas/library_project");
        ModalDialogWatcher chooser;
        chooser.setHandler([](QWidget *dialog, const QString &) {
            return !dialog->inherits("WebSiteChooserDlg");
        });
        if (topFolder) {
            QVERIFY(pack(site, archive));
        } else {
            // Entries at the archive's top level, as other tools may write them.
            QProcess zip;
            // make_archive() adds ".zip" to the base name, which gives the same path as archive,
            // and stores the entries relative to the site folder, hence without "site_1/" in
            // front.
            zip.start(QStringLiteral("python3"),
                      {"-c", "import shutil, sys; shutil.make_archive(sys.argv[1], 'zip', sys.argv[2])",
                       root + "backup", site});
            QVERIFY(zip.waitForFinished(30000) && zip.exitCode() == 0);
        }
        // The site changes after its backup; the restore brings the backup back.
        QVERIFY(writeText(site + "version.txt", "v2"));
        // This file is not in the backup. If the restore only wrote over the old folder, it would
        // still be there afterwards, and the check for its absence would fail.
        QVERIFY(writeText(site + "later.txt", "later"));
        // On Linux /dev/shm is a file system held in memory, so it differs from the one with the
        // site. The folder is requested in each row, but only the row that unpacks there needs it
        // to be valid.
        QTemporaryDir memoryDir(QStringLiteral("/dev/shm/tst_restore-XXXXXX"));
        if (otherFileSystem)
            QVERIFY(memoryDir.isValid());
        const QString work = (otherFileSystem ? memoryDir.path() + "/" : root) + "~temp/trelmatic_tmp/";
        // The work folder already exists with a file in it, as after an earlier run; the restore
        // must clear it so that old files don't mix with the unpacked ones.
        QVERIFY(writeText(work + "leftover.txt", "from an earlier restore"));

        MainWindow window;
        WebProject &project = *WebProject::current();
        QVERIFY(project.load(site, false));
        MessageBoxAnswerer answerer(QDialogButtonBox::No);
        UITrelmaticBackupManager dialog(archive, work, BackupManager::UnZip, nullptr, &project,
                                    &window.sites());
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(waitForOutcome(dialog));

        // With a top folder the site is unpacked one level down, in "site_1/" below the work
        // folder. Without one the work folder itself is the new copy, and it is the whole folder
        // that moves to the site's place.
        const QString newCopy = topFolder ? work + "site_1/" : work;
        const QStringList lines = managerLogLines(dialog);
        // Only the last five lines are compared, as the earlier ones depend on the unpacking. The
        // "Renaming" line is expected in all rows, including the one where the copy has to cross
        // file systems.
        QCOMPARE(lines.mid(lines.size() - 5),
                 QStringList({"Removing old copy...OK", "Copying new copy...",
                              "Renaming: '" + newCopy + "' to '" + site + "'OK", "Loading Site...OK",
                              "Finished"}));
        QCOMPARE(answerer.boxes(), QStringList());
        QCOMPARE(stateText(dialog), QStringLiteral("Restore succesfully done."));
        QCOMPARE(readText(site + "version.txt"), QByteArray("v1"));
        QVERIFY(!QFile::exists(site + "later.txt"));
        QVERIFY(!QFile::exists(work + "leftover.txt"));
        // The new copy is moved and not duplicated, so nothing may be left at its old place.
        QVERIFY(!QFile::exists(newCopy));
        // Nothing of the old copy stays beside the site.
        QCOMPARE(QDir(root + "web_sites").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList("site_1"));
        QVERIFY(project.isOpen());
        QCOMPARE(project.projectContext().rootFolder(), site);

        QTest::mouseClick(managerChild(&dialog, "pbClose"), Qt::LeftButton);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    // The old copy goes from inside its folder only: another account that
    // shares its pages folder exchanges it for a link to the owner's folder
    // elsewhere while it goes; nothing there goes with it, and the log says
    // which file stayed and why.
    void restoreRemovesNothingOutsideTheOldSite()
    {
        const QString root = path(QStringLiteral("restoreexchanged/"));
        const QString site = root + "web_sites/site_1/";
        QVERIFY(writeBackedUpSite(site, "v1"));
        const QString archive = root + "backup.zip";
        QVERIFY(pack(site, archive));
        QVERIFY(writeText(site + "version.txt", "v2"));
        // The apostrophe in the name makes the path a little harder to handle as well.
        const QString outside = root + "owner's/";
        // The same two file names exist on both sides. A removal that followed the link and
        // deleted by name would therefore hit the owner's files and show up in the comparison
        // below.
        for (const char *page : {"index.wpml", "later.wpml"}) {
            QVERIFY(writeText(site + "web_pages/" + page, "the site's page"));
            QVERIFY(writeText(outside + page, "the owner's own"));
        }
        // Taken before the restore starts, to be compared with the same listing afterwards.
        const QMap<QString, QByteArray> outsideBefore = TestFiles::entriesBelow(outside);

        MainWindow window;
        WebProject &project = *WebProject::current();
        QVERIFY(project.load(site, false));
        MessageBoxAnswerer answerer(QDialogButtonBox::No);
        // Must be in place before the dialog is shown, since the restore then starts by itself.
        // cleanPath() takes the trailing slash off the target.
        FolderExchange exchange("~old_copy", "web_pages", QDir::cleanPath(outside));
        UITrelmaticBackupManager dialog(archive, root + "~temp/trelmatic_tmp/", BackupManager::UnZip,
                                        nullptr, &project, &window.sites());
        dialog.show();
        QVERIFY(waitForOutcome(dialog));

        const QStringList lines = managerLogLines(dialog);
        // Without this check the test could pass for the wrong reason: had the exchange never
        // happened, the owner's folder would be unchanged anyway.
        QVERIFY2(exchange.exchanged(), qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(TestFiles::entriesBelow(outside), outsideBefore);
        QVERIFY2(!lines.filter("leads out of the site's folder").isEmpty(),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        // The file that could not be removed doesn't stop the restore: the backup's version is in
        // place and the site is open again.
        QCOMPARE(readText(site + "version.txt"), QByteArray("v1"));
        QVERIFY(project.isOpen());
    }

    void archiveOfNoSiteLeavesTheSiteOpen()
    {
        const QString site = path("nosite/web_sites/site_1/");
        QVERIFY(writeBackedUpSite(site, "v1"));
        QVERIFY(writeText(path("nosite/Other/readme.txt"), "not a site"));
        // The archive is a valid zip, so unpacking succeeds, and the failure comes later, when no
        // site is found in it.
        QVERIFY(pack(path("nosite/Other"), path("nosite/other.zip")));

        WebProject project;
        QVERIFY(project.load(site, false));
        MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
        UITrelmaticBackupManager dialog(path("nosite/other.zip"), path("nosite/work"), BackupManager::UnZip,
                                        nullptr, &project, nullptr);
        dialog.show();
        QVERIFY(waitForOutcome(dialog));

        // The recorded box reads as caption, text and further text, joined by bars. Exactly one
        // box may appear.
        QCOMPARE(answerer.boxes(),
                 QStringList(QCoreApplication::applicationName()
                             + "|novalid_selected_project|Please select a valid project."));
        QCOMPARE(managerLogLines(dialog).last(), QStringLiteral("novalid_selected_project"));
        QCOMPARE(stateText(dialog), QStringLiteral("Restore failed."));
        QVERIFY(project.isOpen());
        // The unsuitable archive is noticed before the open site is touched, so its file is
        // unchanged, while the unpacked files stay in the work folder.
        QCOMPARE(readText(site + "version.txt"), QByteArray("v1"));
        QVERIFY(QFile::exists(path("nosite/work/Other/readme.txt")));
    }

    void restoreWithoutProjectFails()
    {
        // The archive holds a proper site, so only the null project passed to the dialog can make
        // this restore fail.
        QVERIFY(writeBackedUpSite(path("noproject/Site/"), "v1"));
        QVERIFY(pack(path("noproject/Site"), path("noproject/site.zip")));
        UITrelmaticBackupManager dialog(path("noproject/site.zip"), path("noproject/work"),
                                        BackupManager::UnZip, nullptr, nullptr, nullptr);
        dialog.show();
        QVERIFY(waitForOutcome(dialog));
        QCOMPARE(managerLogLines(dialog).mid(managerLogLines(dialog).size() - 1),
                 QStringList("No valid project to use."));
        QCOMPARE(stateText(dialog), QStringLiteral("Restore failed."));
    }

    void textsAreTranslated()
    {
        // Installed before the dialog is built, because texts are looked up when they are set. The
        // situation is that of restoreWithoutProjectFails(), where the last log line is "No valid
        // project to use."; here it must be the translated sentence.
        QTranslator translator;
        QVERIFY(translator.load(QString::fromUtf8(TestPaths::DatasDir) + "/languages/app_en.qm"));
        QCoreApplication::installTranslator(&translator);
        QVERIFY(writeBackedUpSite(path("translated/Site/"), "v1"));
        QVERIFY(pack(path("translated/Site"), path("translated/site.zip")));
        MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
        UITrelmaticBackupManager dialog(path("translated/site.zip"), path("translated/work"),
                                        BackupManager::UnZip, nullptr, nullptr, nullptr);
        dialog.show();
        QVERIFY(waitForOutcome(dialog));
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(managerChild<DetailledView>(&dialog, "dvDetails")->text(), QStringLiteral("Details"));
        QCOMPARE(managerLogLines(dialog).last(), QStringLiteral("No site to restore."));
        QCOMPARE(stateText(dialog), QStringLiteral("Restore failed."));
    }

    void failedReplacementPutsTheOldSiteBack()
    {
        // Root may write anywhere: the read-only folder of sites is tried as "nobody".
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path() + "/";
        // The extra "space/" level lets web_sites be closed to writing while the root folder stays
        // writable for the work folder.
        const QString site = root + "space/web_sites/site_1/";
        QVERIFY(writeBackedUpSite(site, "v1"));
        QVERIFY(pack(site, root + "backup.zip"));
        QVERIFY(writeText(site + "version.txt", "v2"));
        // The tree is handed over first and the modes are set after it, so that the owner's bits
        // set next are those that bind the child. This is also why the test has a temporary folder
        // of its own.
        QVERIFY(UnprivilegedProcess::handOver(root));
        // Renaming or removing site_1 needs write permission on the folder that contains it.
        // Without that permission the old copy can't be moved away, although the site's own files
        // remain accessible.
        QVERIFY(QFile::setPermissions(root + "space/web_sites", QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(root, QFile::permissions(root) | QFileDevice::ExeOther | QFileDevice::ReadOther));

        UnprivilegedProcess managerChild;
        // Starts this same program again in its child role; runChild() takes the site, the archive
        // and the work folder in this order.
        QVERIFY(managerChild.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(ChildFlag), site,
                                                       root + "backup.zip", root + "work/"})));
        const QStringList output = QString::fromUtf8(managerChild.standardOutput()).split(QLatin1Char('\n'));
        QVERIFY2(managerChild.exitCode() == 0, managerChild.standardError().constData());
        QVERIFY2(output.contains("state:Restore failed."), qPrintable(output.join('\n')));
        QVERIFY(output.contains("box:" + QCoreApplication::applicationName() + "|Can't delete old copy: "
                                + site + "|The restoration will abort."));
        QVERIFY(output.contains("log:Removing old copy...Failed"));
        // After the failure the project must be open again at its old place, and the files must
        // still be the later "v2", not the backup's "v1".
        QVERIFY2(output.contains("open:" + site), qPrintable(output.join('\n')));
        QCOMPARE(readText(site + "version.txt"), QByteArray("v2"));
        QCOMPARE(QDir(root + "space/web_sites").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList("site_1"));

        // Gives the write permission back, so that site_1 can be removed when the temporary folder
        // is deleted.
        QVERIFY(QFile::setPermissions(root + "space/web_sites", QFile::permissions(root + "space/web_sites")
                                                                    | QFileDevice::WriteOwner));
    }
};

static int run_tst_uitrelmaticbackupmanager(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The role is decided before qExec(), which would reject the flag as an unknown option. The
    // child needs the flag and three paths, so argc must be at least 5. It shows a window and a
    // dialog, hence the QApplication comes first in both roles.
    if (argc > 4 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    tst_UITrelmaticBackupManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_uitrelmaticbackupmanager)
#include "tst_uitrelmaticbackupmanager.moc"
