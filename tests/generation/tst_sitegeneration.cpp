/*
 * Runs whole site generations on small sites made for the purpose and checks the files left on
 * disk, the log lines and the counts of the run. A test builds a SiteFolder, adds pages, settings
 * or stray files, then hands it to a SiteRun. Three page components act from inside the run, while
 * their page is written: one asks for a stop, one offers images, one moves the output folder away.
 * Where a test is about what one run leaves for the next, the same WebSiteSynchronizationStatus
 * goes to the runs by address, so it has to outlive them.
 */
#include "support/testcomponentdata.h"
#include "generation/siterunfixture.h"

#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "model/settings/applicationsettings.h"
#include "core/foundation/filesystemutil.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "model/resources/sitemapresource.h"
#include "model/market/marketoptions.h"
#include "model/site/siteglobalsettings.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Asks the run to stop while its page is written.
class StoppingComponent : public TestPageComponent
{
public:
    // The base class writes its element first, so the stop comes with part of the page already
    // written. stopTask() returns here and the page goes on to its end; stopDuringTheThirdPage()
    // checks that it is dropped all the same.
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        // A context without a generation has nothing to stop, so the element is then written as
        // usual.
        if (context->generation())
            context->generation()->stopTask();
    }
};

// Offers two images of the site to the run.
class PictureComponent : public TestPageComponent
{
public:
    // Both images come from the same source and have the same id and size; they differ in their
    // published name alone, p0.png and p1.png. That gives the run two files to build from one
    // picture, which the test has to put in the images folder as a.png.
    PictureComponent()
    {
        for (int i = 0; i < 2; ++i) {
            ImageResource image(QStringLiteral("a.png"));
            image.setPublishedId(QStringLiteral("p%1.png").arg(i));
            image.setModificationId(QStringLiteral("image-id"));
            ImageTransformation small;
            small.setSize(QSize(10, 5));
            image.setTransformation(small);
            images.append(image);
        }
    }

    // Hands the run pointers into the images vector. The vector is filled in the constructor and
    // must not grow or shrink afterwards, or the addresses given here would no longer hold. The
    // context needs a generation, as it is used without a test for null.
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        for (ImageResource &image : images)
            context->generation()->addImage(context, &image);
    }

    QVector<ImageResource> images;
};

// Paths are relative to the folder, so callers can put another folder in front of them. Sorting
// lets two lists be compared directly, and gives the order of QMap::keys(), which
// secondUnchangedRunWritesNothing() relies on.
QStringList filesIn(const QString &folder)
{
    QStringList files;
    FileSystemUtil::findFiles(folder, files, true);
    files.sort();
    return files;
}

// Moves the output folder of the run to the trash beside the site while
// its page is written, as a file manager would, and puts a folder or a link
// to the trashed one at its name.
class OutputMovingComponent : public TestPageComponent
{
public:
    // A page comes out once per language, so this can be called again after the move. The moved
    // flag makes later calls write their element and leave the folders alone; without it the
    // second call would move the replacement away too.
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        if (moved)
            return;
        // Has to be read before the rename, since afterwards the output's name is free or holds
        // something else. The test uses this list to tell files that were already there from those
        // written later.
        before = filesIn(output);
        // QDir::rename() fails when the target exists, so the trash folder must not have been made
        // beforehand.
        moved = QDir().rename(output, trash);
        // Each replacement is tried after a successful rename only, and its own result goes into
        // moved, so a single check in the test covers both steps. With an empty putInItsPlace
        // neither branch is taken and the name stays free.
        if (putInItsPlace == QLatin1String("link back"))
            moved = moved && QFile::link(trash, output);
        else if (putInItsPlace == QLatin1String("folder"))
            moved = moved && QDir().mkdir(output);
    }

    // Both paths are set by the test before the run and have no slash at the end, because they
    // name the folder itself for the rename and the link.
    QString output;
    QString trash;
    // Either "link back", "folder" or empty; another text would act like empty.
    QString putInItsPlace;
    // What the output held when it was moved.
    QStringList before;
    // True once the rename and the replacement have both worked. It is the test's proof that the
    // move took place, and it also keeps the component from moving anything a second time.
    bool moved = false;
};

} // namespace

// Qt Test runs initTestCase() first, then the other slots, with the rows of a slot taken from the
// one of the same name ending in _data. The tests build their own sites and share nothing but
// m_installation, so they can be run one by one.
class TestSiteGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void strayFilesAreRemoved();
    void siteWithoutPages();
    void cleanUpOnlyInASiteOutputFolder_data();
    void cleanUpOnlyInASiteOutputFolder();
    void stopDuringTheThirdPage();
    void secondUnchangedRunWritesNothing();
    void siteMaps_data();
    void siteMaps();
    void siteMapTimeChangesWithItsContentOnly();
    void previewWithoutShopBuildsEveryFile();
    void screenshot_data();
    void screenshot();
    void stopDuringTheImages();
    void linkedFilesCountInTheSize();
    void shopSettingsFilesArePublished_data();
    void shopSettingsFilesArePublished();
    void outputMovedAsideDuringTheRun_data();
    void outputMovedAsideDuringTheRun();

private:
    // A member, so that what initTestCase() installs lasts until the last test has run.
    InstalledLibraries m_installation;
};

void TestSiteGeneration::initTestCase()
{
    // When a check fails in initTestCase(), Qt Test skips the test functions, so a failed
    // installation shows once here and not as a failure in each of them.
    QVERIFY(m_installation.install());
}

void TestSiteGeneration::strayFilesAreRemoved()
{
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    SiteFolder::addComponent(site.addPage(QStringLiteral("index.wpml")), QRect(0, 0, 10, 10));
    site.addPage(QStringLiteral("a.wpml"));
    for (const char *name : {"old/x.html", "brennmark_synchronization.xml", "_.config.php"})
        QVERIFY(TestFiles::writeText(site.preview() + QLatin1String(name), "earlier"));

    SiteRun run(site);
    QVERIFY(run.run());
    const QStringList lines = run.lines();
    QVERIFY(lines.contains(QStringLiteral("##remove #old/x.html")));
    // One line for three stray files: the two that stay are not even tried, and the folder "old"
    // goes without a line of its own.
    QCOMPARE(run.linesStartingWith(QStringLiteral("##remove")).size(), 1);
    QVERIFY(!QFileInfo::exists(site.preview() + QStringLiteral("old")));
    QCOMPARE(TestFiles::readText(site.preview() + QStringLiteral("brennmark_synchronization.xml")),
             QByteArray("earlier"));
    QCOMPARE(TestFiles::readText(site.preview() + QStringLiteral("_.config.php")),
             QByteArray("earlier"));
    // index.wpml keeps its name as index.html, while a.wpml is published with a prefix, as
    // trelm_a.html. The two scripts stand for the site-wide files.
    for (const char *name : {"index.html", "trelm_a.html", "jquery.js", "quillora_core.js"})
        QVERIFY2(QFileInfo::exists(site.preview() + QLatin1String(name)), name);

    // The counter of the run is held against its log: a file counted without a
    // "generation_resource" line, or logged without being counted, makes the two numbers differ.
    // The summary must then repeat the same number, with 0 images as no page offers one.
    const int written = run.linesStartingWith(QStringLiteral("generation_resource ")).size();
    QCOMPARE(run.generation.writtenFileCount(), written);
    QCOMPARE(lines.last(), QStringLiteral("Web site %1 files + 0 images (size=%2)")
                               .arg(written)
                               .arg(FileSystemUtil::sizeToText(run.generation.generatedSize())));
    // The run must have taken its context out of the info again by the time it ends; the stopped
    // run in stopDuringTheThirdPage() is held to the same rule.
    QCOMPARE(run.info.mGenerationContext, nullptr);
}

// With no page to write, the run still has to succeed, publish the site-wide files and clean up.
// The index.html put there stands for the output of a page since deleted.
void TestSiteGeneration::siteWithoutPages()
{
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    QVERIFY(TestFiles::writeText(site.preview() + QStringLiteral("index.html"), "deleted page"));

    SiteRun run(site);
    // The spy has to be in place before run(), as the signal comes during it. Its first entry is
    // the maximum for the pages, 0 here and 4 in the test with four pages.
    QSignalSpy maximum(&run.generation, &ProjectGeneration::progressBarMaximumChanged);
    QVERIFY(run.run());
    QCOMPARE(maximum.at(0).at(0).toInt(), 0);
    QVERIFY(run.lines().contains(QStringLiteral("##remove #index.html")));
    QVERIFY(!QFileInfo::exists(site.preview() + QStringLiteral("index.html")));
    // What stays is what the run listed: the site-wide files and libraries.
    const QStringList left = filesIn(site.preview());
    for (const QString &file : left)
        QVERIFY2(run.generation.generatedFiles().contains(file), qPrintable(file));
    QVERIFY(left.contains(QStringLiteral("jquery.js")));
    QVERIFY(left.contains(QStringLiteral("quillora_core.js")));
}

// Each row breaks one condition for a clean-up: the first has the project file beside the output
// but the wrong folder name, the other two have the right name but no web_project.xml beside them.
void TestSiteGeneration::cleanUpOnlyInASiteOutputFolder_data()
{
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<bool>("projectFileBeside");

    QTest::newRow("folder of another name") << "out" << true;
    QTest::newRow("no site around the preview folder") << "$preview" << false;
    QTest::newRow("no site around the publication folder") << "$distant" << false;
}

// An output folder is cleaned when it has the name of a preview or publication folder and
// web_project.xml lies beside it. Otherwise it may hold someone's own files, so the run must still
// write the site there, remove nothing and say so in the log.
void TestSiteGeneration::cleanUpOnlyInASiteOutputFolder()
{
    QFETCH(QString, outputName);
    QFETCH(bool, projectFileBeside);

    SiteFolder site;
    site.addPage(QStringLiteral("index.wpml"));
    // The project is already loaded in site.project, so the run goes on without the file on disk;
    // what changes is the answer to whether the output belongs to a site.
    if (!projectFileBeside)
        QVERIFY(QFile::remove(site.root() + QStringLiteral("web_project.xml")));
    const QString output = site.root() + outputName + QLatin1Char('/');
    QVERIFY(TestFiles::writeText(output + QStringLiteral("notes/mine.txt"), "keep me"));

    SiteRun run(site, nullptr, output);
    QVERIFY(run.run());
    QCOMPARE(TestFiles::readText(output + QStringLiteral("notes/mine.txt")), QByteArray("keep me"));
    QVERIFY(run.linesStartingWith(QStringLiteral("##remove")).isEmpty());
    QVERIFY(run.lines().contains(QStringLiteral("Output folder %1 is not the preview or publication "
                                                "folder of a site: nothing removed")
                                     .arg(output)));
    QVERIFY(run.lines().last().startsWith(QStringLiteral("Web site ")));

    // A site's own "$distant" folder is cleaned.
    if (outputName == QLatin1String("$distant")) {
        // The presence of the file is what counts: with a content as bare as <x/> the folder is
        // cleaned, and the notes kept by the run before are now removed.
        QVERIFY(TestFiles::writeText(site.root() + QStringLiteral("web_project.xml"), "<x/>"));
        SiteRun second(site, nullptr, output);
        QVERIFY(second.run());
        QVERIFY(!QFileInfo::exists(output + QStringLiteral("notes")));
    }
}

// The third of four pages asks for the stop. The file of "b" must be in place, that of "c" dropped
// although its writing had begun, and "d" not started; run() reports the stop by returning false.
void TestSiteGeneration::stopDuringTheThirdPage()
{
    SiteFolder site;
    for (const char *name : {"a.wpml", "b.wpml", "c.wpml", "d.wpml"}) {
        WebPageData *page = site.addPage(QLatin1String(name));
        if (QLatin1String(name) == QLatin1String("c.wpml"))
            SiteFolder::addComponent<StoppingComponent>(page, QRect(0, 0, 10, 10));
    }
    // Would be removed by a clean-up, so finding it after the run shows that the stop came before
    // that step.
    QVERIFY(TestFiles::writeText(site.preview() + QStringLiteral("stray.html"), "x"));

    SiteRun run(site);
    // One page after the other: the page after the one that asked is not
    // begun (tst_pagethreads stops pages written at once).
    run.generation.setPageThreadCount(1);
    QSignalSpy maximum(&run.generation, &ProjectGeneration::progressBarMaximumChanged);
    QSignalSpy progress(&run.generation, &ProjectGeneration::progressBarValueChanged);
    QVERIFY(!run.run());
    QCOMPARE(maximum.at(0).at(0).toInt(), 4);
    QCOMPARE(progress.count(), 3);
    QVERIFY(QFileInfo::exists(site.preview() + QStringLiteral("trelm_b.html")));
    // The page under way when the stop came is not put in place either,
    // and nothing of it is left beside.
    QVERIFY(!QFileInfo::exists(site.preview() + QStringLiteral("trelm_c.html")));
    QVERIFY(!QFileInfo::exists(site.preview() + QStringLiteral("trelm_d.html")));
    // A page under way has ".part" in its file name. QDir::Hidden is needed because entryList()
    // would otherwise leave out a file whose name starts with a dot, and the check could pass with
    // one still there.
    QCOMPARE(QDir(site.preview()).entryList(QDir::Files | QDir::Hidden).filter(".part"),
             QStringList());
    // Nothing after the pages: no clean-up, no summary.
    QVERIFY(QFileInfo::exists(site.preview() + QStringLiteral("stray.html")));
    QVERIFY(run.linesStartingWith(QStringLiteral("Web site")).isEmpty());
    QCOMPARE(run.info.mGenerationContext, nullptr);
}

// Three runs share one site and one status. The first writes everything and fills the status, the
// second finds the same ids there and writes nothing, the third finds one changed id and writes
// that file alone.
void TestSiteGeneration::secondUnchangedRunWritesNothing()
{
    // A site as created, never saved nor read: its site-wide files carry the
    // ids they were made with.
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    site.project.siteMap()->setBase(QStringLiteral("http://example.test/"));
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 0, 10, 10), QStringLiteral("a.wpml"));
    site.addPage(QStringLiteral("a.wpml"));
    WebSiteSynchronizationStatus status;

    SiteRun first(site, &status);
    QVERIFY(first.run());
    QVERIFY(first.generation.writtenFileCount() > 0);
    // A QMap gives its keys in sorted order, so contents.keys() can be compared with the sorted
    // list of filesIn() further down.
    QMap<QString, QByteArray> contents;
    for (const QString &file : filesIn(site.preview()))
        contents.insert(file, TestFiles::readText(site.preview() + file));
    QVERIFY(contents.contains(QStringLiteral("trelm_a_en.html")));
    for (const char *name : {"sitemap.xml", "zu_global_style.css", "zu_site_global_settings.js"})
        QVERIFY2(contents.contains(QLatin1String(name)), name);

    // What is written again shows.
    for (const QString &file : contents.keys())
        QVERIFY(TestFiles::writeText(site.preview() + file, "as published"));

    // The files on disk no longer hold what the first run wrote. A run that compared contents
    // would write them again; this one has to go by the ids kept in the status, and leave "as
    // published" where it is.
    SiteRun second(site, &status);
    QVERIFY(second.run());
    QVERIFY2(second.linesStartingWith(QStringLiteral("generation_resource")).isEmpty(), qPrintable(second.linesStartingWith(QStringLiteral("generation_resource")).join(QLatin1Char('\n'))));
    QVERIFY(second.linesStartingWith(QStringLiteral("##remove")).isEmpty());
    QVERIFY(second.linesStartingWith(QStringLiteral("Site map updated")).isEmpty());
    QVERIFY(second.lines().last().startsWith(QStringLiteral("Web site 0 files + 0 images (size=")));
    QCOMPARE(filesIn(site.preview()), contents.keys());
    for (const QString &file : contents.keys())
        QCOMPARE(TestFiles::readText(site.preview() + file), QByteArray("as published"));

    // One site-wide file changed: that one is written, and counted.
    QVERIFY(site.project.touchGlobalResource(QStringLiteral("zu_global_style.css")));
    SiteRun third(site, &status);
    QVERIFY(third.run());
    // The other files still match their ids in the status, so the count is exactly 1, and the text
    // "as published" must be gone from the touched file.
    QCOMPARE(third.generation.writtenFileCount(), 1);
    QVERIFY(TestFiles::readText(site.preview() + "zu_global_style.css") != "as published");
    QVERIFY(third.linesStartingWith(QStringLiteral("##remove")).isEmpty());
}

// The maps column holds the names expected in the output, in sorted order since the test compares
// it with sorted lists. An empty list means that no site map may be left, not even the stale one
// the test puts there.
void TestSiteGeneration::siteMaps_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("multidomain");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("maps");
    QTest::addColumn<QString>("base");
    // The base of the map's addresses, as a browser sends the one typed:
    // the same when empty.
    QTest::addColumn<QString>("mapBase");

    const QString address = QStringLiteral("http://example.test/site/");
    QTest::newRow("one language") << QStringList{"fr"} << false << true
                                  << QStringList{"sitemap.xml"} << address << QString();
    QTest::newRow("one language, multidomain") << QStringList{"fr"} << true << true
                                               << QStringList{"sitemap.xml"} << address << QString();
    QTest::newRow("two languages") << QStringList{"fr", "en"} << false << true
                                   << QStringList{"sitemap.xml"} << address << QString();
    // One map per language, and no base is needed: in this mode the addresses start with the
    // $ZU_MULTILANG_DOMAIN$ placeholder instead of the site's address.
    QTest::newRow("two languages, multidomain") << QStringList{"fr", "en"} << true << true
                                                << QStringList{"sitemap_en.xml", "sitemap_fr.xml"}
                                                << QString() << QString();
    QTest::newRow("site map off") << QStringList{"fr", "en"} << false << false << QStringList()
                                  << address << QString();
    // Search engines take absolute addresses only: without one, no map, and
    // the stale one leaves the output.
    QTest::newRow("no public address") << QStringList{"fr"} << false << true << QStringList()
                                       << QString() << QString();
    QTest::newRow("relative address") << QStringList{"fr"} << false << true << QStringList()
                                      << QStringLiteral("/site/") << QString();
    QTest::newRow("address with a placeholder")
        << QStringList{"fr"} << false << true << QStringList()
        << QStringLiteral("http://($login).example.test/") << QString();
    QTest::newRow("https address") << QStringList{"fr", "en"} << false << true
                                   << QStringList{"sitemap.xml"}
                                   << QStringLiteral("https://example.test/") << QString();
    // An address typed as a browser's address bar takes it.
    QTest::newRow("address with a blank")
        << QStringList{"es"} << false << true << QStringList{"sitemap.xml"}
        << QString::fromUtf8("https://ejemplo.test/escuela m\xc3\xbasica/")
        << QStringLiteral("https://ejemplo.test/escuela%20m%C3%BAsica/");
    QTest::newRow("address with an accent, two languages")
        << QStringList{"es", "en"} << false << true << QStringList{"sitemap.xml"}
        << QString::fromUtf8("http://ejemplo.test/m\xc3\xbasica/")
        << QStringLiteral("http://ejemplo.test/m%C3%BAsica/");
    // A host cannot carry percent signs as a path does: the accent turns into the ASCII form of
    // international host names, starting with "xn--".
    QTest::newRow("host with an accent")
        << QStringList{"es"} << false << true << QStringList{"sitemap.xml"}
        << QString::fromUtf8("http://m\xc3\xbasica.test/") << QStringLiteral("http://xn--msica-7ua.test/");
    // What is already encoded must stay as it is. Encoded a second time, %20 would become %2520
    // and lead to another address.
    QTest::newRow("address typed encoded")
        << QStringList{"es"} << false << true << QStringList{"sitemap.xml"}
        << QStringLiteral("https://ejemplo.test/escuela%20m%C3%BAsica/")
        << QStringLiteral("https://ejemplo.test/escuela%20m%C3%BAsica/");
    QTest::newRow("blank in the host") << QStringList{"es"} << false << true << QStringList()
                                       << QStringLiteral("http://ejemplo .test/") << QString();
    // The host would stand between the second and the third slash and is empty, so the address is
    // not complete although it has a scheme.
    QTest::newRow("no host") << QStringList{"es"} << false << true << QStringList()
                             << QStringLiteral("http:///escuela/") << QString();
    // Complete and absolute, but neither http nor https, so it gives no map either.
    QTest::newRow("another scheme") << QStringList{"es"} << false << true << QStringList()
                                    << QStringLiteral("ftp://ejemplo.test/") << QString();
}

void TestSiteGeneration::siteMaps()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, multidomain);
    QFETCH(bool, enabled);
    QFETCH(QStringList, maps);
    QFETCH(QString, base);
    QFETCH(QString, mapBase);
    // Most rows expect the base back unchanged and leave mapBase empty; the rows with accents,
    // blanks or encoded text give their own.
    if (mapBase.isEmpty())
        mapBase = base;

    SiteFolder site(languages);
    site.project.siteMap()->setBase(base);
    site.project.generalSettings()->multidomain_features = multidomain;
    site.project.generalSettings()->setSitemapEnabled(enabled);
    site.project.siteMap()->touch();
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 0, 10, 10), QStringLiteral("a.wpml"));
    site.addPage(QStringLiteral("a.wpml"));
    // Comes after the pages and the link have been added, because it gathers them from the project
    // as it is at that moment.
    site.project.siteMap()->collectPages(&site.project);
    // Serves every row: where sitemap.xml is expected it must be written over, which the check for
    // "<?xml" shows; where no map or the maps per language are expected, the clean-up must remove
    // it.
    QVERIFY(TestFiles::writeText(site.preview() + QStringLiteral("sitemap.xml"), "stale"));

    WebSiteSynchronizationStatus status;
    SiteRun run(site, &status);
    QVERIFY(run.run());
    QStringList written;
    for (const QString &file : filesIn(site.preview())) {
        if (file.startsWith(QStringLiteral("sitemap")))
            written.append(file);
    }
    QCOMPARE(written, maps);
    QStringList listed;
    for (const QString &file : run.generation.generatedFiles()) {
        if (file.startsWith(QStringLiteral("sitemap")))
            listed.append(file);
    }
    // The run lists its files in its own order, while maps is sorted.
    listed.sort();
    QCOMPARE(listed, maps);
    QCOMPARE(run.linesStartingWith(QStringLiteral("Site map updated !")).size(), maps.size());
    // The log says there is no public address only when there is none.
    QCOMPARE(run.linesStartingWith(QStringLiteral("No site map: the site has no public address"))
                 .size(),
             enabled && maps.isEmpty() ? 1 : 0);
    for (const QString &map : qAsConst(maps)) {
        const QByteArray text = TestFiles::readText(site.preview() + map);
        QVERIFY(text.startsWith("<?xml"));
        // Compared with the flag and not just checked for presence, so a placeholder in a map of a
        // site with one address fails as well.
        QCOMPARE(text.contains("<loc>http://$ZU_MULTILANG_DOMAIN$/"), multidomain);
        // Every address is absolute.
        const QString expectedBase = multidomain ? QStringLiteral("http://$ZU_MULTILANG_DOMAIN$/")
                                                 : mapBase;
        const QList<QByteArray> locs = text.split('\n');
        int entries = 0;
        for (const QByteArray &line : locs) {
            if (!line.startsWith("<loc>"))
                continue;
            ++entries;
            QVERIFY2(line.startsWith("<loc>" + expectedBase.toUtf8()), line.constData());
        }
        // Without a line starting with "<loc>" the loop would check nothing and pass; this makes
        // sure that at least one address was looked at.
        QVERIFY(entries > 0);
    }
    if (maps.size() == 2) {
        // Each language's map holds its own pages. "trelm_a.html" is not a part of
        // "trelm_a_en.html", so the second check looks for the French page alone.
        QVERIFY(TestFiles::readText(site.preview() + "sitemap_en.xml").contains("trelm_a_en.html"));
        QVERIFY(!TestFiles::readText(site.preview() + "sitemap_en.xml").contains("trelm_a.html"));
    }

    // Unchanged: not written again.
    SiteRun second(site, &status);
    QVERIFY(second.run());
    QVERIFY(second.linesStartingWith(QStringLiteral("Site map updated !")).isEmpty());
}

// The map carries the time it was built. Three runs follow each other: the first writes the map,
// the second builds it with the same addresses and must keep the file byte for byte, the third has
// a new base and must replace it.
void TestSiteGeneration::siteMapTimeChangesWithItsContentOnly()
{
    SiteFolder site;
    site.project.siteMap()->setBase(QStringLiteral("http://example.test/"));
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    SiteFolder::addComponent<LinkingComponent>(home, QRect(0, 0, 10, 10), QStringLiteral("a.wpml"));
    site.addPage(QStringLiteral("a.wpml"));
    site.project.siteMap()->collectPages(&site.project);
    const QString path = site.preview() + QStringLiteral("sitemap.xml");

    QVERIFY(SiteRun(site).run());
    const QByteArray first = TestFiles::readText(path);
    QVERIFY(first.contains("<loc>http://example.test/trelm_a.html</loc>"));

    // Built again on a new id, a second later: the same addresses keep the
    // file, time included.
    QTest::qWait(1100);
    site.project.siteMap()->touch();
    QVERIFY(SiteRun(site).run());
    QCOMPARE(TestFiles::readText(path), first);

    // New addresses: a new file with its own time.
    site.project.siteMap()->setBase(QStringLiteral("https://example.test/"));
    site.project.siteMap()->touch();
    QVERIFY(SiteRun(site).run());
    const QByteArray moved = TestFiles::readText(path);
    QVERIFY(moved.contains("<loc>https://example.test/trelm_a.html</loc>"));
    // The second line of the file holds the time. The runs are more than a second apart, so the
    // lines differ when the time is new. value() gives an empty text for a missing line, so two
    // files without one would be equal and fail here.
    QVERIFY(moved.split('\n').value(1) != first.split('\n').value(1));
}

void TestSiteGeneration::previewWithoutShopBuildsEveryFile()
{
    // A new site with a page and no shop: nothing fails to build, and the
    // shop's files are no part of it.
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    site.addPage(QStringLiteral("index.wpml"));
    SiteRun run(site);
    QVERIFY(run.run());
    QVERIFY2(run.lines().filter(QStringLiteral("error building")).isEmpty(),
             qPrintable(run.lines().join(QLatin1Char('\n'))));
    QVERIFY(run.generation.failedFiles().isEmpty());
    const QStringList listed = run.generation.generatedFiles();
    QVERIFY(!listed.contains(QStringLiteral("zu_global_market_stock.js")));
    QVERIFY(!listed.contains(QStringLiteral("zu_market_print_form.php")));
    // Every file listed is there.
    for (const QString &name : listed) {
        // Names under the generated files folder are left out of this check; the rest must exist
        // under the preview folder by the name listed.
        if (!name.startsWith(ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/')))
            QVERIFY2(QFileInfo::exists(site.preview() + name), qPrintable(name));
    }
}

void TestSiteGeneration::screenshot_data()
{
    QTest::addColumn<bool>("withPicture");

    QTest::newRow("picture") << true;
    QTest::newRow("no picture") << false;
}

// A missing picture does not fail the run, which returns true in both rows. The failure shows in
// the log, in failedFiles() and in the absence of the file from the output and the status.
void TestSiteGeneration::screenshot()
{
    QFETCH(bool, withPicture);

    SiteFolder site;
    site.project.generalSettings()->screenshot_enabled = true;
    site.project.screenshotStamp().touch();
    site.addPage(QStringLiteral("index.wpml"));
    // The picture is copied and not decoded, so the text "jpeg" will do as its content.
    if (withPicture)
        QVERIFY(TestFiles::writeText(site.root() + QStringLiteral("screenshot/ascreen.jpg"), "jpeg"));

    WebSiteSynchronizationStatus status;
    SiteRun run(site, &status);
    QVERIFY(run.run());
    QCOMPARE(run.lines().contains(QStringLiteral("Site screenshot updated !")), withPicture);
    QCOMPARE(run.lines().contains(QStringLiteral("Can't update site screenshot (error copy)")),
             !withPicture);
    QCOMPARE(QFileInfo::exists(site.preview() + QStringLiteral("ascreen.jpg")), withPicture);
    // A failed copy is tried again by the next run.
    QCOMPARE(status.contains(QStringLiteral("ascreen.jpg")), withPicture);
    QCOMPARE(run.generation.failedFiles().contains(QStringLiteral("ascreen.jpg")), !withPicture);
}

// Stops the run after the first of two images. The one that is done must be both on disk and in
// the status, the other in neither, so that the two agree on what has been published; the clean-up
// and the summary are not reached.
void TestSiteGeneration::stopDuringTheImages()
{
    SiteFolder site;
    // Saving an image does not create missing folders, so the images folder has to be made first.
    QDir().mkpath(site.project.projectContext().imagesFolder());
    QVERIFY(TestFiles::gradientImage(QSize(40, 20))
                .save(site.project.projectContext().imagesFolder() + QStringLiteral("a.png")));
    SiteFolder::addComponent<PictureComponent>(site.addPage(QStringLiteral("index.wpml")),
                                               QRect(0, 0, 10, 10));
    QVERIFY(TestFiles::writeText(site.preview() + QStringLiteral("stray.html"), "x"));

    WebSiteSynchronizationStatus status;
    SiteRun run(site, &status);
    // Progress is reported for the pages too, and the single page could also give the value 1.
    // This flag tells the steps apart, so that the stop waits for the images.
    bool building = false;
    // Compares instead of just setting the flag, so the next information text that is not about
    // images turns it off again.
    QObject::connect(&run.generation, &ProjectGeneration::generalInformations,
                     [&building](const QString &text) {
                         building = text == QLatin1String("general_info_build_images");
                     });
    // A function connected without a receiver object is called directly by the signal, so the stop
    // has been asked for before the run goes on from its first image.
    QObject::connect(&run.generation, &ProjectGeneration::progressBarValueChanged,
                     [&building, &run](int done) {
                         if (building && done == 1)
                             run.generation.stopTask();
                     });
    QVERIFY(!run.run());
    QVERIFY(QFileInfo::exists(site.preview() + QStringLiteral("p0.png")));
    QVERIFY(!QFileInfo::exists(site.preview() + QStringLiteral("p1.png")));
    QVERIFY(status.contains(QStringLiteral("p0.png")));
    QVERIFY(!status.contains(QStringLiteral("p1.png")));
    QVERIFY(run.linesStartingWith(QStringLiteral("Web site")).isEmpty());
    QVERIFY(QFileInfo::exists(site.preview() + QStringLiteral("stray.html")));
}

// A page links to a file of 1000 bytes in the site's own files folder. It must be listed as
// zu_files/doc.txt and counted in the size, although no copy of it is made in the preview.
void TestSiteGeneration::linkedFilesCountInTheSize()
{
    SiteFolder site;
    const QByteArray document(1000, 'd');
    QVERIFY(TestFiles::writeText(site.project.projectContext().trelmaticFilesFolder()
                                     + QStringLiteral("doc.txt"),
                                 document));
    SiteFolder::addComponent<LinkingComponent>(site.addPage(QStringLiteral("index.wpml")),
                                               QRect(0, 0, 10, 10), QStringLiteral("doc.txt"),
                                               int(HyperLink::FileLink));
    SiteRun run(site);
    QVERIFY(run.run());
    QVERIFY(run.generation.generatedFiles().contains(QStringLiteral("zu_files/doc.txt")));
    // Published from the site's resources, not from the output folder.
    QVERIFY(!QFileInfo::exists(site.preview() + QStringLiteral("zu_files")));
    // What lies in the preview folder plus the 1000 bytes of the document: without the sum, the
    // generated size would fall short of what is published.
    QCOMPARE(run.generation.generatedSize(),
             FileSystemUtil::directorySize(site.preview()) + document.size());
}

// The files a custom payment script uses are published like the files
// pages link to, while the site's pages hold a shop: with none, nothing
// names them.
void TestSiteGeneration::shopSettingsFilesArePublished_data()
{
    QTest::addColumn<bool>("shop");
    QTest::newRow("a shop on a page") << true;
    QTest::newRow("no shop on any page") << false;
}

// The same settings file is there in both rows; whether a page holds a shop decides if pay.php is
// listed. The script itself is not created, as the test looks at the list of files and not at a
// copy.
void TestSiteGeneration::shopSettingsFilesArePublished()
{
    QFETCH(bool, shop);
    SiteFolder site;
    MarketOptions settings;
    HyperLink file;
    file.setTypeValue(HyperLink::FileLink);
    file.setUrl(QStringLiteral("pay.php"));
    // Neither the first script nor its first attached file, so a run that looked at the first
    // entries alone would miss it.
    settings.custom_scripts[1].script_attached_files[3] = file;
    // The settings object is not given to the site or the run, so it has to be on disk before the
    // run starts.
    QVERIFY(settings.saveToFile(site.root() + QStringLiteral("market_settings.xml"),
                                QStringLiteral("MarketOptions")));
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
    if (shop)
        SiteFolder::addComponent<TrelmDataMarketPlace>(page, QRect(0, 0, 400, 300));
    SiteRun run(site);
    QVERIFY(run.run());
    QCOMPARE(run.generation.generatedFiles().contains(QStringLiteral("zu_files/pay.php")), shop);
}

void TestSiteGeneration::outputMovedAsideDuringTheRun_data()
{
    // The texts must be those that OutputMovingComponent compares with; an empty one leaves the
    // output's name free.
    QTest::addColumn<QString>("putInItsPlace");
    // Whether the run writes its later files: otherwise it refuses them for
    // the link that leads out of the site.
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing in its place") << QString() << true;
    QTest::newRow("a folder in its place") << QStringLiteral("folder") << true;
    QTest::newRow("a link to it in its place") << QStringLiteral("link back") << false;
}

// A first run without the moving component gives the full list of files. The output is then
// deleted and built again, this time losing its folder in the middle, and the test follows where
// each file went: the trash, the output's name, or nowhere.
void TestSiteGeneration::outputMovedAsideDuringTheRun()
{
    QFETCH(QString, putInItsPlace);
    QFETCH(bool, written);
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    site.addPage(QStringLiteral("index.wpml"));
    WebPageData *second = site.addPage(QStringLiteral("a.wpml"));
    QVERIFY(SiteRun(site).run());
    const QStringList whole = filesIn(site.preview());
    // Two pages in two languages make four files, so more than six shows that site-wide files are
    // in the list as well.
    QVERIFY(whole.size() > 6);
    // With an empty start, the files listed as there before the move are those the second run
    // wrote itself.
    QVERIFY(QDir(site.preview()).removeRecursively());

    // The pages one after the other: the move comes while the files of
    // "a.wpml" are written, before the home page's and the site-wide ones.
    auto *move = SiteFolder::addComponent<OutputMovingComponent>(second, QRect(0, 0, 10, 10));
    // preview() ends with a slash. cleanPath() takes it off, since the rename and the link need
    // the name of the folder itself.
    move->output = QDir::cleanPath(site.preview());
    // The trash has to lie outside the site's folder, or the link back to it would not lead out of
    // the site and the last row would test nothing.
    move->trash = site.dir.path() + QStringLiteral("/trash");
    move->putInItsPlace = putInItsPlace;
    SiteRun run(site);
    run.generation.setPageThreadCount(1);
    // Kept and not checked at once, because in the row with the link the run may end either way.
    const bool done = run.run();
    QVERIFY(move->moved);

    // Nothing of the run lands in the trash past the file under way at the
    // move, which was written into its folder as opened.
    const QString underWay = QStringLiteral("trelm_a.html");
    // Read before any further run, so that the last check can show that later runs put nothing in
    // the trash either.
    const QStringList trashed = filesIn(move->trash);
    for (const QString &file : trashed)
        QVERIFY2(move->before.contains(file) || file == underWay, qPrintable(file));
    const QString said = run.lines().join(QLatin1Char('\n'));
    if (written) {
        // Written at the output's name, made again where nothing was put.
        QVERIFY2(done && run.generation.failedFiles().isEmpty(), qPrintable(said));
        // Files written before the move and the one under way went to the trash with the folder.
        // The remaining ones came later and must all be found at the output's name.
        for (const QString &file : whole) {
            if (!move->before.contains(file) && file != underWay)
                QVERIFY2(QFileInfo::exists(site.preview() + file), qPrintable(file));
        }
        // The next run leaves the output whole again.
        QVERIFY(SiteRun(site).run());
        // The moving component is still on the page, but its moved flag is set, so this run keeps
        // its folder and can write again what went to the trash.
        QCOMPARE(filesIn(site.preview()), whole);
    } else {
        // The other language's file of the same page is written after the move and would go
        // through the link. Either the run gives up, or that file has to be among the failed ones.
        QVERIFY2(!done || run.generation.failedFiles().contains(QStringLiteral("trelm_a_en.html")),
                 qPrintable(said));
        // The next run refuses the output at once, and says why.
        SiteRun next(site);
        // Here the link is in place from the start, so the run has to fail as a whole, where the
        // one before met it half-way.
        QVERIFY(!next.run());
        QVERIFY2(next.lines().join(QLatin1Char('\n')).contains(QStringLiteral("leads out of the site's folder")),
                 qPrintable(next.lines().join(QLatin1Char('\n'))));
    }
    // Holds for all rows: neither the rest of the run nor the one after it may add or remove a
    // file in the trashed folder.
    QCOMPARE(filesIn(move->trash), trashed);
}

// The Q_OBJECT class is declared in this source and not in a header, so the code moc makes for it
// is included below, where the class is complete.
QUILLORA_TEST_MAIN(TestSiteGeneration)
#include "tst_sitegeneration.moc"
