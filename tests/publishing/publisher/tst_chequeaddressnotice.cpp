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

// A shop that takes cheques while its settings give no seller's address:
// the printed order and the buyer's mail tell a buyer who chose it to send
// his cheque, and nowhere to send it. The end of the run says so, on every
// run, the one that has nothing to send too; never for a shop with an
// address, a shop without cheques, or a site without a shop.
class TestChequeAddressNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void chequeWithoutAddressIsTold_data();
    void chequeWithoutAddressIsTold();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestChequeAddressNotice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The shop's printed order is written from this build's templates.
    m_previousFolder = enterBuildInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(ApplicationSettings::instance().userSettings(QStringLiteral("space"), true));
    ApplicationSettings::instance().setRecentUser(QStringLiteral("space"));
}

void TestChequeAddressNotice::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestChequeAddressNotice::chequeWithoutAddressIsTold_data()
{
    QTest::addColumn<bool>("shop");
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("told");
    const QStringList cheque{QStringLiteral("check")};
    QTest::newRow("cheque only, no address") << true << cheque << QString() << true;
    QTest::newRow("cheque among others, blanks")
        << true << QStringList{"wire", "check", "paypal"} << QStringLiteral(" \n ") << true;
    QTest::newRow("cheque, blanks of other scripts")
        << true << cheque << QString::fromUtf8("\xc2\xa0\xe3\x80\x80\t\r\n") << true;
    QTest::newRow("cheque, an address")
        << true << cheque << QStringLiteral("Tea Shop\n1 Tea Street\n75001 Paris") << false;
    QTest::newRow("no cheque") << true << QStringList{"paypal"} << QString() << false;
    QTest::newRow("no shop") << false << cheque << QString() << false;
}

void TestChequeAddressNotice::chequeWithoutAddressIsTold()
{
    QFETCH(bool, shop);
    QFETCH(QStringList, payments);
    QFETCH(QString, address);
    QFETCH(bool, told);
    PublishSite site;
    if (shop)
        addShopOnPage(site);
    MarketOptions *options = MarketOptions::options(&site.site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->list_type_payment = payments;
    options->seller_address = address;
    options->bank_account_informations = QStringLiteral("IBAN FR76 1234 5678\nBIC AGRIFRPP");
    options->email_paypal_account = QStringLiteral("seller@example.com");
    options->email_market_notification = QStringLiteral("seller@example.com");
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())
                                              .remove(QRegularExpression(QStringLiteral("\\W"))));
    PublisherInformations info = site.informations(PublishSite::Target::Folder, folder + '/');

    QString error;
    const QStringList notices = endNoticesOfTwoRuns(info, &error);
    QVERIFY2(notices.size() == 2, qPrintable(error));
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/zu_market_print_form.php")), shop);
    for (const QString &end : notices) {
        QVERIFY2(end.contains(QLatin1String("payment by cheque")) == told, qPrintable(end));
        if (told)
            QVERIFY2(end.contains(QLatin1String("give no seller's address"))
                         && end.contains(QLatin1String("type the address cheques go to")),
                     qPrintable(end));
    }
}

QUILLORA_TEST_MAIN(TestChequeAddressNotice)
#include "tst_chequeaddressnotice.moc"
