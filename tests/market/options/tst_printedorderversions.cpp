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
    void earlierPageBesideTheseRulesRefusesOtherFigures_data();
    void earlierPageBesideTheseRulesRefusesOtherFigures();

private:
    // The shop with changes of its settings or catalogue (text "=>" new
    // text) and the printed order of the earlier version
    // (tests/market/data/earliershop/) beside this version's rules; the
    // page's path for the server, empty when it cannot be written.
    QString earlierPage(const QStringList &shop);
    // The order paid by payment, with its lines replaced by lines
    // (product, values, quantity, unit, total; none for the order's own)
    // and the fields changes names ("name=value") set.
    PhpMailServer::Fields changedOrder(const QString &payment, const QStringList &lines,
                                       const QStringList &changes);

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
    // A product's record in the catalogue, up to its price.
    const auto product = [](const QString &title) {
        return "\"title\":\"" + title + "\",\"sub_title\":\"\",\"description\":\"\",\"price\":";
    };
    // Changes of the shop's settings or catalogue, the lines posted
    // (product, values, quantity, unit, total; none for the order's own),
    // changes of the posted figures ("name=value"); the total printed and
    // what PayPal is asked (none for another payment).
    QTest::addColumn<QStringList>("shop");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("paypal");

    QTest::newRow("euro, cheque") << QStringList() << "check" << QStringList() << QStringList()
                                  << QStringLiteral("67,00 \u20ac") << QString();
    // Three scarves at 4.996 euros: 5.00 each on either checkout, 65.00 as
    // this version's sums the lines, 64.99 as the earlier summed the prices.
    const QStringList euroCents{product("Scarf") + "5,=>" + product("Scarf") + "4.996,"};
    QTest::newRow("euro, wire, a price below the cent, this version's checkout")
        << euroCents << "wire"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"}
        << QStringLiteral("79,00 \u20ac") << QString();
    QTest::newRow("euro, wire, a price below the cent, an earlier checkout")
        << euroCents << "wire"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=64.99", "tax=12.00", "total=78.99"}
        << QStringLiteral("78,99 \u20ac") << QString();
    // Its own checkout posted the tax and the total in cents; the page
    // asks PayPal the total in whole yen, as it did.
    QTest::newRow("yen, PayPal, a tax of a quarter yen")
        << QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"JPY\"",
                       "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"\\u00a5\"",
                       "['GB'],p:20}=>['GB'],p:20.5}"}
        << "paypal" << QStringList() << QStringList{"tax=10.25", "total=67.25"}
        << QStringLiteral("67,00 \u00a5")
        << "67";
    // The checkout of this version came with the rules (the shop's scripts
    // are sent before the pages beside them, and the checkout's are
    // fetched once it opens): it posts every figure in whole yen.
    const QStringList yen{"\"currency_code\":\"EUR\"=>\"currency_code\":\"JPY\"",
                          "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"\\u00a5\""};
    QTest::newRow("yen, PayPal, a tax of a quarter yen, this version's checkout")
        << (QStringList(yen) << "['GB'],p:20}=>['GB'],p:20.5}") << "paypal" << QStringList()
        << QStringList() << QStringLiteral("67,00 \u00a5") << "67";
    QTest::newRow("yen, cheque, a tax of 1.4 yen, this version's checkout")
        << (QStringList(yen) << "['GB'],p:20}=>['GB'],p:22.8}") << "check" << QStringList()
        << QStringList{"tax=11.00", "total=68.00"} << QStringLiteral("68,00 \u00a5") << QString();
    // Three scarves at 4.6 Taiwan dollars: 5 each for this version's
    // checkout, whose sub total is the sum of its lines; 4.60 each for one
    // opened before.
    const QStringList taiwan{"\"currency_code\":\"EUR\"=>\"currency_code\":\"TWD\"",
                             "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"TWD\"",
                             product("Scarf") + "5,=>" + product("Scarf") + "4.6,"};
    QTest::newRow("Taiwan dollar, wire, a price below the dollar, this version's checkout")
        << taiwan << "wire"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"}
        << QStringLiteral("79,00 TWD") << QString();
    QTest::newRow("Taiwan dollar, wire, a price below the dollar, an earlier checkout")
        << taiwan << "wire"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=63.80", "tax=11.76", "total=77.56"}
        << QStringLiteral("77,56 TWD") << QString();
    // 999 pins a thousandth of a dollar dearer: each 1.00 on either
    // checkout, 999 for this version's, 1000 as the earlier summed them,
    // every figure whole.
    const QStringList pins{"\"currency_code\":\"EUR\"=>\"currency_code\":\"TWD\"",
                           "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"TWD\"",
                           product("Pin 0") + "1,=>" + product("Pin 0") + "1.001001,"};
    QTest::newRow("Taiwan dollar, wire, 999 at a price below the cent, this version's checkout")
        << pins << "wire" << QStringList{"pin0 -1,-1,-1 999 1.00 999.00"}
        << QStringList{"sub_total=999.00", "tax=199.00", "total=1200.00"}
        << QStringLiteral("1\u00a0200,00 TWD") << QString();
    QTest::newRow("Taiwan dollar, wire, 999 at a price below the cent, an earlier checkout")
        << pins << "wire" << QStringList{"pin0 -1,-1,-1 999 1.00 999.00"}
        << QStringList{"sub_total=1000.00", "tax=199.00", "total=1201.00"}
        << QStringLiteral("1\u00a0201,00 TWD") << QString();
}

void TestPrintedOrderVersions::earlierPageBesideTheseRulesTakesItsOrders()
{
    // A publication cut short sent the file that prices the order but not
    // yet the printed order beside it, which is still the one the earlier
    // version published (tests/market/data/earliershop/): the orders
    // its checkout posts are taken as they were, without a PHP fault.
    QFETCH(QStringList, shop);
    QFETCH(QString, payment);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    QFETCH(QString, total);
    QFETCH(QString, paypal);
    const QString page = earlierPage(shop);
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    const PhpMailServer::Fields posted = changedOrder(payment, lines, changes);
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

void TestPrintedOrderVersions::earlierPageBesideTheseRulesRefusesOtherFigures_data()
{
    // A product's record in the catalogue, up to its price.
    const auto product = [](const QString &title) {
        return "\"title\":\"" + title + "\",\"sub_title\":\"\",\"description\":\"\",\"price\":";
    };
    QTest::addColumn<QStringList>("shop");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");

    const QStringList yen{"\"currency_code\":\"EUR\"=>\"currency_code\":\"JPY\"",
                          "['GB'],p:20}=>['GB'],p:20.5}"};
    QTest::newRow("yen, whole figures below the shop's")
        << yen << QStringList() << QStringList{"total=66.00"};
    // This version's sum of the lines, with the total of the earlier
    // prices' sum.
    QTest::newRow("euro, a price below the cent, the lines' sum with the prices' total")
        << QStringList{product("Scarf") + "5,=>" + product("Scarf") + "4.996,"}
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=78.99"};
    const QStringList taiwan{"\"currency_code\":\"EUR\"=>\"currency_code\":\"TWD\"",
                             product("Scarf") + "5,=>" + product("Scarf") + "4.6,"};
    QTest::newRow("Taiwan dollar, a price in whole dollars below the shop's")
        << taiwan << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.00 12.00"}
        << QStringList{"sub_total=62.00", "tax=11.00", "total=75.00"};
    QTest::newRow("Taiwan dollar, lines in whole dollars, the tax in cents")
        << taiwan << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=65.00", "tax=11.76", "total=79.00"};
    QTest::newRow("Taiwan dollar, lines in whole dollars, the prices' sum in whole dollars")
        << taiwan << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=64.00", "tax=12.00", "total=78.00"};
    QTest::newRow("Taiwan dollar, lines in cents, the amounts in whole dollars")
        << taiwan << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"};
}

void TestPrintedOrderVersions::earlierPageBesideTheseRulesRefusesOtherFigures()
{
    // The earlier printed order beside these rules takes the figures of
    // one checkout or the other, never less, nor a mix no page showed.
    QFETCH(QStringList, shop);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    const QString page = earlierPage(shop);
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    int status = 0;
    const QString shown =
        m_shop.server().post(page, changedOrder("check", lines, changes), &status);
    QVERIFY2(status == 409, qPrintable(shown.left(3000)));
    QVERIFY2(shown.contains(QLatin1String("This order was not taken")), qPrintable(shown));
    QCOMPARE(m_shop.server().mails(), QStringList());
}

QString TestPrintedOrderVersions::earlierPage(const QStringList &shop)
{
    const QString name =
        QStringLiteral("earlierpage%1").arg(qHash(QByteArray(QTest::currentTestFunction())
                                                  + QTest::currentDataTag()),
                                            0, 16);
    const QString page = m_shop.shopVariant(name, shop);
    const QString earlier = QString::fromUtf8(TestFiles::readText(
        QLatin1String(TestPaths::SourceDir)
        + QStringLiteral("/tests/market/data/earliershop/zu_market_print_form.php")));
    const QString form = QString::fromUtf8(TestFiles::readText(MarketPrintForm::formTemplatePath()));
    if (page.isEmpty() || !earlier.contains(QLatin1String("zu_order_cents(")) || form.isEmpty()
        || !TestFiles::writeText(m_shop.preview() + page,
                                 MarketPrintForm::pageText(m_shop.options(), earlier, form)
                                     .toUtf8()))
        return QString();
    return page;
}

PhpMailServer::Fields TestPrintedOrderVersions::changedOrder(const QString &payment,
                                                             const QStringList &lines,
                                                             const QStringList &changes)
{
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(m_shop.newNumber(), payment), "send_copy", "1");
    if (!lines.isEmpty()) {
        QList<PublishedShop::Line> ordered;
        for (const QString &line : lines) {
            const QStringList parts = line.split(QLatin1Char(' '));
            ordered.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = m_shop.withLines(posted, ordered);
    }
    for (const QString &change : changes)
        posted = PublishedShop::with(posted, change.section(QLatin1Char('='), 0, 0),
                                     change.section(QLatin1Char('='), 1));
    return posted;
}

QUILLORA_TEST_MAIN(TestPrintedOrderVersions)
#include "tst_printedorderversions.moc"
