/*
 * Drives the backup dialog as a user would, by clicking its buttons, and checks its widgets, its
 * log, its result code and the files it leaves. The work runs in a thread of its own, so a test
 * clicks, waits until the end has been shown, and only then reads the log. Message boxes raised on
 * the way are answered by a helper created before the click. Each test works in its own subfolders
 * of one temporary directory, so the tests do not disturb each other.
 */
#include "app/settings/backupmanager.h"
#include "app/settings/uibackupmanager.h"

#include "support/messageboxanswerer.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QtTest>
#include <QtWidgets>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <memory>

using TestFiles::readText;
using TestFiles::writeText;

namespace {

// The default type is enough for asking about visibility and enabling. Tests that read text name
// the widget class.
template<class T = QWidget>
T *backupChild(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// An empty log gives a list with one empty string, not an empty list.
QStringList logLines(const UIBackupManager &dialog)
{
    return backupChild<QTextEdit>(&dialog, "teLog")->toPlainText().split(QLatin1Char('\n'));
}

// An archive holding exactly the given entries, names as they are.
bool writeArchive(const QString &path, const QStringList &names)
{
    // Creating the archive file does not create its folder, so this is done first.
    QDir().mkpath(QFileInfo(path).path());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const QString &name : names) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            return false;
        // The content of each entry is its own name.
        file.write(name.toUtf8());
        file.close();
    }
    zip.close();
    // Closing writes the archive's directory, so the error code is asked for only afterwards.
    return zip.getZipError() == 0;
}

// resize() sets the length without writing data, so even a very large file is made at once.
bool makeSparseFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

class tst_UIBackupManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    QString path(const QString &relative) const { return mDir.path() + QLatin1Char('/') + relative; }

    // The run has ended and its end has been shown.
    static bool waitForEnd(const UIBackupManager &dialog)
    {
        // qWaitFor() keeps processing events, which lets messages from the thread reach the
        // dialog. The end of the thread alone is not enough, because the widgets change slightly
        // later; the enabled close button marks that moment. After 30 seconds the wait gives up
        // and returns false.
        return QTest::qWaitFor(
            [&] { return !dialog.isRunning() && backupChild(&dialog, "pbClose")->isEnabled(); }, 30000);
    }

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }

    void shapeFollowsTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("backup") << 0;
        QTest::newRow("restore") << 1;
    }

    void shapeFollowsTheMode()
    {
        QFETCH(int, mode);
        UIBackupManager dialog(path("from"), path("to"), mode, nullptr);
        // isVisible() is true only for children of a shown window, so the dialog has to be shown
        // before the checks.
        dialog.show();
        const bool restore = mode == BackupManager::UnZip;
        QCOMPARE(backupChild(&dialog, "gbZip")->isVisible(), !restore);
        QCOMPARE(backupChild(&dialog, "pbZip")->isVisible(), !restore);
        QCOMPARE(backupChild(&dialog, "gbUnZip")->isVisible(), restore);
        QCOMPARE(backupChild(&dialog, "pbUnZip")->isVisible(), restore);
        QVERIFY(!backupChild(&dialog, "pbProgress")->isVisible());
        QVERIFY(!backupChild(&dialog, "pbAbort")->isEnabled());
        // The shown paths are the manager's, with the "/" it adds to folders.
        if (restore) {
            QCOMPARE(backupChild<QLineEdit>(&dialog, "leUnZipFile")->text(), path("from"));
            QCOMPARE(backupChild<QLineEdit>(&dialog, "leUnZipFolder")->text(), path("to/"));
        } else {
            QCOMPARE(backupChild<QLineEdit>(&dialog, "leZipFolder")->text(), path("from/"));
            QCOMPARE(backupChild<QLineEdit>(&dialog, "leZipFile")->text(), path("to"));
        }

        dialog.setSourceLocked(true);
        dialog.setTargetLocked(true);
        // Locking reaches the fields of both modes, including those that are hidden in the current
        // one.
        for (const char *edit : {"leZipFolder", "leZipFile", "leUnZipFile", "leUnZipFolder"})
            QVERIFY(backupChild<QLineEdit>(&dialog, edit)->isReadOnly());
        for (const char *button : {"tbZipFolder", "tbZipFile", "tbUnZipFile", "tbUnZipFolder"})
            QVERIFY(!backupChild(&dialog, button)->isEnabled());
        // Source and target are locked separately. Unlocking the source frees the folder to back
        // up and the archive to restore, while the target archive stays read-only.
        dialog.setSourceLocked(false);
        QVERIFY(!backupChild<QLineEdit>(&dialog, "leZipFolder")->isReadOnly());
        QVERIFY(backupChild(&dialog, "tbUnZipFile")->isEnabled());
        QVERIFY(backupChild<QLineEdit>(&dialog, "leZipFile")->isReadOnly());
    }

    void forbiddenFolderRefusesTheBackup_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("refused");

        // The folder differs from the forbidden one only in case and is still refused.
        QTest::newRow("inside, other case") << "Documents/TRELMATIC2/a.zip" << true;
        QTest::newRow("deeper inside") << "Documents/quillora/x/a.zip" << true;
        // Quillora_4 starts like the forbidden quillora. The slash that ends each forbidden folder
        // keeps the two apart.
        QTest::newRow("longer folder name") << "Documents/Quillora_4/a.zip" << false;
    }

    void forbiddenFolderRefusesTheBackup()
    {
        QFETCH(QString, archive);
        QFETCH(bool, refused);

        QVERIFY(writeText(path("forbid/Site/a.txt"), "a"));
        UIBackupManager dialog(path("forbid/Site"), path(archive), BackupManager::Zip, nullptr);
        // One folder is given with a slash and one without, and both come back with it.
        dialog.setForbiddenFolders({path("Documents/trelmatic2"), path("Documents/quillora/")});
        QCOMPARE(dialog.forbiddenFolders(),
                 QStringList({path("Documents/trelmatic2/"), path("Documents/quillora/")}));
        dialog.show();
        MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
        QTest::mouseClick(backupChild(&dialog, "pbZip"), Qt::LeftButton);

        QCOMPARE(backupChild<QLabel>(&dialog, "lState")->text(), QStringLiteral("Backup in progress..."));
        if (refused) {
            // A box is recorded as three texts joined by "|", and the first one is empty here.
            QCOMPARE(answerer.boxes(),
                     QStringList("|this folder " + QFileInfo(path(archive)).path()
                                 + " is forbidden|Please choose a valid folder."));
            // No waiting is needed: the refusal comes before a thread is started, so the click
            // returns with the dialog idle.
            QVERIFY(!dialog.isRunning());
            QVERIFY(backupChild(&dialog, "pbClose")->isEnabled());
            QVERIFY(!QFile::exists(path(archive)));
        } else {
            QVERIFY(waitForEnd(dialog));
            QVERIFY(answerer.boxes().isEmpty());
            QVERIFY(QFile::exists(path(archive)));
        }
    }

    void successfulRunIsLoggedAndAccepted()
    {
        // The name contains what looks like a tag. It has to appear in the log as typed and not be
        // taken for formatting.
        QVERIFY(writeText(path("ok/Site/a<b>.txt"), "a"));
        QVERIFY(writeText(path("ok/Site/sub/c.txt"), "c"));
        UIBackupManager dialog(path("ok/Site"), path("ok/site.zip"), BackupManager::Zip, nullptr);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QTest::mouseClick(backupChild(&dialog, "pbZip"), Qt::LeftButton);
        // While the run lasts, only aborting is offered. Closing comes back when the end has been
        // shown.
        QVERIFY(!backupChild(&dialog, "pbClose")->isEnabled());
        QVERIFY(backupChild(&dialog, "pbAbort")->isEnabled());
        QVERIFY(waitForEnd(dialog));

        // Files in subfolders come before those of the folder itself. The number after "Finished"
        // is the outcome and not a count: two files give 1 here, and a failed run gives 0.
        QCOMPARE(logLines(dialog), QStringList({"Compressing sub/c.txt...OK", "Compressing a<b>.txt...OK",
                                                 "Finished: 1", "Normal exit"}));
        QVERIFY(!backupChild(&dialog, "pbProgress")->isVisible());
        QVERIFY(backupChild(&dialog, "pbZip")->isEnabled());
        QTest::mouseClick(backupChild(&dialog, "pbClose"), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    void failedRunIsLoggedAndRejected()
    {
        // The source folder is not created, so the run fails before it handles a file.
        UIBackupManager dialog(path("fail/missing"), path("fail/site.zip"), BackupManager::Zip, nullptr);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QTest::mouseClick(backupChild(&dialog, "pbZip"), Qt::LeftButton);
        QVERIFY(waitForEnd(dialog));
        QCOMPARE(logLines(dialog), QStringList({"Error:Source path don't exists", "Finished: 0"}));
        QCOMPARE(backupChild<QLabel>(&dialog, "lState")->text(), QStringLiteral("Backup in progress..."));
        QTest::mouseClick(backupChild(&dialog, "pbClose"), Qt::LeftButton);
        // The same close button that accepts after a successful run rejects after a failed one, so
        // the caller can tell from the result code.
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    void failedItemEndsItsErrorLine()
    {
        // The second entry points out of the target folder, which makes the run fail after one
        // good item.
        QVERIFY(writeArchive(path("item/a.zip"), {"Site/a.txt", "../x.txt"}));
        UIBackupManager dialog(path("item/a.zip"), path("item/out"), BackupManager::UnZip, nullptr);
        dialog.show();
        QTest::mouseClick(backupChild(&dialog, "pbUnZip"), Qt::LeftButton);
        QVERIFY(waitForEnd(dialog));
        // The failed item's line stays without "OK", and the error starts on a new line with
        // "Failed" at its end.
        QCOMPARE(logLines(dialog),
                 QStringList({"Uncompressing Site/a.txt...OK", "Uncompressing ../x.txt...",
                              "Error:unZipFile:Can't create target file pathFailed", "Finished: 0"}));
        QCOMPARE(backupChild<QLabel>(&dialog, "lState")->text(), QStringLiteral("Restore in progress..."));
        // The top folder of the archive is known even though the run failed.
        QCOMPARE(dialog.archiveRootFolder(), QStringLiteral("Site"));
    }

    void questionAnsweredNoIsAnAbort()
    {
        // The target folder already exists with a file in it, which is what makes the run ask.
        QVERIFY(writeText(path("question/out/keep.txt"), "keep"));
        QVERIFY(writeArchive(path("question/a.zip"), {"Site/a.txt"}));
        UIBackupManager dialog(path("question/a.zip"), path("question/out"), BackupManager::UnZip, nullptr);
        dialog.show();
        MessageBoxAnswerer answerer(QDialogButtonBox::No);
        QTest::mouseClick(backupChild(&dialog, "pbUnZip"), Qt::LeftButton);
        QVERIFY(waitForEnd(dialog));
        QCOMPARE(answerer.boxes(),
                 QStringList("Need Confirmation...|The target " + path("question/out/")
                             + " already exists, do you want to overwrite it ?|"));
        // A refusal is logged as an abort, without the "Error:" line of a real failure.
        QCOMPARE(logLines(dialog), QStringList({"Finished: 0", "Abort by user"}));
        QCOMPARE(readText(path("question/out/keep.txt")), QByteArray("keep"));
    }

    void runningDialogCannotBeClosed()
    {
        QVERIFY(writeText(path("busy/Site/a.txt"), "a"));
        // An archive of that name is already there, so the run stops at the overwrite question.
        // That gives a steady moment in which to try closing the dialog.
        QVERIFY(writeText(path("busy/site.zip"), "old"));
        UIBackupManager dialog(path("busy/Site"), path("busy/site.zip"), BackupManager::Zip, nullptr);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();

        // While the thread waits for the answer, Escape and closing change nothing.
        bool triedWhileRunning = false;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget());
            // The timer fires every 10 ms, so it also comes before the box is up and again after
            // the attempt was made.
            if (!box || triedWhileRunning)
                return;
            triedWhileRunning = true;
            QVERIFY(dialog.isRunning());
            QVERIFY(backupChild(&dialog, "pbAbort")->isEnabled());
            QVERIFY(!backupChild(&dialog, "pbClose")->isEnabled());
            // reject() is what Escape calls, and close() stands for the window's own close button.
            dialog.reject();
            dialog.close();
            QVERIFY(dialog.isVisible());
            QCOMPARE(finished.size(), 0);
            // Answering Yes lets the waiting thread go on, so the run can end normally.
            box->buttonBox()->button(QDialogButtonBox::Yes)->click();
        });
        probe.start(10);
        QTest::mouseClick(backupChild(&dialog, "pbZip"), Qt::LeftButton);
        QVERIFY(waitForEnd(dialog));
        // Checks in the timer function count only if it got as far as the box, so this makes sure
        // that it did.
        QVERIFY(triedWhileRunning);
        QCOMPARE(logLines(dialog), QStringList({"Compressing a.txt...OK", "Finished: 1", "Normal exit"}));

        // Once the run is over, Escape closes it.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(finished.size(), 1);
        // Escape gives Rejected even after a successful run, whereas the close button would give
        // Accepted.
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    void destroyingARunningDialogStopsTheRun()
    {
        // 512 MiB of zeros keep the compression busy long enough for the dialog to be destroyed in
        // the middle of it.
        QVERIFY(makeSparseFile(path("dtor/Site/zeros.bin"), 512 * 1024 * 1024));
        auto dialog = std::make_unique<UIBackupManager>(path("dtor/Site"), path("dtor/site.zip"),
                                                        BackupManager::Zip, nullptr);
        dialog->show();
        QTest::mouseClick(backupChild(dialog.get(), "pbZip"), Qt::LeftButton);
        QVERIFY(dialog->isRunning());
        // Destroys the dialog while its thread is still working, so the destructor has to end the
        // run.
        dialog.reset();
        // The partly written archive is closed and left in place.
        QVERIFY(QFileInfo(path("dtor/site.zip")).size() < 64 * 1024);
    }
};

QUILLORA_TEST_MAIN(tst_UIBackupManager)
#include "tst_uibackupmanager.moc"
