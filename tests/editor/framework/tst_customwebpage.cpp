/*
 * Puts a CustomWebPage through failing, silent and ordinary content and checks what it reports
 * about its main frame, its child frame and itself as a whole. Documents come from show(), which
 * sets the HTML and waits for the load to end, or from the stub shop server where a real reply is
 * needed. The flag passed to the error calls decides whether the frame's content is judged as
 * well. The network override is static and so shared between pages, which is why cleanup()
 * withdraws it after each test. The last test leaves the page aside and follows the current
 * project to its shop synchronizer.
 */
#include "model/site/webproject.h"
#include "editor/framework/customwebpage.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/shopconnection.h"
#include "support/shopstubserver.h"
#include "support/testprogram.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QtTest>

namespace {

// A manager that tells how many connections listen to its finished replies.
class WatchedManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // Counts the receivers of finished() at the moment of the call. QObject::receivers() is
    // protected, so a subclass is needed to ask from outside.
    int finishedListeners() const
    {
        // receivers() takes the signal's signature with the code of a signal before it.
        static const QByteArray finished =
            QByteArray::number(QSIGNAL_CODE)
            + QMetaMethod::fromSignal(&QNetworkAccessManager::finished).methodSignature();
        return receivers(finished.constData());
    }
};

class tst_CustomWebPage : public QObject
{
    Q_OBJECT

private:
    ShopStubServer mShop;

    // The spy has to exist before setHtml(), or a load that ends within that call would be missed
    // and the wait would run into its timeout. A failed wait leaves this helper but not the test
    // that called it.
    static void show(CustomWebPage &page, const QString &html)
    {
        QSignalSpy loaded(&page, &QWebPage::loadFinished);
        page.mainFrame()->setHtml(html);
        QTRY_VERIFY(!loaded.isEmpty());
    }

private slots:
    void initTestCase()
    {
        // A failure here keeps Qt Test from running the test functions, which spares them waiting
        // on a server that did not start.
        QVERIFY2(mShop.start(), qPrintable(mShop.errorString()));
    }

    void cleanup()
    {
        // An invalid QVariant removes the override, whereas true or false would force the answer
        // for the tests that follow.
        CustomWebPage::setNetworkAvailableOverride(QVariant());
    }

    // Script dialogs are answered without a window and declined: the script
    // goes on.
    void scriptDialogsDoNotBlock()
    {
        CustomWebPage page;
        show(page, QStringLiteral("<html><body></body></html>"));
        const QVariant answer = page.mainFrame()->evaluateJavaScript(
            QStringLiteral("alert('a'); [confirm('b'), prompt('c', 'given')].join('|')"));
        // A declined confirm() gives false and a declined prompt() gives null, not its default
        // text 'given'. Array.join() turns null into an empty string, hence nothing after the bar.
        QCOMPARE(answer.toString(), QStringLiteral("false|"));
    }

    void frameContent_data()
    {
        // The failing rows are readable pages without a shop marker. A JSON object counts as an
        // answer of the shop but an array does not, markers match regardless of case, and an empty
        // body is no failure.
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("failed");
        QTest::newRow("json object") << R"({"success":false,"message":"no shop"})" << false;
        QTest::newRow("markers in capitals") << R"(<div class="ZUCART">Cart</div>)" << false;
        QTest::newRow("product layout") << R"(<div class="zuProductLayout3">Shoe</div>)" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ordinary page") << "<p>Welcome to the shop</p>" << true;
        QTest::newRow("json array") << "[1,2]" << true;
    }
    void frameContent()
    {
        QFETCH(QString, body);
        QFETCH(bool, failed);
        CustomWebPage::setNetworkAvailableOverride(true);
        CustomWebPage page;
        show(page, "<html><body>" + body + "</body></html>");
        QCOMPARE(page.mainFrameHasError(true), failed);
        QCOMPARE(page.hasError(true), failed);
        // Without the content check even the failing rows report nothing, since the load itself
        // went well.
        QVERIFY(!page.mainFrameHasError(false));
        QCOMPARE(page.mainFrameErrorString(true),
                 failed ? QStringLiteral("No PrestaShop component found in the frame") : QString());
        // No child frame: the child tests answer nothing.
        QVERIFY(!page.childFrameHasError(true));
        QVERIFY(page.childFrameErrorString(true).isNull());
    }

    void jsonBodyIsRead()
    {
        CustomWebPage page;
        show(page, R"(<html><body>{"success":true,"data":{"a":1}}</body></html>)");
        // Numbers, maps and lists inside the body come back as nested QVariants, so the path data,
        // then a, can be walked with toMap().
        QCOMPARE(page.mainFrameBodyJson().value("data").toMap().value("a").toInt(), 1);
        QVERIFY(page.childFrameBodyJson().isEmpty());
    }

    // Without a settings record for the web space in use, the publishing
    // parameters are blamed first, and only when the content is checked.
    void noSettingsRecordBlamesThePublishingParameters()
    {
        CustomWebPage::setNetworkAvailableOverride(true);
        CustomWebPage page;
        show(page, "<html><body><p>Welcome</p></body></html>");
        QCOMPARE(page.errorMessage(true),
                 QStringLiteral("This module will not works until you configure correctly your "
                                "publishing parameters. Go to menu action File -> Publishing parameters."));
        QVERIFY(page.errorMessage(false).isNull());
    }

    void networkDownIsTold()
    {
        CustomWebPage::setNetworkAvailableOverride(false);
        CustomWebPage page;
        show(page, "<html><body></body></html>");
        // The error is handed to the page directly through its extension, in the form WebKit uses,
        // so no connection has to fail. The number 99 only has to come back unchanged.
        QWebPage::ErrorPageExtensionOption error;
        error.frame = page.mainFrame();
        error.domain = QWebPage::QtNetwork;
        error.error = 99;
        QWebPage::ErrorPageExtensionReturn output;
        page.extension(QWebPage::ErrorPageExtension, &error, &output);
        // A recorded load error counts even without the content check, unlike the content failures
        // above.
        QVERIFY(page.hasError(false));
        QCOMPARE(page.errorMessage(false), QStringLiteral("Network is not available."));
        QCOMPARE(page.lastErrorPageExtensionOption().error, 99);
        // A new load forgets it.
        show(page, "<html><body></body></html>");
        // The value -1 stands for no recorded error.
        QCOMPARE(page.lastErrorPageExtensionOption().error, -1);
    }

    // A renderer that answers 404 fails with the status's reason, also on
    // the shop's own network manager.
    void rendererAnswering404_data()
    {
        QTest::addColumn<bool>("shopManager");
        QTest::newRow("own manager") << false;
        QTest::newRow("shop manager") << true;
    }
    void rendererAnswering404()
    {
        QFETCH(bool, shopManager);
        CustomWebPage::setNetworkAvailableOverride(true);
        CustomWebPage page;
        PrestaShopNetworkManager manager;
        if (shopManager)
            page.setNetworkAccessManager(&manager);
        QSignalSpy loaded(&page, &QWebPage::loadFinished);
        page.mainFrame()->load(mShop.url("/missing"));
        // The spy counts from before load(), and the wait ends with the first loadFinished,
        // whether the load succeeded or not.
        QVERIFY(loaded.wait(10000));
        QVERIFY(page.mainFrameHasError(false));
        QCOMPARE(page.mainFrameErrorString(false), QStringLiteral("Not Found"));
        QVERIFY(page.hasError(true));
    }

    // Deleting a page aborts the loads of its frames after the page's own
    // members are gone; the replies finishing then must not reach it. The
    // manager is the page's own or one shared by many pages (the shop's).
    void pageDeletedWhileLoadingHearsNoMoreReplies_data()
    {
        QTest::addColumn<bool>("sharedManager");
        QTest::newRow("own manager") << false;
        QTest::newRow("shared manager") << true;
    }
    void pageDeletedWhileLoadingHearsNoMoreReplies()
    {
        QFETCH(bool, sharedManager);
        WatchedManager shared;
        auto *page = new CustomWebPage;
        // The page's own manager is its child and dies with it, so the pointer must not be used
        // after the deletion. The shared one lives on the stack and outlasts the page.
        WatchedManager *manager = sharedManager ? &shared : new WatchedManager(page);
        page->setNetworkAccessManager(manager);

        bool deleting = false;
        int finishedWhileDeleting = 0;
        // Starts at -1, which no listener count can equal, so a handler that did not run cannot
        // pass for a correct count.
        int listenersWhileDeleting = -1;
        connect(manager, &QNetworkAccessManager::finished, manager, [&](QNetworkReply *) {
            if (!deleting)
                return;
            ++finishedWhileDeleting;
            listenersWhileDeleting = manager->finishedListeners();
        });
        // The count before a load, which includes the lambda connected above. A running load adds
        // one listener, and that one must be gone again when the aborted reply finishes.
        const int ownListeners = manager->finishedListeners();

        // The previous row asked for /slow as well. Its request would satisfy slowAsked() before
        // this row's load had reached the server.
        mShop.clearRequests();
        QSignalSpy started(page, &QWebPage::loadStarted);
        page->mainFrame()->load(mShop.url("/slow"));
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 10000);
        const auto slowAsked = [this] {
            const QList<QJsonObject> requests = mShop.requests();
            return std::any_of(requests.cbegin(), requests.cend(), [](const QJsonObject &request) {
                return request.value("path").toString() == QLatin1String("/slow");
            });
        };
        // Deleting the page earlier might find no reply pending, and then nothing would be
        // aborted.
        QTRY_VERIFY_WITH_TIMEOUT(slowAsked(), 10000);
        QCOMPARE(manager->finishedListeners(), ownListeners + 1);

        deleting = true;
        delete page;
        deleting = false;
        // The pending load was aborted during the deletion, and the page no
        // longer listened then.
        QVERIFY(finishedWhileDeleting > 0);
        QCOMPARE(listenersWhileDeleting, ownListeners);
    }

    void consoleMessagesAreReported()
    {
        CustomWebPage page;
        QSignalSpy console(&page, &CustomWebPage::consoleMessage);
        // The message arrives within the call, so the count can be checked without waiting.
        page.mainFrame()->evaluateJavaScript(QStringLiteral("console.log('hello')"));
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.first().first().toString(), QStringLiteral("hello"));
    }

    void synchroniserOfTheOpenSite()
    {
        WebProject::setCurrent(nullptr);
        QVERIFY(!PrestaShopSynchronizer::current());

        // Declared before the project so that the folder is removed after the project is
        // destroyed.
        QTemporaryDir site;
        WebProject project;
        QVERIFY(project.load(site.path(), true));
        WebProject::setCurrent(&project);
        PrestaShopSynchronizer *shop = PrestaShopSynchronizer::current();
        QCOMPARE(shop, ShopConnection::synchronizerOf(&project));
        QVERIFY(shop->networkManager());
        // Asking twice must give the same manager, which belongs to the synchronizer and goes with
        // it.
        QCOMPARE(shop->networkManager(), shop->networkManager());
        QCOMPARE(shop->networkManager()->parent(), shop);
        // The project is a local, so it must stop being the current one before it goes out of
        // scope.
        WebProject::setCurrent(nullptr);
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_CustomWebPage)
#include "tst_customwebpage.moc"
