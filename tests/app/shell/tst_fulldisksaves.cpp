#include "support/smallfilesystem.h"
#include "support/storedfilekinds.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QDirIterator>
#include <QtTest>

namespace {

QStringList loggedMessages;

void collectMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        loggedMessages.append(message);
}

// Everything on the disk but its filler, relative to folder.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() != SmallFileSystem::fillerName())
            files << path.mid(folder.size());
    }
    files.sort();
    return files;
}

enum class Disk { Full, ReadOnly };

} // namespace

Q_DECLARE_METATYPE(StoredFileKinds::Kind)
Q_DECLARE_METATYPE(Disk)

// Each kind of stored file written again onto a disk that is full, or
// read-only: the write fails, the old file stays byte for byte, no
// temporary file is left, and the failure names the file. The disk is a
// small memory file system mounted for the test.
class tst_FullDiskSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();

private:
    void emptyDisk();

    QTemporaryDir m_config;
    SmallFileSystem m_disk{8 << 20};
};

void tst_FullDiskSaves::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QVERIFY2(m_disk.mount(), qPrintable(m_disk.errorString()));
}

void tst_FullDiskSaves::emptyDisk()
{
    QVERIFY(m_disk.setReadOnly(false));
    QVERIFY(m_disk.release());
    const QStringList entries =
        QDir(m_disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QString path = m_disk.path() + entry;
        QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
    }
}

void tst_FullDiskSaves::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<StoredFileKinds::Kind>("kind");
    QTest::addColumn<Disk>("disk");
    for (const StoredFileKinds::Kind &kind :
         StoredFileKinds::kinds(StoredFileKinds::OnePagePerFamily)) {
        QTest::newRow(qPrintable(kind.name + QStringLiteral(", full disk"))) << kind << Disk::Full;
        QTest::newRow(qPrintable(kind.name + QStringLiteral(", read-only disk")))
            << kind << Disk::ReadOnly;
    }
}

void tst_FullDiskSaves::failedSaveKeepsTheOldFile()
{
    QFETCH(StoredFileKinds::Kind, kind);
    QFETCH(Disk, disk);
    emptyDisk();
    const QString folder = m_disk.path();
    const QString path = folder + kind.file;
    QString report;
    QVERIFY2(kind.write(folder, 0, &report), qPrintable(report));
    const QByteArray old = TestFiles::readText(path);
    QVERIFY(!old.isEmpty() && old != "<unreadable>");
    const QStringList files = filesBelow(folder);

    // A full disk leaves room for part of a larger file: its writer meets
    // a short write, a small one a refused one.
    if (disk == Disk::Full)
        QVERIFY2(m_disk.fill(old.size() >= 3 * 4096 ? old.size() / 2 : 0),
                 qPrintable(m_disk.errorString()));
    else
        QVERIFY2(m_disk.setReadOnly(true), qPrintable(m_disk.errorString()));

    loggedMessages.clear();
    report.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    const bool written = kind.write(folder, 1, &report);
    qInstallMessageHandler(previous);
    QVERIFY(m_disk.setReadOnly(false));
    QVERIFY(m_disk.release());

    QVERIFY2(!written, qPrintable(kind.name));
    QCOMPARE(TestFiles::readText(path), old);
    QCOMPARE(kind.check(folder), QString());
    // The temporary file is gone with the failure.
    QCOMPARE(filesBelow(folder), files);
    const QString failure = report + QLatin1Char('\n') + loggedMessages.join(QLatin1Char('\n'));
    QVERIFY2(failure.contains(QFileInfo(path).fileName()), qPrintable(failure));
    if (disk == Disk::Full)
        QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
}

static int run_tst_fulldisksaves(int argc, char *argv[])
{
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QApplication app(argc, argv);
    tst_FullDiskSaves test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_fulldisksaves)
#include "tst_fulldisksaves.moc"
