#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"
#include "publishing/shoponpage.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "model/market/marketoptions.h"
#include "model/settings/applicationsettings.h"
#include "model/site/siteglobalsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

using Target = PublishSite::Target;

// How the owner takes his shop off the site.
enum class Removal { PageDeleted, MarketPlaceDeleted };

// What changes between two publications of a site that keeps its shop.
enum class KeptShopChange { Nothing, ShopPageDeletedAnotherKept, OtherPageEdited, ShopPageProtected };

// What the scripts and the owner put on the web space beside the site: the
// scripts' records folder with an order's mark, a page of the owner's own
// and one of his files in the folder of the shop's scripts.
const QStringList PlantedFiles{
    QStringLiteral("zu_private_0123456789abcdef0123456789abcdef/orders.php"),
    QStringLiteral("mine.html"),
    QStringLiteral("zu_market/mine.txt"),
};

} // namespace

Q_DECLARE_METATYPE(Removal)
Q_DECLARE_METATYPE(KeptShopChange)

// The owner takes his shop off the site (the page holding the market place,
// or the market place itself) and publishes again: the printed order, which
// takes posts and mails the seller orders, and every other file the shop
// published leave the web space as any file the run no longer makes, the
// files its settings link to (a payment script's own PHP file, the terms of
// sale) among them; the scripts' records and what the owner put there
// himself stay. Into a folder and onto sshd on 127.0.0.1.
class TestRemovedShop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void removedShopLeavesNothing_data();
    void removedShopLeavesNothing();
    void keptShopKeepsItsFiles_data();
    void keptShopKeepsItsFiles();

private:
    // A shop on the page "a.wpml" whose settings link to two files of the
    // site: a custom payment's script and the terms of sale.
    static bool addShop(PublishSite &site);

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    SshServer m_ssh;
};

void TestRemovedShop::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The shop's printed order is written from this build's templates.
    m_previousFolder = enterBuildInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(ApplicationSettings::instance().userSettings(QStringLiteral("space"), true));
    ApplicationSettings::instance().setRecentUser(QStringLiteral("space"));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void TestRemovedShop::cleanupTestCase()
{
    m_ssh.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

bool TestRemovedShop::addShop(PublishSite &site)
{
    addShopOnPage(site);

    const QString files = site.site.project.projectContext().trelmaticFilesFolder();
    if (!TestFiles::writeText(files + QStringLiteral("pay.php"), "<?php // takes posts\n")
        || !TestFiles::writeText(files + QStringLiteral("terms.txt"), "Terms of sale\n"))
        return false;
    MarketOptions *options = MarketOptions::options(&site.site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->list_type_payment = QStringList{QStringLiteral("check"),
                                             QStringLiteral("custom_script_1")};
    options->seller_address = QStringLiteral("1 Tea Street");
    options->email_market_notification = QStringLiteral("seller@example.com");
    HyperLink script;
    script.setTypeValue(HyperLink::FileLink);
    script.setUrl(QStringLiteral("pay.php"));
    options->custom_scripts[1].script_attached_files[0] = script;
    options->link_sale_condition.setTypeValue(HyperLink::FileLink);
    options->link_sale_condition.setUrl(QStringLiteral("terms.txt"));
    return MarketOptions::save();
}

void TestRemovedShop::removedShopLeavesNothing_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Removal>("removal");
    QTest::newRow("folder, page deleted") << Target::Folder << Removal::PageDeleted;
    QTest::newRow("folder, market place deleted") << Target::Folder << Removal::MarketPlaceDeleted;
    QTest::newRow("SFTP, page deleted") << Target::Sftp << Removal::PageDeleted;
}

void TestRemovedShop::removedShopLeavesNothing()
{
    QFETCH(Target, target);
    QFETCH(Removal, removal);
    const QString tag = QString::fromLatin1(QTest::currentDataTag())
                            .remove(QRegularExpression(QStringLiteral("\\W")));
    const QString folder = target == Target::Folder
                               ? m_dir.filePath(tag) + QLatin1Char('/')
                               : m_account.makeFolder(QStringLiteral("site")) + QLatin1Char('/');
    QVERIFY(folder.size() > 1);
    PublishSite site;
    site.site.project.save();
    QVERIFY(addShop(site));
    PublisherInformations info = site.informations(target, folder, m_ssh.port(),
                                                   m_account.name(), m_account.password());
    const auto publish = [&info](QString *error) {
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        const bool published = publisher.completeRun();
        *error = publisher.lastError();
        return published && publisher.status() == Publisher::Published;
    };

    QString error;
    QVERIFY2(publish(&error), qPrintable(error));
    const QStringList withShop = liveTreeOf(folder).keys();
    for (const char *name : {"zu_market_print_form.php", "zu_files/pay.php", "zu_files/terms.txt"})
        QVERIFY2(withShop.contains(QLatin1String(name)), name);
    for (const QString &name : PlantedFiles)
        QVERIFY(TestFiles::writeText(folder + name, "<?php // kept\n"));

    if (removal == Removal::PageDeleted) {
        QVERIFY(site.site.project.deletePageByName(QStringLiteral("a.wpml"), true)
                != QStringLiteral("a.wpml"));
    } else {
        WebPageData *page = site.site.project.pageCache()->object(QStringLiteral("a.wpml"));
        page->removeComponentsOfClass(TrelmDataMarketPlace::registeredName);
        page->publicationReference().setModificationId(QUuid::createUuid().toString());
    }
    QVERIFY2(publish(&error), qPrintable(error));

    // The web space holds what the run made, and what was put beside it:
    // nothing the shop published.
    QStringList expected;
    {
        const Publisher naming(nullptr, &info);
        expected = publishedTreeOf(site.output(), naming).keys();
    }
    QStringList stayed;
    for (const QString &name : withShop) {
        if (!expected.contains(name) && QFileInfo::exists(folder + name))
            stayed << name;
    }
    QVERIFY2(stayed.isEmpty(), qPrintable(QStringLiteral("stayed: ") + stayed.join(' ')));
    QStringList held = liveTreeOf(folder).keys();
    for (const QString &name : PlantedFiles)
        QVERIFY2(held.removeOne(name), qPrintable(name));
    QCOMPARE(held, expected);
}

// A site that keeps its shop keeps every file of it on every run: the
// printed order and the files its settings link to stay on the web space
// whether nothing changed, another page was edited, the page holding the
// shop went while another holds one, or the shop's page was put behind the
// site's password.
void TestRemovedShop::keptShopKeepsItsFiles_data()
{
    QTest::addColumn<KeptShopChange>("change");
    QTest::newRow("nothing changed") << KeptShopChange::Nothing;
    QTest::newRow("another page edited") << KeptShopChange::OtherPageEdited;
    QTest::newRow("the shop's page deleted, another keeps one")
        << KeptShopChange::ShopPageDeletedAnotherKept;
    QTest::newRow("the shop's page protected") << KeptShopChange::ShopPageProtected;
}

void TestRemovedShop::keptShopKeepsItsFiles()
{
    QFETCH(KeptShopChange, change);
    const QString folder = m_dir.filePath(QStringLiteral("kept")
                                          + QString::fromLatin1(QTest::currentDataTag())
                                                .remove(QRegularExpression(QStringLiteral("\\W"))))
                           + QLatin1Char('/');
    PublishSite site;
    site.site.project.save();
    QVERIFY(addShop(site));
    if (change == KeptShopChange::ShopPageDeletedAnotherKept)
        addShopOnPage(site, QStringLiteral("b.wpml"));
    PublisherInformations info = site.informations(Target::Folder, folder);
    const auto publish = [&info](QString *error) {
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        const bool published = publisher.completeRun();
        *error = publisher.lastError();
        return published
               && (publisher.status() == Publisher::Published
                   || publisher.status() == Publisher::NothingToPublish);
    };
    QString error;
    QVERIFY2(publish(&error), qPrintable(error));

    const auto touch = [&site](const char *name) {
        WebPageData *page = site.site.project.pageCache()->object(QLatin1String(name));
        page->publicationReference().setModificationId(QUuid::createUuid().toString());
        return page;
    };
    switch (change) {
    case KeptShopChange::Nothing:
        break;
    case KeptShopChange::OtherPageEdited:
        touch("b.wpml");
        break;
    case KeptShopChange::ShopPageDeletedAnotherKept:
        QVERIFY(site.site.project.deletePageByName(QStringLiteral("a.wpml"), true)
                != QStringLiteral("a.wpml"));
        break;
    case KeptShopChange::ShopPageProtected:
        site.site.project.generalSettings()->setAccessPassword(QStringLiteral("open_Sesame-1"));
        touch("a.wpml")->setProtectedPage(true);
        break;
    }
    QVERIFY2(publish(&error), qPrintable(error));
    const QStringList held = liveTreeOf(folder).keys();
    for (const char *name : {"zu_market_print_form.php", "zu_market_order_rules.php",
                             "zu_files/pay.php", "zu_files/terms.txt"})
        QVERIFY2(held.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + QStringLiteral(" in ") + held.join(' ')));
}

QUILLORA_TEST_MAIN(TestRemovedShop)
#include "tst_removedshop.moc"
