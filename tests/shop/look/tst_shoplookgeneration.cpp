/*
 * Generates small sites and checks what the shop's look leaves in the preview folder: a script, a
 * configuration file and a resized cart picture. Each test sets style values through ShopLook,
 * runs the generation, then compares the files on disk with the run's own lists of files and image
 * tasks. The longest test runs three times on one site with one synchronization status, so its
 * stages build on each other: first publication, nothing changed, look touched. The others take
 * away the shop or the global resources, or give the picture a path outside the images folder.
 */
#include "support/testcomponentdata.h"
#include "generation/siterunfixture.h"

#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "shop/look/psexposablepropertygrouplist.h"
#include "shop/look/psstylesynchronizedcontainer.h"
#include "shop/look/shoplook.h"

#include <QColor>
#include <QDirIterator>
#include <QImage>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

namespace {

const QString ScriptName = QStringLiteral("zu-ps-style-customization.js");
const QString ConfigName = QStringLiteral("_.config.php");
// The size comes first and the slash of the value becomes an underscore: "shop/cart.png" at 26x26
// is published as "26x26-shop_cart.png".
const QString CartImageName = QStringLiteral("ps-images/26x26-shop_cart.png");

// Paths are relative to folder and sorted, since QDirIterator promises no order, so two listings
// of the same folder can be compared.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class tst_ShopLookGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void siteWithShopPublishesItsLook();
    void siteWithoutShopPublishesNoLook();
    void siteWithoutTheContainers();
    void unsafeImageValuesWriteNothingOutside_data();
    void unsafeImageValuesWriteNothingOutside();

private:
    InstalledLibraries m_installation;
};

void tst_ShopLookGeneration::initTestCase()
{
    // A failure here makes QtTest skip all the tests, which run with these libraries installed.
    QVERIFY(m_installation.install());
}

void tst_ShopLookGeneration::siteWithShopPublishesItsLook()
{
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    site.addPage(QStringLiteral("index.wpml"));
    // The install name is what gives the site a shop: the test that leaves it unset expects no
    // script.
    site.project.setShopInstallName(QStringLiteral("boutique"));
    PSExposablePropertyGroup *general =
        ShopLook::styleProperties(&site.project, 0)->find("general");
    // A value reaches the script under its group and property names joined by an underscore, here
    // as general_backgroundColor.
    general->find(QStringLiteral("backgroundColor"))->setValue(QColor(12, 34, 56));
    general->find(QStringLiteral("cartImage"))->setValue(QStringLiteral("shop/cart.png"));
    const QString images = site.project.projectContext().imagesFolder();
    QVERIFY(QDir().mkpath(images + QStringLiteral("shop")));
    // Twice as wide as high, so that covering differs from stretching: to cover 26x26 the picture
    // is scaled by 1.3 to 52x26, and 13 columns fall away on each side.
    QImage cart(40, 20, QImage::Format_ARGB32);
    cart.fill(Qt::blue);
    QVERIFY(cart.save(images + QStringLiteral("shop/cart.png")));
    // Shared by all three runs, which take its address, so it is declared before them and outlives
    // them.
    WebSiteSynchronizationStatus status;

    SiteRun first(site, &status);
    QVERIFY(first.run());
    QVERIFY2(first.generation.failedFiles().isEmpty(),
             qPrintable(first.lines().join(QLatin1Char('\n'))));
    // Kept as a whole, since the third run must produce the same text again.
    const QString script = QString::fromUtf8(TestFiles::readText(site.preview() + ScriptName));
    QVERIFY2(script.contains(QStringLiteral(
                 "customCart[ 'general_backgroundColor' ] = 'rgb( 12, 34, 56 )';")),
             qPrintable(script));
    // The quotes around the address are written as \x27 because the value sits in a single-quoted
    // JavaScript string, which a bare quote would end.
    QVERIFY(script.contains(QStringLiteral("customCart[ 'general_cartImage' ] = 'url( \\x27")
                            + CartImageName + QStringLiteral("\\x27 )';")));
    // The image writer centres the covering copy on the size.
    const QImage published(site.preview() + CartImageName);
    QCOMPARE(published.size(), QSize(26, 26));
    QCOMPARE(published.pixelColor(13, 13), QColor(Qt::blue));
    QVERIFY(TestFiles::readText(site.preview() + ConfigName).startsWith("<?php\n$project_uri = '"));
    const QStringList listed = first.generation.generatedFiles();
    QVERIFY(listed.contains(ScriptName));
    QVERIFY(listed.contains(ConfigName));
    QVERIFY(listed.contains(CartImageName));

    // Nothing changed: neither the script nor its picture is made again.
    for (const QString &name : {ScriptName, CartImageName, ConfigName})
        QVERIFY(TestFiles::writeText(site.preview() + name, "as published"));
    // Each of the three files now holds a marker instead of its content. A run that writes a file
    // replaces the marker, so finding it afterwards proves that the file was left alone.
    SiteRun second(site, &status);
    QVERIFY(second.run());
    QCOMPARE(TestFiles::readText(site.preview() + ScriptName), QByteArray("as published"));
    QCOMPARE(TestFiles::readText(site.preview() + CartImageName), QByteArray("as published"));
    QCOMPARE(TestFiles::readText(site.preview() + ConfigName), QByteArray("as published"));
    // A picture that is not made again still counts among the generated files, though no image
    // task is queued for it.
    QVERIFY(second.generation.generatedFiles().contains(CartImageName));
    QVERIFY(second.generation.imageTasks().isEmpty());

    // The look touched: both come again.
    QVERIFY(site.project.touchGlobalResource(ScriptName));
    SiteRun third(site, &status);
    QVERIFY(third.run());
    QCOMPARE(QString::fromUtf8(TestFiles::readText(site.preview() + ScriptName)), script);
    // The marker is no image and would load as a null QImage of size 0x0, so this size proves that
    // the picture was written anew.
    QCOMPARE(QImage(site.preview() + CartImageName).size(), QSize(26, 26));
    // Touching the look does not reach the configuration, which keeps its marker.
    QCOMPARE(TestFiles::readText(site.preview() + ConfigName), QByteArray("as published"));

    // The script loads in a page beside a stand-in of the shop's handler,
    // which reads the arrays and reports what it found.
    QVERIFY(TestFiles::writeText(
        site.preview() + QStringLiteral("zz_look.html"),
        "<!DOCTYPE html><html><head><script>\n"
        "var errors = [];\n"
        "window.onerror = function(message) { errors.push(message); };\n"
        "var oracHandler = { custom: function() {\n"
        "  return 'cart ' + customCart['general_backgroundColor'] + ' | '\n"
        "         + customCart['general_cartImage'] + ' | overlay '\n"
        "         + customFancyBox['overlay'];\n"
        "} };\n"
        "</script>\n"
        "<script src=\"zu-ps-style-customization.js\"></script>\n"
        "</head><body><pre id=\"report\"></pre><script>\n"
        "var report = '';\n"
        "try { report = oracHandler.custom(); } catch (e) { errors.push(String(e)); }\n"
        "document.getElementById('report').textContent =\n"
        "  report + ' | errors ' + errors.length + ' ' + errors.join(';');\n"
        "</script></body></html>\n"));
    // The page lies in the preview folder, so its relative script address finds the published
    // script.
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QUrl::fromLocalFile(site.preview() + QStringLiteral("zz_look.html")).toString());
    QVERIFY2(browser.finished, "chromium is needed for this test");
    // The browser has turned \x27 back into plain quotes. Of the overlay only the start of its
    // colour is compared.
    QVERIFY2(browser.dom.contains(QStringLiteral("cart rgb( 12, 34, 56 ) | url( '")
                                  + CartImageName + QStringLiteral("' ) | overlay rgba(")),
             qPrintable(browser.dom));
    // Errors from loading the script and from the handler go into the same array, so either kind
    // would raise this count.
    QVERIFY2(browser.dom.contains(QStringLiteral(" | errors 0 ")), qPrintable(browser.dom));
}

void tst_ShopLookGeneration::siteWithoutShopPublishesNoLook()
{
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    site.addPage(QStringLiteral("index.wpml"));
    // The picture is set although there is no shop, so the missing image task cannot be put down
    // to a missing value.
    ShopLook::styleProperties(&site.project, 0)
        ->find("general")
        ->find(QStringLiteral("cartImage"))
        ->setValue(QStringLiteral("cart.png"));
    // Left by a run from when the site had a shop: the configuration stays,
    // the script goes.
    QVERIFY(TestFiles::writeText(site.preview() + ConfigName, "<?php\n"));
    QVERIFY(TestFiles::writeText(site.preview() + ScriptName, "var old;"));
    SiteRun run(site);
    QVERIFY(run.run());
    QVERIFY(!QFile::exists(site.preview() + ScriptName));
    QVERIFY(QFile::exists(site.preview() + ConfigName));
    QVERIFY(!run.generation.generatedFiles().contains(ScriptName));
    QVERIFY(run.generation.imageTasks().isEmpty());
}

void tst_ShopLookGeneration::siteWithoutTheContainers()
{
    // A site whose global resources were never made still generates.
    SiteFolder site;
    // The shop name and the picture are still set below, so only the deleted resources can keep
    // the script from being published.
    site.project.deleteGlobalResources();
    site.project.setShopInstallName(QStringLiteral("boutique"));
    ShopLook::styleProperties(&site.project, 0)
        ->find("general")
        ->find(QStringLiteral("cartImage"))
        ->setValue(QStringLiteral("cart.png"));
    SiteRun run(site);
    QVERIFY(run.run());
    QVERIFY(run.generation.imageTasks().isEmpty());
    QVERIFY(!QFile::exists(site.preview() + ScriptName));
}

void tst_ShopLookGeneration::unsafeImageValuesWriteNothingOutside_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("climbing out") << QStringLiteral("../../x.png");
    // Only the leading slash marks this row as absolute; the test puts the temporary folder in
    // front of it, as that path is known only at run time.
    QTest::newRow("absolute") << QStringLiteral("/x.png");
}

void tst_ShopLookGeneration::unsafeImageValuesWriteNothingOutside()
{
    QFETCH(QString, value);
    QTemporaryDir outer;
    // The site lies three folders deep in the temporary one, so a value that climbs two levels
    // from the images folder still lands where the listings can see it.
    SiteFolder site({QStringLiteral("fr")}, outer.path() + QStringLiteral("/a/b/site/"));
    site.project.staticFiles()->rebuild();
    site.addPage(QStringLiteral("index.wpml"));
    site.project.setShopInstallName(QStringLiteral("boutique"));
    // A picture where the value points.
    const QString target = value.startsWith(QLatin1Char('/'))
                               ? outer.path() + value
                               : QDir::cleanPath(site.project.projectContext().imagesFolder()
                                                 + value);
    // A real picture is put where the value points, so that the value is refused for its path and
    // not because the file is missing.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(picture.save(target));
    ShopLook::styleProperties(&site.project, 0)
        ->find("general")
        ->find(QStringLiteral("cartImage"))
        ->setValue(value.startsWith(QLatin1Char('/')) ? target : value);
    // Taken after the picture is saved and just before the run, so that the difference between the
    // listings is the run's own work.
    const QStringList before = filesBelow(outer.path());

    SiteRun run(site);
    QVERIFY(run.run());
    QVERIFY(run.generation.imageTasks().isEmpty());
    // A refused value leaves no entry in the script at all, not even an empty one.
    QVERIFY(!TestFiles::readText(site.preview() + ScriptName).contains("cartImage"));
    // The run wrote into the output folder only.
    QStringList added = filesBelow(outer.path());
    // What remains are the files that were not there before the run.
    for (const QString &file : before)
        added.removeAll(file);
    for (const QString &file : added)
        QVERIFY2(file.startsWith(QStringLiteral("a/b/site/$preview/")), qPrintable(file));
    // Not even inside the output folder may a resized copy appear.
    QVERIFY(!added.filter(QStringLiteral("ps-images")).size());
}

QUILLORA_TEST_MAIN(tst_ShopLookGeneration)
#include "tst_shoplookgeneration.moc"
