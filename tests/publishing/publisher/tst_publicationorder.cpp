#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"
#include "publishing/shoponpage.h"

#include "support/publishedsitenames.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "market/options/marketprintform.h"
#include "model/output/projectgeneration.h"
#include "model/output/protectedpagesgate.h"
#include "model/resources/imageresource.h"
#include "model/settings/usersettings.h"
#include "model/site/siteglobalsettings.h"
#include "publishing/publisher/publisher.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

constexpr int PageCount = 50;

// Shows a picture of the site's own.
class PictureComponent : public TestPageComponent
{
public:
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        if (context->generation())
            context->generation()->addImage(context, &picture);
        if (context->isOutputEnabled())
            context->append(
                QStringLiteral("<img src=\"%1\" alt=\"\"/>").arg(picture.publishedId()));
    }

    ImageResource picture;
};

QString pageName(int index)
{
    return QStringLiteral("page%1.wpml").arg(index);
}

// How a publication is cut: its run stopped, or its server gone (stopped,
// its sessions killed) until the cut has been looked at.
enum class Cut { StoppedRun, ServerGone };

} // namespace

Q_DECLARE_METATYPE(Cut)

// A site of some hundred files (pages in two languages, a picture each,
// the site-wide files) goes from one version to the next, every page
// naming a new picture and the pages linking to one another, a page added
// or dropped; the publication is cut at each of its files in turn. After
// every cut each page on the server, old or new, finds everything it names
// on the server: the files before the pages, and the pages the others link
// to before them.
class TestPublicationOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cutRunLeavesEveryPageWhole_data();
    void cutRunLeavesEveryPageWhole();
    void cutRunLeavesTheShopsScriptsTheirOrderScripts();
    void cutFirstRunKeepsTheProtectedFolderDenied();
    void cutRunAfterAChangeOfProtectionKeepsTheFolderDenied_data();
    void cutRunAfterAChangeOfProtectionKeepsTheFolderDenied();

private:
    // The installation's shop scripts, order rules and printed order as
    // this build's, each marked as of version; false when a file could not
    // be written.
    bool setShopVersion(int version);
    // The site in version: new pictures for every page, and a page more
    // (linked from the home page) in the odd versions. False when a file
    // could not be written.
    bool setVersion(int version);
    // A publication of the site to target, cut at the start of the upload
    // numbered cutAt (from 1; never with 0); the number of uploads it began.
    int publish(PublishSite::Target target, Cut cut, int cutAt, bool *published);
    // The same into the folder, stopped after the step numbered cutAt
    // (from 1), a file sent or removed; the number of steps it began.
    int publishCutAtStep(int cutAt, bool *published);
    QString liveFolder(PublishSite::Target target) const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
    std::unique_ptr<PublishSite> m_site;
    // The picture each page shows.
    QVector<ImageResource *> m_pictures;
    LinkingComponent *m_homeLink = nullptr;
};

void TestPublicationOrder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterPublishingInstallation(m_dir.path(),
                                                   QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
}

void TestPublicationOrder::cleanupTestCase()
{
    m_ftp.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

QString TestPublicationOrder::liveFolder(PublishSite::Target target) const
{
    return target == PublishSite::Target::Folder ? m_dir.filePath("www/")
                                                 : m_account.rootPath() + "/site/";
}

bool TestPublicationOrder::setVersion(int version)
{
    const QString pictures = m_site->site.project.projectContext().imagesFolder();
    if (!QDir().mkpath(pictures))
        return false;
    for (int i = 0; i < m_pictures.size(); ++i) {
        // Noise: a picture larger than the page that shows it.
        QImage image(100, 100, QImage::Format_RGB32);
        QRandomGenerator random(quint32(version * 1000 + i));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate());
        }
        const QString source = QStringLiteral("p%1_v%2.png").arg(i).arg(version);
        if (!image.save(pictures + source))
            return false;
        ImageResource *picture = m_pictures.at(i);
        *picture = ImageResource(source);
        picture->setPublishedId(QStringLiteral("img_") + source);
        picture->setModificationId(QStringLiteral("id-") + source);
        WebPageData *page = m_site->site.project.pageCache()->object(pageName(i));
        page->publicationReference().setModificationId(QStringLiteral("page%1-v%2").arg(i).arg(version));
    }
    // The page more: listed in the site while its file is there.
    const QString extra = m_site->site.project.projectContext().pagesFolder() + "extra.wpml";
    const bool withExtra = version % 2 == 1;
    if (withExtra ? !TestFiles::writeText(extra, "<page/>")
                  : QFileInfo::exists(extra) && !QFile::remove(extra))
        return false;
    m_homeLink->link.setUrl(withExtra ? QStringLiteral("extra.wpml") : pageName(1));
    m_site->site.project.pageCache()
        ->object(QStringLiteral("index.wpml"))
        ->publicationReference()
        .setModificationId(QStringLiteral("index-v%1").arg(version));
    return true;
}

int TestPublicationOrder::publish(PublishSite::Target target, Cut cut, int cutAt,
                                  bool *published)
{
    PublisherInformations info = m_site->informations(target, liveFolder(target), m_ftp.port(),
                                                      m_account.name(), m_account.password());
    Publisher publisher(nullptr, &info);
    int uploads = 0;
    QObject::connect(&publisher, &Publisher::transfertStarted, [&] {
        if (++uploads != cutAt)
            return;
        if (cut == Cut::StoppedRun) {
            publisher.abort();
        } else {
            m_ftp.stop();
            m_account.endSessions();
        }
    });
    publisher.prepareRun();
    *published = publisher.completeRun();
    return uploads;
}

int TestPublicationOrder::publishCutAtStep(int cutAt, bool *published)
{
    PublisherInformations info =
        m_site->informations(PublishSite::Target::Folder, liveFolder(PublishSite::Target::Folder),
                             m_ftp.port(), m_account.name(), m_account.password());
    Publisher publisher(nullptr, &info);
    int steps = 0;
    const auto step = [&] {
        if (++steps == cutAt)
            publisher.abort();
    };
    QObject::connect(&publisher, &Publisher::transfertStarted, step);
    QObject::connect(&publisher, &Publisher::resourceRemoved, step);
    publisher.prepareRun();
    *published = publisher.completeRun();
    return steps;
}

void TestPublicationOrder::cutRunLeavesEveryPageWhole_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    QTest::addColumn<Cut>("cut");
    // Every how many uploads a run is cut.
    QTest::addColumn<int>("step");
    QTest::newRow("folder, stopped at every file") << PublishSite::Target::Folder
                                                   << Cut::StoppedRun << 1;
    QTest::newRow("ftp, server gone at every ninth file")
        << PublishSite::Target::Ftp << Cut::ServerGone << 9;
}

void TestPublicationOrder::cutRunLeavesEveryPageWhole()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(Cut, cut);
    QFETCH(int, step);

    QDir(liveFolder(target)).removeRecursively();
    if (target == PublishSite::Target::Folder)
        QVERIFY(QDir().mkpath(liveFolder(target)));
    else
        QVERIFY(!m_account.makeFolder("site").isEmpty());
    m_site = std::make_unique<PublishSite>();
    m_pictures.clear();
    QVERIFY(TestFiles::writeText(
        m_site->site.project.projectContext().pagesFolder() + "extra.wpml", "<page/>"));
    SiteFolder::addComponent(m_site->site.addPage("extra.wpml"), QRect(0, 0, 40, 20));
    QVERIFY(QFile::remove(m_site->site.project.projectContext().pagesFolder() + "extra.wpml"));
    WebPageData *home = m_site->site.project.pageCache()->object(QStringLiteral("index.wpml"));
    m_homeLink = SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 40, 40, 20),
                                                            pageName(1));
    for (int i = 0; i < PageCount; ++i) {
        WebPageData *page = m_site->site.addPage(pageName(i));
        m_pictures << &SiteFolder::addComponent<PictureComponent>(page, QRect(0, 0, 100, 100))
                           ->picture;
        SiteFolder::addComponent<LinkingComponent>(page, QRect(0, 120, 40, 20),
                                                   pageName((i + 1) % PageCount));
        SiteFolder::addComponent<LinkingComponent>(page, QRect(0, 150, 40, 20),
                                                   QStringLiteral("index.wpml"));
    }

    int version = 0;
    QVERIFY(setVersion(version));
    bool published = false;
    publish(target, cut, 0, &published);
    QVERIFY(published);
    QCOMPARE(PublishedSiteNames::missingNamedFiles(liveFolder(target)), QStringList());

    // Each cut goes from a whole publication of one version to the next,
    // which the run after the cut completes.
    QStringList problems;
    int cuts = 0;
    for (int cutAt = 1;; cutAt += step) {
        QVERIFY(setVersion(++version));
        const int uploads = publish(target, cut, cutAt, &published);
        if (cutAt > uploads)
            break;
        ++cuts;
        if (published)
            problems << QStringLiteral("cut at upload %1 of version %2: published")
                            .arg(cutAt)
                            .arg(version);
        const QStringList missing = PublishedSiteNames::missingNamedFiles(liveFolder(target));
        for (const QString &name : missing)
            problems << QStringLiteral("cut at upload %1 of version %2: %3 missing")
                            .arg(cutAt)
                            .arg(version)
                            .arg(name);
        if (cut == Cut::ServerGone)
            QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
        publish(target, cut, 0, &published);
        if (!published)
            problems << QStringLiteral("version %1 not published after its cut").arg(version);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
    // A run of a hundred files and more, cut at each of them in turn (or at
    // every step-th).
    qInfo("%d runs cut, every %d uploads", cuts, step);
    QVERIFY2(cuts * step >= 100, qPrintable(QString::number(cuts)));
    QCOMPARE(PublishedSiteNames::missingNamedFiles(liveFolder(target)), QStringList());
}

namespace {

// The shop's files whose versions a cut may part: its scripts, which the
// pages and the checkout fetch, and the order rules and printed order they
// post to.
const QStringList ShopScripts{"zu_market/quillora_market.js",
                              "zu_market/quillora_market_products.js",
                              "zu_market/quillora_market_windows.js",
                              "zu_market/quillora_market_grid.js",
                              "zu_market/quillora_market_order.js",
                              "zu_market/quillora_market_checkout.js"};
const QString OrderRules = QStringLiteral("zu_market_order_rules.php");
const QString PrintedOrder = QStringLiteral("zu_market_print_form.php");

// The version a file of the live folder was marked with; -1 for none.
int versionOf(const QString &file)
{
    static const QRegularExpression mark(QStringLiteral("quillora test version (\\d+)"));
    const QRegularExpressionMatch found = mark.match(QString::fromUtf8(TestFiles::readText(file)));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

} // namespace

bool TestPublicationOrder::setShopVersion(int version)
{
    const QString built = QLatin1String(TestPaths::BinaryDir) + "/datas/resources_project/";
    const QString marked = QStringLiteral("quillora test version %1").arg(version);
    for (const QString &script : ShopScripts) {
        if (!TestFiles::writeText(LibrariesResource::fileResourcesFolder() + script,
                                  TestFiles::readText(built + "file_resources/" + script)
                                      + "\n// " + marked.toUtf8() + "\n"))
            return false;
    }
    const QString form = QStringLiteral("templates/market_global_form.html");
    const QString templates = QFileInfo(MarketPrintForm::pageTemplatePath()).path() + '/';
    return TestFiles::writeText(LibrariesResource::fileResourcesFolder() + OrderRules,
                                TestFiles::readText(built + "file_resources/" + OrderRules)
                                    + "\n// " + marked.toUtf8() + "\n")
           && TestFiles::writeText(templates + PrintedOrder,
                                   TestFiles::readText(built + "market_print_form/" + PrintedOrder)
                                       + "<!-- " + marked.toUtf8() + " -->\n")
           && TestFiles::writeText(templates + form,
                                   TestFiles::readText(built + "market_print_form/" + form));
}

void TestPublicationOrder::cutRunLeavesTheShopsScriptsTheirOrderScripts()
{
    // A shop's scripts and the printed order with its rules, which take
    // what the checkout posts, go from one version to the next; the run is
    // cut at each of its files in turn. After every cut, a script of the
    // new version on the server posts to the printed order and the rules of
    // the new version, which also take what the earlier scripts post (a
    // page kept open posts so after any run), and the new printed order
    // has its new rules beside it.
    const QString live = liveFolder(PublishSite::Target::Folder);
    QDir(live).removeRecursively();
    QVERIFY(QDir().mkpath(live));
    int version = 0;
    QVERIFY(setShopVersion(version));
    m_site = std::make_unique<PublishSite>();
    addShopOnPage(*m_site);
    bool published = false;
    publish(PublishSite::Target::Folder, Cut::StoppedRun, 0, &published);
    QVERIFY(published);
    for (const QString &name : ShopScripts + QStringList{OrderRules, PrintedOrder})
        QVERIFY2(versionOf(live + name) == version, qPrintable(name));

    QStringList problems;
    int cuts = 0;
    for (int cutAt = 1;; ++cutAt) {
        QVERIFY(setShopVersion(++version));
        m_site->site.project.staticFiles()->rebuild();
        GenerationResource *printedOrder = m_site->site.project.globalResource(PrintedOrder);
        QVERIFY(printedOrder);
        printedOrder->touch();
        const int uploads = publish(PublishSite::Target::Folder, Cut::StoppedRun, cutAt,
                                    &published);
        if (cutAt > uploads)
            break;
        ++cuts;
        QStringList newer;
        for (const QString &script : ShopScripts) {
            if (versionOf(live + script) == version)
                newer << script;
        }
        const bool rules = versionOf(live + OrderRules) == version;
        const bool printed = versionOf(live + PrintedOrder) == version;
        const QString cut = QStringLiteral("cut at upload %1: ").arg(cutAt);
        if (!newer.isEmpty() && !(rules && printed))
            problems << cut + newer.join(' ') + " beside an earlier "
                            + (rules ? PrintedOrder : OrderRules);
        if (printed && !rules)
            problems << cut + PrintedOrder + " beside the earlier " + OrderRules;
        publish(PublishSite::Target::Folder, Cut::StoppedRun, 0, &published);
        if (!published)
            problems << QStringLiteral("version %1 not published after its cut").arg(version);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
    // Every file of the shop went in each run, cut at each of them.
    qInfo("%d runs cut", cuts);
    QVERIFY2(cuts >= ShopScripts.size() + 2, qPrintable(QString::number(cuts)));
    for (const QString &name : ShopScripts + QStringList{OrderRules, PrintedOrder})
        QVERIFY2(versionOf(live + name) == version, qPrintable(name));
    m_site.reset();
    QVERIFY(QDir(LibrariesResource::fileResourcesFolder() + "zu_market").removeRecursively());
    QVERIFY(QFile::remove(LibrariesResource::fileResourcesFolder() + OrderRules));
}

void TestPublicationOrder::cutFirstRunKeepsTheProtectedFolderDenied()
{
    // The first run of a site with a protected page, cut at each of its
    // files in turn: whenever the server holds something of the protected
    // pages' folder, it holds the folder's deny rule, which a server that
    // runs no PHP for it (and would serve the documents as they are) keeps
    // too.
    const QString live = liveFolder(PublishSite::Target::Folder);
    const QString folder = live + QFileInfo(ProtectedPagesGate::accessFileName()).path() + '/';
    const QString rule = folder + ".htaccess";
    QStringList problems;
    int cuts = 0;
    for (int cutAt = 1;; ++cutAt) {
        QDir(live).removeRecursively();
        QVERIFY(QDir().mkpath(live));
        m_site = std::make_unique<PublishSite>();
        m_site->site.project.generalSettings()->setAccessPassword(QStringLiteral("open_Sesame-1"));
        WebPageData *vault = m_site->site.addPage(QStringLiteral("vault.wpml"));
        vault->setProtectedPage(true);
        SiteFolder::addComponent(vault, QRect(0, 0, 40, 20));
        bool published = false;
        const int uploads = publish(PublishSite::Target::Folder, Cut::StoppedRun, cutAt, &published);
        if (cutAt > uploads) {
            QVERIFY(published);
            QVERIFY(QFileInfo::exists(rule));
            break;
        }
        ++cuts;
        QStringList held;
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            held << files.next().mid(live.size());
        if (!held.isEmpty() && !QFileInfo::exists(rule))
            problems << QStringLiteral("cut at upload %1: %2 without its deny rule")
                            .arg(cutAt)
                            .arg(held.join(' '));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
    qInfo("%d runs cut", cuts);
    m_site.reset();
}

void TestPublicationOrder::cutRunAfterAChangeOfProtectionKeepsTheFolderDenied_data()
{
    // Whether the protected page is still protected in the run cut, and
    // whether a second page is protected in it.
    QTest::addColumn<bool>("stillProtected");
    QTest::addColumn<bool>("secondProtected");
    QTest::newRow("the page no longer protected") << false << false;
    QTest::newRow("another page protected instead") << false << true;
    QTest::newRow("another page protected too") << true << true;
}

void TestPublicationOrder::cutRunAfterAChangeOfProtectionKeepsTheFolderDenied()
{
    // A site published whole with a protected page, then again once its
    // protection changed, cut at each of that run's steps in turn (a file
    // sent or removed): whenever the server holds something of the
    // protected pages' folder, it holds the folder's deny rule.
    QFETCH(bool, stillProtected);
    QFETCH(bool, secondProtected);
    const QString live = liveFolder(PublishSite::Target::Folder);
    const QString folder = live + QFileInfo(ProtectedPagesGate::accessFileName()).path() + '/';
    const QString rule = folder + ".htaccess";
    QStringList problems;
    int cuts = 0;
    for (int cutAt = 1;; ++cutAt) {
        QDir(live).removeRecursively();
        QVERIFY(QDir().mkpath(live));
        m_site = std::make_unique<PublishSite>();
        m_site->site.project.generalSettings()->setAccessPassword(QStringLiteral("open_Sesame-1"));
        WebPageData *vault = m_site->site.addPage(QStringLiteral("vault.wpml"));
        vault->setProtectedPage(true);
        SiteFolder::addComponent(vault, QRect(0, 0, 40, 20));
        WebPageData *safe = m_site->site.addPage(QStringLiteral("safe.wpml"));
        SiteFolder::addComponent(safe, QRect(0, 0, 40, 20));
        bool published = false;
        publishCutAtStep(0, &published);
        QVERIFY(published);
        QVERIFY(QFileInfo::exists(rule));

        vault->setProtectedPage(stillProtected);
        safe->setProtectedPage(secondProtected);
        for (WebPageData *page : {vault, safe})
            page->publicationReference().setModificationId(QUuid::createUuid().toString());
        const int steps = publishCutAtStep(cutAt, &published);
        if (cutAt > steps) {
            QVERIFY(published);
            break;
        }
        ++cuts;
        QStringList held;
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            held << files.next().mid(live.size());
        if (!held.isEmpty() && !QFileInfo::exists(rule))
            problems << QStringLiteral("cut after step %1: %2 without its deny rule")
                            .arg(cutAt)
                            .arg(held.join(' '));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
    QVERIFY(cuts > 0);
    m_site.reset();
}

QUILLORA_TEST_MAIN(TestPublicationOrder)

#include "tst_publicationorder.moc"
