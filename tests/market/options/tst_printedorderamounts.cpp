#include "market/options/marketprintform.h"
#include "support/phpmailserver.h"
#include "support/publishedshop.h"
#include "support/testprogram.h"
#include "support/testfiles.h"

#include <QTextCodec>
#include <QtTest>

namespace {

using Line = PublishedShop::Line;

// Taxes and shipping the seller's PayPal account adds, by its profile, to
// a payment whose fields do not set them, as PayPal does.
const double PayPalProfileShipping = 4.00;
const double PayPalProfileTax = 2.50;

// The fields of a payment address as PayPal reads them: each byte given
// as it stands or percent-encoded, the text in the character set the
// address names ("charset"), else in its accounts' usual windows-1252.
// Empty for an address that is not PayPal's or not a valid one.
QMap<QString, QString> paypalFields(const QString &address)
{
    const QString start = QStringLiteral("https://www.paypal.com/cgi-bin/webscr?");
    if (!address.startsWith(start)
        || !QRegularExpression(QStringLiteral("^([A-Za-z0-9._~=&-]|%[0-9A-F]{2})*$"))
                .match(address.mid(start.size()))
                .hasMatch())
        return {};
    QMap<QString, QByteArray> bytes;
    for (const QString &field : address.mid(start.size()).split(QLatin1Char('&'))) {
        const QString name = field.section(QLatin1Char('='), 0, 0);
        if (bytes.contains(name) || !field.contains(QLatin1Char('=')))
            return {};
        bytes.insert(name, QByteArray::fromPercentEncoding(
                               field.section(QLatin1Char('='), 1).toLatin1()));
    }
    QTextCodec *codec = QTextCodec::codecForName(bytes.value("charset", "windows-1252"));
    QMap<QString, QString> fields;
    for (auto field = bytes.cbegin(); field != bytes.cend(); ++field)
        fields.insert(field.key(), codec ? codec->toUnicode(field.value()) : QString());
    return fields;
}


// An amount as the printed order and the mails show it ("1 234,50 \u00a5"),
// as a number.
double shownAmount(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[^0-9,-]")));
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

// The figures of a published shop's printed order: its lines and amounts
// as the shop charges them in every currency, from a checkout page of
// this version or of the earlier rounding, and what PayPal is asked.
class TestPrintedOrderAmounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void paypalAddressIsReadAsThePrintedOrder_data();
    void paypalAddressIsReadAsThePrintedOrder();
    void orderAddsUpToWhatIsCharged_data();
    void orderAddsUpToWhatIsCharged();
    void orderWithNothingDueAsksPayPalNothing();
    void figuresOfBothRoundingsInOnePostAreRefused_data();
    void figuresOfBothRoundingsInOnePostAreRefused();
    void priceChargingNothingIsNotSold_data();
    void priceChargingNothingIsNotSold();

private:
    PublishedShop m_shop;
};

void TestPrintedOrderAmounts::initTestCase()
{
    m_shop.publish();
}

void TestPrintedOrderAmounts::init()
{
    // Every test is a visitor of its own.
    QVERIFY(m_shop.forgetVisitors());
}

// The address in the buyer's copy, with which he pays later: PayPal reads
// in it the shop's account, the order's number and, whatever was posted,
// the printed order's total and title, in every script, with no tax or
// shipping of the seller's PayPal profile on top. In the currencies PayPal
// takes in whole units alone, the total is a whole number, the printed
// one too.
void TestPrintedOrderAmounts::paypalAddressIsReadAsThePrintedOrder_data()
{
    QTest::addColumn<QString>("title");
    // Changes of the shop's settings or catalogue: text "=>" new text.
    QTest::addColumn<QStringList>("shop");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");
    // The total as PayPal reads it and the order prints it, its currency
    // and the sign printed, and the amount field.
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("amount");

    const QString euro = QStringLiteral("\u20ac");
    const QStringList forged{"business=evil@example.com", "item_name=Gift", "invoice=zu-1",
                             "currency_code=XXX", "charset=windows-1252", "tax_rate=50",
                             "cmd=_cart", "amount=0.01", "custom=x&amount=0.01"};
    QTest::newRow("forged payment fields") << QString() << QStringList() << QStringList()
                                           << forged << "67.00" << "EUR" << euro << "67.00";
    QTest::newRow("a title outside Latin, with '&', '#', quotes and '%'")
        << QString::fromUtf8("\xd0\x91\xd0\xbb\xd0\xb0\xd0\xbd\xd0\xba \xe8\xa8\x82\xe5\x96\xae"
                             " & #\"1\" 100% + caf\xc3\xa9")
        << QStringList() << QStringList() << QStringList() << "67.00" << "EUR" << euro
        << "67.00";
    QStringList lines{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 1 5.00 5.00"};
    for (int i = 0; i < 11; ++i)
        lines << QStringLiteral("pin%1 -1,-1,-1 3 1.00 3.00").arg(i);
    QTest::newRow("an order of many lines")
        << QString() << QStringList() << lines
        << QStringList{"sub_total=88.00", "tax=16.60", "total=106.60"} << "106.60" << "EUR"
        << euro << "106.60";
    // A tax of 20.5 % makes 10.25 of it, one of 21 % 10.50.
    const auto currency = [](const QString &code, const QString &sign, const QString &tax) {
        return QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"" + code + "\"",
                           "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"" + sign
                               + "\"",
                           "['GB'],p:20}=>['GB'],p:" + tax + "}"};
    };
    // The tax, of a quarter and of a half past whole units, is due in whole
    // units as every amount is.
    QTest::newRow("yen, a tax of whole yen and a quarter")
        << QString() << currency("JPY", "\\u00a5", "20.5") << QStringList() << QStringList()
        << "67.00" << "JPY" << QStringLiteral("\u00a5") << "67";
    QTest::newRow("forint, a tax of whole forints and a half")
        << QString() << currency("HUF", "HUF", "21") << QStringList()
        << QStringList{"tax=11.00", "total=68.00"} << "68.00" << "HUF" << "HUF" << "68";
    QTest::newRow("forint, a total of whole forints")
        << QString() << currency("HUF", "HUF", "20") << QStringList() << QStringList()
        << "67.00" << "HUF" << "HUF" << "67";
    // 4.994 is 4.99 as a price; the tax of 9.998 is 10.00.
    QTest::newRow("euro, a price below the cent")
        << QString()
        << QStringList{"\"title\":\"Scarf\",\"sub_title\":\"\",\"description\":\"\",\"price\":5,"
                       "=>\"title\":\"Scarf\",\"sub_title\":\"\",\"description\":\"\","
                       "\"price\":4.994,"}
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 1 4.99 4.99"}
        << QStringList{"sub_total=54.99", "total=66.99"} << "66.99" << "EUR" << euro << "66.99";
}

void TestPrintedOrderAmounts::paypalAddressIsReadAsThePrintedOrder()
{
    QFETCH(QString, title);
    QFETCH(QStringList, shop);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    QFETCH(QString, total);
    QFETCH(QString, currency);
    QFETCH(QString, sign);
    QFETCH(QString, amount);

    QString page = MarketPrintForm::generatedFileName();
    if (!title.isEmpty() || !shop.isEmpty()) {
        const QString folder =
            QStringLiteral("paypal%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16);
        page = m_shop.shopVariant(folder, shop);
        QVERIFY(!page.isEmpty());
        const QString root = m_shop.preview() + folder + QLatin1Char('/');
        // The order's texts, of the shop's own file, with the title changed.
        const QString messages = QStringLiteral("zu_market_order_messages_en.js");
        QByteArray script = TestFiles::readText(m_shop.preview() + messages);
        const QByteArray line = "[\"PRINT_FORM_MAIN_TITLE\",\"Order form\"],";
        QVERIFY(script.contains(line));
        if (!title.isEmpty())
            script.replace(line, "[\"PRINT_FORM_MAIN_TITLE\",\""
                                     + title.toUtf8().replace("\"", "\\\"") + "\"],");
        QVERIFY(TestFiles::writeText(root + messages, script));
    }
    m_shop.server().clearMails();
    const QString number = m_shop.newNumber();
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(number, "paypal"), "send_copy", "1");
    if (!lines.isEmpty()) {
        QList<Line> ordered;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            ordered.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = m_shop.withLines(posted, ordered);
    }
    for (const QString &change : qAsConst(changes))
        posted = PublishedShop::with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString printed = m_shop.server().post(page, posted, &status);
    QVERIFY2(status == 200, qPrintable(printed.left(3000)));
    const QStringList mails = m_shop.server().mails();
    QCOMPARE(mails.size(), 2);
    const QString copy = PhpMailServer::body(mails.at(1));
    const QString address = copy.section(QLatin1Char('\n'), -2, -2);
    const QMap<QString, QString> fields = paypalFields(address);
    QVERIFY2(!fields.isEmpty(), qPrintable(address));
    const QString shownTitle = (title.isEmpty() ? QStringLiteral("Order form") : title);
    QCOMPARE(fields.value("item_name"), shownTitle + QLatin1Char(' ') + number);
    QCOMPARE(fields.value("business"), QStringLiteral("pay@example.com"));
    QCOMPARE(fields.value("invoice"), number);
    QCOMPARE(fields.value("currency_code"), currency);
    QCOMPARE(fields.value("cmd"), QStringLiteral("_xclick"));
    QCOMPARE(fields.value("amount"), amount);
    const double paid = fields.value("amount").toDouble()
                        + (fields.contains("shipping") ? fields.value("shipping").toDouble()
                                                       : PayPalProfileShipping)
                        + (fields.contains("tax") ? fields.value("tax").toDouble()
                                                  : PayPalProfileTax);
    QCOMPARE(QString::number(paid, 'f', 2), total);
    // The printed order and the mail show the same total, and its button
    // posts the same fields.
    const QString shownTotal = QString(total).replace(QLatin1Char('.'), QLatin1Char(','))
                               + QLatin1Char(' ') + sign;
    QVERIFY2(printed.contains(shownTotal + QStringLiteral("</td></tr></tfoot>")),
             qPrintable(printed.right(3000)));
    QVERIFY2(copy.contains(QStringLiteral("Total: ") + shownTotal + QLatin1Char('\n')),
             qPrintable(copy));
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        QVERIFY2(printed.contains("name=\"" + field.key() + "\" value=\""
                                  + field.value().toHtmlEscaped()),
                 qPrintable(field.key()));
}

// Whatever the currency and the payment, the printed order's lines add up
// to its sub total, its amounts to its total, the mails show the same
// figures and PayPal is asked that total: in yen, forint and Taiwan
// dollar, which PayPal takes in whole units alone, every amount is whole
// (prices, a tax or a price below the unit rounded halves away from zero)
// as the checkout posts it; elsewhere in cents, a line's total being its
// rounded price times its quantity.
void TestPrintedOrderAmounts::orderAddsUpToWhatIsCharged_data()
{
    // Changes of the shop's settings or catalogue: text "=>" new text.
    QTest::addColumn<QStringList>("shop");
    QTest::addColumn<QString>("payment");
    // The lines posted (product, values, quantity, unit, total), none for
    // the order's own; then changes of the posted figures.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");
    // The amounts printed, the sign and what PayPal is asked (none for
    // another payment).
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("paypal");

    const auto currency = [](const QString &code, const QString &sign, const QString &tax) {
        return QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"" + code + "\"",
                           "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"" + sign
                               + "\"",
                           "['GB'],p:20}=>['GB'],p:" + tax + "}"};
    };
    const QString scarf = QStringLiteral("\"title\":\"Scarf\",\"sub_title\":\"\","
                                         "\"description\":\"\",\"price\":");
    const QString hat = QStringLiteral("\"title\":\"Hat\",\"sub_title\":\"\","
                                       "\"description\":\"\",\"price\":");
    const QString yen = QStringLiteral("\u00a5");
    QTest::newRow("yen, PayPal, a tax of a quarter yen")
        << currency("JPY", "\\u00a5", "20.5") << "paypal" << QStringList() << QStringList()
        << QStringList{"55.00", "7.00", "5.00", "10.00", "67.00"} << yen << "67";
    QTest::newRow("forint, cheque, a tax of half a forint")
        << currency("HUF", "HUF", "21") << "check" << QStringList()
        << QStringList{"tax=11.00", "total=68.00"}
        << QStringList{"55.00", "7.00", "5.00", "11.00", "68.00"} << "HUF" << QString();
    QTest::newRow("Taiwan dollar, wire, three at a price below the dollar")
        << currency("TWD", "TWD", "20") + QStringList{scarf + "5,=>" + scarf + "4.6,"} << "wire"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"}
        << QStringList{"65.00", "7.00", "5.00", "12.00", "79.00"} << "TWD" << QString();
    QTest::newRow("yen, PayPal, millions")
        << currency("JPY", "\\u00a5", "20") + QStringList{hat + "25,=>" + hat + "123456.5,"}
        << "paypal"
        << QStringList{"hat 1,-1,-1 40 123457.00 4938280.00", "scarf -1,-1,-1 1 5.00 5.00"}
        << QStringList{"sub_total=4938285.00", "tax=987656.00", "total=5925943.00"}
        << QStringList{"4938285.00", "7.00", "5.00", "987656.00", "5925943.00"} << yen
        << "5925943";
    QTest::newRow("euro, PayPal, three at a price below the cent")
        << QStringList{scarf + "5,=>" + scarf + "4.994,"} << "paypal"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.99 14.97"}
        << QStringList{"sub_total=64.97", "tax=11.99", "total=78.96"}
        << QStringList{"64.97", "7.00", "5.00", "11.99", "78.96"} << QStringLiteral("\u20ac")
        << "78.96";
    // A checkout page loaded before the shop priced as it does (kept open
    // while the site was published again) posts every figure in cents and
    // its sub total as the rounded sum of the prices: the order is taken,
    // as the shop prices it now.
    QTest::newRow("yen, PayPal, from an earlier page: a tax of a quarter yen")
        << currency("JPY", "\\u00a5", "20.5") << "paypal" << QStringList()
        << QStringList{"tax=10.25", "total=67.25"}
        << QStringList{"55.00", "7.00", "5.00", "10.00", "67.00"} << yen << "67";
    QTest::newRow("Taiwan dollar, cheque, from an earlier page: a price below the dollar")
        << currency("TWD", "TWD", "20") + QStringList{scarf + "5,=>" + scarf + "4.6,"} << "check"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=63.80", "tax=11.76", "total=77.56"}
        << QStringList{"65.00", "7.00", "5.00", "12.00", "79.00"} << "TWD" << QString();
    QTest::newRow("euro, PayPal, from an earlier page: three below the cent")
        << QStringList{scarf + "5,=>" + scarf + "4.994,"} << "paypal"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.99 14.97"}
        << QStringList{"sub_total=64.98", "tax=12.00", "total=78.98"}
        << QStringList{"64.97", "7.00", "5.00", "11.99", "78.96"} << QStringLiteral("\u20ac")
        << "78.96";
    // The earlier checkout's form on this version's order file, beside the
    // earlier cart, which sums the prices themselves: each line in whole
    // dollars (5 x 3), the sub total the prices' sum in whole dollars (64)
    // and the figures worked out from it.
    QTest::newRow("Taiwan dollar, PayPal, an earlier form on this order file: a price below the dollar")
        << currency("TWD", "TWD", "20") + QStringList{scarf + "5,=>" + scarf + "4.6,"} << "paypal"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=64.00", "tax=12.00", "total=78.00"}
        << QStringList{"65.00", "7.00", "5.00", "12.00", "79.00"} << "TWD" << "79";
    QTest::newRow("yen, cheque, an earlier form on this order file: prices below the yen")
        << currency("JPY", "\\u00a5", "20.5")
               + QStringList{scarf + "5,=>" + scarf + "4.4,", hat + "25,=>" + hat + "25.4,"}
        << "check"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.00 12.00"}
        << QStringList{"sub_total=64.00", "tax=12.00", "total=78.00"}
        << QStringList{"62.00", "7.00", "5.00", "12.00", "76.00"} << yen << QString();
}

void TestPrintedOrderAmounts::orderAddsUpToWhatIsCharged()
{
    QFETCH(QStringList, shop);
    QFETCH(QString, payment);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, amounts);
    QFETCH(QString, sign);
    QFETCH(QString, paypal);

    const QString page = m_shop.shopVariant(
        QStringLiteral("units%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16), shop);
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(m_shop.newNumber(), payment), "send_copy", "1");
    if (!lines.isEmpty()) {
        QList<Line> ordered;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            ordered.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = m_shop.withLines(posted, ordered);
    }
    for (const QString &change : qAsConst(changes))
        posted = PublishedShop::with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString printed = m_shop.server().post(page, posted, &status);
    QVERIFY2(status == 200, qPrintable(printed.left(3000)));

    // The printed lines and amounts, as the buyer reads them.
    const QRegularExpression lineRow(QStringLiteral(
        "<tr class=\"zu-print-line\">.*?<td class=\"zu-print-price\">([^<]*)</td>"
        "<td class=\"zu-print-price\">([^<]*)</td></tr>"));
    QStringList lineTotals;
    double linesSum = 0;
    for (auto found = lineRow.globalMatch(printed); found.hasNext();) {
        const QRegularExpressionMatch row = found.next();
        lineTotals << row.captured(2);
        linesSum += shownAmount(row.captured(2));
    }
    QCOMPARE(lineTotals.size(), lines.isEmpty() ? 2 : lines.size());
    const QStringList names{"sub_total", "shipping", "promotion", "tax", "total"};
    QMap<QString, double> shown;
    for (int i = 0; i < names.size(); ++i) {
        const QString text = QString(amounts.at(i)).replace(QLatin1Char('.'), QLatin1Char(','))
                                 .replace(QRegularExpression(QStringLiteral("(\\d)(?=(\\d{3})+,)")),
                                          QStringLiteral("\\1\u00a0"))
                             + QLatin1Char(' ') + sign;
        const QRegularExpressionMatch row =
            QRegularExpression("<tr class=\"zu-print-amount zu-print-" + names.at(i)
                               + "\"><td colspan=\"3\">[^<]*</td><td class=\"zu-print-price\">"
                                 "([^<]*)</td>")
                .match(printed);
        QVERIFY2(row.hasMatch(), qPrintable(names.at(i)));
        QCOMPARE(row.captured(1), text);
        shown.insert(names.at(i), shownAmount(text));
    }
    QCOMPARE(QString::number(linesSum, 'f', 2), QString::number(shown["sub_total"], 'f', 2));
    QCOMPARE(QString::number(shown["sub_total"] - shown["promotion"] + shown["shipping"]
                                 + shown["tax"], 'f', 2),
             QString::number(shown["total"], 'f', 2));

    // Both mails show the same lines and total.
    const QStringList mails = m_shop.server().mails();
    QCOMPARE(mails.size(), 2);
    const QString total = QString(amounts.last()).replace(QLatin1Char('.'), QLatin1Char(','))
                              .replace(QRegularExpression(QStringLiteral("(\\d)(?=(\\d{3})+,)")),
                                       QStringLiteral("\\1\u00a0"))
                          + QLatin1Char(' ') + sign;
    for (const QString &mail : mails) {
        const QString body = PhpMailServer::body(mail);
        QVERIFY2(body.contains(QStringLiteral("Total: ") + total + QLatin1Char('\n')),
                 qPrintable(body));
        for (const QString &lineTotal : qAsConst(lineTotals))
            QVERIFY2(body.contains(QStringLiteral(" = ") + lineTotal + QLatin1Char('\n')),
                     qPrintable(body));
    }
    if (!paypal.isEmpty()) {
        const QString copy = PhpMailServer::body(mails.at(1));
        const QMap<QString, QString> fields = paypalFields(copy.section(QLatin1Char('\n'), -2, -2));
        QCOMPARE(fields.value("amount"), paypal);
        QVERIFY(printed.contains("name=\"amount\" value=\"" + paypal + "\""));
    }
}

void TestPrintedOrderAmounts::orderWithNothingDueAsksPayPalNothing()
{
    // A code that takes the whole sub total, free shipping: nothing is due,
    // and PayPal refuses to be asked nothing.
    const QString page = m_shop.shopVariant(
        QStringLiteral("nothingdue"),
        {"shipping_intervals:[{v:0,p:7}]=>shipping_intervals:[{v:0,p:0}]", "v:\"5\"}=>v:\"100%\"}"});
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(m_shop.newNumber(), "paypal"), "send_copy", "1");
    for (const auto &[name, value] : {std::pair<QString, QString>{"shipping", "0.00"},
                                      {"promotion", "55.00"}, {"tax", "0.00"}, {"total", "0.00"}})
        posted = PublishedShop::with(posted, name, value);
    int status = 0;
    const QString printed = m_shop.server().post(page, posted, &status);
    QVERIFY2(status == 200, qPrintable(printed.left(3000)));
    QVERIFY2(printed.contains(QStringLiteral("zu-print-total\"><td colspan=\"3\">Total</td>"
                                             "<td class=\"zu-print-price\">0,00 \u20ac")),
             qPrintable(printed));
    QVERIFY2(!printed.contains(QLatin1String("zu-print-paypal")), qPrintable(printed));
    const QStringList mails = m_shop.server().mails();
    QCOMPARE(mails.size(), 2);
    for (const QString &mail : mails)
        QVERIFY2(!PhpMailServer::body(mail).contains(QLatin1String("paypal.com")), qPrintable(mail));
}

// A checkout page posts the figures of one rounding, this version's or
// the earlier one's: a post that takes some of each is of no page, and
// asks for figures no buyer was shown.
void TestPrintedOrderAmounts::figuresOfBothRoundingsInOnePostAreRefused_data()
{
    // Changes of the shop's settings or catalogue: text "=>" new text.
    QTest::addColumn<QStringList>("shop");
    // The lines posted (product, values, quantity, unit, total), none for
    // the order's own; then changes of the posted figures.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");

    const auto currency = [](const QString &code, const QString &tax) {
        return QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"" + code + "\"",
                           "['GB'],p:20}=>['GB'],p:" + tax + "}"};
    };
    const QString scarf = QStringLiteral("\"title\":\"Scarf\",\"sub_title\":\"\","
                                         "\"description\":\"\",\"price\":");
    const QString hat = QStringLiteral("\"title\":\"Hat\",\"sub_title\":\"\","
                                       "\"description\":\"\",\"price\":");
    // Taken whole: the tax 10.00 and the total 67.00, or 10.25 and 67.25.
    QTest::newRow("yen: the earlier tax, this total")
        << currency("JPY", "20.5") << QStringList() << QStringList{"tax=10.25", "total=67.00"};
    QTest::newRow("yen: this tax, the earlier total")
        << currency("JPY", "20.5") << QStringList() << QStringList{"tax=10.00", "total=67.25"};
    // Taken whole: 3 x 5.00 with 65.00, 12.00, 79.00, or 3 x 4.60 with
    // 63.80, 11.76, 77.56.
    const QStringList dollars = currency("TWD", "20") + QStringList{scarf + "5,=>" + scarf + "4.6,"};
    QTest::newRow("Taiwan dollar: these lines, the earlier figures")
        << dollars << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=63.80", "tax=11.76", "total=77.56"};
    QTest::newRow("Taiwan dollar: the earlier lines, these figures")
        << dollars << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"};
    QTest::newRow("Taiwan dollar: one line of each")
        << dollars + QStringList{hat + "25,=>" + hat + "25.4,"}
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"};
    // Taken whole: 64.97, 11.99, 78.96, or 64.98, 12.00, 78.98.
    QTest::newRow("euro: the earlier sub total, this tax and total")
        << QStringList{scarf + "5,=>" + scarf + "4.994,"}
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.99 14.97"}
        << QStringList{"sub_total=64.98", "tax=11.99", "total=78.96"};
    // Taken whole: 3 x 5.00 with 65.00, 12.00, 79.00, or the earlier
    // form's 64.00, 12.00, 78.00 on this version's order file.
    QTest::newRow("Taiwan dollar: the prices' sum in whole dollars, this total")
        << dollars << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=64.00", "tax=12.00", "total=79.00"};
    QTest::newRow("Taiwan dollar: the prices' sum in whole dollars, the earlier lines")
        << dollars << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=64.00", "tax=12.00", "total=78.00"};
}

void TestPrintedOrderAmounts::figuresOfBothRoundingsInOnePostAreRefused()
{
    QFETCH(QStringList, shop);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    const QString page = m_shop.shopVariant(
        QStringLiteral("mixed%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16), shop);
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(m_shop.newNumber(), "paypal"), "send_copy", "1");
    if (!lines.isEmpty()) {
        QList<Line> ordered;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            ordered.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = m_shop.withLines(posted, ordered);
    }
    for (const QString &change : qAsConst(changes))
        posted = PublishedShop::with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString shown = m_shop.server().post(page, posted, &status);
    QCOMPARE(status, 409);
    QVERIFY2(shown.contains(QLatin1String("do not match those of the shop")), qPrintable(shown));
    QVERIFY2(!shown.contains(QLatin1String("paypal.com")), qPrintable(shown));
    QCOMPARE(m_shop.server().mails(), QStringList());
}

// A price the currency's rounding makes nothing is not for sale, as no
// price: a post of the line at nothing, figures and all as a page that
// sold it would show them, is refused, and nothing is given away.
void TestPrintedOrderAmounts::priceChargingNothingIsNotSold_data()
{
    QTest::addColumn<QStringList>("shop");
    const QString scarf = QStringLiteral("\"title\":\"Scarf\",\"sub_title\":\"\","
                                         "\"description\":\"\",\"price\":");
    QTest::newRow("euro, below half a cent") << QStringList{scarf + "5,=>" + scarf + "0.004,"};
    QTest::newRow("yen, below half a yen")
        << QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"JPY\"",
                       scarf + "5,=>" + scarf + "0.4,"};
}

void TestPrintedOrderAmounts::priceChargingNothingIsNotSold()
{
    QFETCH(QStringList, shop);
    const QString page = m_shop.shopVariant(
        QStringLiteral("free%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16), shop);
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    PhpMailServer::Fields posted = m_shop.withLines(
        m_shop.order(m_shop.newNumber(), "check"),
        {{"hat", "1,-1,-1", "2", "25.00", "50.00"}, {"scarf", "-1,-1,-1", "1", "0.00", "0.00"}});
    for (const char *change : {"sub_total=50.00", "tax=9.00", "total=61.00"})
        posted = PublishedShop::with(posted, QString::fromLatin1(change).section('=', 0, 0),
                                     QString::fromLatin1(change).section('=', 1));
    int status = 0;
    const QString shown = m_shop.server().post(page, posted, &status);
    QCOMPARE(status, 409);
    QVERIFY2(shown.contains(QLatin1String("do not match those of the shop")), qPrintable(shown));
    QCOMPARE(m_shop.server().mails(), QStringList());
}

QUILLORA_TEST_MAIN(TestPrintedOrderAmounts)
#include "tst_printedorderamounts.moc"
