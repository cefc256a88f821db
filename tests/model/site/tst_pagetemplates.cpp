/*
 * Checks how a page finds its template and footer pages, and how its snapshot picture is named,
 * composed, refreshed and removed. Each test writes small page files and pictures into a fresh
 * temporary project, loads the pages through the project and compares what they answer with the
 * files left on disk. Pages loaded into the project's cache are shared: a template reached through
 * a page is the same object as the one loaded by name, so a change to one is seen by the other.
 * Files have to be written before the call that reads them, since loading a page or asking for its
 * snapshot path works from what is on disk then.
 */
#include "model/site/projectcontext.h"
#include "model/resources/virtualfileentry.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QtTest>

#include <memory>

namespace {

// A page file naming its template and footer, with a given modification id.
QByteArray templatePageFile(const QString &templateName, const QString &footer,
                    const QString &modificationId = QStringLiteral("m1"))
{
    // The three values go in with one arg() call, which replaces all markers in a single pass: a
    // name that itself held "%2" would stay as it is. The modification id is marker %3 although it
    // comes first in the text, so the order of the arguments must follow the numbers, not the
    // lines. An empty name gives val="", which stands for no link.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                          "<web_page>\n"
                          "  <synchro_dhtml_page>\n"
                          "    <type val=\"2\"/>\n"
                          "    <sync_mod val=\"%3\"/>\n"
                          "  </synchro_dhtml_page>\n"
                          "  <bk_properties>\n"
                          "    <template_name val=\"%1\"/>\n"
                          "    <page_footer val=\"%2\"/>\n"
                          "  </bk_properties>\n"
                          "</web_page>\n")
        .arg(templateName, footer, modificationId)
        .toUtf8();
}

QImage filledImage(const QSize &size, const QColor &color)
{
    // A new QImage of a given size holds undefined pixels until it is filled, so fill() must come
    // before any use.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Keeps the order of the pages, since the tests compare the walk order and not just the set of
// names. Each pointer is dereferenced, so the list must hold no null page.
QStringList fileNames(const QList<WebPageData *> &pages)
{
    QStringList names;
    for (const WebPageData *page : pages)
        names << page->fileName();
    return names;
}

} // namespace

// Every test starts from an empty project of its own, so file counts and folder listings can be
// compared exactly. Pages got through page() are left to the project and are not to be used once
// cleanup() has run.
class TestPageTemplates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void templateFileNames_data();
    void templateFileNames();
    void snapshotFileNames_data();
    void snapshotFileNames();
    void templateAndFooterLookup_data();
    void templateAndFooterLookup();
    void lookupComesFromThePageCache();
    void linkedPagesFollowEachPageOnce_data();
    void linkedPagesFollowEachPageOnce();
    void visitedSetEndsAWalk();
    void pageWithoutTemplateShowsItsOwnSnapshot();
    void snapshotPathEmptyWithoutTemplatePage();
    void composedSnapshotDrawsPageOverTemplate();
    void composedSnapshotFollowsModification();
    void forceComposesAgain();
    void missingSnapshotsComposeNothing();
    void removeSnapshotsKeepsOtherPages();
    void wildcardsInPageNameMatchThemselves();
    void deleteFilesRemovesPageAndSnapshots();
    void virtualFileEntryFromItsFolder();

private:
    // Folder and name are joined without a separator, so the folder has to end with one. The same
    // holds for snapPath().
    QString pagePath(const QString &name) const
    {
        return m_project->projectContext().pagesFolder() + name;
    }
    QString snapPath(const QString &name) const
    {
        return m_project->projectContext().snapsFolder() + name;
    }
    // With the defaults the page has no template, no footer and the modification id "m1". A failed
    // QVERIFY in here returns from this helper only: the test is marked as failed, but the calling
    // function goes on.
    void writePage(const QString &name, const QString &templateName = QString(),
                   const QString &footer = QString(),
                   const QString &modificationId = QStringLiteral("m1"))
    {
        QVERIFY(TestFiles::writeText(pagePath(name), templatePageFile(templateName, footer, modificationId)));
    }
    // Stores the picture under the page's own snapshot name, the one composing reads from, and not
    // under a composed name. The snapshot folder must exist already, because QImage::save()
    // creates none.
    void writeSnapshot(const QString &pageName, const QImage &image)
    {
        QVERIFY(image.save(snapPath(WebPageData::snapshotFileName(pageName)), "PNG"));
    }
    // Loads through the project's cache, so asking twice for a name gives the shared page. The
    // caller must not delete it.
    WebPageData *page(const QString &name) { return m_project->loadPage(name, true); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

// QtTest calls this before each test function, and for a data-driven one before each row, so no
// row sees the files of another.
void TestPageTemplates::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    // The slash is added because QTemporaryDir::path() ends without one.
    m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
    QVERIFY(QDir().mkpath(m_project->projectContext().snapsFolder()));
}

// The project goes before the directory it works in, so it never outlives its files.
void TestPageTemplates::cleanup()
{
    m_project.reset();
    m_dir.reset();
}

// The extension has to be the last part of the name and in lower case: "header.WTML" and
// "header.wtml.wpml" both count as pages.
void TestPageTemplates::templateFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isTemplate");
    QTest::newRow("template") << QStringLiteral("header.wtml") << true;
    QTest::newRow("upper-case extension") << QStringLiteral("header.WTML") << false;
    QTest::newRow("page") << QStringLiteral("header.wpml") << false;
    QTest::newRow("extension inside") << QStringLiteral("header.wtml.wpml") << false;
}

void TestPageTemplates::templateFileNames()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isTemplate);
    QCOMPARE(WebPageData::isTemplateFileName(fileName), isTemplate);
    // The page is built from its name alone, with no file on disk: being a template is decided by
    // the name. The static method and the member must agree.
    QCOMPARE(WebPageData(m_project.get(), fileName).isTemplate(), isTemplate);
}

// Each dot becomes an underscore, the extension's included, and "_snap.png" is added:
// "my.page.wpml" gives "my_page_wpml_snap.png". As the extension stays in the name, a page and a
// template both called "header" have different snapshots.
void TestPageTemplates::snapshotFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("snapshot");
    QTest::newRow("page") << QStringLiteral("index.wpml") << QStringLiteral("index_wpml_snap.png");
    QTest::newRow("dots in name") << QStringLiteral("my.page.wpml")
                                  << QStringLiteral("my_page_wpml_snap.png");
    QTest::newRow("template") << QStringLiteral("header.wtml")
                              << QStringLiteral("header_wtml_snap.png");
}

void TestPageTemplates::snapshotFileNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, snapshot);
    QCOMPARE(WebPageData::snapshotFileName(fileName), snapshot);
}

// An empty linkedFile means that no file is written for the name. "self" is a mark and not a file
// name: the test replaces it with the name of the page being written.
void TestPageTemplates::templateAndFooterLookup_data()
{
    QTest::addColumn<QString>("linkedName");
    QTest::addColumn<QByteArray>("linkedFile");
    QTest::addColumn<bool>("found");
    QTest::newRow("none named") << QString() << QByteArray() << false;
    // Each page names itself.
    QTest::newRow("itself") << QStringLiteral("self") << QByteArray() << false;
    QTest::newRow("missing file") << QStringLiteral("gone.wtml") << QByteArray() << false;
    QTest::newRow("corrupted file") << QStringLiteral("bad.wtml")
                                    << QByteArray("<web_page><unclosed>") << false;
    QTest::newRow("another page") << QStringLiteral("base.wtml") << templatePageFile(QString(), QString())
                                  << true;
}

// Runs the same link once as the template of a.wpml and once as the footer of b.wpml, so both
// lookups are held to the same rules: a missing, unreadable or self-naming link gives null.
void TestPageTemplates::templateAndFooterLookup()
{
    QFETCH(QString, linkedName);
    QFETCH(QByteArray, linkedFile);
    QFETCH(bool, found);
    if (!linkedFile.isEmpty())
        QVERIFY(TestFiles::writeText(pagePath(linkedName), linkedFile));

    const bool self = linkedName == QLatin1String("self");
    writePage(QStringLiteral("a.wpml"), self ? QStringLiteral("a.wpml") : linkedName, QString());
    writePage(QStringLiteral("b.wpml"), QString(), self ? QStringLiteral("b.wpml") : linkedName);
    WebPageData *onTemplate = page(QStringLiteral("a.wpml"));
    WebPageData *withFooter = page(QStringLiteral("b.wpml"));
    QVERIFY(onTemplate && withFooter);

    // Using a template means naming one, whether or not it can be loaded: for "gone.wtml"
    // usesTemplate() is true while templatePage() is null. A footer does not count as a template.
    QCOMPARE(onTemplate->usesTemplate(), !linkedName.isEmpty());
    QCOMPARE(withFooter->usesTemplate(), false);
    WebPageData *templatePage = onTemplate->templatePage();
    WebPageData *footerPage = withFooter->footerPage();
    QCOMPARE(templatePage != nullptr, found);
    QCOMPARE(footerPage != nullptr, found);
    QVERIFY(!onTemplate->footerPage());
    QVERIFY(!withFooter->templatePage());
    if (found) {
        QCOMPARE(templatePage->fileName(), linkedName);
        // Compares pointers, not names: both lookups have to end at one shared page object.
        QCOMPARE(footerPage, templatePage);
    }
}

// The template is loaded first, so its address is known before any page asks for it; a lookup that
// loaded a second copy would give another pointer.
void TestPageTemplates::lookupComesFromThePageCache()
{
    writePage(QStringLiteral("a.wpml"), QStringLiteral("base.wtml"));
    writePage(QStringLiteral("base.wtml"));
    WebPageData *base = page(QStringLiteral("base.wtml"));
    WebPageData *onTemplate = page(QStringLiteral("a.wpml"));
    QCOMPARE(onTemplate->templatePage(), base);
    // A page outside the cache finds the cached template too.
    std::unique_ptr<WebPageData> copy(m_project->loadPage(QStringLiteral("a.wpml"), false));
    // Loaded with false, the page is not kept by the project, so the unique_ptr owns and deletes
    // it.
    QVERIFY(copy);
    QCOMPARE(copy->templatePage(), base);
}

void TestPageTemplates::linkedPagesFollowEachPageOnce_data()
{
    // Each row: pages as "name:template:footer", the page asked, the pages
    // expected in walk order.
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("own template") << QStringList{QStringLiteral("a.wpml:a.wpml:")}
                                  << QStringLiteral("a.wpml") << QStringList();
    QTest::newRow("own footer") << QStringList{QStringLiteral("a.wpml::a.wpml")}
                                << QStringLiteral("a.wpml") << QStringList();
    // From a.wpml the walk takes t.wtml, then its footer f.wpml; the template of f.wpml is t.wtml
    // again, already seen, so the walk stops with two pages.
    QTest::newRow("template and footer name each other")
        << QStringList{QStringLiteral("a.wpml:t.wtml:"), QStringLiteral("t.wtml::f.wpml"),
                       QStringLiteral("f.wpml:t.wtml:")}
        << QStringLiteral("a.wpml") << QStringList{QStringLiteral("t.wtml"), QStringLiteral("f.wpml")};
    QTest::newRow("two pages as each other's footer")
        << QStringList{QStringLiteral("a.wpml::b.wpml"), QStringLiteral("b.wpml::a.wpml")}
        << QStringLiteral("a.wpml") << QStringList{QStringLiteral("b.wpml")};
    // The last page's footer is the start itself, which ends the walk and is left out of the
    // result.
    QTest::newRow("long chain back to the start")
        << QStringList{QStringLiteral("a.wpml:t1.wtml:"), QStringLiteral("t1.wtml:t2.wtml:"),
                       QStringLiteral("t2.wtml::f.wpml"), QStringLiteral("f.wpml::a.wpml")}
        << QStringLiteral("a.wpml")
        << QStringList{QStringLiteral("t1.wtml"), QStringLiteral("t2.wtml"), QStringLiteral("f.wpml")};
    // f.wpml is the footer of both a.wpml and t.wtml, yet is listed once, after the template.
    QTest::newRow("page reached on two paths")
        << QStringList{QStringLiteral("a.wpml:t.wtml:f.wpml"), QStringLiteral("t.wtml::f.wpml"),
                       QStringLiteral("f.wpml::")}
        << QStringLiteral("a.wpml") << QStringList{QStringLiteral("t.wtml"), QStringLiteral("f.wpml")};
    QTest::newRow("missing link is passed over")
        << QStringList{QStringLiteral("a.wpml:gone.wtml:f.wpml"), QStringLiteral("f.wpml::")}
        << QStringLiteral("a.wpml") << QStringList{QStringLiteral("f.wpml")};
}

void TestPageTemplates::linkedPagesFollowEachPageOnce()
{
    QFETCH(QStringList, pages);
    QFETCH(QString, start);
    QFETCH(QStringList, expected);
    for (const QString &description : pages) {
        // split() keeps empty parts, so "f.wpml::" still gives three. Each description therefore
        // needs both colons, or at(2) would be out of range.
        const QStringList parts = description.split(QLatin1Char(':'));
        writePage(parts.at(0), parts.at(1), parts.at(2));
    }
    WebPageData *first = page(start);
    QVERIFY(first);
    QCOMPARE(fileNames(first->linkedPages()), expected);
}

// The set is shared by the calls of one walk: a lookup that finds a page adds its name, and a link
// to a name already in the set gives null.
void TestPageTemplates::visitedSetEndsAWalk()
{
    writePage(QStringLiteral("a.wpml"), QStringLiteral("t.wtml"), QStringLiteral("f.wpml"));
    writePage(QStringLiteral("t.wtml"), QString(), QStringLiteral("a.wpml"));
    writePage(QStringLiteral("f.wpml"));
    WebPageData *first = page(QStringLiteral("a.wpml"));
    // The starting page's name is put in beforehand, so a link back to it counts as seen.
    QSet<QString> visited{first->fileName()};
    WebPageData *base = first->templatePage(visited);
    QVERIFY(base);
    QCOMPARE(visited, (QSet<QString>{QStringLiteral("a.wpml"), QStringLiteral("t.wtml")}));
    // The template's footer leads back to the first page: the walk ends.
    QVERIFY(!base->footerPage(visited));
    // The first call finds f.wpml and adds it; the second, with the same set, finds it seen. The
    // set then holds a.wpml, t.wtml and f.wpml.
    QVERIFY(first->footerPage(visited));
    QVERIFY(!first->footerPage(visited));
    QCOMPARE(visited.size(), 3);
}

void TestPageTemplates::pageWithoutTemplateShowsItsOwnSnapshot()
{
    writePage(QStringLiteral("index.wpml"));
    WebPageData *index = page(QStringLiteral("index.wpml"));
    // The path is given whether the file exists or not.
    QCOMPARE(index->snapshotPath(), snapPath(QStringLiteral("index_wpml_snap.png")));
}

// A page that names a template has no fallback to its own snapshot: when the template can't be
// found, the path is empty.
void TestPageTemplates::snapshotPathEmptyWithoutTemplatePage()
{
    writePage(QStringLiteral("a.wpml"), QStringLiteral("gone.wtml"));
    writePage(QStringLiteral("b.wpml"), QStringLiteral("b.wpml"));
    QCOMPARE(page(QStringLiteral("a.wpml"))->snapshotPath(), QString());
    // Naming itself counts as naming no existing template.
    QCOMPARE(page(QStringLiteral("b.wpml"))->snapshotPath(), QString());
}

// The composed picture has the size of the template's, with the page's drawn over it from the top
// left corner.
void TestPageTemplates::composedSnapshotDrawsPageOverTemplate()
{
    writePage(QStringLiteral("a.wpml"), QStringLiteral("t.wtml"), QString(), QStringLiteral("pa"));
    writePage(QStringLiteral("t.wtml"), QString(), QString(), QStringLiteral("tb"));
    writeSnapshot(QStringLiteral("a.wpml"), filledImage(QSize(10, 6), Qt::red));
    writeSnapshot(QStringLiteral("t.wtml"), filledImage(QSize(20, 30), Qt::blue));

    const QString path = page(QStringLiteral("a.wpml"))->snapshotPath();
    // The name is the page's own snapshot name, then the page's modification id and the
    // template's, here "pa" and "tb". Different ids in the two files show which comes first.
    QCOMPARE(path, snapPath(QStringLiteral("a_wpml_snap.png_pa-tb")));
    QImage composed(path, "PNG");
    QVERIFY(!composed.isNull());
    QCOMPARE(composed.size(), QSize(20, 30));
    // The red page is 10 by 6, so it covers x 0 to 9 and y 0 to 5. The points (9, 5), (10, 5) and
    // (9, 6) lie on both sides of its edge, and (19, 29) is the template's last pixel.
    QCOMPARE(composed.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(composed.pixelColor(9, 5), QColor(Qt::red));
    QCOMPARE(composed.pixelColor(10, 5), QColor(Qt::blue));
    QCOMPARE(composed.pixelColor(9, 6), QColor(Qt::blue));
    QCOMPARE(composed.pixelColor(19, 29), QColor(Qt::blue));
}

// The ids are part of the composed name, so a change to either page leads to a new path. The file
// under the former path must be gone by then, or old pictures would pile up.
void TestPageTemplates::composedSnapshotFollowsModification()
{
    writePage(QStringLiteral("a.wpml"), QStringLiteral("t.wtml"));
    writePage(QStringLiteral("t.wtml"));
    writeSnapshot(QStringLiteral("a.wpml"), filledImage(QSize(4, 4), Qt::red));
    writeSnapshot(QStringLiteral("t.wtml"), filledImage(QSize(8, 8), Qt::blue));
    WebPageData *onTemplate = page(QStringLiteral("a.wpml"));

    const QString before = onTemplate->snapshotPath();
    QVERIFY(QFileInfo::exists(before));
    onTemplate->markModified();
    const QString afterPage = onTemplate->snapshotPath();
    QVERIFY(afterPage != before);
    QVERIFY(QFileInfo::exists(afterPage));
    QVERIFY(!QFileInfo::exists(before));

    // The mark is set on the page object that the lookup returns, so the next snapshotPath() sees
    // the template's new id.
    onTemplate->templatePage()->markModified();
    const QString afterTemplate = onTemplate->snapshotPath();
    QVERIFY(afterTemplate != afterPage);
    QVERIFY(QFileInfo::exists(afterTemplate));
    QVERIFY(!QFileInfo::exists(afterPage));

    // Only the latest composed file is left beside both own snapshots.
    const QStringList left = QDir(m_project->projectContext().snapsFolder()).entryList(QDir::Files);
    QCOMPARE(left.size(), 3);
    QVERIFY(left.contains(QStringLiteral("a_wpml_snap.png")));
    QVERIFY(left.contains(QStringLiteral("t_wtml_snap.png")));
}

// A picture replaced without a new modification id keeps the same composed path, so the existing
// file is taken as current. Only an update with true draws it again.
void TestPageTemplates::forceComposesAgain()
{
    writePage(QStringLiteral("a.wpml"), QStringLiteral("t.wtml"));
    writePage(QStringLiteral("t.wtml"));
    writeSnapshot(QStringLiteral("a.wpml"), filledImage(QSize(4, 4), Qt::red));
    writeSnapshot(QStringLiteral("t.wtml"), filledImage(QSize(8, 8), Qt::blue));
    WebPageData *onTemplate = page(QStringLiteral("a.wpml"));
    const QString path = onTemplate->snapshotPath();
    QCOMPARE(QImage(path).pixelColor(0, 0), QColor(Qt::red));

    writeSnapshot(QStringLiteral("a.wpml"), filledImage(QSize(4, 4), Qt::green));
    // The page's picture is green by now, but the composed file stays red.
    onTemplate->updateTemplateSnapshot(false);
    QCOMPARE(QImage(path).pixelColor(0, 0), QColor(Qt::red));
    onTemplate->updateTemplateSnapshot(true);
    QCOMPARE(QImage(path).pixelColor(0, 0), QColor(Qt::green));
}

void TestPageTemplates::missingSnapshotsComposeNothing()
{
    writePage(QStringLiteral("a.wpml"), QStringLiteral("t.wtml"));
    writePage(QStringLiteral("t.wtml"));
    WebPageData *onTemplate = page(QStringLiteral("a.wpml"));

    // Only the page's snapshot: the composed path is given, nothing is written.
    writeSnapshot(QStringLiteral("a.wpml"), filledImage(QSize(4, 4), Qt::red));
    const QString path = onTemplate->snapshotPath();
    QCOMPARE(path, snapPath(QStringLiteral("a_wpml_snap.png_m1-m1")));
    QVERIFY(!QFileInfo::exists(path));

    // Only the template's snapshot, or one that is no image: still nothing.
    QVERIFY(QFile::remove(snapPath(QStringLiteral("a_wpml_snap.png"))));
    writeSnapshot(QStringLiteral("t.wtml"), filledImage(QSize(8, 8), Qt::blue));
    // Passing true asks for drawing outright, so it is the lack of a usable picture that keeps the
    // file from being written.
    onTemplate->updateTemplateSnapshot(true);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(TestFiles::writeText(snapPath(QStringLiteral("a_wpml_snap.png")), "not a picture"));
    onTemplate->updateTemplateSnapshot(true);
    QVERIFY(!QFileInfo::exists(path));
}

// Removes the page's own snapshot and each composed one, whatever ids follow the name. Names that
// merely start or end alike, such as "ab" and "xa" for "a", must stay.
void TestPageTemplates::removeSnapshotsKeepsOtherPages()
{
    for (const QString &name : {QStringLiteral("a_wpml_snap.png"), QStringLiteral("a_wpml_snap.png_1-2"),
                                QStringLiteral("a_wpml_snap.png_3-4"),
                                QStringLiteral("ab_wpml_snap.png"),
                                QStringLiteral("ab_wpml_snap.png_1-2"),
                                QStringLiteral("xa_wpml_snap.png")})
        QVERIFY(TestFiles::writeText(snapPath(name), "x"));
    // A folder inside the snapshot folder, holding a file with a matching name, shows that the
    // removal does not go down into subfolders.
    const QString nested = snapPath(QStringLiteral("old/"));
    QVERIFY(QDir().mkpath(nested));
    QVERIFY(TestFiles::writeText(nested + QStringLiteral("a_wpml_snap.png"), "x"));

    // No page file exists here: the name and the project are enough to find the snapshots.
    WebPageData a(m_project.get(), QStringLiteral("a.wpml"));
    a.removeSnapshots();
    const QStringList left = QDir(m_project->projectContext().snapsFolder()).entryList(QDir::Files);
    // QDir lists by name unless told otherwise, so the expected names stand in that order.
    QCOMPARE(left, (QStringList{QStringLiteral("ab_wpml_snap.png"), QStringLiteral("ab_wpml_snap.png_1-2"),
                                QStringLiteral("xa_wpml_snap.png")}));
    QVERIFY(QFileInfo::exists(nested + QStringLiteral("a_wpml_snap.png")));
}

// Taken as a pattern, "a*" would match all five files. "a?[x]" would stand for three characters
// ending in x and so miss the very file of that name. Both names must be matched letter by letter.
void TestPageTemplates::wildcardsInPageNameMatchThemselves()
{
    for (const QString &name : {QStringLiteral("a*_wpml_snap.png"), QStringLiteral("a*_wpml_snap.png_1-2"),
                                QStringLiteral("abc_wpml_snap.png"), QStringLiteral("a?[x]_wpml_snap.png"),
                                QStringLiteral("ab[x]_wpml_snap.png")})
        QVERIFY(TestFiles::writeText(snapPath(name), "x"));
    WebPageData(m_project.get(), QStringLiteral("a*.wpml")).removeSnapshots();
    WebPageData(m_project.get(), QStringLiteral("a?[x].wpml")).removeSnapshots();
    // "[" sorts before "c", which puts "ab[x]" ahead of "abc".
    QCOMPARE(QDir(m_project->projectContext().snapsFolder()).entryList(QDir::Files),
             (QStringList{QStringLiteral("ab[x]_wpml_snap.png"), QStringLiteral("abc_wpml_snap.png")}));
}

// Deleting takes the page file, its own snapshot and the composed one, while the page file of the
// similarly named "ab.wpml" stays.
void TestPageTemplates::deleteFilesRemovesPageAndSnapshots()
{
    writePage(QStringLiteral("a.wpml"));
    writePage(QStringLiteral("ab.wpml"));
    QVERIFY(TestFiles::writeText(snapPath(QStringLiteral("a_wpml_snap.png")), "x"));
    QVERIFY(TestFiles::writeText(snapPath(QStringLiteral("a_wpml_snap.png_1-2")), "x"));

    WebPageData a(m_project.get(), QStringLiteral("a.wpml"));
    a.deleteFiles();
    QVERIFY(!QFileInfo::exists(pagePath(QStringLiteral("a.wpml"))));
    QVERIFY(QFileInfo::exists(pagePath(QStringLiteral("ab.wpml"))));
    QVERIFY(QDir(m_project->projectContext().snapsFolder()).entryList(QDir::Files).isEmpty());
}

// An entry is found only once the virtual folders have been built; until then, and for an unknown
// name, an entry with an empty name comes back. Each check uses a new page object, so no earlier
// answer can be carried over.
void TestPageTemplates::virtualFileEntryFromItsFolder()
{
    writePage(QStringLiteral("a.wpml"));
    writePage(QStringLiteral("t.wtml"));
    WebPageData before(m_project.get(), QStringLiteral("a.wpml"));
    QCOMPARE(before.virtualFileEntry().name(), QString());

    m_project->buildVirtualFolders(false);
    QCOMPARE(WebPageData(m_project.get(), QStringLiteral("a.wpml")).virtualFileEntry().name(),
             QStringLiteral("a.wpml"));
    QCOMPARE(WebPageData(m_project.get(), QStringLiteral("t.wtml")).virtualFileEntry().name(),
             QStringLiteral("t.wtml"));
    QCOMPARE(WebPageData(m_project.get(), QStringLiteral("other.wpml")).virtualFileEntry().name(),
             QString());
    // A page is not looked up among the templates, nor a template among pages.
    QVERIFY(TestFiles::writeText(pagePath(QStringLiteral("x.WTML")), templatePageFile(QString(), QString())));
    // The folders are built again so that the file just written could be listed. With its
    // upper-case extension "x.WTML" does not count as a template.
    m_project->buildVirtualFolders(false);
    QCOMPARE(WebPageData(m_project.get(), QStringLiteral("x.WTML")).virtualFileEntry().name(),
             QString());

    // A page without a project has no folders to look in and still gives an entry with an empty
    // name.
    WebPageData orphan(nullptr, QStringLiteral("a.wpml"));
    QCOMPARE(orphan.virtualFileEntry().name(), QString());
}

// The pictures are handled as QImage alone, which, unlike QPixmap, needs no GUI application. The
// moc output is included after it because the Q_OBJECT class is declared in a source file, not in
// a header.
QUILLORA_TEST_GUILESS_MAIN(TestPageTemplates)
#include "tst_pagetemplates.moc"
