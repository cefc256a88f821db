/*
 * Publishes a shop three times into a local folder and compares which thumbnail files each run
 * reports as sent or removed. The first run sends them all, the second follows no change, and the
 * third follows a replaced picture and a deleted product. Each run gets a new publisher whose
 * signals are gathered into an Outcome, with paths made relative to the web space and sorted. The
 * steps share one site and one target folder, so each result depends on the runs before it.
 */
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/site/resourcereferenceoperation.h"
#include "publishing/publisher/publisher.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

// What one publication sent and removed, by path below the web space.
struct Outcome
{
    bool result = false;
    QString error;
    QStringList sent;
    QStringList removed;
};

// The publisher and its settings are created anew for each call, so no knowledge of an earlier run
// is carried over in this function.
Outcome publish(const PublishSite &site, const QString &remote)
{
    PublisherInformations info = site.informations(PublishSite::Target::Folder, remote);
    Publisher publisher(nullptr, &info);
    Outcome outcome;
    // The target has to end in a slash for the results to start without one: below "www/", the
    // path "www/a/b.png" becomes "a/b.png". A path outside the target is kept whole.
    const auto relative = [&remote](const QString &path) {
        return path.startsWith(remote) ? path.mid(remote.size()) : path;
    };
    // Both signals are connected before the run is prepared, so that no report is missed.
    // Transfers and removals that failed are left out of the lists.
    QObject::connect(&publisher, &Publisher::transfertFinished,
                     [&](const QString &path, bool ok) {
                         if (ok)
                             outcome.sent.append(relative(path));
                     });
    QObject::connect(&publisher, &Publisher::resourceRemoved, [&](const QString &path, bool ok) {
        if (ok)
            outcome.removed.append(relative(path));
    });
    publisher.prepareRun();
    outcome.result = publisher.completeRun();
    outcome.error = publisher.lastError();
    // The order of transfer is not under test. Sorting lets the lists be compared with expected
    // lists sorted the same way.
    outcome.sent.sort();
    outcome.removed.sort();
    return outcome;
}

// The thumbnails and their copies among names.
QStringList thumbnails(const QStringList &names)
{
    QStringList found;
    for (const QString &name : names) {
        // Copies such as "2x_th_0_pot.png" contain the same "th_" and are therefore kept along
        // with the plain thumbnails.
        if (name.contains(QLatin1String("th_")))
            found.append(name);
    }
    return found;
}

} // namespace

// A shop published into a folder as a web space, then edited: the copies
// of its thumbnails for dense screens are sent with them, sent again when
// the product's picture changes and removed with the picture or the
// product, and left alone otherwise.
class TestMarketThumbnailPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void copiesFollowTheirThumbnail();

private:
    // Holds both the installation's data and the web space, and is deleted together with the test
    // object.
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestMarketThumbnailPublication::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterPublishingInstallation(
        m_dir.path(), QFINDTESTDATA("../../publishing/data/publisher.xml"));
    // A null string stands for a failed setup; otherwise it is the folder that cleanupTestCase
    // returns to.
    QVERIFY(!m_previousFolder.isNull());
    // A shop's page publishes its order print form, made from the
    // installation's templates.
    QVERIFY(FileSystemUtil::copyDirectory(
        QLatin1String(TestPaths::BinaryDir) + "/datas/resources_project/market_print_form",
        m_dir.path() + "/datas/resources_project/market_print_form", QString()));
}

void TestMarketThumbnailPublication::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestMarketThumbnailPublication::copiesFollowTheirThumbnail()
{
    PublishSite site;
    WebProject &project = site.site.project;
    WebProject::setCurrent(&project);
    // Runs on failed checks too, and before site is destroyed, because it is declared later.
    const auto noLongerCurrent = qScopeGuard([] { WebProject::setCurrent(nullptr); });
    QDir().mkpath(project.projectContext().imagesFolder());
    // Pictures for 3x, for 2x only, and for 3x again.
    const QList<QPair<QString, QSize>> pictures = {{QStringLiteral("pot.png"), QSize(600, 500)},
                                                   {QStringLiteral("cup.png"), QSize(300, 250)},
                                                   {QStringLiteral("vase.png"), QSize(500, 500)}};
    for (const auto &picture : pictures) {
        QImage image(picture.second, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(project.projectContext().imagesFolder() + picture.first));
    }
    WebPageData *page = project.pageCache()->object(QStringLiteral("index.wpml"));
    QVERIFY(page);
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(page, QRect(0, 40, 400, 300));
    market->setPageFileName(page);
    market->crit_id_modif = QStringLiteral("c1");
    // The position in this list becomes part of the file names: the pot is product 0 and the cup
    // product 1.
    for (const char *name : {"pot.png", "cup.png"}) {
        MarketItem product;
        product.price = 5;
        product.th_img.setReference(QLatin1String(name));
        product.renewId();
        market->market_items.append(product);
        // Each product gets one text record per language, so the text lists stay as long as the
        // product list.
        for (const QString &language : {QString(), QStringLiteral("fr")})
            market->languageData(language)->items.append(MarketProductTexts());
    }
    // As a save of the page does: the images are named and sized, and the
    // page takes a new id.
    const auto saved = [&] {
        // Has to be called after each edit of the shop. The second publication goes without it, so
        // the page then keeps its modification id.
        ResourceReferenceOperation prepared(
            static_cast<ResourceReferential *>(nullptr),
            ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
        prepared.setOwnerName(QStringLiteral("index.wpml"));
        market->applyOperation(&prepared);
        page->publicationReference().setModificationId(QUuid::createUuid().toString());
    };
    saved();
    const QSize box = market->market_items.items.at(0).th_img.transformation().size();
    // The limits 500 and 250 are the shorter sides of the pictures, which leaves widths from 84 to
    // 125. At 110, 3x needs 330, which the pot and the vase have; the cup has enough for the 220
    // of 2x but not for 330. A box outside this range would make the expected lists below wrong,
    // so it is refused first.
    QVERIFY2(box.width() * 3 <= 500 && box.width() * 2 <= 250 && box.width() * 3 > 250,
             qPrintable(QString::number(box.width())));
    const QString folder = market->marketFolder();
    // Builds the sorted-later list for one product: the cup at index 1 with density 2 gives
    // "th_1_cup.png" and "2x_th_1_cup.png", both below the shop's folder.
    const auto names = [&folder](const QString &picture, int index, const QList<int> &densities) {
        const QString own = QStringLiteral("th_%1_").arg(index) + picture;
        QStringList result{folder + own};
        for (int density : densities)
            result << folder + QString::number(density) + QStringLiteral("x_") + own;
        return result;
    };
    const QString remote = m_dir.filePath(QStringLiteral("www/"));

    const Outcome first = publish(site, remote);
    QVERIFY2(first.result, qPrintable(first.error));
    QStringList expected = names(QStringLiteral("cup.png"), 1, {2}) + names("pot.png", 0, {2, 3});
    expected.sort();
    QCOMPARE(thumbnails(first.sent), expected);
    for (int density : {2, 3}) {
        const QString name = folder + QStringLiteral("%1x_th_0_pot.png").arg(density);
        // Measured on the published file, not on the generated one, so the transfer is covered as
        // well.
        QCOMPARE(QImageReader(remote + name).size(), box * density);
    }

    // Unchanged: none of them is sent again.
    const Outcome second = publish(site, remote);
    QVERIFY2(second.result, qPrintable(second.error));
    // Other files may still be sent in this run; the filter limits the check to thumbnails.
    QCOMPARE(thumbnails(second.sent), QStringList());
    QCOMPARE(thumbnails(second.removed), QStringList());

    // The pot's picture replaced by the vase, the cup taken out of the shop.
    market->market_items.items[0].th_img.setReference(QStringLiteral("vase.png"));
    // The cup is the last product, so the last text record of each language goes with it.
    // Otherwise the texts would outnumber the products.
    market->market_items.items.removeLast();
    for (const QString &language : {QString(), QStringLiteral("fr")})
        market->languageData(language)->items.removeLast();
    // Names and sizes the new picture and gives the page a new id, which has to happen before the
    // third run.
    saved();
    const Outcome third = publish(site, remote);
    QVERIFY2(third.result, qPrintable(third.error));
    // The vase takes over index 0, but the picture's name is part of the file name. Its files are
    // therefore new ones and do not overwrite the pot's.
    expected = names(QStringLiteral("vase.png"), 0, {2, 3});
    expected.sort();
    QCOMPARE(thumbnails(third.sent), expected);
    // Exactly the five files the first run sent: two for the cup and three for the pot.
    expected = names(QStringLiteral("cup.png"), 1, {2}) + names("pot.png", 0, {2, 3});
    expected.sort();
    QCOMPARE(thumbnails(third.removed), expected);
    // The signals only report the removals, so the folder itself is checked as well.
    for (const QString &name : qAsConst(expected))
        QVERIFY2(!QFileInfo::exists(remote + name), qPrintable(name));
}

QUILLORA_TEST_MAIN(TestMarketThumbnailPublication)
#include "tst_marketthumbnailpublication.moc"
