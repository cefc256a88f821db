/*
 * Checks the static text helpers of HelpSourceCompiler one at a time, then its page and table of
 * contents steps, then whole runs of generateHelpFile. HelpSources lays out a source tree in a
 * temporary folder, hands out a compiler for it and reads back what the compiler left in the work
 * folder. The compiler keeps state between calls: generatePage records titles, keywords and files,
 * and the table of contents looks its references up among those titles. Tests therefore generate
 * pages before they read or build sections. The full runs use small shell scripts as the
 * generator, so they check the project file and the reaction to the exit code, not a real help
 * file.
 */
#include "help/helpsourcecompiler.h"
#include "support/standinprogram.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The help sources of one language as a test writes them: S/<language>/
// holds the pages, S/ the table of contents, the project template and the
// files every help needs.
class HelpSources
{
public:
    explicit HelpSources(const QString &language = QStringLiteral("en"))
        : m_language(language)
    {
        // m_dir and m_language are both ready by the time the body runs, so the language folder
        // exists before a compiler is made, even in tests that write no page.
        QDir().mkpath(languageFolder());
    }
    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString languageFolder() const { return root() + QLatin1Char('/') + m_language; }
    // Gives the path without making the folder; compiler() does that. A test that builds its own
    // HelpSourceCompiler has to see to the folder itself.
    QString workFolder() const { return root() + QStringLiteral("/tmp"); }
    // Paths start at the root, not at the language folder: a page needs its "en/" in front, while
    // manual.toc and manual.qhp go without.
    bool write(const QString &relativePath, const QByteArray &content) const
    {
        return TestFiles::writeText(root() + QLatin1Char('/') + relativePath, content);
    }
    bool writeRequiredFiles() const
    {
        // The chain stops at the first write that fails. The template holds nothing but the file
        // list, so a test can look for its page there without the other placeholders in the way.
        return write(QStringLiteral("header.png"), "h") && write(QStringLiteral("headerright.png"), "r")
               && write(QStringLiteral("up.png"), "u")
               && write(QStringLiteral("documentation.css"), "body {}")
               && write(QStringLiteral("manual.qhp"), "<files>$$FILES</files>");
    }
    // A compiler for the language; the work folder exists.
    HelpSourceCompiler compiler(const QString &generator = QString()) const
    {
        // generatePage writes straight into the work folder, and many tests call it without going
        // through generateHelpFile, so the folder has to be there already.
        QDir().mkpath(workFolder());
        return HelpSourceCompiler(languageFolder(), workFolder(), generator, QString());
    }
    QString generated(const QString &name) const
    {
        QFile file(workFolder() + QLatin1Char('/') + name);
        // A file that can't be opened reads as a null string. A page that was not generated thus
        // shows up as a failed comparison in the test, not as an error here.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    // Removes the whole tree when the object goes. Tests declare their HelpSources before the
    // compiler, so the folders outlive the compiler that works in them.
    QTemporaryDir m_dir;
    QString m_language;
};

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestHelpSourceCompiler : public QObject
{
    Q_OBJECT

private slots:
    void aliasToUrl_data();
    void aliasToUrl();
    void applicationInfo_data();
    void applicationInfo();
    void parseElement_data();
    void parseElement();
    void normalizeSourcePage_data();
    void normalizeSourcePage();
    void balanceTags_data();
    void balanceTags();
    void pageTemplateHasItsPlaces();

    void tableOfContents_data();
    void tableOfContents();
    void filterByLocale_data();
    void filterByLocale();
    void titleFile();

    void pageOfATopic();
    void keywordsPointAtTheirPage();
    void imagesAreCopiedOnceAndNamedByFile();
    void imageFailures_data();
    void imageFailures();
    void linksAndComments();
    void aliasLeadingOutOfTheWorkFolderFails_data();
    void aliasLeadingOutOfTheWorkFolderFails();
    void virtualNodeListsItsChildren();
    void missingTableOfContents();

    void duplicateImageNames();
    void generatorOutcome_data();
    void generatorOutcome();
    void badLocaleIsSkipped();
    void projectPlaceholdersAreFilledOnce();
    void missingRequiredFile();
};

void TestHelpSourceCompiler::aliasToUrl_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("url");
    QTest::newRow("topic") << "general_manuelle_mail" << "general_manuelle_mail.html";
    QTest::newRow("anchor") << "intro#setup" << "intro.html#setup";
    // With nothing before the sign, the text after it becomes the page and the anchor stays empty:
    // "#setup" gives "setup.html#", in the same form as "intro#" below.
    QTest::newRow("anchor without topic") << "#setup" << "setup.html#";
    QTest::newRow("empty anchor") << "intro#" << "intro.html#";
    QTest::newRow("second anchor dropped") << "a#b#c" << "a.html#b";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("outside address") << "http://example.org/x" << "http://example.org/x";
    QTest::newRow("letter case of the scheme counts") << "HTTPpage" << "HTTPpage.html";
    // Capitals are not taken for an address, so this alias gets the suffix of a topic like any
    // page name.
    QTest::newRow("outside address in capitals") << "HTTP://x" << "HTTP://x.html";
    QTest::newRow("page name kept whole") << "page.html" << "page.html.html";
}

void TestHelpSourceCompiler::aliasToUrl()
{
    QFETCH(QString, alias);
    // QTEST compares with the "url" column of the current row, which is why that column is not
    // fetched.
    QTEST(HelpSourceCompiler::aliasToUrl(alias), "url");
}

void TestHelpSourceCompiler::applicationInfo_data()
{
    QTest::addColumn<QString>("applicationName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    // A digit that touches the name belongs to it, and the version falls back to "1.0". In the
    // next row the blank sets "4.3" apart, so it becomes the version.
    QTest::newRow("product") << "Quillora4" << "quillora4" << "1.0";
    QTest::newRow("with version") << "Quillora 4.3" << "quillora" << "4.3";
    QTest::newRow("no word character") << " ++ " << "++" << "1.0";
}

void TestHelpSourceCompiler::applicationInfo()
{
    QFETCH(QString, applicationName);
    const QString previous = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(applicationName);
    const QPair<QString, QString> info = HelpSourceCompiler::applicationInfo();
    // The application name is shared by the whole process. It is put back before the checks
    // because a failing QTEST leaves the function at once and would carry the changed name into
    // later tests.
    QCoreApplication::setApplicationName(previous);
    QTEST(info.first, "name");
    QTEST(info.second, "version");
}

void TestHelpSourceCompiler::parseElement_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<MarkupAttributes>("expected");
    QTest::newRow("rubrique") << "<rubrique alias=\"start\">Getting started</rubrique>"
                              << MarkupAttributes{{"alias", "start"}, {"ContentData", "Getting started"}};
    // Without a blank after the tag name nothing is read, not even the text: "Title" does not turn
    // up as ContentData.
    QTest::newRow("no blank after the name") << "<rubrique>Title</rubrique>" << MarkupAttributes();
    QTest::newRow("later attribute wins, values trimmed")
        << "<keyword name=\" a \" name=\"b;c\">" << MarkupAttributes{{"name", "b;c"}};
    // ContentData depends on the end tag. Here the attribute is read and "text" is left out.
    QTest::newRow("no end tag") << "<link alias=\"x\">text" << MarkupAttributes{{"alias", "x"}};
}

void TestHelpSourceCompiler::parseElement()
{
    QFETCH(QString, element);
    QFETCH(MarkupAttributes, expected);
    // The whole set is compared, so an attribute too many fails the row just as a missing one
    // does.
    QCOMPARE(HelpSourceCompiler::parseElement(element), expected);
}

void TestHelpSourceCompiler::normalizeSourcePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    // The quotes inside the escaped tag are decoded along with its angle brackets; otherwise the
    // attributes could not be read later.
    QTest::newRow("escaped rubrique")
        << "<p>&lt;rubrique alias=&quot;start&quot;&gt;Start&lt;/rubrique&gt;</p>"
        << "<p><rubrique alias=\"start\">Start</rubrique></p>";
    QTest::newRow("escaped keyword") << "&lt;keyword name=&quot;a;b&quot;/&gt;x"
                                     << "<keyword name=\"a;b\"/>x";
    QTest::newRow("image") << "<IMG SRC=\"a.png\">" << "<image alias=\"a.png\"/>";
    // An opening <img> gains the "/" it lacks, as in the row above; one that already ends in "/>"
    // must not get a second.
    QTest::newRow("closed image keeps one end")
        << "<img src=\"b/c.png\" width=\"3\" />" << "<image alias=\"b/c.png\" width=\"3\" />";
    QTest::newRow("anchor") << "<a href=\"intro\">In</a>" << "<link alias=\"intro\">In</link>";
    QTest::newRow("named anchor") << "<A name=\"x\">X</A>" << "<link name=\"x\">X</link>";
    QTest::newRow("body content") << "<html><body class=\"c\">inside</body></html>" << "inside";
    QTest::newRow("no body tags") << "<p>whole</p>" << "<p>whole</p>";
    // An end tag alone still cuts the page: what stands before it is kept and "after" is dropped.
    QTest::newRow("only the end tag") << "before</body>after" << "before";
    // With nothing between the tags, the page comes back as it was, tags included.
    QTest::newRow("empty body") << "<body></body>" << "<body></body>";
}

void TestHelpSourceCompiler::normalizeSourcePage()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    QCOMPARE(HelpSourceCompiler::normalizeSourcePage(page), expected);
}

void TestHelpSourceCompiler::balanceTags_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // Unmatched tags are taken out, not completed: the stray </p> and the open <b> both go and
    // their text stays.
    QTest::newRow("stray end and open start") << "</p>text<b>bold" << "textbold";
    QTest::newRow("open items") << "<ul><li>one<li>two" << "onetwo";
    QTest::newRow("last paragraph open") << "<p>one</p><p>two" << "<p>one</p>two";
    // These elements have no end tag in HTML, so they must not be counted as left open and
    // removed.
    QTest::newRow("empty elements stay") << "a<br>b<img src=\"x.png\"><hr>" << "a<br>b<img src=\"x.png\"><hr>";
    QTest::newRow("balanced, trimmed") << "  <p><b>x</b></p>\n" << "<p><b>x</b></p>";
    // Two openings and one end leave one pair; the surplus <div> goes.
    QTest::newRow("nested, one opening left") << "<div><div>x</div>" << "<div>x</div>";
    // Names match whatever their case: </p> closes <P>, which leaves </P> with nothing to close,
    // so it is removed.
    QTest::newRow("case of names") << "<P>x</p></P>" << "<P>x</p>";
}

void TestHelpSourceCompiler::balanceTags()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(HelpSourceCompiler::balanceTags(html), expected);
}

void TestHelpSourceCompiler::pageTemplateHasItsPlaces()
{
    const QString page = HelpSourceCompiler::pageTemplate();
    // The exact size and the line count (23 line ends make 24 pieces) pin the template's text. A
    // deliberate change to the template means changing these numbers too.
    QCOMPARE(page.size(), 1074);
    QCOMPARE(page.split(QLatin1Char('\n')).size(), 24);
    QCOMPARE(page.count(QLatin1String("$$title")), 2);
    QCOMPARE(page.count(QLatin1String("$$body")), 1);
    QCOMPARE(page.count(QLatin1String("$$charset")), 1);
    QVERIFY(page.startsWith("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\""));
}

void TestHelpSourceCompiler::tableOfContents_data()
{
    QTest::addColumn<QString>("toc");
    QTest::addColumn<QString>("expected");
    const QString section = QStringLiteral("<section title=\"%1\" locales=\"%2\"%3>");
    // Tabs give the level. A is at the top, B has A as its parent, and "#intro" takes its title
    // and page from the topic generated beforehand. The blank between "fr" and "de" becomes ";" in
    // the attribute, the same sign that separates sections in the expected text.
    QTest::newRow("reference two levels down, with locales")
        << "-A\n\t-B\n\t\t#intro |fr de"
        << "A|;B||A;Introduction|fr;de|intro.html|B";
    // The first character of a line is dropped as its marker whatever it is, so the second line
    // loses its "G".
    QTest::newRow("heading, and a marker that is a letter")
        << "-Getting started\nGetting started" << "Getting started|;etting started|";
    // The character just before the bar is dropped unseen. It is meant to be a blank: "-Title|fr"
    // comes out as "Titl", "-Title |fr" as "Title".
    QTest::newRow("character before the bar goes")
        << "-Title|fr\n-Title |fr" << "Titl|fr;Title|fr";
    QTest::newRow("unknown reference is a heading") << "#faq" << "faq|";
    // The title is looked up under the full alias. "intro" is known, "intro#setup" is not, so the
    // line becomes a heading with no page.
    QTest::newRow("anchor reference needs its own title")
        << "#intro#setup" << "intro#setup|";
    // B sits two tabs deep and still becomes a child of A. C has no parent field in the expected
    // text: it stands at the top beside A.
    QTest::newRow("levels 0, 2, 1") << "-A\n\t\t-B\n\t-C" << "A|;B||A;C|";
    QTest::newRow("bar with nothing after") << "-All |" << "All|";
    QTest::newRow("blank lines and carriage returns") << "\n-A\r\n  \n-B" << "A|;B|";
}

// Each section as "title|locales[|ref][|parent title]", parent given when
// the section is not at the top.
static QString describeSections(const QDomNode &node, QStringList &out)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        QStringList fields{element.attribute("title"), element.attribute("locales")};
        if (element.hasAttribute("ref"))
            fields << element.attribute("ref");
        // At the top, node is the document itself, which is no element; that is how a section
        // without a parent is told apart.
        if (node.isElement())
            fields << node.toElement().attribute("title");
        // Added before going down, so a section comes ahead of its children and the list follows
        // the order of the document.
        out << fields.join(QLatin1Char('|'));
        describeSections(child, out);
    }
    // The nested calls add to the same list and their return values are ignored; the outermost
    // call joins everything. The caller has to pass an empty list.
    return out.join(QLatin1Char(';'));
}

void TestHelpSourceCompiler::tableOfContents()
{
    QFETCH(QString, toc);
    QFETCH(QString, expected);
    HelpSources sources;
    HelpSourceCompiler compiler = sources.compiler();
    // Makes "intro" known under the title "Introduction". Without this page the "#intro" row would
    // give a plain heading.
    QVERIFY(compiler.generatePage(QStringLiteral("<rubrique alias=\"intro\">Introduction</rubrique>x")));
    QStringList described;
    QCOMPARE(describeSections(compiler.readTableOfContents(toc), described), expected);
}

void TestHelpSourceCompiler::filterByLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // "under fr" names no locale of its own but goes with its parent: dropping a section drops
    // everything beneath it. Sections without locales stay for every language.
    QTest::newRow("en") << "en" << "all|;all under|";
    QTest::newRow("fr") << "fr" << "all|;all under|;fr de|fr;de;under fr|";
    QTest::newRow("names compare exactly") << "FR" << "all|;all under|;upper|FR";
}

void TestHelpSourceCompiler::filterByLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    HelpSources sources;
    HelpSourceCompiler compiler = sources.compiler();
    QDomDocument document =
        compiler.readTableOfContents("-all\n\t-all under\n-fr de |fr de\n\t-under fr\n-upper |FR");
    // Changes the document in place, so the walk below sees what is left.
    HelpSourceCompiler::filterByLocale(document, locale);
    // Only which sections stay counts here.
    QStringList kept;
    // A lambda can't call itself by name through auto, so it is held in a std::function that it
    // captures by reference.
    std::function<void(const QDomNode &)> walk = [&](const QDomNode &node) {
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            kept << child.toElement().attribute("title") + "|" + child.toElement().attribute("locales");
            walk(child);
        }
    };
    walk(document);
    QCOMPARE(kept.join(QLatin1Char(';')), expected);
}

void TestHelpSourceCompiler::titleFile()
{
    HelpSources sources;
    // A line counts when splitting it at "=" leaves exactly two non-empty parts: "x==y" gives x
    // and y, while "a=b=c" and "novalue" are skipped. Blanks are kept, so "a = b" has the key "a "
    // with its blank. For a repeated key the later line wins.
    QVERIFY(sources.write("en/manual_keys.toc",
                          "intro=Introduction\na = b\na=b=c\nnovalue\nx==y\nintro=Later\n"));
    HelpSourceCompiler compiler = sources.compiler();
    QVERIFY(compiler.loadTitles());
    const QHash<QString, QString> expected{
        {"intro", "Later"}, {"a ", " b"}, {"x", "y"}};
    QCOMPARE(compiler.titles(), expected);

    HelpSources withoutFile;
    HelpSourceCompiler empty = withoutFile.compiler();
    // The title file is optional: without it loading succeeds and the table stays empty.
    QVERIFY(empty.loadTitles());
    QVERIFY(empty.titles().isEmpty());
}

void TestHelpSourceCompiler::pageOfATopic()
{
    HelpSources sources;
    HelpSourceCompiler compiler = sources.compiler();
    QVERIFY(compiler.generatePage(
        QStringLiteral("<rubrique alias=\"intro\">Introduction</rubrique>\nOne line of text.")));
    const QString page = sources.generated("intro.html");
    // Both hits come from the two $$title places of the template. A third would mean that the
    // rubrique had stayed in the body.
    QCOMPARE(page.count(QLatin1String("Introduction")), 2);
    QVERIFY(page.contains("<title>Introduction</title>"));
    QVERIFY(page.contains("<td>One line of text.</td>"));
    QVERIFY(page.contains("charset=utf-8"));
    QCOMPARE(compiler.titles().value("intro"), QStringLiteral("Introduction"));
    QCOMPARE(compiler.files(), QStringList{"<file>intro.html</file>"});

    // No rubrique: nothing recorded.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Can't find rubrique in"));
    QVERIFY(!compiler.generatePage(QStringLiteral("just text")));
    // Still the entry of the first page; the failed one added no file.
    QCOMPARE(compiler.files().size(), 1);
}

void TestHelpSourceCompiler::keywordsPointAtTheirPage()
{
    HelpSources sources;
    HelpSourceCompiler compiler = sources.compiler();
    QVERIFY(compiler.generatePage(QStringLiteral(
        "<rubrique alias=\"intro\">Intro</rubrique><keyword name=\"Start;Install;\"><br>"
        "<keyword name=\"R&D\"><br>text<br>more<br>")));
    // A name list is split at ";" and the empty piece after the last one gives no entry. Names are
    // put in lower case and escaped for XML, so "R&D" becomes "r&amp;d".
    QCOMPARE(compiler.keywords(),
             QStringList({"<keyword name=\"start\" ref=\"intro.html\" />",
                          "<keyword name=\"install\" ref=\"intro.html\" />",
                          "<keyword name=\"r&amp;d\" ref=\"intro.html\" />"}));
    // The breaks up to the one after the keywords go, and the last one.
    QVERIFY(sources.generated("intro.html").contains("<td>text<br>more</td>"));

    // Without a break after the keywords, the text keeps its breaks.
    QVERIFY(compiler.generatePage(QStringLiteral(
        "<rubrique alias=\"other\">Other</rubrique>a<br>b<br>c<keyword name=\"k\">d")));
    // The last break still goes, here the one between b and c, although text follows it. The one
    // between a and b stays.
    QVERIFY(sources.generated("other.html").contains("<td>a<br>bcd</td>"));
}

void TestHelpSourceCompiler::imagesAreCopiedOnceAndNamedByFile()
{
    HelpSources sources;
    QVERIFY(sources.write("en/shots/main.png", "main picture"));
    HelpSourceCompiler compiler = sources.compiler();
    QVERIFY(compiler.generatePage(QStringLiteral(
        "<rubrique alias=\"one\">One</rubrique><image alias=\"shots/main.png\" width=\"4\"/>")));
    // The second page gives the bare file name and still gets the picture from the "shots" folder:
    // images are looked up by file name across the language folder.
    QVERIFY(compiler.generatePage(QStringLiteral(
        "<rubrique alias=\"two\">Two</rubrique><image alias=\"main.png\"/>")));
    QVERIFY(sources.generated("one.html").contains("<img src=\"main.png\" width=\"4\"/>"));
    QCOMPARE(sources.generated("main.png"), QStringLiteral("main picture"));
    // The list gains an entry for each use, so main.png stands in it twice although both entries
    // mean one file.
    QCOMPARE(compiler.files(), QStringList({"<file>one.html</file>", "<file>main.png</file>",
                                            "<file>two.html</file>", "<file>main.png</file>"}));
}

void TestHelpSourceCompiler::imageFailures_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("warning");
    QTest::newRow("absolute") << "/etc/x.png" << "^Image file path is not relative:";
    QTest::newRow("address") << "http://example.invalid/x.png" << "^Image file path is not relative:";
    // The warning shows an empty path because the lookup found none; it does not repeat the name
    // that was asked for.
    QTest::newRow("found nowhere") << "nowhere.png" << "^Can't find/copy image:  \"\"";
}

void TestHelpSourceCompiler::imageFailures()
{
    QFETCH(QString, alias);
    QFETCH(QString, warning);
    HelpSources sources;
    HelpSourceCompiler compiler = sources.compiler();
    // Set before the call, since it applies to messages still to come. QtTest also fails the test
    // when an announced message does not arrive, so this checks the warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!compiler.generatePage(
        QStringLiteral("<rubrique alias=\"p\">P</rubrique><image alias=\"%1\"/>").arg(alias)));
}

void TestHelpSourceCompiler::linksAndComments()
{
    HelpSources sources;
    HelpSourceCompiler compiler = sources.compiler();
    // Link targets follow the aliasToUrl rules, and other attributes such as class are carried
    // over. "@@" turns the rest of its line into an HTML comment, and a single "@" inside it
    // becomes "-", so "@home" reads "-home".
    QVERIFY(compiler.generatePage(QStringLiteral(
        "<rubrique alias=\"p\">P</rubrique>"
        "<link alias=\"setup#proxy\" class=\"c\">Proxy</link> "
        "<link alias=\"http://example.invalid/\">Web</link>\n"
        "@@check this @home\n@@\nend")));
    const QString page = sources.generated("p.html");
    QVERIFY2(page.contains("<a href=\"setup.html#proxy\" class=\"c\">Proxy</a> "
                           "<a href=\"http://example.invalid/\">Web</a>\n"
                           "<!-- check this -home -->\n<!--  -->\nend"),
             qPrintable(page));
}

void TestHelpSourceCompiler::aliasLeadingOutOfTheWorkFolderFails_data()
{
    QTest::addColumn<QString>("alias");
    // The alias becomes a file name in the work folder, S/tmp, so "../outside" would land in
    // S/outside.html. That is the path checked in the test.
    QTest::newRow("parent") << "../outside";
    QTest::newRow("folder") << "sub/page";
    QTest::newRow("backslash") << "a\\b";
}

void TestHelpSourceCompiler::aliasLeadingOutOfTheWorkFolderFails()
{
    QFETCH(QString, alias);
    HelpSources sources;
    HelpSourceCompiler compiler = sources.compiler();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Topic alias names a file outside"));
    QVERIFY(!compiler.generatePage(QStringLiteral("<rubrique alias=\"%1\">T</rubrique>x").arg(alias)));
    QVERIFY(!QFile::exists(sources.root() + "/outside.html"));
    QVERIFY(compiler.files().isEmpty());
}

void TestHelpSourceCompiler::virtualNodeListsItsChildren()
{
    HelpSources sources;
    QVERIFY(sources.write("manual.toc", "-Guide\n\t#a\n\t#b\n-Empty\n"));
    QVERIFY(sources.write("en/manual_keys.toc", "Guide=The guide\n"));
    HelpSourceCompiler compiler = sources.compiler();
    // Both pages come before buildSections, which needs their titles for "#a" and "#b".
    QVERIFY(compiler.generatePage(QStringLiteral("<rubrique alias=\"a\">A</rubrique>a")));
    QVERIFY(compiler.generatePage(QStringLiteral("<rubrique alias=\"b\">B</rubrique>b")));
    QVERIFY(compiler.buildSections());

    const QString guide = sources.generated("Guide.html");
    // A heading without a page of its own gets one that links to its children in their order. Its
    // file is named after the heading, "Guide.html", while the title shown comes from the title
    // file.
    QVERIFY2(guide.contains("<td><br /><br />\nSee this links :<br />\n"
                            " <a href=\"a.html\" class=\"lien\">A</a><br />\n"
                            " <a href=\"b.html\" class=\"lien\">B</a></td>"),
             qPrintable(guide));
    QVERIFY(guide.contains("<title>The guide</title>"));
    // A heading without children gets its page too, with the introduction and no links.
    QVERIFY(sources.generated("Empty.html").contains("<td><br /><br />\nSee this links :</td>"));

    QDomDocument sections;
    // sections() returns a fragment with two top-level sections here, and XML allows a single
    // root, hence the added <toc>.
    QVERIFY(sections.setContent("<toc>" + compiler.sections() + "</toc>"));
    const QDomElement first = sections.documentElement().firstChildElement();
    QCOMPARE(first.attribute("title"), QStringLiteral("The guide"));
    QCOMPARE(first.attribute("ref"), QStringLiteral("Guide.html"));
    QCOMPARE(first.firstChildElement().attribute("ref"), QStringLiteral("a.html"));
}

void TestHelpSourceCompiler::missingTableOfContents()
{
    HelpSources sources;
    HelpSourceCompiler compiler = sources.compiler();
    // The language and work folders exist, so the missing manual.toc is what makes this fail.
    QVERIFY(!compiler.buildSections());
}

void TestHelpSourceCompiler::duplicateImageNames()
{
    HelpSources sources;
    QVERIFY(sources.write("en/a/shot.png", "first"));
    QVERIFY(sources.write("en/b/shot.png", "second"));
    // Given as plain text, the message has to match in full, including the quotes around the file
    // name.
    QTest::ignoreMessage(QtWarningMsg, "An entry already exists for filename: \"shot.png\"");
    HelpSourceCompiler compiler = sources.compiler();
    // The later file replaces the earlier one under the same name; the warning is the sign that
    // one of them was lost.
    QCOMPARE(compiler.images().value("shot.png"), sources.languageFolder() + "/b/shot.png");
}

void TestHelpSourceCompiler::generatorOutcome_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("succeeds");
    // The script creates the file named by its third argument, which the test then expects as
    // generated/en.qch.
    QTest::newRow("exit 0") << QByteArray("touch \"$3\"\nexit 0\n") << true;
    QTest::newRow("exit 3") << QByteArray("exit 3\n") << false;
    // In the shell "$$" is the script's own process number, so the script kills itself. A crash
    // has to be reported like a bad exit code.
    QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << false;
}

void TestHelpSourceCompiler::generatorOutcome()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, succeeds);
    HelpSources sources;
    QVERIFY(sources.writeRequiredFiles());
    QVERIFY(sources.write("manual.toc", "#p\n"));
    QVERIFY(sources.write("en/p.html", "<body><rubrique alias=\"p\">P</rubrique>text</body>"));
    // The script's touch makes no folders, so the one for the result has to exist first.
    QDir().mkpath(sources.root() + "/generated");
    // The generator sits in a folder with a blank in its name.
    const QString generator = sources.root() + "/tool box/qhelpgenerator";
    QDir().mkpath(sources.root() + "/tool box");
    QVERIFY(writeStandInProgram(generator, script));
    HelpSourceCompiler compiler = sources.compiler(generator);
    if (!succeeds)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Generator bad exit code"));
    QCOMPARE(compiler.generateHelpFile(), succeeds);
    if (succeeds)
        QVERIFY(QFile::exists(sources.root() + "/generated/en.qch"));
    // Checked in all three rows: the project is written before the generator runs and is still
    // there when the generator fails.
    QVERIFY(sources.generated("manual.qhp").contains("<file>p.html</file>"));
}

void TestHelpSourceCompiler::badLocaleIsSkipped()
{
    HelpSources sources(QStringLiteral("xx"));
    QVERIFY(sources.write("xx/p.html", "<rubrique alias=\"p\">P</rubrique>"));
    QVERIFY(sources.write("tmp/keep.txt", "kept"));
    // Built directly to pass a language folder with a slash at its end; the warning must still
    // name the locale "xx".
    HelpSourceCompiler compiler(sources.languageFolder() + "/", sources.workFolder(),
                                QStringLiteral("/nonexistent/qhelpgenerator"), QString());
    QTest::ignoreMessage(QtWarningMsg, "Skipping bad locale \"xx\"");
    // Skipping counts as success. The generator's path does not exist, so a true result also shows
    // that the run did not depend on it.
    QVERIFY(compiler.generateHelpFile());
    // The work folder is not emptied for a skipped language, unlike in a full run.
    QCOMPARE(sources.generated("keep.txt"), QStringLiteral("kept"));
}

void TestHelpSourceCompiler::projectPlaceholdersAreFilledOnce()
{
    HelpSources sources(QStringLiteral("fr"));
    QVERIFY(sources.writeRequiredFiles());
    // The accented letter checks that the template is read and written as UTF-8. $$FILES stands
    // last so that the test can check the end of the project.
    QVERIFY(sources.write("manual.qhp", "é $$APP_NAME $$VERSION $$LOCALE\n$$SECTIONS\n$$KEYWORDS\n$$FILES"));
    // The heading is itself called "$$FILES", and so is part of its title. Were the placeholders
    // filled one after another over text already inserted, the file list would land inside the
    // section's title.
    QVERIFY(sources.write("manual.toc", "#p\n-$$FILES\n"));
    QVERIFY(sources.write("fr/p.html", "<rubrique alias=\"p\">P</rubrique><keyword name=\"R&D\">x"));
    QVERIFY(sources.write("fr/manual_keys.toc", "$$FILES=Files $$FILES\n"));
    QVERIFY(sources.write("tmp/old/stale.html", "old"));
    QDir().mkpath(sources.root() + "/generated");
    // $$APP_NAME and $$VERSION come from this name, split and put in lower case as in
    // applicationInfo: "quillora" and "4.2".
    QCoreApplication::setApplicationName(QStringLiteral("Quillora 4.2"));
    const QString generator = sources.root() + "/generator";
    QVERIFY(writeStandInProgram(generator, "exit 0\n"));
    HelpSourceCompiler compiler = sources.compiler(generator);
    QVERIFY(compiler.generateHelpFile());
    // Cleared so that the name does not reach the tests that follow.
    QCoreApplication::setApplicationName(QString());

    const QString project = sources.generated("manual.qhp");
    QVERIFY2(project.startsWith(QStringLiteral("é quillora 4.2 fr\n")), qPrintable(project));
    // The section titled "$$FILES" keeps its title; names are escaped.
    QVERIFY(project.contains("title=\"Files $$FILES\""));
    QVERIFY(project.contains("<keyword name=\"r&amp;d\" ref=\"p.html\" />"));
    // Pages come first in the order they were made, the heading's page after the source page, and
    // the required files last.
    QVERIFY(project.endsWith("<file>p.html</file>\n<file>$$FILES.html</file>\n"
                             "<file>header.png</file>\n<file>headerright.png</file>\n"
                             "<file>up.png</file>\n<file>documentation.css</file>"));
    // A full run clears old results out of the work folder, subfolders included, so that nothing
    // stale gets into the help.
    QVERIFY(!QFile::exists(sources.root() + "/tmp/old/stale.html"));
}

void TestHelpSourceCompiler::missingRequiredFile()
{
    HelpSources sources;
    // writeRequiredFiles is left out on purpose: the table of contents and the page are in order,
    // and header.png is the first file to be missed.
    QVERIFY(sources.write("manual.toc", "#p\n"));
    QVERIFY(sources.write("en/p.html", "<rubrique alias=\"p\">P</rubrique>"));
    HelpSourceCompiler compiler = sources.compiler(QStringLiteral("/nonexistent"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^You miss a required file .*header.png"));
    QVERIFY(!compiler.generateHelpFile());
}

QUILLORA_TEST_MAIN(TestHelpSourceCompiler)
#include "tst_helpsourcecompiler.moc"
