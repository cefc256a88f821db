/*
 * Follows shop settings to the published site by two routes, the settings dialog and a settings
 * file replaced on disk. The first test publishes a site with one product, changes the settings in
 * the dialog, marks the dependent files as changed and publishes again; it then inspects the
 * settings script, the PHP form and the page in a headless browser. The second publishes twice
 * with one shared synchronization status and swaps the file in between. The programs php and
 * chromium must be available on the machine.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "core/serialization/md5.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/output/projectgeneration.h"
#include "model/resources/librariesresource.h"
#include "model/market/marketoptions.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "market/options/progressivevalueseditor.h"
#include "market/options/uimarketoptions.h"
#include "support/generationrun.h"
#include "support/loadedscripts.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

// The shop settings accepted in the dialog reach the published site: the
// settings script and the order print form are written again from them,
// and both still work.
class TestMarketOptionsPublishing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void acceptedSettingsArePublished();
    void settingsReplacedOnDiskArePublished();

private:
    QString m_previousFolder;
    QTemporaryDir m_data;
};

// A failed check here makes QtTest skip the test functions, so a missing build folder or missing
// installation data shows up once, at its cause.
void TestMarketOptionsPublishing::initTestCase()
{
    QVERIFY(m_data.isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestMarketOptionsPublishing::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestMarketOptionsPublishing::acceptedSettingsArePublished()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    TrelmDataMarketPlace market;
    market.setPageFileName(home);
    market.geometry.pos = QPoint(20, 30);
    market.geometry.size = QSize(600, 400);
    // The product is spread over two lists, the items of the market and the texts of each
    // language. One entry is added to both, so that item 0 has title 0.
    MarketItem shoe;
    shoe.price = 19.9;
    shoe.renewId();
    market.market_items.append(shoe);
    MarketProductTexts texts;
    texts.title = QStringLiteral("Shoe");
    market.languageData(QStringLiteral("en"))->items.append(texts);
    market.crit_id_modif = QStringLiteral("c1");
    // The page holds a clone, not the component on this stack frame; later changes to market would
    // not reach the page.
    home->components().append(market.clone());

    // A first publication with the settings as they were.
    {
        GenerationRun run(&site.project, site.preview(), true);
        QVERIFY(run.generate());
    }
    const QString settingsPath = site.preview() + "zu_site_global_settings.js";
    // The new prefix must be absent now, otherwise finding it after the second publication would
    // prove nothing.
    QVERIFY(!TestFiles::readText(settingsPath).contains("\"spring\""));

    // Stored before: what the dialog keeps as it found it.
    MarketOptions *before = MarketOptions::options(&site.project);
    before->list_promotional_codes = QStringList{QStringLiteral("SECRET10=10%")};
    // The address mixes both kinds of quotes, angle brackets, a dollar sign and a final backslash.
    // These mean something in JavaScript, HTML or PHP, so an error of escaping on the way to the
    // page changes the text or breaks the script.
    before->seller_address = QStringLiteral("it's-ours \"1\" <Market> $street\\");
    QVERIFY(MarketOptions::save());
    {
        // Created after the save, so the dialog starts from the promotional code and the address
        // set above. Neither is touched in it, and both must still be there in the second
        // publication.
        UIMarketOptions dialog;
        dialog.ui.leEmailMarketNotification->setText(QStringLiteral("shop@example.com"));
        dialog.ui.leCommandNumberPrefix->setText(QStringLiteral("spring"));
        dialog.ui.gbShipping->setChecked(true);
        // Two steps, from 0 at 12345.67 and from 50 at 2.5. The large price must appear in the
        // script as plain "12345.67", without grouping of thousands or an exponent.
        dialog.ui.pveShippingPrice->setValues({{0, 12345.67}, {50, 2.5}});
        dialog.ui.gb_promo_codes->setChecked(true);
        // click() runs the accept handling before it returns, so the result can be read on the
        // next line without exec().
        dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Asked for again instead of using before, so the check looks at what the project now holds,
    // even if the dialog put another object in its place.
    MarketOptions *stored = MarketOptions::options(&site.project);
    QCOMPARE(stored->prefix_order_number, QStringLiteral("spring"));
    // What the shop settings button does after OK.
    site.project.globalSettingsContainer()->touch();
    QVERIFY(site.project.touchGlobalResource(QStringLiteral("zu_market_print_form.php")));

    {
        GenerationRun run(&site.project, site.preview(), true);
        QVERIFY(run.generate());
    }
    const QString script = QString::fromUtf8(TestFiles::readText(settingsPath));
    QVERIFY(script.contains(QLatin1String("spring")));
    QVERIFY2(script.contains(QLatin1String("12345.67")), qPrintable(script.left(2000)));
    // Codes travel as digests salted for the site only.
    QVERIFY(!script.contains(QLatin1String("SECRET10")));
    // The digest of the bare code must be missing as well. What is sent is the digest of the salt
    // followed by the code, in that order, as computed below.
    QVERIFY(!script.contains(Md5::hexDigestLatin1(QStringLiteral("SECRET10"))));
    const QString salt = SiteGlobalSettingsResource::promoCodeSalt(&site.project);
    QVERIFY(script.contains("\"promo_codes_salt\":\"" + salt + "\""));
    QVERIFY(script.contains(Md5::hexDigestLatin1(salt + QStringLiteral("SECRET10"))));

    const QString form = site.preview() + "zu_market_print_form.php";
    QVERIFY(QFileInfo::exists(form));
    QProcess php;
    // With -l, php parses the file without running it and exits with 0 when the syntax is valid.
    php.start(QStringLiteral("php"), {QStringLiteral("-l"), form});
    // Also false when php could not be started, so a machine without it fails here.
    QVERIFY(php.waitForFinished(30000));
    QVERIFY2(php.exitCode() == 0, php.readAllStandardOutput().constData());

    QVERIFY(LoadedScripts::names(QString::fromUtf8(TestFiles::readText(site.preview() + "index.html")))
                .contains(QLatin1String("zu_site_global_settings.js")));
    // If the settings object is missing, the empty object makes the probe return "undefined"
    // values instead of stopping on an exception, and the checks below fail with a readable
    // report.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        "(function () {\n"
        "  var s = window.CONST_ZU_GLOBAL_SETTINGS || {};\n"
        "  return 'prefix ' + s.prefix_order_number + '\\nseller ' + s.seller_address;\n"
        "})()");
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("prefix spring\n")), qPrintable(report));
    // The browser gives the page back as HTML, in which "<" and ">" of a text are written as
    // entities while quotes, the dollar sign and the backslash stay as they are.
    QVERIFY2(dom.contains(QLatin1String("seller it's-ours \"1\" &lt;Market&gt; $street\\")),
             qPrintable(report));
    WebProject::setCurrent(nullptr);
}

// Shop settings put back on disk (a backup restored over them) are those
// the next publication sends: read again, and the settings script written
// again although nothing else of the site changed.
void TestMarketOptionsPublishing::settingsReplacedOnDiskArePublished()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    site.addPage(QStringLiteral("index.wpml"));
    const QString path = MarketOptions::settingsFilePath(&site.project);
    // Written straight to disk instead of through MarketOptions::save(), with an empty payment
    // list. No payment type may therefore show in the first script.
    QVERIFY(TestFiles::writeText(path, "<MarketOptions><currency_code val=\"EUR\"/>"
                                       "<list_type_payment val=\"\"/></MarketOptions>"));
    // Shared by both publications: the second run starts with what the first recorded as sent, and
    // has to notice the changed settings by itself.
    WebSiteSynchronizationStatus status;
    const QString script = site.preview() + "zu_site_global_settings.js";
    // One publication: the options are asked for first, then the two generation steps run in this
    // order. The outcome is that of the second step.
    const auto publish = [&] {
        PublisherInformations info = GenerationRun::makeInfo(&site.project, site.preview(), true);
        ProjectGeneration run(nullptr, &info, &status);
        MarketOptions::options(&site.project);
        run.generate_1();
        return run.generate_2();
    };
    QVERIFY(publish());
    QVERIFY(!TestFiles::readText(script).contains("'check'"));

    // A restored backup is usually older than the file it replaces. Dating it two days back shows
    // that a different time is enough, and that looking only for a newer one would miss it.
    const QDateTime earlier = QFileInfo(path).lastModified().addDays(-2);
    const QString backup = site.root() + "backup.xml";
    QVERIFY(TestFiles::writeText(backup, "<MarketOptions><currency_code val=\"EUR\"/>"
                                         "<list_type_payment val=\"paypal;check;bank\"/>"
                                         "</MarketOptions>"));
    {
        QFile file(backup);
        // setFileTime() needs an open file, and ReadWrite keeps the content where WriteOnly would
        // empty it. The block closes the file before it is renamed.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    // QFile::rename() does not overwrite, so the old file has to go first. Renaming keeps the
    // earlier modification time set above.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(backup, path));
    QVERIFY(publish());
    QVERIFY2(TestFiles::readText(script).contains("'paypal','check','bank'"),
             TestFiles::readText(script).left(400).constData());
}

QUILLORA_TEST_MAIN(TestMarketOptionsPublishing)
#include "tst_marketoptionspublishing.moc"
