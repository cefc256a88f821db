/*
 * Runs scripts in a CustomWebPage to see that dialogs answer themselves and console output arrives
 * as a signal, then checks that the current shop synchroniser follows the current WebProject. The
 * current project is global state, so the last test sets it to null before and after its own
 * project.
 */
#include "model/site/webproject.h"
#include "shop/components/customwebpage.h"
#include "shop/components/prestashopsynchronizer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QtTest>

class tst_CustomWebPage : public QObject
{
    Q_OBJECT

private slots:
    // Script dialogs are answered without a window: the script goes on.
    void scriptDialogsDoNotBlock()
    {
        CustomWebPage page;
        QSignalSpy loaded(&page, &QWebPage::loadFinished);
        page.mainFrame()->setHtml(QStringLiteral("<html><body></body></html>"));
        QTRY_VERIFY(!loaded.isEmpty());
        // evaluateJavaScript() returns when the script has ended, so a waiting dialog would hang
        // the test. confirm() gives true and prompt() its default, joined as true|given.
        const QVariant answer = page.mainFrame()->evaluateJavaScript(
            QStringLiteral("alert('a'); [confirm('b'), prompt('c', 'given')].join('|')"));
        QCOMPARE(answer.toString(), QStringLiteral("true|given"));
    }

    void consoleMessagesAreReported()
    {
        CustomWebPage page;
        QSignalSpy console(&page, &CustomWebPage::consoleMessage);
        page.mainFrame()->evaluateJavaScript(QStringLiteral("console.log('hello')"));
        // No wait is needed: the signal has to come while the script is being evaluated.
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.first().first().toString(), QStringLiteral("hello"));
    }

    void synchroniserOfTheOpenSite()
    {
        WebProject::setCurrent(nullptr);
        QVERIFY(!PrestaShopSynchronizer::current());

        QTemporaryDir site;
        WebProject project;
        QVERIFY(project.load(site.path(), true));
        WebProject::setCurrent(&project);
        PrestaShopSynchronizer *shop = PrestaShopSynchronizer::current();
        QCOMPARE(shop, project.shopSynchronizer());
        QVERIFY(shop->networkManager());
        QCOMPARE(shop->networkManager(), shop->networkManager());
        QCOMPARE(shop->networkManager()->parent(), shop);
        // project is a local object; without this the global pointer would outlive it.
        WebProject::setCurrent(nullptr);
    }
};

QTEST_MAIN(tst_CustomWebPage)
#include "tst_customwebpage.moc"
