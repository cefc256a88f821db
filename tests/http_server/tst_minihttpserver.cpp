/*
 * Drives a small local HTTP server through curl and a raw socket and checks what it serves, what
 * it refuses and which port it takes. Set-up plants a folder tree with ordinary pages, settings
 * and password files, and links that lead in and out; the tests then ask for paths in it and look
 * at status and body. One server object lives through the whole run and reports the address of a
 * served page by signal. Qt runs the tests in the order they are declared, and several need the
 * server an earlier one left running.
 */
#include "support/endlesssender.h"
#include "support/residentmemory.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "http_server/minihttpserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A status of 0 means no HTTP answer: curl did not finish in time, or ended without one and wrote
// 000.
struct Reply
{
    int status = 0;
    QByteArray body;
};

// A request by curl, with the path sent as it is written.
Reply fetch(const QString &url)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("--silent"), QStringLiteral("--path-as-is"),
                QStringLiteral("--max-time"), QStringLiteral("20"), QStringLiteral("--write-out"),
                QStringLiteral("\n%{http_code}"), url});
    Reply reply;
    // Longer than curl's own limit of 20 seconds, so normally curl gives up first and its output
    // is still read.
    if (!curl.waitForFinished(30000))
        return reply;
    QByteArray output = curl.readAllStandardOutput();
    // curl writes a line feed and the status after the body, so the last line feed is the border:
    // "home page", line feed, "200" gives status 200 and body "home page", even if a body holds
    // line feeds of its own.
    const int split = output.lastIndexOf('\n');
    reply.status = output.mid(split + 1).toInt();
    reply.body = output.left(split);
    return reply;
}

// The connections curl opened for each of the addresses, asked for one
// after the other in one run: 0 for one that went over a kept connection.
QList<int> connectionsOpened(const QStringList &urls)
{
    QStringList arguments{QStringLiteral("--silent"), QStringLiteral("--path-as-is"),
                          QStringLiteral("--max-time"), QStringLiteral("20")};
    // curl applies one --output to one address, so the option is repeated; otherwise bodies would
    // mix with the counts.
    for (const QString &url : urls) {
        arguments << QStringLiteral("--output") << QStringLiteral("/dev/null")
                  << QStringLiteral("--write-out") << QStringLiteral("%{num_connects}\n") << url;
    }
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    QList<int> counts;
    if (!curl.waitForFinished(30000))
        return counts;
    // Trimming drops the last line feed, which would otherwise add an empty line counted as 0.
    // Three requests over one connection print 1, 0, 0.
    const QList<QByteArray> lines = curl.readAllStandardOutput().trimmed().split('\n');
    for (const QByteArray &line : lines)
        counts.append(line.toInt());
    return counts;
}

// Holds the port when no one else does; true when it is busy either way.
bool holdPort(QTcpServer &server, int port)
{
    // True does not mean that this server listens: another program may have the port. When it does
    // listen, the port is held for as long as the caller keeps the object.
    if (server.listen(QHostAddress::LocalHost, quint16(port)))
        return true;
    QTcpServer probe;
    return !probe.listen(QHostAddress::LocalHost, quint16(port));
}

bool isFree(int port)
{
    // The probe closes when it goes out of scope, so the answer holds for this moment only and the
    // port can be taken afterwards.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, quint16(port));
}

} // namespace

class TestMiniHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void servesAPreviewPage();
    void anotherPageOfTheSameSiteKeepsTheServer();
    void connectionIsKept_data();
    void connectionIsKept();
    void unchangedFileIsNotSentAgain();
    void refused_data();
    void refused();
    void onlyFilesInsideThePreview_data();
    void onlyFilesInsideThePreview();
    void folderOfAnotherKindIsItsOwnRoot();
    void missingPreviewFolderServesNothing();
    void publishedFolderIsItsOwnRoot();
    void publishedFolderNamedLikeAPreview_data();
    void publishedFolderNamedLikeAPreview();
    void endlessRequestIsCutOff_data();
    void endlessRequestIsCutOff();
    void stopFreesThePort();
    void noFreePort();

private:
    // Ends with a slash, so names are appended directly. The tree around it matters too:
    // web_project.xml lies one level up and user.xml three levels up, where the paths with two
    // dots in refused_data() point.
    QString preview() const
    {
        return m_spaces.path() + QStringLiteral("/space/web_sites/site/$preview/");
    }

    // Declared before m_server, so it is destroyed after it and the files outlast the server.
    QTemporaryDir m_spaces;
    MiniHttpServer m_server;
    // Set by the signal connected in initTestCase(). A failed serve() leaves it unchanged, which
    // missingPreviewFolderServesNothing() checks.
    QString m_lastUrl;
};

void TestMiniHttpServer::initTestCase()
{
    const QString site = m_spaces.path() + QStringLiteral("/space/web_sites/site/");
    // Words such as login, hash and secret in the planted files are what the refusal tests search
    // answers for, so changing them here would make those checks pass unnoticed.
    QVERIFY(TestFiles::writeText(m_spaces.path() + QStringLiteral("/space/user.xml"), "login"));
    QVERIFY(TestFiles::writeText(site + QStringLiteral("web_project.xml"), "<web_project/>"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("index.html"), "home page"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("a b$.html"), "spaced page"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("sub/page.html"), "sub page"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("_.htpassword"), "user:hash"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral(".htaccess"), "Deny"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("sub/_.htaccess"), "Deny"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("_.htZuGlobalFunction.php"),
                                 "<?php $zuSqlproperty_pwd=\"secret\"; ?>"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("run.php"), "<?php echo 'ran'; ?>"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("zu_market_print_form.php"),
                                 "<?php $pagseguro_token = 'secret'; ?>"));
    // Holds no index, so asking for it must not turn into a listing.
    QVERIFY(QDir().mkpath(preview() + QStringLiteral("empty")));

    // Planted in the preview: links that lead out of it, the settings files
    // generation keeps there, and password files that must not lock the
    // pages.
    const QString outside = m_spaces.path() + QStringLiteral("/outside/");
    QVERIFY(TestFiles::writeText(outside + QStringLiteral("secret.html"), "secret outside"));
    // QFile::link() takes the existing target first and the name of the new link second.
    QVERIFY(QFile::link(outside + QStringLiteral("secret.html"),
                        preview() + QStringLiteral("outside-file.html")));
    QVERIFY(QFile::link(outside, preview() + QStringLiteral("outside-folder")));
    QVERIFY(QFile::link(preview() + QStringLiteral("index.html"),
                        preview() + QStringLiteral("inside-link.html")));
    QVERIFY(QFile::link(preview() + QStringLiteral("sub"), preview() + QStringLiteral("inside-folder")));
    // The folder itself lies inside and only its index leads out, so checking the folder alone
    // would not be enough.
    QVERIFY(QDir().mkpath(preview() + QStringLiteral("linked-index")));
    QVERIFY(QFile::link(outside + QStringLiteral("secret.html"),
                        preview() + QStringLiteral("linked-index/index.html")));
    QVERIFY(QDir().mkpath(preview() + QStringLiteral("folder-index/index.html")));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("_.config.php"),
                                 "<?php $secret = 'shop key'; ?>"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("_.htaccess"), "Deny secret"));
    // The link has an ordinary page name and stays inside the preview; it is refused because of
    // the file it leads to.
    QVERIFY(QFile::link(preview() + QStringLiteral("_.config.php"),
                        preview() + QStringLiteral("settings-link.html")));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral(".htpasswd"), "user:secret"));
    QVERIFY(TestFiles::writeText(preview() + QStringLiteral("sub/.htpasswd"), "user:secret"));
    QVERIFY(TestFiles::writeText(m_spaces.path() + QStringLiteral("/plain/a.html"), "plain page"));

    // The site's files, which preview pages reach beside the preview.
    const QString files = site + QStringLiteral("resources/trelmatic_files/");
    QVERIFY(TestFiles::writeText(files + QStringLiteral("plan (1).pdf"), "site plan"));
    QVERIFY(TestFiles::writeText(files + QStringLiteral(".htaccess"), "Deny secret"));
    QVERIFY(QDir().mkpath(files + QStringLiteral("folder")));
    QVERIFY(QFile::link(outside + QStringLiteral("secret.html"), files + QStringLiteral("out.html")));
    // Beside the site's files but not among them, so neither its direct address nor one that
    // climbs out of the site's files may reach it.
    QVERIFY(TestFiles::writeText(site + QStringLiteral("resources/images/photo.png"), "secret image"));
    connect(&m_server, &MiniHttpServer::serverStarted, this,
            [this](const QString &url) { m_lastUrl = url; });
}

void TestMiniHttpServer::servesAPreviewPage()
{
    // Someone else has the first port.
    QTcpServer holder;
    QVERIFY(holdPort(holder, 8080));
    // The server takes the first free port from 8080 up. Since 8080 is held and other programs may
    // have the next ones, the expected port is searched in the same way.
    int expected = 8081;
    while (!isFree(expected))
        ++expected;

    QSignalSpy started(&m_server, &MiniHttpServer::serverStarted);
    QVERIFY(m_server.serve(preview() + QStringLiteral("index.html")));
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_server.port(), expected);
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(expected);
    QCOMPARE(m_lastUrl, base + QStringLiteral("index.html"));
    const Reply reply = fetch(m_lastUrl);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, QByteArray("home page"));

    // Names are encoded in the address.
    QVERIFY(m_server.serve(preview() + QStringLiteral("a b$.html")));
    QCOMPARE(m_lastUrl, base + QStringLiteral("a%20b%24.html"));
    QCOMPARE(fetch(m_lastUrl).body, QByteArray("spaced page"));
}

void TestMiniHttpServer::anotherPageOfTheSameSiteKeepsTheServer()
{
    QVERIFY(m_server.isRunning());
    const int port = m_server.port();
    QSignalSpy started(&m_server, &MiniHttpServer::serverStarted);
    QVERIFY(m_server.serve(preview() + QStringLiteral("sub/page.html")));
    // The signal also comes for a page shown by a server that is already running, since it carries
    // the new address; the port must stay the same.
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_server.port(), port);
    QCOMPARE(m_lastUrl, QStringLiteral("http://127.0.0.1:%1/sub/page.html").arg(port));
    QCOMPARE(fetch(m_lastUrl).body, QByteArray("sub page"));

    // A folder's address ends with "/".
    QVERIFY(m_server.serve(preview() + QStringLiteral("sub")));
    // The missing slash is added for the folder, and the preview folder itself becomes the bare
    // root address.
    QCOMPARE(m_lastUrl, QStringLiteral("http://127.0.0.1:%1/sub/").arg(port));
    QVERIFY(m_server.serve(preview()));
    QCOMPARE(m_lastUrl, QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QCOMPARE(m_server.port(), port);
}

void TestMiniHttpServer::connectionIsKept_data()
{
    // Path of the first request. The rows cover a page, a missing file, a refused one and a
    // redirection, since an error answer must keep the connection open as well.
    QTest::addColumn<QString>("first");

    QTest::newRow("after a page") << "index.html";
    QTest::newRow("after a missing page") << "missing.html";
    QTest::newRow("after a refused file") << "_.htpassword";
    QTest::newRow("after a folder's redirection") << "sub";
}

// Requests after the first go over the connection the first opened, as a
// browser sends a page's files.
void TestMiniHttpServer::connectionIsKept()
{
    QFETCH(QString, first);
    QVERIFY(m_server.isRunning());
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(m_server.port());
    // The first request opens the connection and the next two reuse it. If the first answer closed
    // it, the second count would be 1, giving 1, 1, 0.
    QCOMPARE(connectionsOpened({base + first, base + QStringLiteral("index.html"),
                                base + QStringLiteral("sub/page.html")}),
             (QList<int>{1, 0, 0}));
}

// The head of a page's answer; asked again with what it told, the page is
// not sent again.
void TestMiniHttpServer::unchangedFileIsNotSentAgain()
{
    QVERIFY(m_server.isRunning());
    const QString url = QStringLiteral("http://127.0.0.1:%1/index.html").arg(m_server.port());
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("--silent"), QStringLiteral("--include"), url});
    QVERIFY(curl.waitForFinished(30000));
    const QByteArray answer = curl.readAllStandardOutput();
    // --include puts the head before the body; a blank line ends the head, hence the 4 bytes
    // skipped for two line ends.
    const int end = answer.indexOf("\r\n\r\n");
    QVERIFY(end > 0);
    QCOMPARE(answer.mid(end + 4), QByteArray("home page"));
    QMap<QByteArray, QByteArray> head;
    for (const QByteArray &line : answer.left(end).split('\n')) {
        // Only the first colon splits, so the times in a date stay whole; the status line has none
        // and is passed over. Names are put in lower case because header names ignore case, and
        // trimming also removes the carriage return.
        const int colon = line.indexOf(':');
        if (colon > 0)
            head.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK"), answer.constData());
    QCOMPARE(head.value("content-type"), QByteArray("text/html"));
    QCOMPARE(head.value("content-length"), QByteArray("9"));
    QCOMPARE(head.value("connection"), QByteArray("keep-alive"));

    // Asks for the page again with one extra header, drops the body and returns the status; a run
    // without an answer gives 0.
    const auto statusWith = [&url](const QByteArray &header) {
        QProcess conditional;
        conditional.start(QStringLiteral("curl"),
                          {QStringLiteral("--silent"), QStringLiteral("--output"),
                           QStringLiteral("/dev/null"), QStringLiteral("--write-out"),
                           QStringLiteral("%{http_code}"), QStringLiteral("--header"),
                           QString::fromLatin1(header), url});
        conditional.waitForFinished(30000);
        return conditional.readAllStandardOutput().toInt();
    };
    // Sending back the server's own etag, or its own date, must give 304, not modified.
    QCOMPARE(statusWith("If-None-Match: " + head.value("etag")), 304);
    QCOMPARE(statusWith("If-Modified-Since: " + head.value("last-modified")), 304);
    // Bytes 0 to 3 are 4 of the page's 9, hence 206 for partial content.
    QCOMPARE(statusWith("Range: bytes=0-3"), 206);
}

void TestMiniHttpServer::refused_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("password file") << "_.htpassword";
    QTest::newRow("access file") << ".htaccess";
    QTest::newRow("access file in a folder") << "sub/_.htaccess";
    QTest::newRow("settings with the database password") << "_.htZuGlobalFunction.php";
    QTest::newRow("folder listing") << "sub/";
    QTest::newRow("empty folder") << "empty/";
    QTest::newRow("above the preview") << "../web_project.xml";
    // %2e is an encoded dot, so this climbs one level once decoded: a check on the raw path alone
    // would miss it.
    QTest::newRow("above the preview, encoded") << "%2e%2e/web_project.xml";
    QTest::newRow("web space settings") << "../../../user.xml";
    QTest::newRow("order print form with the payment token") << "zu_market_print_form.php";
    QTest::newRow("order print form, other case") << "ZU_Market_Print_Form.php";
}

void TestMiniHttpServer::refused()
{
    QFETCH(QString, path);
    QVERIFY(m_server.isRunning());
    const Reply reply =
        fetch(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.port()) + path);
    // Which refusal is given is left open; what counts is that no word from the planted files gets
    // out.
    QVERIFY2(reply.status == 403 || reply.status == 404 || reply.status == 400,
             QByteArray::number(reply.status).constData());
    QVERIFY(!reply.body.contains("hash"));
    QVERIFY(!reply.body.contains("secret"));
    QVERIFY(!reply.body.contains("web_project"));
    QVERIFY(!reply.body.contains("login"));
    // sub/ holds page.html, so that name in an answer would mean that a listing was sent.
    QVERIFY(!reply.body.contains("page.html"));
}

void TestMiniHttpServer::onlyFilesInsideThePreview_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // A null array, not just an empty one: the test compares the body only when this is not null.
    const QByteArray none;
    QTest::newRow("link to a file outside") << "outside-file.html" << 404 << none;
    QTest::newRow("link to a folder outside") << "outside-folder/secret.html" << 404 << none;
    QTest::newRow("link to a folder outside, its index") << "outside-folder/" << 404 << none;
    QTest::newRow("shop settings") << "_.config.php" << 404 << none;
    QTest::newRow("shop settings, other case") << "_.CONFIG.php" << 404 << none;
    QTest::newRow("access file") << "_.htaccess" << 404 << none;
    QTest::newRow("link to the shop settings") << "settings-link.html" << 404 << none;
    // If the name were cut at the NUL, index.html would be found and sent.
    QTest::newRow("encoded NUL") << "index.html%00.txt" << 404 << none;
    QTest::newRow("encoded line feed") << "index.html%0a" << 404 << none;
    QTest::newRow("encoded escape") << "%1bindex.html" << 404 << none;
    QTest::newRow("password file") << ".htpasswd" << 404 << none;
    QTest::newRow("password file in a folder") << "sub/.htpasswd" << 404 << none;
    QTest::newRow("encoded dots above") << "sub/%2e%2e/%2e%2e/web_project.xml" << 404 << none;
    QTest::newRow("index that links outside") << "linked-index/" << 404 << none;
    QTest::newRow("index that is a folder") << "folder-index/" << 404 << none;
    QTest::newRow("below a file") << "index.html/index.html" << 404 << none;

    // Asked for as if below the preview, but read from the site's folder beside it; the space and
    // the brackets are encoded as %20, %28 and %29.
    QTest::newRow("site file") << "resources/trelmatic_files/plan%20%281%29.pdf" << 200
                               << QByteArray("site plan");
    QTest::newRow("site files not listed") << "resources/trelmatic_files/" << 404 << none;
    QTest::newRow("site files folder") << "resources/trelmatic_files/folder/" << 404 << none;
    QTest::newRow("access file in site files") << "resources/trelmatic_files/.htaccess" << 404
                                               << none;
    QTest::newRow("link out of site files") << "resources/trelmatic_files/out.html" << 404 << none;
    QTest::newRow("other site resources") << "resources/images/photo.png" << 404 << none;
    QTest::newRow("above site files")
        << "resources/trelmatic_files/%2e%2e/images/photo.png" << 404 << none;

    // A planted password file locks nothing.
    QTest::newRow("home page") << "index.html" << 200 << QByteArray("home page");
    QTest::newRow("page beside a password file") << "sub/page.html" << 200
                                                 << QByteArray("sub page");
    // The empty path asks for the root, which answers with its index.html.
    QTest::newRow("folder by its index") << "" << 200 << QByteArray("home page");
    QTest::newRow("link inside") << "inside-link.html" << 200 << QByteArray("home page");
    QTest::newRow("through a link to a folder inside") << "inside-folder/page.html" << 200
                                                       << QByteArray("sub page");
    QTest::newRow("encoded name") << "a%20b%24.html" << 200 << QByteArray("spaced page");
    // curl is not told to follow redirections, so the 301 itself is seen.
    QTest::newRow("folder without its slash") << "sub" << 301 << none;
}

void TestMiniHttpServer::onlyFilesInsideThePreview()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // Served anew for each row, so a row does not depend on what an earlier test left running.
    QVERIFY(m_server.serve(preview() + QStringLiteral("index.html")));
    const Reply reply =
        fetch(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.port()) + path);
    QCOMPARE(reply.status, status);
    QVERIFY2(!reply.body.contains("secret"), reply.body.constData());
    QVERIFY(!reply.body.contains("web_project"));
    if (!body.isNull())
        QCOMPARE(reply.body, body);
}

void TestMiniHttpServer::folderOfAnotherKindIsItsOwnRoot()
{
    QVERIFY(m_server.isRunning());
    QVERIFY(m_server.serve(m_spaces.path() + QStringLiteral("/plain/a.html")));
    // Restarted from the first port.
    int expected = 8080;
    // Stops at the server's own port, which is not free while it runs. With 8080 taken by another
    // program and the server on 8081, the search moves from 8080 to 8081 and ends there.
    while (expected < m_server.port() && !isFree(expected))
        ++expected;
    QCOMPARE(m_server.port(), expected);
    QCOMPARE(m_lastUrl, QStringLiteral("http://127.0.0.1:%1/a.html").arg(expected));
    QCOMPARE(fetch(m_lastUrl).body, QByteArray("plain page"));
    // PHP is delivered as it is, never run.
    QVERIFY(m_server.serve(preview() + QStringLiteral("run.php")));
    QCOMPARE(fetch(m_lastUrl).body, QByteArray("<?php echo 'ran'; ?>"));
}

void TestMiniHttpServer::missingPreviewFolderServesNothing()
{
    const QString before = m_lastUrl;
    QSignalSpy started(&m_server, &MiniHttpServer::serverStarted);
    // A page in a folder that does not exist and an empty path both fail without a signal, so the
    // last address stays as it was.
    QVERIFY(!m_server.serve(m_spaces.path() + QStringLiteral("/space/web_sites/gone/$preview/index.html")));
    QVERIFY(!m_server.serve(QString()));
    QCOMPARE(started.count(), 0);
    QCOMPARE(m_lastUrl, before);
}

// A site published into a local folder is shown from that folder, the one
// the run wrote into, even below a folder named as a site's preview:
// nothing beside it is served.
void TestMiniHttpServer::publishedFolderIsItsOwnRoot()
{
    const QString above = m_spaces.path() + QStringLiteral("/mine/$preview/");
    QVERIFY(TestFiles::writeText(above + QStringLiteral("private.html"), "secret beside"));
    QVERIFY(TestFiles::writeText(above + QStringLiteral("www/index.html"), "published home"));
    // The root is passed on its own here, not worked out from the page's path, which has a
    // $preview folder in it.
    QVERIFY(m_server.serveFrom(above + QStringLiteral("www/"),
                               above + QStringLiteral("www/index.html")));
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(m_server.port());
    QCOMPARE(m_lastUrl, base + QStringLiteral("index.html"));
    QCOMPARE(fetch(m_lastUrl).body, QByteArray("published home"));
    // curl sends the two dots as written, so the server has to deal with them. Only the content is
    // checked, whichever status it gives.
    const Reply beside = fetch(base + QStringLiteral("../private.html"));
    QVERIFY2(!beside.body.contains("secret"), beside.body.constData());
    QCOMPARE(fetch(base + QStringLiteral("private.html")).status, 404);
}

// A publication folder the owner named "$preview" is a folder like any
// other: nothing beside it is served as a site's files, and a link the
// owner made to it is followed.
void TestMiniHttpServer::publishedFolderNamedLikeAPreview_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("folder") << false;
    QTest::newRow("link to a folder elsewhere") << true;
}

void TestMiniHttpServer::publishedFolderNamedLikeAPreview()
{
    QFETCH(bool, linked);
    // The first four letters, "fold" or "link", give each row its own folder; the second row's
    // link could not be made where the first row's folder already stands.
    const QString owner = m_spaces.path() + QStringLiteral("/owner/")
                          + QLatin1String(QTest::currentDataTag()).left(4) + QLatin1Char('/');
    // Placed where a site's own files would lie beside its preview, so it would be sent if the
    // folder's name made the server treat it as one.
    QVERIFY(TestFiles::writeText(owner + QStringLiteral("resources/trelmatic_files/notes.txt"),
                                 "secret beside"));
    const QString folder = owner + QStringLiteral("$preview/");
    const QString written = linked ? m_spaces.path() + QStringLiteral("/elsewhere/www/") : folder;
    QVERIFY(TestFiles::writeText(written + QStringLiteral("index.html"), "published home"));
    // cleanPath() drops the trailing slash, which the name of a new link cannot have.
    if (linked)
        QVERIFY(QFile::link(QDir::cleanPath(written), QDir::cleanPath(folder)));

    QVERIFY(m_server.serveFrom(folder, folder + QStringLiteral("index.html")));
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(m_server.port());
    QCOMPARE(fetch(m_lastUrl).body, QByteArray("published home"));
    const Reply beside = fetch(base + QStringLiteral("resources/trelmatic_files/notes.txt"));
    QVERIFY2(!beside.body.contains("secret"), beside.body.constData());
    QCOMPARE(beside.status, 404);
}

void TestMiniHttpServer::endlessRequestIsCutOff_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece"); // sent after the head, again and again

    const QByteArray text(4096, 'x');
    QTest::newRow("request line without end") << QByteArray("GET /") << text;
    QTest::newRow("header line without end")
        << QByteArray("GET /index.html HTTP/1.1\r\nX-Note: ") << text;
    QTest::newRow("headers without end")
        << QByteArray("GET /index.html HTTP/1.1\r\n") << QByteArray("X-Note: more\r\n");
    // The announced length is far beyond what is sent in the test's time, so the server cannot
    // wait for the end.
    QTest::newRow("body without end")
        << QByteArray("POST /index.html HTTP/1.1\r\nContent-Length: 1000000000000\r\n\r\n")
        << QByteArray(64 * 1024, '\0');
    // A chunk's size is written in hexadecimal: 1000 is 4096, the length of text, so each piece is
    // one well-formed chunk and only the closing chunk of size 0 never comes.
    QTest::newRow("chunked body without end")
        << QByteArray("POST /index.html HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n")
        << QByteArray("1000\r\n") + text + "\r\n";
    QTest::newRow("body of a page request without end")
        << QByteArray("GET /index.html HTTP/1.1\r\nContent-Length: 1000000000000\r\n\r\n")
        << QByteArray(64 * 1024, '\0');
}

// A client that sends a request without end: the server refuses it, closes
// the connection at once and holds no more than a few MB meanwhile; the next
// visitor is served as before.
void TestMiniHttpServer::endlessRequestIsCutOff()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    QVERIFY(m_server.serve(preview()));

    ResidentMemoryPeak memory;
    QTimer sampler;
    // The timer fires only while the event loop runs, which the wait further down takes care of.
    connect(&sampler, &QTimer::timeout, this, [&memory] { memory.sample(); });
    sampler.start(20);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, quint16(m_server.port()));
    QVERIFY(client.waitForConnected(5000));
    QByteArray answer;
    connect(&client, &QIODevice::readyRead, this, [&] { answer += client.read(64 * 1024); });
    auto *sender = new EndlessSender(&client, head, piece);
    QElapsedTimer elapsed;
    elapsed.start();
    // Waits up to 20 seconds though 10 is the limit, so that a slow close still ends the wait and
    // is reported with its time.
    QTRY_VERIFY_WITH_TIMEOUT(client.state() == QAbstractSocket::UnconnectedState, 20000);
    const qint64 sent = sender->bytesSent();
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    // Catches growth since the timer's last sample.
    memory.sample();
    if (residentMemoryCountsTheProgram)
        QVERIFY2(memory.growth() < 8 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 bytes more after %2 bytes sent")
                                .arg(memory.growth())
                                .arg(sent)));
    // What the server answered before it closed, if the client got it
    // before the connection was reset under its sending.
    QVERIFY2(answer.isEmpty() || QRegularExpression(QStringLiteral("^HTTP/1\\.[01] 4\\d\\d "))
                                     .match(QString::fromLatin1(answer.left(20)))
                                     .hasMatch(),
             answer.left(200));
    const Reply page = fetch(QStringLiteral("http://127.0.0.1:%1/index.html").arg(m_server.port()));
    QCOMPARE(page.status, 200);
    QCOMPARE(page.body, QByteArray("home page"));
}

void TestMiniHttpServer::stopFreesThePort()
{
    QVERIFY(m_server.serve(preview() + QStringLiteral("index.html")));
    const int port = m_server.port();
    QVERIFY(!isFree(port));
    m_server.stop();
    QVERIFY(!m_server.isRunning());
    QVERIFY(isFree(port));
    // Stopping again does nothing.
    m_server.stop();
    m_server.resetAndStop();
    QVERIFY(!m_server.isRunning());
}

void TestMiniHttpServer::noFreePort()
{
    // QTcpServer cannot be copied or moved, so the vector keeps pointers; destroying them frees
    // the ports.
    std::vector<std::unique_ptr<QTcpServer>> holders;
    // Covers 8080 to 8089, the ten ports the server tries.
    for (int port = 8080; port < 8090; ++port) {
        holders.push_back(std::make_unique<QTcpServer>());
        QVERIFY(holdPort(*holders.back(), port));
    }
    QSignalSpy started(&m_server, &MiniHttpServer::serverStarted);
    QVERIFY(!m_server.serve(preview() + QStringLiteral("index.html")));
    QCOMPARE(started.count(), 0);
    // One past the last port tried, where the search stopped.
    QCOMPARE(m_server.port(), 8090);
    QVERIFY(!m_server.isRunning());

    // The next request starts from the first port again.
    holders.clear();
    // Other programs may still hold some of these ports, so 8080 is not taken for granted.
    int expected = 8080;
    while (!isFree(expected))
        ++expected;
    QVERIFY(m_server.serve(preview() + QStringLiteral("index.html")));
    QCOMPARE(m_server.port(), expected);
    m_server.resetAndStop();
}

QUILLORA_TEST_GUILESS_MAIN(TestMiniHttpServer)
#include "tst_minihttpserver.moc"
