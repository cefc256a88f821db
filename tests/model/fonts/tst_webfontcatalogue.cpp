/*
 * Tests the web font catalogue against a small list of fonts written into a temporary
 * installation. initTestCase() must lay out the settings, the list file and the style sheet
 * address before the first lookup, and the later tests share that state. They cover the lookups of
 * families and variants, the stored XML form, the links and script written into a page head, and
 * the search of a site's pages for fonts that are not installed. Expected head code is put
 * together by link() and script(), which repeat the exact markup.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "model/settings/applicationsettings.h"
#include "model/fonts/fontglyphentry.h"
#include "model/fonts/webfontcatalogue.h"
#include "model/fonts/webfontversionmanager.h"
#include "core/values/richtextstyle.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "core/foundation/applicationlinks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The catalogue file every lookup of this test reads: the lists are read
// once per run.
const char Catalogue[] = R"({"items": [
  {"family": "Lobster", "variants": ["regular"]},
  {"family": " Open Sans ", "variants": ["A", "B", "C"]},
  {"family": "Twice", "variants": ["one"]},
  {"family": "Twice", "variants": ["two"]},
  {"variants": ["orphan"]},
  {"family": "Evil'\"<Font&"},
  {"family": "DejaVu Sans", "variants": ["regular"]},
  {"family": "Lato", "variants": ["100", "300", "regular", "italic", "700", "700italic", "900"]}
]})";

// Installed as the "webfont_css" link before the tests run. link() repeats the address, so the two
// must be changed together.
const char StyleSheets[] = "https://fonts.example/css";

// The query is passed already encoded, with its ampersand as an entity. There is one arg() call
// only: a second would read an escape such as %27 in the query as a place marker.
QString link(const QString &query)
{
    return QStringLiteral("<link href='https://fonts.example/css?%1' rel=\"stylesheet\" "
                          "type=\"text/css\" />\n")
        .arg(query);
}

// Expects the names already quoted and encoded. An empty string gives the script with an empty
// family list, which is written even when no link is.
QString script(const QString &families)
{
    return QStringLiteral("<script type=\"text/javascript\">\n"
                          "var zuWebFontDescription={families:[\n%1]}\n</script>\n")
        .arg(families);
}

// The variant comes before italic here, while the FontGlyphEntry constructor takes italic first.
// Most rows need a variant but no italic.
FontGlyphEntry entry(const QString &family, const QString &glyphs, bool bold = false,
                     const QString &variant = QString(), bool italic = false)
{
    return FontGlyphEntry(family, glyphs, bold, italic, variant);
}

// Builds the least a stored page needs for its font list to be read. The names are inserted as
// they are, so they must not contain quotes or markup.
QByteArray pageWithFamilies(const QStringList &families)
{
    QByteArray items;
    for (const QString &family : families)
        items += "<OBJECT><family val=\"" + family.toUtf8() + "\"/><glyphs val=\"ab\"/></OBJECT>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page><fonts_glyphs><items>" + items
           + "</items></fonts_glyphs></web_page>\n";
}

} // namespace

Q_DECLARE_METATYPE(QList<FontGlyphEntry>)

class tst_WebFontCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void standardFonts();
    void families();
    void variantsOf_data();
    void variantsOf();
    void entryVariant();
    void assignmentTakesTheEntriesOnly();
    void storedForm();
    void pageHeadCode_data();
    void pageHeadCode();
    void missingWebFonts();

private:
    // Holds the configuration, the data and the working directory of the run, and is deleted
    // together with the test object.
    QTemporaryDir m_installation;
};

void tst_WebFontCatalogue::initTestCase()
{
    QVERIFY(m_installation.isValid());
    // Set before the settings object is first asked for below, so that the run does not pick up
    // the user's own configuration.
    qputenv("XDG_CONFIG_HOME", m_installation.filePath("config").toLocal8Bit());
    QVERIFY(QDir::setCurrent(m_installation.path()));
    ApplicationSettings::instance().setCustomDataFolder(m_installation.filePath("data"));
    // Must be written before any lookup: the list is read once per run, so a later file would go
    // unnoticed.
    QVERIFY(TestFiles::writeText(ApplicationSettings::webFontsFolder() + "google.json", Catalogue));
    QCOMPARE(WebFontVersionManager::catalogueFilePath(),
             ApplicationSettings::webFontsFolder() + "google.json");
    setApplicationLink("webfont_css", StyleSheets);
}

void tst_WebFontCatalogue::standardFonts()
{
    QCOMPARE(WebFontCatalogue::standardFonts(),
             (QStringList{"Arial", "Verdana", "Helvetica", "Georgia", "Courier", "Times",
                          "Times New Roman"}));
}

void tst_WebFontCatalogue::families()
{
    // Trimmed, in file order, duplicates and nameless elements kept.
    QCOMPARE(WebFontCatalogue::webFontFamilies(),
             (QStringList{"Lobster", "Open Sans", "Twice", "Twice", "", "Evil'\"<Font&",
                          "DejaVu Sans", "Lato"}));
}

void tst_WebFontCatalogue::variantsOf_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("variants");
    // The variants come back in reverse order of the file: A, B, C gives C, B, A. The name is
    // found although the file has blanks around it.
    QTest::newRow("last listed first") << "Open Sans" << QStringList{"C", "B", "A"};
    // The variants of both elements are joined before the reversal, so those of the later element
    // come first.
    QTest::newRow("family listed twice") << "Twice" << QStringList{"two", "one"};
    // This lookup respects case, unlike the page head code, which finds "Lobster" from an entry
    // stored as "lobster".
    QTest::newRow("another case") << "open sans" << QStringList{};
    QTest::newRow("without variants") << "Evil'\"<Font&" << QStringList{};
    QTest::newRow("without family") << "" << QStringList{"orphan"};
    QTest::newRow("not listed") << "Arial" << QStringList{};
}

void tst_WebFontCatalogue::variantsOf()
{
    QFETCH(QString, family);
    QFETCH(QStringList, variants);
    QCOMPARE(WebFontCatalogue::variantsOf(family), variants);
}

void tst_WebFontCatalogue::entryVariant()
{
    // The constructor turns "regular" into an empty variant, but reading XML keeps the word. Code
    // that compares variants has to expect both forms.
    QCOMPARE(entry("a", "b", false, "regular").variant(), QString());
    FontGlyphEntry read;
    QVERIFY(read.fromXmlString("<e><variant val=\"regular\"/></e>", "e"));
    QCOMPARE(read.variant(), QStringLiteral("regular"));
    // An entry needs both a family and glyphs to count as filled; a variant alone is not enough.
    QVERIFY(read.isEmpty());
    QVERIFY(entry("", "abc").isEmpty());
    QVERIFY(entry("lobster", "").isEmpty());
    QVERIFY(!entry("lobster", "a").isEmpty());
}

void tst_WebFontCatalogue::assignmentTakesTheEntriesOnly()
{
    WebFontCatalogue target;
    // Gives the target a version and a validity that differ from what the assigned catalogue
    // brings, so the test can see that both survive and that only the items are replaced.
    QVERIFY(target.fromXmlString("<f><version val=\"7\"/><content_valid val=\"0\"/></f>", "f"));
    target = WebFontCatalogue({entry("lobster", "ab")});
    QCOMPARE(target.version(), 7);
    QVERIFY(!target.isContentValid());
    QCOMPARE(target.items().size(), 1);
    QCOMPARE(target.items().first().glyphs(), QStringLiteral("ab"));
}

void tst_WebFontCatalogue::storedForm()
{
    const WebFontCatalogue catalogue({entry("lobster", "ab", true), entry("arial", "c", false, "700")});
    const QString xml = catalogue.toXmlString("fonts_glyphs", false);
    QVERIFY2(!xml.contains("synchro"), qPrintable(xml));
    // The order of the elements is part of the stored form: the version stands before the items.
    QVERIFY2(xml.indexOf("<version") < xml.indexOf("<items>"), qPrintable(xml));
    // Starts with an entry of its own, which reading must replace and not add to; otherwise there
    // would be three items.
    WebFontCatalogue reread({entry("stale", "x")});
    QVERIFY(reread.fromXmlString(xml, "fonts_glyphs"));
    QCOMPARE(reread.items().size(), 2);
    QCOMPARE(reread.items().at(0).family(), QStringLiteral("lobster"));
    QVERIFY(reread.items().at(0).isBold());
    QCOMPARE(reread.items().at(1).variant(), QStringLiteral("700"));
    // Without "items" the list is empty.
    QVERIFY(reread.fromXmlString("<fonts_glyphs/>", "fonts_glyphs"));
    QVERIFY(reread.items().isEmpty());
}

void tst_WebFontCatalogue::pageHeadCode_data()
{
    QTest::addColumn<QList<FontGlyphEntry>>("entries");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no entry: exactly the script") << QList<FontGlyphEntry>{} << script("");
    // Neither name is in the test's list, so no link is written. "dejavu serif" must not be taken
    // for the listed "DejaVu Sans".
    QTest::newRow("families the catalogue lacks")
        << QList<FontGlyphEntry>{entry("arial", "abc"), entry("dejavu serif", "x")} << script("");
    // The text is percent-encoded from its UTF-8 bytes, so the accented letter becomes %C3%A9.
    // Without a variant, nothing follows the colon.
    QTest::newRow("accent and outside the basic plane, no variant")
        << QList<FontGlyphEntry>{entry("lobster", QString::fromUtf8("\xC3\xA9\xF0\x9D\x94\xB8"))}
        << link("family=Lobster:&amp;text=%C3%A9%F0%9D%94%B8") + script("\"Lobster\"");
    // A space is written as "+" in the family but as %20 in the text. The glyphs are sorted, and
    // the marks - . _ ~ stay unencoded.
    QTest::newRow("space in the family and in the text")
        << QList<FontGlyphEntry>{entry("open sans", "a b-._~", false, "700")}
        << link("family=Open+Sans:700&amp;text=%20-._ab~")
               + script("\"Open+Sans\"");
    // Lobster offers just its regular, so the bold italic falls back to it. Both entries then
    // share one link, with their glyphs merged from "ba" and "cb" to "abc".
    QTest::newRow("plain and bold italic of a family with its regular only: the regular")
        << QList<FontGlyphEntry>{entry("lobster", "ba"), entry("lobster", "cb", true, "italic")}
        << link("family=Lobster:&amp;text=abc") + script("\"Lobster\"");
    // Regular, bold by its flag and by its variant, an italic variant's
    // weight, a bold italic by flags, a light variant: each weight and style
    // once, lightest first.
    QTest::newRow("every weight and style the page writes")
        << QList<FontGlyphEntry>{entry("lato", "a"), entry("lato", "b", true),
                                 entry("lato", "c", false, "700"),
                                 entry("lato", "d", false, "700", true),
                                 entry("lato", "e", true, QString(), true),
                                 entry("lato", "f", false, "300"),
                                 entry("lato", "g", true, "regular")}
        << link("family=Lato:300,regular,700,700italic&amp;text=abcdefg") + script("\"Lato\"");
    // 600 takes 700, which is nearer than the regular 400. 500italic stays among the italics and
    // takes the plain italic. 200 lies midway between 100 and 300 and takes the lighter one.
    QTest::newRow("weights the family lacks: the nearest it offers")
        << QList<FontGlyphEntry>{entry("lato", "a", false, "600"),
                                 entry("lato", "b", false, "500italic"),
                                 entry("lato", "c", false, "200")}
        << link("family=Lato:100,italic,700&amp;text=abc") + script("\"Lato\"");
    // The word "bold" at the end is dropped to find the family, but the entry keeps a link of its
    // own. The script still names Lobster once.
    QTest::newRow("style suffix: two links, one family")
        << QList<FontGlyphEntry>{entry("lobster bold", "b"), entry("lobster", "a")}
        << link("family=Lobster:&amp;text=a") + link("family=Lobster:&amp;text=b")
               + script("\"Lobster\"");
    // A catalogue fetched over the network names the family: it can end
    // neither the attribute nor the script's string.
    QTest::newRow("family with quotes and markup")
        << QList<FontGlyphEntry>{entry("evil'\"<font&", "a")}
        << link("family=Evil%27%22%3CFont%26:&amp;text=a") + script("\"Evil%27%22%3CFont%26\"");
    // The address names the variants the catalogue lists: a stored variant
    // of another form writes nothing of its own into it.
    QTest::newRow("variant of no known form")
        << QList<FontGlyphEntry>{entry("lobster", "a", false, "x'><b")}
        << link("family=Lobster:&amp;text=a") + script("\"Lobster\"");
}

void tst_WebFontCatalogue::pageHeadCode()
{
    QFETCH(QList<FontGlyphEntry>, entries);
    QFETCH(QString, expected);
    const WebFontCatalogue catalogue(entries);
    QCOMPARE(catalogue.pageHeadCode(), expected);
    // The same catalogue always gives the same text.
    QCOMPARE(catalogue.pageHeadCode(), expected);
}

void tst_WebFontCatalogue::missingWebFonts()
{
    // Without a project there is nothing to search, and the answer is false.
    QVERIFY(!WebFontCatalogue::missingWebFonts(nullptr, nullptr));
    // The expected result rests on these two facts about the machine: DejaVu Sans is installed and
    // Lobster is not.
    QVERIFY(RichTextStyle::availableFontFamilies().contains("DejaVu Sans"));
    QVERIFY(!RichTextStyle::availableFontFamilies().contains("Lobster"));

    SiteFolder site;
    const QString pages = site.project.projectContext().pagesFolder();
    // Pages and templates count; a family stored with capitals by an older
    // version counts too; installed and unlisted families never do.
    QVERIFY(TestFiles::writeText(pages + "index.wpml", pageWithFamilies({"dejavu sans", "arial"})));
    // Written with a capital here and without one in the next file, the family must still be
    // reported once, under the name the catalogue gives it.
    QVERIFY(TestFiles::writeText(pages + "frame.wtml", pageWithFamilies({"Lobster"})));
    QVERIFY(TestFiles::writeText(pages + "more.wpml", pageWithFamilies({"lobster", "twice"})));

    // The old content has to be gone afterwards, since the list is replaced and not extended.
    QStringList missing{"stale"};
    QVERIFY(WebFontCatalogue::missingWebFonts(&site.project, &missing));
    // Sorted before comparing, so the test does not depend on the order in which the families are
    // found.
    missing.sort();
    QCOMPARE(missing, (QStringList{"Lobster", "Twice"}));
    // The list is optional: with null the caller just gets the yes or no.
    QVERIFY(WebFontCatalogue::missingWebFonts(&site.project, nullptr));
}

QUILLORA_TEST_MAIN(tst_WebFontCatalogue)
#include "tst_webfontcatalogue.moc"
