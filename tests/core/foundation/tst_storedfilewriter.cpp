#include "core/foundation/storedfilewriter.h"

#include "core/foundation/storedfilebatch.h"

#include "support/smallfilesystem.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QXmlStreamWriter>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

// A group that the account of the test's child shares with the web
// server, or with the other owner of a shared site.
constexpr uint SharedGroup = 4242;
const char ReplacingChildFlag[] = "--replace-as-child";

// The writers of a site's files.
const QStringList &siteWriters()
{
    static const QStringList writers{QStringLiteral("stored file writer"),
                                     QStringLiteral("stored file batch")};
    return writers;
}

// A folder every account may enter and list.
bool openToEveryone(const QString &folder)
{
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                             | QFileDevice::ExeOther);
}

// Replaces the file at path of the site in folder site with "new" through
// the writer named; false, with why in error, where it could not.
bool replaceInSite(const QString &writer, const QString &path, const QString &site, QString *error)
{
    if (writer == QLatin1String("stored file batch")) {
        StoredFileBatch batch{ContainedFile::Folder(site)};
        return batch.add(path, "new", error) && batch.commit();
    }
    return StoredFileWriter::writeAll(path, site, "new", error);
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
    void ownerOnlyMode_data();
    void ownerOnlyMode();
    void earlierReaderGetsNothingAfterRestriction_data();
    void earlierReaderGetsNothingAfterRestriction();
    void otherUserCannotReadOwnerOnlyFile();
    void replacedSiteFileKeepsItsOwnerAndGroup_data();
    void replacedSiteFileKeepsItsOwnerAndGroup();
    void readOnlySiteFileStays_data();
    void readOnlySiteFileStays();

private:
    // A folder on a file system that gives temporary files a name from their
    // creation on (FUSE, here bindfs over a temporary folder, as network file
    // systems do): where the system has no unnamed temporary files, the one a
    // stored file is written into could be opened by others before its mode is
    // set. Elsewhere (ext4, tmpfs) it has no name until it is committed.
    class NamedTemporariesFolder
    {
    public:
        ~NamedTemporariesFolder()
        {
            if (m_mounted)
                QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), m_mountPoint.path()});
        }

        bool mount()
        {
            m_mounted = m_source.isValid() && m_mountPoint.isValid()
                        && QProcess::execute(QStringLiteral("bindfs"),
                                             {m_source.path(), m_mountPoint.path()})
                               == 0;
            return m_mounted;
        }

        // Whether the system would make an unnamed file there.
        bool hasUnnamedFiles() const
        {
            const int descriptor = ::open(QFile::encodeName(path()).constData(), O_TMPFILE | O_RDWR, 0600);
            if (descriptor >= 0)
                ::close(descriptor);
            return descriptor >= 0;
        }

        QString path() const { return m_mountPoint.path(); }

    private:
        QTemporaryDir m_source;
        QTemporaryDir m_mountPoint;
        bool m_mounted = false;
    };

    // The folder a row names: on a file system of unnamed temporary files,
    // or of named ones.
    QString rowFolder(const QString &fileSystem, QTemporaryDir &own) const;

    SmallFileSystem m_disk{512 * 1024};
    NamedTemporariesFolder m_named;
};

void tst_StoredFileWriter::initTestCase()
{
    QVERIFY2(m_disk.mount(), qPrintable(m_disk.errorString()));
    QVERIFY(m_named.mount());
    QVERIFY(!m_named.hasUnnamedFiles());
}

QString tst_StoredFileWriter::rowFolder(const QString &fileSystem, QTemporaryDir &own) const
{
    if (fileSystem == QLatin1String("named temporaries")) {
        own.remove();
        const QString folder = m_named.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }
    return own.path();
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
    // Written as a file of a site, through its folder opened.
    QTest::addColumn<bool>("inSite");

    struct Row
    {
        const char *name;
        qint64 leftFree;
        Writing writing;
    };
    QVector<Row> rows;

    // The toolkit's save file lets this one through: the bytes wait in its
    // buffer, and the disk refuses them only as the file is committed.
    rows.append({"small write, no room", qint64(0), Writing([](QIODevice *file) {
        file->write("a few bytes that wait in a buffer");
    })});
    // The system takes part of the block and says nothing about the rest.
    rows.append({"large write, some room", qint64(3 * 4096), Writing([](QIODevice *file) {
        file->write(QByteArray(200 * 1024, 'b'));
    })});
    rows.append({"many writes, some room", qint64(2 * 4096), Writing([](QIODevice *file) {
        for (int i = 0; i < 400; ++i)
            file->write(QByteArray(1000, char('a' + i % 26)));
    })});
    rows.append({"image writer, some room", qint64(4096), Writing([](QIODevice *file) {
#ifdef __SANITIZE_ADDRESS__
        // The toolkit's PNG writer loses its row buffer when the library
        // under it fails a write: that is no leak of the program's.
        const __lsan::ScopedDisabler toolkitLeak;
#endif
        noiseImage(QSize(200, 200)).save(file, "PNG");
    })});
    rows.append({"XML stream writer, no room", qint64(0), Writing([](QIODevice *file) {
        QXmlStreamWriter writer(file);
        writer.writeStartDocument();
        writer.writeTextElement(QStringLiteral("r"), QStringLiteral("text"));
        writer.writeEndDocument();
    })});
    for (const bool inSite : {false, true}) {
        for (const Row &row : qAsConst(rows)) {
            QTest::newRow(qPrintable(QString::fromLatin1(row.name)
                                     + (inSite ? QStringLiteral(", in a site") : QString())))
                << row.leftFree << row.writing << inSite;
        }
    }
}

void tst_StoredFileWriter::fullDiskKeepsTheOldFile()
{
    QFETCH(qint64, leftFree);
    QFETCH(Writing, writing);
    QFETCH(bool, inSite);
    const QString path = m_disk.path() + QStringLiteral("stored.dat");
    QVERIFY(TestFiles::writeText(path, OldContent));
    QVERIFY2(m_disk.fill(leftFree), qPrintable(m_disk.errorString()));
    const qint64 freeBefore = m_disk.freeBytes();
    QCOMPARE(freeBefore, leftFree);

    {
        StoredFileWriter file(path, inSite ? m_disk.path() : QString());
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

void tst_StoredFileWriter::ownerOnlyMode_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<int>("umask");
    // -1: no old file.
    QTest::addColumn<int>("oldMode");
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<bool>("askedAfterWriting");
    QTest::addColumn<int>("expectedMode");

    for (const QString &fileSystem : {QStringLiteral("unnamed temporaries"), QStringLiteral("named temporaries")}) {
        const QByteArray on = " (" + fileSystem.toLatin1() + ")";
        // Files without secrets keep the mode they always had.
        QTest::newRow("new file, umask 022" + on) << fileSystem << 022 << -1 << false << false << 0644;
        QTest::newRow("old 0644 file" + on) << fileSystem << 022 << 0644 << false << false << 0644;
        QTest::newRow("owner only: new file, umask 022" + on) << fileSystem << 022 << -1 << true << false << 0600;
        QTest::newRow("owner only: new file, umask 0" + on) << fileSystem << 0 << -1 << true << false << 0600;
        QTest::newRow("owner only: old 0644 file" + on) << fileSystem << 022 << 0644 << true << false << 0600;
        QTest::newRow("owner only: old 0666 file, asked after writing" + on)
            << fileSystem << 0 << 0666 << true << true << 0600;
    }
}

void tst_StoredFileWriter::ownerOnlyMode()
{
    QFETCH(QString, fileSystem);
    QFETCH(int, umask);
    QFETCH(int, oldMode);
    QFETCH(bool, ownerOnly);
    QFETCH(bool, askedAfterWriting);
    QFETCH(int, expectedMode);

    QTemporaryDir own;
    const QString folder = rowFolder(fileSystem, own);
    const QString path = folder + QStringLiteral("/settings.xml");
    const mode_t previousMask = ::umask(mode_t(umask));
    const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
    if (oldMode >= 0) {
        QVERIFY(TestFiles::writeText(path, OldContent));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(oldMode)), 0);
    }

    StoredFileWriter file(path);
    if (ownerOnly && !askedAfterWriting)
        QVERIFY(file.restrictToOwner());
    QVERIFY(file.open());
    // Enough to go past the buffers, and a seek back, as an archive writes.
    QCOMPARE(file.write(QByteArray(40000, 'a')), qint64(40000));
    if (ownerOnly && askedAfterWriting)
        QVERIFY(file.restrictToOwner());
    QVERIFY(file.seek(0));
    QCOMPARE(file.write("b"), qint64(1));
    QVERIFY(file.seek(40000));
    QCOMPARE(file.write("<password/>"), qint64(11));
    QVERIFY2(file.commit(), qPrintable(file.errorString()));

    QCOMPARE(TestFiles::modeOf(path), QString::number(expectedMode, 8));
    QCOMPARE(TestFiles::readText(path), "b" + QByteArray(39999, 'a') + "<password/>");
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("settings.xml")});
}

void tst_StoredFileWriter::earlierReaderGetsNothingAfterRestriction_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::newRow("unnamed temporaries") << QStringLiteral("unnamed temporaries");
    QTest::newRow("named temporaries") << QStringLiteral("named temporaries");
}

// Someone who opened the file while it was still readable by others must
// not read the secret written after the file became its owner's only.
void tst_StoredFileWriter::earlierReaderGetsNothingAfterRestriction()
{
    QFETCH(QString, fileSystem);
    QTemporaryDir own;
    const QString folder = rowFolder(fileSystem, own);
    const QString path = folder + QStringLiteral("/user.xml");
    QVERIFY(TestFiles::writeText(path, OldContent));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);

    StoredFileWriter file(path);
    QVERIFY(file.open());
    QCOMPARE(file.write("<user_settings>"), qint64(15));
    // Whatever names the file being written, another reader opens it now.
    QList<std::shared_ptr<QFile>> readers;
    for (const QString &entry : entriesOf(folder)) {
        if (entry == QLatin1String("user.xml"))
            continue;
        auto reader = std::make_shared<QFile>(folder + QLatin1Char('/') + entry);
        QVERIFY(reader->open(QIODevice::ReadOnly));
        readers.append(reader);
    }
    if (fileSystem == QLatin1String("named temporaries"))
        QCOMPARE(readers.size(), 1);
    else
        QCOMPARE(readers.size(), 0);

    QVERIFY(file.restrictToOwner());
    QCOMPARE(file.write("<password val=\"hunter2\"/>"), qint64(25));
    QVERIFY2(file.commit(), qPrintable(file.errorString()));

    QCOMPARE(TestFiles::readText(path), QByteArray("<user_settings><password val=\"hunter2\"/>"));
    QCOMPARE(TestFiles::modeOf(path), QStringLiteral("600"));
    for (const std::shared_ptr<QFile> &reader : qAsConst(readers))
        QVERIFY(!reader->readAll().contains("hunter2"));
}

void tst_StoredFileWriter::otherUserCannotReadOwnerOnlyFile()
{
    // A folder anyone may enter: only the files' own modes keep them.
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
    const mode_t previousMask = ::umask(022);
    const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
    const QString open = dir.filePath(QStringLiteral("page.xml"));
    const QString secret = dir.filePath(QStringLiteral("user.xml"));
    QVERIFY(StoredFileWriter::writeAll(open, "page"));
    StoredFileWriter file(secret);
    file.restrictToOwner();
    QVERIFY(file.open());
    file.write("hunter2");
    QVERIFY(file.commit());

    // The same reader reads the other file: the mode is what refuses it.
    UnprivilegedProcess reader;
    QVERIFY(reader.run(QStringLiteral("cat"), {open}));
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(reader.standardOutput(), QByteArray("page"));
    QVERIFY(reader.run(QStringLiteral("cat"), {secret}));
    QVERIFY(reader.exitCode() != 0);
    QVERIFY2(reader.standardError().contains("Permission denied"), reader.standardError().constData());
    QVERIFY(!reader.standardOutput().contains("hunter2"));
}

void tst_StoredFileWriter::replacedSiteFileKeepsItsOwnerAndGroup_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("byTheAccount");
    for (const QString &writer : siteWriters()) {
        QTest::newRow(qPrintable(writer + QStringLiteral(", root replacing an account's file")))
            << writer << false;
        QTest::newRow(qPrintable(writer + QStringLiteral(", the account replacing its file of a shared group")))
            << writer << true;
    }
}

// A file of a site replaced by a new one under its name keeps the owner and
// group it had, as far as the writer may give them: otherwise it takes its
// writer's own group, and whoever read or wrote it through that group (the
// web server, the other account of a shared site) loses it.
void tst_StoredFileWriter::replacedSiteFileKeepsItsOwnerAndGroup()
{
    QFETCH(QString, writer);
    QFETCH(bool, byTheAccount);
    QTemporaryDir site;
    QVERIFY(openToEveryone(site.path()));
    const QString path = site.filePath(QStringLiteral("page.wpml"));
    QVERIFY(TestFiles::writeText(path, OldContent));
    const QByteArray encoded = QFile::encodeName(path);
    QCOMPARE(::chown(encoded.constData(), UnprivilegedProcess::NobodyId, SharedGroup), 0);
    QCOMPARE(::chmod(encoded.constData(), 0660), 0);

    if (byTheAccount) {
        // The account owns the site's folder, and is of the shared group.
        QCOMPARE(::chown(QFile::encodeName(site.path()).constData(), UnprivilegedProcess::NobodyId,
                         UnprivilegedProcess::NobodyId),
                 0);
        UnprivilegedProcess account;
        account.setGroups({SharedGroup});
        QVERIFY(account.run(QCoreApplication::applicationFilePath(),
                            TestProgram::childArguments(
                                {QString::fromLatin1(ReplacingChildFlag), writer, path, site.path()})));
        QVERIFY2(account.exitCode() == 0, account.standardError().constData());
    } else {
        QString error;
        QVERIFY2(replaceInSite(writer, path, site.path(), &error), qPrintable(error));
    }

    QCOMPARE(TestFiles::readText(path), QByteArray("new"));
    struct stat status;
    QCOMPARE(::stat(encoded.constData(), &status), 0);
    QCOMPARE(uint(status.st_uid), uint(UnprivilegedProcess::NobodyId));
    QCOMPARE(uint(status.st_gid), SharedGroup);
    QCOMPARE(TestFiles::modeOf(path), QStringLiteral("660"));
    QCOMPARE(entriesOf(site.path()), QStringList{QStringLiteral("page.wpml")});
}

void tst_StoredFileWriter::readOnlySiteFileStays_data()
{
    QTest::addColumn<QString>("writer");
    for (const QString &writer : siteWriters())
        QTest::newRow(qPrintable(writer)) << writer;
}

// A file of a site its owner made read-only is not replaced, whether it is
// written alone or with others: the writing fails, naming the file.
void tst_StoredFileWriter::readOnlySiteFileStays()
{
    QFETCH(QString, writer);
    QTemporaryDir site;
    QVERIFY(openToEveryone(site.path()));
    const QString path = site.filePath(QStringLiteral("page.wpml"));
    QVERIFY(TestFiles::writeText(path, OldContent));
    QVERIFY(UnprivilegedProcess::handOver(site.path()));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);

    UnprivilegedProcess owner;
    QVERIFY(owner.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments(
                          {QString::fromLatin1(ReplacingChildFlag), writer, path, site.path()})));
    QCOMPARE(owner.exitCode(), 1);
    QVERIFY2(owner.standardError().contains("page.wpml")
                 && owner.standardError().contains("Permission denied"),
             owner.standardError().constData());
    QCOMPARE(TestFiles::readText(path), OldContent);
    QCOMPARE(TestFiles::modeOf(path), QStringLiteral("444"));
    QCOMPARE(entriesOf(site.path()), QStringList{QStringLiteral("page.wpml")});
}

static int runTestClass(int argc, char *argv[])
{
    // The account's child replaces one file and says whether it could.
    if (argc > 4 && std::strcmp(argv[1], ReplacingChildFlag) == 0) {
        QCoreApplication app(argc, argv);
        QString error;
        if (replaceInSite(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]), &error))
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    tst_StoredFileWriter test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(runTestClass)
#include "tst_storedfilewriter.moc"
