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

// A shop that takes PayPal, in a currency PayPal takes, while its settings
// give no PayPal account: the printed order shows a buyer who chose it no
// button to pay with, and his mail no address. The end of the run says so,
// on every run; never for a shop with the account, one without PayPal, one
// whose currency keeps PayPal out of its checkout, nor a site without a
// shop.
class TestPayPalAccountNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void paypalWithoutAccountIsTold_data();
    void paypalWithoutAccountIsTold();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestPayPalAccountNotice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The shop's printed order is written from this build's templates.
    m_previousFolder = enterBuildInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(ApplicationSettings::instance().userSettings(QStringLiteral("space"), true));
    ApplicationSettings::instance().setRecentUser(QStringLiteral("space"));
}

void TestPayPalAccountNotice::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestPayPalAccountNotice::paypalWithoutAccountIsTold_data()
{
    QTest::addColumn<bool>("shop");
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("told");
    const QStringList paypal{QStringLiteral("check"), QStringLiteral("paypal")};
    QTest::newRow("PayPal, no account") << true << paypal << "EUR" << QString() << true;
    QTest::newRow("PayPal alone, blanks, in yen")
        << true << QStringList{"paypal"} << "JPY" << QStringLiteral("  ") << true;
    QTest::newRow("PayPal, an account")
        << true << paypal << "EUR" << QStringLiteral("pay@example.com") << false;
    QTest::newRow("no PayPal") << true << QStringList{"check"} << "EUR" << QString() << false;
    QTest::newRow("a currency PayPal does not take")
        << true << paypal << "XPF" << QString() << false;
    QTest::newRow("no shop") << false << paypal << "EUR" << QString() << false;
}

void TestPayPalAccountNotice::paypalWithoutAccountIsTold()
{
    QFETCH(bool, shop);
    QFETCH(QStringList, payments);
    QFETCH(QString, currency);
    QFETCH(QString, account);
    QFETCH(bool, told);
    PublishSite site;
    if (shop)
        addShopOnPage(site);
    MarketOptions *options = MarketOptions::options(&site.site.project);
    options->setCurrencyCode(currency);
    options->list_type_payment = payments;
    options->seller_address = QStringLiteral("1 Tea Street");
    options->email_market_notification = QStringLiteral("seller@example.com");
    options->email_paypal_account = account;
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())
                                              .remove(QRegularExpression(QStringLiteral("\\W"))));
    PublisherInformations info = site.informations(PublishSite::Target::Folder, folder + '/');

    QString error;
    const QStringList notices = endNoticesOfTwoRuns(info, &error);
    QVERIFY2(notices.size() == 2, qPrintable(error));
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/zu_market_print_form.php")), shop);
    for (const QString &end : notices) {
        QVERIFY2(end.contains(QLatin1String("no PayPal account")) == told, qPrintable(end));
        if (told)
            QVERIFY2(end.contains(QLatin1String("type the account's e-mail address")),
                     qPrintable(end));
    }
}

QUILLORA_TEST_MAIN(TestPayPalAccountNotice)
#include "tst_paypalaccountnotice.moc"
