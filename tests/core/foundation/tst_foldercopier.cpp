/*
 * Tests FolderCopier on real folder trees, mostly together with FolderCopyDialog. A test queues
 * its copies first; in the dialog tests the dialog then gets them going, and the result of exec()
 * tells whether the run was accepted or rejected. Signals are recorded by spies or used to press
 * the dialog's button at the right moment. The last test does without the dialog and calls start()
 * itself.
 */
#include "core/foundation/foldercopier.h"
#include "core/foundation/foldercopydialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "support/testfiles.h"
#include "support/testprogram.h"

class TestFolderCopier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesTreeAndAccepts();
    void cancelRejectsAndLeavesNoPartialFile();
    void failureStaysOpenAndRejects();
    void refusals_data();
    void refusals();
    void singleFilesAreQueued();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // A file of size bytes whose content is a hole, apart from a few marked bytes.
    bool makeSparseFile(const QString &file, qint64 size) const;
    static bool sameFiles(const QString &a, const QString &b);
    static QPushButton *dialogButton(const FolderCopyDialog &dialog);

    // Replaced by init() before each test and data row, which also deletes the previous folder
    // with its contents, so no test sees files of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFolderCopier::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Setting the length without writing data lets even a 64 GiB file take up hardly any disk space
// where the file system supports holes. The size must be at least 5, the length of one mark, and
// the parent folder must already exist.
bool TestFolderCopier::makeSparseFile(const QString &file, qint64 size) const
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !out.resize(size))
        return false;
    // Marks at both ends and in the middle, so a shifted or short copy shows.
    for (const qint64 at : {qint64(0), size / 2, size - 5}) {
        // For 48 MiB + 3 = 50331651 bytes the marks start at 0, 25165825 and 50331646. The last
        // one ends exactly on the final byte, so the file does not grow.
        if (!out.seek(at) || out.write("mark!") != 5)
            return false;
    }
    return true;
}

// Uses the external cmp tool, so large files need not be loaded into the test. Only exit code 0
// means equal; a difference, an unreadable file, a crash or a run of over a minute all count as
// not the same.
bool TestFolderCopier::sameFiles(const QString &a, const QString &b)
{
    QProcess cmp;
    cmp.start(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b});
    return cmp.waitForFinished(60000) && cmp.exitStatus() == QProcess::NormalExit
           && cmp.exitCode() == 0;
}

QPushButton *TestFolderCopier::dialogButton(const FolderCopyDialog &dialog)
{
    // Returns the first push button found, so it relies on the dialog having just one. The tests
    // use it to cancel a running copy and to close the dialog after a failure.
    return dialog.findChild<QPushButton *>();
}

void TestFolderCopier::copiesTreeAndAccepts()
{
    const QString source = path("source");
    QVERIFY(TestFiles::writeText(source + "/settings.xml", "<undefined/>"));
    QVERIFY(TestFiles::writeText(source + "/Shop/user.xml", "<user_settings/>"));
    QVERIFY(TestFiles::writeText(source + "/Shop/web_sites/site_1/.hidden", "hidden"));
    QVERIFY(QDir().mkpath(source + "/empty"));
    // The extra 3 bytes make the size odd, so the copy has to handle a last block that is not
    // full.
    QVERIFY(makeSparseFile(source + "/Shop/big.bin", 48LL * 1024 * 1024 + 3));
    // The link text is relative, so the copied link has to lead to the user.xml beside it in the
    // target and not back into the source. The last check of this test verifies that.
    QVERIFY(QFile::link("user.xml", source + "/Shop/link.xml"));
    // An older file at the target is replaced without a question.
    const QString target = path("target");
    QVERIFY(TestFiles::writeText(target + "/Shop/user.xml", "old and longer content"));

    FolderCopier copier;
    copier.setProgressInterval(0);
    QSignalSpy finished(&copier, &FolderCopier::finished);
    const QList<int> ids = copier.copyDirectory(source, target);
    QVERIFY(!ids.isEmpty());
    QCOMPARE(copier.state(), FolderCopier::Idle); // queued, not started

    FolderCopyDialog dialog(&copier);
    // Nothing presses a button in this test, so exec() returns only because the dialog closes
    // itself after a run without errors.
    dialog.setAutoClose(true);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    // Each queued id must be reported exactly once, and the flag in each report must say that
    // there was no error.
    QCOMPARE(finished.size(), ids.size());
    for (const QList<QVariant> &report : qAsConst(finished))
        QCOMPARE(report.at(1).toBool(), false);
    QCOMPARE(copier.copiedSize(), copier.totalSize());
    for (const char *file : {"settings.xml", "Shop/user.xml", "Shop/web_sites/site_1/.hidden",
                             "Shop/big.bin"})
        QVERIFY2(sameFiles(source + '/' + file, target + '/' + file), file);
    QVERIFY(QFileInfo(target + "/empty").isDir());
    QVERIFY(QFileInfo(target + "/Shop/link.xml").isSymLink());
    QCOMPARE(QFile::symLinkTarget(target + "/Shop/link.xml"),
             QFileInfo(target + "/Shop/user.xml").absoluteFilePath());
}

void TestFolderCopier::cancelRejectsAndLeavesNoPartialFile()
{
    const QString source = path("source");
    QVERIFY(TestFiles::writeText(source + "/a.txt", "first"));
    // Large enough that the copy is still running when the button is pressed. The final check
    // expects a.txt to be complete, so the test also relies on that file being copied before this
    // one.
    QVERIFY(makeSparseFile(source + "/z-huge.bin", 64LL * 1024 * 1024 * 1024));
    const QString target = path("target");

    FolderCopier copier;
    copier.setProgressInterval(0);
    QVERIFY(!copier.copyDirectory(source, target).isEmpty());
    FolderCopyDialog dialog(&copier);
    dialog.setAutoClose(true);
    QSignalSpy done(&copier, &FolderCopier::done);
    // Cancel as soon as the huge file is under way.
    connect(&copier, &FolderCopier::dataTransferProgress, &dialog, [&](int id, qint64 bytes) {
        // More than 0 bytes means that part of the huge file has already been copied, so there is
        // something to clean up. Progress of a.txt is ignored.
        if (bytes > 0 && copier.sourceFilePath(id).endsWith("z-huge.bin"))
            dialogButton(dialog)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    // The dialog closed only once the copier had stopped.
    QCOMPARE(copier.state(), FolderCopier::Idle);
    QCOMPARE(done.size(), 1);
    // A cancelled run sets the error flag of done as well. What sets it apart from a failure is
    // wasCancelled() together with an empty errorString().
    QCOMPARE(done.constFirst().at(0).toBool(), true);
    QVERIFY(copier.wasCancelled());
    QVERIFY(copier.errorString().isEmpty());
    // Hidden files are listed too, so a partial file left under a hidden name would also be
    // noticed.
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

void TestFolderCopier::failureStaysOpenAndRejects()
{
    const QString source = path("source");
    QVERIFY(TestFiles::writeText(source + "/sub/file.txt", "content"));
    // A file where the copy needs a folder.
    const QString target = path("target");
    QVERIFY(TestFiles::writeText(target + "/sub", "in the way"));

    FolderCopier copier;
    QVERIFY(!copier.copyDirectory(source, target).isEmpty());
    FolderCopyDialog dialog(&copier);
    // Auto close applies to successful runs only. After a failure the dialog must stay open so
    // that the error can be read, and the click below is what ends exec().
    dialog.setAutoClose(true);
    QSignalSpy done(&copier, &FolderCopier::done);
    QString shownError;
    connect(&copier, &FolderCopier::done, &dialog, [&] {
        // Let the dialog take the report first.
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(dialog.isVisible());
            shownError = dialog.findChild<QLabel *>()->text();
            QCOMPARE(dialogButton(dialog)->text(), QStringLiteral("Close"));
            dialogButton(dialog)->click();
        });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(done.size(), 1);
    QVERIFY(!copier.wasCancelled());
    QVERIFY(!copier.errorString().isEmpty());
    // The label may hold more text around the message, so only containment is checked.
    QVERIFY2(shownError.contains(copier.errorString()), qPrintable(shownError));
    QCOMPARE(TestFiles::readText(target + "/sub"), QByteArray("in the way"));
}

void TestFolderCopier::refusals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::newRow("missing source") << "nowhere" << "target";
    QTest::newRow("file as source") << "source/file.txt" << "target";
    QTest::newRow("into itself") << "source" << "source";
    // Copying into a folder below the source would make the copy part of its own input.
    QTest::newRow("into its own tree") << "source" << "source/sub/copy";
}

void TestFolderCopier::refusals()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QVERIFY(TestFiles::writeText(path("source/file.txt"), "x"));
    // A sibling whose name merely starts like the source is no part of it.
    FolderCopier copier;
    // An empty list of ids means refusal, and nothing may stay queued from the attempt. The copier
    // remains usable: the last call gives the same object a valid job.
    QVERIFY(copier.copyDirectory(path(source), path(destination)).isEmpty());
    QVERIFY(!copier.hasPendingCopies());
    QVERIFY(!copier.copyDirectory(path("source"), path("source-copy")).isEmpty());
}

void TestFolderCopier::singleFilesAreQueued()
{
    QVERIFY(TestFiles::writeText(path("one.txt"), "one"));
    QVERIFY(TestFiles::writeText(path("two.txt"), "two"));
    QVERIFY(QDir().mkpath(path("out")));
    QVERIFY(TestFiles::writeText(path("out/two.txt"), "stale"));

    FolderCopier copier;
    // copy() takes single files only; a folder is refused with -1, while accepted files get an id
    // above 0.
    QCOMPARE(copier.copy(path("out"), path("x")), -1);
    QVERIFY(copier.copy(path("one.txt"), path("out/one.txt")) > 0);
    QVERIFY(copier.copy(path("two.txt"), path("out/two.txt")) > 0);
    // The spy has to exist before start(), or an early signal would be missed. wait() notices only
    // signals that arrive while it runs, so done has to come from the event loop and not from
    // within start().
    QSignalSpy done(&copier, &FolderCopier::done);
    QVERIFY(copier.start());
    QVERIFY(done.wait(10000));
    QCOMPARE(done.constFirst().at(0).toBool(), false);
    QCOMPARE(TestFiles::readText(path("out/one.txt")), QByteArray("one"));
    QCOMPARE(TestFiles::readText(path("out/two.txt")), QByteArray("two"));
}

QUILLORA_TEST_MAIN(TestFolderCopier)
#include "tst_foldercopier.moc"
