/*
 * Runs FileCopier against real files in a temporary folder and checks both what it reports and
 * what it leaves on disk. The tests start a copy, let the event loop run until the copier signals
 * its end, then read the error flag and compare the destination's bytes. Two tests interrupt a
 * copy instead, by cancelling it or destroying the copier, and then look for partial or leftover
 * files. Results arrive through the event loop, so each signal spy has to exist before the copy it
 * watches starts.
 */
#include "publishing/vfs/filecopier.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "support/testfiles.h"
#include "support/testprogram.h"

class TestFileCopier : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so the file counts in the later tests
    // start from an empty folder.
    void init();
    void copiesWithProgress();
    void refusals();
    void existingDestination_data();
    void existingDestination();
    void cancelKeepsDestination();
    void destroyedWhileCopying();

private:
    QByteArray pattern(int size) const;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileCopier::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The i / 251 term shifts the sequence, which would otherwise repeat every 256 bytes: byte 0 is 0,
// byte 256 is 1. Data misplaced by 64 KiB differs by 5 or 6 in each byte, so a swapped or repeated
// block fails the comparison.
QByteArray TestFileCopier::pattern(int size) const
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

void TestFileCopier::copiesWithProgress()
{
    // The odd 17 bytes make the last block a short one for a reader that uses blocks of an even
    // size.
    const QByteArray content = pattern(3 * 1024 * 1024 + 17);
    const QString source = m_dir->filePath("source.bin");
    const QString destination = m_dir->filePath("copy.bin");
    QVERIFY(TestFiles::writeText(source, content));

    FileCopier copier;
    copier.setProgressInterval(0);
    QSignalSpy progress(&copier, &FileCopier::dataTransferProgress);
    QSignalSpy done(&copier, &FileCopier::done);
    const int id = copier.copy(source, destination);
    QVERIFY(id >= 0);
    QCOMPARE(copier.destinationFilePath(id), QFileInfo(destination).absoluteFilePath());
    QVERIFY(done.wait(10000));
    QCOMPARE(done.constFirst().at(0).toBool(), false);
    QCOMPARE(copier.state(), FileCopier::Idle);
    QCOMPARE(TestFiles::readText(destination), content);

    QVERIFY(progress.size() > 1);
    qint64 previous = 0;
    for (const QList<QVariant> &report : qAsConst(progress)) {
        QCOMPARE(report.at(0).toInt(), id);
        // Equal neighbours are allowed, a step back is not; the last report must reach the full
        // size.
        QVERIFY(report.at(1).toLongLong() >= previous);
        previous = report.at(1).toLongLong();
    }
    QCOMPARE(previous, qint64(content.size()));
}

void TestFileCopier::refusals()
{
    FileCopier copier;
    QCOMPARE(copier.copy(m_dir->path(), m_dir->filePath("folder-copy")), -1);

    const QString source = m_dir->filePath("source.bin");
    QVERIFY(TestFiles::writeText(source, pattern(8 * 1024 * 1024)));
    QSignalSpy done(&copier, &FileCopier::done);
    const int first = copier.copy(source, m_dir->filePath("one.bin"));
    QVERIFY(first >= 0);
    // One copy at a time: the second waits for the first to end.
    QCOMPARE(copier.copy(source, m_dir->filePath("two.bin")), -1);
    QVERIFY(done.wait(10000));
    QVERIFY(copier.copy(source, m_dir->filePath("two.bin")) > first);
    QVERIFY(done.wait(10000));
    QVERIFY(QFile::exists(m_dir->filePath("two.bin")));

    // Unlike a folder, a missing source is accepted with an id, and the failure comes later
    // through done. The spy still holds the two earlier successes, hence constLast.
    QCOMPARE(copier.copy(m_dir->filePath("missing.bin"), m_dir->filePath("three.bin")) >= 0,
             true);
    QVERIFY(done.wait(10000));
    QCOMPARE(done.constLast().at(0).toBool(), true);
    QVERIFY(!QFile::exists(m_dir->filePath("three.bin")));
}

void TestFileCopier::existingDestination_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("kept without force") << false << false;
    QTest::newRow("replaced with force") << true << true;
}

void TestFileCopier::existingDestination()
{
    QFETCH(bool, force);
    QFETCH(bool, replaced);

    const QString source = m_dir->filePath("source.txt");
    const QString destination = m_dir->filePath("destination.txt");
    QVERIFY(TestFiles::writeText(source, "new"));
    QVERIFY(TestFiles::writeText(destination, "old"));

    FileCopier copier;
    QSignalSpy done(&copier, &FileCopier::done);
    // NonInteractive is set in both rows, so Force alone decides the outcome. Without it the copy
    // ends with the error flag set and "old" stays.
    QVERIFY(copier.copy(source, destination,
                        force ? FileCopier::Force | FileCopier::NonInteractive
                              : FileCopier::NonInteractive)
            >= 0);
    QVERIFY(done.wait(10000));
    QCOMPARE(done.constFirst().at(0).toBool(), !replaced);
    QCOMPARE(TestFiles::readText(destination), replaced ? QByteArray("new") : QByteArray("old"));
}

void TestFileCopier::cancelKeepsDestination()
{
    // A pipe as source: the copy cannot end before the test lets it.
    const QString source = m_dir->filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    const QString destination = m_dir->filePath("destination.txt");
    QVERIFY(TestFiles::writeText(destination, "old"));

    FileCopier copier;
    copier.setProgressInterval(0);
    QSignalSpy progress(&copier, &FileCopier::dataTransferProgress);
    QSignalSpy done(&copier, &FileCopier::done);
    QVERIFY(copier.copy(source, destination, FileCopier::Force) >= 0);

    QFile writer(source);
    // Opening a pipe for writing blocks until someone opens it for reading, so the copy must
    // already be started and must read on another thread.
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray sent = pattern(256 * 1024);
    QCOMPARE(writer.write(sent), qint64(sent.size()));
    QVERIFY(progress.wait(10000));
    // Cancel has to come before the close: closing first would give the copy a normal end of file,
    // and with Force it could replace the destination.
    copier.cancelAll();
    writer.close();

    QVERIFY(done.wait(10000));
    QCOMPARE(done.constFirst().at(0).toBool(), true);
    // The folder count below is 1 because QDir::Files leaves out the pipe.
    QCOMPARE(TestFiles::readText(destination), QByteArray("old"));
    // No temporary file is left beside the destination.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 1);
}

void TestFileCopier::destroyedWhileCopying()
{
    const QByteArray content = pattern(16 * 1024 * 1024);
    const QString source = m_dir->filePath("source.bin");
    const QString destination = m_dir->filePath("destination.bin");
    QVERIFY(TestFiles::writeText(source, content));
    {
        FileCopier copier;
        QVERIFY(copier.copy(source, destination) >= 0);
        // The destructor stops the copy and waits for its thread.
    }
    // Whatever point the copy had reached, nothing half-written remains.
    if (QFile::exists(destination))
        QCOMPARE(TestFiles::readText(destination), content);
    // The source always counts as one file, and a finished destination makes two; a leftover
    // temporary file would raise either number.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), QFile::exists(destination) ? 2 : 1);
}

QUILLORA_TEST_MAIN(TestFileCopier)
#include "tst_filecopier.moc"
