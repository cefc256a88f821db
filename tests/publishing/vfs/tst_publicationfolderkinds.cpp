#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/smallfilesystem.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

namespace {

// How the owner named the folder a publication goes into, and what it is.
enum class Kind {
    Plain,
    TrailingSlash,
    DoubledSlashesAndDots,
    SpacesAndNonAscii,
    // A link the owner made ("~/www" leading to "/srv/www").
    OwnersLink,
    // A link among the folder's parents.
    LinkAmongParents,
    // Relative to the program's current folder.
    Relative,
    // "sub/../site", with sub a folder.
    DotDot,
    // "sites/../www", with sites a link into another folder: the www
    // beside the link's target, none beside the link.
    DotDotAcrossALink,
    // Not there yet, nor its parents: the run makes them.
    ToMake,
    // "new/../site", neither there: the run makes both, as "mkdir -p" does.
    DotDotToMake,
    // A memory file system mounted on it.
    MemoryFileSystem,
    // Another folder bound to its name.
    BindMount,
    // Named through the system's links to what the process holds
    // ("/proc/self/cwd/site").
    ThroughProcSelf,
};

// Where an account without special rights publishes to, the folders
// around it made by root.
enum class OwnPlace {
    // Below a folder he may enter but not list, his own folder made there.
    EnteredNotListed,
    // A folder his group may write into, his publication folder to make.
    SharedByAGroup,
    // His link to a folder of his in the group's folder.
    OwnLinkIntoAGroupsFolder,
    // Through the system's link to a folder of root's he may write into
    // ("/var/run" leading to "/run").
    SystemLink,
};

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(OwnPlace)

// A publication into a folder its owner named in any of the ways a user
// without special rights may: every operation of a run succeeds, the
// folder is never taken as lost, and the files land in the folder the
// name leads to.
class TestPublicationFolderKinds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void honestFolderTakesTheRun_data();
    void honestFolderTakesTheRun();
    // Run by an account without special rights.
    void ownAccountsFolderTakesTheRun_data();
    void ownAccountsFolderTakesTheRun();
    // The owner's link leads to a path that cannot be opened.
    void wayStoppedBehindTheOwnersLink_data();
    void wayStoppedBehindTheOwnersLink();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPublicationFolderKinds::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPublicationFolderKinds::honestFolderTakesTheRun_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("plain") << Kind::Plain;
    QTest::newRow("trailing slash") << Kind::TrailingSlash;
    QTest::newRow("doubled slashes and dots") << Kind::DoubledSlashesAndDots;
    QTest::newRow("spaces and non-ASCII") << Kind::SpacesAndNonAscii;
    QTest::newRow("the owner's link") << Kind::OwnersLink;
    QTest::newRow("a link among its parents") << Kind::LinkAmongParents;
    QTest::newRow("relative") << Kind::Relative;
    QTest::newRow("with ..") << Kind::DotDot;
    QTest::newRow("with .. across a link") << Kind::DotDotAcrossALink;
    QTest::newRow("to make, with its parents") << Kind::ToMake;
    QTest::newRow("to make, with .. after a folder to make") << Kind::DotDotToMake;
    QTest::newRow("memory file system") << Kind::MemoryFileSystem;
    QTest::newRow("bind mount") << Kind::BindMount;
    QTest::newRow("through /proc/self") << Kind::ThroughProcSelf;
}

void TestPublicationFolderKinds::honestFolderTakesTheRun()
{
    QFETCH(Kind, kind);
    // The folder as the owner typed it, and the one it leads to.
    QString typed = path("site");
    QString real = path("site");
    std::unique_ptr<SmallFileSystem> memory;
    QByteArray bound;
    const auto unbind = qScopeGuard([&bound] {
        if (!bound.isEmpty())
            ::umount2(bound.constData(), MNT_DETACH);
    });
    const QString previousCurrent = QDir::currentPath();
    const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(previousCurrent); });
    switch (kind) {
    case Kind::Plain:
        QVERIFY(QDir().mkpath(real));
        break;
    case Kind::TrailingSlash:
        QVERIFY(QDir().mkpath(real));
        typed += QLatin1Char('/');
        break;
    case Kind::DoubledSlashesAndDots:
        QVERIFY(QDir().mkpath(real));
        typed = m_dir->path() + QStringLiteral("//./site/./");
        break;
    case Kind::SpacesAndNonAscii:
        real = typed = path(QStringLiteral("mon site \u00e9t\u00e9 \u7f51\u7ad9"));
        QVERIFY(QDir().mkpath(real));
        break;
    case Kind::OwnersLink:
        real = path("srv/www");
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::link(real, typed));
        break;
    case Kind::LinkAmongParents:
        QVERIFY(QDir().mkpath(path("srv/sites/site")));
        QVERIFY(QFile::link(path("srv/sites"), path("sites")));
        typed = path("sites/site");
        real = path("srv/sites/site");
        break;
    case Kind::Relative:
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QDir::setCurrent(m_dir->path()));
        typed = QStringLiteral("site");
        break;
    case Kind::DotDot:
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QDir().mkpath(path("sub")));
        typed = path("sub/../site");
        break;
    case Kind::DotDotAcrossALink:
        real = path("srv/sites/www");
        QVERIFY(QDir().mkpath(path("srv/sites/sites")));
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::link(path("srv/sites/sites"), path("sites")));
        typed = path("sites/../www");
        break;
    case Kind::ToMake:
        real = typed = path("a/b/site");
        break;
    case Kind::DotDotToMake:
        typed = path("new/../site");
        break;
    case Kind::MemoryFileSystem:
        QVERIFY(QDir().mkpath(real));
        memory = std::make_unique<SmallFileSystem>(2 << 20, real);
        QVERIFY2(memory->mount(), qPrintable(memory->errorString()));
        break;
    case Kind::BindMount:
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QDir().mkpath(path("elsewhere")));
        QCOMPARE(::mount(QFile::encodeName(path("elsewhere")).constData(),
                         QFile::encodeName(real).constData(), nullptr, MS_BIND, nullptr),
                 0);
        bound = QFile::encodeName(real);
        break;
    case Kind::ThroughProcSelf:
        if (!QFileInfo(QStringLiteral("/proc/self/cwd")).isDir())
            QSKIP("The system has no /proc");
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QDir::setCurrent(m_dir->path()));
        typed = QStringLiteral("/proc/self/cwd/site");
        break;
    }
    // The folder the test works in is its own (0700), as a home folder is.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0700), 0);
    const QString folder = typed.endsWith(QLatin1Char('/')) ? typed : typed + QLatin1Char('/');
    const QString small = path("small.png");
    const QString large = path("large.bin");
    QVERIFY(TestFiles::writeText(small, "image"));
    QVERIFY(TestFiles::writeText(large, QByteArray(300 * 1024, 'x')));

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(typed);
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putData("page", folder + "page.html", true), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.putFile(small, folder + "images/small.png", true), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.putFile(large, folder + "media/large.bin", true), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.createDirectory(folder + "made/below"), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.setPublishedMode(folder + "page.html"), qPrintable(vfs.errorString()));
    QCOMPARE(vfs.followedMode(folder + "page.html"), int(VirtualFileSystem::PublishedFileMode));
    QVERIFY(vfs.resourceExists(folder + "media/large.bin"));
    QCOMPARE(vfs.getData(folder + "page.html"), QByteArray("page"));
    QStringList listed;
    for (const VirtualFile &entry : vfs.list(folder))
        listed << QFileInfo(QDir::cleanPath(entry.name())).fileName();
    listed.sort();
    QCOMPARE(listed, (QStringList{"images", "made", "media", "page.html"}));
    QVERIFY2(vfs.removeResource(folder + "images/small.png"), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.removeEmptyFolder(folder + "images"), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.removeResource(folder + "made"), qPrintable(vfs.errorString()));
    QVERIFY(!vfs.hasConnectionError());

    // Nothing was made beside the folder, where its name read by its
    // letters would lead.
    if (kind == Kind::DotDotAcrossALink)
        QVERIFY(!QFileInfo::exists(path("www")));
    // The folders above the one the run made keep their own modes.
    struct stat above {};
    QCOMPARE(::stat(QFile::encodeName(m_dir->path()).constData(), &above), 0);
    QCOMPARE(int(above.st_mode & 07777), 0700);
    const QString where = kind == Kind::BindMount ? path("elsewhere") : real;
    QCOMPARE(TestFiles::readText(where + "/page.html"), QByteArray("page"));
    QCOMPARE(QFileInfo(where + "/media/large.bin").size(), qint64(300 * 1024));
    QCOMPARE(QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"media", "page.html"}));
}

void TestPublicationFolderKinds::ownAccountsFolderTakesTheRun_data()
{
    QTest::addColumn<OwnPlace>("place");
    QTest::newRow("below a folder entered, not listed") << OwnPlace::EnteredNotListed;
    QTest::newRow("in a folder shared by a group") << OwnPlace::SharedByAGroup;
    QTest::newRow("his link into a group's folder") << OwnPlace::OwnLinkIntoAGroupsFolder;
    QTest::newRow("through a system link") << OwnPlace::SystemLink;
}

void TestPublicationFolderKinds::ownAccountsFolderTakesTheRun()
{
    QFETCH(OwnPlace, place);
    if (::geteuid() != 0)
        QSKIP("Root makes the folders around the account's own");
    const struct passwd *account = ::getpwnam("nobody");
    QVERIFY(account);
    const uid_t user = account->pw_uid;
    const gid_t group = account->pw_gid;
    const auto chown = [](const QString &path, uid_t owner, gid_t group) {
        return ::lchown(QFile::encodeName(path).constData(), owner, group) == 0;
    };
    const auto chmod = [](const QString &path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    QVERIFY(chmod(m_dir->path(), 0711));
    QString typed;
    QString real;
    switch (place) {
    case OwnPlace::EnteredNotListed:
        QVERIFY(QDir().mkpath(path("home/his")));
        QVERIFY(chmod(path("home"), 0711));
        QVERIFY(chown(path("home/his"), user, group));
        real = typed = path("home/his/www/site");
        break;
    case OwnPlace::SharedByAGroup:
        QVERIFY(QDir().mkpath(path("web")));
        QVERIFY(chown(path("web"), 0, group));
        QVERIFY(chmod(path("web"), 02775));
        real = typed = path("web/site");
        break;
    case OwnPlace::OwnLinkIntoAGroupsFolder:
        QVERIFY(QDir().mkpath(path("web/his")));
        QVERIFY(QDir().mkpath(path("home/his")));
        QVERIFY(chown(path("web"), 0, group));
        QVERIFY(chmod(path("web"), 02775));
        QVERIFY(chown(path("web/his"), user, group));
        QVERIFY(chown(path("home/his"), user, group));
        QVERIFY(QFile::link(path("web/his"), path("home/his/www")));
        QVERIFY(chown(path("home/his/www"), user, group));
        typed = path("home/his/www/site");
        real = path("web/his/site");
        break;
    case OwnPlace::SystemLink:
        QVERIFY(QDir().mkpath(path("run/user/his")));
        QVERIFY(QDir().mkpath(path("var")));
        QVERIFY(chown(path("run/user/his"), user, group));
        QVERIFY(chmod(path("run/user/his"), 0700));
        QVERIFY(QFile::link(QStringLiteral("../run"), path("var/run")));
        typed = path("var/run/user/his/site");
        real = path("run/user/his/site");
        break;
    }
    const QString small = path("small.png");
    QVERIFY(TestFiles::writeText(small, "image"));
    QVERIFY(chmod(small, 0644));

    // Published as the account itself, for as long as the run lasts.
    QCOMPARE(::setegid(group), 0);
    QCOMPARE(::seteuid(user), 0);
    bool done = false;
    QString failure;
    {
        const auto asRoot = qScopeGuard([] {
            (void)::seteuid(0);
            (void)::setegid(0);
        });
        VFSLocal vfs;
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(typed);
        const QString folder = typed + QLatin1Char('/');
        done = vfs.connectTo(info) && vfs.putData("page", folder + "page.html", true)
               && vfs.putFile(small, folder + "images/small.png", true)
               && vfs.createDirectory(folder + "made/below")
               && vfs.setPublishedMode(folder + "page.html")
               && vfs.removeResource(folder + "made") && !vfs.hasConnectionError();
        failure = vfs.errorString();
    }
    QVERIFY2(done, qPrintable(failure));
    QCOMPARE(TestFiles::readText(real + "/page.html"), QByteArray("page"));
    QCOMPARE(TestFiles::readText(real + "/images/small.png"), QByteArray("image"));
    QVERIFY(!QFileInfo::exists(real + "/made"));
}

void TestPublicationFolderKinds::wayStoppedBehindTheOwnersLink_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("stoppedAt");
    QTest::newRow("a file on the target's way") << "srv/file/site" << "srv/file";
    QTest::newRow("a folder missing on the target's way") << "srv/gone/site" << "srv/gone";
}

// The owner's link "www" leads where the run cannot go: the run is told
// which name on the link's way stopped it, not only that his link did.
void TestPublicationFolderKinds::wayStoppedBehindTheOwnersLink()
{
    QFETCH(QString, target);
    QFETCH(QString, stoppedAt);
    QVERIFY(QDir().mkpath(path("srv")));
    QVERIFY(TestFiles::writeText(path("srv/file"), "not a folder"));
    QVERIFY(QFile::link(path(target), path("www")));

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(path("www/site"));
    QVERIFY(vfs.connectTo(info));
    QVERIFY(!vfs.putData("page", path("www/site/page.html"), true));
    const QString failure = vfs.errorString();
    QVERIFY2(failure.startsWith(QDir::toNativeSeparators(path(stoppedAt)) + " "),
             qPrintable(failure));
    QCOMPARE(QDir(path("srv")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"file"});
}

static int run_tst_publicationfolderkinds(int argc, char *argv[])
{
    // The memory file system and the bind mount are mounted for the test.
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    TestPublicationFolderKinds test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_publicationfolderkinds)
#include "tst_publicationfolderkinds.moc"
