#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "http_server/minihttpserver.h"
#include "market/options/marketoptions.h"
#include "market/options/marketprintform.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "testpaths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The shop's order print form: the placeholders of both templates, the
// accounts inside the page's PHP, the sites it is built for, and the
// installed page run by php-cli and shown by a browser.
class TestMarketPrintForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formPlaceholders_data();
    void formPlaceholders();
    void pageText_data();
    void pageText();
    void builtOnlyForAShop();
    void templatesAreReadAsLatin1UpToAZeroByte();
    void missingTemplateKeepsTheEarlierFile();
    void installedPageRunsSafely_data();
    void installedPageRunsSafely();
    void installedPageShowsInABrowser();

private:
    QString runPhp(const QStringList &arguments, const QByteArray &input = QByteArray());
    // The installed templates filled with options, written to a file of m_dir.
    QString installedPage(const MarketOptions &options);
    // Runs the page with $_POST set from post; its output.
    QString runPage(const QString &page, const QMap<QString, QString> &post);

    QString m_previousFolder;
    QTemporaryDir m_dir;
};

void TestMarketPrintForm::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(MarketPrintForm::pageTemplatePath()));
    QVERIFY(QFileInfo::exists(MarketPrintForm::formTemplatePath()));
    QVERIFY(m_dir.isValid());
}

void TestMarketPrintForm::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestMarketPrintForm::formPlaceholders_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("filled");

    const QStringList none;
    QTest::newRow("fixed placeholders")
        << "$$MAIN_TITLE|$$PREFIXE_ORDER$$ID_ORDER|$$LABEL_TYPE_PAYMENT $$TYPE_PAYMENT" << none
        << "<?php echo($MAIN_TITLE);?>|<?php echo($PREFIXE_ORDER);?><?php echo($ID_ORDER);?>|"
           "<?php echo($LABEL_TYPE_PAYMENT);?> <?php echo($TYPE_PAYMENT);?>";
    QTest::newRow("variables of other names")
        << "$$MARKET_CARD $$MARKET_SELLER_INFO $$MARKET_BANK_INFO" << none
        << "<?php echo($card_html);?> <?php echo($seller_address);?> "
           "<?php echo($bank_account_informations);?>";
    QTest::newRow("every occurrence, case-sensitive")
        << "$$ID_ORDER/$$ID_ORDER/$$id_order" << none
        << "<?php echo($ID_ORDER);?>/<?php echo($ID_ORDER);?>/$$id_order";
    QTest::newRow("script 1 listed, 0 and 2 not")
        << "[$$MARKET_CUSTOM_SCRIPT_0][$$MARKET_CUSTOM_BUTTON_CODE][$$MARKET_CUSTOM_SCRIPT_1]"
           "[$$MARKET_CUSTOM_SCRIPT_2]"
        << QStringList{"custom_script_1", "check"} << "[][][script one $$MAIN_TITLE][]";
    QTest::newRow("button code follows script 0")
        << "[$$MARKET_CUSTOM_SCRIPT_0][$$MARKET_CUSTOM_BUTTON_CODE]"
        << QStringList{"custom_script_0"} << "[script zero][script zero]";
    QTest::newRow("listed in another case") << "[$$MARKET_CUSTOM_SCRIPT_0]"
                                            << QStringList{"Custom_script_0"} << "[]";
}

void TestMarketPrintForm::formPlaceholders()
{
    QFETCH(QString, form);
    QFETCH(QStringList, payments);
    QFETCH(QString, filled);
    MarketOptions options;
    options.list_type_payment = payments;
    options.custom_scripts[0].payment_script = QStringLiteral("script zero");
    // A placeholder inside a script stays as the owner wrote it.
    options.custom_scripts[1].payment_script = QStringLiteral("script one $$MAIN_TITLE");
    options.custom_scripts[2].payment_script = QStringLiteral("script two");
    QCOMPARE(MarketPrintForm::fillFormPlaceholders(options, form), filled);
}

void TestMarketPrintForm::pageText_data()
{
    QTest::addColumn<QString>("paypal");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<bool>("useCustom");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("page");

    const QString form = QStringLiteral("form $$TITLE_KEPT");
    QTest::newRow("notification address")
        << "pay@example.com" << "shop@example.com" << false << ""
        << "'pay@example.com' 'shop@example.com' [form $$TITLE_KEPT]";
    QTest::newRow("no notification: the PayPal account")
        << "pay@example.com" << "" << false << ""
        << "'pay@example.com' 'pay@example.com' [form $$TITLE_KEPT]";
    QTest::newRow("quote and backslash stay inside the PHP string")
        << "o'brien@example.com\\" << "" << false << ""
        << "'o\\'brien@example.com\\\\' 'o\\'brien@example.com\\\\' [form $$TITLE_KEPT]";
    QTest::newRow("custom form, trimmed") << "" << "" << true << "  <b>$$ID_ORDER</b>\n"
                                          << "'' '' [<b><?php echo($ID_ORDER);?></b>]";
    QTest::newRow("blank custom form") << "" << "" << true << " \n\t "
                                       << "'' '' [form $$TITLE_KEPT]";
    QTest::newRow("custom form switched off") << "" << "" << false << "<b>mine</b>"
                                              << "'' '' [form $$TITLE_KEPT]";
    QTest::newRow("account placeholder in the form stays")
        << "pay@example.com" << "" << true << "$$ZU_PAYPAL_EMAIL"
        << "'pay@example.com' 'pay@example.com' [$$ZU_PAYPAL_EMAIL]";
}

void TestMarketPrintForm::pageText()
{
    QFETCH(QString, paypal);
    QFETCH(QString, notification);
    QFETCH(bool, useCustom);
    QFETCH(QString, custom);
    QFETCH(QString, page);
    MarketOptions options;
    options.email_paypal_account = paypal;
    options.email_market_notification = notification;
    options.use_custom_payment_form_script = useCustom;
    options.custom_ayment_form_script = custom;
    QCOMPARE(MarketPrintForm::pageText(options,
                                       QStringLiteral("'$$ZU_PAYPAL_EMAIL' '$$TRELM_MARKET_EMAIL' "
                                                      "[$$TRELM_MARKET_INCLUDE_FORM_GLOBAL]"),
                                       QStringLiteral("form $$TITLE_KEPT")),
             page);

    // The token as typed, only where the page puts it; the page's own
    // placeholders of the form are not replaced in the page.
    options.pagseguro_email = QStringLiteral("seller@example.com");
    options.pagseguro_security_token.setText(QStringLiteral("T0K'EN"));
    QCOMPARE(MarketPrintForm::pageText(options,
                                       QStringLiteral("$$ZU_PAGSEGURO_EMAIL_ACCOUNT "
                                                      "$$ZU_PAGSEGURO_TOKEN_ACCOUNT $$MAIN_TITLE"),
                                       QString()),
             QStringLiteral("seller@example.com T0K\\'EN $$MAIN_TITLE"));
}

void TestMarketPrintForm::builtOnlyForAShop()
{
    SiteFolder site;
    auto *form = dynamic_cast<MarketPrintForm *>(
        site.project.globalResource(MarketPrintForm::generatedFileName()));
    QVERIFY(form);
    QCOMPARE(form->contentVersion(), 14);
    GenerationRun run(&site.project, site.preview());
    QVERIFY(!form->mustGenerate(&run.global));
    QVERIFY(form->mustGenerate(nullptr));
    run.global.addLibraryGroup(QStringLiteral("EMARKET"));
    QVERIFY(form->mustGenerate(&run.global));
}

void TestMarketPrintForm::templatesAreReadAsLatin1UpToAZeroByte()
{
    QTemporaryDir install;
    const QString folder = install.path() + QStringLiteral("/datas/resources_project/market_print_form/");
    QByteArray pageTemplate("caf\xe9 $$TRELM_MARKET_INCLUDE_FORM_GLOBAL");
    pageTemplate.append('\0');
    pageTemplate.append("tail");
    QVERIFY(TestFiles::writeText(folder + QStringLiteral("zu_market_print_form.php"), pageTemplate));
    QVERIFY(TestFiles::writeText(folder + QStringLiteral("templates/market_global_form.html"),
                                 QByteArray("<i>$$MAIN_TITLE</i>")));
    SiteFolder site;
    GenerationRun run(&site.project, site.preview());
    const QString output = site.root() + QStringLiteral("out.php");
    QVERIFY(QDir::setCurrent(install.path()));
    MarketPrintForm form;
    const bool built = form.buildFile(&run.global, output);
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(built);
    QCOMPARE(TestFiles::readText(output),
             QByteArray("caf\xc3\xa9 <i><?php echo($MAIN_TITLE);?></i>"));
}

void TestMarketPrintForm::missingTemplateKeepsTheEarlierFile()
{
    QTemporaryDir install;
    const QString folder = install.path() + QStringLiteral("/datas/resources_project/market_print_form/");
    QVERIFY(TestFiles::writeText(folder + QStringLiteral("zu_market_print_form.php"), "page"));
    SiteFolder site;
    GenerationRun run(&site.project, site.preview());
    const QString output = site.root() + QStringLiteral("out.php");
    QVERIFY(TestFiles::writeText(output, "published before"));
    QVERIFY(QDir::setCurrent(install.path()));
    MarketPrintForm form;
    const bool built = form.buildFile(&run.global, output);
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(!built);
    QCOMPARE(TestFiles::readText(output), QByteArray("published before"));

    // In a run, the failure is reported, so the file is not taken as sent.
    QVERIFY(QDir().mkpath(site.preview()));
    run.global.addLibraryGroup(QStringLiteral("EMARKET"));
    QVERIFY(QDir::setCurrent(install.path()));
    const bool generated = form.generate(&run.global, &run.generation);
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(!generated);
    QCOMPARE(run.generation.failedFiles(), QStringList{MarketPrintForm::generatedFileName()});
    QVERIFY(!QFileInfo::exists(site.preview() + MarketPrintForm::generatedFileName()));
}

QString TestMarketPrintForm::runPhp(const QStringList &arguments, const QByteArray &input)
{
    QProcess php;
    php.setWorkingDirectory(m_dir.path());
    php.start(QStringLiteral("php"), arguments);
    if (!php.waitForStarted(10000))
        return QStringLiteral("php did not start");
    php.write(input);
    php.closeWriteChannel();
    if (!php.waitForFinished(30000))
        return QStringLiteral("php did not finish");
    return QString::fromUtf8(php.readAllStandardOutput() + php.readAllStandardError());
}

QString TestMarketPrintForm::installedPage(const MarketOptions &options)
{
    const QString pageTemplate = QString::fromLatin1(TestFiles::readText(MarketPrintForm::pageTemplatePath()));
    const QString formTemplate = QString::fromLatin1(TestFiles::readText(MarketPrintForm::formTemplatePath()));
    const QString path = m_dir.filePath(QStringLiteral("zu_market_print_form.php"));
    TestFiles::writeText(path, MarketPrintForm::pageText(options, pageTemplate, formTemplate).toUtf8());
    return path;
}

QString TestMarketPrintForm::runPage(const QString &page, const QMap<QString, QString> &post)
{
    QString driver = QStringLiteral("<?php\n$_POST = array();\n");
    for (auto it = post.cbegin(); it != post.cend(); ++it) {
        driver += QStringLiteral("$_POST['%1'] = base64_decode('%2');\n")
                      .arg(it.key(), QString::fromLatin1(it.value().toUtf8().toBase64()));
    }
    driver += QStringLiteral("include('%1');\n").arg(QFileInfo(page).fileName());
    // php reads the driver from its input.
    return runPhp({}, driver.toUtf8());
}

void TestMarketPrintForm::installedPageRunsSafely_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("shown");

    QTest::newRow("prefix and digits") << "zu-" << "1042" << true;
    QTest::newRow("path in the prefix") << "../x" << "1042" << false;
    QTest::newRow("carriage return in the number") << "zu-" << "1042\r" << false;
    QTest::newRow("line feed after the number") << "zu-" << "1042\n" << false;
    QTest::newRow("letters in the number") << "zu-" << "10a" << false;
    QTest::newRow("prefix too short") << "z" << "1" << false;
}

void TestMarketPrintForm::installedPageRunsSafely()
{
    QFETCH(QString, prefix);
    QFETCH(QString, number);
    QFETCH(bool, shown);
    MarketOptions options;
    options.email_paypal_account = QStringLiteral("pay@example.com");
    options.email_market_notification = QStringLiteral("o'brien@example.com\\");
    options.pagseguro_security_token.setText(QStringLiteral("tok'en\\"));
    const QString page = installedPage(options);

    // Debian's default settings: short open tags are off.
    const QString lint = runPhp({QStringLiteral("-l"), page});
    QVERIFY2(lint.contains(QLatin1String("No syntax errors")), qPrintable(lint));

    const QString output = runPage(page, {{"prefix", prefix},
                                          {"id_order", number},
                                          {"main_title", "<script>alert(1)</script>"},
                                          {"cart", "[{\"title\":\"<b>Hat</b>\",\"quantity\":2,"
                                                   "\"price\":\"7.00\"}]"},
                                          {"buyer_shipping", "1 Road\n<i>Town</i>"}});
    QVERIFY2(!output.contains(QLatin1String("<?")), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("<script>alert")), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("<b>Hat")), qPrintable(output));
    QVERIFY(!output.contains(QLatin1String("tok")));
    QCOMPARE(output.contains(QLatin1String("1042")), shown);
    if (!shown) {
        QVERIFY2(output.contains(QLatin1String("cannot be shown")), qPrintable(output));
        return;
    }
    QVERIFY2(output.contains(QLatin1String("&lt;script&gt;alert(1)&lt;/script&gt;")),
             qPrintable(output));
    QVERIFY(output.contains(QLatin1String("&lt;b&gt;Hat&lt;/b&gt;")));
    QVERIFY(output.contains(QLatin1String("1 Road<br>\n&lt;i&gt;Town&lt;/i&gt;")));
    // The account went through the PHP string whole.
    QVERIFY2(output.contains(QLatin1String("o&#039;brien@example.com\\")), qPrintable(output));
}

void TestMarketPrintForm::installedPageShowsInABrowser()
{
    MarketOptions options;
    options.list_type_payment = QStringList{QStringLiteral("custom_script_0")};
    options.custom_scripts[0].payment_script =
        QStringLiteral("<script>document.body.setAttribute('data-owner', 'ran');</script>");
    const QString page = installedPage(options);
    QString output = runPage(page, {{"prefix", "zu-"},
                                    {"id_order", "7"},
                                    {"main_title", "Order </title><script>x()</script>"},
                                    {"label_print", "Print"}});
    QVERIFY(output.contains(QLatin1String("<head>")));
    output.replace(QLatin1String("<head>"),
                   QLatin1String("<head><script>window.zuErrors = [];"
                                 "window.onerror = function (m) { window.zuErrors.push(m); };"
                                 "</script>"));
    output.replace(QLatin1String("</body>"),
                   QLatin1String("<pre id=\"report\"></pre><script>\n"
                                 "window.addEventListener('load', function () {\n"
                                 "  document.getElementById('report').textContent = 'errors '\n"
                                 "    + window.zuErrors.length + ' ' + window.zuErrors.join('|')\n"
                                 "    + '\\nowner ' + document.body.getAttribute('data-owner')\n"
                                 "    + '\\nbutton ' + document.getElementById('zu-print-button').textContent;\n"
                                 "});\n"
                                 "</script></body>"));
    const QString shown = m_dir.filePath(QStringLiteral("shown/order.html"));
    QVERIFY(TestFiles::writeText(shown, output.toUtf8()));
    MiniHttpServer server;
    QVERIFY(server.serve(shown));
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/order.html").arg(server.port()),
        {"--virtual-time-budget=5000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = browser.dom.mid(browser.dom.indexOf(QLatin1String("id=\"report\"")), 300);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("owner ran")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("button Print")), qPrintable(report));
}

QTEST_MAIN(TestMarketPrintForm)
#include "tst_marketprintform.moc"
