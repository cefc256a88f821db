/*
 * Loads small pages into the installer step and checks how it judges a finished load, asks for a
 * page and handles cancelling. The page helper writes each page into a temporary folder, so
 * judgement() needs no web server but does need the system's jQuery file, which initTestCase()
 * checks first. The cancel and close tests use a local server that accepts connections without
 * answering, which holds the load open. The last test pins the text of the trimming script.
 */
#include "shop/installer/prestashopinstallerwebview.h"
#include "shop/installer/prestashopstepinstaller.h"

#include "support/testprogram.h"

#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

namespace {

const char jquery[] = "<script src=\"file:///usr/share/javascript/jquery/jquery.js\"></script>";

} // namespace

class tst_PrestaShopStepInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void judgement_data();
    void judgement();
    void cancelAsksBeforeStopping();
    void canCloseWhileLoading();
    void trimmingScript();

private:
    QUrl page(const QByteArray &name, const QByteArray &body) const;

    QTemporaryDir m_dir;
};

void tst_PrestaShopStepInstaller::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::exists("/usr/share/javascript/jquery/jquery.js"));
}

// The bytes land inside the head. A row that needs an element in the body therefore closes the
// head and opens the body itself; the HTML parser then ignores the second pair of tags. An
// unwritable file yields an empty URL.
QUrl tst_PrestaShopStepInstaller::page(const QByteArray &name, const QByteArray &body) const
{
    QFile file(m_dir.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write("<html><head>" + body + "</head><body><div id=\"sheet_process\">installing</div>"
               "</body></html>");
    return QUrl::fromLocalFile(file.fileName());
}

void tst_PrestaShopStepInstaller::judgement_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("forceNotOk");
    QTest::addColumn<bool>("failed");
    QTest::newRow("clean page") << QByteArray(jquery) << false << false;
    QTest::newRow("no jQuery") << QByteArray() << false << true;
    QTest::newRow("errorTxt element")
        << QByteArray(jquery) + "</head><body><p class=\"errorTxt\">Database error</p>" << false << true;
    QTest::newRow("fail element")
        << QByteArray(jquery) + "</head><body><span class=\"fail\">x</span>" << false << true;
    // The view finds no error in this page; the false flag handed to the slot is what makes the
    // step fail.
    QTest::newRow("load not ok on a clean page") << QByteArray(jquery) << true << true;
}

void tst_PrestaShopStepInstaller::judgement()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, forceNotOk);
    QFETCH(bool, failed);
    PrestaShopStepInstaller step;
    auto *view = step.findChild<PrestaShopInstallerWebView *>("psWebView");
    // Both spies are in place before start(), so a load that ends quickly is still recorded.
    QSignalSpy loaded(view, &QWebView::loadFinished);
    QSignalSpy shown(&step, &PrestaShopStepPage::showRequested);
    step.start(page(QByteArray(QTest::currentDataTag()).replace(' ', '_') + ".html", head).toString());
    // The step is not shown in this test, so isVisible() would be false throughout; isVisibleTo()
    // asks whether the button would appear along with the step.
    QVERIFY(step.findChild<QPushButton *>("pbCancel")->isVisibleTo(&step));
    QVERIFY(loaded.wait(10000));
    // The real load has ended well by now. Clearing the spy leaves the second judgement, made with
    // false, as the one that is counted.
    if (forceNotOk) {
        shown.clear();
        step.on_psWebView_loadFinished(false);
    }
    // For the forced row this expects true && !true, so false: the content is fine although the
    // step reports a failure.
    QCOMPARE(view->contentHasError(), failed && !forceNotOk);
    QVERIFY(!step.findChild<QPushButton *>("pbCancel")->isVisibleTo(&step));
    QCOMPARE(shown.size(), failed ? 1 : 0);
    if (failed) {
        QCOMPARE(shown.first().at(0).toInt(), int(PrestaShopStepPage::PageInstaller));
        QCOMPARE(shown.first().at(1).toInt(), int(PrestaShopStepPage::PageInstaller));
        QCOMPARE(shown.first().at(2).toInt(), int(PrestaShopStepPage::StepIdle));
    }
}

void tst_PrestaShopStepInstaller::cancelAsksBeforeStopping()
{
    PrestaShopStepInstaller step;
    auto *view = step.findChild<PrestaShopInstallerWebView *>("psWebView");
    QStringList order;
    connect(&step, &PrestaShopStepPage::cancelRequested, this, [&] { order << "cancelRequested"; });
    connect(view, &QWebView::loadFinished, this, [&] { order << "stopped"; });
    // A server that never answers keeps the page loading.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    step.start(QStringLiteral("http://127.0.0.1:%1/install/index.php").arg(silent.serverPort()));
    QVERIFY(step.canClose());
    step.findChild<QPushButton *>("pbCancel")->click();
    // value(1) gives an empty string while the list is shorter than two, so the check can be
    // repeated until the stop is recorded. The first entry then proves that the question came
    // before the stop.
    QTRY_COMPARE(order.value(1), QString("stopped"));
    QCOMPARE(order.first(), QString("cancelRequested"));
}

void tst_PrestaShopStepInstaller::canCloseWhileLoading()
{
    PrestaShopStepInstaller step;
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    step.start(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    QVERIFY(step.canClose());
    step.cancel();
}

void tst_PrestaShopStepInstaller::trimmingScript()
{
    const QString script = PrestaShopInstallerWebView::trimmingScript();
    // Size, number of calls and both ends are fixed here, so an edit to the script has to update
    // these figures too. The count relies on the exact spacing of the searched text.
    QCOMPARE(script.size(), 2802);
    QCOMPARE(script.count(".css( '"), 66);
    QVERIFY(script.startsWith("$( '::-webkit-scrollbar' ).css( 'display', 'none' );$( 'body' )"));
    QVERIFY(script.endsWith("$( '#phone_help' ).css( 'visibility', 'hidden' );"));
}

QUILLORA_TEST_MAIN(tst_PrestaShopStepInstaller)
#include "tst_prestashopstepinstaller.moc"
