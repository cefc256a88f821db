/*
 * Runs the FileSystemUtil helpers against real files in temporary folders and checks both the
 * returned value and what is left on disk. The same binary has a second role: started with the
 * child flag, it makes one copy and reports the result as its exit code. Tests that depend on file
 * permissions start that child through UnprivilegedProcess, then inspect the files from the
 * parent. Tests with a matching _data function run once for each row of it. The current language,
 * the umask, the message handler and the current folder belong to the whole process, so the tests
 * that change them must not let the change reach the next test.
 */
#include "core/foundation/filesystemutil.h"

#include "core/language/languagesupport.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QScopeGuard>
#include <QtTest>

#include <cstring>

#include <sys/stat.h>

namespace {

// Child mode: "--child copy SOURCE TARGET" runs one copy as the calling user
// and reports the result through the exit code (0 copied, 1 refused).
constexpr char FileSystemChildFlag[] = "--child";

// Takes the arguments that follow the flag. Exit code 2 marks a malformed call and is kept apart
// from 1, so a test that expects a refusal cannot pass because of a wrong command line.
int runFileSystemChild(const QStringList &args)
{
    if (args.size() == 3 && args.at(0) == QLatin1String("copy"))
        return FileSystemUtil::copyFile(args.at(1), args.at(2)) ? 0 : 1;
    return 2;
}

// Lives at file level because a Qt message handler is a plain function pointer and cannot carry
// state. It keeps growing until a test clears it, so clear it before each call whose messages
// matter.
QStringList capturedMessages;

// While installed, it stores messages here instead of printing them. Type and context are dropped,
// so tests can compare the text only.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(message);
}

// The check macros return from this helper, not from its caller: a failed write marks the test as
// failed, but the calling test runs on. The file is closed when the helper returns, so the bytes
// are in place before the caller uses the path.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(contents), qint64(contents.size()));
}

// The marker for a file that cannot be opened keeps a missing file from comparing equal to an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A temporary folder that the unprivileged child can reach.
bool makeTraversable(const QString &path)
{
    // Gives mode 0755. QTemporaryDir makes its folder for the owner alone, so another user could
    // not even reach the files inside. Others still get no write bit, and
    // copyFile_unwritableFolderAsUser depends on that.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                           | QFileDevice::ExeOther);
}

// Starts this same executable again in child mode. A child that could not be run gives -1, which
// matches neither of the results the tests expect (0 or 1), so a broken setup is not mistaken for
// a refusal.
int runCopyAsNobody(const QString &source, const QString &target)
{
    UnprivilegedProcess child;
    if (!child.run(QCoreApplication::applicationFilePath(),
                   TestProgram::childArguments({QString::fromLatin1(FileSystemChildFlag),
                                                QStringLiteral("copy"), source, target})))
        return -1;
    return child.exitCode();
}

} // namespace

class tst_FileSystemUtil : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a language set by one
    // sizeToText row does not leak into the next.
    void init() { LanguageSupport::setCurrentLanguage(QStringLiteral("en")); }

    void sizeToText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero") << "en" << qint64(0) << "0 B";
        QTest::newRow("negative") << "en" << qint64(-5) << "-5 B";
        // The limits are inclusive: 1024 stays in the smaller unit and the first byte above it
        // switches. 1025 / 1024 is about 1.001 and shows as 1.00 kB.
        QTest::newRow("1024 still bytes") << "en" << qint64(1024) << "1024 B";
        QTest::newRow("1025 kilo") << "en" << qint64(1025) << "1.00 kB";
        QTest::newRow("1.5 kilo") << "en" << qint64(1536) << "1.50 kB";
        // The same rule one step up: 1048576 / 1024 gives 1024.00 kB, while one byte more is
        // divided by 1048576 and rounds to 1.00 MB.
        QTest::newRow("1 MiB still kilo") << "en" << qint64(1048576) << "1024.00 kB";
        QTest::newRow("1 MiB + 1") << "en" << qint64(1048577) << "1.00 MB";
        QTest::newRow("1 GiB still mega") << "en" << qint64(1073741824) << "1024.00 MB";
        QTest::newRow("1 GiB + 1") << "en" << qint64(1073741825) << "1.00 GB";
        // The first factor is already a qint64, so the product 5368709120000 is computed in 64
        // bits. The row also fixes that GB is the largest unit here: the number grows to four
        // digits without a separator.
        QTest::newRow("large, no grouping")
            << "en" << qint64(5000) * 1073741824 << "5000.00 GB";
        QTest::newRow("fr bytes") << "fr" << qint64(100) << "100 octets";
        QTest::newRow("fr kilo keeps the dot") << "fr" << qint64(2048) << "2.00 Ko";
        QTest::newRow("fr mega") << "fr" << qint64(3 * 1048576) << "3.00 Mo";
        QTest::newRow("fr giga") << "fr" << qint64(2) * 1073741824 << "2.00 Go";
        QTest::newRow("other language is English") << "de" << qint64(2048) << "2.00 kB";
        // Only the exact string "fr" selects the French units; with a region added, the English
        // ones are used.
        QTest::newRow("fr must match exactly") << "fr_FR" << qint64(10) << "10 B";
    }

    void sizeToText()
    {
        QFETCH(QString, language);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        // Has to come before the call, since it replaces the English default from init() and the
        // text depends on it.
        LanguageSupport::setCurrentLanguage(language);
        QCOMPARE(FileSystemUtil::sizeToText(bytes), text);
    }

    void createPathForFile_missingChain()
    {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/a/b/c/file.xml");
        QVERIFY(FileSystemUtil::createPathForFile(file));
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/a/b/c")).isDir());
        // Only the folders are made. What follows the last slash is taken as a file name and is
        // left for the caller to create.
        QVERIFY(!QFileInfo::exists(file));
    }

    void createPathForFile_trailingSlashCreatesFolder()
    {
        QTemporaryDir dir;
        // Nothing follows the last slash, so there is no file part and y itself becomes a folder.
        QVERIFY(FileSystemUtil::createPathForFile(dir.path() + QStringLiteral("/x/y/")));
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/x/y")).isDir());
    }

    void createPathForFile_existingFolderAndBareName()
    {
        QTemporaryDir dir;
        // The folder is already there, which counts as success, and file.txt must not appear in
        // the listing.
        QVERIFY(FileSystemUtil::createPathForFile(dir.path() + QStringLiteral("/file.txt")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());

        // A bare name has no folder part: nothing is made, relative to anywhere.
        const QString previous = QDir::currentPath();
        // Relative paths resolve against the current folder, so moving into the empty temporary
        // folder makes anything created by the bare name visible in the listing below.
        QDir::setCurrent(dir.path());
        QVERIFY(FileSystemUtil::createPathForFile(QStringLiteral("bare")));
        QDir::setCurrent(previous);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void createPathForFile_blockedByFileStillTrue()
    {
        QTemporaryDir dir;
        writeFile(dir.path() + QStringLiteral("/blocker"), "x");
        // A true result does not promise that the folder exists: "blocker" is a file, so nothing
        // can be made below it, yet the call reports success. A caller notices only when it tries
        // to open its file.
        QVERIFY(FileSystemUtil::createPathForFile(dir.path() + QStringLiteral("/blocker/sub/f")));
        QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/blocker/sub")));
    }

    void createOwnerOnlyFolder_data()
    {
        QTest::addColumn<QString>("folder");
        // -1: the folder is not there before.
        QTest::addColumn<int>("modeBefore");

        QTest::newRow("new folder") << QStringLiteral("space") << -1;
        QTest::newRow("new folder in new folders") << QStringLiteral("data/space/") << -1;
        // An existing folder must be narrowed, not merely accepted: 0755 and 0777 both have to end
        // as 0700.
        QTest::newRow("existing 0755 folder") << QStringLiteral("space") << 0755;
        QTest::newRow("existing 0777 folder") << QStringLiteral("space/") << 0777;
        QTest::newRow("already its owner's") << QStringLiteral("space") << 0700;
    }

    void createOwnerOnlyFolder()
    {
        QFETCH(QString, folder);
        QFETCH(int, modeBefore);
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + folder;
        // With mask 022 a new folder gets 0777 & ~022 = 0755, which makes the mode expected of the
        // parent independent of the environment. The guard puts the old mask back even when a
        // failed check returns early.
        const mode_t previousMask = ::umask(022);
        const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
        if (modeBefore >= 0) {
            QVERIFY(QDir().mkpath(path));
            // chmod ignores the umask, so the 0777 row really starts at 0777; mkpath alone would
            // have given 0755.
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(modeBefore)), 0);
        }

        QVERIFY(FileSystemUtil::createOwnerOnlyFolder(path));
        QCOMPARE(TestFiles::modeOf(path), QStringLiteral("700"));
        // The folders above keep what they had.
        const QString parent = QFileInfo(FileSystemUtil::withoutTrailingSlash(path)).path();
        // Only "data/space/" has a parent made by the call. For "space" the parent is the
        // temporary folder, whose mode is its own. The trailing slash has to go first, because
        // QFileInfo would otherwise return the folder itself as the path.
        if (parent != dir.path())
            QCOMPARE(TestFiles::modeOf(parent), QStringLiteral("755"));
    }

    void createOwnerOnlyFolder_fileInTheWay()
    {
        QTemporaryDir dir;
        writeFile(dir.path() + QStringLiteral("/space"), "x");
        // A file of that name is a failure, and it must be neither removed nor replaced.
        QVERIFY(!FileSystemUtil::createOwnerOnlyFolder(dir.path() + QStringLiteral("/space")));
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/space")).isFile());
    }

    void equalFiles_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("equal");

        QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
        // The explicit length 7 (3 + 1 + 3) keeps the zero byte and what follows it. Without it
        // the array would end after "abc" and the row would no longer cover binary content.
        QTest::newRow("same bytes") << QByteArray("abc\0def", 7) << QByteArray("abc\0def", 7) << true;
        QTest::newRow("one byte differs") << QByteArray("abcdef") << QByteArray("abcdeF") << false;
        // All shared bytes match and only the length differs, 3 against 4, so a comparison that
        // stops at the end of the shorter file would fail here.
        QTest::newRow("prefix") << QByteArray("abc") << QByteArray("abcd") << false;
        QTest::newRow("empty against one byte") << QByteArray() << QByteArray("a") << false;
    }

    void equalFiles()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, equal);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("1")), first);
        writeFile(dir.filePath(QStringLiteral("2")), second);
        QCOMPARE(FileSystemUtil::equalFiles(dir.filePath(QStringLiteral("1")),
                                            dir.filePath(QStringLiteral("2"))),
                 equal);
    }

    void equalFiles_unreadableReportsOnlyThatFile()
    {
        QTemporaryDir dir;
        const QString missingFirst = dir.filePath(QStringLiteral("missing1"));
        const QString missingSecond = dir.filePath(QStringLiteral("missing2"));
        const QString present = dir.filePath(QStringLiteral("present"));
        // An empty file can still be opened, so in the second call the only unreadable file is the
        // second one.
        writeFile(present, "");

        capturedMessages.clear();
        // The handler is process-wide. It is put back before the first check, because a failing
        // check returns at once and would leave it installed for later tests.
        QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        const bool bothMissing = FileSystemUtil::equalFiles(missingFirst, missingSecond);
        const QStringList firstMessages = capturedMessages;
        capturedMessages.clear();
        const bool secondMissing = FileSystemUtil::equalFiles(present, missingSecond);
        const QStringList secondMessages = capturedMessages;
        qInstallMessageHandler(previous);

        QVERIFY(!bothMissing);
        // Comparing whole lists fixes the count too: with both files missing there is exactly one
        // message, and it names the first.
        QCOMPARE(firstMessages,
                 QStringList(QStringLiteral("FileSystemUtil::equalFiles(error): \"%1\"")
                                 .arg(missingFirst)));
        QVERIFY(!secondMissing);
        QCOMPARE(secondMessages,
                 QStringList(QStringLiteral("FileSystemUtil::equalFiles(error): \"%1\"")
                                 .arg(missingSecond)));
    }

    void fileChecksum_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("checksum");

        // This checksum starts from 0xFFFF and is inverted at the end, so with no bytes fed in the
        // result is 0.
        QTest::newRow("empty") << QByteArray() << 0;
        // The standard check value of CRC-16/X.25.
        QTest::newRow("check string") << QByteArray("123456789") << 0x906E;
    }

    void fileChecksum()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, checksum);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        writeFile(path, contents);
        // Preset to a value that no row expects. The empty file yields 0, so starting from 0 would
        // hide a call that never writes its result.
        quint16 result = 0x1234;
        QVERIFY(FileSystemUtil::fileChecksum(path, result));
        QCOMPARE(int(result), checksum);
    }

    void fileChecksum_missingKeepsValue()
    {
        QTemporaryDir dir;
        // On failure the out parameter must keep the caller's value, not be reset to 0.
        quint16 result = 0xBEEF;
        QVERIFY(!FileSystemUtil::fileChecksum(dir.filePath(QStringLiteral("none")), result));
        QCOMPARE(result, quint16(0xBEEF));
    }

    void copyFile_replacesExisting()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.png"));
        const QString target = dir.filePath(QStringLiteral("target.png"));
        writeFile(source, "new contents");
        // The old file has 28 bytes and the new one 12, so a leftover tail would show if the
        // target were overwritten without being shortened.
        writeFile(target, "old contents that are longer");
        QVERIFY(FileSystemUtil::copyFile(source, target));
        QCOMPARE(readFile(target), QByteArray("new contents"));
        QCOMPARE(readFile(source), QByteArray("new contents"));
    }

    void copyFile_folderTargetAndMissingChain()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("picture.jpg"));
        writeFile(source, QByteArray(700000, 'j')); // more than one read chunk
        // The trailing slash marks the target as a folder: the missing out and img are created and
        // the source's own name is appended.
        QVERIFY(FileSystemUtil::copyFile(source, dir.path() + QStringLiteral("/out/img/")));
        QCOMPARE(readFile(dir.path() + QStringLiteral("/out/img/picture.jpg")), readFile(source));
    }

    void copyFile_keepsSourcePermissions()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("script.sh"));
        writeFile(source, "#!/bin/sh\n");
        // This is mode 0704, which a newly created file does not get by default, so equality below
        // shows that the mode was carried over. Owner and user flags are both listed because
        // QFile::permissions() reports the rights of the calling user next to those of the owner.
        const QFileDevice::Permissions permissions = QFileDevice::ReadOwner
            | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(source, permissions));
        QVERIFY(FileSystemUtil::copyFile(source, dir.filePath(QStringLiteral("copy.sh"))));
        QCOMPARE(QFile::permissions(dir.filePath(QStringLiteral("copy.sh"))), permissions);
    }

    void copyFile_ontoItselfKeepsFile_data()
    {
        QTest::addColumn<QString>("targetName");
        QTest::newRow("same path") << "file.txt";
        // Comparing path strings would not reveal that this is the source. The folder sub has to
        // exist, since the system walks through it to resolve "..".
        QTest::newRow("other spelling") << "./sub/../file.txt";
        // Here the target becomes the source only after its file name has been appended, so the
        // check for identity has to look at the final path.
        QTest::newRow("folder target") << "./";
    }

    void copyFile_ontoItselfKeepsFile()
    {
        QFETCH(QString, targetName);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        const QString source = dir.filePath(QStringLiteral("file.txt"));
        writeFile(source, "precious");
        // Copying a file onto itself counts as success. Emptying or removing the target first
        // would destroy the only copy of the contents.
        QVERIFY(FileSystemUtil::copyFile(source, dir.path() + QLatin1Char('/') + targetName));
        QCOMPARE(readFile(source), QByteArray("precious"));
    }

    void copyFile_missingSourceKeepsTarget()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        writeFile(target, "old");
        // The source has to prove readable before the target is touched; otherwise a failed copy
        // would cost the old file.
        QVERIFY(!FileSystemUtil::copyFile(dir.filePath(QStringLiteral("none")), target));
        QCOMPARE(readFile(target), QByteArray("old"));
    }

    void copyFile_ontoFolderFails()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("file"));
        writeFile(source, "x");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // Without a trailing slash the target is taken as a file name, so an existing folder there
        // is an error and not a place to copy into.
        QVERIFY(!FileSystemUtil::copyFile(source, dir.filePath(QStringLiteral("folder"))));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    }

    // As an ordinary user: a read-only target is refused and stays intact, while
    // a writable one next to it is replaced.
    void copyFile_readOnlyTargetAsUser()
    {
        QTemporaryDir dir;
        QVERIFY(makeTraversable(dir.path()));
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString readOnly = dir.filePath(QStringLiteral("readonly"));
        const QString writable = dir.filePath(QStringLiteral("writable"));
        writeFile(source, "new");
        writeFile(readOnly, "old");
        writeFile(writable, "old");
        QVERIFY(UnprivilegedProcess::handOver(dir.path()));
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadUser
                                                    | QFileDevice::ReadOther));

        // The copy to "writable" below goes into the same folder and succeeds, so this refusal
        // comes from the mode of the target file and not from the folder.
        QCOMPARE(runCopyAsNobody(source, readOnly), 1);
        QCOMPARE(readFile(readOnly), QByteArray("old"));
        QCOMPARE(runCopyAsNobody(source, writable), 0);
        QCOMPARE(readFile(writable), QByteArray("new"));
    }

    // As an ordinary user: a folder that cannot be written takes no copy, and
    // the file already there is kept.
    void copyFile_unwritableFolderAsUser()
    {
        QTemporaryDir dir;
        QVERIFY(makeTraversable(dir.path()));
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString existing = dir.filePath(QStringLiteral("existing"));
        writeFile(source, "new");
        writeFile(existing, "old");
        // Writable file in a folder owned by root: replacing it needs the folder.
        QVERIFY(QFile::setPermissions(existing, QFile::permissions(existing)
                                                    | QFileDevice::WriteOther));

        // Unlike the test before, the folder is not handed over. With mode 0755 it gives others no
        // write access, so neither a new name nor a replacement is possible.
        QCOMPARE(runCopyAsNobody(source, dir.filePath(QStringLiteral("fresh"))), 1);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("fresh"))));
        QCOMPARE(runCopyAsNobody(source, existing), 1);
        QCOMPARE(readFile(existing), QByteArray("old"));
    }

    // Names in "present" are created on disk, those ending in a slash as folders. Names in
    // "further" are only passed to the call and count as taken although no such file exists.
    void uniqueFileName_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("further");
        QTest::addColumn<QString>("expected");

        QTest::newRow("numbered after the plain name")
            << QStringList{"photo.jpg", "photo0.jpg"} << "photo" << "jpg" << QStringList()
            << "photo1.jpg";
        // The lowest free number wins: 0 and 2 are taken, so the result is 1 and not 3. With an
        // empty prefix there is no plain name to try first.
        QTest::newRow("empty prefix numbers at once")
            << QStringList{"0.wpml", "2.wpml"} << "" << "wpml" << QStringList() << "1.wpml";
        QTest::newRow("empty prefix, empty folder")
            << QStringList() << "" << "wtml" << QStringList() << "0.wtml";
        QTest::newRow("further name taken")
            << QStringList() << "photo" << "jpg" << QStringList{"photo.jpg"} << "photo0.jpg";
        // Names are compared with case, so "Photo.jpg" does not block "photo.jpg".
        QTest::newRow("further name in other case is free")
            << QStringList() << "photo" << "jpg" << QStringList{"Photo.jpg"} << "photo.jpg";
        QTest::newRow("other extensions do not count")
            << QStringList{"photo.png"} << "photo" << "jpg" << QStringList() << "photo.jpg";
        QTest::newRow("a folder of that name is in the way")
            << QStringList{"photo.jpg/"} << "photo" << "jpg" << QStringList() << "photo0.jpg";
    }

    void uniqueFileName()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, prefix);
        QFETCH(QString, extension);
        QFETCH(QStringList, further);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &name : present) {
            // A folder entry such as "photo.jpg/" loses its slash and is created as the folder
            // photo.jpg.
            if (name.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
            else
                writeFile(dir.filePath(name), "x");
        }
        const QString result = FileSystemUtil::uniqueFileName(dir.path(), prefix, extension, further);
        QCOMPARE(result, expected);
        // The call only proposes a name; creating the file is left to the caller.
        QVERIFY(!QFileInfo::exists(dir.filePath(result)));
    }

    void uniqueFileName_missingFolderUsesFurtherNames()
    {
        QTemporaryDir dir;
        // A folder that does not exist holds no names, but the further ones still count: a.png and
        // a0.png are taken, which leaves a1.png.
        QCOMPARE(FileSystemUtil::uniqueFileName(dir.filePath(QStringLiteral("none")),
                                                QStringLiteral("a"), QStringLiteral("png"),
                                                {QStringLiteral("a.png"), QStringLiteral("a0.png")}),
                 QStringLiteral("a1.png"));
    }

    void imageNameFilters()
    {
        const QStringList filters = FileSystemUtil::imageNameFilters();
        QVERIFY(filters.contains(QStringLiteral("*.png")));
        QVERIFY(filters.contains(QStringLiteral("*.jpg")));
        for (const QString &filter : filters) {
            QVERIFY2(filter.startsWith(QLatin1String("*.")), qPrintable(filter));
            QCOMPARE(filter, filter.toLower());
        }
        // A sorted copy without duplicates must equal the original, which proves both properties
        // of the list at once.
        QStringList sorted = filters;
        sorted.removeDuplicates();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(filters, sorted);
        QCOMPARE(FileSystemUtil::imageNameFilters(), filters);
    }
};

static int run_tst_filesystemutil(int argc, char *argv[])
{
    // The flag has to be caught before Qt Test sees the arguments, as it would reject an option it
    // does not know. mid(2) then drops the program name and the flag, leaving the three arguments
    // that runFileSystemChild expects.
    if (argc > 1 && std::strcmp(argv[1], FileSystemChildFlag) == 0) {
        QCoreApplication app(argc, argv);
        return runFileSystemChild(app.arguments().mid(2));
    }
    QCoreApplication app(argc, argv);
    tst_FileSystemUtil test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_filesystemutil)

#include "tst_filesystemutil.moc"
