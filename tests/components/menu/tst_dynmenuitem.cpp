/*
 * Checks a menu's entry tree from several sides: text per language, fitting into a box of given
 * pixels, the JavaScript arrays written for the page, the XML form, and language entries. Small
 * helpers build trees from label texts, and the test slots build their own trees and records
 * locally, so no slot depends on what another left behind. Structure and links live in the tree,
 * while the texts travel through a separate record that pairs with the entries purely by pre-order
 * position. Expected pixel values rest on the fonts checked first, so a change of font or design
 * defaults can move them.
 */
#include "menufontfixture.h"

#include "components/menu/dynmenudesign.h"
#include "components/menu/dynmenuitem.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QScriptEngine>
#include <QtTest>

namespace {

// Builds a node by recursion that goes one level deep, because the inner call leaves childCount at
// 0. For example entry("A", 2) gives A with the leaves "A child 0" and "A child 1". The number is
// filled into the suffix before it is joined to the label, so a percent sign in the label stays as
// it is.
DynMenuNode entry(const QString &label, int childCount = 0)
{
    DynMenuNode node;
    node.setLabelData(DynMenuLabel(label));
    for (int i = 0; i < childCount; ++i)
        node.appendChild(entry(label + QStringLiteral(" child %1").arg(i)));
    return node;
}

// Gives a flat menu: one top-level entry per text, in the order of the list, none with children.
DynMenuItem tree(const QStringList &labels)
{
    DynMenuItem item;
    for (const QString &label : labels)
        item.appendChild(entry(label));
    return item;
}

// Reduces a record to its texts, so that a whole record can be compared in one step, order and
// count included.
QStringList labelsOf(const TrelmLanguageDataDynMenu &record)
{
    QStringList texts;
    for (const DynMenuLabel &label : record.labels())
        texts.append(label.label());
    return texts;
}

// Lays each top-level label out in a box wide enough for any of them.
QList<int> naturalWidths(DynMenuItem &item, const DynMenuDesign &design)
{
    // The widths come back in entry order, so index i belongs to child i. The tree is passed
    // non-const because layoutLabel writes its result into the node's label data, and the widths
    // of this pass stay there until the next layout.
    QList<int> widths;
    for (DynMenuNode &node : item.children()) {
        node.layoutLabel(design, true, QSize(2000, 40));
        widths.append(node.labelData().rootWidth());
    }
    return widths;
}

} // namespace

// The entry tree of a menu: labels per language, fitting into the bar, the
// arrays the menu script reads, the stored form.
class TestDynMenuItem : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others. A slot ending in _data runs before the slot
    // of the same name and supplies its rows, so the two names must stay in step, as must the
    // column names and the QFETCH variables.
    void initTestCase();
    void labels();
    void storeAndLoad_data();
    void storeAndLoad();
    void fittingLabel();
    void cutLabel();
    void horizontalReserve_data();
    void horizontalReserve();
    void verticalFitting_data();
    void verticalFitting();
    void emptyTree();
    void scriptArrays_data();
    void scriptArrays();
    void scriptArraysEvaluate_data();
    void scriptArraysEvaluate();
    void storedForm();
    void languageEntriesLeadAway_data();
    void languageEntriesLeadAway();
};

void TestDynMenuItem::initTestCase()
{
    // The tests below compare pixel widths and cut positions, which hold only for known fonts. A
    // failure here makes Qt Test skip the remaining slots, instead of letting them fail one by one
    // with misleading numbers.
    QVERIFY(MenuFontFixture::pinned);
    QCOMPARE(MenuFontFixture::resolvedFamily(QStringLiteral("Arial")),
             QStringLiteral("Liberation Sans"));
    QCOMPARE(MenuFontFixture::resolvedFamily(QStringLiteral("Times New Roman")),
             QStringLiteral("Liberation Serif"));
}

void TestDynMenuItem::labels()
{
    // Line breaks are dropped, not turned into blanks, so the two words run together. The
    // constructor and the setter must both do this.
    DynMenuLabel label(QStringLiteral("Our\nproducts\n"));
    QCOMPARE(label.label(), QStringLiteral("Ourproducts"));
    label.setLabel(QStringLiteral("a\nb"));
    QCOMPARE(label.label(), QStringLiteral("ab"));

    label.setLabel(QStringLiteral("Products"));
    // Only a positive limit cuts the text: 4 leaves "Prod". Both -1 and 0 give back the whole
    // label, so visibleLabel() alone does not tell a label that fits from one for which no line
    // fitted.
    label.setMaxVisible(4);
    QCOMPARE(label.visibleLabel(), QStringLiteral("Prod"));
    label.setMaxVisible(-1);
    QCOMPARE(label.visibleLabel(), QStringLiteral("Products"));
    label.setMaxVisible(0);
    QCOMPARE(label.visibleLabel(), QStringLiteral("Products"));

    // reset() clears what belongs to a layout, the hidden mark and the width, and must leave the
    // text alone.
    label.setHidden(true);
    label.setRootWidth(60);
    label.reset();
    QVERIFY(!label.isHidden());
    QCOMPARE(label.rootWidth(), 0);
    QCOMPARE(label.label(), QStringLiteral("Products"));
}

void TestDynMenuItem::storeAndLoad_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("loaded");
    // The tree: A (A1, A2), B.
    QTest::newRow("as many") << QStringList{"a", "a1", "a2", "b"} << QStringList{"a", "a1", "a2", "b"};
    // Entries without a stored label are emptied and do not keep their former text: with two
    // labels stored, A2 and B lose theirs. The row without any labels empties all four.
    QTest::newRow("shorter") << QStringList{"a", "a1"} << QStringList{"a", "a1", "", ""};
    // Surplus labels are ignored on loading. "x" and "y" have no entry to go to, and storing
    // afterwards shortens the record from six labels to four.
    QTest::newRow("longer") << QStringList{"a", "a1", "a2", "b", "x", "y"}
                            << QStringList{"a", "a1", "a2", "b"};
    QTest::newRow("none") << QStringList() << QStringList{"", "", "", ""};
}

void TestDynMenuItem::storeAndLoad()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, loaded);
    DynMenuItem item;
    // The reference is used to hang both children below A before B joins the list, and not after
    // that. The resulting pre-order is A, A1, A2, B, which is the order of the loaded column.
    DynMenuNode &a = item.appendChild(entry(QStringLiteral("A")));
    a.appendChild(entry(QStringLiteral("A1")));
    a.appendChild(entry(QStringLiteral("A2")));
    item.appendChild(entry(QStringLiteral("B")));

    TrelmLanguageDataDynMenu record;
    for (const QString &text : stored)
        record.appendLabel(DynMenuLabel(text));
    // The texts given while building the tree differ from the stored ones in case, so a label that
    // was not replaced shows up as a mismatch.
    item.loadLabels(&record);
    QCOMPARE(item.children().at(0).labelData().label(), loaded.at(0));
    QCOMPARE(item.children().at(0).children().at(0).labelData().label(), loaded.at(1));
    QCOMPARE(item.children().at(0).children().at(1).labelData().label(), loaded.at(2));
    QCOMPARE(item.children().at(1).labelData().label(), loaded.at(3));

    // Storing writes one label per entry, pre-order: the extra ones go.
    item.storeLabels(&record);
    QCOMPARE(labelsOf(record), loaded);
    // A missing record changes nothing.
    item.loadLabels(nullptr);
    item.storeLabels(nullptr);
    QCOMPARE(item.children().at(1).labelData().label(), loaded.at(3));
}

void TestDynMenuItem::fittingLabel()
{
    const DynMenuDesign design;
    DynMenuNode node = entry(QStringLiteral("Home"));
    node.layoutLabel(design, true, QSize(300, 30));
    // A limit of -1 marks a label that fits whole, as opposed to a count of characters.
    QCOMPARE(node.labelData().maxVisible(), -1);
    QCOMPARE(node.labelData().visibleLabel(), QStringLiteral("Home"));
    // A short label still gets the narrowest entry width.
    QCOMPARE(node.labelData().rootWidth(), 50);

    DynMenuNode wide = entry(QStringLiteral("A much longer label of the menu"));
    wide.layoutLabel(design, true, QSize(1000, 30));
    QCOMPARE(wide.labelData().maxVisible(), -1);
    // The bound is kept loose on purpose of the check: it only has to show that the width grows
    // with the text beyond the minimum of 50. The node's own width must agree with the one in its
    // label data.
    QVERIFY(wide.labelData().rootWidth() > 150);
    QCOMPARE(wide.width(), wide.labelData().rootWidth());
    const int wideWidth = wide.width();
    // Below the top level no width is given.
    wide.layoutLabel(design, false, QSize(1000, 30));
    QCOMPARE(wide.labelData().rootWidth(), 0);

    // Leading and trailing blanks are not laid out.
    DynMenuNode padded = entry(QStringLiteral("   A much longer label of the menu   "));
    // Equal widths with and without the outer blanks prove the trimming without naming a pixel
    // count.
    padded.layoutLabel(design, true, QSize(1000, 30));
    QCOMPARE(padded.labelData().rootWidth(), wideWidth);
}

void TestDynMenuItem::cutLabel()
{
    const DynMenuDesign design;
    DynMenuNode node = entry(QStringLiteral("Products and services"));
    node.layoutLabel(design, true, QSize(60, 30));
    const int cut = node.labelData().maxVisible();
    // The label has 21 characters, so a cut strictly between 0 and 21 means that some but not all
    // of it fits into 60 pixels. The exact number is left open and shown if the check fails.
    QVERIFY2(cut > 0 && cut < 21, qPrintable(QString::number(cut)));
    QCOMPARE(node.labelData().visibleLabel(), QStringLiteral("Products and services").left(cut));
    // No line fits into a box lower than the font.
    node.layoutLabel(design, true, QSize(300, 5));
    // Here the width would be ample, but the height of 5 leaves no room for a line, so the count
    // is 0 and not -1.
    QCOMPARE(node.labelData().maxVisible(), 0);
    // A negative box leaves no layout.
    node.layoutLabel(design, true, QSize(-1, 30));
    QCOMPARE(node.labelData().maxVisible(), 0);
    QCOMPARE(node.labelData().rootWidth(), 0);
}

void TestDynMenuItem::horizontalReserve_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("lastWidthCase");
    QTest::addColumn<int>("expected");
    // Case 0: the width holds the first two and the third without the
    // 20-pixel reserve; the last entry needs none. Case 1: the width holds
    // the second only without the reserve.
    QTest::newRow("third of three fits") << 3 << 0 << 2;
    // This row and the next use the same width formula and differ only in the number of entries.
    // With three, the second is not the last, needs the reserve and drops out, leaving index 0.
    // With two, it is the last and stays, giving index 1.
    QTest::newRow("second of three needs the reserve") << 3 << 1 << 0;
    QTest::newRow("second of two needs none") << 2 << 1 << 1;
}

void TestDynMenuItem::horizontalReserve()
{
    QFETCH(int, entries);
    QFETCH(int, lastWidthCase);
    QFETCH(int, expected);
    const DynMenuDesign design;
    const QStringList labels = {QStringLiteral("Company profile"),
                                QStringLiteral("Products and services"),
                                QStringLiteral("Contact and directions")};
    DynMenuItem item = tree(labels.mid(0, entries));
    // The widths are measured first because the box is computed from them. This keeps the test at
    // the edge between fitting and not fitting without fixed pixel numbers.
    const QList<int> widths = naturalWidths(item, design);
    // An entry followed by another takes its text width plus the padding and one separator. The
    // last one has no separator, which is why the formulas below end with the padding alone.
    const int step = DynMenuItem::EntryPadding + DynMenuItem::SeparatorWidth;
    const int width = lastWidthCase == 0
                          ? widths[0] + step + widths[1] + step + DynMenuItem::EntryPadding + widths[2] - 2
                          : widths[0] + step + DynMenuItem::EntryPadding + widths[1] - 2;
    TrelmLanguageDataDynMenu record;
    item.fitTopMenu(design, QSize(width, 30), &record);
    // The record receives the zero-based index of the last top-level entry that is shown, not a
    // count.
    QCOMPARE(record.indexVisibleTopmenu(), expected);
    // The entries shown fit whole.
    for (int i = 0; i <= expected; ++i)
        QCOMPARE(item.children().at(i).labelData().maxVisible(), -1);
}

void TestDynMenuItem::verticalFitting_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");
    // Rows of 14 + 6 = 20 pixels; every row but the last needs 20 more.
    QTest::newRow("last row ends at the bottom") << 60 << 2;
    QTest::newRow("second row lacks room below") << 59 << 0;
    QTest::newRow("first row lacks room below") << 39 << -1;
}

void TestDynMenuItem::verticalFitting()
{
    QFETCH(int, height);
    QFETCH(int, expected);
    DynMenuDesign design;
    // The orientation makes the fitting count rows by height instead of adding up label widths.
    design.menu_orientation = DynMenuDesign::Vertical;
    design.height_rootmenu = 14;
    DynMenuItem item = tree({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    TrelmLanguageDataDynMenu record;
    item.fitTopMenu(design, QSize(40, height), &record);
    QCOMPARE(record.indexVisibleTopmenu(), expected);
}

void TestDynMenuItem::emptyTree()
{
    DynMenuItem item;
    TrelmLanguageDataDynMenu record;
    // The record starts with a label, so that storing the empty tree has something to remove. An
    // index of -1 is the result for a menu without entries too.
    record.appendLabel(DynMenuLabel(QStringLiteral("left over")));
    item.fitTopMenu(DynMenuDesign(), QSize(200, 30), &record);
    QCOMPARE(record.indexVisibleTopmenu(), -1);
    item.storeLabels(&record);
    QVERIFY(record.labels().isEmpty());
    // The child list is written even when it is empty, so the element is present in the stored
    // form of every tree.
    QVERIFY(item.toXmlString(QStringLiteral("menu_data"), false).contains(QLatin1String("<childs")));
}

void TestDynMenuItem::scriptArrays_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    // A node is an array whose first element is its head: label, address, target and 0. If it has
    // children, a second element lists their arrays, and a leaf such as Chairs has the head alone.
    QTest::newRow("no link") << int(HyperLink::NoLink) << QString() << -1 << QString()
                             << "[['Products','','',0],[[['Chairs','','',0]],[['Tables','','',0]]]]";
    QTest::newRow("same window") << int(HyperLink::WebLink) << "http://example.test/" << 0
                                 << QString()
                                 << "[['Products','http://example.test/','',0],"
                                    "[[['Chairs','','',0]],[['Tables','','',0]]]]";
    // Compared with the row above, only the opening value changes, from 0 to 1, and the target in
    // the head turns from empty into '_blank'.
    QTest::newRow("new window") << int(HyperLink::WebLink) << "http://example.test/" << 1
                                << QString()
                                << "[['Products','http://example.test/','_blank',0],"
                                   "[[['Chairs','','',0]],[['Tables','','',0]]]]";
    // A click script adds a fifth element to the head, a string holding the function's source.
    // Without a script the head ends after the 0.
    QTest::newRow("click script") << int(HyperLink::NoLink) << QString() << -1 << "go(1)"
                                  << "[['Products','','',0,'function(){go(1)}'],"
                                     "[[['Chairs','','',0]],[['Tables','','',0]]]]";
}

void TestDynMenuItem::scriptArrays()
{
    QFETCH(int, linkType);
    QFETCH(QString, url);
    QFETCH(int, opening);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    DynMenuNode products = entry(QStringLiteral("Products"));
    products.appendChild(entry(QStringLiteral("Chairs")));
    products.appendChild(entry(QStringLiteral("Tables")));
    HyperLink &link = products.nodeData().link();
    link.setTypeValue(linkType);
    link.setUrl(url);
    link.setOpening(opening);
    link.js_onclick = script;
    HTMLElementTemplateContext context;
    // The text is compared literally, so quotes, commas and the absence of blanks are part of what
    // is fixed here.
    QCOMPARE(products.scriptArray(&context), expected);
}

void TestDynMenuItem::scriptArraysEvaluate_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("target");
    QTest::newRow("plain") << "Home" << "http://example.test/" << "_blank";
    QTest::newRow("apostrophe") << "It's" << "http://example.test/it's" << "it's";
    QTest::newRow("double quote") << "\"Quoted\"" << "http://example.test/\"q\"" << "\"t\"";
    QTest::newRow("backslash") << "a\\b" << "http://example.test/a\\b" << "t\\";
    // The label contains the literal characters of an entity and a closing tag. They must arrive
    // in the script as typed, neither decoded nor shortened.
    QTest::newRow("all and more") << "a'b \"c\" \\ é &amp; </script>"
                                  << "http://example.test/?a='1'&b=\"2\"\\" << "'\"\\";
}

void TestDynMenuItem::scriptArraysEvaluate()
{
    QFETCH(QString, label);
    QFETCH(QString, url);
    QFETCH(QString, target);
    DynMenuNode node = entry(label, 1);
    HyperLink &link = node.nodeData().link();
    link.setWebUrl(url);
    link.setFrameTarget(target);
    // The script text holds both kinds of quote and a backslash, so it needs escaping at two
    // levels: it is source code that travels inside a string literal.
    link.js_onclick = QStringLiteral("window.x = '\"\\'';");
    HTMLElementTemplateContext context;
    const QString array = node.scriptArray(&context);
    // It stands unchanged inside a double-quoted attribute.
    QVERIFY(!array.contains(QLatin1Char('"')));
    QVERIFY(!array.contains(QLatin1Char('&')));
    QVERIFY(!array.contains(QLatin1Char('<')));

    QScriptEngine engine;
    // The parentheses make the engine read the array as an expression. Evaluating it checks the
    // escaping by its effect, independent of which escape sequences are used.
    const QScriptValue value = engine.evaluate(QStringLiteral("(") + array + QStringLiteral(")"));
    QVERIFY2(!engine.hasUncaughtException(), qPrintable(value.toString()));
    const QScriptValue head = value.property(0);
    QCOMPARE(head.property(0).toString(), label);
    // The address is compared with what the link itself gives for this context, not with the url
    // column, since the array has to carry that form.
    QCOMPARE(head.property(1).toString(), link.genericWebUrl(&context));
    QCOMPARE(head.property(2).toString(), target);
    QCOMPARE(head.property(3).toInt32(), 0);
    QCOMPARE(head.property(4).toString(), QStringLiteral("function(){") + link.js_onclick
                                              + QStringLiteral("}"));
    // The path reads: child list, first child, its head, its label. The helper named that child
    // after its parent, so the special characters are checked one level down as well.
    QCOMPARE(value.property(1).property(0).property(0).property(0).toString(),
             label + QStringLiteral(" child 0"));
}

void TestDynMenuItem::storedForm()
{
    DynMenuItem item;
    // This node gets its link before it joins the tree, whereas Products is filled through the
    // reference that appendChild returns. Both ways have to end up in the stored form.
    DynMenuNode home = entry(QStringLiteral("Home"));
    home.nodeData().link().setTypeValue(HyperLink::PageLink);
    home.nodeData().link().setUrl(QStringLiteral("index.wpml"));
    item.appendChild(home);
    DynMenuNode &products = item.appendChild(entry(QStringLiteral("Products")));
    products.appendChild(entry(QStringLiteral("Chairs")));
    products.appendChild(entry(QStringLiteral("Tables")));

    const QString xml = item.toXmlString(QStringLiteral("menu_data"), false);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QDomElement childs = document.documentElement().firstChildElement();
    QCOMPARE(childs.tagName(), QStringLiteral("childs"));
    const QDomElement first = childs.firstChildElement();
    QCOMPARE(first.tagName(), QStringLiteral("OBJECT"));
    // The element name is fixed and carries no type attribute, so the kind of object must follow
    // from its place in the tree.
    QVERIFY(!first.hasAttribute(QStringLiteral("type")));
    // A leaf still has its empty list before its data.
    QCOMPARE(first.firstChildElement().tagName(), QStringLiteral("childs"));
    QVERIFY(!first.firstChildElement().hasChildNodes());
    QCOMPARE(first.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("data"));
    // Labels are not part of the tree.
    QVERIFY(!xml.contains(QLatin1String("Home")));

    // The root name passed for reading is the one used for writing. The copy gets no labels from
    // the XML, yet it must equal the labelled original, so the comparison does not take label
    // texts into account.
    DynMenuItem copy;
    QVERIFY(copy.fromXmlString(xml, QStringLiteral("menu_data")));
    QVERIFY(copy == item);
    QCOMPARE(copy.children().size(), 2);
    QCOMPARE(copy.children().at(1).children().size(), 2);
    QCOMPARE(copy.children().at(0).nodeData().link().trimmedUrl(), QStringLiteral("index.wpml"));

    // The labels go per language, pre-order.
    TrelmLanguageDataDynMenu record;
    // The record supplies what the tree's XML leaves out. Children follow their parent directly,
    // so Chairs and Tables come after Products, and reading the texts back needs a tree of the
    // same shape.
    item.storeLabels(&record);
    QCOMPARE(labelsOf(record), (QStringList{"Home", "Products", "Chairs", "Tables"}));
    const QString recordXml = record.toXmlString(QStringLiteral("dump"), false);
    // The fields of a label are written in a fixed order: text, width, visible count, hidden mark.
    // Comparing positions in the text checks this without parsing it.
    QVERIFY(recordXml.indexOf(QLatin1String("<label")) < recordXml.indexOf(QLatin1String("<root_width")));
    QVERIFY(recordXml.indexOf(QLatin1String("<root_width")) < recordXml.indexOf(QLatin1String("<max_visible")));
    QVERIFY(recordXml.indexOf(QLatin1String("<max_visible")) < recordXml.indexOf(QLatin1String("<hidden")));
}

void TestDynMenuItem::languageEntriesLeadAway_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("leadingBack");
    QTest::addColumn<QStringList>("fromGerman");

    // The site in English, German and French. Each entry "target" is a
    // language entry stored with that one language for every copy; "in:to"
    // adds the choice of the copy in "in"; "page" leads to a page.
    QTest::newRow("one entry, one language for every copy")
        << QStringList{"page", "de"} << QStringList{"de"} << QStringList{"", "en"};
    QTest::newRow("one entry, no language") << QStringList{"page", ""}
                                            << QStringList{"en", "de", "fr"}
                                            << QStringList{"", "en"};
    // Here the German entry may point at the German copy: with one entry per language nothing is
    // reported and the three targets stay as they are.
    QTest::newRow("a bar of one entry per language")
        << QStringList{"en", "de", "fr"} << QStringList() << QStringList{"en", "de", "fr"};
    // The entry leads to German by default, but to French in the German copy. No copy leads to
    // itself, so nothing is reported and the choice "fr" is kept.
    QTest::newRow("one entry chosen per copy")
        << QStringList{"de de:fr en:de"} << QStringList() << QStringList{"fr"};
    QTest::newRow("no language entry") << QStringList{"page"} << QStringList() << QStringList{""};
}

void TestDynMenuItem::languageEntriesLeadAway()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, leadingBack);
    QFETCH(QStringList, fromGerman);

    WebProject site;
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    // The order matters for the expected values: the reported copies come in this order.
    languages.setLanguages({"en", "de", "fr"});
    site.setLanguageSettings(languages);

    DynMenuItem menu;
    for (const QString &description : qAsConst(entries)) {
        // Splitting an empty description gives one empty part, not an empty list, so first() is
        // valid and the "no language" row becomes a language link with an empty target.
        const QStringList parts = description.split(QLatin1Char(' '));
        HyperLink &link = menu.appendChild(DynMenuNode()).nodeData().link();
        if (parts.first() == QLatin1String("page")) {
            link.setTypeValue(HyperLink::PageLink);
            link.setUrl(QStringLiteral("index.wpml"));
            continue;
        }
        link.setTypeValue(HyperLink::LanguageLink);
        link.setTargetLanguage(parts.first());
        // The remaining parts are choices per copy: "de:fr" is divided at the colon into the copy
        // "de" and its target "fr".
        for (const QString &choice : parts.mid(1))
            link.setTargetLanguageFrom(choice.section(QLatin1Char(':'), 0, 0),
                                       choice.section(QLatin1Char(':'), 1));
    }
    QCOMPARE(menu.copiesLeadingBack(&site), leadingBack);

    // Each copy is led away on its own: the stored menu changes nothing.
    const DynMenuItem stored = menu;
    menu.leadLanguageEntriesAway(&site, QStringLiteral("de"));
    QStringList targets;
    for (const DynMenuNode &node : menu.children()) {
        const HyperLink &link = node.nodeData().link();
        // Entries that are not language links add an empty string, so the positions in the list
        // still match those of the menu.
        targets << (link.isLanguageLink() ? link.targetLanguageFrom(&site, QStringLiteral("de"))
                                          : QString());
    }
    QCOMPARE(targets, fromGerman);
    // Only the German copy was asked for. Seen from English and French, each entry must still give
    // the target it gave before, which rules out a change of the language shared by all copies.
    for (const QString &copy : {QStringLiteral("en"), QStringLiteral("fr")}) {
        for (int i = 0; i < menu.children().size(); ++i) {
            const HyperLink &link = menu.children().at(i).nodeData().link();
            QCOMPARE(link.targetLanguageFrom(&site, copy),
                     stored.children().at(i).nodeData().link().targetLanguageFrom(&site, copy));
        }
    }
}

// The test class with Q_OBJECT is defined in this source file, so the moc output has to be
// included here, after the class definition.
QUILLORA_TEST_MAIN(TestDynMenuItem)
#include "tst_dynmenuitem.moc"
