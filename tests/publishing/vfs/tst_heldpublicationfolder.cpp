#include "publishing/vfs/heldpublicationfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include "support/heldsystemcalls.h"
#include "support/othersreading.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

class TestHeldPublicationFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void failureTextNamesWhatWasAsked_data();
    void failureTextNamesWhatWasAsked();
    void withoutProcReachedByTheFolderFollowed();
    void folderSwappedAsItIsMade_data();
    void folderSwappedAsItIsMade();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHeldPublicationFolder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestHeldPublicationFolder::failureTextNamesWhatWasAsked_data()
{
    // In every column, "%N" stands for the number of the descriptor held;
    // in the texts, "%R" for the path asked as it was reached, "%A" for the
    // path asked and "%F" for the folder. A relative folder or path lies in
    // the test's folder.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString open = QStringLiteral("Cannot open %R for output: No space left on device");
    const QString opened = QStringLiteral("Cannot open %A for output: No space left on device");
    QTest::newRow("a file") << "site" << "site/page.html.quillora-part" << open << opened;
    QTest::newRow("the folder itself") << "site" << "site" << open << opened;
    QTest::newRow("a back-slash and a digit in the folder's name")
        << "site\\1" << "site\\1/page.html" << open << opened;
    QTest::newRow("the held path's text in a file's name")
        << "site" << "site/proc/self/fd/%N/page.html" << open << opened;
    QTest::newRow("a descriptor that the held one's number begins")
        << "site" << "site/page.html" << "%R, not /proc/self/fd/%N5/page.html"
        << "%A, not /proc/self/fd/%N5/page.html";
    QTest::newRow("the held path's text in the folder's name, named by it")
        << "proc/self/fd/%N" << "proc/self/fd/%N/page.html"
        << "The folder %F takes no writes: %A could not be written, %R was not opened"
        << "The folder %F takes no writes: %A could not be written, %A was not opened";
    QTest::newRow("the root, itself") << "/" << "/" << open << opened;
    QTest::newRow("the root, a file") << "/" << "/page.html" << open << opened;
}

// What the system says of a path reached through the folder held names
// the path as it was asked, and leaves alone any text that only looks
// like such a path: a part of a name, another descriptor, the owner's own
// paths.
void TestHeldPublicationFolder::failureTextNamesWhatWasAsked()
{
    QFETCH(QString, folder);
    QFETCH(QString, asked);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("The system shows no descriptors of the process");
    // The folder is held at the lowest descriptor free, which a first
    // folder held and let go shows.
    QVERIFY(QDir().mkpath(path("probe")));
    HeldPublicationFolder held;
    held.reset(path("probe"));
    const QString prefix = QStringLiteral("/proc/self/fd/");
    const QString probe = held.reach(path("probe"));
    QVERIFY2(probe.startsWith(prefix), qPrintable(probe));
    const QString number = probe.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
    const auto inTest = [&](const QString &name) {
        const QString filled = QString(name).replace(QLatin1String("%N"), number);
        return filled.startsWith(QLatin1Char('/')) ? filled : path(filled);
    };
    const QString folderPath = inTest(folder);
    const QString askedPath = inTest(asked);
    QVERIFY(QDir().mkpath(folderPath));
    held.reset(folderPath);
    const QString reached = held.reach(askedPath);
    QVERIFY2(reached.startsWith(prefix + number + QLatin1Char('/')), qPrintable(reached));

    const auto filled = [&](const QString &line) {
        return QString(line)
            .replace(QLatin1String("%N"), number)
            .replace(QLatin1String("%R"), reached)
            .replace(QLatin1String("%A"), askedPath)
            .replace(QLatin1String("%F"), folderPath);
    };
    QCOMPARE(held.named(filled(text)), filled(expected));
}

// Where the system has no /proc, a folder named across a link with ".."
// ("sites/../www") is reached by the path the system followed to it: the
// files' writers, which clean a path by its letters, take it where the
// name leads. What the system says of such a path names it as it was
// asked.
void TestHeldPublicationFolder::withoutProcReachedByTheFolderFollowed()
{
    if (QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("The system shows the descriptors of the process: they are reached through it");
    QVERIFY(QDir().mkpath(path("srv/sites/sites")));
    QVERIFY(QDir().mkpath(path("srv/sites/www")));
    QVERIFY(QFile::link(path("srv/sites/sites"), path("sites")));
    const QString real = QFileInfo(path("srv/sites/www")).canonicalFilePath();
    HeldPublicationFolder held;
    held.reset(path("sites/../www"));
    const QString asked = path("sites/../www/media/page.html");
    const QString reached = held.reach(asked);
    QCOMPARE(reached, real + "/media/page.html");
    QCOMPARE(held.reach(path("sites/../www/media/")), real + "/media/");
    QCOMPARE(held.named("Cannot open " + reached + ".part for output"),
             "Cannot open " + asked + ".part for output");
    // The link led elsewhere meanwhile: the folder held is lost.
    QVERIFY(QFile::remove(path("sites")));
    QVERIFY(QFile::link(path("srv"), path("sites")));
    QCOMPARE(held.reach(asked), QString());
    QVERIFY(held.isLost());
}

void TestHeldPublicationFolder::folderSwappedAsItIsMade_data()
{
    // Relative to the test's folder.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reached");
    QTest::addColumn<QString>("made");
    QTest::newRow("below the folder held") << "site" << "site/new/deeper" << "site/new";
    QTest::newRow("on the way to the folder") << "new/site" << "new/site" << "new";
}

// A folder the walk makes is moved away by whoever may write where it is
// made, before the walk opens it, and one of the owner's own private
// folders put at its name: that one keeps its mode, and what it holds
// stays the owner's.
void TestHeldPublicationFolder::folderSwappedAsItIsMade()
{
    QFETCH(QString, folder);
    QFETCH(QString, reached);
    QFETCH(QString, made);
    QVERIFY(QDir().mkpath(path("site")));
    QVERIFY(QDir().mkpath(path("private")));
    QVERIFY(TestFiles::writeText(path("private/secret.txt"), "secret"));
    QCOMPARE(::chmod(QFile::encodeName(path("private")).constData(), 0700), 0);

    // The makings of folders and the openings of folders are held.
    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    std::atomic<bool> making{false};
    std::thread run([&] {
        const bool filtered = held.holdThisThread({SYS_mkdirat, SYS_openat}, 2,
                                                  unsigned(O_DIRECTORY | S_IRWXU));
        holding.set_value(filtered);
        if (filtered) {
            HeldPublicationFolder publication;
            publication.reset(path(folder));
            making = true;
            publication.reach(path(reached), true, 0755);
        }
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    bool madeOne = false;
    bool swapped = false;
    held.letEachGoOn([&] { return ended.load(); }, [&](int number) {
        if (!making || swapped)
            return;
        if (number == SYS_mkdirat) {
            madeOne = true;
        } else if (madeOne && number == SYS_openat) {
            swapped = std::rename(QFile::encodeName(path(made)).constData(),
                                  QFile::encodeName(path("moved")).constData())
                          == 0
                      && std::rename(QFile::encodeName(path("private")).constData(),
                                     QFile::encodeName(path(made)).constData())
                             == 0;
        }
    });
    run.join();

    QVERIFY(swapped);
    QCOMPARE(int(OthersReading::modeOf(path(made)) & 07777), 0700);
    QCOMPARE(TestFiles::readText(path(made + "/secret.txt")), QByteArray("secret"));
}

QUILLORA_TEST_MAIN(TestHeldPublicationFolder)
#include "tst_heldpublicationfolder.moc"
