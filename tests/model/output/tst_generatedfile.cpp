#include "model/output/generatedfile.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Files of the generated site appear whole under their name or not at all,
// and leave nothing behind them.
class TestGeneratedFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheFileWhole();
    void cancelledOrDroppedKeepsTheOldFile_data();
    void cancelledOrDroppedKeepsTheOldFile();
    void missingFolderOrFolderTargetFails();
    void permissionsFollowTheUmask();
    void linkAtTheTargetIsReplacedNotFollowed();
    void folderPutAtTheTargetAfterOpenStays();
    void readerOfTheOldFileKeepsReadingIt();

private:
    // Names in folder other than the targets: left-over temporary files.
    static QStringList strays(const QString &folder, const QStringList &targets)
    {
        QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &target : targets)
            names.removeAll(target);
        return names;
    }
};

void TestGeneratedFile::replacesTheFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QVERIFY(TestFiles::writeText(path, "old"));
    GeneratedFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("new "));
    // Until the commit the old file is what a reader gets.
    QCOMPARE(TestFiles::readText(path), QByteArray("old"));
    QVERIFY(file.write("page"));
    QVERIFY(file.commit());
    QCOMPARE(TestFiles::readText(path), QByteArray("new page"));
    QCOMPARE(strays(dir.path(), {"page.html"}), QStringList());

    // In one call, with the folder made on the way.
    QVERIFY(GeneratedFile::writeAll(dir.filePath("a/b/c.css"), "body{}"));
    QCOMPARE(TestFiles::readText(dir.filePath("a/b/c.css")), QByteArray("body{}"));
}

void TestGeneratedFile::cancelledOrDroppedKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("dropped without commit") << false;
}

void TestGeneratedFile::cancelledOrDroppedKeepsTheOldFile()
{
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QVERIFY(TestFiles::writeText(path, "old"));
    {
        GeneratedFile file(path);
        QVERIFY(file.open());
        QVERIFY(file.write("half"));
        if (cancel) {
            file.cancel();
            QVERIFY(!file.commit());
        }
    }
    QCOMPARE(TestFiles::readText(path), QByteArray("old"));
    QCOMPARE(strays(dir.path(), {"page.html"}), QStringList());
}

void TestGeneratedFile::missingFolderOrFolderTargetFails()
{
    QTemporaryDir dir;
    GeneratedFile inMissingFolder(dir.filePath("missing/page.html"));
    QVERIFY(!inMissingFolder.open());
    QVERIFY(!inMissingFolder.commit());
    QVERIFY(QDir().mkpath(dir.filePath("folder")));
    GeneratedFile onFolder(dir.filePath("folder"));
    QVERIFY(!onFolder.open());
    GeneratedFile unnamed{QString()};
    QVERIFY(!unnamed.open());
    QCOMPARE(strays(dir.path(), {}), QStringList());
}

void TestGeneratedFile::permissionsFollowTheUmask()
{
    // A web server reading the output must be able to read it as a file
    // created the ordinary way.
    QTemporaryDir dir;
    const mode_t previous = ::umask(022);
    const bool written = GeneratedFile::writeAll(dir.filePath("page.html"), "x");
    ::umask(previous);
    QVERIFY(written);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(dir.filePath("page.html")).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0644));
}

void TestGeneratedFile::linkAtTheTargetIsReplacedNotFollowed()
{
    // Writing through a link could change a file outside the output.
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside.txt");
    QVERIFY(TestFiles::writeText(outside, "kept"));
    QVERIFY(QDir().mkpath(dir.filePath("output")));
    const QString path = dir.filePath("output/page.html");
    QVERIFY(QFile::link(outside, path));
    QVERIFY(GeneratedFile::writeAll(path, "new"));
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(TestFiles::readText(path), QByteArray("new"));
    QCOMPARE(TestFiles::readText(outside), QByteArray("kept"));
    QCOMPARE(strays(dir.filePath("output"), {"page.html"}), QStringList());
}

void TestGeneratedFile::folderPutAtTheTargetAfterOpenStays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page");
    GeneratedFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("new"));
    QVERIFY(QDir().mkpath(dir.filePath("page/inside")));
    QVERIFY(!file.commit());
    QVERIFY(QFileInfo(dir.filePath("page/inside")).isDir());
    QCOMPARE(strays(dir.path(), {}), QStringList());
}

void TestGeneratedFile::readerOfTheOldFileKeepsReadingIt()
{
    // The preview server may be sending the old page while it is replaced.
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QVERIFY(TestFiles::writeText(path, "old page"));
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QCOMPARE(reader.read(4), QByteArray("old "));
    QVERIFY(GeneratedFile::writeAll(path, "new page"));
    QCOMPARE(reader.readAll(), QByteArray("page"));
    QCOMPARE(TestFiles::readText(path), QByteArray("new page"));
    QCOMPARE(strays(dir.path(), {"page.html"}), QStringList());
}

QUILLORA_TEST_GUILESS_MAIN(TestGeneratedFile)
#include "tst_generatedfile.moc"
