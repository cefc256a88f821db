#include "core/foundation/storedfilewriter.h"

#include "support/smallfilesystem.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QImage>
#include <QRandomGenerator>
#include <QXmlStreamWriter>
#include <QtTest>

#include <cerrno>
#include <functional>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using Writing = std::function<void(QIODevice *file)>;

const QByteArray OldContent = "the old file, which must survive\n";

// Pixels that no encoder can pack small.
QImage noiseImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// What a folder holds besides the small file system's filler.
QStringList entriesOf(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(SmallFileSystem::fillerName());
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(Writing)

// The one way stored files are written: the new file replaces the old one
// whole, or the old one stays byte for byte and the error names the file.
// The full and read-only disks are real ones, mounted for the test.
class tst_StoredFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replacesTheFileWhole_data();
    void replacesTheFileWhole();
    void writerThatSeeksBack();
    void nothingReplacedWithoutCommit();
    void cancelledWritingKeepsTheOldFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readOnlyDiskKeepsTheOldFile();
    void missingFolderIsNamed();

private:
    SmallFileSystem m_disk{512 * 1024};
};

void tst_StoredFileWriter::initTestCase()
{
    QVERIFY2(m_disk.mount(), qPrintable(m_disk.errorString()));
}

void tst_StoredFileWriter::replacesTheFileWhole_data()
{
    QTest::addColumn<Writing>("writing");
    QTest::addColumn<QByteArray>("expected");

    QByteArray pieces;
    for (int i = 0; i < 5000; ++i)
        pieces += "piece " + QByteArray::number(i) + '\n';
    QTest::newRow("many writes") << Writing([pieces](QIODevice *file) {
        for (const QByteArray &line : pieces.split('\n'))
            file->write(line + '\n');
    }) << pieces + '\n';

    QTest::newRow("one large write") << Writing([](QIODevice *file) {
        file->write(QByteArray(300 * 1024, 'x'));
    }) << QByteArray(300 * 1024, 'x');

    QTest::newRow("XML stream writer") << Writing([](QIODevice *file) {
        QXmlStreamWriter writer(file);
        writer.writeStartDocument();
        writer.writeTextElement(QStringLiteral("r"), QStringLiteral("\u00e9"));
        writer.writeEndDocument();
    }) << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xc3\xa9</r>\n");
}

void tst_StoredFileWriter::replacesTheFileWhole()
{
    QFETCH(Writing, writing);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stored.txt"));
    QVERIFY(TestFiles::writeText(path, OldContent));

    StoredFileWriter file(path);
    QVERIFY(file.open());
    writing(&file);
    QVERIFY2(file.commit(), qPrintable(file.errorString()));
    QCOMPARE(file.error(), QFileDevice::NoError);
    QCOMPARE(TestFiles::readText(path), expected);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("stored.txt")});
}

// A zip archive writes its entries' headers again once their sizes are
// known; an image writer is the other kind that takes a device.
void tst_StoredFileWriter::writerThatSeeksBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    const QImage image = noiseImage(QSize(40, 30));
    StoredFileWriter file(path);
    QVERIFY(file.open());
    QVERIFY(image.save(&file, "PNG"));
    QCOMPARE(file.size(), file.pos());
    QVERIFY(file.seek(0));
    QCOMPARE(file.write("\x89PNG"), qint64(4));
    QVERIFY(file.seek(file.size()));
    QVERIFY(file.commit());
    QCOMPARE(QImage(path), image);
}

void tst_StoredFileWriter::nothingReplacedWithoutCommit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    QVERIFY(TestFiles::writeText(path, OldContent));
    {
        StoredFileWriter file(path);
        QVERIFY(file.open());
        QCOMPARE(file.write(QByteArray(100000, 'n')), qint64(100000));
        // A device writer that is done closes its device; nothing changes yet.
        file.close();
        QVERIFY(!file.isOpen());
        QCOMPARE(file.write("late"), qint64(-1));
    }
    QCOMPARE(TestFiles::readText(path), OldContent);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("kept.txt")});

    // The same, closed then committed.
    StoredFileWriter file(path);
    QVERIFY(file.open());
    file.write("new");
    file.close();
    QVERIFY(file.commit());
    QCOMPARE(TestFiles::readText(path), QByteArray("new"));
}

void tst_StoredFileWriter::cancelledWritingKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    QVERIFY(TestFiles::writeText(path, OldContent));
    StoredFileWriter file(path);
    QVERIFY(file.open());
    file.write("half");
    file.cancelWriting();
    QCOMPARE(file.write("more"), qint64(-1));
    QVERIFY(!file.commit());
    QVERIFY(file.errorString().contains(path));
    QCOMPARE(TestFiles::readText(path), OldContent);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("kept.txt")});
}

void tst_StoredFileWriter::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("leftFree");
    QTest::addColumn<Writing>("writing");

    // The toolkit's save file lets this one through: the bytes wait in its
    // buffer, and the disk refuses them only as the file is committed.
    QTest::newRow("small write, no room") << qint64(0) << Writing([](QIODevice *file) {
        file->write("a few bytes that wait in a buffer");
    });
    // The system takes part of the block and says nothing about the rest.
    QTest::newRow("large write, some room") << qint64(3 * 4096) << Writing([](QIODevice *file) {
        file->write(QByteArray(200 * 1024, 'b'));
    });
    QTest::newRow("many writes, some room") << qint64(2 * 4096) << Writing([](QIODevice *file) {
        for (int i = 0; i < 400; ++i)
            file->write(QByteArray(1000, char('a' + i % 26)));
    });
    QTest::newRow("image writer, some room") << qint64(4096) << Writing([](QIODevice *file) {
#ifdef __SANITIZE_ADDRESS__
        // The toolkit's PNG writer loses its row buffer when the library
        // under it fails a write: that is no leak of the program's.
        const __lsan::ScopedDisabler toolkitLeak;
#endif
        noiseImage(QSize(200, 200)).save(file, "PNG");
    });
    QTest::newRow("XML stream writer, no room") << qint64(0) << Writing([](QIODevice *file) {
        QXmlStreamWriter writer(file);
        writer.writeStartDocument();
        writer.writeTextElement(QStringLiteral("r"), QStringLiteral("text"));
        writer.writeEndDocument();
    });
}

void tst_StoredFileWriter::fullDiskKeepsTheOldFile()
{
    QFETCH(qint64, leftFree);
    QFETCH(Writing, writing);
    const QString path = m_disk.path() + QStringLiteral("stored.dat");
    QVERIFY(TestFiles::writeText(path, OldContent));
    QVERIFY2(m_disk.fill(leftFree), qPrintable(m_disk.errorString()));
    const qint64 freeBefore = m_disk.freeBytes();
    QCOMPARE(freeBefore, leftFree);

    {
        StoredFileWriter file(path);
        QVERIFY(file.open());
        writing(&file);
        QVERIFY(!file.commit());
        QCOMPARE(file.error(), QFileDevice::ResourceError);
        QVERIFY2(file.errorString().contains(path), qPrintable(file.errorString()));
        QVERIFY2(file.errorString().contains(qt_error_string(ENOSPC)), qPrintable(file.errorString()));
    }
    QCOMPARE(TestFiles::readText(path), OldContent);
    QCOMPARE(entriesOf(m_disk.path()), QStringList{QStringLiteral("stored.dat")});
    QCOMPARE(m_disk.freeBytes(), freeBefore);
    QVERIFY(m_disk.release());
    QVERIFY(QFile::remove(path));
}

void tst_StoredFileWriter::readOnlyDiskKeepsTheOldFile()
{
    const QString path = m_disk.path() + QStringLiteral("stored.dat");
    QVERIFY(TestFiles::writeText(path, OldContent));
    QVERIFY2(m_disk.setReadOnly(true), qPrintable(m_disk.errorString()));
    QString error;
    const bool written = StoredFileWriter::writeAll(path, "new content", &error);
    QVERIFY(m_disk.setReadOnly(false));
    QVERIFY(!written);
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(TestFiles::readText(path), OldContent);
    QVERIFY(QFile::remove(path));
}

void tst_StoredFileWriter::missingFolderIsNamed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/file.txt"));
    StoredFileWriter file(path);
    QVERIFY(!file.open());
    QCOMPARE(file.write("x"), qint64(-1));
    QVERIFY(!file.commit());
    QVERIFY2(file.errorString().contains(path), qPrintable(file.errorString()));
    QVERIFY(!QFileInfo::exists(path));
}

static int runTestClass(int argc, char *argv[])
{
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    tst_StoredFileWriter test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(runTestClass)
#include "tst_storedfilewriter.moc"
