#include "model/output/gatedsite.h"

#include "support/apacheserver.h"
#include "support/blogreply.h"
#include "support/curlrequest.h"
#include "support/discardingsendmail.h"
#include "support/nginxserver.h"
#include "support/othersreading.h"
#include "support/phpfpmserver.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>


namespace BlogOwnerFolder {

using Reply = CurlReply;

// A site with an open blog, published into a folder by the program's
// publisher, its files 644 and its folders 755, all root's, as a
// publication by FTP leaves them; in it, the private folder the hosting
// notes tell the owner to make, which the web server's user ("nobody")
// owns, holding the SQLite database an earlier version kept there. Served
// as Debian ships its servers, reading no ".htaccess": Apache with mod_php
// and "AllowOverride None", "Options Indexes", and nginx handing ".php"
// files to PHP-FPM with no rule of the site's; PHP runs as "nobody" on
// both. The blog works on each, and a stranger gets none of what it keeps,
// by the name of any file of the folder or of the earlier database.
class TestBlogOwnerFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void blogWorks_data();
    void blogWorks();
    void postsAtOnceAreAllKept_data();
    void postsAtOnceAreAllKept();
    void noFileOfTheFolderIsServed_data();
    void noFileOfTheFolderIsServed();

private:
    QString base(const QString &server) const
    {
        return server == QLatin1String("apache") ? m_apache.url() : m_nginx.url();
    }
    Reply blog(const QString &server, const QString &query, const QStringList &extra = {}) const
    {
        return curlRequest(base(server), QStringLiteral("zu_blog/zu_blog.php?") + query, extra);
    }
    QJsonObject post(const QString &server, const QString &message) const;
    int count(const QString &server) const;

    QString m_previousFolder;
    GatedSite::Site m_site;
    QString m_private;
    ApacheServer m_apache;
    PhpFpmServer m_fpm;
    NginxServer m_nginx;
};

void TestBlogOwnerFolder::initTestCase()
{
    if (ApacheServer::program().isEmpty() || PhpFpmServer::program().isEmpty()
        || NginxServer::program().isEmpty())
        QSKIP("Apache with mod_php, PHP-FPM or nginx is not installed");
    // The page libraries and the site's scripts come from the installation
    // data of this build.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QString error;
    QVERIFY2(m_site.build(&error), qPrintable(error));
    QVERIFY2(m_site.publish(&error), qPrintable(error));

    // 644 and 755, root's; the folders above let others through.
    const QString www = QDir(m_site.www()).absolutePath();
    QDirIterator files(www, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QVERIFY(::chmod(QFile::encodeName(path).constData(),
                        files.fileInfo().isDir() ? 0755 : 0644) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(www).constData(), 0755) == 0);
    for (QString path = QFileInfo(www).path(); path.size() > 1; path = QFileInfo(path).path()) {
        const mode_t mode = OthersReading::modeOf(path);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode | 0011) == 0);
    }

    // The owner's folder, the web server's user's, and the earlier database.
    QString name = QStringLiteral("zu_private_");
    for (int i = 0; i < 4; ++i)
        name += QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                          QLatin1Char('0'));
    m_private = www + QLatin1Char('/') + name;
    QVERIFY(QDir().mkdir(m_private));
    const QString earlier = m_private + QStringLiteral("/blog.sqlite");
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {earlier,
                  QStringLiteral("CREATE TABLE zu_blog_comments (id INTEGER PRIMARY KEY"
                                 " AUTOINCREMENT, blog_id VARCHAR(100) NOT NULL, author VARCHAR(100)"
                                 " NOT NULL, url VARCHAR(200) NOT NULL, message TEXT NOT NULL,"
                                 " created INTEGER NOT NULL, visible INTEGER NOT NULL DEFAULT 1);"
                                 " INSERT INTO zu_blog_comments (blog_id, author, url, message,"
                                 " created) VALUES ('%1', 'Eve', '', 'Ancien commentaire', 1);")
                      .arg(GatedSite::openBlog())});
    QVERIFY(sqlite.waitForFinished(20000));
    QCOMPARE(sqlite.exitCode(), 0);
    for (const QString &path : {m_private, earlier}) {
        QVERIFY(::chown(QFile::encodeName(path).constData(), UnprivilegedProcess::NobodyId,
                        UnprivilegedProcess::NobodyId) == 0);
    }

    const QStringList php{DiscardingSendmail::phpSetting()};
    QVERIFY2(m_apache.start(www, QStringLiteral("None"), php), qPrintable(m_apache.errorString()));
    QVERIFY2(m_fpm.start(php), qPrintable(m_fpm.errorString()));
    QVERIFY2(m_nginx.startWithPhp(www, QString(), m_fpm.port()),
             qPrintable(m_nginx.errorString()));
    // A comment of the first visitor, and the records it leaves.
    QVERIFY(post(QStringLiteral("apache"), QStringLiteral("Mot secret"))
                .value(QStringLiteral("success")).toBool());
}

void TestBlogOwnerFolder::cleanupTestCase()
{
    // nginx stops with the object.
    m_fpm.stop();
    m_apache.stop();
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

QJsonObject TestBlogOwnerFolder::post(const QString &server, const QString &message) const
{
    return BlogReply::json(blog(server, QStringLiteral("action=post"),
                     {QStringLiteral("--data-urlencode"),
                      QStringLiteral("blog_id=") + GatedSite::openBlog(),
                      QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
                      QStringLiteral("--data-urlencode"), QStringLiteral("url="),
                      QStringLiteral("--data-urlencode"), QStringLiteral("message=") + message}));
}

int TestBlogOwnerFolder::count(const QString &server) const
{
    const Reply reply = blog(server, QStringLiteral("action=count&blog_id=") + GatedSite::openBlog());
    return BlogReply::json(reply).value(QStringLiteral("success")).toBool()
               ? BlogReply::json(reply).value(QStringLiteral("count")).toInt(-1)
               : -1;
}

void TestBlogOwnerFolder::blogWorks_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("Apache, AllowOverride None") << QStringLiteral("apache");
    QTest::newRow("nginx and PHP-FPM") << QStringLiteral("nginx");
}

void TestBlogOwnerFolder::blogWorks()
{
    QFETCH(QString, server);
    const int before = count(server);
    QVERIFY(before >= 1);
    // The earlier database's comment was taken in, and the database is gone.
    QVERIFY(!QFileInfo::exists(m_private + QStringLiteral("/blog.sqlite")));
    const QString message = QStringLiteral("Bonjour <?php echo 'de %1'; ?>").arg(server);
    const QJsonObject posted = post(server, message);
    QVERIFY2(posted.value(QStringLiteral("success")).toBool(),
             QJsonDocument(posted).toJson().constData());
    QCOMPARE(count(server), before + 1);
    const QStringList listed =
        BlogReply::messages(blog(server, QStringLiteral("action=list&blog_id=") + GatedSite::openBlog()));
    QCOMPARE(listed.value(0), message);
    QVERIFY(listed.contains(QStringLiteral("Ancien commentaire")));
}

void TestBlogOwnerFolder::postsAtOnceAreAllKept_data()
{
    blogWorks_data();
}

// Visitors of ten addresses (their own on each server, as each may post a
// few comments a minute) post three comments each, all at once: each one
// is kept once, whatever the server's workers did meanwhile.
void TestBlogOwnerFolder::postsAtOnceAreAllKept()
{
    QFETCH(QString, server);
    const int firstAddress = server == QLatin1String("apache") ? 10 : 40;
    const int before = count(server);
    QVERIFY(before >= 1);
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-Z"),
                          QStringLiteral("--parallel-max"), QStringLiteral("30")};
    QStringList sent;
    for (int i = 0; i < 30; ++i) {
        if (i > 0)
            arguments << QStringLiteral("--next");
        sent << QStringLiteral("Ensemble %1 %2").arg(server).arg(i);
        arguments << QStringLiteral("--interface") << QStringLiteral("127.0.0.%1").arg(firstAddress + i / 3)
                  << QStringLiteral("--data-urlencode")
                  << QStringLiteral("blog_id=") + GatedSite::openBlog()
                  << QStringLiteral("--data-urlencode") << QStringLiteral("author=Ann")
                  << QStringLiteral("--data-urlencode") << QStringLiteral("url=")
                  << QStringLiteral("--data-urlencode") << QStringLiteral("message=") + sent.last()
                  << QStringLiteral("-o") << QStringLiteral("/dev/null")
                  << base(server) + QStringLiteral("/zu_blog/zu_blog.php?action=post");
    }
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    QVERIFY(curl.waitForFinished(120000));
    QCOMPARE(curl.exitCode(), 0);
    QCOMPARE(count(server), before + 30);
    QStringList listed =
        BlogReply::messages(blog(server, QStringLiteral("action=list&blog_id=") + GatedSite::openBlog()));
    for (const QString &message : qAsConst(sent))
        QCOMPARE(listed.count(message), 1);
}

void TestBlogOwnerFolder::noFileOfTheFolderIsServed_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("path");
    // What the blog's requests left in the folder, and the names the
    // earlier database had.
    const QString www = QDir(m_site.www()).absolutePath() + QLatin1Char('/');
    QStringList paths{QFileInfo(m_private).fileName() + QStringLiteral("/blog.sqlite"),
                      QStringLiteral(".htZuBlog.sqlite")};
    QDirIterator entries(m_private, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next().mid(www.size());
        paths << (entries.fileInfo().isDir() ? path + QLatin1Char('/') : path);
    }
    paths << QFileInfo(m_private).fileName() + QLatin1Char('/');
    for (const QString &server : {QStringLiteral("apache"), QStringLiteral("nginx")}) {
        for (const QString &path : qAsConst(paths))
            QTest::newRow(qPrintable(server + QLatin1Char(' ') + path)) << server << path;
    }
}

void TestBlogOwnerFolder::noFileOfTheFolderIsServed()
{
    QFETCH(QString, server);
    QFETCH(QString, path);
    const Reply reply = curlRequest(base(server), QString::fromLatin1(QUrl::toPercentEncoding(
                                                      path, QByteArrayLiteral("/"))));
    QVERIFY2(reply.status != 0, "no answer");
    for (const char *text : {"Mot secret", "Ancien commentaire", "Bonjour", "SQLite format"})
        QVERIFY2(!reply.body.contains(text), text);
    // A record runs as PHP and stops there; no database is served.
    if (path.endsWith(QLatin1String(".php"))) {
        QCOMPARE(reply.status, 404);
        QVERIFY(reply.body.isEmpty());
    }
    if (path.endsWith(QLatin1String(".sqlite")))
        QVERIFY2(reply.status == 403 || reply.status == 404, reply.headers.constData());
    // No listing names a database.
    QVERIFY(!reply.body.contains(".sqlite"));
}

} // namespace BlogOwnerFolder

using BlogOwnerFolder::TestBlogOwnerFolder;
QUILLORA_TEST_MAIN(TestBlogOwnerFolder)
#include "tst_blogownerfolder.moc"
