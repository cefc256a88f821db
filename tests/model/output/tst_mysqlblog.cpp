#include "model/output/gatedsite.h"

#include "support/blogreply.h"
#include "support/curlrequest.h"
#include "support/discardingsendmail.h"
#include "support/mariadbserver.h"
#include "support/nginxserver.h"
#include "support/othersreading.h"
#include "support/phpfpmserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace MysqlBlog {

using Reply = CurlReply;

// A site whose open blog keeps its comments in MariaDB (the web space's
// MySQL settings), published into a folder by the program's publisher and
// served by Debian's nginx and PHP-FPM, as many workers as visitors post at
// once, which run as another user than the site's files' owner. What a
// blog's first page and its count read does not grow with its comments:
// at 10,000 and 20,000 they read the rows they read at 1,000, as the
// server counts the rows it reads, which is the fair measure of their time
// (the benchmark bench_blogpages times them). Posts at once never pass the
// daily bound, and each one that passes it is kept and counted once, to a
// blog whose counts are not made yet as to a large one; a table an earlier
// version made gets what it lacks; the owner changes many comments at
// once, and the counts follow.
class TestMysqlBlog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void rowsReadDoNotGrowWithTheBlog();
    void postsAtOnceNeverPassTheDailyBound();
    void postsAtOnceAreAllKept_data();
    void postsAtOnceAreAllKept();
    void tableOfAnEarlierVersionIsCompleted();
    void ownerChangesManyAtOnce();

private:
    Reply blog(const QString &query, const QStringList &extra = {}) const
    {
        return curlRequest(m_nginx.url(), QStringLiteral("zu_blog/zu_blog.php?") + query, extra);
    }
    QJsonObject list() const
    {
        return BlogReply::json(blog(QStringLiteral("action=list&blog_id=") + GatedSite::openBlog()));
    }
    int count() const;
    QJsonObject post(const QString &message, const QString &address) const;
    // Visitors of twenty networks, one from each of addresses, post at
    // once: their replies, in order.
    QList<QJsonObject> postAtOnce(const QStringList &addresses, const QString &message);
    // Starts their posts; the process sending them.
    std::unique_ptr<QProcess> startPosts(const QStringList &addresses, const QString &message);
    // The replies of the posts to addresses that curl sent, once it ended.
    QList<QJsonObject> replies(QProcess &curl, const QStringList &addresses);
    // The sessions of the server that wait for a lock.
    int waitingTransactions();
    // Posts to the owner's page; its text.
    QByteArray admin(const QList<QPair<QString, QString>> &fields) const;
    // Adds comments of the open blog, the first numbered from, created
    // later one after the other from created, of network; their counts
    // are made again by the next request.
    bool add(int from, int to, qint64 created, const QString &network = QString(), int visible = 1);
    // The rows the server read so far.
    qint64 rowsRead();
    // Whether the kept counts of the open blog are its comments'.
    void countsAreTheRows();

    QString m_previousFolder;
    GatedSite::Site m_site;
    MariaDbServer m_database;
    PhpFpmServer m_fpm;
    NginxServer m_nginx;
    QTemporaryDir m_temporary;
    QString m_token;
};

const QString Database = QStringLiteral("zu_blog_test");

void TestMysqlBlog::initTestCase()
{
    QVERIFY(m_temporary.isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY2(m_database.start(), qPrintable(m_database.errorString()));
    QVERIFY2(m_database.execute(QStringLiteral("CREATE DATABASE %1;").arg(Database)),
             qPrintable(m_database.errorString()));
    QString error;
    QVERIFY2(m_site.build(&error), qPrintable(error));
    m_site.useMariaDb(m_database.port(), Database);
    QVERIFY2(m_site.publish(&error), qPrintable(error));
    for (const QString &name : QDir(m_site.www()).entryList(QDir::Files | QDir::Hidden)) {
        static const QRegularExpression identifier(QStringLiteral("\\$zuSpecialIdentifier=\"([^\"]+)\""));
        const QRegularExpressionMatch found =
            identifier.match(QString::fromUtf8(TestFiles::readText(m_site.www() + name)));
        if (name.endsWith(QLatin1String("htZuGlobalFunction.php")) && found.hasMatch())
            m_token = QString::fromLatin1(
                QCryptographicHash::hash(found.captured(1).toUtf8(), QCryptographicHash::Md5).toHex());
    }
    QVERIFY(!m_token.isEmpty());
    // The site's files 644 and 755, root's, the folders above it letting
    // others through; the records in a folder the web server's user owns.
    const QString www = QDir(m_site.www()).absolutePath();
    QVERIFY(OthersReading::openToOthers(www));
    QVERIFY(OthersReading::makeNobodysFolder(www + QStringLiteral("/zu_private_0a1b2c3d4e5f60718293a4b5c6d7e8f9")));
    // As many workers as visitors post at once: their transactions meet.
    QVERIFY2(m_fpm.start({DiscardingSendmail::phpSetting()}, 20), qPrintable(m_fpm.errorString()));
    QVERIFY2(m_nginx.startWithPhp(www, QString(), m_fpm.port()), qPrintable(m_nginx.errorString()));
    // The first request makes the tables.
    QCOMPARE(count(), 0);
}

void TestMysqlBlog::cleanupTestCase()
{
    // Any fault PHP logged fails the test.
    m_fpm.stop();
    m_database.stop();
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

void TestMysqlBlog::init()
{
    QVERIFY2(m_database.execute(QStringLiteral("DELETE FROM %1.zu_blog_comments; DELETE FROM "
                                               "%1.zu_blog_counts;")
                                    .arg(Database)),
             qPrintable(m_database.errorString()));
    // Each test is a visitor of its own.
    for (const QString &folder : QDir(m_site.www()).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs))
        QDir(m_site.www() + folder + QStringLiteral("/limits")).removeRecursively();
}

int TestMysqlBlog::count() const
{
    const QJsonObject reply = BlogReply::json(blog(QStringLiteral("action=count&blog_id=") + GatedSite::openBlog()));
    return reply.value(QStringLiteral("success")).toBool() ? reply.value(QStringLiteral("count")).toInt(-1)
                                                           : -1;
}

QJsonObject TestMysqlBlog::post(const QString &message, const QString &address) const
{
    return BlogReply::json(blog(QStringLiteral("action=post"),
                                {QStringLiteral("--interface"), address, QStringLiteral("--data-urlencode"),
                                 QStringLiteral("blog_id=") + GatedSite::openBlog(),
                                 QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
                                 QStringLiteral("--data-urlencode"), QStringLiteral("url="),
                                 QStringLiteral("--data-urlencode"), QStringLiteral("message=") + message}));
}

QList<QJsonObject> TestMysqlBlog::postAtOnce(const QStringList &addresses, const QString &message)
{
    const std::unique_ptr<QProcess> curl = startPosts(addresses, message);
    return replies(*curl, addresses);
}

std::unique_ptr<QProcess> TestMysqlBlog::startPosts(const QStringList &addresses, const QString &message)
{
    // Every connection at once: by itself curl waits for the first answer
    // to see whether it could share the first connection.
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-Z"), QStringLiteral("--parallel-immediate"),
                          QStringLiteral("--parallel-max"), QString::number(addresses.size())};
    for (int i = 0; i < addresses.size(); ++i) {
        if (i > 0)
            arguments << QStringLiteral("--next");
        arguments << QStringLiteral("--interface") << addresses.at(i)
                  << QStringLiteral("--data-urlencode") << QStringLiteral("blog_id=") + GatedSite::openBlog()
                  << QStringLiteral("--data-urlencode") << QStringLiteral("author=Ann")
                  << QStringLiteral("--data-urlencode") << QStringLiteral("url=")
                  << QStringLiteral("--data-urlencode") << QStringLiteral("message=%1 %2").arg(message).arg(i)
                  << QStringLiteral("-o") << m_temporary.filePath(QStringLiteral("reply%1").arg(i))
                  << m_nginx.url() + QStringLiteral("/zu_blog/zu_blog.php?action=post");
    }
    auto curl = std::make_unique<QProcess>();
    curl->start(QStringLiteral("curl"), arguments);
    return curl;
}

QList<QJsonObject> TestMysqlBlog::replies(QProcess &curl, const QStringList &addresses)
{
    QList<QJsonObject> replies;
    if (!curl.waitForFinished(300000) || curl.exitCode() != 0)
        return replies;
    for (int i = 0; i < addresses.size(); ++i)
        replies << QJsonDocument::fromJson(
                       TestFiles::readText(m_temporary.filePath(QStringLiteral("reply%1").arg(i))))
                       .object();
    return replies;
}

int TestMysqlBlog::waitingTransactions()
{
    // Each of them runs a statement that does not end; the session that
    // holds the lock runs none.
    return m_database.query(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                           "WHERE COMMAND IN ('Query', 'Execute') AND INFO IS NOT NULL "
                                           "AND ID <> CONNECTION_ID()"))
        .toInt();
}

QByteArray TestMysqlBlog::admin(const QList<QPair<QString, QString>> &fields) const
{
    QStringList arguments;
    for (const auto &field : fields)
        arguments << QStringLiteral("--data-urlencode") << field.first + QLatin1Char('=') + field.second;
    arguments << QStringLiteral("--data-urlencode") << QStringLiteral("token=") + m_token;
    return curlRequest(m_nginx.url(), QStringLiteral("zu_admin.php?page=blog&list_id=%1&token=%2")
                                        .arg(GatedSite::openBlog(), m_token),
                       arguments)
        .body;
}

bool TestMysqlBlog::add(int from, int to, qint64 created, const QString &network, int visible)
{
    return m_database.execute(
        QStringLiteral("USE %1; INSERT INTO zu_blog_comments (blog_id, author, url, message, created, "
                       "visible, network) SELECT '%2', 'Ann', '', CONCAT('Commentaire ', seq), %3 + seq, "
                       "%4, '%5' FROM seq_%6_to_%7; DELETE FROM zu_blog_counts;")
            .arg(Database, GatedSite::openBlog())
            .arg(created - from)
            .arg(visible)
            .arg(network)
            .arg(from)
            .arg(to - 1));
}

qint64 TestMysqlBlog::rowsRead()
{
    // Every row a table or index handed the server, by any way of reading.
    const QStringList lines = m_database.query(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Handler_read%'"))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    qint64 rows = 0;
    for (const QString &line : lines)
        rows += line.split(QLatin1Char('\t')).value(1).trimmed().toLongLong();
    return rows;
}

void TestMysqlBlog::countsAreTheRows()
{
    const QString rows = m_database.query(
        QStringLiteral("SELECT SUM(visible = 1), COUNT(*) FROM %1.zu_blog_comments WHERE blog_id = '%2'")
            .arg(Database, GatedSite::openBlog()));
    const QString kept = m_database.query(
        QStringLiteral("SELECT shown, total FROM %1.zu_blog_counts WHERE blog_id = '%2'")
            .arg(Database, GatedSite::openBlog()));
    QCOMPARE(kept.trimmed(), rows.trimmed());
}

void TestMysqlBlog::rowsReadDoNotGrowWithTheBlog()
{
    QList<qint64> pages;
    QList<qint64> counts;
    int filled = 0;
    for (const int comments : {1000, 10000, 20000}) {
        QVERIFY2(add(filled, comments, 1700000000), qPrintable(m_database.errorString()));
        filled = comments;
        // The counts, made again once from the comments.
        QCOMPARE(count(), comments);
        const qint64 before = rowsRead();
        const QJsonObject page = list();
        const qint64 listed = rowsRead();
        QCOMPARE(count(), comments);
        counts << rowsRead() - listed;
        pages << listed - before;
        QCOMPARE(page.value(QStringLiteral("count")).toInt(), comments);
        QCOMPARE(page.value(QStringLiteral("comments")).toArray().size(), 50);
        QCOMPARE(page.value(QStringLiteral("comments")).toArray().first().toObject().value(QStringLiteral("message")).toString(),
                 QStringLiteral("Commentaire %1").arg(comments - 1));
        qInfo("%d comments: the first page reads %lld rows, the count %lld", comments, pages.last(),
              counts.last());
    }
    for (int i = 1; i < pages.size(); ++i) {
        QVERIFY2(pages.at(i) * 2 <= pages.first() * 3, qPrintable(QString::number(pages.at(i))));
        QVERIFY2(counts.at(i) * 2 <= counts.first() * 3, qPrintable(QString::number(counts.at(i))));
    }
    // Paging still reaches the oldest.
    const QString cursor = list().value(QStringLiteral("next")).toString();
    QVERIFY(!cursor.isEmpty());
    const QJsonObject second = BlogReply::json(blog(QStringLiteral("action=list&blog_id=%1&from=%2")
                                                        .arg(GatedSite::openBlog(), cursor)));
    QCOMPARE(second.value(QStringLiteral("comments")).toArray().first().toObject().value(QStringLiteral("message")).toString(),
             QStringLiteral("Commentaire 19949"));
}

// The blog five comments short of its day's bound, the room for the
// first comments of networks that posted none that day included: twenty
// visitors of twenty networks post at once, five are kept.
void TestMysqlBlog::postsAtOnceNeverPassTheDailyBound()
{
    const QString store = TestFiles::readText(LibrariesResource::fileResourcesFolder()
                                              + QStringLiteral("zu_blog/zu_blog_store.php"));
    const auto defined = [&store](const char *name) {
        return QRegularExpression(QStringLiteral("define\\('%1', (\\d+)\\)").arg(QLatin1String(name)))
            .match(store)
            .captured(1)
            .toInt();
    };
    const int bound = defined("ZU_BLOG_PER_DAY") + defined("ZU_BLOG_FIRST_PER_DAY");
    QVERIFY(bound > defined("ZU_BLOG_PER_DAY"));
    for (int round = 0; round < 3; ++round) {
        init();
        // Comments of an older day count for nothing.
        QVERIFY(add(0, 300, 1700000000));
        QVERIFY(add(300, 300 + bound - 5, QDateTime::currentSecsSinceEpoch() - 3600));
        QCOMPARE(count(), bound + 295);
        // Twenty networks: what a network may post in a day plays no part.
        QStringList addresses;
        for (int i = 0; i < 20; ++i)
            addresses << QStringLiteral("127.%1.%2.100").arg(round + 1).arg(i);
        int kept = 0;
        for (const QJsonObject &reply : postAtOnce(addresses, QStringLiteral("Ensemble"))) {
            if (reply.value(QStringLiteral("success")).toBool())
                ++kept;
            else
                QCOMPARE(reply.value(QStringLiteral("error")).toString(),
                         QStringLiteral("Blog takes no more comments today"));
        }
        QCOMPARE(kept, 5);
        QCOMPARE(count(), bound + 300);
        countsAreTheRows();
    }
}

void TestMysqlBlog::postsAtOnceAreAllKept_data()
{
    QTest::addColumn<int>("comments");
    QTest::newRow("a new blog") << 0;
    QTest::newRow("a blog of 10,000 comments") << 10000;
}

// Twenty visitors post at once, twenty rounds, each to a blog whose counts
// are not made yet: every post is kept, once, and counted once. Another
// session holds the place of the blog's counts until each post waits for
// it, so that all of them come to make the counts at once.
void TestMysqlBlog::postsAtOnceAreAllKept()
{
    QFETCH(int, comments);
    if (comments > 0)
        QVERIFY2(add(0, comments, 1700000000), qPrintable(m_database.errorString()));
    // No post waits out the server's bound while the others come.
    QVERIFY2(m_database.execute(QStringLiteral("SET GLOBAL innodb_lock_wait_timeout = 600;")),
             qPrintable(m_database.errorString()));
    int expected = comments;
    for (int round = 0; round < 20; ++round) {
        QVERIFY2(m_database.execute(QStringLiteral("DELETE FROM %1.zu_blog_counts;").arg(Database)),
                 qPrintable(m_database.errorString()));
        for (const QString &folder :
             QDir(m_site.www()).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs))
            QDir(m_site.www() + folder + QStringLiteral("/limits")).removeRecursively();
        const std::unique_ptr<QProcess> holder = m_database.session();
        QVERIFY2(holder, qPrintable(m_database.errorString()));
        holder->write(QStringLiteral("BEGIN; SELECT shown FROM %1.zu_blog_counts WHERE blog_id = '%2' "
                                     "FOR UPDATE; SELECT 'held';\n")
                          .arg(Database, GatedSite::openBlog())
                          .toUtf8());
        QByteArray said;
        while (!said.contains("held") && holder->waitForReadyRead(60000))
            said += holder->readAllStandardOutput();
        QVERIFY2(said.contains("held"), holder->readAllStandardError().constData());
        QStringList addresses;
        for (int i = 0; i < 20; ++i)
            addresses << QStringLiteral("127.%1.%2.7").arg(100 + round).arg(i);
        const QString message = QStringLiteral("Tour %1").arg(round);
        for (int i = 0; i < addresses.size(); ++i)
            QFile::remove(m_temporary.filePath(QStringLiteral("reply%1").arg(i)));
        const std::unique_ptr<QProcess> curl = startPosts(addresses, message);
        // Until each post waits, or one ends meanwhile, which none may.
        const auto answered = [this, &addresses] {
            for (int i = 0; i < addresses.size(); ++i) {
                if (QFileInfo::exists(m_temporary.filePath(QStringLiteral("reply%1").arg(i))))
                    return true;
            }
            return false;
        };
        QVERIFY(QTest::qWaitFor([&] { return waitingTransactions() >= 20 || answered(); }, 120000));
        holder->write("COMMIT;\n");
        holder->closeWriteChannel();
        QVERIFY(holder->waitForFinished(60000));
        const QList<QJsonObject> replies = this->replies(*curl, addresses);
        QCOMPARE(replies.size(), 20);
        for (const QJsonObject &reply : replies)
            QVERIFY2(reply == QJsonObject({{QStringLiteral("success"), true},
                                           {QStringLiteral("error"), QString()}}),
                     QJsonDocument(reply).toJson(QJsonDocument::Compact).constData());
        expected += 20;
        QCOMPARE(m_database.query(QStringLiteral("SELECT COUNT(*) FROM %1.zu_blog_comments WHERE "
                                                 "message LIKE '%2 %%'")
                                      .arg(Database, message))
                     .trimmed(),
                 QStringLiteral("20"));
        QCOMPARE(count(), expected);
        countsAreTheRows();
    }
}

// The table as an earlier version made it, a few of its comments hidden:
// it gets the poster's network and the indexes, its counts are made once.
void TestMysqlBlog::tableOfAnEarlierVersionIsCompleted()
{
    QVERIFY2(m_database.execute(
                 QStringLiteral(
                     "USE %1; DROP TABLE zu_blog_comments; DROP TABLE zu_blog_counts; "
                     "CREATE TABLE zu_blog_comments (id INT AUTO_INCREMENT PRIMARY KEY, blog_id "
                     "VARCHAR(100) NOT NULL, author VARCHAR(100) NOT NULL, url VARCHAR(200) NOT NULL, "
                     "message TEXT NOT NULL, created INT NOT NULL, visible TINYINT NOT NULL DEFAULT 1, "
                     "INDEX (blog_id)) CHARACTER SET utf8mb4; "
                     "INSERT INTO zu_blog_comments (blog_id, author, url, message, created, visible) "
                     "SELECT '%2', 'Ann', '', CONCAT('Avant ', seq), 1600000000 + seq, MOD(seq, 10) <> 9 "
                     "FROM seq_0_to_299;")
                     .arg(Database, GatedSite::openBlog())),
             qPrintable(m_database.errorString()));
    const QJsonObject page = list();
    QCOMPARE(page.value(QStringLiteral("count")).toInt(), 270);
    QCOMPARE(page.value(QStringLiteral("comments")).toArray().first().toObject().value(QStringLiteral("message")).toString(),
             QStringLiteral("Avant 298"));
    const QString indexes = m_database.query(QStringLiteral("SHOW INDEX FROM %1.zu_blog_comments").arg(Database));
    QVERIFY2(indexes.contains(QLatin1String("zu_blog_shown")) && indexes.contains(QLatin1String("zu_blog_dated")),
             qPrintable(indexes));
    QVERIFY(post(QStringLiteral("Apr\u00e8s"), QStringLiteral("127.0.0.5")).value(QStringLiteral("success")).toBool());
    QCOMPARE(count(), 271);
    QCOMPARE(m_database.query(QStringLiteral("SELECT network FROM %1.zu_blog_comments WHERE message = 'Apr\u00e8s'")
                                  .arg(Database))
                 .trimmed(),
             QStringLiteral("127.0.0.0/24"));
    countsAreTheRows();
}

// On the owner's page: a network's comments hidden, those since a day
// deleted, a ticked few shown again.
void TestMysqlBlog::ownerChangesManyAtOnce()
{
    const qint64 day = 1767225600;
    QVERIFY(add(0, 40, day - 40, QStringLiteral("2001:db8:1::/48")));
    QVERIFY(add(40, 100, day - 60, QStringLiteral("127.0.0.0/24")));
    QVERIFY(add(100, 130, day + 60, QStringLiteral("127.0.0.0/24")));
    QCOMPARE(count(), 130);
    QVERIFY(admin({{QStringLiteral("blog"), GatedSite::openBlog()}, {QStringLiteral("scope"), QStringLiteral("network")},
                   {QStringLiteral("network"), QStringLiteral("2001:db8:1::/48")},
                   {QStringLiteral("operation"), QStringLiteral("hide")}})
                .contains("40 comments hidden."));
    QCOMPARE(count(), 90);
    countsAreTheRows();
    QVERIFY(admin({{QStringLiteral("blog"), GatedSite::openBlog()}, {QStringLiteral("scope"), QStringLiteral("since")},
                   {QStringLiteral("since"), QStringLiteral("2026-01-01")},
                   {QStringLiteral("operation"), QStringLiteral("delete")}})
                .contains("30 comments deleted."));
    QCOMPARE(count(), 60);
    countsAreTheRows();
    const QStringList ids = m_database.query(
        QStringLiteral("SELECT id FROM %1.zu_blog_comments WHERE network = '2001:db8:1::/48' ORDER BY id LIMIT 5")
            .arg(Database)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(ids.size(), 5);
    QList<QPair<QString, QString>> ticked{{QStringLiteral("blog"), GatedSite::openBlog()},
                                          {QStringLiteral("scope"), QStringLiteral("selected")},
                                          {QStringLiteral("operation"), QStringLiteral("show")}};
    for (const QString &id : ids)
        ticked << qMakePair(QStringLiteral("ids[]"), id.trimmed());
    QVERIFY(admin(ticked).contains("5 comments shown."));
    QCOMPARE(count(), 65);
    countsAreTheRows();
}

} // namespace MysqlBlog

using MysqlBlog::TestMysqlBlog;
QUILLORA_TEST_MAIN(TestMysqlBlog)
#include "tst_mysqlblog.moc"
