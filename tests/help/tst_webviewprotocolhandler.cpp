/*
 * Runs the help view's own network layer against a small help collection built in a temporary
 * folder. Addresses go through the network access manager to a reply whose body comes from the
 * collection or says that the page was not found. A second group clicks links in a real viewer and
 * watches whether the address is loaded in the view or handed to the desktop. The engine is
 * registered once for the whole run, and the desktop handlers are replaced before a link is
 * clicked.
 */
#include "help/helpviewer.h"
#include "help/webviewprotocolhandler.h"
#include "support/helpcollectionfixture.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHelpEngine>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QtTest>

namespace {

const QString HandlerPageFolder = QStringLiteral("qthelp://org.quillora.help.en/doc/en/");

// Stands in for the desktop: records what the help view hands over.
class DesktopHandler : public QObject
{
    Q_OBJECT

public:
    // Emptied by linkTargets() just before the click, so its size is the number of hand-overs that
    // click caused.
    QList<QUrl> opened;

public slots:
    // Must stay a slot taking one QUrl: QDesktopServices finds it by the name given in
    // initTestCase().
    void openUrl(const QUrl &url) { opened << url; }
};

class TestWebViewProtocolHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void contentType_data();
    void contentType();
    void collectionFilesAreServed_data();
    void collectionFilesAreServed();
    void replyEndsOnce();
    void emptyBodyStillEnds();
    void replyGoesWithItsManager();
    void withoutEngineEverythingIsNotFound();

    void linkTargets_data();
    void linkTargets();

private:
    QByteArray fetch(QNetworkAccessManager *manager, const QUrl &url, QString *type);
    void load(HelpViewer *viewer, const QUrl &url);

    QTemporaryDir m_dir;
    // Owned by the test object through its parent and registered with the handler between tests;
    // withoutEngineEverythingIsNotFound() swaps it out and puts it back.
    QHelpEngine *m_engine = nullptr;
    DesktopHandler m_desktop;
};

} // namespace

void TestWebViewProtocolHandler::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString folder = m_dir.filePath(QStringLiteral("help"));
    QVERIFY(HelpCollectionFixture::build(folder, QStringLiteral("quillora4"),
                                         {QStringLiteral("en"), QStringLiteral("fr")}));
    m_engine = new QHelpEngine(folder + QStringLiteral("/manual.qhc"), this);
    QVERIFY(m_engine->setupData());
    WebViewProtocolHandler::registerHelpEngine(m_engine);
    // While these handlers are set, addresses of the four schemes reach m_desktop and start no
    // browser or mail program on the machine running the test.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "openUrl");
}

void TestWebViewProtocolHandler::cleanupTestCase()
{
    // The handlers must go before m_desktop is destroyed with the test object, since
    // QDesktopServices would go on calling it.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// Spins the event loop until the reply ends or five seconds pass, gathering the body as it
// arrives. A timeout is not reported as such: the caller gets what came so far and sees the
// difference in its comparison. Whoever calls get() owns the reply, hence the delete at the end.
QByteArray TestWebViewProtocolHandler::fetch(QNetworkAccessManager *manager, const QUrl &url,
                                             QString *type)
{
    QNetworkReply *reply = manager->get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QByteArray body;
    QElapsedTimer timer;
    timer.start();
    while (finished.isEmpty() && timer.elapsed() < 5000) {
        QTest::qWait(5);
        body += reply->readAll();
    }
    body += reply->readAll();
    *type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    delete reply;
    return body;
}

void TestWebViewProtocolHandler::load(HelpViewer *viewer, const QUrl &url)
{
    QSignalSpy loaded(viewer, &QWebView::loadFinished);
    viewer->setSource(url);
    // A page in the web cache may finish before the call returns.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 5000);
}

void TestWebViewProtocolHandler::contentType_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("type");
    QTest::newRow("html") << "qthelp://x/doc/a.html" << "text/html";
    QTest::newRow("capitals") << "qthelp://x/doc/A.HTML" << "text/html";
    QTest::newRow("style sheet") << "qthelp://x/doc/s.css" << "text/css";
    QTest::newRow("last dot counts") << "qthelp://x/doc/a.tar.svgz" << "image/svg+xml";
    // An unknown or absent suffix gives an empty type here; a served reply then carries
    // application/octet-stream, as the rows of collectionFilesAreServed_data() show.
    QTest::newRow("no dot") << "qthelp://x/doc/readme" << "";
    QTest::newRow("unknown") << "qthelp://x/doc/a.zip" << "";
}

void TestWebViewProtocolHandler::contentType()
{
    QFETCH(QString, url);
    QFETCH(QString, type);
    QCOMPARE(WebViewProtocolHandler::contentTypeForUrl(QUrl(url)), type);
}

void TestWebViewProtocolHandler::collectionFilesAreServed_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("page") << HandlerPageFolder + "a.html" << "text/html" << QByteArray("<html>");
    QTest::newRow("small page") << HandlerPageFolder + "b.html" << "text/html" << QByteArray("<html>");
    QTest::newRow("style sheet") << HandlerPageFolder + "style.css" << "text/css" << QByteArray("p {");
    QTest::newRow("picture") << HandlerPageFolder + "pic.png" << "image/png" << QByteArray("\x89PNG");
    QTest::newRow("pdf") << HandlerPageFolder + "doc.pdf" << "application/pdf" << QByteArray("%PDF");
    // The type comes from the address even when nothing is found, so the answer for a missing
    // .html page is still text/html.
    QTest::newRow("missing page")
        << HandlerPageFolder + "none.html" << "text/html"
        << ("Page not found: " + HandlerPageFolder + "none.html").toUtf8();
    QTest::newRow("no extension")
        << HandlerPageFolder + "none" << "application/octet-stream"
        << ("Page not found: " + HandlerPageFolder + "none").toUtf8();
    QTest::newRow("mail address")
        << "mailto:someone@example.invalid" << "application/octet-stream"
        << QByteArray("Page not found: mailto:someone@example.invalid");
    // A network scheme makes no difference: the expected answer is the same local message, typed
    // by the .png suffix.
    QTest::newRow("web address") << "http://example.invalid/p.png" << "image/png"
                                 << QByteArray("Page not found: http://example.invalid/p.png");
}

void TestWebViewProtocolHandler::collectionFilesAreServed()
{
    QFETCH(QString, address);
    QFETCH(QString, type);
    QFETCH(QByteArray, start);
    WebViewProtocolHandler::NetworkAccessManager manager(nullptr);
    QString received;
    const QByteArray body = fetch(&manager, QUrl(address), &received);
    QCOMPARE(received, type);
    QVERIFY2(body.startsWith(start), (received + " " + body.left(80)).toUtf8().constData());
}

void TestWebViewProtocolHandler::replyEndsOnce()
{
    const QByteArray body("0123456789");
    WebViewProtocolHandler::NetworkReply reply(QNetworkRequest(QUrl(HandlerPageFolder + "a.txt")), body,
                                               QStringLiteral("text/plain"));
    // Spies attached after the constructor still see each signal once, so the reply must not emit
    // while it is being built.
    QSignalSpy ready(&reply, &QNetworkReply::readyRead);
    QSignalSpy finished(&reply, &QNetworkReply::finished);
    QCOMPARE(reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(), 10);
    QCOMPARE(reply.bytesAvailable(), qint64(10));
    // The end is announced without waiting for reads: the web engine waits
    // for it before reading a short page.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(ready.count(), 1);
    QVERIFY(reply.isFinished());
    char buffer[16];
    // A read of no bytes must return 0 and consume nothing: the next read takes 0123 and readAll()
    // the remaining 456789.
    QCOMPARE(reply.read(buffer, 0), qint64(0));
    QCOMPARE(reply.read(buffer, 4), qint64(4));
    QCOMPARE(reply.readAll(), QByteArray("456789"));
    QCOMPARE(reply.bytesAvailable(), qint64(0));
    // Leaves time for a second finished() that draining the body might set off.
    QTest::qWait(20);
    QCOMPARE(finished.count(), 1);
}

void TestWebViewProtocolHandler::emptyBodyStillEnds()
{
    WebViewProtocolHandler::NetworkReply reply(QNetworkRequest(QUrl(HandlerPageFolder + "e.txt")),
                                               QByteArray(), QStringLiteral("text/plain"));
    QSignalSpy finished(&reply, &QNetworkReply::finished);
    QCOMPARE(reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(), 0);
    // wait() succeeds only for a signal sent after the spy is made, so readyRead() has to come
    // from the event loop even when there is nothing to read.
    QVERIFY(QSignalSpy(&reply, &QNetworkReply::readyRead).wait(1000));
    QCOMPARE(reply.readAll(), QByteArray());
    QTRY_COMPARE(finished.count(), 1);
}

void TestWebViewProtocolHandler::replyGoesWithItsManager()
{
    auto *manager = new WebViewProtocolHandler::NetworkAccessManager(nullptr);
    // QPointer turns null when its object is deleted, which is how the test sees that the reply
    // went with the manager.
    QPointer<QNetworkReply> reply =
        manager->get(QNetworkRequest(QUrl(HandlerPageFolder + "a.html")));
    QVERIFY(reply);
    // A left reply would end on the event loop into the deleted manager.
    const auto noReplyLeft = qScopeGuard([&reply] { delete reply.data(); });
    // The reply ends on the event loop; the manager goes first, as with a
    // help window closed during a load, and takes the reply with it.
    delete manager;
    QVERIFY(reply.isNull());
}

void TestWebViewProtocolHandler::withoutEngineEverythingIsNotFound()
{
    auto *engine = new QHelpEngine(m_dir.filePath(QStringLiteral("help/manual.qhc")));
    QVERIFY(engine->setupData());
    WebViewProtocolHandler::registerHelpEngine(engine);
    // The handler is left with a registration whose engine is gone, and must answer as if there
    // were none.
    delete engine;
    WebViewProtocolHandler::NetworkAccessManager manager(nullptr);
    QString type;
    const QByteArray body = fetch(&manager, QUrl(HandlerPageFolder + "a.html"), &type);
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the later link tests without an engine.
    WebViewProtocolHandler::registerHelpEngine(m_engine);
    QCOMPARE(body, ("Page not found: " + HandlerPageFolder + "a.html").toUtf8());
    QCOMPARE(type, QStringLiteral("text/html"));
}

void TestWebViewProtocolHandler::linkTargets_data()
{
    // link is the id of an anchor in a.html. An empty handedOver means the desktop must get
    // nothing; shown is how the view's address ends afterwards, and an empty shownText skips the
    // text check.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("handedOver");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("shownText");
    QTest::newRow("web") << "web" << "http://example.invalid/page" << "a.html" << "Top";
    // The view loads these itself (the answer is in collectionFilesAreServed).
    QTest::newRow("mail") << "mail" << "" << "mailto:someone@example.invalid" << "";
    // Not a full address: the file: prefix selects the branch that checks a temporary local copy.
    QTest::newRow("zip") << "zip" << "file:.zip" << "a.html" << "Top";
    QTest::newRow("pdf") << "pdf" << "" << "doc.pdf" << "";
}

void TestWebViewProtocolHandler::linkTargets()
{
    QFETCH(QString, link);
    QFETCH(QString, handedOver);
    QFETCH(QString, shown);
    QFETCH(QString, shownText);
    HelpViewer viewer(nullptr);
    viewer.setHelpEngine(m_engine);
    viewer.resize(600, 400);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    load(&viewer, QUrl(HandlerPageFolder + "a.html"));
    m_desktop.opened.clear();

    const QWebElement anchor =
        viewer.page()->mainFrame()->findFirstElement(QStringLiteral("#") + link);
    QVERIFY(!anchor.isNull());
    // The anchor's rectangle is in page coordinates and is used as a view position, which fits
    // only while the page is not scrolled.
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, anchor.geometry().center());

    if (handedOver.isEmpty()) {
        QTRY_VERIFY(viewer.url().toString().endsWith(shown));
        // Waits a little for a hand-over that might come late, since an absence cannot be polled
        // for.
        QTest::qWait(100);
        QVERIFY(m_desktop.opened.isEmpty());
    } else {
        QTRY_COMPARE(m_desktop.opened.size(), 1);
        const QUrl opened = m_desktop.opened.first();
        if (handedOver.startsWith(QLatin1String("file:"))) {
            // A copy under a new temporary name with the file's own suffix.
            QVERIFY(opened.isLocalFile());
            QVERIFY(opened.toLocalFile().endsWith(QLatin1String(".zip")));
            QFile copy(opened.toLocalFile());
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QVERIFY(copy.readAll().startsWith("PK\x05\x06"));
            copy.remove();
        } else {
            QCOMPARE(opened.toString(), handedOver);
        }
        QTest::qWait(100);
        QVERIFY(viewer.url().toString().endsWith(shown));
    }
    if (!shownText.isEmpty())
        QTRY_VERIFY(viewer.page()->mainFrame()->toPlainText().contains(shownText));
}

QUILLORA_TEST_MAIN(TestWebViewProtocolHandler)
#include "tst_webviewprotocolhandler.moc"
