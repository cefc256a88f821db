#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"
#include "publishing/shoponpage.h"

#include "support/testprogram.h"

#include "model/market/marketoptions.h"
#include "model/publication/customconnexionsettings.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// A shop whose settings give no address to mail its orders to (neither
// the orders' nor the PayPal account's) on a site whose publication
// settings give no default address: the printed order mails each order
// nowhere, and tells the buyer the shop could not be told. The end of the
// run says so, on every run; never where one of the addresses is given,
// nor for a site without a shop.
class TestOrderMailNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void ordersMailedNowhereAreTold_data();
    void ordersMailedNowhereAreTold();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestOrderMailNotice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The shop's printed order is written from this build's templates.
    m_previousFolder = enterBuildInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(ApplicationSettings::instance().userSettings(QStringLiteral("space"), true));
    ApplicationSettings::instance().setRecentUser(QStringLiteral("space"));
}

void TestOrderMailNotice::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestOrderMailNotice::ordersMailedNowhereAreTold_data()
{
    QTest::addColumn<bool>("shop");
    // The orders' address, the PayPal account's, the site's default one.
    QTest::addColumn<QString>("orders");
    QTest::addColumn<QString>("paypal");
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("told");
    QTest::newRow("no address at all") << true << QString() << QString() << QString() << true;
    QTest::newRow("blanks") << true << QString() << QString() << QStringLiteral("  ") << true;
    QTest::newRow("the orders' address")
        << true << QStringLiteral("seller@example.com") << QString() << QString() << false;
    QTest::newRow("the PayPal account's")
        << true << QString() << QStringLiteral("pay@example.com") << QString() << false;
    QTest::newRow("the site's default address")
        << true << QString() << QString() << QStringLiteral("owner@example.com") << false;
    QTest::newRow("no shop") << false << QString() << QString() << QString() << false;
}

void TestOrderMailNotice::ordersMailedNowhereAreTold()
{
    QFETCH(bool, shop);
    QFETCH(QString, orders);
    QFETCH(QString, paypal);
    QFETCH(QString, site);
    QFETCH(bool, told);
    UserSettings *user = ApplicationSettings::instance().currentUserSettings();
    QVERIFY(user);
    user->publicationSettings().setDefaultEmail(site);
    PublishSite published;
    if (shop)
        addShopOnPage(published);
    MarketOptions *options = MarketOptions::options(&published.site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->list_type_payment = QStringList{QStringLiteral("check")};
    options->seller_address = QStringLiteral("1 Tea Street");
    options->email_market_notification = orders;
    options->email_paypal_account = paypal;
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())
                                              .remove(QRegularExpression(QStringLiteral("\\W"))));
    PublisherInformations info = published.informations(PublishSite::Target::Folder, folder + '/');

    QString error;
    const QStringList notices = endNoticesOfTwoRuns(info, &error);
    QVERIFY2(notices.size() == 2, qPrintable(error));
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/zu_market_print_form.php")), shop);
    for (const QString &end : notices) {
        QVERIFY2(end.contains(QLatin1String("no address to mail its orders to")) == told,
                 qPrintable(end));
        if (told)
            QVERIFY2(end.contains(QLatin1String("address orders are mailed to")), qPrintable(end));
    }
}

QUILLORA_TEST_MAIN(TestOrderMailNotice)
#include "tst_ordermailnotice.moc"
