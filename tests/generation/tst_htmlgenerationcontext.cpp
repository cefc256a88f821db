/*
 * Exercises the buffer in which a page's HTML is collected and the settings that travel with it.
 * Text goes in through append(), places marked in it are filled later, and flushOutput() moves the
 * buffer into the file that openOutput() prepared. Library groups are kept per page and also reach
 * the shared run, while CSS added to an element reaches its page. Most tests pass a null run, so
 * the page context has to work by itself.
 */
#include "support/testcomponentdata.h"
#include "support/testfiles.h"

#include "generation/globalhtmlgenerationcontext.h"
#include "generation/htmlelementtemplatecontext.h"
#include "generation/htmlgenerationcontext.h"
#include "generation/projectgeneration.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestHtmlGenerationContext : public QObject
{
    Q_OBJECT

private slots:
    void outputSwitch();
    void placeholders_data();
    void placeholders();
    void outputFile();
    void outputFileThatCannotBeOpened();
    void unflushedFileKeepsTheOldOne();
    void libraryGroups();
    void reset();
    void languagesAndPreview();
    void elementCssReachesThePage();
};

void TestHtmlGenerationContext::outputSwitch()
{
    HTMLGenerationContext context(nullptr);
    QVERIFY(context.isOutputEnabled());
    context.append(QStringLiteral("a $X$ b $X$"));
    // While output is off, both appending and replacing must leave the buffer alone; the check two
    // steps below would show either.
    context.setOutputEnabled(false);
    context.append(QStringLiteral("lost"));
    context.replaceInOutput(QStringLiteral("$X$"), QStringLiteral("no"));
    QCOMPARE(context.output(), QStringLiteral("a $X$ b $X$"));
    context.setOutputEnabled(true);
    context.replaceInOutput(QStringLiteral("$x$"), QStringLiteral("case counts"));
    // Both places are replaced, not just the first. The try with $x$ before it must find nothing,
    // since the search minds the case.
    context.replaceInOutput(QStringLiteral("$X$"), QStringLiteral("1"));
    QCOMPARE(context.output(), QStringLiteral("a 1 b 1"));
}

void TestHtmlGenerationContext::placeholders_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    // "+text" appends, "@key" marks, "=key:text" fills.
    QTest::newRow("filled where marked, not where the key's text stands")
        << QStringList{"+<head>", "@CSS", "+$CSS$ in content", "=CSS:<style/>"}
        << "<head><style/>$CSS$ in content";
    // The text is abc with places at 1 and 2. Filling the first with 11 gives a11bc, and the
    // second place has to move from 2 to 4 to give a11b22c.
    QTest::newRow("a later place moves with the inserted text")
        << QStringList{"+a", "@one", "+b", "@two", "+c", "=one:11", "=two:22"}
        << "a11b22c";
    // Filling the later place first must leave the earlier one at 1, so both orders end in the
    // same text.
    QTest::newRow("filled in the other order")
        << QStringList{"+a", "@one", "+b", "@two", "+c", "=two:22", "=one:11"}
        << "a11b22c";
    // Both places are at 1. Filling the first has to push the second on to 2, or the result would
    // be a21b.
    QTest::newRow("two places at one spot keep their order")
        << QStringList{"+a", "@one", "@two", "+b", "=one:1", "=two:2"} << "a12b";
    QTest::newRow("a place is filled once")
        << QStringList{"+a", "@one", "=one:1", "=one:2"} << "a1";
    QTest::newRow("unknown key") << QStringList{"+a", "=none:1"} << "a";
}

void TestHtmlGenerationContext::placeholders()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);

    HTMLGenerationContext context(nullptr);
    QStringList filled;
    for (const QString &step : steps) {
        const QString argument = step.mid(1);
        if (step.startsWith(QLatin1Char('+'))) {
            context.append(argument);
        } else if (step.startsWith(QLatin1Char('@'))) {
            context.markPlaceholder(argument);
        } else {
            // The key ends at the first colon and the remainder is the text, which may hold
            // further colons.
            const QString key = argument.section(QLatin1Char(':'), 0, 0);
            const bool done = context.fillPlaceholder(key, argument.section(QLatin1Char(':'), 1));
            // A fill should succeed once for each marked key. The mark is looked for among all
            // steps, also later ones, so a row that expects success must mark a key before it
            // fills it.
            QCOMPARE(done, !filled.contains(key) && steps.contains(QLatin1Char('@') + key));
            filled.append(key);
        }
    }
    QCOMPARE(context.output(), expected);
}

void TestHtmlGenerationContext::outputFile()
{
    QTemporaryDir dir;
    // The folders out and fr do not exist yet, so opening has to create them.
    const QString path = dir.path() + QStringLiteral("/out/fr/page.html");
    HTMLGenerationContext context(nullptr);
    context.append(QStringLiteral("before opening"));
    QVERIFY(context.openOutput(path));
    QVERIFY(context.isOutputOpen());
    // A successful opening starts with an empty buffer: the text appended before does not get into
    // the file.
    QVERIFY(context.output().isEmpty());
    // The accented letter takes two bytes in UTF-8, so a file written in another encoding fails
    // the comparison.
    context.append(QStringLiteral("Café <b>"));
    QVERIFY(context.flushOutput());
    QVERIFY(!context.isOutputOpen());
    QCOMPARE(TestFiles::readText(path), QStringLiteral("Café <b>").toUtf8());

    // Flushing again writes nothing more; with output off no file opens.
    QVERIFY(context.flushOutput());
    context.setOutputEnabled(false);
    QVERIFY(!context.openOutput(dir.path() + QStringLiteral("/off.html")));
    QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/off.html")));
}

void TestHtmlGenerationContext::outputFileThatCannotBeOpened()
{
    QTemporaryDir dir;
    // A plain file named out stands where the folder is needed, so the folder cannot be created.
    QVERIFY(TestFiles::writeText(dir.path() + QStringLiteral("/out"), "a file, not a folder"));
    HTMLGenerationContext context(nullptr);
    context.append(QStringLiteral("kept"));
    QVERIFY(!context.openOutput(dir.path() + QStringLiteral("/out/page.html")));
    QVERIFY(!context.isOutputOpen());
    // A failed opening keeps the text collected so far, unlike a successful one, which clears it.
    QCOMPARE(context.output(), QStringLiteral("kept"));
    QVERIFY(!context.openOutput(QString()));
}

void TestHtmlGenerationContext::unflushedFileKeepsTheOldOne()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/page.html");
    QVERIFY(TestFiles::writeText(path, "published"));
    {
        // The inner block ends the context without a flush, as happens when a page is given up
        // halfway.
        HTMLGenerationContext context(nullptr);
        QVERIFY(context.openOutput(path));
        context.append(QStringLiteral("half a docu"));
        // The old content is still there while the new text is being collected, so the file is
        // replaced by the flush and not by the opening.
        QCOMPARE(TestFiles::readText(path), QByteArray("published"));
    }
    QCOMPARE(TestFiles::readText(path), QByteArray("published"));
    // Nothing else may remain in the folder, such as a temporary file from the abandoned output.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
}

void TestHtmlGenerationContext::libraryGroups()
{
    GlobalHTMLGenerationContext run(nullptr);
    HTMLGenerationContext first(&run);
    HTMLGenerationContext second(&run);
    // Of these three calls only the first adds something; an empty name and a repeated one are
    // ignored.
    first.addLibraryGroup(QStringLiteral("FORM"));
    first.addLibraryGroup(QString());
    first.addLibraryGroup(QStringLiteral("FORM"));
    QCOMPARE(first.libraryGroups(), QStringList{QStringLiteral("FORM")});

    TestPageComponent component;
    component.groups = QStringList{QStringLiteral("GALLERY"), QStringLiteral("FANCYBOX")};
    // The component's class name becomes a group ahead of the groups it lists itself. The null
    // component that follows adds nothing.
    second.collectLibraryGroups(&component);
    second.collectLibraryGroups(nullptr);
    QCOMPARE(second.libraryGroups(),
             (QStringList{QStringLiteral("TestPageComponent"), QStringLiteral("GALLERY"),
                          QStringLiteral("FANCYBOX")}));
    // Groups do not pass from one page to another, although both pages report to the same run.
    QVERIFY(!second.usesLibraryGroup(QStringLiteral("FORM")));
    // The run holds every page's groups.
    QCOMPARE(run.libraryGroups(),
             (QStringList{QStringLiteral("FORM"), QStringLiteral("TestPageComponent"),
                          QStringLiteral("GALLERY"), QStringLiteral("FANCYBOX")}));
}

void TestHtmlGenerationContext::reset()
{
    HTMLGenerationContext context(nullptr);
    // Each property is moved away from its starting value before reset(), so one that reset()
    // leaves out shows up in the checks.
    context.append(QStringLiteral("text"));
    context.setOutputEnabled(false);
    context.setPasswordProtected(true);
    context.setHeadFlag(false);
    context.setPositionOffset(3, 4);
    context.addLibraryGroup(QStringLiteral("FORM"));
    context.appendElementCss(QStringLiteral("#a{}"));
    context.reset();
    QVERIFY(context.isOutputEnabled());
    QVERIFY(!context.isPasswordProtected());
    QVERIFY(context.headFlag());
    QCOMPARE(context.positionOffset(), QPoint());
    QVERIFY(context.output().isEmpty());
    QVERIFY(context.libraryGroups().isEmpty());
    QVERIFY(context.elementCss().isEmpty());
}

void TestHtmlGenerationContext::languagesAndPreview()
{
    ProjectGeneration generation(QStringLiteral("/tmp/out/"));
    GlobalHTMLGenerationContext run(nullptr, &generation);
    // The last argument is true, yet isPreview() stays false until the generation's own setting is
    // changed.
    HTMLGenerationContext context(&run, QStringLiteral("index.wpml"), QStringLiteral("fr"), true);
    // The run decides.
    QVERIFY(!context.isPreview());
    generation.setPreview(true);
    QVERIFY(context.isPreview());
    QVERIFY(run.isPreview());

    // The two languages are separate: the page's may be empty while the translation language is
    // set, and the latter can be changed alone afterwards.
    context.setLanguage(QString(), QStringLiteral("en"));
    QCOMPARE(context.language(), QString());
    QCOMPARE(context.translationLanguage(), QStringLiteral("en"));
    context.setTranslationLanguage(QStringLiteral("de"));
    QCOMPARE(context.translationLanguage(), QStringLiteral("de"));

    // A run without a generation has nothing to ask and answers that it is no preview.
    GlobalHTMLGenerationContext noRun(nullptr);
    QVERIFY(!noRun.isPreview());
}

void TestHtmlGenerationContext::elementCssReachesThePage()
{
    HTMLGenerationContext page(nullptr);
    page.appendElementCss(QStringLiteral("#page{}"));
    // The element is tied to its page here. Each appendCss() adds the text to the element's own
    // CSS and behind what the page already holds.
    HTMLElementTemplateContext element(&page);
    element.appendCss(QStringLiteral("#a{color:red}"));
    element.appendCss(QStringLiteral("#b{}"));
    QCOMPARE(element.css(), QStringLiteral("#a{color:red}#b{}"));
    QCOMPARE(page.elementCss(), QStringLiteral("#page{}#a{color:red}#b{}"));

    // An element of the editor has no page to feed.
    HTMLElementTemplateContext editor;
    editor.appendCss(QStringLiteral("#c{}"));
    QCOMPARE(editor.css(), QStringLiteral("#c{}"));
    QCOMPARE(page.elementCss(), QStringLiteral("#page{}#a{color:red}#b{}"));
}

// This main function sets up a QCoreApplication, so the tests run without a display. The include
// below it is needed because a class with Q_OBJECT is declared in a source file, where its moc
// code has to be compiled in.
QTEST_GUILESS_MAIN(TestHtmlGenerationContext)
#include "tst_htmlgenerationcontext.moc"
