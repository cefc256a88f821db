#include "market/options/marketprintform.h"
#include "generation/commonphplibrary.h"
#include "model/publication/customconnexionsettings.h"
#include "support/crowdrecord.h"
#include "support/headlessbrowser.h"
#include "support/phpmailserver.h"
#include "support/publishedshop.h"
#include "support/testprogram.h"
#include "support/testfiles.h"

#include <QtTest>

// The printed order of a published shop: its payment step, the mails to
// the seller and the buyer's copy, what it prints of what was typed, and
// its PayPal button pressed in a browser.
class TestPrintedOrderPayment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void publishedPagePassesLint();
    void paymentStep_data();
    void paymentStep();
    void mailsTheSellerOnceAndTheBuyerACopy();
    void buyersCopyHoldsWhatHeNeedsToPay_data();
    void buyersCopyHoldsWhatHeNeedsToPay();
    void postedTextIsPrintedAsText();
    void mailHeadersStayClosed_data();
    void mailHeadersStayClosed();
    void paypalFormReachesThePaymentAddress();
    void shopWithoutCopiesMailsTheSellerOnly();
    void unsentMailIsToldAndTriedAgain();
    void buyerCopiesToATypedAddressAreFew();

private:
    PublishedShop m_shop;
};

void TestPrintedOrderPayment::initTestCase()
{
    m_shop.publish();
}

void TestPrintedOrderPayment::init()
{
    // Every test is a visitor of its own.
    QVERIFY(m_shop.forgetVisitors());
}

void TestPrintedOrderPayment::publishedPagePassesLint()
{
    const QString page = m_shop.preview() + MarketPrintForm::generatedFileName();
    const QString failure = PhpMailServer::lint(page);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestPrintedOrderPayment::paymentStep_data()
{
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    const QString seller = QStringLiteral("Hat Shop Ltd<br>\n1 &quot;Main&quot; Street, Z\u00fcrich");
    const QString bank = QStringLiteral("IBAN FR76 1234 5678");
    const QString paypal = QStringLiteral("https://www.paypal.com/cgi-bin/webscr");
    // The payment's texts are the shop's, whatever the post says.
    const QString cheque = QStringLiteral("send it to us with your cheque.");
    const QString wire = QStringLiteral("make your wire transfer to the bank account below");
    QTest::newRow("check") << "check"
                           << QStringList{seller, cheque, ">Cheque<"}
                           << QStringList{bank, wire, paypal, "owner-script", "Paid by",
                                          "Send us your cheque."};
    QTest::newRow("wire") << "wire"
                          << QStringList{bank, wire, ">Wire transfer<",
                                         "order reference zu-261218090000"}
                          << QStringList{cheque, paypal, "owner-script", "Wire the amount"};
    QTest::newRow("paypal")
        << "paypal"
        << QStringList{"action=\"" + paypal + "\"",
                       "name=\"business\" value=\"pay@example.com\"",
                       "name=\"amount\" value=\"67.00\"",
                       "name=\"currency_code\" value=\"EUR\"", "name=\"invoice\" value=\"zu-",
                       "Go to the PayPal site"}
        << QStringList{bank, cheque, "owner-script"};
    QTest::newRow("custom script 0")
        << "custom_script_0" << QStringList{"<p id=\"owner-script\">Pay at the counter zu-"}
        << QStringList{bank, cheque, paypal};
    QTest::newRow("pagseguro: printed without a button")
        << "pagseguro" << QStringList{seller, ">PagSeguro<"}
        << QStringList{bank, cheque, paypal, "owner-script", "<form"};
}

void TestPrintedOrderPayment::paymentStep()
{
    QFETCH(QString, payment);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    m_shop.server().clearMails();
    const QString number = m_shop.newNumber();
    const QString page
        = m_shop.server().post(MarketPrintForm::generatedFileName(), m_shop.order(number, payment));

    // The order itself, whatever the payment.
    for (const QString &text :
         QStringList{"<title>Order form " + number, "Order number</span> <span class=\"zu-print-number\">" + number,
                     "Hat<br><span class=\"zu-print-options\">Size: M</span>",
                     "<td class=\"zu-print-quantity\">2</td><td class=\"zu-print-price\">25,00 \u20ac</td>"
                     "<td class=\"zu-print-price\">50,00 \u20ac</td>",
                     ">Scarf</td>", ">67,00 \u20ac<", ">55,00 \u20ac<", ">7,00 \u20ac<", ">10,00 \u20ac<", "Lovelace",
                     "12 Analytical Road", "Cambridge", "United Kingdom"}
         + shown)
        QVERIFY2(page.contains(text), qPrintable(text + "\n" + page));
    for (const QString &text : hidden)
        QVERIFY2(!page.contains(text), qPrintable(text + "\n" + page));
    QVERIFY2(!page.contains(QLatin1String("<?")), qPrintable(page));
    QVERIFY2(!page.contains(QLatin1String("Warning")) && !page.contains(QLatin1String("Notice")),
             qPrintable(page));
    QCOMPARE(m_shop.server().mails().size(), 1);
}

void TestPrintedOrderPayment::mailsTheSellerOnceAndTheBuyerACopy()
{
    m_shop.server().clearMails();
    const QString number = m_shop.newNumber();
    const PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(number, "check"), "send_copy", "1");
    const QString page = m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(page.contains(number), qPrintable(page));

    QStringList mails = m_shop.server().mails();
    QCOMPARE(mails.size(), 2);
    const QString sellerHeaders = PhpMailServer::headers(mails.at(0));
    QVERIFY2(sellerHeaders.contains(QLatin1String("To: seller@example.com")), qPrintable(sellerHeaders));
    QVERIFY2(sellerHeaders.contains("Subject: Order notification " + number),
             qPrintable(sellerHeaders));
    QVERIFY2(sellerHeaders.contains(QLatin1String("Reply-To:ada@example.org")), qPrintable(sellerHeaders));
    const QString body = PhpMailServer::body(mails.at(0));
    for (const QString &text :
         QStringList{"Order form " + number, "- Hat (Size: M): 2 x 25,00 \u20ac = 50,00 \u20ac",
                     "- Scarf: 1 x 5,00 \u20ac = 5,00 \u20ac", "Subtotal: 55,00 \u20ac", "Shipping: 7,00 \u20ac",
                     "Promotion: 5,00 \u20ac", "Total: 67,00 \u20ac", ": summer", "Ada", "Lovelace",
                     "12 Analytical Road", "United Kingdom", "Charles",
                     "\nPayment method: Cheque\n"})
        QVERIFY2(body.contains(text), qPrintable(text + "\n" + body));
    // The payment's key is the shop's own: no mail shows it.
    QVERIFY2(!body.contains(QLatin1String("check")), qPrintable(body));
    QVERIFY2(!body.contains(QLatin1String("&lt;")) && !body.contains(QLatin1String("<td")),
             qPrintable(body));

    // The buyer's copy: the order as the shop worked it out and where to
    // send the cheque, without what was typed.
    const QString copyHeaders = PhpMailServer::headers(mails.at(1));
    QVERIFY2(copyHeaders.contains(QLatin1String("To: ada@example.org")), qPrintable(copyHeaders));
    QCOMPARE(PhpMailServer::body(mails.at(1)),
             "Order form " + number + "\n\nYour cart\n- Hat (Size: M): 2 x 25,00 \u20ac = 50,00 \u20ac\n"
             "- Scarf: 1 x 5,00 \u20ac = 5,00 \u20ac\n\nSubtotal: 55,00 \u20ac\nShipping: 7,00 \u20ac\n"
             "Promotion: 5,00 \u20ac\nTax: 10,00 \u20ac\nTotal: 67,00 \u20ac\n\nPayment method: Cheque\n"
             "\nPlease print this order form and send it to us with your cheque.\n\n"
             "Hat Shop Ltd\n1 \"Main\" Street, Z\u00fcrich\n");

    // The same order posted again is shown again but mailed no more.
    const QString again = m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(again.contains(number) && again.contains(QLatin1String("Lovelace")), qPrintable(again));
    QCOMPARE(m_shop.server().mails().size(), 2);

    // Without the copy asked for, the seller alone gets the order.
    m_shop.server().clearMails();
    m_shop.server().post(MarketPrintForm::generatedFileName(),
                         m_shop.order(m_shop.newNumber(), "check"));
    mails = m_shop.server().mails();
    QCOMPARE(mails.size(), 1);
    QVERIFY(PhpMailServer::headers(mails.at(0)).contains(QLatin1String("To: seller@example.com")));
}

void TestPrintedOrderPayment::buyersCopyHoldsWhatHeNeedsToPay_data()
{
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("name");
    // What the copy holds after the payment's name, "%1" for the order's
    // number.
    QTest::addColumn<QString>("payingStep");

    // The printed order's texts, the shop's account as the seller wrote it.
    QTest::newRow("wire transfer")
        << "wire" << "Wire transfer"
        << "\nPlease make your wire transfer to the bank account below, quoting the order "
           "number.\n\nIBAN FR76 1234 5678\nBIC AGRIFRPP\n\nImportant: please quote the order "
           "reference %1 with your wire transfer\n";
    // The cheque goes to the seller's address, which the printed order
    // shows above the cart.
    QTest::newRow("cheque: where to send it")
        << "check" << "Cheque"
        << "\nPlease print this order form and send it to us with your cheque.\n\nHat Shop Ltd\n"
           "1 \"Main\" Street, Z\u00fcrich\n";
    // A buyer who closed the page pays from the copy: the printed order's
    // PayPal fields as an address, the shop's account and the order's own
    // figures whatever the post said of them.
    QTest::newRow("PayPal: the address to pay at")
        << "paypal" << "PayPal"
        << "\nTo pay for your order %1 with PayPal, if you have not done so yet, open this "
           "address:\nhttps://www.paypal.com/cgi-bin/webscr?cmd=_xclick&business=pay%40example.com"
           "&item_name=Order%20form%20%1&invoice=%1&amount=67.00&currency_code=EUR&shipping=0"
           "&tax=0&no_shipping=1&charset=utf-8\n";
}

void TestPrintedOrderPayment::buyersCopyHoldsWhatHeNeedsToPay()
{
    QFETCH(QString, payment);
    QFETCH(QString, name);
    QFETCH(QString, payingStep);
    m_shop.server().clearMails();
    const QString number = m_shop.newNumber();
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(number, payment), "send_copy", "1");
    for (const char *name : {"business", "paypal_email", "email_paypal_account"})
        posted = PublishedShop::with(posted, name, "evil@example.com");
    posted = PublishedShop::with(posted, "amount", "0.01");
    posted = PublishedShop::with(posted, "bank_account_informations", "IBAN EVIL");
    m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    const QStringList mails = m_shop.server().mails();
    QCOMPARE(mails.size(), 2);
    const QString paid = "\nPayment method: " + name + "\n";
    const QString copy = PhpMailServer::body(mails.at(1));
    QVERIFY2(copy.startsWith("Order form " + number + "\n"), qPrintable(copy));
    QVERIFY2(copy.endsWith("\nTotal: 67,00 \u20ac\n" + paid
                           + QString(payingStep).replace(QLatin1String("%1"), number)),
             qPrintable(copy));
    // The seller's mail keeps what it had: the buyer's details, the
    // payment's name, nothing of the shop's own account.
    const QString seller = PhpMailServer::body(mails.at(0));
    QVERIFY2(seller.contains(QLatin1String("12 Analytical Road")) && seller.endsWith(paid),
             qPrintable(seller));
    const QString copyHeaders = PhpMailServer::headers(mails.at(1));
    QVERIFY2(copyHeaders.contains(QLatin1String("To: ada@example.org")), qPrintable(copyHeaders));
}

void TestPrintedOrderPayment::postedTextIsPrintedAsText()
{
    m_shop.server().clearMails();
    const QString script = QStringLiteral("<script>x</script>\"'");
    PhpMailServer::Fields posted = m_shop.order(m_shop.newNumber(), "wire");
    // Every posted text but those the order is computed from, which the
    // page checks: the buyer's fields and the texts the page no longer
    // takes from the post.
    const QStringList checked{"ID_ORDER", "payment", "lang", "send_copy", "sub_total",
                              "shipping", "tax", "promotion", "promo_code", "total",
                              "country_code", "pick_up"};
    for (auto &field : posted) {
        if (!checked.contains(field.first) && !field.first.startsWith(QLatin1String("line_")))
            field.second = script;
    }
    // A value is cut at 2,000 characters.
    posted = PublishedShop::with(posted, "ship_comment", QString(5000, QLatin1Char('y')));
    const QString page = m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(page.contains(QLatin1String("&lt;script&gt;x&lt;/script&gt;&quot;&#039;")),
             qPrintable(page));
    // The page's own texts stand where the post named others.
    QVERIFY2(page.contains(QLatin1String("<title>Order form zu-")), qPrintable(page));
    QVERIFY2(!page.contains(QLatin1String("<script>x")), qPrintable(page));
    QVERIFY(page.contains(QString(2000, QLatin1Char('y'))));
    QVERIFY(!page.contains(QString(2001, QLatin1Char('y'))));
    // The mail is plain text: it holds the text as typed.
    const QStringList mails = m_shop.server().mails();
    QCOMPARE(mails.size(), 1);
    const QString seller = PhpMailServer::body(mails.at(0));
    QVERIFY(seller.contains(script));
    // A line longer than mail servers take goes encoded, and reads whole.
    QVERIFY2(seller.contains(QString(2000, QLatin1Char('y'))), qPrintable(seller));
    for (const QString &line : mails.at(0).split(QLatin1Char('\n')))
        QVERIFY2(line.toUtf8().size() <= 998, qPrintable(line.left(100)));
}

void TestPrintedOrderPayment::mailHeadersStayClosed_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("mailTitle");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("subject");

    // The subject is the shop's own, whatever title is posted.
    const QString plain = QStringLiteral("Order notification ");
    QTest::newRow("one valid address") << "ada@example.org" << "New order" << true << plain;
    QTest::newRow("two addresses") << "a@b.org, c@d.org" << "New order" << false << plain;
    QTest::newRow("header in the address") << "ada@example.org\r\nBcc: evil@example.com"
                                           << "New order" << false << plain;
    QTest::newRow("header in the title")
        << "ada@example.org" << "New order\r\nBcc: evil@example.com" << true << plain;
    QTest::newRow("no address") << "" << "New order" << false << plain;
    QTest::newRow("accented title") << "ada@example.org" << QString::fromUtf8("Commande re\xc3\xa7ue")
                                    << true << plain;
}

void TestPrintedOrderPayment::mailHeadersStayClosed()
{
    QFETCH(QString, email);
    QFETCH(QString, mailTitle);
    QFETCH(bool, copied);
    QFETCH(QString, subject);
    m_shop.server().clearMails();
    const QString number = m_shop.newNumber();
    PhpMailServer::Fields posted = m_shop.order(number, "check");
    posted = PublishedShop::with(posted, "ship_email", email);
    posted = PublishedShop::with(posted, "mail_title", mailTitle);
    posted = PublishedShop::with(posted, "send_copy", "1");
    m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    const QStringList mails = m_shop.server().mails();
    QCOMPARE(mails.size(), copied ? 2 : 1);
    for (const QString &mail : mails) {
        const QString headers = PhpMailServer::headers(mail);
        // A title may say "Bcc:", as long as no header line of its own starts so.
        for (const QString &line : headers.split(QLatin1Char('\n')))
            QVERIFY2(!line.startsWith(QLatin1String("Bcc"), Qt::CaseInsensitive), qPrintable(headers));
        QVERIFY2(!headers.contains(QLatin1String("c@d.org")), qPrintable(headers));
    }
    const QString sellerHeaders = PhpMailServer::headers(mails.at(0));
    QVERIFY2(sellerHeaders.contains(QLatin1String("To: seller@example.com")), qPrintable(sellerHeaders));
    QCOMPARE(sellerHeaders.contains(QLatin1String("Reply-To:ada@example.org")), copied);
    QVERIFY2(sellerHeaders.contains("\nSubject: " + subject), qPrintable(sellerHeaders));
    if (subject.startsWith(QLatin1String("=?"))) {
        const QString encoded = sellerHeaders.section(QLatin1String("Subject: =?UTF-8?B?"), 1)
                                    .section(QLatin1String("?="), 0, 0);
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1())),
                 QString::fromUtf8("Commande re\xc3\xa7ue ") + number);
    } else {
        QVERIFY2(sellerHeaders.contains(subject + number), qPrintable(sellerHeaders));
    }
}

void TestPrintedOrderPayment::paypalFormReachesThePaymentAddress()
{
    // A copy of the published page whose payment address is a stand-in on
    // this server; a driver page posts the order into a frame as the
    // checkout does, then presses the PayPal button there.
    const QString folder = m_shop.preview();
    QByteArray page = TestFiles::readText(folder + MarketPrintForm::generatedFileName());
    QVERIFY(page.contains("'https://www.paypal.com/cgi-bin/webscr'"));
    page.replace("'https://www.paypal.com/cgi-bin/webscr'", "'paypal_stub.php'");
    QVERIFY(TestFiles::writeText(folder + "zz_print_form.php", page));
    QVERIFY(TestFiles::writeText(folder + "paypal_stub.php",
                                 "<?php header('Content-Type: text/plain'); "
                                 "foreach ($_POST as $k => $v) echo \"$k=$v\\n\";"));
    QString fields;
    for (const auto &field : m_shop.order(m_shop.newNumber(), "paypal")) {
        fields += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">\n")
                      .arg(field.first.toHtmlEscaped(), field.second.toHtmlEscaped());
    }
    const QString driver =
        "<!DOCTYPE html><html><body>\n"
        "<form id=\"order\" method=\"post\" action=\"zz_print_form.php\" target=\"shown\">\n"
        + fields
        + "</form><iframe name=\"shown\" id=\"shown\"></iframe><pre id=\"report\"></pre>\n"
          "<script>\n"
          "var frame = document.getElementById('shown');\n"
          "var step = 0;\n"
          "frame.addEventListener('load', function () {\n"
          "  var doc = frame.contentDocument;\n"
          "  if (step === 1) {\n"
          "    document.getElementById('report').textContent = 'title ' + doc.title\n"
          "      + '\\nprint ' + doc.getElementById('zu-print-button').textContent;\n"
          "    step = 2;\n"
          "    doc.querySelector('.zu-print-paypal-button').click();\n"
          "  } else if (step === 2) {\n"
          "    document.getElementById('report').textContent += '\\nstub\\n' + doc.body.textContent;\n"
          "  }\n"
          "});\n"
          "step = 1;\n"
          "document.getElementById('order').submit();\n"
          "</script></body></html>\n";
    QVERIFY(TestFiles::writeText(folder + "zz_driver.html", driver.toUtf8()));
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        m_shop.server().url(QStringLiteral("zz_driver.html")),
        {"--virtual-time-budget=10000", "--enable-logging=stderr", "--v=0"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = dom.mid(dom.indexOf(QLatin1String("id=\"report\"")), 800);
    QVERIFY2(dom.contains(QLatin1String("title Order form zu-")), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("print Print")), qPrintable(report));
    for (const char *text : {"business=pay@example.com", "amount=67.00", "currency_code=EUR",
                             "invoice=zu-", "cmd=_xclick"})
        QVERIFY2(dom.contains(QLatin1String(text)), qPrintable(report));
    // Nothing on the console: no script error, no resource that failed.
    QVERIFY2(!browser.log.contains(QLatin1String(":CONSOLE")), qPrintable(browser.log));
}

void TestPrintedOrderPayment::shopWithoutCopiesMailsTheSellerOnly()
{
    const QString page = m_shop.variant(QStringLiteral("nocopy"), QByteArray(), QByteArray(),
                                 "\"send_copy_email_to_buyer\":true",
                                 "\"send_copy_email_to_buyer\":false");
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    m_shop.server().post(
        page, PublishedShop::with(m_shop.order(m_shop.newNumber(), "check"), "send_copy", "1"));
    const QStringList mails = m_shop.server().mails();
    QCOMPARE(mails.size(), 1);
    QVERIFY(PhpMailServer::headers(mails.at(0)).contains(QLatin1String("To: seller@example.com")));
}

void TestPrintedOrderPayment::unsentMailIsToldAndTriedAgain()
{
    // No notification address and no default one: the mail cannot go.
    const QString page
        = m_shop.variant(QStringLiteral("nomail"), "$market_email = 'seller@example.com';",
                         "$market_email = '';", QByteArray(), QByteArray());
    QVERIFY(!page.isEmpty());
    m_shop.server().clearMails();
    const PhpMailServer::Fields posted = m_shop.order(m_shop.newNumber(), "check");
    QString shown = m_shop.server().post(page, posted);
    QVERIFY2(shown.contains(QLatin1String("could not be told of this order")), qPrintable(shown));
    QVERIFY2(shown.contains(QLatin1String("Lovelace")), qPrintable(shown));
    // The order was not taken as mailed: posted again, it is tried again.
    shown = m_shop.server().post(page, posted);
    QVERIFY2(shown.contains(QLatin1String("could not be told of this order")), qPrintable(shown));
    QCOMPARE(m_shop.server().mails().size(), 0);

    // The same order once the mail goes through is mailed, once.
    const QString fixed = m_shop.variant(QStringLiteral("nomail"), QByteArray(), QByteArray(),
                                  QByteArray(), QByteArray());
    QCOMPARE(fixed, page);
    shown = m_shop.server().post(page, posted);
    QVERIFY2(!shown.contains(QLatin1String("could not be told")), qPrintable(shown));
    m_shop.server().post(page, posted);
    QCOMPARE(m_shop.server().mails().size(), 1);
}

void TestPrintedOrderPayment::buyerCopiesToATypedAddressAreFew()
{
    m_shop.server().clearMails();
    const auto copiesTo = [this](const QString &address) {
        int count = 0;
        for (const QString &mail : m_shop.server().mails())
            count += PhpMailServer::headers(mail).contains("To: " + address) ? 1 : 0;
        return count;
    };
    // Someone else's address typed as the buyer's, with a message of one's
    // own in every field: 2,000 characters of first name and address, a
    // comment, a delivery note.
    const QString spam = QStringLiteral("Visit spam.example ");
    PhpMailServer::Fields posted
        = PublishedShop::with(m_shop.order(m_shop.newNumber(), "check"), "send_copy", "1");
    posted = PublishedShop::with(posted, "ship_email", "victim@example.net");
    for (const char *field : {"ship_firstname", "ship_address", "ship_comment", "ship_delivery",
                              "bill_firstname", "bill_city"})
        posted = PublishedShop::with(posted, QLatin1String(field), spam.repeated(106));
    m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    QCOMPARE(copiesTo("victim@example.net"), 1);
    const QStringList mails = m_shop.server().mails();
    const QString copy = PhpMailServer::body(mails.at(1));
    for (const char *typed : {"spam", "Lovelace", "London", "victim", "summer"})
        QVERIFY2(!copy.contains(QLatin1String(typed)), qPrintable(copy));
    QVERIFY2(copy.contains(QStringLiteral("- Hat (Size: M): 2 x 25,00 \u20ac = 50,00 \u20ac")),
             qPrintable(copy));
    QVERIFY2(copy.contains(QStringLiteral("Total: 67,00 \u20ac")), qPrintable(copy));
    // Sent by the shop: not from the typed address, answered by the seller.
    const QString copyHeaders = PhpMailServer::headers(mails.at(1));
    QVERIFY2(copyHeaders.contains(QLatin1String("\nFrom:seller@example.com\n")), qPrintable(copyHeaders));
    QVERIFY2(copyHeaders.contains(QLatin1String("\nReply-To:seller@example.com")),
             qPrintable(copyHeaders));
    QCOMPARE(copyHeaders.count(QLatin1String("victim@")), 1);
    // The seller reads each field, cut to what its kind holds.
    const QString seller = PhpMailServer::body(mails.at(0));
    QVERIFY(seller.contains("First name: " + spam.repeated(106).left(100) + '\n'));
    QVERIFY(seller.contains("Address: " + spam.repeated(106).left(500) + '\n'));

    // The same order twice: one copy.
    m_shop.server().post(MarketPrintForm::generatedFileName(), posted);
    QCOMPARE(copiesTo("victim@example.net"), 1);
    QCOMPARE(copiesTo("seller@example.com"), 1);

    // New orders from the same visitor: the seller gets each (each minute
    // a new one), the typed address a few copies an hour.
    const QByteArray key = CrowdRecord::siteKey(m_shop.preview());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(CrowdRecord::forget(m_shop.privateFolder(), QStringLiteral("limits"),
                                    QStringLiteral("a"), "order|127.0.0.1", key));
        m_shop.server().post(MarketPrintForm::generatedFileName(),
                             PublishedShop::with(posted, "ID_ORDER", m_shop.newNumber()));
    }
    QCOMPARE(copiesTo("seller@example.com"), 4);
    QCOMPARE(copiesTo("victim@example.net"), 3);

    // A web space with an address of its own: the copy comes from it.
    const QString page = m_shop.variant(QStringLiteral("siteaddress"), QByteArray(), QByteArray(),
                                 QByteArray(), QByteArray());
    QVERIFY(!page.isEmpty());
    CustomConnexionSettings webSpace;
    webSpace.setDefaultEmail(QStringLiteral("shop@site.example"));
    QVERIFY(
        TestFiles::writeText(m_shop.preview() + QStringLiteral("siteaddress/zuCommonFunction.php"),
                             CommonPhpLibrary::content(webSpace).toUtf8()));
    m_shop.server().clearMails();
    m_shop.server().post(page, PublishedShop::with(posted, "ID_ORDER", m_shop.newNumber()));
    const QStringList sent = m_shop.server().mails();
    QCOMPARE(sent.size(), 2);
    const QString headers = PhpMailServer::headers(sent.at(1));
    const QStringList headerLines = headers.split(QLatin1Char('\n'));
    for (const char *header : {"To: victim@example.net", "From:shop@site.example",
                               "Return-Path:shop@site.example", "Reply-To:seller@example.com"})
        QVERIFY2(headerLines.contains(QLatin1String(header)), qPrintable(headers));
}

QUILLORA_TEST_MAIN(TestPrintedOrderPayment)
#include "tst_printedorderpayment.moc"
