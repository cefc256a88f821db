#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testprogram.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/market/marketitem.h"
#include "model/market/marketoptions.h"
#include "model/market/marketproducttexts.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// A shop that takes payment by wire transfer while its settings give no
// bank account: the printed order and the buyer's mail would tell a buyer
// who chose it nothing he can pay to. The end of the run says so, on every
// run, the one that has nothing to send too; never for a shop with an
// account, a shop without wire transfers, or a site without a shop.
class TestWireTransferNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void wireTransferWithoutAccountIsTold_data();
    void wireTransferWithoutAccountIsTold();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestWireTransferNotice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The shop's printed order is written from this build's templates.
    m_previousFolder = enterBuildInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(ApplicationSettings::instance().userSettings(QStringLiteral("space"), true));
    ApplicationSettings::instance().setRecentUser(QStringLiteral("space"));
}

void TestWireTransferNotice::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestWireTransferNotice::wireTransferWithoutAccountIsTold_data()
{
    QTest::addColumn<bool>("shop");
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("told");
    const QStringList wire{QStringLiteral("wire")};
    QTest::newRow("wire only, no account") << true << wire << QString() << true;
    QTest::newRow("wire among others, blanks")
        << true << QStringList{"check", "wire", "paypal"} << QStringLiteral(" \n ") << true;
    QTest::newRow("wire, an account")
        << true << wire << QStringLiteral("IBAN FR76 1234 5678\nBIC AGRIFRPP") << false;
    QTest::newRow("no wire") << true << QStringList{"check"} << QString() << false;
    QTest::newRow("no shop") << false << wire << QString() << false;
}

void TestWireTransferNotice::wireTransferWithoutAccountIsTold()
{
    QFETCH(bool, shop);
    QFETCH(QStringList, payments);
    QFETCH(QString, account);
    QFETCH(bool, told);
    PublishSite site;
    if (shop) {
        WebPageData *page = site.site.project.pageCache()->object(QStringLiteral("a.wpml"));
        auto *market =
            SiteFolder::addComponent<TrelmDataMarketPlace>(page, QRect(0, 40, 400, 300));
        market->setPageFileName(page);
        MarketItem pot;
        pot.price = 12;
        pot.unid = QStringLiteral("pot");
        market->market_items.append(pot);
        market->crit_id_modif = QStringLiteral("c1");
        MarketProductTexts texts;
        texts.title = QStringLiteral("Tea pot");
        for (const QString &language : {QStringLiteral("fr"), QString()})
            market->languageData(language)->items.append(texts);
    }
    MarketOptions *options = MarketOptions::options(&site.site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->list_type_payment = payments;
    options->bank_account_informations = account;
    options->email_market_notification = QStringLiteral("seller@example.com");
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())
                                              .remove(QRegularExpression(QStringLiteral("\\W"))));
    PublisherInformations info = site.informations(PublishSite::Target::Folder, folder + '/');

    QString error;
    const QStringList notices = endNoticesOfTwoRuns(info, &error);
    QVERIFY2(notices.size() == 2, qPrintable(error));
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/zu_market_print_form.php")), shop);
    for (const QString &end : notices) {
        QVERIFY2(end.contains(QLatin1String("give no bank account")) == told, qPrintable(end));
        if (told)
            QVERIFY2(end.contains(QLatin1String("type the account's IBAN and BIC")),
                     qPrintable(end));
    }
}

QUILLORA_TEST_MAIN(TestWireTransferNotice)
#include "tst_wiretransfernotice.moc"
