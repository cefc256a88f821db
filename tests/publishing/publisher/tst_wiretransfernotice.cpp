#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"
#include "publishing/shoponpage.h"

#include "support/testprogram.h"

#include "model/market/marketoptions.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// A shop that takes payment by wire transfer while its settings give no
// bank account, or one without its IBAN or its BIC: the printed order and
// the buyer's mail would tell a buyer who chose it nothing (or too little)
// to pay to. The end of the run says so, on every run, the one that has
// nothing to send too; never for a shop with an account, a shop without
// wire transfers, or a site without a shop.
class TestWireTransferNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void wireTransferWithoutAccountIsTold_data();
    void wireTransferWithoutAccountIsTold();
    void shopPageRemovedIsToldNoMore();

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
    // What the end of the run says of the account; empty for nothing.
    QTest::addColumn<QString>("told");
    const QString none = QStringLiteral("give no bank account");
    const QString half = QStringLiteral("lacks its IBAN or its BIC");
    const QStringList wire{QStringLiteral("wire")};
    QTest::newRow("wire only, no account") << true << wire << QString() << none;
    QTest::newRow("wire among others, blanks")
        << true << QStringList{"check", "wire", "paypal"} << QStringLiteral(" \n ") << none;
    QTest::newRow("wire, blanks of other scripts")
        << true << wire << QString::fromUtf8("\xc2\xa0\xe3\x80\x80\t\r\n") << none;
    // Half an account, which the payment's own dialog does not take
    // either: a buyer abroad cannot pay to it.
    QTest::newRow("wire, only an IBAN") << true << wire << QStringLiteral("IBAN FR76 1234 5678")
                                        << half;
    QTest::newRow("wire, only a BIC") << true << wire << QStringLiteral("bic: AGRIFRPP") << half;
    QTest::newRow("wire, an account")
        << true << wire << QStringLiteral("IBAN FR76 1234 5678\nBIC AGRIFRPP") << QString();
    QTest::newRow("wire, an account in lower case")
        << true << wire << QStringLiteral("iban: FR76 1234 5678, bic: AGRIFRPP") << QString();
    QTest::newRow("no wire") << true << QStringList{"check"} << QString() << QString();
    QTest::newRow("no shop") << false << wire << QString() << QString();
}

void TestWireTransferNotice::wireTransferWithoutAccountIsTold()
{
    QFETCH(bool, shop);
    QFETCH(QStringList, payments);
    QFETCH(QString, account);
    QFETCH(QString, told);
    PublishSite site;
    if (shop)
        addShopOnPage(site);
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
        QVERIFY2(end.contains(QLatin1String("wire transfer")) == !told.isEmpty(), qPrintable(end));
        if (!told.isEmpty())
            QVERIFY2(end.contains(told)
                         && end.contains(QLatin1String("type the account's IBAN and BIC")),
                     qPrintable(end));
    }
}

// The shop's page removed, the site publishes no shop: the runs after it
// say nothing of its wire transfers.
void TestWireTransferNotice::shopPageRemovedIsToldNoMore()
{
    PublishSite site;
    addShopOnPage(site);
    MarketOptions *options = MarketOptions::options(&site.site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->list_type_payment = QStringList{QStringLiteral("wire")};
    options->email_market_notification = QStringLiteral("seller@example.com");
    const QString folder = m_dir.filePath(QStringLiteral("removed"));
    PublisherInformations info = site.informations(PublishSite::Target::Folder, folder + '/');
    QString error;
    QStringList notices = endNoticesOfTwoRuns(info, &error);
    QVERIFY2(notices.size() == 2, qPrintable(error));
    QVERIFY2(notices.first().contains(QLatin1String("give no bank account")),
             qPrintable(notices.first()));

    QVERIFY(site.site.project.deletePageByName(QStringLiteral("a.wpml"), true)
            != QStringLiteral("a.wpml"));
    notices = endNoticesOfTwoRuns(info, &error);
    QVERIFY2(notices.size() == 2, qPrintable(error));
    for (const QString &end : qAsConst(notices))
        QVERIFY2(!end.contains(QLatin1String("wire transfer")), qPrintable(end));
}

QUILLORA_TEST_MAIN(TestWireTransferNotice)
#include "tst_wiretransfernotice.moc"
