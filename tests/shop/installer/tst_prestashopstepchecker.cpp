/*
 * Runs PrestaShopStepChecker against a local PHP server and checks which wizard page it asks for,
 * then checks how PrestaShopStepMessage treats links and quoted text. The server replies with
 * whatever setAnswer() last wrote to a file and stores the request body in another, so a test sets
 * the answer before it calls start() and then waits for showRequested. The server, the current
 * project and the debug log are set up once in initTestCase() and shared by the slots. For the
 * message page, BrowserStub is registered as URL handler so that opened links are recorded.
 */
#include "core/foundation/debugwidget.h"
#include "model/site/webproject.h"
#include "shop/installer/prestashopstepchecker.h"
#include "shop/installer/prestashopstepmessage.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include "support/daemonprocess.h"
#include "support/phpwebserver.h"
#include "support/showntext.h"
#include "support/testprogram.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// The text counted in the log. It has to equal the signature that the checker's messages are
// logged with, or the counts no longer show them.
const char checkerOrigin[] = "void PrestaShopStepChecker::checking_finished()";

// Stands in for the browser: records the links handed to it.
class BrowserStub : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the name given to setUrlHandler(), so it must stay a slot
    // with that name and one QUrl parameter.
    void openUrl(const QUrl &url) { opened << url; }
};

} // namespace

class tst_PrestaShopStepChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void check_data();
    void check();
    void secondStartWhilePending();
    void messageLinks_data();
    void messageLinks();
    void messageTextReplaced();
    void quotedTextShownAsText_data();
    void quotedTextShownAsText();

private:
    void setAnswer(const QByteArray &body);
    int checkerLogEntries() const;
    QString address() const;

    QTemporaryDir m_dir;
    PhpWebServer m_php;
    // Deleted by its parent, the test object. cleanupTestCase() withdraws it as the current
    // project before that, so no dangling pointer stays behind.
    WebProject *m_project = nullptr;
};

void tst_PrestaShopStepChecker::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The stand-in module answers every request with the body of "answer",
    // and keeps the request's body in "request".
    QFile router(m_dir.filePath("router.php"));
    QVERIFY(router.open(QIODevice::WriteOnly));
    router.write("<?php\n"
                 "file_put_contents(__DIR__ . '/request', file_get_contents('php://input'));\n"
                 "header('Content-Type: application/json');\n"
                 "readfile(__DIR__ . '/answer');\n");
    router.close();
    // The file has to exist before the first request, or readfile() in the router would raise a
    // warning instead of sending a body.
    setAnswer("");
    QVERIFY2(m_php.start(m_dir.path(), m_dir.filePath("router.php")),
             qPrintable(m_php.errorString()));
    m_project = new WebProject(this);
    WebProject::setCurrent(m_project);
    QVERIFY(DebugWidget::instance());
}

void tst_PrestaShopStepChecker::cleanupTestCase()
{
    WebProject::setCurrent(nullptr);
    m_php.stop();
}

// Opening for writing truncates the file, so an empty body really gives an empty answer. The local
// QFile is flushed and closed on return, which is before the caller starts a check.
void tst_PrestaShopStepChecker::setAnswer(const QByteArray &body)
{
    QFile answer(m_dir.filePath("answer"));
    QVERIFY(answer.open(QIODevice::WriteOnly));
    answer.write(body);
}

// Counts the checker's entries in the whole log, which keeps growing during the run, so callers
// take the difference of two counts. The result is -1 if the log has no text view.
int tst_PrestaShopStepChecker::checkerLogEntries() const
{
    const auto *log = DebugWidget::instance()->findChild<QPlainTextEdit *>();
    return log ? log->toPlainText().count(QLatin1String(checkerOrigin)) : -1;
}

QString tst_PrestaShopStepChecker::address() const
{
    return m_php.url(QStringLiteral("/shop/zu/?service=info&q=installState"));
}

void tst_PrestaShopStepChecker::check_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("portClosed");
    QTest::addColumn<int>("page");
    const int installed = PrestaShopStepPage::PageInstalled;
    const int configuration = PrestaShopStepPage::PageConfiguration;
    QTest::newRow("success true") << QByteArray(R"({"success":true,"data":{"prestaVersion":"1.5.6.2"}})")
                                  << false << installed;
    QTest::newRow("success 1") << QByteArray(R"({"success":1})") << false << installed;
    QTest::newRow("success yes") << QByteArray(R"({"success":"yes"})") << false << installed;
    // Text is read as a truth value the way QVariant does it: "0" and "false" in any case mean no,
    // while other text such as "yes" means yes.
    QTest::newRow("success \"0\"") << QByteArray(R"({"success":"0"})") << false << configuration;
    QTest::newRow("success false") << QByteArray(R"({"success":false})") << false << configuration;
    QTest::newRow("success \"false\"") << QByteArray(R"({"success":"FALSE"})") << false
                                       << configuration;
    // From here on there is no usable success value: a missing key, a body that is not JSON, no
    // body, or no connection. All of them lead to the configuration page.
    QTest::newRow("no success") << QByteArray(R"({"data":1})") << false << configuration;
    QTest::newRow("not json") << QByteArray("<html>Not found</html>") << false << configuration;
    QTest::newRow("empty body") << QByteArray() << false << configuration;
    QTest::newRow("closed port") << QByteArray() << true << configuration;
}

void tst_PrestaShopStepChecker::check()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, portClosed);
    QFETCH(int, page);
    setAnswer(answer);
    // A file left by an earlier row could otherwise pass for the request of this one.
    QFile::remove(m_dir.filePath("request"));
    PublicationSettingsPrestaShop settings;
    auto *checker = new PrestaShopStepChecker(&settings);
    QCOMPARE(checker->settingsPage(), &settings);
    QVERIFY(checker->networkManager());
    QSignalSpy shown(checker, &PrestaShopStepPage::showRequested);
    const int logged = checkerLogEntries();
    const QString target = portClosed
        ? QStringLiteral("http://127.0.0.1:%1/zu/?service=info&q=installState")
              .arg(DaemonProcess::freePort())
        : address();
    checker->start(target);
    QVERIFY(shown.wait(15000));
    QCOMPARE(shown.count(), 1);
    // The signal carries three arguments: the page that asks, the page to go to and the step.
    QCOMPARE(shown.first().at(0).value<PrestaShopStepPage::Page>(), PrestaShopStepPage::PageChecker);
    QCOMPARE(int(shown.first().at(1).value<PrestaShopStepPage::Page>()), page);
    QCOMPARE(shown.first().at(2).value<PrestaShopStepPage::Step>(), PrestaShopStepPage::StepIdle);
    // A positive answer adds nothing to the log, while each way of failing adds exactly two
    // entries from the checker.
    const int expectedLines = page == PrestaShopStepPage::PageInstalled ? 0 : 2;
    QCOMPARE(checkerLogEntries() - logged, expectedLines);
    if (!portClosed) {
        QFile request(m_dir.filePath("request"));
        QVERIFY(request.open(QIODevice::ReadOnly));
        QCOMPARE(request.readAll(), QByteArray("service=info&q=installState"));
    }
}

void tst_PrestaShopStepChecker::secondStartWhilePending()
{
    setAnswer(R"({"success":true})");
    PublicationSettingsPrestaShop settings;
    auto *checker = new PrestaShopStepChecker(&settings);
    QSignalSpy shown(checker, &PrestaShopStepPage::showRequested);
    checker->start(address());
    checker->start(address());
    QVERIFY(shown.wait(15000));
    // Leaves time for a second answer to arrive. The count stays at 1 because the second start()
    // has no effect while the first check is pending.
    QTest::qWait(200);
    QCOMPARE(shown.count(), 1);
    // Once the answer is in, a new check may start.
    checker->start(address());
    QVERIFY(shown.wait(15000));
    QCOMPARE(shown.count(), 2);
}

void tst_PrestaShopStepChecker::messageLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.com/help" << true;
    // The scheme is matched without regard to case; QUrl also turns it into lower case, so the
    // link reaches the handler for http.
    QTest::newRow("http in capitals") << "HTTP://example.com/" << true;
    QTest::newRow("mailto") << "mailto:someone@example.com" << false;
    QTest::newRow("relative") << "help/page.html" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
}

void tst_PrestaShopStepChecker::messageLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    BrowserStub browser;
    // The schemes that must be refused get the stub as well. A link let through by mistake is then
    // recorded instead of starting a program on the desktop.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(scheme, &browser, "openUrl");
    PrestaShopStepMessage page;
    page.setText(QStringLiteral("<a href=\"%1\">more</a>").arg(link));
    auto *label = page.findChild<QLabel *>("lInformations");
    QVERIFY(label);
    // The label's own signal, as a click on the link sends it.
    QVERIFY(QMetaObject::invokeMethod(label, "linkActivated", Q_ARG(QString, link)));
    QCOMPARE(browser.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(browser.opened.first(), QUrl(link));
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
}

void tst_PrestaShopStepChecker::messageTextReplaced()
{
    PrestaShopStepMessage page;
    QCOMPARE(page.objectName(), QString("PrestaShopStepMessage"));
    auto *label = page.findChild<QLabel *>("lInformations");
    QVERIFY(label);
    // Without this flag a mouse click on a link in the label would not emit linkActivated.
    QVERIFY(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
    page.setText("First text");
    page.setText("Second");
    QCOMPARE(label->text(), QString("Second"));
}

void tst_PrestaShopStepChecker::quotedTextShownAsText_data()
{
    QTest::addColumn<QString>("quoted");
    QTest::newRow("bold") << "Install <b>failed</b>: type your password below";
    QTest::newRow("link") << "<a href=\"https://evil.example/login\">Log in again here</a>";
    QTest::newRow("picture") << "<img src=\"file:///etc/passwd\" width=\"400\"> gone";
    // Kept as they stand, as escaped markup would not keep them.
    QTest::newRow("lines and blanks") << "first line\n   second  <i>line</i>";
}

void tst_PrestaShopStepChecker::quotedTextShownAsText()
{
    QFETCH(QString, quoted);
    BrowserStub browser;
    QDesktopServices::setUrlHandler("https", &browser, "openUrl");
    // Declared after browser and so run before it is destroyed, also when a failed check leaves
    // the slot early. The handler thus does not outlive its receiver.
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("https"); });
    const QString ownLink = QStringLiteral("<a href=\"https://example.com/help\">more</a>");
    PrestaShopStepMessage page;
    page.resize(400, 301);
    page.show();
    // The clicks below aim at positions in the label, which needs a window that has been laid out
    // and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *label = page.findChild<QLabel *>("lInformations");
    QVERIFY(label);
    // After the program's own link, a quoted one is no link: a click on
    // it, where the label shows it, opens nothing.
    page.setText(ownLink);
    page.setPlainText(quoted);
    QCOMPARE(shownText(label), quoted);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QVERIFY(browser.opened.isEmpty());
    // The program's own link works again after it.
    page.setText(ownLink);
    QCOMPARE(shownText(label), QStringLiteral("more"));
    // The same click in the centre does open the program's link, which shows that such a click
    // reaches a link when the label has one.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/help"))});
}

// The moc include below has to follow the classes, because they carry Q_OBJECT in a source file
// and their meta-object code needs the full definitions.
QUILLORA_TEST_MAIN(tst_PrestaShopStepChecker)
#include "tst_prestashopstepchecker.moc"
