/*
 * Exercises the current button in memory: storing and reading it, generating its HTML, copying it,
 * and collecting font glyphs and script library groups from it. HTML is checked on two routes.
 * generateHtml returns the inner markup from a template context, while generateElement writes the
 * placed element into a page context set up by a GenerationRun. Labels and tooltips live in
 * per-language records, and whether a lookup may create such a record is a rule several tests lean
 * on.
 */
#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/image/trelmdataimage.h"
#include "core/values/richtextstyle.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/testprogram.h"
#include "core/values/dropshadowvalue.h"

#include <QTemporaryDir>
#include <QtTest>

// The stored button: its records, what it hands the writer and what it
// gives the site-wide collections.
class TestTrelmDataButton : public QObject
{
    Q_OBJECT

private slots:
    void storedRoundTrip();
    void missingLanguageAddsNoRecord();
    void labelOnOneLine();
    void borderNarrowsSizeCss();
    void placedElement();
    void disabledOutputAddsNothing();
    void glyphs_data();
    void glyphs();
    void copyKeepsIdentity();
    void libraryGroupsFollowTheLink_data();
    void libraryGroupsFollowTheLink();
};

namespace {

// Sets the label for a language, adding the record if there is none yet. The returned pointer is
// the button passed in, so nothing is handed over to the caller.
TrelmDataButton *labelled(TrelmDataButton &button, const QString &language, const QString &label)
{
    TrelmLanguageDataButton *record = button.languageData(language);
    record->label = label;
    return &button;
}

} // namespace

void TestTrelmDataButton::storedRoundTrip()
{
    TrelmDataButton button;
    button.geometry.size = QSize(130, 30);
    button.graphic_props.shadow().mEnabled = true;
    button.graphic_props.textStyle().setBold(true);
    button.languageData(QStringLiteral("en"))->tooltip = QStringLiteral("tip");
    labelled(button, QStringLiteral("en"), QStringLiteral("two\nlines"));
    const QString xml = button.toXmlString(QStringLiteral("item"), true);
    // The order of the elements is part of the stored form: the background comes before the
    // graphic properties.
    QVERIFY(xml.indexOf(QLatin1String("<background")) < xml.indexOf(QLatin1String("<graphic_props")));
    // The key is spelt this way in stored pages, and the older records use the same spelling.
    QVERIFY(xml.contains(QLatin1String("<toolip")));

    TrelmDataButton read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("item")));
    QVERIFY(read.graphic_props.shadow().mEnabled);
    QVERIFY(read.graphic_props.textStyle().isBold());
    // The lookup with false does not create a record, so the text found must have come from the
    // XML. The line break in the label survives.
    QCOMPARE(read.languageData(QStringLiteral("en"), false)->label, QStringLiteral("two\nlines"));
    QCOMPARE(read.languageData(QStringLiteral("en"), false)->tooltip, QStringLiteral("tip"));
}

void TestTrelmDataButton::missingLanguageAddsNoRecord()
{
    TrelmDataButton button;
    button.geometry.size = QSize(100, 30);
    labelled(button, QStringLiteral("en"), QStringLiteral("Hello"));
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    // Asks for German while the button has just an English record.
    context.setLanguage(QStringLiteral("de"), QStringLiteral("de"));
    const QString html = button.generateHtml(&context);
    // The button is still drawn, but with no text element and without falling back to the English
    // label.
    QVERIFY(!html.isEmpty());
    QVERIFY(!html.contains(QLatin1String("Hello")));
    QVERIFY(!html.contains(QLatin1String("zu-but-txt")));
    // Generating must not change the button: the lookup for the missing language leaves the record
    // count at 1.
    QCOMPARE(button.lang_datas.count(), 1);
    QVERIFY(!button.languageData(QStringLiteral("de"), false));
    // Without a context the result is an empty string.
    QVERIFY(button.generateHtml(nullptr).isEmpty());
}

void TestTrelmDataButton::labelOnOneLine()
{
    TrelmDataButton button;
    button.geometry.size = QSize(100, 30);
    labelled(button, QStringLiteral("en"), QStringLiteral("two\nlines"));
    button.languageData(QStringLiteral("en"))->tooltip = QStringLiteral("a\nb");
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    const QString html = button.generateHtml(&context);
    // The break becomes a non-breaking space in the label, which keeps it on one line, while the
    // tooltip keeps its break as a character reference.
    QVERIFY(html.contains(QLatin1String(">two&nbsp;lines<")));
    QVERIFY(html.contains(QLatin1String("title=\"a&#10;b\"")));
    // The replacement is made on the output, so the stored label still has its two lines.
    QCOMPARE(button.languageData(QStringLiteral("en"))->label, QStringLiteral("two\nlines"));
}

void TestTrelmDataButton::borderNarrowsSizeCss()
{
    TrelmDataButton button;
    button.geometry.size = QSize(130, 40);
    button.background.border_size = 3;
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    const QString html = button.generateHtml(&context);
    // The border is taken off on both sides: 130 - 2 × 3 = 124 and 40 - 2 × 3 = 34.
    QVERIFY2(html.contains(QLatin1String("width:124px;height:34px;")), qPrintable(html));
    // The writer still draws the full box.
    QVERIFY(html.contains(QLatin1String("width:130px;height:40px;")));
}

void TestTrelmDataButton::placedElement()
{
    QTemporaryDir dir;
    TrelmDataButton button;
    button.geometry.pos = QPoint(120, 30);
    button.geometry.size = QSize(100, 30);
    button.geometry.rot = -15;
    button.geometry.z = 3;
    // A run without a project is enough here. It supplies the global information that the page
    // context needs.
    GenerationRun run(nullptr, dir.path() + QStringLiteral("/out/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    // The stacking order passed in is used in the output in place of the stored z of 3.
    button.generateElement(&context, -1);
    const QString html = context.output();
    QVERIFY2(html.contains(QLatin1String("120")), qPrintable(html));
    QVERIFY(html.contains(QLatin1String("z-index:-1")));
    QVERIFY(html.contains(QLatin1String("-15")));
    // Leftover markers of this form would mean that template places were not filled in.
    QVERIFY(!html.contains(QLatin1String("#_ZU_")));
}

void TestTrelmDataButton::disabledOutputAddsNothing()
{
    QTemporaryDir dir;
    TrelmDataButton button;
    button.geometry.size = QSize(100, 30);
    GenerationRun run(nullptr, dir.path() + QStringLiteral("/out/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    // With output switched off, generating the element must leave the page text empty instead of
    // writing a partial element.
    context.setOutputEnabled(false);
    button.generateElement(&context, 1);
    QVERIFY(context.output().isEmpty());
}

void TestTrelmDataButton::glyphs_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("expected");
    // A shop card link adds the ten digits ahead of the label's letters; a web link indexes the
    // label alone.
    QTest::newRow("market card") << int(HyperLink::MarketCardLink) << "0123456789Buy";
    QTest::newRow("web link") << int(HyperLink::WebLink) << "Buy";
}

void TestTrelmDataButton::glyphs()
{
    QFETCH(int, linkType);
    QFETCH(QString, expected);
    TrelmDataButton button;
    button.graphic_props.link.setTypeValue(linkType);
    button.graphic_props.textStyle().setFamily(QStringLiteral("Liberation Sans"));
    labelled(button, QStringLiteral("en"), QStringLiteral("Buy"));
    // The tooltip is missing from both expected strings, so its letters must not be collected for
    // the button's font.
    button.languageData(QStringLiteral("en"))->tooltip = QStringLiteral("zzz");
    ResourceReferenceOperation operation(ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH);
    // The glyph index has to be set up before the button is applied, since the loop below reads
    // its entries.
    operation.initFontGlyphIndexing();
    button.applyOperation(&operation);
    QString glyphs;
    for (const FontGlyphEntry &entry : operation.fontGlyphIndex->entries()) {
        // Picks the regular face, comparing family names without regard to case. If no such entry
        // exists, the string stays empty and the comparison fails.
        if (entry.family().compare(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) == 0
            && !entry.isBold() && !entry.isItalic())
            glyphs = entry.glyphs();
    }
    QCOMPARE(glyphs, expected);
}

void TestTrelmDataButton::copyKeepsIdentity()
{
    TrelmDataButton button;
    button.graphic_props.corner = 77;
    button.graphic_props.shadow().mEnabled = true;
    labelled(button, QStringLiteral("en"), QStringLiteral("Label"));
    TrelmDataButton copy;
    copy.copyFrom(&button);
    // A copy takes over the identifier as well, so copyFrom does not produce a component with an
    // identity of its own.
    QCOMPARE(copy.unid, button.unid);
    QCOMPARE(copy.graphic_props.corner, 77);
    QVERIFY(copy.graphic_props.shadow().mEnabled);
    QCOMPARE(copy.languageData(QStringLiteral("en"), false)->label, QStringLiteral("Label"));
    // The language records are copied, not shared: changing the original afterwards leaves the
    // copy's label alone.
    button.languageData(QStringLiteral("en"))->label = QStringLiteral("changed");
    QCOMPARE(copy.languageData(QStringLiteral("en"), false)->label, QStringLiteral("Label"));
}


void TestTrelmDataButton::libraryGroupsFollowTheLink_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QStringList>("groups");
    // A missing link and a page link need no script group, so the list is empty.
    QTest::newRow("none") << int(HyperLink::NoLink) << QStringList();
    QTest::newRow("page") << int(HyperLink::PageLink) << QStringList();
    QTest::newRow("blog") << int(HyperLink::BlogLink) << QStringList{QStringLiteral("BLOG")};
    QTest::newRow("shop's card") << int(HyperLink::MarketCardLink)
                                 << QStringList{QStringLiteral("EMARKET")};
}

// A blog or a shop's card link brings its scripts, on a button as on an
// image.
void TestTrelmDataButton::libraryGroupsFollowTheLink()
{
    QFETCH(int, linkType);
    QFETCH(QStringList, groups);
    TrelmDataButton button;
    button.graphic_props.link.setTypeValue(linkType);
    // The address is the same in all rows, so the groups can differ by link type alone.
    button.graphic_props.link.setUrl(QStringLiteral("news"));
    QCOMPARE(button.libraryGroups(), groups);

    // The image keeps its link directly, the button inside its graphic properties; both must
    // report the same groups.
    TrelmDataImage image;
    image.link.setTypeValue(linkType);
    image.link.setUrl(QStringLiteral("news"));
    QCOMPARE(image.libraryGroups(), groups);
}

QUILLORA_TEST_MAIN(TestTrelmDataButton)
#include "tst_trelmdatabutton.moc"
