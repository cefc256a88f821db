/*
 * Posts orders to the order page of one published shop and checks the answer, the HTTP status in
 * most tests, the mails sent and, for some refusals, the seller's log. Each test starts from an
 * order the shop would take, changes part of it and posts it. Where the lines change, the figures
 * are mostly worked out again to agree with them, so that a refusal comes from the change itself
 * and not from a sum that is wrong. The tests share the shop, its server and its list of mails, so
 * those that count mails clear the list before they post.
 */
#include "market/options/marketprintform.h"
#include "support/phpmailserver.h"
#include "support/publishedshop.h"
#include "support/testprogram.h"
#include "support/testfiles.h"

#include <QtTest>

#include <algorithm>

namespace {

using Line = PublishedShop::Line;

} // namespace

// The orders a published shop's printed order refuses: of a number, a
// payment or lines it does not take, of figures, a stock or a code not
// the shop's, of a number another order has, and never a setting posted.
class TestPrintedOrderRefusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // QtTest runs a slot once for each row of the slot that has the same name plus "_data", so the
    // two names must change together.
    void refusedOrders_data();
    void refusedOrders();
    void settingsAreNotTakenFromThePost();
    void hostilePostsAreRefused_data();
    void hostilePostsAreRefused();
    void orderNumberTakenByAnotherOrderIsRefused();
    void orderIsBoundedAsTheStockIs_data();
    void orderIsBoundedAsTheStockIs();
    void codeWithdrawnSinceThePageWasLoadedIsRefused();

private:
    // Published once and used by all tests. An order number stays bound to the first order taken
    // under it, so a test that wants a fresh order takes a new number.
    PublishedShop m_shop;
};

// Runs once, before the first test.
void TestPrintedOrderRefusals::initTestCase()
{
    m_shop.publish();
}

// QtTest calls this before each test and also before each row of a data-driven one, so what the
// shop remembers of a visitor does not pass from row to row. If it fails, the test or row it
// precedes is not run.
void TestPrintedOrderRefusals::init()
{
    // Every test is a visitor of its own.
    QVERIFY(m_shop.forgetVisitors());
}

// Each row names one field and the value to post in it; the rest of the order stays honest. These
// orders get the plain "cannot be shown" answer, unlike those whose figures or articles differ
// from the shop's.
void TestPrintedOrderRefusals::refusedOrders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    // This row and the next two begin with the right prefix, so checking the prefix alone would
    // let them through.
    QTest::newRow("path after the prefix") << "ID_ORDER" << "zu-../x";
    QTest::newRow("header after the number") << "ID_ORDER" << "zu-12\rBcc: a@b";
    QTest::newRow("line feed inside the number") << "ID_ORDER" << "zu-12\nBcc: a@b";
    QTest::newRow("another prefix") << "ID_ORDER" << "xx-12";
    QTest::newRow("prefix alone") << "ID_ORDER" << "zu-";
    QTest::newRow("no number") << "ID_ORDER" << "";
    QTest::newRow("payment the shop does not take") << "payment" << "bitcoin";
    // A key of the right form is not enough: custom_script_0 is a payment of this shop,
    // custom_script_1 is not.
    QTest::newRow("custom script not switched on") << "payment" << "custom_script_1";
    // The empty value is only a mark for the test, which then leaves the lines out altogether.
    QTest::newRow("no lines") << "line_unid[]" << "";
}

void TestPrintedOrderRefusals::refusedOrders()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    m_shop.server().clearMails();
    PhpMailServer::Fields posted = m_shop.order(m_shop.newNumber(), "check");
    // An order without lines has no line field at all, so every field that starts with "line_"
    // goes, not just the one named in the row.
    if (name == QLatin1String("line_unid[]") && value.isEmpty()) {
        posted.erase(std::remove_if(posted.begin(), posted.end(),
                                    [](const QPair<QString, QString> &field) {
                                        return field.first.startsWith(QLatin1String("line_"));
                                    }),
                     posted.end());
    } else {
        posted = PublishedShop::with(posted, name, value);
    }
    const QString page = m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(page.contains(QLatin1String("This order cannot be shown.")), qPrintable(page));
    // "Hat" stands for the article and also for the seller's name, "Hat Shop Ltd", so neither may
    // appear. "Bcc" shows whether the refused number was printed back.
    QVERIFY2(!page.contains(QLatin1String("Hat")) && !page.contains(QLatin1String("Bcc")),
             qPrintable(page));
    QCOMPARE(m_shop.server().mails().size(), 0);
}

// Posts fields named like the shop's settings in an honest order, which must come out as if they
// were not there. Paying by wire makes the page print the bank account, so a posted account would
// show.
void TestPrintedOrderRefusals::settingsAreNotTakenFromThePost()
{
    PhpMailServer::Fields posted = m_shop.order(m_shop.newNumber(), "wire");
    posted = PublishedShop::with(posted, "seller_address", "Evil Ltd");
    posted = PublishedShop::with(posted, "bank_account_informations", "IBAN EVIL");
    // Were this prefix taken, the order's own "zu-" number would no longer fit and the order would
    // be refused.
    posted = PublishedShop::with(posted, "prefix_order_number", "xx-");
    posted = PublishedShop::with(posted, "currency_code", "XXX");
    const QString page = m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(page.contains(QLatin1String("Hat Shop Ltd")), qPrintable(page));
    QVERIFY2(page.contains(QLatin1String("IBAN FR76 1234 5678")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("67,00 \u20ac")), qPrintable(page));
    // The search minds upper and lower case, so the address and the account each need their own
    // check.
    QVERIFY(!page.contains(QLatin1String("Evil")));
    QVERIFY(!page.contains(QLatin1String("EVIL")));
    QVERIFY(!page.contains(QLatin1String("XXX")));
}

// The honest order is 2 hats at 25.00 and 1 scarf at 5.00: subtotal 55.00, promotion 5.00,
// shipping 7.00, tax 20 % of 50.00 = 10.00, total 67.00. Rows that change lines give new figures
// by the same rule.
void TestPrintedOrderRefusals::hostilePostsAreRefused_data()
{
    // What is changed in the honest order: its lines, each "product values
    // quantity unit total" (none: the honest lines), and fields "name=value".
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");

    const QString scarf = QStringLiteral("scarf -1,-1,-1 1 5.00 5.00");
    QTest::newRow("total lowered to 0.01") << QStringList() << QStringList{"total=0.01"};
    // Adds up in itself: 0.02 + 5.00 = 5.02, less 5.00 leaves 0.02, whose tax rounds to 0.00, and
    // with shipping the total is 7.02. Only the shop's own price of 25.00 can tell it is wrong.
    QTest::newRow("price lowered, the figures to match")
        << QStringList{"hat 1,-1,-1 2 0.01 0.02", scarf}
        << QStringList{"sub_total=5.02", "promotion=5.00", "tax=0.00", "total=7.02"};
    QTest::newRow("negative quantity")
        << QStringList{"hat 1,-1,-1 -2 25.00 -50.00", scarf}
        << QStringList{"sub_total=-45.00", "promotion=0.00", "promo_code=", "tax=-9.00",
                       "total=-47.00"};
    QTest::newRow("zero quantity")
        << QStringList{"hat 1,-1,-1 0 25.00 0.00", scarf}
        << QStringList{"sub_total=5.00", "promotion=5.00", "tax=0.00", "total=7.00"};
    QTest::newRow("fractional quantity")
        << QStringList{"hat 1,-1,-1 1.5 25.00 37.50", scarf}
        << QStringList{"sub_total=42.50", "tax=7.50", "total=52.00"};
    QTest::newRow("10,000 hats")
        << QStringList{"hat 1,-1,-1 10000 25.00 250000.00", scarf}
        << QStringList{"sub_total=250005.00", "tax=50000.00", "total=300007.00"};
    QTest::newRow("more scarves than the stock")
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 5 5.00 25.00"}
        << QStringList{"sub_total=75.00", "tax=14.00", "total=91.00"};
    // Asks for 5 scarves as the row above does, but as 3 and 2, so quantities must be added up per
    // article before they are held against the stock.
    QTest::newRow("the stock spread over two lines")
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00",
                       "scarf -1,-1,-1 2 5.00 10.00"}
        << QStringList{"sub_total=75.00", "tax=14.00", "total=91.00"};
    // In this row and the next three the amounts stay those of the honest order, so only the
    // article or the chosen value can be the reason for refusal.
    QTest::newRow("sold-out size")
        << QStringList{"hat 0,-1,-1 2 25.00 50.00", scarf} << QStringList();
    QTest::newRow("size the hat does not have")
        << QStringList{"hat 2,-1,-1 2 25.00 50.00", scarf} << QStringList();
    QTest::newRow("value of an option the scarf does not have")
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf 0,-1,-1 1 5.00 5.00"}
        << QStringList();
    QTest::newRow("product the shop does not sell")
        << QStringList{"cap -1,-1,-1 2 25.00 50.00", scarf} << QStringList();
    QTest::newRow("grid outside the site")
        << QStringList() << QStringList{"line_comp[]=../../etc"};
    QTest::newRow("unknown code") << QStringList() << QStringList{"promo_code=WINTER"};
    // Adds up too: 55.00 - 50.00 = 5.00, tax 1.00, shipping 7.00, total 13.00. The code is a real
    // one, but its reduction is not 50.00.
    QTest::newRow("promotion raised") << QStringList()
                                      << QStringList{"promotion=50.00", "tax=1.00", "total=13.00"};
    QTest::newRow("country listed first, not sold to")
        << QStringList() << QStringList{"country_code=US", "tax=0.00", "total=57.00"};
    QTest::newRow("country the shop does not name")
        << QStringList() << QStringList{"country_code=DE", "tax=0.00", "total=57.00"};
    QTest::newRow("no country") << QStringList() << QStringList{"country_code="};
    QTest::newRow("shipping left out") << QStringList()
                                       << QStringList{"shipping=0.00", "total=60.00"};
    QTest::newRow("tax changed") << QStringList() << QStringList{"tax=0.00", "total=57.00"};
    QTest::newRow("pick-up the shop does not offer")
        << QStringList() << QStringList{"pick_up=1", "shipping=0.00", "total=60.00"};
}

// Pays by PayPal and asks for the buyer's copy, so that an order let through by mistake would show
// a payment form and send two mails.
void TestPrintedOrderRefusals::hostilePostsAreRefused()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    m_shop.server().clearMails();
    const QString number = m_shop.newNumber();
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(number, "paypal"), "send_copy", "1");
    // A row without lines keeps the honest ones.
    if (!lines.isEmpty()) {
        QList<Line> forged;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            // Reads five parts split at single spaces, so a row's values are joined by commas and
            // no part may hold a space or be left out.
            forged.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = m_shop.withLines(posted, forged);
    }
    // Splits at the first "=" only. "promo_code=" therefore posts an empty value, which is how a
    // row clears a field.
    for (const QString &change : qAsConst(changes))
        posted = PublishedShop::with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString page
        = m_shop.server().post(MarketPrintForm::generatedFileName(), posted, &status);
    // An order that names no country asks for one (a shop without a
    // default country leaves the buyer's list on an empty choice); any other
    // change is refused as not the shop's.
    const bool noCountry = changes.contains(QStringLiteral("country_code="));
    QCOMPARE(status, noCountry ? 400 : 409);
    QVERIFY2(page.contains(noCountry ? QLatin1String("Choose your country")
                                     : QLatin1String("do not match those of the shop")),
             qPrintable(page));
    // Nothing of the order, no payment form, no mail.
    for (const char *text : {"Hat", "Scarf", "Lovelace", "paypal.com", "67.00"})
        QVERIFY2(!page.contains(QLatin1String(text)), qPrintable(page));
    QCOMPARE(m_shop.server().mails(), QStringList());
    // The seller finds it in the site's private log, which no visitor reads.
    const QByteArray log = TestFiles::readText(m_shop.privateFolder() + "/refused-orders.log.php");
    // The order's number ties the log entry to this very post.
    QVERIFY2(log.contains(number.toLatin1()), log.constData());
    // The log is a PHP file whose first statement answers 404 and stops, so a server that runs it
    // gives out none of the entries below.
    QVERIFY(log.startsWith("<?php http_response_code(404); exit; ?>"));
    int logStatus = 0;
    // The private folder lies inside the published site: cutting off the site's own path leaves
    // the address to ask for, and the request shows that the guard works.
    m_shop.server().post(m_shop.privateFolder().mid(m_shop.preview().size())
                             + "/refused-orders.log.php",
                         {}, &logStatus);
    QCOMPARE(logStatus, 404);

    // The honest order of the same visitor still goes.
    const QString honest = m_shop.server().post(MarketPrintForm::generatedFileName(),
                                         m_shop.order(m_shop.newNumber(), "paypal"), &status);
    // No init() runs in between, so this also shows that a refusal does not shut the visitor out.
    // One mail is expected, as this order asks for no copy.
    QCOMPARE(status, 200);
    QVERIFY2(honest.contains(QLatin1String("name=\"amount\" value=\"67.00\"")), qPrintable(honest));
    QCOMPARE(m_shop.server().mails().size(), 1);
}

void TestPrintedOrderRefusals::orderNumberTakenByAnotherOrderIsRefused()
{
    m_shop.server().clearMails();
    const QString number = m_shop.newNumber();
    const PhpMailServer::Fields first = m_shop.order(number, "check");
    int status = 0;
    m_shop.server().post(MarketPrintForm::generatedFileName(), first, &status);
    QCOMPARE(status, 200);
    QCOMPARE(m_shop.server().mails().size(), 1);

    // Another order under the same number, honest in itself: one hat.
    PhpMailServer::Fields other
        = m_shop.withLines(first, {{"hat", "1,-1,-1", "1", "25.00", "25.00"}});
    // One hat with the code: 25.00 - 5.00 = 20.00, tax 4.00, shipping 7.00, total 31.00. The
    // figures are right, so only the number can be refused.
    for (const auto &field : PhpMailServer::Fields{
             {"sub_total", "25.00"}, {"tax", "4.00"}, {"total", "31.00"}})
        other = PublishedShop::with(other, field.first, field.second);
    const QString refused
        = m_shop.server().post(MarketPrintForm::generatedFileName(), other, &status);
    QCOMPARE(status, 409);
    QVERIFY2(refused.contains(QLatin1String("already given to another order")),
             qPrintable(refused));
    QCOMPARE(m_shop.server().mails().size(), 1);
    // The same order again is only shown again.
    const QString again
        = m_shop.server().post(MarketPrintForm::generatedFileName(), first, &status);
    QCOMPARE(status, 200);
    QVERIFY2(again.contains(QLatin1String("Lovelace")), qPrintable(again));
    QCOMPARE(m_shop.server().mails().size(), 1);
    // The same number with other buyer details is another order too.
    m_shop.server().post(MarketPrintForm::generatedFileName(),
                  PublishedShop::with(first, "ship_email", "victim@example.net"), &status);
    // Lines and figures are those of the first order, so the buyer's fields must count when two
    // orders are compared.
    QCOMPARE(status, 409);
    QCOMPARE(m_shop.server().mails().size(), 1);
}

void TestPrintedOrderRefusals::orderIsBoundedAsTheStockIs_data()
{
    // The lines, "product quantity" each (pins, which no stock limits),
    // and whether the shop takes the order.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("taken");

    // 500 + 499 = 999, the most the shop takes of one article; the next row is one pin over,
    // though each of its lines is well below.
    QTest::newRow("999 pins of one kind over two lines") << QStringList{"pin0 500", "pin0 499"}
                                                         << true;
    QTest::newRow("1,000 pins over two lines") << QStringList{"pin0 500", "pin0 500"} << false;
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("pin0 999");
    QTest::newRow("eleven lines of 999 pins") << eleven << false;
    QStringList most;
    for (int i = 0; i < 10; ++i)
        most << QStringLiteral("pin%1 999").arg(i);
    // Ten products of 999 make 9,990, and 9 more reach the limit of 9,999 exactly. The next row
    // has 10,989 with no product above 999, so only the limit on the whole order can refuse it.
    QTest::newRow("9,999 articles, 999 of each product") << most + QStringList{"pin10 9"} << true;
    QTest::newRow("10,989 articles, 999 of each product")
        << most + QStringList{"pin10 999"} << false;
}

// Works out the order's figures as the shop would, so that the quantities alone decide whether it
// is taken.
void TestPrintedOrderRefusals::orderIsBoundedAsTheStockIs()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, taken);
    m_shop.server().clearMails();
    const QString number = m_shop.newNumber();
    QList<Line> posted;
    // Sums are kept in whole cents and turned into text with two decimals only when posted, so no
    // rounding error builds up over the lines.
    qint64 cents = 0;
    for (const QString &line : qAsConst(lines)) {
        const QString unid = line.section(QLatin1Char(' '), 0, 0);
        const int quantity = line.section(QLatin1Char(' '), 1).toInt();
        const int unit = unid == QLatin1String("hat") ? 2500 : 100;
        cents += qint64(unit) * quantity;
        posted.append({unid, unid == QLatin1String("hat") ? "1,-1,-1" : "-1,-1,-1",
                       QString::number(quantity), QString::number(unit / 100.0, 'f', 2),
                       QString::number(unit * quantity / 100.0, 'f', 2)});
    }
    // Shipping 7, no code, 20 % tax on top.
    const qint64 tax = (cents * 20 + 50) / 100;
    PhpMailServer::Fields fields = m_shop.withLines(m_shop.order(number, "check"), posted);
    // The order starts out with a code and its promotion; both are emptied here to match the
    // total, which takes nothing off.
    for (const auto &figure : PhpMailServer::Fields{
             {"sub_total", QString::number(cents / 100.0, 'f', 2)},
             {"promotion", "0.00"},
             {"promo_code", ""},
             {"tax", QString::number(tax / 100.0, 'f', 2)},
             {"total", QString::number((cents + 700 + tax) / 100.0, 'f', 2)}})
        fields = PublishedShop::with(fields, figure.first, figure.second);
    int status = 0;
    const QString page
        = m_shop.server().post(MarketPrintForm::generatedFileName(), fields, &status);
    // Rows the shop takes end here; the checks below are for refused ones.
    if (taken) {
        QCOMPARE(status, 200);
        QCOMPARE(m_shop.server().mails().size(), 1);
        return;
    }
    QCOMPARE(status, 409);
    // One message names both limits, whichever of them was passed.
    QVERIFY2(page.contains(QLatin1String("the shop takes at most 999 of one article and 9999 "
                                         "articles in one order")),
             qPrintable(page));
    QCOMPARE(m_shop.server().mails(), QStringList());
    const QByteArray log = TestFiles::readText(m_shop.privateFolder() + "/refused-orders.log.php");
    QVERIFY(log.contains(number.toLatin1()));
}

void TestPrintedOrderRefusals::codeWithdrawnSinceThePageWasLoadedIsRefused()
{
    // The shop no longer offers SUMMER, while the visitor's page still did.
    const QString page = m_shop.variant(QStringLiteral("withdrawn"), QByteArray(), QByteArray(),
                                 "list_promo_codes:[", "list_promo_codes:false,withdrawn:[");
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    int status = 0;
    const QString shown
        = m_shop.server().post(page, m_shop.order(m_shop.newNumber(), "check"), &status);
    // The order is the honest one with its code, so it is refused only because the shop's data
    // changed.
    QCOMPARE(status, 409);
    QVERIFY2(shown.contains(QLatin1String("do not match those of the shop")), qPrintable(shown));
    QCOMPARE(m_shop.server().mails(), QStringList());
}

QUILLORA_TEST_MAIN(TestPrintedOrderRefusals)
#include "tst_printedorderrefusals.moc"
