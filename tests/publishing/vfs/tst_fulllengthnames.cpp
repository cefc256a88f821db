#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include <sys/syscall.h>

#include "support/heldsystemcalls.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

namespace {

enum class Upload { Data, SmallFile, LargeFile };

// Sends content to target through a transport of the folder site, as a run does.
bool publish(const QString &site, Upload upload, const QByteArray &content, const QString &source,
             const QString &target)
{
    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(site);
    if (!vfs.connectTo(info))
        return false;
    if (upload == Upload::Data)
        return vfs.putData(content, target, true);
    return TestFiles::writeText(source, content) && vfs.putFile(source, target, true);
}

} // namespace

Q_DECLARE_METATYPE(Upload)

class TestFullLengthNames : public QObject
{
    Q_OBJECT

private slots:
    void publishedWithTheLeftoverOfACutRun_data();
    void publishedWithTheLeftoverOfACutRun();
};

void TestFullLengthNames::publishedWithTheLeftoverOfACutRun_data()
{
    QTest::addColumn<Upload>("upload");
    QTest::addColumn<QString>("name");
    const QString page = QString(250, QLatin1Char('a')) + QStringLiteral(".html");
    const QString script = QString(251, QLatin1Char('a')) + QStringLiteral(".php");
    QString accents;
    for (int i = 0; i < 124; ++i)
        accents += QChar(0x00e9);
    accents += QStringLiteral("ab.html");
    QTest::newRow("data, a page of 255 bytes") << Upload::Data << page;
    QTest::newRow("a small file, a script of 255 bytes") << Upload::SmallFile << script;
    QTest::newRow("a large file, two-byte characters") << Upload::LargeFile << accents;
}

// A name of as many bytes as the file system takes is published, through a
// part file beside it; the part file that a run cut before its end leaves
// is found by the next run, which leaves only the file published.
void TestFullLengthNames::publishedWithTheLeftoverOfACutRun()
{
    QFETCH(Upload, upload);
    QFETCH(QString, name);
    QCOMPARE(name.toUtf8().size(), 255);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString source = dir.filePath("source");
    const QString target = site + QLatin1Char('/') + name;
    QVERIFY(QDir().mkpath(site));
    QVERIFY(TestFiles::writeText(target, "old"));
    const QByteArray first(upload == Upload::LargeFile ? 300000 : 2000, 'f');
    const QByteArray second(first.size(), 's');

    // The part file is looked at as it is about to take the target's place.
    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    bool sent = false;
    std::thread run([&] {
        const bool filtered = held.holdThisThread({SYS_rename, SYS_renameat, SYS_renameat2});
        holding.set_value(filtered);
        QEventLoop events;
        sent = filtered && publish(site, upload, first, source, target);
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    QStringList beside;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        if (beside.isEmpty())
            beside = QDir(site).entryList(QDir::Files | QDir::Hidden);
    });
    run.join();
    QVERIFY(sent);
    QCOMPARE(TestFiles::readText(target), first);
    QCOMPARE(QDir(site).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    beside.removeAll(name);
    QCOMPARE(beside.size(), 1);
    const QString partFile = beside.first();
    QVERIFY(partFile.toUtf8().size() <= 255);

    // A run cut while it wrote left its part file, which the next one finds.
    QVERIFY(TestFiles::writeText(site + QLatin1Char('/') + partFile, "cut"));
    QVERIFY(publish(site, upload, second, source, target));
    QCOMPARE(TestFiles::readText(target), second);
    QCOMPARE(QDir(site).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

QUILLORA_TEST_MAIN(TestFullLengthNames)
#include "tst_fulllengthnames.moc"
