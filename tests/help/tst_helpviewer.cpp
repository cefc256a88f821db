/*
 * Checks HelpViewer, a QWebView that shows qthelp pages out of a QHelpEngine, against a small
 * collection built in a temporary folder. initTestCase builds the collection and the engine that
 * the page tests share, so nothing that loads a page works before it. Those tests make a viewer of
 * their own, give it the engine, and then ask for an address through setSource, mostly by way of
 * load(), which waits for the end of the load. Signal spies then tell what the viewer announced.
 */
#include "help/helpviewer.h"
#include "support/helpcollectionfixture.h"
#include "support/testprogram.h"

#include <QAction>
#include <QHelpEngine>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QtTest>

namespace {

const QString PageFolder = QStringLiteral("qthelp://org.quillora.help.en/doc/en/");

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void trailingHashesAreDropped_data();
    void trailingHashesAreDropped();
    void invalidAddressKeepsThePage();
    void zoom();
    void loadAnnouncesTheSourceTwice();
    void viewerGoneDuringALoadAnnouncesNothing();
    void copyFollowsTheSelection();
    void contextMenuOpensNoWindow();

private:
    void load(HelpViewer *viewer, const QUrl &url);

    // Holds the collection file that m_engine reads, so the folder has to last as long as the
    // tests do.
    QTemporaryDir m_dir;
    QHelpEngine *m_engine = nullptr;
};

void TestHelpViewer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString folder = m_dir.filePath(QStringLiteral("help"));
    QVERIFY(HelpCollectionFixture::build(folder, QStringLiteral("quillora4"),
                                         {QStringLiteral("en"), QStringLiteral("fr")}));
    // The engine belongs to the test object and so outlives the viewers, which are gone by the end
    // of the test that made them.
    m_engine = new QHelpEngine(folder + QStringLiteral("/manual.qhc"), this);
    QVERIFY(m_engine->setupData());
}

void TestHelpViewer::load(HelpViewer *viewer, const QUrl &url)
{
    // The spy has to exist before setSource(), or a load that ends inside that call would go
    // unseen and the wait would time out. A timeout marks the test as failed but returns only from
    // this helper, so the caller still runs on.
    QSignalSpy loaded(viewer, &QWebView::loadFinished);
    viewer->setSource(url);
    // A page in the web cache may finish before the call returns.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 5000);
}

void TestHelpViewer::trailingHashesAreDropped_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("one") << PageFolder + "a.html#" << PageFolder + "a.html";
    QTest::newRow("three") << PageFolder + "a.html###" << PageFolder + "a.html";
    // Only hashes with nothing after them go: "a.html###" becomes "a.html", while "#b" names a
    // place in the page and stays.
    QTest::newRow("named anchor kept") << PageFolder + "a.html#b" << PageFolder + "a.html#b";
}

void TestHelpViewer::trailingHashesAreDropped()
{
    QFETCH(QString, asked);
    QFETCH(QString, loaded);
    HelpViewer viewer(nullptr);
    viewer.setHelpEngine(m_engine);
    load(&viewer, QUrl(asked));
    QCOMPARE(viewer.url().toString(), loaded);
}

void TestHelpViewer::invalidAddressKeepsThePage()
{
    HelpViewer viewer(nullptr);
    viewer.setHelpEngine(m_engine);
    load(&viewer, QUrl(PageFolder + "a.html"));
    // Made after the first load has ended, so that the count covers the invalid address alone.
    QSignalSpy changed(&viewer, &HelpViewer::sourceChanged);
    // QtTest fails the test if this exact warning never comes. Nothing follows the colon because
    // an empty QUrl has no text.
    QTest::ignoreMessage(QtWarningMsg, "Url is invalid: ");
    viewer.setSource(QUrl());
    QTest::qWait(100);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(viewer.url().toString(), PageFolder + "a.html");
    QVERIFY(viewer.page()->mainFrame()->toPlainText().contains(QStringLiteral("Top")));
}

void TestHelpViewer::zoom()
{
    HelpViewer viewer(nullptr);
    QCOMPARE(viewer.textSizeMultiplier(), 1.0);
    viewer.zoomIn();
    viewer.zoomIn();
    viewer.zoomOut(0.5);
    // 1.0 + 0.1 + 0.1 - 0.5 = 0.7: a step without an argument is 0.1, and the multiplier is a sum,
    // so it is compared with a tolerance.
    QVERIFY(qAbs(viewer.textSizeMultiplier() - 0.7) < 1e-6);
    viewer.resetZoom();
    QCOMPARE(viewer.textSizeMultiplier(), 1.0);
    // The text never shrinks to nothing or turns over.
    for (int step = 0; step < 15; ++step)
        viewer.zoomOut();
    // Fifteen steps of 0.1 down from 1.0 would give -0.5 without a lower limit.
    QVERIFY(viewer.textSizeMultiplier() >= 0.1 - 1e-6);
    viewer.zoomIn();
    // One step up must show at once. Were the steps below the limit still counted, the text would
    // stay at its smallest here.
    QVERIFY(viewer.textSizeMultiplier() > 0.15);
}

void TestHelpViewer::loadAnnouncesTheSourceTwice()
{
    HelpViewer viewer(nullptr);
    viewer.setHelpEngine(m_engine);
    QSignalSpy changed(&viewer, &HelpViewer::sourceChanged);
    // A page too short for the web engine to tell its type by reading.
    load(&viewer, QUrl(PageFolder + "b.html"));
    // Polled, since the second announcement may come after loadFinished, where load() stops
    // waiting.
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toUrl().toString(), PageFolder + "b.html");
}

void TestHelpViewer::viewerGoneDuringALoadAnnouncesNothing()
{
    auto *viewer = new HelpViewer(nullptr);
    viewer->setHelpEngine(m_engine);
    QSignalSpy changed(viewer, &HelpViewer::sourceChanged);
    viewer->setSource(QUrl(PageFolder + "a.html"));
    // Announcements made inside setSource() are allowed. Only the ones after this point would
    // raise the count, and the spy keeps its list when the viewer is deleted.
    const int announced = changed.count();
    // The page's answer waits for the event loop: the load is still under
    // way when the viewer goes, and its end must not reach the viewer.
    delete viewer;
    QCOMPARE(changed.count(), announced);
}

void TestHelpViewer::copyFollowsTheSelection()
{
    HelpViewer viewer(nullptr);
    viewer.setHelpEngine(m_engine);
    load(&viewer, QUrl(PageFolder + "a.html"));
    QSignalSpy copy(&viewer, &HelpViewer::copyAvailable);
    viewer.findText(QStringLiteral("wrapword"));
    // findText() selects the match it finds, and that selection is what makes copying available.
    QTRY_VERIFY(!copy.isEmpty());
    QCOMPARE(copy.last().at(0).toBool(), true);
    QVERIFY(viewer.pageAction(QWebPage::Copy)->isEnabled());
}

void TestHelpViewer::contextMenuOpensNoWindow()
{
    HelpViewer viewer(nullptr);
    for (QWebPage::WebAction action : {QWebPage::OpenLinkInNewWindow, QWebPage::DownloadLinkToDisk,
                                       QWebPage::DownloadImageToDisk, QWebPage::OpenImageInNewWindow})
        QVERIFY(!viewer.pageAction(action)->isVisible());
    QVERIFY(!viewer.acceptDrops());
}

QUILLORA_TEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
