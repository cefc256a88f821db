#include "market/options/marketprintform.h"
#include "support/phpmailserver.h"
#include "support/publishedshop.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QtTest>

// A published shop's printed order beside the order rules of another
// version, as a publication cut short leaves them: none, or an earlier
// one beside this page, or this version's beside the earlier page.
class TestPrintedOrderVersions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pageWithoutItsOrderRulesTakesNoOrder_data();
    void pageWithoutItsOrderRulesTakesNoOrder();
    void earlierPageBesideTheseRulesTakesItsOrders_data();
    void earlierPageBesideTheseRulesTakesItsOrders();

private:
    PublishedShop m_shop;
};

void TestPrintedOrderVersions::initTestCase()
{
    m_shop.publish();
}

void TestPrintedOrderVersions::init()
{
    // Every test is a visitor of its own.
    QVERIFY(m_shop.forgetVisitors());
}

void TestPrintedOrderVersions::pageWithoutItsOrderRulesTakesNoOrder_data()
{
    QTest::addColumn<bool>("earlier");
    QTest::newRow("none") << false;
    // The earlier version's (tests/market/data/earliershop/), whose
    // amounts were rounded by another function.
    QTest::newRow("an earlier one") << true;
}

void TestPrintedOrderVersions::pageWithoutItsOrderRulesTakesNoOrder()
{
    // A publication cut short sent the page but not the file beside it
    // that prices the order (the server has none, or the one of an earlier
    // version): the buyer is told the shop takes no order now, nothing is
    // mailed, and PHP stops at no missing file or function.
    QFETCH(bool, earlier);
    const QString name = earlier ? QStringLiteral("earlierrules") : QStringLiteral("norules");
    const QString page
        = m_shop.variant(name, QByteArray(), QByteArray(), QByteArray(), QByteArray());
    QVERIFY(!page.isEmpty());
    const QString rules = m_shop.preview() + name + QStringLiteral("/zu_market_order_rules.php");
    if (earlier)
        QVERIFY(TestFiles::writeText(
            rules, TestFiles::readText(QLatin1String(TestPaths::SourceDir)
                                       + QStringLiteral("/tests/market/data/earliershop/"
                                                        "zu_market_order_rules.php"))));
    else
        QVERIFY(QFile::remove(rules));
    m_shop.server().clearMails();
    int status = 0;
    const QString shown = m_shop.server().post(
        page, PublishedShop::with(m_shop.order(m_shop.newNumber(), "wire"), "send_copy", "1"),
        &status);
    QCOMPARE(status, 503);
    QVERIFY2(shown.contains(QLatin1String("This site cannot take orders at the moment.")),
             qPrintable(shown));
    for (const char *text : {"Hat", "Lovelace", "IBAN"})
        QVERIFY2(!shown.contains(QLatin1String(text)), qPrintable(shown));
    QCOMPARE(m_shop.server().mails(), QStringList());
    // The seller's log says what the server lacks.
    const QString site = m_shop.preview() + name + QLatin1Char('/');
    const QStringList records = QDir(site).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    QCOMPARE(records.size(), 1);
    const QByteArray log =
        TestFiles::readText(site + records.first() + QStringLiteral("/refused-orders.log.php"));
    QVERIFY2(log.contains("zu_market_order_rules.php is not on the server"), log.constData());
}

void TestPrintedOrderVersions::earlierPageBesideTheseRulesTakesItsOrders_data()
{
    // Changes of the shop's settings or catalogue, of the posted figures
    // ("name=value"); the total printed and what PayPal is asked (none
    // for another payment).
    QTest::addColumn<QStringList>("shop");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("paypal");

    QTest::newRow("euro, cheque") << QStringList() << "check" << QStringList()
                                  << QStringLiteral("67,00 \u20ac") << QString();
    // Its own checkout posted the tax and the total in cents; the page
    // asks PayPal the total in whole yen, as it did.
    QTest::newRow("yen, PayPal, a tax of a quarter yen")
        << QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"JPY\"",
                       "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"\\u00a5\"",
                       "['GB'],p:20}=>['GB'],p:20.5}"}
        << "paypal" << QStringList{"tax=10.25", "total=67.25"} << QStringLiteral("67,00 \u00a5")
        << "67";
}

void TestPrintedOrderVersions::earlierPageBesideTheseRulesTakesItsOrders()
{
    // A publication cut short sent the file that prices the order but not
    // yet the printed order beside it, which is still the one the earlier
    // version published (tests/market/data/earliershop/): the orders
    // its checkout posts are taken as they were, without a PHP fault.
    QFETCH(QStringList, shop);
    QFETCH(QString, payment);
    QFETCH(QStringList, changes);
    QFETCH(QString, total);
    QFETCH(QString, paypal);
    const QString name =
        QStringLiteral("earlierpage%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16);
    const QString page = m_shop.shopVariant(name, shop);
    QVERIFY(!page.isEmpty());
    const QString earlier = QString::fromUtf8(TestFiles::readText(
        QLatin1String(TestPaths::SourceDir)
        + QStringLiteral("/tests/market/data/earliershop/zu_market_print_form.php")));
    const QString form = QString::fromUtf8(TestFiles::readText(MarketPrintForm::formTemplatePath()));
    QVERIFY(earlier.contains(QLatin1String("zu_order_cents(")) && !form.isEmpty());
    QVERIFY(TestFiles::writeText(
        m_shop.preview() + page,
        MarketPrintForm::pageText(m_shop.options(), earlier, form)
            .toUtf8()));

    m_shop.server().clearMails();
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(m_shop.newNumber(), payment), "send_copy", "1");
    for (const QString &change : qAsConst(changes))
        posted = PublishedShop::with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString printed = m_shop.server().post(page, posted, &status);
    QVERIFY2(status == 200, qPrintable(printed.left(3000)));
    QVERIFY2(printed.contains(QStringLiteral("zu-print-total\"><td colspan=\"3\">Total</td>"
                                             "<td class=\"zu-print-price\">")
                              + total),
             qPrintable(printed));
    QCOMPARE(m_shop.server().mails().size(), 2);
    if (!paypal.isEmpty())
        QVERIFY2(printed.contains("name=\"amount\" value=\"" + paypal + "\""), qPrintable(printed));
}

QUILLORA_TEST_MAIN(TestPrintedOrderVersions)
#include "tst_printedorderversions.moc"
