/*
 * Takes one stored page through load, save, reload, publication and a headless browser. The same
 * component checks run after the first load and after the reload, so a value lost in saving shows
 * up in the second pass. The run depends on two pieces of shared state: the working directory, set
 * for the whole test case, and the current project, switched by hand between the two WebProject
 * objects. Publication works on the reopened project, so what the browser shows comes from the
 * saved file.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/anchor/trelmdataanchor.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/media/trelmdataflash.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QtTest>

// A page of the previous generation with one menu, colour zone, text, rich
// text, styled button, simple button, blog text, anchor and Flash
// animation: opened, saved and opened again as current components in the
// same order, then published and shown by a real browser.
class TestOldComponentsInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensSavesReopensAndShows();

private:
    static QStringList classNames(const WebPageData *page);
    static void checkComponents(WebPageData *page);

    // The working directory belongs to the whole process, so the one found at the start is kept
    // here and put back by cleanupTestCase().
    QString m_previousFolder;
};

void TestOldComponentsInBrowser::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // QtTest skips the test functions when initTestCase() fails, so a missing library stops the
    // run here rather than as a script error in the browser much later.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestOldComponentsInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

// Gives the class names in page order, so that one list comparison checks the number, the types
// and the order of the components together.
QStringList TestOldComponentsInBrowser::classNames(const WebPageData *page)
{
    QStringList names;
    for (const auto &component : page->components())
        names << component->className();
    return names;
}

// QCOMPARE and QVERIFY leave just this helper when they fail, not the test that called it. A
// caller therefore has to look at QTest::currentTestFailed() before it goes on.
void TestOldComponentsInBrowser::checkComponents(WebPageData *page)
{
    const QStringList current{QStringLiteral("TrelmDataDynMenu"),  QStringLiteral("TrelmDataColorZone"),
                              QStringLiteral("TrelmDataRichText"), QStringLiteral("TrelmDataRichText"),
                              QStringLiteral("TrelmDataButton"),   QStringLiteral("TrelmDataButton"),
                              QStringLiteral("TrelmDataRichText"), QStringLiteral("TrelmDataAnchor"),
                              QStringLiteral("TrelmDataFlash")};
    // This comparison comes first because the fixed indexes below rely on it: nine matching names
    // mean that positions 0 to 8 exist.
    QCOMPARE(classNames(page), current);
    const auto &components = page->components();

    auto *menu = dynamic_cast<TrelmDataDynMenu *>(components.at(0));
    QVERIFY(menu);
    QCOMPARE(menu->geometry.size_kp_ratio, QSize(296, 36));
    QVERIFY(!menu->background.gradient.col1.isValid());
    QCOMPARE(menu->menu_data.children().size(), 2);
    QCOMPARE(menu->menu_graphics.height_rootmenu, 30);

    auto *zone = dynamic_cast<TrelmDataColorZone *>(components.at(1));
    QVERIFY(zone);
    // QColor(0, 0, 0, 0) is a valid colour that is fully transparent, which is not the same as an
    // unset, invalid one such as the menu's first gradient colour above.
    QCOMPARE(zone->background.gradient.col2.color(), QColor(0, 0, 0, 0));

    auto *text = dynamic_cast<TrelmDataRichText *>(components.at(2));
    QVERIFY(text);
    QCOMPARE(text->textRect().width(), 186);
    TrelmLanguageDataRichText *record = text->languageData(QString(), false);
    QVERIFY(record);
    // 10.4 pt and 120 pt kept their sizes (in pixels in the markup).
    QVERIFY2(record->text.contains(QLatin1String(" s=13.8")), qPrintable(record->text));
    QVERIFY2(record->text.contains(QLatin1String(" s=160.00 ")), qPrintable(record->text));

    auto *rich = dynamic_cast<TrelmDataRichText *>(components.at(3));
    QVERIFY(rich);
    QCOMPARE(rich->data.text_margin, 0);
    // The link inside the text has to come through with its target page name.
    QVERIFY(rich->languageData(QString(), false)->text.contains(QLatin1String("news.html")));

    auto *styled = dynamic_cast<TrelmDataButton *>(components.at(4));
    QVERIFY(styled);
    QVERIFY(styled->graphic_props.isStyle2());
    QCOMPARE(styled->geometry.size_kp_ratio, QSize(116, 36));
    QCOMPARE(styled->languageData(QString(), false)->tooltip, QStringLiteral("Contact us"));

    auto *simple = dynamic_cast<TrelmDataButton *>(components.at(5));
    QVERIFY(simple);
    // The accented letter also checks that the label's encoding is kept through reading and
    // saving.
    QCOMPARE(simple->languageData(QString(), false)->label, QString::fromUtf8("Café menu"));
    QCOMPARE(simple->graphic_props.state_normal.bg.color.color(), QColor(0x99, 0x33, 0x66));

    auto *anchor = dynamic_cast<TrelmDataAnchor *>(components.at(7));
    QVERIFY(anchor);
    QCOMPARE(anchor->anchor_name, QStringLiteral("top"));

    auto *flash = dynamic_cast<TrelmDataFlash *>(components.at(8));
    QVERIFY(flash);
    QCOMPARE(flash->flash_vars.size(), 3);
    QCOMPARE(flash->flash_vars.at(2).value(), QStringLiteral("Intro"));
}

void TestOldComponentsInBrowser::opensSavesReopensAndShows()
{
    SiteFolder site({QStringLiteral("en")});
    const QString pagePath = site.project.projectContext().pagesFolder() + "index.wpml";
    // The older page is written into the pages folder before any project loads it, and its path is
    // kept because the saved file is read from the same place further down.
    QVERIFY(TestFiles::writeText(
        pagePath, TestFiles::readText(QLatin1String(TestPaths::SourceDir)
                                      + "/tests/model/data/older-components/index.wpml")));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());
    WebProject old;
    QVERIFY(old.load(site.root(), false));
    // The project is made current before its page is loaded; the reopened project below follows
    // the same order.
    WebProject::setCurrent(&old);

    WebPageData *page = old.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    checkComponents(page);
    // A failed check in the helper has merely returned from it, so without this test the run would
    // go on to save and publish a page already known to be wrong.
    if (QTest::currentTestFailed())
        return;

    // Saved in the current format only, and read again the same.
    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));
    // The raw bytes are searched rather than a loaded page, since loading would convert older
    // records and hide that they were still in the file. The name that was found serves as the
    // failure message.
    const QByteArray saved = TestFiles::readText(pagePath);
    for (const char *older : {"WebComp", "LanguageDependantData", "DynMenuLanguageDependantData",
                              "text_effect", "rt_data", "bg_properties"})
        QVERIFY2(!saved.contains(older), older);
    QVERIFY(old.save());
    // No project is current while the second one loads, so the reload does not run with the first
    // still set as current.
    WebProject::setCurrent(nullptr);
    WebProject reopened;
    QVERIFY(reopened.load(site.root(), false));
    WebProject::setCurrent(&reopened);
    reopened.staticFiles()->rebuild();
    page = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    checkComponents(page);
    if (QTest::currentTestFailed())
        return;

    // Published to the local preview and shown without a script error.
    PublisherInformations info = GenerationRun::makeInfo(&reopened, site.preview(), true);
    ProjectGeneration run(nullptr, &info, nullptr);
    // The two generation steps run in this order. The second one reports success, and the list of
    // generated files is read after it.
    run.generate_1();
    QVERIFY(run.generate_2());
    QVERIFY(run.generatedFiles().contains(QStringLiteral("index.html")));

    // The script folds runs of white space into one space, so a phrase broken over two lines is
    // still found, then counts how many of the eight texts are visible. It also counts links whose
    // id ends in "top", which allows for a prefix before the anchor name. With every text and one
    // anchor the result is "found 8 anchor 1".
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        QStringLiteral("(function () {"
                       "  var t = document.body.innerText.replace(/\\s+/g, ' ');"
                       "  var found = ['Welcome', 'old', 'Read the news', 'First blog entry',"
                       "               'Contact', 'Caf\\u00e9 menu', 'Home', 'News']"
                       "    .filter(function (w) { return t.indexOf(w) >= 0; });"
                       "  return 'found ' + found.length + ' anchor '"
                       "    + document.querySelectorAll('a[id$=\"top\"]').length; })()"));
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("found 8 anchor ")), qPrintable(report));
    // Together with the line above this asks for at least one anchor without fixing the number:
    // "found 8 anchor 1" passes, "found 8 anchor 0" does not.
    QVERIFY2(!browser.dom.contains(QLatin1String("found 8 anchor 0")), qPrintable(report));
    // Both projects are locals of this function, so the current project is reset before they are
    // destroyed on return.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestOldComponentsInBrowser)
#include "tst_oldcomponentsinbrowser.moc"
