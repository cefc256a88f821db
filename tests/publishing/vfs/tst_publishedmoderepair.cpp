#include "publishing/vfs/publishedmoderepair.h"
#include "publishing/vfs/partfilenames.h"
#include "publishing/vfs/vfsftp.h"
#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "support/othersreading.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

namespace {

// Writes the file with the mode, its folders included.
bool writeWithMode(const QString &file, int mode)
{
    return QDir().mkpath(QFileInfo(file).path()) && TestFiles::writeText(file, "text")
           && ::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0;
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

} // namespace

// The repair of a publication's modes, in a local folder and on vsftpd on
// 127.0.0.1 (the account sees the whole file system and starts in its root
// folder, whose "site" folder the publication is).
class TestPublishedModeRepair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mendsWhatEarlierRunsLeftOnly();
    void goneNamesLoseTheirLeftoversOnly();
    void oldCopyAsideGoesBesideItsFileOnly_data();
    void oldCopyAsideGoesBesideItsFileOnly();
    void sentIntoFoldersFirst_data();
    void sentIntoFoldersFirst();
    void leftoverTheServerKeepsIsTold();
    void showsWhatTheServerLost_data();
    void showsWhatTheServerLost();

private:
    TestAccount m_account;
    VsftpdServer m_ftp;
};

void TestPublishedModeRepair::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::NotConfined | VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
}

void TestPublishedModeRepair::cleanupTestCase()
{
    m_ftp.stop();
    m_account.remove();
}

// Only the published names an earlier run left to their owner alone (600,
// 700) get the published modes: the owner's other choices, the owner's own
// files, links and what they lead to stay as they are. A folder that is not
// there is missing, and the others are mended all the same.
void TestPublishedModeRepair::mendsWhatEarlierRunsLeftOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("site/"));
    const QString outside = dir.filePath(QStringLiteral("outside.html"));
    QVERIFY(writeWithMode(root + "a.html", 0600));
    QVERIFY(writeWithMode(root + "chosen.html", 0640));
    QVERIFY(writeWithMode(root + "mine.html", 0600));
    QVERIFY(writeWithMode(root + "sub/c.html", 0600));
    QVERIFY(writeWithMode(root + "private/d.html", 0600));
    QVERIFY(writeWithMode(outside, 0600));
    QVERIFY(QFile::link(outside, root + "linked.html"));
    QVERIFY(setMode(root + "sub", 0700));
    QVERIFY(setMode(root + "private", 0711));

    VFSLocal transport;
    QVERIFY(transport.connectTo(VFSConnectionInfo(QString(), QString())));
    PublishedModeRepair repair(transport);
    QVERIFY(repair.repair(root, {"a.html", "chosen.html", "linked.html", "sub/c.html",
                                 "private/d.html", "gone/e.html"}));

    QStringList repaired = repair.repaired();
    repaired.sort();
    QCOMPARE(repaired, (QStringList{root + "a.html", root + "private/d.html", root + "sub/",
                                    root + "sub/c.html"}));
    // Gone from its folder's listing: missing, not a folder left unlisted.
    QVERIFY(repair.unreached().isEmpty());
    QCOMPARE(repair.missing(), QStringList{"gone/e.html"});
    const QMap<QString, int> modes{{"a.html", 0644},      {"chosen.html", 0640},
                                   {"mine.html", 0600},   {"sub", 0755},
                                   {"sub/c.html", 0644},  {"private", 0711},
                                   {"private/d.html", 0644}};
    for (auto mode = modes.cbegin(); mode != modes.cend(); ++mode)
        QCOMPARE(int(OthersReading::modeOf(root + mode.key())), mode.value());
    QCOMPARE(int(OthersReading::modeOf(outside)), 0600);
}

// The names the publication no longer holds lose what runs cut short left
// beside them, in folders that hold nothing published any more too; they
// themselves, and the owner's files, keep their modes, and a folder gone
// with them is no folder the repair could not reach.
void TestPublishedModeRepair::goneNamesLoseTheirLeftoversOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("site/"));
    QVERIFY(writeWithMode(root + "kept.html", 0644));
    QVERIFY(writeWithMode(root + "old.html", 0600));
    QVERIFY(writeWithMode(root + "old.html.quillora-part", 0600));
    QVERIFY(writeWithMode(root + "old/form.quillora-old.php", 0600));
    QVERIFY(writeWithMode(root + "old/form.php.quillora-part", 0600));
    QVERIFY(writeWithMode(root + "old/notes.quillora-part.txt", 0600));
    // The part files of uploads under their marks, beside a gone name and a
    // published one; names alike that no upload gives stay.
    QVERIFY(writeWithMode(root + "old.html.0a1b2c3d.quillora-part", 0600));
    QVERIFY(writeWithMode(root + "old/form.9f8e7d6c.quillora-part.php", 0600));
    QVERIFY(writeWithMode(root + "kept.html.00ff00ff.quillora-part", 0600));
    QVERIFY(writeWithMode(root + "kept.html.backup01.quillora-part", 0600));
    QVERIFY(writeWithMode(root + "kept.html.0A1B2C3D.quillora-part", 0600));
    QVERIFY(writeWithMode(root + "notes.0a1b2c3d.quillora-part", 0600));
    // A published name as long as the file system takes, whose part file's
    // name is cut to fit.
    const QString longest = QString(250, QLatin1Char('k')) + QStringLiteral(".html");
    const QString longestPart = PartFileNames::part(root + longest, QStringLiteral("0a1b2c3d"));
    QVERIFY(writeWithMode(root + longest, 0644));
    QVERIFY(writeWithMode(longestPart, 0600));
    QVERIFY(setMode(root + "old", 0700));

    VFSLocal transport;
    QVERIFY(transport.connectTo(VFSConnectionInfo(QString(), QString())));
    PublishedModeRepair repair(transport);
    repair.setGoneNames({"old.html", "old/form.php", "gone/page.html"});
    QVERIFY(repair.repair(root, {"kept.html", longest}));

    QStringList removed = repair.removedLeftovers();
    removed.sort();
    QCOMPARE(removed, (QStringList{root + "kept.html.00ff00ff.quillora-part", longestPart,
                                   root + "old.html.0a1b2c3d.quillora-part",
                                   root + "old.html.quillora-part",
                                   root + "old/form.9f8e7d6c.quillora-part.php",
                                   root + "old/form.php.quillora-part",
                                   root + "old/form.quillora-old.php"}));
    QVERIFY(repair.unreached().isEmpty());
    QVERIFY(repair.repaired().isEmpty());
    QCOMPARE(int(OthersReading::modeOf(root + "old.html")), 0600);
    QCOMPARE(int(OthersReading::modeOf(root + "old")), 0700);
    QVERIFY(QFileInfo::exists(root + "old/notes.quillora-part.txt"));
    for (const char *owners : {"kept.html.backup01.quillora-part",
                               "kept.html.0A1B2C3D.quillora-part", "notes.0a1b2c3d.quillora-part"})
        QVERIFY2(QFileInfo::exists(root + owners), owners);
}

void TestPublishedModeRepair::oldCopyAsideGoesBesideItsFileOnly_data()
{
    QTest::addColumn<QString>("published");
    // The old copy's name, as this version or an earlier one set it aside.
    QTest::addColumn<QString>("aside");
    QTest::addColumn<bool>("fileThere");
    const QString page = QStringLiteral("page.html");
    QTest::newRow("file there") << page << PartFileNames::aside(page) << true;
    QTest::newRow("file missing") << page << PartFileNames::aside(page) << false;
    QTest::newRow("earlier name, file there")
        << QStringLiteral("form.php") << QStringLiteral("form.php.quillora-old") << true;
    QTest::newRow("earlier name, file missing")
        << QStringLiteral("form.php") << QStringLiteral("form.php.quillora-old") << false;
}

// The old copy of a published file, set aside for a new one that never took
// its name, goes with the other leftovers where the file is there; where it
// is missing, the copy is the page's only one, and stays.
void TestPublishedModeRepair::oldCopyAsideGoesBesideItsFileOnly()
{
    QFETCH(QString, published);
    QFETCH(QString, aside);
    QFETCH(bool, fileThere);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("site/"));
    QVERIFY(writeWithMode(root + "other.html", 0644));
    QVERIFY(writeWithMode(root + aside, 0644));
    if (fileThere)
        QVERIFY(writeWithMode(root + published, 0644));

    VFSLocal transport;
    QVERIFY(transport.connectTo(VFSConnectionInfo(QString(), QString())));
    PublishedModeRepair repair(transport);
    QVERIFY(repair.repair(root, {published, QStringLiteral("other.html")}));
    QCOMPARE(QFileInfo::exists(root + aside), !fileThere);
    QCOMPARE(repair.missing(), fileThere ? QStringList() : QStringList{published});
}

void TestPublishedModeRepair::sentIntoFoldersFirst_data()
{
    QTest::addColumn<int>("sentFolderMode");
    QTest::addColumn<int>("listings");
    QTest::addColumn<int>("otherFolderMode");
    // Earlier runs onto a server that gives the published modes got them too.
    QTest::newRow("sent-into folder sound") << 0644 << 3 << 0600;
    // Not all of them did: every folder's modes are mended.
    QTest::newRow("owner-only file in the sent-into folder") << 0600 << 3 << 0644;
}

// After sending onto a server that gave the files the published mode, the
// modes in the folders the run sent into are mended; those of the others
// only when one of those held a name left owner-only. Every folder is
// listed all the same, for what runs cut short left there.
void TestPublishedModeRepair::sentIntoFoldersFirst()
{
    QFETCH(int, sentFolderMode);
    QFETCH(int, listings);
    QFETCH(int, otherFolderMode);
    const QString site = m_account.rootPath() + QStringLiteral("/site/");
    QDir(site).removeRecursively();
    QVERIFY(writeWithMode(site + "new/kept.html", sentFolderMode));
    QVERIFY(writeWithMode(site + "old/x.html", 0600));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());

    VFSFTP transport;
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
    QVERIFY(transport.connectTo(info));
    QVERIFY2(transport.putData("sent", site + "new/sent.html", true),
             qPrintable(transport.errorString()));
    QVERIFY(transport.serverGivesPublishedModes());

    m_ftp.markLog();
    PublishedModeRepair repair(transport);
    repair.setSentInto({QStringLiteral("new/")});
    QVERIFY2(repair.repair(site, {"new/sent.html", "new/kept.html", "old/x.html"}),
             qPrintable(transport.errorString()));
    QCOMPARE(m_ftp.loggedCommands().filter(QRegularExpression(QStringLiteral("^LIST"))).size(),
             listings);
    QCOMPARE(int(OthersReading::modeOf(site + "new/kept.html")), 0644);
    QCOMPARE(int(OthersReading::modeOf(site + "new/sent.html")), 0644);
    QCOMPARE(int(OthersReading::modeOf(site + "old/x.html")), otherFolderMode);
}

// A leftover of a cut run in a folder the account may not write in (the
// owner's, 755) stays, with the server's refusal; the other folders lose
// theirs and get their modes all the same.
void TestPublishedModeRepair::leftoverTheServerKeepsIsTold()
{
    const QString site = m_account.rootPath() + QStringLiteral("/site/");
    QDir(site).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site/open")).isEmpty());
    QVERIFY(writeWithMode(site + "closed/gate.php", 0644));
    QVERIFY(writeWithMode(site + "closed/gate.quillora-part.php", 0644));
    QVERIFY(writeWithMode(site + "open/page.html", 0600));
    QVERIFY(writeWithMode(site + "open/page.html.quillora-old", 0644));
    QVERIFY(::chown(QFile::encodeName(site + "open/page.html").constData(),
                    QFileInfo(site + "open").ownerId(), QFileInfo(site + "open").groupId())
            == 0);

    VFSFTP transport;
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
    QVERIFY(transport.connectTo(info));
    PublishedModeRepair repair(transport);
    QVERIFY2(repair.repair(site, {"closed/gate.php", "open/page.html"}),
             qPrintable(transport.errorString()));
    QCOMPARE(repair.removedLeftovers(), QStringList{site + "open/page.html.quillora-old"});
    QCOMPARE(repair.keptLeftovers().keys(), QStringList{site + "closed/gate.quillora-part.php"});
    QVERIFY(!repair.keptLeftovers().first().isEmpty());
    QVERIFY(QFileInfo::exists(site + "closed/gate.quillora-part.php"));
    QVERIFY(!QFileInfo::exists(site + "open/page.html.quillora-old"));
    QCOMPARE(int(OthersReading::modeOf(site + "open/page.html")), 0644);
}

void TestPublishedModeRepair::showsWhatTheServerLost_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("missing");
    for (const QString &transport : {QStringLiteral("folder"), QStringLiteral("FTP")}) {
        const QString name = transport + QStringLiteral(", ");
        QTest::newRow(qPrintable(name + QStringLiteral("nothing")))
            << transport << QStringList() << QStringList();
        // A copy or a synchronisation tool that leaves dot files out.
        QTest::newRow(qPrintable(name + QStringLiteral("the dot files")))
            << transport << QStringList{".htZuPrivateKey.php", ".htaccess", "blog/.htaccess"}
            << QStringList{".htZuPrivateKey.php", ".htaccess", "blog/.htaccess"};
        QTest::newRow(qPrintable(name + QStringLiteral("a script and a page")))
            << transport << QStringList{"zuPrivateData.php", "page.html"}
            << QStringList{"zuPrivateData.php", "page.html"};
        // All it held, its sub-folders' files too, without listing them.
        QTest::newRow(qPrintable(name + QStringLiteral("a folder")))
            << transport << QStringList{"blog/"}
            << QStringList{"blog/.htaccess", "blog/blog.php", "blog/deep/x.js"};
        // Listed before its parent, as a folder the run sent into is.
        QTest::newRow(qPrintable(name + QStringLiteral("a sent-into folder")))
            << transport << QStringList{"sent/"} << QStringList{"sent/new.html"};
        // The whole published folder, gone with every name it held.
        QTest::newRow(qPrintable(name + QStringLiteral("the site's folder")))
            << transport << QStringList{"/"}
            << QStringList{".htZuPrivateKey.php", ".htaccess",      "zuPrivateData.php",
                           "page.html",           "blog/.htaccess", "blog/blog.php",
                           "blog/deep/x.js",      "sent/new.html"};
    }
}

// Whatever a listing does not show of the published names is missing: a
// removal on the server, a copy that left names out. What the server
// shows, the owner's own files among it, is not.
void TestPublishedModeRepair::showsWhatTheServerLost()
{
    QFETCH(QString, transport);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, missing);
    const bool ftp = transport == QLatin1String("FTP");
    QTemporaryDir local;
    const QString site = ftp ? m_account.rootPath() + QStringLiteral("/site/")
                             : local.filePath(QStringLiteral("site/"));
    QDir(site).removeRecursively();
    const QStringList published{".htZuPrivateKey.php", ".htaccess",       "zuPrivateData.php",
                                "page.html",           "blog/.htaccess",  "blog/blog.php",
                                "blog/deep/x.js",      "sent/new.html"};
    for (const QString &name : published)
        QVERIFY(writeWithMode(site + name, 0644));
    QVERIFY(writeWithMode(site + "mine.html", 0644));
    std::unique_ptr<VirtualFileSystem> vfs;
    if (ftp) {
        QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
        VFSConnectionInfo info(m_account.name(), m_account.password());
        info.setProtocol(TransferProtocol::Ftp);
        info.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
        vfs = std::make_unique<VFSFTP>();
        QVERIFY(vfs->connectTo(info));
    } else {
        vfs = std::make_unique<VFSLocal>();
        QVERIFY(vfs->connectTo(VFSConnectionInfo(QString(), QString())));
    }
    for (const QString &name : removed) {
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(site + name).removeRecursively());
        else
            QVERIFY(QFile::remove(site + name));
    }
    PublishedModeRepair repair(*vfs);
    repair.setSentInto({QStringLiteral("sent/")});
    QVERIFY2(repair.repair(site, published), qPrintable(vfs->errorString()));
    QCOMPARE(repair.missing(), missing);
    QVERIFY(repair.unreached().isEmpty());
    vfs->disconnect();
}

QUILLORA_TEST_MAIN(TestPublishedModeRepair)
#include "tst_publishedmoderepair.moc"
