/*
 * Checks the data side of the menu component: defaults, the XML form, copies, link clearing, glyph
 * and search indexing, and HTML generation. Several tests start from one filled menu of five
 * entries, whose labels sit in a separate record for each language and belong to entries by their
 * position in a pre-order walk of the tree. The XML dump acts as a fingerprint of the whole menu:
 * equal dumps before and after a step mean that nothing stored has changed. Each test builds its
 * own menus, so none depends on what another left behind.
 */
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/testprogram.h"

#include <QtTest>

#include <functional>

namespace {

// An empty page name leaves the link as constructed, which gives an entry that only groups its
// children, like Products in the filled menu.
DynMenuNode pageEntry(const QString &page)
{
    DynMenuNode node;
    if (!page.isEmpty()) {
        node.nodeData().link().setTypeValue(HyperLink::PageLink);
        node.nodeData().link().setUrl(page);
    }
    return node;
}

// Home -> index, Products (Chairs -> chairs, Tables -> index), Contact -> contact,
// labelled in fr and en.
void fill(TrelmDataDynMenu &menu)
{
    // The order of these appends fixes the label positions: Home 0, Products 1, Chairs 2, Tables
    // 3, Contact 4. The page index.wpml is used at the top level and again one level down, so a
    // test can tell whether an operation reaches nested entries.
    menu.menu_data.appendChild(pageEntry(QStringLiteral("index.wpml")));
    // The reference points at the entry stored in the tree. Both children are added before the
    // next append to menu_data, because that append may move the stored entries and leave the
    // reference dangling.
    DynMenuNode &products = menu.menu_data.appendChild(pageEntry(QString()));
    products.appendChild(pageEntry(QStringLiteral("chairs.wpml")));
    products.appendChild(pageEntry(QStringLiteral("index.wpml")));
    menu.menu_data.appendChild(pageEntry(QStringLiteral("contact.wpml")));
    const QStringList fr = {"Accueil", "Produits", "Chaises", "Tables", "Contact"};
    const QStringList en = {"Home", "Products", "Chairs", "Tables", "Contact"};
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        // Called without a second argument, languageData() creates the record when the language
        // has none yet.
        TrelmLanguageDataDynMenu *record = menu.languageData(language);
        for (const QString &text : language == QLatin1String("fr") ? fr : en)
            record->appendLabel(DynMenuLabel(text));
        // Index 2 is the last of the three top-level entries. It differs from the 0 of a fresh
        // record, so a value lost in storage would be noticed.
        record->setIndexVisibleTopmenu(2);
    }
    menu.geometry.pos = QPoint(10, 20);
    menu.geometry.size = QSize(400, 30);
    menu.menu_graphics.menu_orientation = DynMenuDesign::Vertical;
}

// Flattens the tree in pre-order and keeps an empty string for an entry without a link, so
// positions still match the labels. The filled menu gives index.wpml, an empty string,
// chairs.wpml, index.wpml, contact.wpml.
QStringList links(const DynMenuItem &item)
{
    QStringList urls;
    // A std::function is used because the lambda has to call itself by name, which it does through
    // the captured reference.
    std::function<void(const DynMenuNode &)> visit = [&](const DynMenuNode &node) {
        urls.append(node.nodeData().link().trimmedUrl());
        for (const DynMenuNode &child : node.children())
            visit(child);
    };
    for (const DynMenuNode &node : item.children())
        visit(node);
    return urls;
}

} // namespace

// The menu's data: creation, stored form, copies sharing the tree, the
// site's reference operations, and generation that only reads it.
class TestTrelmDataDynMenu : public QObject
{
    Q_OBJECT

private slots:
    void newMenu();
    void languageRecords();
    void writeAndReadBack();
    void missingMembersKeepTheirDefaults();
    void copyKeepsIdentityUntilRenewed();
    void copiesShareTheTreeUntilChanged();
    void cloneEqualsSource();
    void removingAPageClearsEveryLinkToIt();
    void glyphsAndSearchWords();
    void generationCreatesNoRecord();
};

void TestTrelmDataDynMenu::newMenu()
{
    TrelmDataDynMenu menu;
    QCOMPARE(menu.className(), QStringLiteral("TrelmDataDynMenu"));
    QCOMPARE(menu.geometry.size, QSize(100, 100));
    QVERIFY(menu.menu_data.children().isEmpty());
    QVERIFY(menu.menu_graphics == DynMenuDesign());
    // Counted before any creating call to languageData(), which would add a record.
    QCOMPARE(menu.lang_datas.count(), 0);
    QVERIFY(!menu.hasBackground());
    const std::unique_ptr<XmlMapping> created =
        XmlMapping::createByClassName(QStringLiteral("TrelmDataDynMenu"));
    // The cast gives null both for a name that creates nothing and for an object of another class,
    // so one check covers both.
    QVERIFY(dynamic_cast<TrelmDataDynMenu *>(created.get()));
}

void TestTrelmDataDynMenu::languageRecords()
{
    TrelmDataDynMenu menu;
    // This lookup has to come first: with false it only searches, while the next call without the
    // argument adds the record it would find.
    QVERIFY(!menu.languageData(QStringLiteral("fr"), false));
    TrelmLanguageDataDynMenu *record = menu.languageData(QStringLiteral("fr"));
    QVERIFY(record);
    QCOMPARE(record->lang, QStringLiteral("fr"));
    QVERIFY(record->labels().isEmpty());
    QCOMPARE(record->indexVisibleTopmenu(), 0);
    // A second call must return the very same record; a duplicate would also show in the count
    // below.
    QCOMPARE(menu.languageData(QStringLiteral("fr")), record);
    QCOMPARE(menu.lang_datas.count(), 1);
    QCOMPARE(record->className(), QStringLiteral("TrelmLanguageDataDynMenu"));
}

void TestTrelmDataDynMenu::writeAndReadBack()
{
    TrelmDataDynMenu menu;
    fill(menu);
    menu.menu_graphics.sub_menu_corner_size = 4;
    const QString dump = menu.toXmlString(QStringLiteral("dump"), false);

    // The component's elements, in their stored order.
    QDomDocument document;
    QVERIFY(document.setContent(dump));
    QStringList order;
    // Stepping by element skips text between the tags, so only the element names are collected.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        order.append(e.tagName());
    // The whole list is compared, so an element that is added, dropped or moved fails here.
    QCOMPARE(order, (QStringList{"geometry", "lang_datas", "background", "menu_data",
                                 "menu_graphics", "unid", "hidden_langs", "text_vector"}));
    const QDomElement menuData = document.documentElement().firstChildElement("menu_data");
    QVERIFY(!menuData.hasAttribute(QStringLiteral("type")));

    TrelmDataDynMenu read;
    QVERIFY(read.fromXmlString(dump, QStringLiteral("dump")));
    // Writing the menu again catches a member that was written but not read. One that is missing
    // from both texts would go unnoticed, so the checks below look at single values.
    QCOMPARE(read.toXmlString(QStringLiteral("dump"), false), dump);
    // Position 3 in pre-order is Tables, the second child of Products.
    QCOMPARE(read.languageData(QStringLiteral("en"), false)->labels().at(3).label(),
             QStringLiteral("Tables"));
    QCOMPARE(read.languageData(QStringLiteral("fr"), false)->indexVisibleTopmenu(), 2);
    QVERIFY(read.menu_graphics.isVertical());
}

// The input holds a single language record with nothing but its language. Members without an
// element must keep the values the constructor gave them.
void TestTrelmDataDynMenu::missingMembersKeepTheirDefaults()
{
    TrelmDataDynMenu menu;
    QVERIFY(menu.fromXmlString(QStringLiteral("<dump><lang_datas><OBJECT type=\"TrelmLanguageDataDynMenu\">"
                                              "<lang val=\"en\"/></OBJECT></lang_datas></dump>"),
                               QStringLiteral("dump")));
    QVERIFY(menu.menu_data.children().isEmpty());
    QVERIFY(menu.menu_graphics == DynMenuDesign());
    QCOMPARE(menu.languageData(QStringLiteral("en"), false)->indexVisibleTopmenu(), 0);
}

void TestTrelmDataDynMenu::copyKeepsIdentityUntilRenewed()
{
    TrelmDataDynMenu menu;
    fill(menu);
    TrelmDataDynMenu copy;
    copy.copyFrom(&menu);
    // A copy takes over the source's unid too, so both carry the same identity until
    // renewIdentity() gives the copy its own.
    QCOMPARE(copy.unid, menu.unid);
    QVERIFY(copy == menu);
    copy.renewIdentity();
    QVERIFY(copy.unid != menu.unid);

    // A null source or another class changes nothing.
    const QString before = copy.toXmlString(QStringLiteral("dump"), false);
    // Even with nothing to copy, the call returns the object it was made on.
    QCOMPARE(copy.copyFrom(nullptr), &copy);
    TrelmLanguageDataDynMenu other;
    copy.copyFrom(&other);
    QCOMPARE(copy.toXmlString(QStringLiteral("dump"), false), before);
}

// Changes are made from both sides of the sharing, first in the copy and then in the source. The
// inner block ends the life of the copies before the last comparison, which shows that their
// destruction leaves the shared entries intact.
void TestTrelmDataDynMenu::copiesShareTheTreeUntilChanged()
{
    TrelmDataDynMenu source;
    fill(source);
    const QString sourceDump = source.toXmlString(QStringLiteral("dump"), false);
    {
        TrelmDataDynMenu copy;
        copy = source;
        // Shared: no entry was copied.
        QVERIFY(copy.menu_data.children().constData() == source.menu_data.children().constData());
        // The language records are the copy's own.
        QVERIFY(copy.languageData(QStringLiteral("fr"), false)
                != source.languageData(QStringLiteral("fr"), false));

        copy.menu_data.appendChild(pageEntry(QStringLiteral("new.wpml")));
        // Entry 1 is Products and its child 0 is Chairs, so this change lies two levels down.
        // Separating just the top-level list would let it show through in the source.
        copy.menu_data.children()[1].children()[0].nodeData().link().setUrl(QStringLiteral("x.wpml"));
        QCOMPARE(source.menu_data.children().size(), 3);
        QCOMPARE(source.toXmlString(QStringLiteral("dump"), false), sourceDump);

        // The other way round.
        TrelmDataDynMenu second;
        second = source;
        // From here on the source differs from sourceDump, while second still holds the original
        // link.
        source.menu_data.children()[0].nodeData().link().setUrl(QStringLiteral("y.wpml"));
        QCOMPARE(second.menu_data.children().at(0).nodeData().link().trimmedUrl(),
                 QStringLiteral("index.wpml"));
        // Copying second back restores the first link to index.wpml, which the final comparison
        // with sourceDump relies on.
        source.copyFrom(&second);
        // Self-assignment changes nothing.
        TrelmDataDynMenu &self = source;
        source = self;
    }
    // The copies went; the source's tree is whole.
    QCOMPARE(source.toXmlString(QStringLiteral("dump"), false), sourceDump);
}

void TestTrelmDataDynMenu::cloneEqualsSource()
{
    TrelmDataDynMenu menu;
    fill(menu);
    const std::unique_ptr<XmlMapping> clone = menu.clone();
    auto *copy = dynamic_cast<TrelmDataDynMenu *>(clone.get());
    QVERIFY(copy);
    QVERIFY(*copy == menu);
    QCOMPARE(links(copy->menu_data), links(menu.menu_data));
    QVERIFY(copy->menu_graphics == menu.menu_graphics);
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        const auto &a = copy->languageData(language, false)->labels();
        const auto &b = menu.languageData(language, false)->labels();
        // A failed QCOMPARE leaves the test function, so the loop below never reads past the
        // shorter list.
        QCOMPARE(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i)
            QCOMPARE(a.at(i).label(), b.at(i).label());
    }
    // The records of the tree are not registered: they are copied only with
    // their owner.
    QVERIFY(!DynMenuNode().clone());
    QVERIFY(!DynMenuLabel().clone());
    QVERIFY(!TextLinkStyle().clone());
}

void TestTrelmDataDynMenu::removingAPageClearsEveryLinkToIt()
{
    TrelmDataDynMenu menu;
    fill(menu);
    ResourceReferenceOperation operation;
    operation.initRemoveLinksToPage(QStringLiteral("index.wpml"));
    menu.applyOperation(&operation);
    QVERIFY(operation.hasMatched());
    // The links at positions 0 and 3 are emptied, while position 1 had none from the start. The
    // entries themselves stay, so all five labels still belong to the right ones.
    QCOMPARE(links(menu.menu_data),
             (QStringList{"", "", "chairs.wpml", "", "contact.wpml"}));
    QVERIFY(!menu.menu_data.children().at(0).nodeData().link().isDefined());

    // A second operation lists the pages still linked; entries with an empty link add nothing to
    // it.
    ResourceReferenceOperation listing;
    listing.initRetrieveAllInternalPages();
    menu.applyOperation(&listing);
    QCOMPARE(listing.results(), (QStringList{"chairs.wpml", "contact.wpml"}));
}

void TestTrelmDataDynMenu::glyphsAndSearchWords()
{
    TrelmDataDynMenu menu;
    fill(menu);
    // Just the submenu style changes its family, so the two levels can be told apart in the index:
    // Arial for the top level, Verdana below.
    menu.menu_graphics.submenu_style.textStyle().setFamily(QStringLiteral("Verdana"));

    ResourceReferenceOperation glyphs;
    glyphs.initFontGlyphIndexing();
    menu.applyOperation(&glyphs);
    QString arial;
    QString verdana;
    // Glyphs are added up over all entries of a family, as one family may have more than one
    // entry.
    for (const FontGlyphEntry &entry : glyphs.fontGlyphIndex->entries()) {
        if (entry.family().compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
            arial += entry.glyphs();
        if (entry.family().compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0)
            verdana += entry.glyphs();
    }
    // Both languages' labels under both levels' styles.
    for (const QChar c : QStringLiteral("AccueilChaisesHomeTbl")) {
        // Chaises is a submenu label and Home a top-level one, yet the letters of both are
        // expected in both fonts.
        QVERIFY2(arial.contains(c), qPrintable(QString(c)));
        QVERIFY2(verdana.contains(c), qPrintable(QString(c)));
    }

    ResourceReferenceOperation search;
    search.initSearchIndexing();
    // The language limits the indexing to the English labels, so neither French words nor a French
    // index may appear.
    search.language = QStringLiteral("en");
    menu.applyOperation(&search);
    const QString indexed = search.searchIndex->entries(QStringLiteral("en")).join(QLatin1Char(' '));
    QVERIFY2(indexed.contains(QLatin1String("chairs")), qPrintable(indexed));
    QVERIFY(!indexed.contains(QLatin1String("chaises")));
    QCOMPARE(search.searchIndex->languages(), QStringList{QStringLiteral("en")});
}

void TestTrelmDataDynMenu::generationCreatesNoRecord()
{
    TrelmDataDynMenu menu;
    fill(menu);
    const QString dump = menu.toXmlString(QStringLiteral("dump"), false);
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    // The filled menu has no German record, so this run must cope without labels and without
    // adding a record.
    context.setLanguage(QStringLiteral("de"), QStringLiteral("de"));
    const QString html = menu.generateHtml(&context);
    QVERIFY(html.startsWith(QLatin1String("<div role=\"navigation\" class=\"zu-dynmenu ")));
    QVERIFY(!menu.languageData(QStringLiteral("de"), false));
    context.setLanguage(QStringLiteral("fr"), QStringLiteral("fr"));
    QVERIFY(menu.generateHtml(&context).contains(QLatin1String("Chaises")));
    // Nothing of the menu changed, the entries' labels included.
    QCOMPARE(menu.toXmlString(QStringLiteral("dump"), false), dump);
    // Generation must not leave labels in the tree, whose entries had none after filling.
    QVERIFY(menu.menu_data.children().at(0).labelData().label().isEmpty());
    // Without a context there is no output at all.
    QVERIFY(menu.generateHtml(nullptr).isEmpty());
}

QUILLORA_TEST_MAIN(TestTrelmDataDynMenu)
#include "tst_trelmdatadynmenu.moc"
