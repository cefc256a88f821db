#include "core/language/languagesupport.h"
#include "market/options/uimarketoptions.h"
#include "model/market/marketoptions.h"
#include "model/settings/applicationsettings.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "support/testprogram.h"
#include "widgets/styled/stylizedbutton.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "testpaths.h"

// The shop settings' Countries page says which countries the checkout
// offers, as the published shop reads its two lists: those the shop sells
// to, the ones listed first among them first; those listed first when it
// names none it sells to; every country when both are empty.
class tst_CheckoutCountries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageSaysWhatTheCheckoutOffers_data();
    void pageSaysWhatTheCheckoutOffers();
    void lineFollowsTheLists();
    void listsSayWhatTheyHold();

private:
    // Writes the site's stored settings with the two lists (the shipped
    // defaults when keepDefaults) and opens the dialog on them.
    void storeCountries(bool keepDefaults, const QStringList &first, const QStringList &soldTo);
    static void clickWithCodes(QListWidget *list, const QStringList &codes, QWidget *button);
    // Shows the dialog on its Countries page; the line of what the checkout
    // offers, null when it has none.
    static QLabel *showCountriesPage(UIMarketOptions &dialog);

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_site;
    std::unique_ptr<WebProject> m_project;
};

void tst_CheckoutCountries::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("data")));
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath(QStringLiteral("data")));
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
}

void tst_CheckoutCountries::init()
{
    m_site = std::make_unique<QTemporaryDir>();
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setRootFolder(m_site->path() + QLatin1Char('/'));
    WebProject::setCurrent(m_project.get());
}

void tst_CheckoutCountries::cleanup()
{
    WebProject::setCurrent(nullptr);
    m_project.reset();
    m_site.reset();
}

void tst_CheckoutCountries::storeCountries(bool keepDefaults, const QStringList &first,
                                           const QStringList &soldTo)
{
    MarketOptions stored;
    stored.currency_code = QStringLiteral("EUR");
    stored.email_market_notification = QStringLiteral("shop@example.com");
    if (!keepDefaults) {
        stored.setPriorityCountries(first);
        stored.setPreferredCountries(soldTo);
    }
    QVERIFY(stored.writeTo(MarketOptions::settingsFilePath(m_project.get())));
}

void tst_CheckoutCountries::clickWithCodes(QListWidget *list, const QStringList &codes,
                                           QWidget *button)
{
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row) {
        if (codes.contains(list->item(row)->data(Qt::UserRole).toString()))
            list->item(row)->setSelected(true);
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

QLabel *tst_CheckoutCountries::showCountriesPage(UIMarketOptions &dialog)
{
    dialog.ui.twPages->setCurrentWidget(dialog.ui.wPreferredCountries);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return nullptr;
    return dialog.findChild<QLabel *>(QStringLiteral("lCheckoutCountries"));
}

void tst_CheckoutCountries::pageSaysWhatTheCheckoutOffers_data()
{
    QTest::addColumn<bool>("keepDefaults");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("soldTo");
    QTest::addColumn<QString>("line");
    // An older shop's stored defaults: listed first, none sold to.
    QTest::newRow("older defaults")
        << true << QStringList() << QStringList()
        << "The checkout offers: France, United States, Canada";
    // The sold-to countries in the order they were added, as the checkout
    // lists them, not in the box's alphabetical one; one listed first but
    // not sold to is not offered.
    QTest::newRow("a sold-to list")
        << false << QStringList{"FR"} << QStringList{"GB", "IE", "DE"}
        << "The checkout offers: United Kingdom, Ireland, Germany";
    QTest::newRow("one listed first among those sold to")
        << false << QStringList{"FR", "DE"} << QStringList{"GB", "DE", "IE"}
        << "The checkout offers: Germany, United Kingdom, Ireland";
    QTest::newRow("only sold-to countries")
        << false << QStringList() << QStringList{"DE", "FR"}
        << "The checkout offers: Germany, France";
    QTest::newRow("both lists empty")
        << false << QStringList() << QStringList() << "The checkout offers: every country";
    QTest::newRow("every country, three first")
        << false << QStringList{"FR", "US", "CA"} << MarketOptions::allCountryCodes()
        << "The checkout offers: every country, France, United States and Canada first";
    QTest::newRow("one first, sold to every country")
        << false << QStringList{"IE"} << MarketOptions::allCountryCodes()
        << "The checkout offers: every country, Ireland first";
}

void tst_CheckoutCountries::pageSaysWhatTheCheckoutOffers()
{
    QFETCH(bool, keepDefaults);
    QFETCH(QStringList, first);
    QFETCH(QStringList, soldTo);
    QFETCH(QString, line);
    storeCountries(keepDefaults, first, soldTo);
    UIMarketOptions dialog;
    QLabel *offered = showCountriesPage(dialog);
    QVERIFY(offered);
    QVERIFY(offered->isVisible());
    QCOMPARE(offered->text(), line);
}

void tst_CheckoutCountries::lineFollowsTheLists()
{
    storeCountries(true, {}, {});
    UIMarketOptions dialog;
    QLabel *offered = showCountriesPage(dialog);
    QVERIFY(offered);

    // Once the shop names countries it sells to, it sells to those alone,
    // the one listed first among them first.
    clickWithCodes(dialog.ui.lwPCAll, {"DE"}, dialog.findChild<StylizedButton *>("sbPCPreferredAdd"));
    QCOMPARE(offered->text(), QStringLiteral("The checkout offers: Germany"));
    clickWithCodes(dialog.ui.lwPCAll, {"FR"}, dialog.findChild<StylizedButton *>("sbPCPreferredAdd"));
    QCOMPARE(offered->text(), QStringLiteral("The checkout offers: France, Germany"));
    // Without the countries listed first, the sold-to ones stay, in their
    // order.
    clickWithCodes(dialog.ui.lwPCPriority, {"FR", "US", "CA"},
                   dialog.findChild<StylizedButton *>("sbPCPriorityRemove"));
    QCOMPARE(offered->text(), QStringLiteral("The checkout offers: Germany, France"));
    // Without any, every country.
    clickWithCodes(dialog.ui.lwPCPreferred, {"DE", "FR"},
                   dialog.findChild<StylizedButton *>("sbPCPreferredRemove"));
    QCOMPARE(offered->text(), QStringLiteral("The checkout offers: every country"));
    // Cancelled, nothing of it is stored.
    dialog.reject();
    MarketOptions stored;
    QVERIFY(stored.readFrom(MarketOptions::settingsFilePath(m_project.get())));
    QCOMPARE(stored.priorityCountries(), MarketOptions::defaultPriorityCountries());
}

void tst_CheckoutCountries::listsSayWhatTheyHold()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromUtf8(TestPaths::DatasDir)
                         + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&english);
    storeCountries(true, {}, {});
    UIMarketOptions dialog;
    const QString pool = dialog.ui.lPCAll->text();
    const QString first = dialog.ui.lPCPriority->text();
    QLabel *soldTo = dialog.findChild<QLabel *>(QStringLiteral("lPCPreferred"));
    const QString soldToText = soldTo ? soldTo->text() : QString();
    QLabel *offered = dialog.findChild<QLabel *>(QStringLiteral("lCheckoutCountries"));
    const QString offeredText = offered ? offered->text() : QString();
    QCoreApplication::removeTranslator(&english);
    // The full list is what one chooses from, not what is sold to.
    QCOMPARE(pool, QStringLiteral("All countries: select, then add with the arrows"));
    QCOMPARE(first, QStringLiteral("Countries listed first"));
    QCOMPARE(soldToText, QStringLiteral("Countries the shop sells to"));
    QCOMPARE(offeredText, QStringLiteral("The checkout offers: France, United States, Canada"));
}

QUILLORA_TEST_MAIN(tst_CheckoutCountries)
#include "tst_checkoutcountries.moc"
