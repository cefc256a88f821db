/*
 * Checks how a page's text and its library groups are gathered during generation and how a
 * template context derives from the page. Text collects in memory, where places marked earlier can
 * be filled later, and goes to disk when the opened output file is closed. Library groups recorded
 * on a page also reach the run whose address the page was given, which merges those of its pages.
 * Most behaviours are driven by tables of rows, and where one job can be done step by step or in
 * one call, both ways must give the same result. Disk tests work in temporary folders of their
 * own.
 */
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "model/site/trelmdatageneric.h"
#include "core/foundation/csstext.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A component of any class name that needs the groups its settings ask for.
class NamedComponent : public TrelmDataGeneric
{
public:
    // Without own groups, whatever is recorded beyond the class name has to follow from that name
    // alone. That is how the rows tell groups tied to a class from groups asked for by a
    // component's settings.
    NamedComponent(const QString &name, const QStringList &ownGroups = {})
        : m_name(name), m_ownGroups(ownGroups)
    {
    }

    QString className() const override { return m_name; }
    QStringList libraryGroups() const override { return m_ownGroups; }

private:
    QString m_name;
    QStringList m_ownGroups;
};

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once for each row. The
// two have to be renamed together.
class TestHtmlGenerationContext : public QObject
{
    Q_OBJECT

private slots:
    void cssText_data();
    void cssText();
    void outputSwitch();
    void placeholders_data();
    void placeholders();
    void outputFile();
    void outputFileWithOutputOff();
    void outputFileThatCannotBeOpened();
    void outputFileThatCannotBeWritten();
    void unclosedFileKeepsTheOldOne();
    void componentLibraryGroups_data();
    void componentLibraryGroups();
    void shopCurrencyLibraryGroups_data();
    void shopCurrencyLibraryGroups();
    void libraryGroupsOfTheRun();
    void runPreviewAndProject();
    void templateContextCopiesThePage();
    void templateContextCss();
    void templatePlaceholders_data();
    void templatePlaceholders();
    void numericPlaceholders_data();
    void numericPlaceholders();
    void numericPlaceholdersAtOnce_data();
    void numericPlaceholdersAtOnce();
};

// The texts are computed while the table is built, so cssText() only compares two strings. A
// column's name and type must match the QFETCH that reads it, here and in the tables below.
void TestHtmlGenerationContext::cssText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("box") << cssGeometryText(QRect(10, 20, 100, 50))
                         << "left:10px;top:20px;width:100px;height:50px;";
    QTest::newRow("box left of the page") << cssGeometryText(QRect(-5, 0, 1, 1))
                                          << "left:-5px;top:0px;width:1px;height:1px;";
    // Opacity is given in percent and written in two scales: the filter takes the percentage as it
    // is, the other two properties take it divided by 100 with two decimals, so 50 gives 50, 0.50
    // and 0.50.
    QTest::newRow("transparent") << cssOpacityText(0)
                                 << "filter:alpha(opacity=0);-moz-opacity:0.00;opacity:0.00;";
    QTest::newRow("half") << cssOpacityText(50)
                          << "filter:alpha(opacity=50);-moz-opacity:0.50;opacity:0.50;";
    QTest::newRow("almost opaque") << cssOpacityText(99)
                                   << "filter:alpha(opacity=99);-moz-opacity:0.99;opacity:0.99;";
    // From 100 upwards no rule is written at all, since an opaque element needs none. 99 is thus
    // the highest value here that still yields text.
    QTest::newRow("opaque") << cssOpacityText(100) << QString();
    QTest::newRow("above opaque") << cssOpacityText(150) << QString();
}

void TestHtmlGenerationContext::cssText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Switching the output off must block replacements as well as appends. The text is compared while
// the output is still off, so a replacement that slipped through would show at once and not be
// mistaken for the later one.
void TestHtmlGenerationContext::outputSwitch()
{
    HTMLGenerationContext context(nullptr, QStringLiteral("index.wpml"));
    QVERIFY(context.isOutputEnabled());
    context.append(QStringLiteral("a $X$ b $X$"));
    context.setOutputEnabled(false);
    context.append(QStringLiteral("lost"));
    context.replaceInOutput(QStringLiteral("$X$"), QStringLiteral("no"));
    QCOMPARE(context.output(), QStringLiteral("a $X$ b $X$"));
    context.setOutputEnabled(true);
    // The search is case-sensitive: "$x$" finds nothing and leaves both "$X$" for the next call,
    // which replaces the two of them.
    context.replaceInOutput(QStringLiteral("$x$"), QStringLiteral("case counts"));
    context.replaceInOutput(QStringLiteral("$X$"), QStringLiteral("1"));
    QCOMPARE(context.output(), QStringLiteral("a 1 b 1"));
}

// Marking a place adds nothing to the text; it notes the current end as a position. Each row is a
// small script of steps, and the expected text follows from how the noted positions shift with
// every fill.
void TestHtmlGenerationContext::placeholders_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    // The keys whose places the text no longer reaches.
    QTest::addColumn<QStringList>("cut");

    // "+text" appends, "-text" replaces the whole text, "@key" marks,
    // "=key:text" fills.
    QTest::newRow("filled where marked, not where the key's text stands")
        << QStringList{"+<head>", "@CSS", "+$CSS$ in content", "=CSS:<style/>"}
        << "<head><style/>$CSS$ in content" << QStringList();
    // The text is "abc" with one at 1 and two at 2. Filling one with "11" gives "a11bc" and must
    // push two to 4, so that "22" lands after the b.
    QTest::newRow("a later place moves with the inserted text")
        << QStringList{"+a", "@one", "+b", "@two", "+c", "=one:11", "=two:22"}
        << "a11b22c" << QStringList();
    QTest::newRow("filled in the other order")
        << QStringList{"+a", "@one", "+b", "@two", "+c", "=two:22", "=one:11"}
        << "a11b22c" << QStringList();
    // Both places stand at 1. Once the first is filled with "1", the second has moved to 2, which
    // gives "a12b".
    QTest::newRow("two places at one spot keep their order")
        << QStringList{"+a", "@one", "@two", "+b", "=one:1", "=two:2"} << "a12b" << QStringList();
    // A place at the very spot of a fill moves behind the inserted text, even if it was marked
    // first. After two is filled with "2", one stands at 2, so its "1" follows: the order of
    // filling decides, not the order of marking.
    QTest::newRow("two places at one spot filled the other way")
        << QStringList{"+a", "@one", "@two", "+b", "=two:2", "=one:1"} << "a21b" << QStringList();
    // CSS stands at 6, RUNTIME and HEAD at 13, START at 20. The 8 characters of the style push the
    // later ones to 21, 21 and 28, the 9 of the script move HEAD to 30 and START to 37, and the 13
    // of the head files bring START to 50.
    QTest::newRow("a page's four late places, out of order")
        << QStringList{"+<head>", "@CSS", "+<link/>", "@RUNTIME", "@HEAD", "+<meta/>", "@START",
                       "+</head><body/>", "=CSS:<style/>", "=RUNTIME:<script/>",
                       "=HEAD:<head-files/>", "=START:<start/>"}
        << "<head><style/><link/><script/><head-files/><meta/><start/></head><body/>"
        << QStringList();
    // Positions noted after a fill count the inserted text: once "a1b" stands, two is marked at 3
    // and three, after the c, at 4.
    QTest::newRow("a place marked after a fill")
        << QStringList{"+a", "@one", "+b", "=one:1", "@two", "+c", "@three", "=three:3",
                       "=two:2"}
        << "a1b2c3" << QStringList();
    // Here the fills come in two groups with an append between them. The place left open shares
    // its spot with one, moves to 2 when one is filled, and is not disturbed by the fill of two or
    // by the append behind it.
    QTest::newRow("a place left for later moves with the fills")
        << QStringList{"+a", "@one", "@later", "+b", "@two", "=one:1", "=two:2", "+c",
                       "=later:L"}
        << "a1Lb2c" << QStringList();
    // A filled place is used up: the second fill for the same key reports failure and leaves the
    // text alone.
    QTest::newRow("a place is filled once")
        << QStringList{"+a", "@one", "=one:1", "=one:2"} << "a1" << QStringList();
    QTest::newRow("unknown key") << QStringList{"+a", "=none:1"} << "a" << QStringList();
    // A key without a place must not stop the others. Made at once, the two fills report failure
    // as a whole, yet one is still filled.
    QTest::newRow("an unknown key among known ones")
        << QStringList{"+a", "@one", "+b", "=none:0", "=one:1"} << "a1b" << QStringList();
    // The place end is noted at 3, then the text is cut to "a". Appending "d" makes it 2 long,
    // still short of 3, so the fill of end fails and adds nothing, while one, marked at 1 after
    // the cut, works as usual.
    QTest::newRow("a place beyond a text made shorter")
        << QStringList{"+abc", "@end", "-a", "@one", "+d", "=end:E", "=one:1"} << "a1d"
        << QStringList{"end"};
}

// Interprets the steps of a row twice on fresh contexts, the second time holding fills back so
// that neighbours go into a single fillPlaceholders() call. Besides the final text, the result
// reported by every call is compared.
void TestHtmlGenerationContext::placeholders()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(QStringList, cut);

    // One by one, then with each run of consecutive fills made at once,
    // which must give the same page and fail as often.
    for (const bool atOnce : {false, true}) {
        HTMLGenerationContext context(nullptr, QStringLiteral("index.wpml"));
        QStringList filled;
        QVector<QPair<QString, QStringList>> fills;
        bool fillsDone = true;
        // Makes the fills held back so far in one call, which has to report success exactly when
        // each of them could be made. Resetting the list and the flag starts the next group. With
        // an empty list it does nothing, so it can be called before any step, and in the
        // one-by-one pass it has no effect.
        const auto fillAtOnce = [&] {
            if (fills.isEmpty())
                return;
            QCOMPARE(context.fillPlaceholders(fills), fillsDone);
            fills.clear();
            fillsDone = true;
        };
        for (const QString &step : steps) {
            const QString argument = step.mid(1);
            // A step that appends, replaces or marks depends on the text as it stands, so fills
            // held back must be made before it. Otherwise a row such as "=one:1", "@two" would
            // mark the second place at the wrong position.
            if (!step.startsWith(QLatin1Char('=')))
                fillAtOnce();
            if (step.startsWith(QLatin1Char('+'))) {
                context.append(argument);
            } else if (step.startsWith(QLatin1Char('-'))) {
                context.replaceOutput(argument);
            } else if (step.startsWith(QLatin1Char('@'))) {
                context.markPlaceholder(argument);
            } else {
                const QString key = argument.section(QLatin1Char(':'), 0, 0);
                // Everything after the first colon belongs to the text, so a filling may contain
                // colons, while a key may not.
                const QString text = argument.section(QLatin1Char(':'), 1);
                // A fill is expected to succeed if the key has not been tried before, its place is
                // not cut off and the row marks it. The mark is looked for anywhere in the row, so
                // a row has to mark a key before filling it for this to hold.
                const bool fits = !filled.contains(key) && !cut.contains(key)
                                  && steps.contains(QLatin1Char('@') + key);
                if (atOnce) {
                    // In two parts, the first of them the text's first half.
                    fills.append({key, {text.left(text.size() / 2), text.mid(text.size() / 2)}});
                    fillsDone = fillsDone && fits;
                } else {
                    QCOMPARE(context.fillPlaceholder(key, text), fits);
                }
                // The key is added after the expectation is computed. Added earlier, even the
                // first fill of a key would be expected to fail.
                filled.append(key);
            }
        }
        // Many rows end in fills, and no further step comes to release them, so the last group is
        // made here before the text is compared.
        fillAtOnce();
        QCOMPARE(context.output(), expected);
    }
}

// Follows a page from opening to closing. Opening creates the missing folders "out" and "fr" and
// drops text gathered before, so that nothing from earlier leaks into the page.
void TestHtmlGenerationContext::outputFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/out/fr/page.html");
    HTMLGenerationContext context(nullptr, QStringLiteral("index.wpml"));
    context.append(QStringLiteral("before opening"));
    QVERIFY(context.openOutputFile(path));
    QVERIFY(context.output().isEmpty());
    context.append(QStringLiteral("Café <b>\nnext line\n"));
    QVERIFY(context.closeOutputFile());
    // UTF-8 without byte-order mark, line feeds as they stand.
    QCOMPARE(TestFiles::readText(path), QStringLiteral("Café <b>\nnext line\n").toUtf8());
    // Closing leaves the text in memory, where it can still be read after the file is written.
    QCOMPARE(context.output(), QStringLiteral("Café <b>\nnext line\n"));

    // Closing again writes nothing more.
    context.append(QStringLiteral("after"));
    QVERIFY(context.closeOutputFile());
    QCOMPARE(TestFiles::readText(path), QStringLiteral("Café <b>\nnext line\n").toUtf8());
}

// With the output off, opening is refused before anything is touched: no folder appears and the
// gathered text survives. Closing then succeeds, because no file is pending.
void TestHtmlGenerationContext::outputFileWithOutputOff()
{
    QTemporaryDir dir;
    HTMLGenerationContext context(nullptr, QStringLiteral("index.wpml"));
    context.append(QStringLiteral("kept"));
    context.setOutputEnabled(false);
    QVERIFY(!context.openOutputFile(dir.path() + QStringLiteral("/new/page.html")));
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/new")));
    QCOMPARE(context.output(), QStringLiteral("kept"));
    QVERIFY(context.closeOutputFile());
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/new")));
}

void TestHtmlGenerationContext::outputFileThatCannotBeOpened()
{
    QTemporaryDir dir;
    // A plain file occupies the name of the folder the page would need, which makes creating that
    // folder fail on any platform without playing with permissions.
    QVERIFY(TestFiles::writeText(dir.path() + QStringLiteral("/out"), "a file, not a folder"));
    HTMLGenerationContext context(nullptr, QStringLiteral("index.wpml"));
    context.append(QStringLiteral("kept"));
    QVERIFY(!context.openOutputFile(dir.path() + QStringLiteral("/out/page.html")));
    // The text may be dropped only once the file is really open; a failed opening leaves it as it
    // was.
    QCOMPARE(context.output(), QStringLiteral("kept"));
    QVERIFY(!context.openOutputFile(QString()));
    // Nothing was open: nothing to write.
    QVERIFY(context.closeOutputFile());
}

void TestHtmlGenerationContext::outputFileThatCannotBeWritten()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/out");
    HTMLGenerationContext context(nullptr, QStringLiteral("index.wpml"));
    QVERIFY(context.openOutputFile(folder + QStringLiteral("/page.html")));
    context.append(QStringLiteral("text"));
    // The folder goes while the page is being written.
    QVERIFY(QDir(folder).removeRecursively());
    // A failure that shows only at the end must come back as the result of closing, since the
    // appends before it report nothing.
    QVERIFY(!context.closeOutputFile());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/page.html")));
}

// A context that goes out of scope with its file still open must discard the new text. The
// published page stays readable and unchanged both during the writing and after it.
void TestHtmlGenerationContext::unclosedFileKeepsTheOldOne()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/page.html");
    QVERIFY(TestFiles::writeText(path, "published"));
    {
        // The inner scope ends the context's life without closeOutputFile(), as happens when a
        // generation is abandoned.
        HTMLGenerationContext context(nullptr, QStringLiteral("index.wpml"));
        QVERIFY(context.openOutputFile(path));
        context.append(QStringLiteral("half a docu"));
        QCOMPARE(TestFiles::readText(path), QByteArray("published"));
    }
    QCOMPARE(TestFiles::readText(path), QByteArray("published"));
    // Hidden files are listed too, so a leftover partial file next to the page would be noticed,
    // whatever its name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("page.html")});
}

// Expected lists hold the class name itself, the groups tied to that class, the groups the
// component asks for and those that these groups need in turn. They are sorted by character code,
// each entry once, so a new row must be written in that order.
void TestHtmlGenerationContext::componentLibraryGroups_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("ownGroups");
    QTest::addColumn<QStringList>("recorded");

    QTest::newRow("form") << "TrelmDataForm" << QStringList()
                          << QStringList{"COMMON_PHP", "DIALOG", "FORM", "TrelmDataForm"};
    QTest::newRow("contact form") << "TrelmDataContactForm" << QStringList()
                                  << QStringList{"COMMON_PHP", "DIALOG", "FORM",
                                                 "TrelmDataContactForm"};
    QTest::newRow("photo album") << "TrelmDataPhotoAlbum" << QStringList()
                                 << QStringList{"FANCYBOX", "GALLERY", "TrelmDataPhotoAlbum"};
    QTest::newRow("video") << "TrelmDataVideo" << QStringList()
                           << QStringList{"FLASH", "MULTIMEDIA", "TrelmDataVideo"};
    QTest::newRow("sound") << "TrelmDataSound" << QStringList()
                           << QStringList{"FLASH", "MULTIMEDIA", "TrelmDataSound"};
    QTest::newRow("site search") << "TrelmDataSearchEngine" << QStringList()
                                 << QStringList{"DIALOG", "SEARCH", "TrelmDataSearchEngine"};
    QTest::newRow("menu") << "TrelmDataDynMenu" << QStringList()
                          << QStringList{"DYNMENU", "TrelmDataDynMenu"};
    // The list is not simply groups first: "VIDEOJS" sorts behind "TrelmDataVideoV4" because V
    // comes after T.
    QTest::newRow("player video") << "TrelmDataVideoV4" << QStringList()
                                  << QStringList{"FLASH", "MULTIMEDIA", "TrelmDataVideoV4",
                                                 "VIDEOJS"};
    QTest::newRow("map") << "TrelmDataGoogleMap" << QStringList()
                         << QStringList{"GOOGLEMAP", "TrelmDataGoogleMap"};
    QTest::newRow("flash") << "TrelmDataFlash" << QStringList()
                           << QStringList{"FLASH", "TrelmDataFlash"};
    QTest::newRow("shop cart") << "TrelmDataPrestaShopCart" << QStringList()
                               << QStringList{"PRESTASHOP", "TrelmDataPrestaShopCart"};
    QTest::newRow("rich text: class name only")
        << "TrelmDataRichText" << QStringList() << QStringList{"TrelmDataRichText"};
    // One requested group can pull in others. BLOG alone brings ADMIN, COMMON_PHP, CRITICAL_PHP
    // and DIALOG; the next row, the same class without a request, records nothing but the class
    // name.
    QTest::newRow("button linking to the blog")
        << "TrelmDataButton" << QStringList{"BLOG"}
        << QStringList{"ADMIN", "BLOG", "COMMON_PHP", "CRITICAL_PHP", "DIALOG", "TrelmDataButton"};
    QTest::newRow("button linking to a page")
        << "TrelmDataButton" << QStringList() << QStringList{"TrelmDataButton"};
    // EMARKET brings COMMON_PHP, CRITICAL_PHP and DIALOG, whereas FANCYBOX is there because the
    // component asks for it itself.
    QTest::newRow("image in a lightbox linking to the cart")
        << "TrelmDataImage" << QStringList{"FANCYBOX", "EMARKET"}
        << QStringList{"COMMON_PHP", "CRITICAL_PHP", "DIALOG", "EMARKET", "FANCYBOX",
                       "TrelmDataImage"};
}

void TestHtmlGenerationContext::componentLibraryGroups()
{
    QFETCH(QString, className);
    QFETCH(QStringList, ownGroups);
    QFETCH(QStringList, recorded);

    // The run is declared before the page that points to it, so it is destroyed after it. The null
    // arguments stand for no project and no generation, which this collection has to cope with.
    GlobalHTMLGenerationContext run(nullptr, nullptr);
    HTMLGenerationContext page(&run, QStringLiteral("index.wpml"));
    const NamedComponent component(className, ownGroups);
    page.collectLibraryGroups(&component);
    QCOMPARE(page.libraryGroups(), recorded);
    QCOMPARE(run.libraryGroups(), recorded);

    // The static form records the same.
    GlobalHTMLGenerationContext otherRun(nullptr, nullptr);
    HTMLGenerationContext otherPage(&otherRun, QStringLiteral("index.wpml"));
    GlobalHTMLGenerationContext::collectLibraryGroups(&otherPage, &component);
    QCOMPARE(otherPage.libraryGroups(), recorded);
}

void TestHtmlGenerationContext::shopCurrencyLibraryGroups_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("siteHasFolder");
    QTest::addColumn<QStringList>("recorded");

    const QStringList shop{"COMMON_PHP", "CRITICAL_PHP", "DIALOG", "EMARKET", "FANCYBOX",
                           "TrelmDataMarketPlace"};
    QStringList brazilian = shop;
    // Index 5 is the slot between "FANCYBOX" and "TrelmDataMarketPlace", which keeps the list
    // sorted. If the shop's list changes, this index has to be checked.
    brazilian.insert(5, QStringLiteral("MARKET_PAGSEGURO"));
    // The blanks around the code are deliberate: the currency must be recognised in spite of them.
    const QByteArray real("<currency_code val=\" BRL \"/>");
    QTest::newRow("real") << real << true << brazilian;
    QTest::newRow("euro") << QByteArray("<currency_code val=\"EUR\"/>") << true << shop;
    QTest::newRow("no shop settings") << QByteArray() << true << shop;
    // Not the settings lying in the working folder.
    QTest::newRow("site without folder") << real << false << shop;
}

// The groups of a shop depend on a currency read from market_settings.xml in the site's root
// folder. The test writes that file, or leaves it out, and then collects the groups of a real shop
// component.
void TestHtmlGenerationContext::shopCurrencyLibraryGroups()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, siteHasFolder);
    QFETCH(QStringList, recorded);

    QTemporaryDir dir;
    const QString workingFolder = QDir::currentPath();
    // The temporary folder becomes the working folder, so that a site without a root folder has a
    // settings file within reach of a relative path. The row without a folder then proves that it
    // is not picked up.
    QVERIFY(QDir::setCurrent(dir.path()));
    WebProject project;
    if (siteHasFolder)
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    if (!settings.isEmpty())
        QVERIFY(TestFiles::writeText(dir.path() + QStringLiteral("/market_settings.xml"),
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MarketOptions>"
                                         + settings + "</MarketOptions>\n"));
    GlobalHTMLGenerationContext run(&project, nullptr);
    HTMLGenerationContext page(&run, QStringLiteral("shop.wpml"));
    const TrelmDataMarketPlace shopComponent;
    page.collectLibraryGroups(&shopComponent);
    // The working folder belongs to the whole process. It is set back before the comparison,
    // because a failing QCOMPARE leaves the function at once and the following tests would
    // otherwise run in a folder that is gone.
    QVERIFY(QDir::setCurrent(workingFolder));
    QCOMPARE(page.libraryGroups(), recorded);
}

// Two pages share one run: a page knows just its own groups, the run holds the union of both.
// Names are compared with their letter case, and an empty name is neither stored nor found.
void TestHtmlGenerationContext::libraryGroupsOfTheRun()
{
    GlobalHTMLGenerationContext run(nullptr, nullptr);
    HTMLGenerationContext first(&run, QStringLiteral("a.wpml"));
    HTMLGenerationContext second(&run, QStringLiteral("b.wpml"));
    first.addLibraryGroup(QStringLiteral("SEARCH"));
    first.addLibraryGroup(QString());
    second.addLibraryGroup(QStringLiteral("ADMIN"));
    second.addLibraryGroup(QStringLiteral("TrelmDataImage"));
    second.addLibraryGroup(QStringLiteral("SEARCH"));

    QCOMPARE(first.libraryGroups(), QStringList{QStringLiteral("SEARCH")});
    QVERIFY(!first.hasLibraryGroup(QStringLiteral("ADMIN")));
    QVERIFY(!first.hasLibraryGroup(QStringLiteral("search")));
    QVERIFY(!first.hasLibraryGroup(QString()));
    // Upper-case group names before class names, each name once.
    QCOMPARE(run.libraryGroups(),
             (QStringList{QStringLiteral("ADMIN"), QStringLiteral("SEARCH"),
                          QStringLiteral("TrelmDataImage")}));
    QVERIFY(run.hasLibraryGroup(QStringLiteral("ADMIN")));
    QVERIFY(!run.hasLibraryGroup(QString()));
    // Recording the SEARCH group does not set this flag; the two are kept apart.
    QVERIFY(!run.searchEngineUsed);
}

// A page takes preview state, generation and project from its run, and the run takes the preview
// state from its generation. If a link is absent, the answer is no preview and a null pointer, not
// a crash.
void TestHtmlGenerationContext::runPreviewAndProject()
{
    WebProject project;
    GenerationRun preview(&project, QStringLiteral("/tmp/out/"), true);
    HTMLGenerationContext page(&preview.global, QStringLiteral("index.wpml"));
    QVERIFY(page.isPreview());
    QVERIFY(preview.global.isPreview());
    QCOMPARE(page.generation(), &preview.generation);
    QCOMPARE(page.project(), &project);

    GenerationRun publication(&project, QStringLiteral("/tmp/out/"), false);
    HTMLGenerationContext published(&publication.global, QStringLiteral("index.wpml"));
    QVERIFY(!published.isPreview());

    // Without a run.
    HTMLGenerationContext alone(nullptr, QStringLiteral("index.wpml"));
    QVERIFY(!alone.isPreview());
    QCOMPARE(alone.generation(), nullptr);
    QCOMPARE(alone.project(), nullptr);
    // A project alone does not make a preview; without a generation the run answers no.
    GlobalHTMLGenerationContext noRun(&project, nullptr);
    QVERIFY(!noRun.isPreview());
    // Nothing recorded reaches a missing run.
    alone.addLibraryGroup(QStringLiteral("FORM"));
    QVERIFY(alone.hasLibraryGroup(QStringLiteral("FORM")));
}

// A template context made from a page takes over its language settings, name, project and offset.
// Different values for language, key and translation make a mix-up of the three visible.
void TestHtmlGenerationContext::templateContextCopiesThePage()
{
    WebProject project;
    GenerationRun run(&project, QStringLiteral("/tmp/out/"), true);
    HTMLGenerationContext page(&run.global, QStringLiteral("contact.wpml"));
    page.setLanguage(QStringLiteral("de"), QStringLiteral("fr"));
    page.setTranslationLanguage(QStringLiteral("en"));
    page.setPositionOffset(3, 200);

    const HTMLElementTemplateContext copy(&page);
    QCOMPARE(copy.language(), QStringLiteral("de"));
    QCOMPARE(copy.languageKey(), QStringLiteral("fr"));
    QCOMPARE(copy.translationLanguage(), QStringLiteral("en"));
    QCOMPARE(copy.pageName(), QStringLiteral("contact.wpml"));
    QCOMPARE(copy.project(), &project);
    QCOMPARE(copy.positionOffset(), QPoint(3, 200));
    QVERIFY(copy.isPreview());
    // The two kinds of preview exclude each other here: a copy of a page in a preview run is a
    // preview but not an internal one, while a context made without a page is the reverse.
    QVERIFY(!copy.isInternalPreview());
    QCOMPARE(copy.templateDepth(), 0);
    QCOMPARE(copy.pageContext(), &page);

    // The editor's own rendering.
    const HTMLElementTemplateContext editor;
    QVERIFY(editor.isInternalPreview());
    QVERIFY(!editor.isPreview());
    QCOMPARE(editor.positionOffset(), QPoint());
    QCOMPARE(editor.pageContext(), nullptr);
    // Without a page or a project given, the context falls back to the current project.
    QCOMPARE(editor.project(), WebProject::current());
    const HTMLElementTemplateContext ofProject(&project);
    QCOMPARE(ofProject.project(), &project);
    QVERIFY(ofProject.isInternalPreview());
}

// Rules added through a template context are appended to the CSS of the page it was made from,
// behind what is there already. addCss() and appendCss() both end up in the same text, in call
// order.
void TestHtmlGenerationContext::templateContextCss()
{
    HTMLGenerationContext page(nullptr, QStringLiteral("index.wpml"));
    page.pageCss = QStringLiteral("#page{}");
    HTMLElementTemplateContext element(&page);
    element.addCss(QStringLiteral("#a{color:red}"));
    element.appendCss(QStringLiteral("#b{}"));
    QCOMPARE(page.pageCss, QStringLiteral("#page{}#a{color:red}#b{}"));

    // Without a page the rules reach no output.
    const HTMLGenerationContext &readOnly = page;
    HTMLElementTemplateContext ofConstPage(&readOnly);
    ofConstPage.addCss(QStringLiteral("#c{}"));
    HTMLElementTemplateContext editor;
    editor.addCss(QStringLiteral("#d{}"));
    QCOMPARE(page.pageCss, QStringLiteral("#page{}#a{color:red}#b{}"));
}

void TestHtmlGenerationContext::templatePlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Both LANG forms become the page's language, "de", and not its key, "fr". The login is
    // replaced by nothing, which leaves the two slashes side by side.
    QTest::newRow("every form")
        << "a/$trelm.LANG/$zu_var.LANG/$trelm.FTP_LOGIN/b" << "a/de/de//b";
    QTest::newRow("twice") << "$trelm.LANG-$trelm.LANG" << "de-de";
    QTest::newRow("other letter case stays")
        << "$TRELM.LANG $trelm.lang $ZU_VAR.LANG $trelm.ftp_login"
        << "$TRELM.LANG $trelm.lang $ZU_VAR.LANG $trelm.ftp_login";
    QTest::newRow("nothing to replace") << "plain" << "plain";
}

// The context itself is const: replacePlaceholders() changes the string passed to it, so the
// fetched text is both input and result.
void TestHtmlGenerationContext::templatePlaceholders()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    HTMLGenerationContext page(nullptr, QStringLiteral("index.wpml"));
    page.setLanguage(QStringLiteral("de"), QStringLiteral("fr"));
    const HTMLElementTemplateContext context(&page);
    context.replacePlaceholders(text);
    QCOMPARE(text, expected);
}

// A marker has the form "#_NAME_(number)#" with a whole number, which may be negative. It is
// replaced by that number plus the given value or, in integer mode, by the value alone. Whatever
// does not fit the form exactly stays as it is.
void TestHtmlGenerationContext::numericPlaceholders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("integerMode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("own number") << "ZU_POSITIONX" << "left:#_ZU_POSITIONX_(120)#px;" << 0 << false
                                << "left:120px;";
    QTest::newRow("number plus value") << "ZU_POSITIONX" << "#_ZU_POSITIONX_(120)#" << 15 << false
                                       << "135";
    QTest::newRow("negative") << "ZU_POSITIONX" << "#_ZU_POSITIONX_(-3)#" << 0 << false << "-3";
    // The sum is written like a general floating-point number with six significant digits, so a
    // larger one switches to exponent form.
    QTest::newRow("six significant digits")
        << "ZU_POSITIONX" << "#_ZU_POSITIONX_(1234567)#" << 0 << false << "1.23457e+06";
    QTest::newRow("integer mode takes the value")
        << "ZU_ZINDEX" << "z-index:#_ZU_ZINDEX_(7)#;" << 10012 << true << "z-index:10012;";
    QTest::newRow("every occurrence, each number its own")
        << "ZU_POSITIONY" << "#_ZU_POSITIONY_(1)# #_ZU_POSITIONY_(12)# #_ZU_POSITIONY_(1)#" << 5
        << false << "6 17 6";
    QTest::newRow("fractional number stays")
        << "ZU_POSITIONX" << "#_ZU_POSITIONX_(12.5)#" << 1 << false << "#_ZU_POSITIONX_(12.5)#";
    QTest::newRow("other name stays")
        << "ZU_POSITIONX" << "#_ZU_POSITIONY_(4)# #_zu_positionx_(4)#" << 1 << true
        << "#_ZU_POSITIONY_(4)# #_zu_positionx_(4)#";
    QTest::newRow("no number stays") << "ZU_ROTATION" << "#_ZU_ROTATION_()#" << 0 << false
                                     << "#_ZU_ROTATION_()#";
    QTest::newRow("sign without digits stays")
        << "ZU_ROTATION" << "#_ZU_ROTATION_(-)# #_ZU_ROTATION_(--1)#" << 2 << false
        << "#_ZU_ROTATION_(-)# #_ZU_ROTATION_(--1)#";
    // The first opening is not followed by a number, so the search has to resume inside it. The
    // second opening is complete, and 4 plus 1 gives the 5 that stands behind the leftover text.
    QTest::newRow("marker inside an unfinished one")
        << "ZU_POSITIONX" << "#_ZU_POSITIONX_(#_ZU_POSITIONX_(4)# end" << 1 << false
        << "#_ZU_POSITIONX_(5 end";
    QTest::newRow("replaced numbers are not taken again")
        << "ZU_ZINDEX" << "#_ZU_ZINDEX_(1)##_ZU_ZINDEX_(2)#" << 2 << true << "22";
}

void TestHtmlGenerationContext::numericPlaceholders()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, integerMode);
    QFETCH(QString, expected);

    HTMLElementTemplateContext::replaceNumericPlaceholders(name, text, value, integerMode);
    QCOMPARE(text, expected);
}

// The rows of this table have to hold for one call with the whole list as well as for one call per
// name in list order. That makes the list order part of the result wherever markers touch or nest.
void TestHtmlGenerationContext::numericPlaceholdersAtOnce_data()
{
    QTest::addColumn<QStringList>("placeholders");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // "name:value", in integer mode with "=" for ":".
    const QStringList placement{"ZU_POSITIONX:1", "ZU_POSITIONY:10", "ZU_ZINDEX=100",
                                "ZU_ROTATION:0"};
    // The values are added to the numbers in the text: 40 plus 1 is 41, -60 plus 10 is -50, 45
    // plus 0 stays 45. The z-index, in integer mode, ignores its 2 and becomes 100.
    QTest::newRow("a component's four markers")
        << placement
        << "left:#_ZU_POSITIONX_(40)#px;top:#_ZU_POSITIONY_(-60)#px;z-index:#_ZU_ZINDEX_(2)#;"
           "rotate(#_ZU_ROTATION_(45)#deg);left:#_ZU_POSITIONX_(40)#px"
        << "left:41px;top:-50px;z-index:100;rotate(45deg);left:41px";
    QTest::newRow("none") << placement << "#fff #_ZU_OTHER_(1)# #_" << "#fff #_ZU_OTHER_(1)# #_";
    // "ZU_POS" must not match inside "ZU_POSITIONX": a name counts only with the "_(" right behind
    // it. So the first marker gives 1 plus 2 and the second 1 plus 1.
    QTest::newRow("a name that is the start of another's")
        << QStringList{"ZU_POS:1", "ZU_POSITIONX:2"} << "#_ZU_POSITIONX_(1)# #_ZU_POS_(1)#"
        << "3 2";
    QTest::newRow("markers cut by the text's end")
        << placement << "#_ZU_POSITIONX_(1)# #_ZU_POSITIONY_(2)" << "2 #_ZU_POSITIONY_(2)";
    QTest::newRow("an opening at the text's end")
        << placement << "#_ZU_ZINDEX_(7)##_ZU_ROTATION_(" << "100#_ZU_ROTATION_(";
    QTest::newRow("a name at the text's end") << placement << "#_ZU_POSITIONX_(3)# #_ZU_POSITIONX"
                                              << "4 #_ZU_POSITIONX";
    // Where a name's replacement makes or unmakes another's marker, the
    // names are replaced one after the other.
    QTest::newRow("markers sharing a '#'")
        << placement << "#_ZU_POSITIONY_(2)#_ZU_POSITIONX_(1)#" << "#_ZU_POSITIONY_(2)2";
    // The inner marker becomes 5, which completes "#_ZU_POSITIONY_(5)#"; adding 10 gives 15.
    QTest::newRow("a replaced number that makes a later name's marker")
        << placement << "#_ZU_POSITIONY_(#_ZU_POSITIONX_(4)#)#" << "15";
    // The inner 2 becomes 3 and joins the 1 before it to 13, and 13 plus 10 is 23.
    QTest::newRow("a replaced number that makes a marker with the digits before it")
        << placement << "#_ZU_POSITIONY_(1#_ZU_POSITIONX_(2)#)#" << "23";
    // The inner 4 becomes 5 and forms 52 with the digit behind it, hence 62, the same as for the
    // marker that held 52 from the start.
    QTest::newRow("a replaced number that makes a marker with the digits after it")
        << placement << "#_ZU_POSITIONY_(#_ZU_POSITIONX_(4)#2)# #_ZU_POSITIONY_(52)#"
        << "62 62";
}

void TestHtmlGenerationContext::numericPlaceholdersAtOnce()
{
    QFETCH(QStringList, placeholders);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QVector<HTMLElementTemplateContext::NumericPlaceholder> list;
    for (const QString &placeholder : placeholders) {
        // The separator carries the mode: "ZU_ZINDEX=100" is split at '=' and replaces the number,
        // "ZU_POSITIONX:1" is split at ':' and is added to it.
        const bool integerMode = placeholder.contains(QLatin1Char('='));
        const QStringList parts = placeholder.split(integerMode ? QLatin1Char('=') : QLatin1Char(':'));
        list.append({parts.at(0), parts.at(1).toInt(), integerMode});
    }
    // Both forms change the string they are given, so each gets its own copy and starts from the
    // same text.
    QString atOnce = text;
    HTMLElementTemplateContext::replaceNumericPlaceholders(atOnce, list);
    QCOMPARE(atOnce, expected);
    // As each name replaced after the other.
    QString oneByOne = text;
    for (const HTMLElementTemplateContext::NumericPlaceholder &placeholder : qAsConst(list))
        HTMLElementTemplateContext::replaceNumericPlaceholders(placeholder.name, oneByOne,
                                                               placeholder.value,
                                                               placeholder.integerMode);
    QCOMPARE(oneByOne, expected);
}

// The test class is declared in this source file and not in a header, so the code moc generates
// for it has to be included here, after the declaration.
QUILLORA_TEST_GUILESS_MAIN(TestHtmlGenerationContext)
#include "tst_htmlgenerationcontext.moc"
