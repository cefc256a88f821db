/*
 * Checks the HTML a menu generates, with no editor or site involved: a small case description is
 * turned into a menu in memory, the menu writes its markup for a published English page, and the
 * tests search that text for exact fragments. The last test joins six such menus with the menu
 * script in one page, loads it in a headless browser and reads back a report the page writes about
 * its own elements. Each test builds its own menus, so the tests share no state and can run in any
 * order.
 */
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The defaults describe an empty horizontal menu, so a test sets only what it is about.
struct MenuCase
{
    bool vertical = false;
    int entries = 0;
    // An index and not a count: -1 shows no entry, 0 only the first, and entries - 1 the whole
    // menu. With 3 entries and 1, the third one overflows.
    int visible = -1;
    bool transparentSeparator = false;
    // The first entry gets two sub-entries and no link; the others link.
    bool subEntries = false;
};

// A menu of cases.entries top-level entries "Entry 0", "Entry 1", … in
// "en", fitted up to index cases.visible.
std::unique_ptr<TrelmDataDynMenu> makeMenu(const MenuCase &c)
{
    auto menu = std::make_unique<TrelmDataDynMenu>();
    // The sizes expected further down come from here: 420 x 30 for a bar and 420 x 200 for a
    // vertical menu, with a root height of 14.
    menu->geometry.size = QSize(420, c.vertical ? 200 : 30);
    menu->menu_graphics.menu_orientation = c.vertical ? DynMenuDesign::Vertical
                                                      : DynMenuDesign::Horizontal;
    menu->menu_graphics.height_rootmenu = 14;
    // Alpha 0 makes the separator invisible. Otherwise the default stays, which shows up as a
    // solid black line of one pixel.
    if (c.transparentSeparator)
        menu->menu_graphics.color_separator = TrelmColor(QColor(0, 0, 0, 0));
    TrelmLanguageDataDynMenu *record = menu->languageData(QStringLiteral("en"));
    for (int i = 0; i < c.entries; ++i) {
        DynMenuNode node;
        DynMenuLabel label(QStringLiteral("Entry %1").arg(i));
        // The widths rise by 20, giving 60, 80 and 100, so a cell can be recognised by its width
        // in the markup.
        label.setRootWidth(60 + 20 * i);
        label.setMaxVisible(-1);
        node.setLabelData(label);
        // Only entry 0 can have sub-entries, and it then gets no link, which is how the tests come
        // by an entry that merely opens a sub-menu.
        if (i == 0 && c.subEntries) {
            for (int j = 0; j < 2; ++j) {
                DynMenuNode sub;
                sub.setLabelData(DynMenuLabel(QStringLiteral("Sub %1").arg(j)));
                node.appendChild(sub);
            }
        } else {
            node.nodeData().link().setWebUrl(QStringLiteral("http://example.test/%1").arg(i));
            node.nodeData().link().setOpening(0);
        }
        menu->menu_data.appendChild(node);
    }
    // The labels have been set on the nodes and are now written to the English record. This comes
    // after the loop, since entries appended later would be missing from the record. The visible
    // index is kept in the same record, per language.
    menu->menu_data.storeLabels(record);
    record->setIndexVisibleTopmenu(c.visible);
    return menu;
}

// Generates as for publishing, not for the preview inside the editor, and for the language in
// which makeMenu() stored its labels.
QString html(const MenuCase &c)
{
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    return makeMenu(c)->generateHtml(&context);
}

// The text of the class attribute of the box.
QString boxClass(const QString &markup)
{
    // The first class attribute in the markup belongs to the box, and 7 is the length of the
    // searched text, so start lands behind the opening quote. The value ends at the next double
    // quote, so a stray one inside it would cut the result short.
    const int start = markup.indexOf(QLatin1String("class=\"")) + 7;
    return markup.mid(start, markup.indexOf(QLatin1Char('"'), start) - start);
}

} // namespace

// What a published page holds for a menu, read as text and as a browser
// builds it.
class TestDynMenuHtml : public QObject
{
    Q_OBJECT

private slots:
    void emptyMenu();
    void noneFits();
    void allFit();
    void oneShown();
    void transparentSeparator();
    void subEntriesWithoutLink();
    void configuration();
    void verticalRows();
    void inBrowser();
};

void TestDynMenuHtml::emptyMenu()
{
    const QString horizontal = html({});
    QVERIFY(horizontal.startsWith(
        QLatin1String("<div role=\"navigation\" class=\"zu-dynmenu zu-comp json['config']{")));
    // root_extend says whether some entry did not fit. It is false for an empty menu just as for
    // one shown completely, and true as soon as an entry is left over.
    QVERIFY(boxClass(horizontal).contains(QLatin1String("''root_extend'':false}")));
    QVERIFY(boxClass(horizontal).contains(QLatin1String(" zu-bg-gradient param[grad(")));
    // A horizontal bar closes with a filler cell that takes up the remaining width. In an empty
    // menu it is the only cell.
    QVERIFY(horizontal.endsWith(
        QLatin1String("<tr ><td style=\"width:100%;\">&nbsp;</td></tr></table></div>")));
    QCOMPARE(horizontal.count(QLatin1String("<td")), 1);
    // The box is the component less its border.
    QVERIFY(horizontal.contains(QLatin1String("width:418px;height:28px;")));

    MenuCase vertical;
    vertical.vertical = true;
    // The vertical form uses no table, so an empty one is an opening tag followed directly by the
    // closing one.
    QVERIFY(html(vertical).endsWith(QLatin1String("\">") + QLatin1String("</div>")));
    QVERIFY(!html(vertical).contains(QLatin1String("zuDynmenu-item")));
}

void TestDynMenuHtml::noneFits()
{
    for (const bool vertical : {false, true}) {
        MenuCase c;
        c.vertical = vertical;
        c.entries = 3;
        c.visible = -1;
        const QString markup = html(c);
        QVERIFY(boxClass(markup).contains(QLatin1String("''root_extend'':true}")));
        // One overflow element holding all three entries.
        QCOMPARE(markup.count(QLatin1String("zuDynmenu-item")), 1);
        // The parameter contains nested brackets, so the greedy match has to run to the last
        // bracket in front of the two blanks and the quote. Each entry inside starts with its own
        // pair of brackets, which is what the count of 3 relies on.
        const QRegularExpression overflow(
            QStringLiteral("class=\"zuDynmenu-root  zuDynmenu-item param\\[(.*)\\]  \" "));
        const QRegularExpressionMatch match = overflow.match(markup);
        QVERIFY2(match.hasMatch(), qPrintable(markup));
        QCOMPARE(match.captured(1).count(QLatin1String("[['Entry ")), 3);
        // The bar shows none; the list of what it does not show links
        // them all.
        const int links = markup.indexOf(QLatin1String("<ul class=\"zuDynmenu-links\""));
        QVERIFY(links > 0);
        QVERIFY(!markup.left(links).contains(QLatin1String(">Entry 0<")));
        for (int i = 0; i < 3; ++i)
            QVERIFY(markup.mid(links).contains(
                QStringLiteral("<li><a href=\"http://example.test/%1\">Entry %1</a></li>").arg(i)));
    }
}

void TestDynMenuHtml::allFit()
{
    MenuCase c;
    c.entries = 3;
    // The last index of three entries, so everything is shown and no overflow element is needed.
    c.visible = 2;
    const QString horizontal = html(c);
    QVERIFY(boxClass(horizontal).contains(QLatin1String("''root_extend'':false}")));
    QVERIFY(horizontal.contains(QLatin1String("<td style=\"width:100%;\">&nbsp;</td>")));
    QVERIFY(!horizontal.contains(QLatin1String("zuDynmenu-item param[")));
    // Separators between entries, none after the last.
    QCOMPARE(horizontal.count(QLatin1String("border-right:1px solid #000000;")), 2);
    // The last entry's cell is followed directly by the filler cell, with no overflow cell in
    // between. Labels in the bar use non-breaking spaces.
    QVERIFY(horizontal.contains(QLatin1String("Entry&nbsp;2</a></td><td style=")));
    // The bar shows every page: no list of the rest.
    QVERIFY(!horizontal.contains(QLatin1String("zuDynmenu-links")));

    c.vertical = true;
    const QString vertical = html(c);
    QCOMPARE(vertical.count(QLatin1String("zuDynmenu-item")), 3);
    QVERIFY(!vertical.contains(QLatin1String("zuDynmenu-item param[")));
    QCOMPARE(vertical.count(QLatin1String("border-bottom:1px solid #000000;")), 2);
}

// With only the first entry shown, its cell takes the full width that otherwise goes to the
// filler. Of two entries the second moves to the overflow parameter; of one entry nothing is left
// over, so the parameter must be absent.
void TestDynMenuHtml::oneShown()
{
    for (const int entries : {1, 2}) {
        MenuCase c;
        c.entries = entries;
        c.visible = 0;
        const QString markup = html(c);
        QCOMPARE(markup.count(QLatin1String("width:100%;")), 1); // the cell, not the last one
        QVERIFY(markup.contains(QLatin1String("style=\"width:100%;")));
        QCOMPARE(markup.contains(QLatin1String("param[[['Entry 1'")), entries == 2);
    }
}

void TestDynMenuHtml::transparentSeparator()
{
    for (const bool vertical : {false, true}) {
        MenuCase c;
        c.vertical = vertical;
        c.entries = 3;
        c.visible = 1;
        // A fully transparent separator must leave out the border declarations altogether, not
        // write them with an invisible colour.
        c.transparentSeparator = true;
        const QString markup = html(c);
        QVERIFY(!markup.contains(QLatin1String("border-bottom")));
        QVERIFY(!markup.contains(QLatin1String("border-right")));
        // Only the cells of a horizontal bar follow the label widths; vertical rows are as wide as
        // the bar.
        if (!vertical) {
            // Root widths 60 and 80, plus 6, less 2 for the left alignment.
            QVERIFY(markup.contains(QLatin1String("style=\"width:64px;")));
            QVERIFY(markup.contains(QLatin1String("style=\"width:84px;")));
        }
    }
}

void TestDynMenuHtml::subEntriesWithoutLink()
{
    for (const bool vertical : {false, true}) {
        MenuCase c;
        c.vertical = vertical;
        c.entries = 2;
        c.visible = 1;
        c.subEntries = true;
        const QString markup = html(c);
        // The box itself starts with a role attribute, so searching for a div with a style skips
        // it and finds the first row. Cutting at the next closing bracket then leaves the opening
        // tag alone.
        const QString first = markup.mid(markup.indexOf(vertical ? QLatin1String("<div style=")
                                                                  : QLatin1String("<td ")));
        const QString element = first.left(first.indexOf(QLatin1Char('>')));
        // One inner array for each sub-entry. The sub-entries have no link, and the fields behind
        // their labels are empty.
        QVERIFY2(element.contains(QLatin1String(
                     "class=\"zuDynmenu-root  zuDynmenu-item param[[['Sub 0','','',0]],"
                     "[['Sub 1','','',0]]]  \" ")),
                 qPrintable(element));
        QVERIFY(!element.contains(QLatin1String("onclick")));
        // The entry opens its sub-menu from the keyboard too, and says
        // whether it is open; the linked one is its link, and opens none.
        const QString control = first.mid(first.indexOf(QLatin1String("<a ")));
        QVERIFY2(control.startsWith(QLatin1String("<a ")) && control.left(control.indexOf('>'))
                     .contains(QLatin1String(" role=\"button\" tabindex=\"0\" aria-expanded=\"false\"")),
                 qPrintable(control.left(200)));
        // Two entries are shown but only Entry 0 has a sub-menu, so the attribute occurs once.
        QCOMPARE(markup.count(QLatin1String("aria-expanded")), 1);
        // Its sub-entries, in the list of what the bar does not show.
        QVERIFY(markup.contains(QLatin1String("<ul class=\"zuDynmenu-links\" style=\"display:none;\">"
                                              "<li><span>Sub 0</span></li><li><span>Sub 1</span></li>"
                                              "</ul></div>")));
        // The linked entry reacts and calls the page script.
        QVERIFY(markup.contains(QLatin1String("class=\"zuDynmenu-item zuDynmenu-root \" ")));
        QVERIFY(markup.contains(QLatin1String("onclick=\"return zuOnClick('http://example.test/1'")));
    }
}

void TestDynMenuHtml::configuration()
{
    MenuCase c;
    c.entries = 2;
    c.visible = 1;
    // The menu is built here and not through html(), because its style has to be changed before
    // the markup is generated.
    std::unique_ptr<TrelmDataDynMenu> menu = makeMenu(c);
    menu->menu_graphics.root_style.overStyle().setEnabled(false);
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    const QString config = boxClass(menu->generateHtml(&context));
    // The configuration stands inside a class attribute delimited by double quotes, so its strings
    // are written with doubled single quotes.
    QVERIFY(!config.contains(QLatin1Char('"')));
    QVERIFY(config.contains(QLatin1String("''vertical'':false,''root_extend'':false}")));
    // Without a hover look of its own the top level keeps its text colour
    // on a transparent background.
    QVERIFY(config.contains(QLatin1String("{''root_col_text_over'':''#ffffff'',")));
    QVERIFY(config.contains(QLatin1String("''root_col_bg_over'':''rgba(0,0,0,0)''")));
    // makeMenu() sets none of the sub-menu values, so these are the defaults of the design.
    QVERIFY(config.contains(QLatin1String("''sub_col_bg'':''#383838''")));
    QVERIFY(config.contains(QLatin1String("''sub_col_bg_over'':''#5a5a5a''")));
    QVERIFY(config.contains(QLatin1String("''sub_menu_corner'':1,")));
    QVERIFY(config.contains(QLatin1String("''sub_align_text'':''left''")));
}

void TestDynMenuHtml::verticalRows()
{
    MenuCase c;
    c.vertical = true;
    c.entries = 3;
    c.visible = 2;
    const QString markup = html(c);
    // Rows of 14 + 9 pixels, the second overlapping the first by one, as
    // wide as the inside of the bar (420 - 3 + 1 + 1) less 5 for the left
    // alignment.
    for (const int top : {0, 22, 45}) {
        QVERIFY2(markup.contains(QStringLiteral("top:%1px;").arg(top)
                                 + QStringLiteral("width:414px;height:23px;line-height:23px;")),
                 qPrintable(markup));
    }
    // Linked entries carry an anchor with the entity-escaped address.
    QVERIFY(markup.contains(QLatin1String("<a href=\"http://example.test/1\" style=\"")));
}

void TestDynMenuHtml::inBrowser()
{
    // One case object is changed step by step, and each copy keeps what was set before. The last
    // case is therefore vertical but still has two entries, the sub-entries and the transparent
    // separator, which explains its 2 arrays and 0 borders in the report.
    const QList<QPair<QString, MenuCase>> cases = [] {
        QList<QPair<QString, MenuCase>> list;
        MenuCase c;
        list.append({QStringLiteral("empty"), c});
        c.entries = 3;
        list.append({QStringLiteral("nonefits"), c});
        c.visible = 2;
        list.append({QStringLiteral("allfit"), c});
        c.visible = 0;
        c.entries = 2;
        list.append({QStringLiteral("oneshown"), c});
        c.visible = 1;
        c.transparentSeparator = true;
        c.subEntries = true;
        list.append({QStringLiteral("subentries"), c});
        c.vertical = true;
        c.visible = -1;
        list.append({QStringLiteral("verticalnonefits"), c});
        return list;
    }();

    QString body;
    for (const auto &entry : cases) {
        QString markup = html(entry.second);
        // The markup leaves position and stacking order as placeholders, which a browser could not
        // read as CSS values, so they are filled in before the page is put together.
        HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONX"), markup, 0, false);
        HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONY"), markup, 0, false);
        HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ZINDEX"), markup, 1, true);
        // The id lets the report script find each case. The wrapper is positioned, so a menu
        // placed absolutely stays inside it, and its 220 pixels leave room for the vertical menu's
        // 200.
        body += QStringLiteral("<div id=\"%1\" style=\"position:relative;height:220px\">").arg(entry.first)
                + markup + QStringLiteral("</div>\n");
    }
    // As the build installs it.
    const QString menuScript = QString::fromUtf8(TestFiles::readText(
        QLatin1String(TestPaths::BinaryDir)
        + QLatin1String("/datas/resources_project/file_resources/quillora_menu.js")));
    // The error handler sits in a script element of its own in front of the menu script, so errors
    // raised while that one loads are counted too. On load the report gets one line per case,
    // where "arrays" is the number of entries in the last item's parameter. A second pass removes
    // the last cell of two bars, measures the others again and puts the cell back: "held" means
    // that no width changed.
    const QString page =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><script>"
                       "window.zuErrors = []; window.onerror = function (m) { window.zuErrors.push(m); };"
                       "</script><script>")
        + menuScript
        + QStringLiteral(
            "</script></head><body>") + body
        + QStringLiteral(
            "<pre id=\"report\"></pre><script>\n"
            "window.addEventListener('load', function () {\n"
            "  var out = ['errors ' + window.zuErrors.length];\n"
            "  var ids = ['empty','nonefits','allfit','oneshown','subentries','verticalnonefits'];\n"
            "  ids.forEach(function (id) {\n"
            "    var box = document.querySelector('#' + id + ' div.zu-dynmenu');\n"
            "    var cfg = box.zuMenuConfig;\n"
            "    var cells = box.querySelectorAll('td');\n"
            "    var items = box.querySelectorAll('.zuDynmenu-item');\n"
            "    var roots = box.querySelectorAll('.zuDynmenu-root');\n"
            "    var last = items.length ? items[items.length - 1].getAttribute('class') : '';\n"
            "    var p = last.indexOf('param[');\n"
            "    var arrays = p < 0 ? 0 : eval(last.substring(p + 5, last.lastIndexOf(']') + 1)).length;\n"
            "    var first = cells.length ? cells[0] : null;\n"
            "    out.push(id + ' cfg=' + (cfg ? cfg.root_extend + '/' + cfg.vertical : 'none')\n"
            "      + ' cells=' + cells.length + ' items=' + items.length + ' roots=' + roots.length\n"
            "      + ' arrays=' + arrays\n"
            "      + ' firstwidth=' + (first ? first.style.width : '-')\n"
            "      + ' firstclick=' + (items.length ? items[0].hasAttribute('onclick') : '-')\n"
            "      + ' borders=' + Array.prototype.filter.call(box.querySelectorAll('td,div'), function (e) {\n"
            "          return e.style.borderRightStyle === 'solid' || e.style.borderBottomStyle === 'solid'; }).length\n"
            "      + ' text=' + box.textContent.replace(/\\s+/g, '_'));\n"
            "  });\n"
            // While the page is still arriving, the bar's last cell not
            // yet come: its entries keep their widths.
            "  ['allfit', 'subentries'].forEach(function (id) {\n"
            "    var row = document.querySelector('#' + id + ' tr');\n"
            "    var widths = function () { return Array.prototype.map.call(row.querySelectorAll('td'),\n"
            "      function (cell) { return cell.getBoundingClientRect().width; }); };\n"
            "    var whole = widths();\n"
            "    var rest = row.removeChild(row.lastElementChild);\n"
            "    var arriving = widths();\n"
            "    row.appendChild(rest);\n"
            "    out.push(id + ' arriving ' + (whole.slice(0, -1).join() === arriving.join()\n"
            "      ? 'held' : whole + ' then ' + arriving));\n"
            "  });\n"
            "  document.getElementById('report').textContent = out.join('\\n');\n"
            "});\n"
            "</script></body></html>");
    QTemporaryDir dir;
    QVERIFY(TestFiles::writeText(dir.path() + QStringLiteral("/menus.html"), page.toUtf8()));
    // The browser prints the document as it stands after the scripts have run. The virtual time
    // budget lets page time run ahead up to 5000 ms, so that the load handler gets its turn before
    // the dump.
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QUrl::fromLocalFile(dir.path() + QStringLiteral("/menus.html")).toString(),
        {"--virtual-time-budget=5000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    // Cut at the report element, so that the menus and the menu script in front of it cannot
    // satisfy a search by accident.
    const QString report = dom.mid(dom.indexOf(QLatin1String("id=\"report\"")));
    // Examples: "allfit" has 4 cells, three entries and the filler, and a first width of 60 + 6 -
    // 2 = 64; "oneshown" has 2 cells, the entry and the overflow, with 1 array for the entry left
    // over. In "empty" the text is a single underscore, because the non-breaking space of the
    // filler counts as white space.
    const QStringList expected = {
        "errors 0",
        "empty cfg=false/false cells=1 items=0 roots=0 arrays=0 firstwidth=100% firstclick=- borders=0 text=_",
        "nonefits cfg=true/false cells=1 items=1 roots=1 arrays=3 firstwidth=100% firstclick=false borders=0",
        "allfit cfg=false/false cells=4 items=3 roots=3 arrays=0 firstwidth=64px firstclick=true borders=2",
        "oneshown cfg=true/false cells=2 items=2 roots=2 arrays=1 firstwidth=100% firstclick=true borders=1",
        "subentries cfg=false/false cells=3 items=2 roots=2 arrays=0 firstwidth=64px firstclick=false borders=0",
        "verticalnonefits cfg=true/true cells=0 items=1 roots=1 arrays=2 firstwidth=- firstclick=false borders=0",
        "allfit arriving held",
        "subentries arriving held",
    };
    // Each expected text only has to occur in the report, so most lines stop before the text field
    // and leave it unchecked. On a failure the start of the actual report is printed along with
    // the line not found.
    for (const QString &line : expected)
        QVERIFY2(report.contains(line), qPrintable(line + QLatin1String("\n") + report.left(2000)));
}

QUILLORA_TEST_MAIN(TestDynMenuHtml)
#include "tst_dynmenuhtml.moc"
