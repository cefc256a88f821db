/*
 * Checks that a menu record in the older XML form can be read, copied and turned into the menu
 * component used now. Every test starts from readMenu, which parses the text into a
 * WebCompDynamicMenuData; most then pass it to convert, which runs the migration and hands back a
 * TrelmDataDynMenu. The expected values are those written in the sample text, so the two must be
 * changed together. The remaining tests write the record out and read it back, or ask for a
 * migration from another version.
 */
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/menu/webcompdynamicmenudata.h"
#include "model/site/resourcereferenceoperation.h"
#include "core/values/dropshadowvalue.h"

#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// The menu record of pages written by the previous generation: one
// "menu_data" element holds the entry tree and the design.
namespace {

// Builds the record of one language, with its labels as a flat list and "visible" as the index of
// the visible top menu. The texts go in unescaped, so they must hold no quote, ampersand or "<",
// nor a marker such as "%1", which the last arg() call could fill by mistake.
QString labels(const QString &language, const QStringList &texts, int visible)
{
    QString items;
    for (const QString &text : texts)
        items += QStringLiteral("<OBJECT><label val=\"%1\"/></OBJECT>").arg(text);
    return QStringLiteral("<OBJECT type=\"DynMenuLanguageDependantData\"><lang val=\"%1\"/>"
                          "<data>%2</data><index_visible_topmenu val=\"%3\"/></OBJECT>")
        .arg(language, items)
        .arg(visible);
}

// Two top-level entries, the first with one child, make three entries, and each language brings
// three labels. The two languages differ in their visible index, 1 and 0, so a mix-up between them
// shows. The first gradient colour is given only so that a test can see it dropped.
const QString MenuItem =
    QStringLiteral("<OBJECT type=\"WebCompDynamicMenuData\">"
                   "<rect x=\"4\" y=\"8\" width=\"300\" height=\"40\"/><z_index val=\"2\"/>"
                   "<bg_properties><border_size val=\"2\"/><opacity val=\"90\"/>"
                   "<corner_size val=\"6\"/>"
                   "<border_color><col val=\"112233\"/></border_color>"
                   "<gradient><col1><col val=\"ff0000\"/></col1><col2><col val=\"00ff00\"/></col2></gradient>"
                   "<shadow><enabled val=\"true\"/><offset val=\"7\"/></shadow>"
                   "</bg_properties><data_depend_lang>")
    + labels(QStringLiteral("en"), {QStringLiteral("Home"), QStringLiteral("News"), QStringLiteral("Old")}, 1)
    + labels(QStringLiteral("fr"), {QStringLiteral("Accueil"), QStringLiteral("Actualités"), QStringLiteral("Vieux")}, 0)
    + QStringLiteral("</data_depend_lang>"
                     "<menu_data>"
                     "<childs>"
                     "<OBJECT><data><link><url val=\"index.wpml\"/><type val=\"1\"/></link></data>"
                     "<childs><OBJECT><data><link><url val=\"old.pdf\"/><type val=\"4\"/></link></data></OBJECT></childs>"
                     "</OBJECT>"
                     "<OBJECT><data><link><url val=\"http://news.example/\"/><type val=\"2\"/></link></data></OBJECT>"
                     "</childs>"
                     "<menu_orientation val=\"1\"/><height_rootmenu val=\"33\"/>"
                     "<main_menu_corner_size val=\"9\"/>"
                     "</menu_data></OBJECT>");

// Gives null when the text can't be parsed, so callers check the pointer before using it. The
// element name passed here must match the root tag of the text.
std::unique_ptr<WebCompDynamicMenuData> readMenu(const QString &item)
{
    auto record = std::make_unique<WebCompDynamicMenuData>();
    if (!record->fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

// Gives null both when the migration returns nothing and when it returns another type, as
// dynamic_cast passes a null pointer through. The record stays with the caller and can still be
// used afterwards.
std::unique_ptr<TrelmDataDynMenu> convert(WebCompDynamicMenuData *record)
{
    std::unique_ptr<XmlMapping> result = record->migrateComponent(WebCompData::MigrationVersion);
    auto *menu = dynamic_cast<TrelmDataDynMenu *>(result.get());
    if (!menu)
        return nullptr;
    // Let go only after the cast has succeeded; on the early return above, result still owns the
    // object and deletes it.
    result.release();
    return std::unique_ptr<TrelmDataDynMenu>(menu);
}

} // namespace

// Each test reads a record of its own and the sample text is constant, so the tests share no state
// and can run in any order.
class TestOlderMenuRecord : public QObject
{
    Q_OBJECT

private slots:
    void convertsTreeDesignAndBox();
    void labelsOfEveryLanguage();
    void copyKeepsTheDesign();
    void withoutMenuData();
    void otherVersion();
};

void TestOlderMenuRecord::convertsTreeDesignAndBox()
{
    auto record = readMenu(MenuItem);
    QVERIFY(record);
    // Reading already drops the box's own colour.
    QVERIFY(!record->bg_properties.gradient.col1.isValid());
    auto menu = convert(record.get());
    QVERIFY(menu);
    QCOMPARE(menu->geometry.pos, QPoint(4, 8));
    QCOMPARE(menu->geometry.size, QSize(300, 40));
    // 296 by 36 is 300 by 40 less 4 each way, which equals the border of 2 taken off on both
    // sides.
    QCOMPARE(menu->geometry.size_kp_ratio, QSize(296, 36));
    QVERIFY(!menu->geometry.kp_ratio);
    QCOMPARE(menu->geometry.z, 2);

    // No background colour; border, corners, opacity, second colour and
    // shadow as read.
    QVERIFY(!menu->background.gradient.col1.isValid());
    QCOMPARE(menu->background.gradient.col2.color(), QColor(0, 255, 0));
    QCOMPARE(menu->background.border_size, 2);
    QCOMPARE(menu->background.border_color.color(), QColor(0x11, 0x22, 0x33));
    QCOMPARE(menu->background.opacity, 90);
    QCOMPARE(menu->background.corner_size, QStringLiteral("6"));
    QVERIFY(menu->background.shadow().mEnabled);
    QCOMPARE(menu->background.shadow().mOffset, 7);

    // The tree in "menu_data", the design in "menu_graphics".
    QCOMPARE(menu->menu_data.children().size(), 2);
    QCOMPARE(menu->menu_data.children().at(0).children().size(), 1);
    QCOMPARE(menu->menu_graphics.menu_orientation, 1);
    QCOMPARE(menu->menu_graphics.height_rootmenu, 33);
    QCOMPARE(menu->menu_graphics.main_menu_corner_size, 9);
    // Writing the converted menu shows that the design gets an element of its own. The two
    // addresses sit at different depths, one on a top-level entry and one on a child, so links
    // must survive at both levels.
    const QString stored = menu->toXmlString(QStringLiteral("OBJECT"), true);
    QVERIFY(stored.contains(QLatin1String("<menu_graphics>")));
    QVERIFY(stored.contains(QLatin1String("http://news.example/")));
    QVERIFY(stored.contains(QLatin1String("old.pdf")));
}

void TestOlderMenuRecord::labelsOfEveryLanguage()
{
    auto record = readMenu(MenuItem);
    QVERIFY(record);
    auto menu = convert(record.get());
    QVERIFY(menu);
    TrelmLanguageDataDynMenu *en = menu->languageData(QStringLiteral("en"), false);
    TrelmLanguageDataDynMenu *fr = menu->languageData(QStringLiteral("fr"), false);
    QVERIFY(en && fr);
    QCOMPARE(en->labels().size(), 3);
    QCOMPARE(en->labels().at(1).label(), QStringLiteral("News"));
    QCOMPARE(en->indexVisibleTopmenu(), 1);
    QCOMPARE(fr->labels().at(1).label(), QStringLiteral("Actualités"));
    // English keeps 1 and French 0: the index belongs to the language and not to the menu as a
    // whole.
    QCOMPARE(fr->indexVisibleTopmenu(), 0);

    // The entries' links are the record's references.
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    // The operation runs on the older record after it has been converted, so the migration must
    // leave the record's own tree in place.
    static_cast<ResourceReferenceTarget *>(record.get())->applyOperation(&files);
    // Of the three links only the file is reported; the page "index.wpml" and the web address
    // don't count as internal files.
    QCOMPARE(files.results(), QStringList{QStringLiteral("old.pdf")});
}

void TestOlderMenuRecord::copyKeepsTheDesign()
{
    // A record written here holds two "menu_data" elements; read back (a
    // copy, the clipboard) it keeps its design.
    auto record = readMenu(MenuItem);
    QVERIFY(record);
    const QString written = record->toXmlString(QStringLiteral("OBJECT"), true);
    // Pins the two-element form, one for the tree and one for the design. Without this count, the
    // checks below could pass on a record still written with a single element.
    QCOMPARE(written.count(QLatin1String("<menu_data>")), 2);
    auto reread = readMenu(written);
    QVERIFY(reread);
    // Design and tree are both checked, because a reader that kept just one of the two elements
    // would lose the other half.
    QCOMPARE(reread->menu_design.menu_orientation, 1);
    QCOMPARE(reread->menu_design.height_rootmenu, 33);
    QCOMPARE(reread->menu_tree.children().size(), 2);

    const std::unique_ptr<XmlMapping> clone = record->clone();
    // clone() returns the base type, so the cast is needed to reach the fields; copy only borrows
    // the object that clone owns.
    auto *copy = dynamic_cast<WebCompDynamicMenuData *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->menu_design.height_rootmenu, 33);
    QCOMPARE(copy->data_depend_lang.count(), 2);
}

// A record with nothing but its box still converts: the menu has no entries and its design keeps
// the default height.
void TestOlderMenuRecord::withoutMenuData()
{
    auto record = readMenu(QStringLiteral("<OBJECT><rect x=\"0\" y=\"0\" width=\"50\" height=\"20\"/></OBJECT>"));
    QVERIFY(record);
    auto menu = convert(record.get());
    QVERIFY(menu);
    QVERIFY(menu->menu_data.children().isEmpty());
    // The expected height comes from a freshly built design and not from a number, so the test
    // still holds if the default changes.
    const DynMenuDesign defaults;
    QCOMPARE(menu->menu_graphics.height_rootmenu, defaults.height_rootmenu);
}

void TestOlderMenuRecord::otherVersion()
{
    auto record = readMenu(MenuItem);
    QVERIFY(record);
    // Here the version is passed directly, as convert would always use MigrationVersion. For 2.4
    // the result must be null, even though the record itself was read without error.
    QVERIFY(!record->migrateComponent(2.4));
}

QUILLORA_TEST_MAIN(TestOlderMenuRecord)
#include "tst_oldermenurecord.moc"
