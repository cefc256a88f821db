#include "model/output/gatedsite.h"

#include "support/blogreply.h"
#include "support/curlrequest.h"
#include "support/discardingsendmail.h"
#include "support/earlierblogdatabase.h"
#include "support/nginxserver.h"
#include "support/othersreading.h"
#include "support/phpfpmserver.h"
#include "support/phpwebserver.h"
#include "support/smallfilesystem.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LargeBlog {

using Reply = CurlReply;

// The files opened in one folder since the last look, as the kernel reports
// them: the records a request read or wrote there. A request's opens are
// all reported once its answer came, as the kernel notes each as it opens.
class OpenedFiles
{
public:
    OpenedFiles() = default;
    ~OpenedFiles()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }
    OpenedFiles(const OpenedFiles &) = delete;
    OpenedFiles &operator=(const OpenedFiles &) = delete;

    bool watch(const QString &folder)
    {
        m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        return m_watch >= 0
               && inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), IN_OPEN) >= 0;
    }

    // The files opened, of names that start with prefix when it is given.
    int take(const QByteArray &prefix = QByteArray())
    {
        int opened = 0;
        alignas(inotify_event) char events[4096];
        for (;;) {
            const ssize_t got = ::read(m_watch, events, sizeof events);
            if (got <= 0)
                return opened;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                if ((event->mask & IN_OPEN) && !(event->mask & IN_ISDIR)
                    && (prefix.isEmpty() || (event->len > 0 && QByteArray(event->name).startsWith(prefix))))
                    ++opened;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_watch = -1;
};

// A published site served by one web server, and its records' folder.
struct Host
{
    QString url;
    QString records;
};

// A site with an open blog, published into a folder by the program's
// publisher, served by php's own server (as the account that owns it, with
// workers that answer at once) and by nginx handing its PHP to PHP-FPM,
// whose workers run as "nobody" over 644/755 files and keep the records in
// the folder the hosting notes tell the owner to make. What a blog's first
// page and its count read does not grow with its comments: at 10,000 they
// open the records they open at 1,000, which is the disk's fair measure of
// their time (the benchmark bench_blogpages times them). 10,000 short
// comments take a few megabytes; twenty posts at once from twenty
// addresses are each kept once; a full disk leaves the comments readable.
// A post seldom writes to see whether the disk has room: one look answers
// for the posts that follow.
class TestLargeBlog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tenThousandComments_data();
    void tenThousandComments();
    void postsSeldomLookForRoom_data();
    void postsSeldomLookForRoom();
    void postsAtOnceToANewSiteAreAllKept();
    void commentsAreReadWhileTheDiskIsFull();

private:
    const Host &host(const QString &server) const
    {
        return server == QLatin1String("php") ? m_php : m_nginx;
    }
    Reply blog(const QString &url, const QString &query, const QStringList &extra = {}) const
    {
        return curlRequest(url, QStringLiteral("zu_blog/zu_blog.php?") + query, extra);
    }
    // The blog's count; -1 when it answers none.
    int count(const QString &url, const QStringList &extra = {}) const;
    QJsonObject post(const QString &url, const QString &message, const QString &address) const;
    // Brings the blog to comments through an earlier version's database,
    // which the next request takes in; false, with the reason in error.
    bool fill(const Host &host, int comments, QString *error) const;
    // Twenty visitors of twenty addresses post at once: each comment is
    // kept once, before those that were there, and none of those goes.
    void postAtOnce(const Host &site, const QString &server) const;
    // Whether the servers' logs hold no PHP warning.
    void noPhpWarning() const;

    QString m_previousFolder;
    GatedSite::Site m_site;
    QTemporaryDir m_temporary;
    Host m_php;
    Host m_nginx;
    PhpWebServer m_phpServer;
    PhpFpmServer m_fpm;
    NginxServer m_nginxServer;
};

// curl's arguments of a comment to the open blog of the site at url,
// posted from address, its answer written to reply.
QStringList postArguments(const QString &url, const QString &address, const QString &message,
                          const QString &reply)
{
    return {QStringLiteral("--interface"), address, QStringLiteral("--data-urlencode"),
            QStringLiteral("blog_id=") + GatedSite::openBlog(), QStringLiteral("--data-urlencode"),
            QStringLiteral("author=Ann"), QStringLiteral("--data-urlencode"), QStringLiteral("url="),
            QStringLiteral("--data-urlencode"), QStringLiteral("message=") + message,
            QStringLiteral("-o"), reply, url + QStringLiteral("/zu_blog/zu_blog.php?action=post")};
}

// curl's arguments of posts (each of postArguments()) sent 20 at once.
QStringList atOnce(const QList<QStringList> &posts)
{
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-Z"), QStringLiteral("--parallel-max"),
                          QStringLiteral("20")};
    for (const QStringList &post : posts) {
        if (&post != &posts.first())
            arguments << QStringLiteral("--next");
        arguments << post;
    }
    return arguments;
}

QString privateFolderName()
{
    QString name = QStringLiteral("zu_private_");
    for (int i = 0; i < 4; ++i)
        name += QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                          QLatin1Char('0'));
    return name;
}

void TestLargeBlog::initTestCase()
{
    if (PhpFpmServer::program().isEmpty() || NginxServer::program().isEmpty())
        QSKIP("PHP-FPM or nginx is not installed");
    QVERIFY(m_temporary.isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QString error;
    QVERIFY2(m_site.build(&error), qPrintable(error));
    QVERIFY2(m_site.publish(&error), qPrintable(error));

    // PHP's server: a copy of the site, its records in a folder of the
    // owner's own.
    const QString copy = m_temporary.filePath(QStringLiteral("php/"));
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_site.www(), copy}), 0);
    m_php.records = copy + privateFolderName();
    QVERIFY(QDir().mkdir(m_php.records));
    QVERIFY(::chmod(QFile::encodeName(m_php.records).constData(), 0700) == 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PHP_CLI_SERVER_WORKERS"), QStringLiteral("4"));
    m_phpServer.setEnvironment(environment);
    QVERIFY2(m_phpServer.start(copy, QString(),
                               {DiscardingSendmail::phpSetting(), QStringLiteral("log_errors=1"),
                                QStringLiteral("error_log=") + m_temporary.filePath(QStringLiteral("php.log"))}),
             qPrintable(m_phpServer.errorString()));
    m_php.url = m_phpServer.url();

    // nginx and PHP-FPM: 644 and 755, root's; the folders above let others
    // through; the records in the folder the web server's user owns.
    const QString www = QDir(m_site.www()).absolutePath();
    QVERIFY(OthersReading::openToOthers(www));
    m_nginx.records = www + QLatin1Char('/') + privateFolderName();
    QVERIFY(OthersReading::makeNobodysFolder(m_nginx.records));
    QVERIFY2(m_fpm.start({DiscardingSendmail::phpSetting()}), qPrintable(m_fpm.errorString()));
    QVERIFY2(m_nginxServer.startWithPhp(www, QString(), m_fpm.port()),
             qPrintable(m_nginxServer.errorString()));
    m_nginx.url = m_nginxServer.url();
}

void TestLargeBlog::cleanupTestCase()
{
    noPhpWarning();
    m_fpm.stop();
    m_phpServer.stop();
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

void TestLargeBlog::noPhpWarning() const
{
    const QByteArray logs = TestFiles::readText(m_temporary.filePath(QStringLiteral("php.log")))
                            + m_fpm.errorLog();
    for (const char *kind : {"PHP Warning", "PHP Notice", "PHP Deprecated", "PHP Fatal", "PHP Parse"})
        QVERIFY2(!logs.contains(kind), logs.constData());
}

int TestLargeBlog::count(const QString &url, const QStringList &extra) const
{
    const QJsonObject reply = BlogReply::json(blog(url, QStringLiteral("action=count&blog_id=")
                                                      + GatedSite::openBlog(), extra));
    return reply.value(QStringLiteral("success")).toBool() ? reply.value(QStringLiteral("count")).toInt(-1)
                                                           : -1;
}

QJsonObject TestLargeBlog::post(const QString &url, const QString &message, const QString &address) const
{
    return BlogReply::json(blog(url, QStringLiteral("action=post"),
                         {QStringLiteral("--interface"), address, QStringLiteral("--data-urlencode"),
                          QStringLiteral("blog_id=") + GatedSite::openBlog(),
                          QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
                          QStringLiteral("--data-urlencode"), QStringLiteral("url="),
                          QStringLiteral("--data-urlencode"), QStringLiteral("message=") + message}));
}

bool TestLargeBlog::fill(const Host &host, int comments, QString *error) const
{
    const int before = count(host.url);
    if (before < 0 || before > comments) {
        *error = QStringLiteral("the blog holds %1 comments").arg(before);
        return false;
    }
    const QString database = host.records + QStringLiteral("/blog.sqlite");
    struct stat folder;
    if (!EarlierBlogDatabase::write(database, GatedSite::openBlog(), before, comments,
                                    QStringLiteral("Commentaire"), error))
        return false;
    // Its server's user may remove it.
    if (::stat(QFile::encodeName(host.records).constData(), &folder) != 0
        || ::chown(QFile::encodeName(database).constData(), folder.st_uid, folder.st_gid) != 0) {
        *error = QStringLiteral("the database could not be handed over");
        return false;
    }
    const int after = count(host.url);
    if (after != comments || QFileInfo::exists(database)) {
        *error = QStringLiteral("the blog holds %1 comments, not %2").arg(after).arg(comments);
        return false;
    }
    return true;
}

void TestLargeBlog::tenThousandComments_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("php -S") << QStringLiteral("php");
    QTest::newRow("nginx and PHP-FPM") << QStringLiteral("nginx");
}

// A blog of 10,000 comments: its first page and its count open the
// records they open at 1,000, it takes a few megabytes, and posts at once
// onto it (the last of its records, then a new one) are each kept once.
void TestLargeBlog::tenThousandComments()
{
    QFETCH(QString, server);
    const Host &site = host(server);
    OpenedFiles opened;
    QList<int> opens;
    for (const int comments : {1000, 10000}) {
        QString error;
        QVERIFY2(fill(site, comments, &error), qPrintable(error));
        if (opens.isEmpty())
            QVERIFY(opened.watch(site.records + QStringLiteral("/blog")));
        opened.take();
        const Reply list = blog(site.url, QStringLiteral("action=list&blog_id=") + GatedSite::openBlog());
        opens << opened.take();
        QCOMPARE(BlogReply::json(list).value(QStringLiteral("count")).toInt(), comments);
        const QStringList page = BlogReply::messages(list);
        QCOMPARE(page.size(), 50);
        QCOMPARE(page.first(), QStringLiteral("Commentaire %1").arg(comments - 1));
        QCOMPARE(page.last(), QStringLiteral("Commentaire %1").arg(comments - 50));
        QCOMPARE(count(site.url), comments);
        opens << opened.take();
        qInfo("%d comments: the first page opens %d records, the count %d; %lld KB on disk",
              comments, opens.at(opens.size() - 2), opens.last(),
              TestFiles::diskBytes(site.records + QStringLiteral("/blog")) / 1024);
    }
    QCOMPARE(opens.at(2), opens.at(0));
    QCOMPARE(opens.at(3), opens.at(1));
    // 10,000 short comments, their index and the blog's records.
    QVERIFY2(TestFiles::diskBytes(site.records + QStringLiteral("/blog")) <= 8 << 20,
             qPrintable(QString::number(TestFiles::diskBytes(site.records + QStringLiteral("/blog")))));

    QString error;
    QVERIFY2(fill(site, 10040, &error), qPrintable(error));
    postAtOnce(site, server);
}

void TestLargeBlog::postsSeldomLookForRoom_data()
{
    tenThousandComments_data();
}

// Sixty-four posts, each of a visitor of its own: what a post writes to
// see whether the disk has room (a file of the blog's folder grown and
// given back), a few of them write, not each.
void TestLargeBlog::postsSeldomLookForRoom()
{
    QFETCH(QString, server);
    const Host &site = host(server);
    OpenedFiles opened;
    QVERIFY(opened.watch(site.records + QStringLiteral("/blog")));
    const int before = count(site.url);
    opened.take();
    for (int i = 0; i < 64; ++i)
        QVERIFY(post(site.url, QStringLiteral("Place %1").arg(i), QStringLiteral("127.0.9.%1").arg(i + 1))
                    .value(QStringLiteral("success")).toBool());
    const int looks = opened.take("room");
    QVERIFY2(looks <= 4, qPrintable(QString::number(looks)));
    QCOMPARE(count(site.url), before + 64);
}

// A new copy of the site, without its records folder, on a host whose PHP
// runs as the account that owns it (PHP-FPM's workers, "nobody", own its
// files), behind nginx: 1,000 comments come 20 at once, each of a visitor
// of its own, 20 to a network. The first ones make the records folder at
// once. One records folder is made, every post is answered "success",
// and each comment is listed and counted once.
void TestLargeBlog::postsAtOnceToANewSiteAreAllKept()
{
    QTemporaryDir copy;
    const QString site = copy.path() + QStringLiteral("/site");
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_site.www(), site}), 0);
    for (const QString &records : QDir(site).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs))
        QVERIFY(QDir(site + QLatin1Char('/') + records).removeRecursively());
    QVERIFY(OthersReading::openToOthers(site));
    QVERIFY(UnprivilegedProcess::handOver(site));
    PhpFpmServer fpm;
    QVERIFY2(fpm.start({DiscardingSendmail::phpSetting()}, 20), qPrintable(fpm.errorString()));
    NginxServer nginx;
    QVERIFY2(nginx.startWithPhp(site, QString(), fpm.port()), qPrintable(nginx.errorString()));
    QList<QStringList> arguments;
    QStringList sent;
    for (int i = 0; i < 1000; ++i) {
        sent << QStringLiteral("Nouveau %1").arg(i);
        arguments.append(postArguments(nginx.url(),
                                       QStringLiteral("127.%1.%2.%3").arg(20 + i / 1000).arg(i / 20 % 50).arg(i % 20 + 1),
                                       sent.last(), copy.filePath(QStringLiteral("reply%1").arg(i))));
    }
    QProcess curl;
    curl.start(QStringLiteral("curl"), atOnce(arguments));
    QVERIFY(curl.waitForFinished(300000));
    QCOMPARE(curl.exitCode(), 0);
    int taken = 0;
    for (int i = 0; i < 1000; ++i) {
        const QJsonObject reply = QJsonDocument::fromJson(
            TestFiles::readText(copy.filePath(QStringLiteral("reply%1").arg(i)))).object();
        QVERIFY2(reply.value(QStringLiteral("success")).toBool(),
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(reply.value(QStringLiteral("error")).toString())));
        ++taken;
    }
    qInfo("%d of 1000 posts at once to a new site answered \"success\"", taken);
    QCOMPARE(QDir(site).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs).size(), 1);
    QCOMPARE(count(nginx.url()), 1000);
    QStringList listed;
    QString cursor;
    do {
        const Reply page = blog(nginx.url(), QStringLiteral("action=list&blog_id=%1&from=%2")
                                                .arg(GatedSite::openBlog(), cursor));
        listed << BlogReply::messages(page);
        cursor = BlogReply::json(page).value(QStringLiteral("next")).toString();
    } while (!cursor.isEmpty());
    listed.sort();
    sent.sort();
    QCOMPARE(listed, sent);
    const QByteArray log = fpm.errorLog();
    for (const char *kind : {"PHP Warning", "PHP Notice", "PHP Deprecated", "PHP Fatal", "PHP Parse"})
        QVERIFY2(!log.contains(kind), log.constData());
}

void TestLargeBlog::postAtOnce(const Host &site, const QString &server) const
{
    const int before = count(site.url);
    QVERIFY(before >= 0);
    const QStringList newest =
        BlogReply::messages(blog(site.url, QStringLiteral("action=list&blog_id=") + GatedSite::openBlog()));
    QList<QStringList> arguments;
    QStringList sent;
    for (int i = 0; i < 20; ++i) {
        sent << QStringLiteral("Ensemble %1 %2").arg(server).arg(i);
        arguments.append(postArguments(site.url, QStringLiteral("127.0.0.%1").arg(100 + i), sent.last(),
                                       QStringLiteral("/dev/null")));
    }
    QProcess curl;
    curl.start(QStringLiteral("curl"), atOnce(arguments));
    QVERIFY(curl.waitForFinished(120000));
    QCOMPARE(curl.exitCode(), 0);
    QCOMPARE(count(site.url), before + 20);
    const QStringList page =
        BlogReply::messages(blog(site.url, QStringLiteral("action=list&blog_id=") + GatedSite::openBlog()));
    QStringList posted = page.mid(0, 20);
    posted.sort();
    sent.sort();
    QCOMPARE(posted, sent);
    QCOMPARE(page.mid(20), newest.mid(0, page.size() - 20));
}

// The site's own records folder on a small disk of its own, served by the
// account that owns the site: comments posted, then the disk nearly full,
// where the blog stops taking comments before the other records fail,
// then full. They are listed and counted for a new visitor, whose count
// cannot be kept; a comment of a new visitor is refused, and taken once
// there is room.
void TestLargeBlog::commentsAreReadWhileTheDiskIsFull()
{
    QTemporaryDir copy;
    const QString site = copy.path() + QStringLiteral("/site/");
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_site.www(), site}), 0);
    const QStringList others = QDir(site).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    for (const QString &other : others)
        QVERIFY(QDir(site + other).removeRecursively());
    const QString folder = site + QStringLiteral("zu_private_00112233445566778899aabbccddeeff");
    QVERIFY(QDir().mkpath(folder));
    SmallFileSystem disk(1 << 20, folder);
    QVERIFY2(disk.mount(), qPrintable(disk.errorString()));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
    PhpWebServer server;
    QVERIFY2(server.start(site, QString(),
                          {DiscardingSendmail::phpSetting(), QStringLiteral("log_errors=1"),
                           QStringLiteral("error_log=") + copy.filePath(QStringLiteral("php.log"))}),
             qPrintable(server.errorString()));
    const QString url = server.url();
    for (const char *message : {"Avant", "Avant encore"})
        QVERIFY(post(url, QLatin1String(message), QStringLiteral("127.0.0.1")).value(QStringLiteral("success")).toBool());

    // Nearly full: the blog takes no comment while the other records are
    // still written, as the count of the visitor it refuses.
    QVERIFY(disk.fill(128 << 10));
    const auto counts = [&folder]() {
        QMap<QString, QByteArray> records;
        const QString limits = folder + QStringLiteral("/limits/");
        for (const QString &name : QDir(limits).entryList({QStringLiteral("*.php")}, QDir::Files))
            records.insert(name, TestFiles::readText(limits + name));
        return records;
    };
    const QMap<QString, QByteArray> counted = counts();
    const QJsonObject nearlyFull = post(url, QStringLiteral("Presque"), QStringLiteral("127.0.0.4"));
    QCOMPARE(nearlyFull.value(QStringLiteral("error")).toString(), QStringLiteral("Site cannot take comments now"));
    QVERIFY(counts() != counted);
    QVERIFY(disk.release());

    QVERIFY(disk.fill());
    const QStringList reader{QStringLiteral("--interface"), QStringLiteral("127.0.0.2")};
    const Reply list = blog(url, QStringLiteral("action=list&blog_id=") + GatedSite::openBlog(), reader);
    QVERIFY2(BlogReply::json(list).value(QStringLiteral("success")).toBool(), list.body.constData());
    QCOMPARE(BlogReply::messages(list), QStringList({QStringLiteral("Avant encore"), QStringLiteral("Avant")}));
    QCOMPARE(count(url, reader), 2);
    const QJsonObject refused = post(url, QStringLiteral("Pendant"), QStringLiteral("127.0.0.3"));
    QCOMPARE(refused.value(QStringLiteral("error")).toString(), QStringLiteral("Site cannot take comments now"));
    QCOMPARE(count(url, reader), 2);

    QVERIFY(disk.release());
    QVERIFY(post(url, QStringLiteral("Apr\u00e8s"), QStringLiteral("127.0.0.3")).value(QStringLiteral("success")).toBool());
    QCOMPARE(BlogReply::messages(blog(url, QStringLiteral("action=list&blog_id=") + GatedSite::openBlog(), reader)),
             QStringList({QStringLiteral("Apr\u00e8s"), QStringLiteral("Avant encore"), QStringLiteral("Avant")}));
    server.stop();
    const QByteArray log = TestFiles::readText(copy.filePath(QStringLiteral("php.log")));
    QVERIFY2(!log.contains("PHP "), log.constData());
}

} // namespace LargeBlog

using LargeBlog::TestLargeBlog;

// The full disk is a small file system of the test's own, which only a
// process in a mount namespace of its own may mount.
static int run_tst_largeblog(int argc, char *argv[])
{
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QApplication app(argc, argv);
    TestLargeBlog test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_largeblog)
#include "tst_largeblog.moc"
