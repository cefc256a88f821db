/*
 * Tries the design page in two ways: on its own, bound to nothing, and inside a MarketPageFixture,
 * where selecting a component binds it. In the bound tests place puts a market place on the scene,
 * the test selects it, works a control found by object name and reads the stored data back. Lists
 * are worked through choose, because setting an index in code is not a user's choice to Qt. The
 * fixture sits in m_page and is dropped after each test, so that two sites never overlap.
 */
#include "marketpagefixture.h"

#include "widgets/colors/colorcontrolpicker.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTranslator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "testpaths.h"

#include "support/testprogram.h"

// The market place's design page bound to market places of a page scene:
// its zones, the entries of its lists, the colours' alpha choice, a layout
// change with what it stores and records, and a selection of two.
class tst_InspectorMarketPlace_design : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test and every data row, also after a failed one. Without it
    // the next assignment to m_page would build a new site first and destroy the old one
    // afterwards, which would clear the current site.
    void cleanup() { m_page.reset(); }
    void zones_data();
    void zones();
    void noZoneSwitchBeforeBinding();
    void listEntries();
    void textColoursAreOpaque();
    void layoutTypeIsOneChange();
    void twoMarketPlaces();
    void englishTexts();

private:
    WysiwygComponent *place(int products);
    InspectorMarketPlace_design *page() const { return m_page->design; }
    template<class Widget>
    Widget *widget(const char *name) const
    {
        return page()->findChild<Widget *>(QLatin1String(name));
    }
    // What a user's choice in a list does.
    static void choose(QComboBox *box, int index)
    {
        // setCurrentIndex emits currentIndexChanged but not activated, which Qt keeps for choices
        // made by the user. It is emitted by hand so that slots connected to it run.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    std::unique_ptr<MarketPageFixture> m_page;
};

// Product i and text i belong together, so both lists grow in the same loop: place(3) gives the
// prices 1, 2, 3 and the titles p0, p1, p2. The component is returned unselected on purpose or not
// as the scene decides; callers select it themselves to bind the page.
WysiwygComponent *tst_InspectorMarketPlace_design::place(int products)
{
    TrelmDataMarketPlace base;
    for (int i = 0; i < products; ++i) {
        MarketItem item;
        item.price = i + 1;
        item.renewId();
        base.market_items.append(item);
        MarketProductTexts texts;
        texts.title = QStringLiteral("p%1").arg(i);
        base.languageData(QStringLiteral("fr"))->items.append(texts);
    }
    return m_page->place(base);
}

void tst_InspectorMarketPlace_design::zones_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("global") << 0 << "Global Layout zone" << "page_global";
    QTest::newRow("title") << 1 << "Title Layout zone" << "page_title";
    QTest::newRow("description") << 2 << "Description Layout zone" << "page_description";
    QTest::newRow("price") << 3 << "Price Layout zone" << "page_price";
    QTest::newRow("image") << 4 << "Image Layout zone" << "page_image";
}

void tst_InspectorMarketPlace_design::zones()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    m_page = std::make_unique<MarketPageFixture>();
    place(1)->setSelected(true);
    // Makes sure the page is bound, since an unbound page does not switch zones and would fail for
    // another reason.
    QVERIFY(page()->editedData());
    auto *zones = widget<QComboBox>("cb_stacked_layout");
    QCOMPARE(zones->count(), 5);
    QCOMPARE(zones->itemText(entry), text);
    // The list and the stacked pages are tied by this choice: entry 3, for example, must bring up
    // page_price.
    choose(zones, entry);
    QCOMPARE(widget<QStackedWidget>("stacked_layout")->currentWidget()->objectName(), shown);
}

void tst_InspectorMarketPlace_design::noZoneSwitchBeforeBinding()
{
    InspectorMarketPlace_design fresh;
    auto *zones = fresh.findChild<QComboBox *>("cb_stacked_layout");
    // On a bound page entry 1 brings up page_title. Here there is no data to show, so the page
    // stays on the global zone although the list has moved.
    choose(zones, 1);
    QCOMPARE(fresh.findChild<QStackedWidget *>("stacked_layout")->currentWidget()->objectName(),
             QStringLiteral("page_global"));
    QCOMPARE(fresh.iconName(), QStringLiteral("market_design.png"));
    QCOMPARE(fresh.windowTitle(), QStringLiteral("inspect_marketplace_designClass"));
    // A component of another kind leaves the page unbound, its size lists
    // refilled rather than grown.
    fresh.initMapProperties(nullptr, nullptr);
    auto *sizes = fresh.findChild<QComboBox *>("cb_size_font_title");
    // The count after the first call is the measure: a second call that only appended would double
    // it.
    const int count = sizes->count();
    QVERIFY(count > 0);
    fresh.initMapProperties(nullptr, nullptr);
    QCOMPARE(sizes->count(), count);
    QVERIFY(!fresh.editedData());
}

void tst_InspectorMarketPlace_design::listEntries()
{
    InspectorMarketPlace_design fresh;
    auto *titleHeight = fresh.findChild<QComboBox *>("cb_prod_title_height");
    // The positions are not pixel heights: the first entry stands for 0, while the last one, at
    // position 35, is 44 px.
    QCOMPARE(titleHeight->count(), 36);
    QCOMPARE(titleHeight->itemData(0).toInt(), 0);
    QCOMPARE(titleHeight->itemText(35), QStringLiteral("44 px"));
    for (const char *name : {"bt_prod_global_outer_margin", "cb_prod_desc_outer_margin",
                             "cb_prod_image_margin"}) {
        auto *margins = fresh.findChild<QComboBox *>(QLatin1String(name));
        QCOMPARE(margins->count(), 20);
        // Here position and pixels agree at the end of the list: 20 entries, with 19 px at
        // position 19.
        QCOMPARE(margins->itemText(19), QStringLiteral("19 px"));
    }
    auto *format = fresh.findChild<QComboBox *>("cb_images_maximum_resolution");
    QCOMPARE(format->count(), 5);
    QCOMPARE(format->itemText(0), QStringLiteral("320x320"));
    QCOMPARE(format->itemText(4), QStringLiteral("1024x1024"));
    // The entry's data holds one side as a number, so the text "1024x1024" need not be parsed.
    QCOMPARE(format->itemData(4).toInt(), 1024);
    auto *width = fresh.findChild<QSpinBox *>("cb_product_width");
    QCOMPARE(width->minimum(), 50);
    QCOMPARE(width->maximum(), 1500);
    // Without keyboard tracking, valueChanged waits until the input is finished. With it, typing
    // 1500 would first report 150 and lay the products out for that width.
    QVERIFY(!width->keyboardTracking());
}

void tst_InspectorMarketPlace_design::textColoursAreOpaque()
{
    m_page = std::make_unique<MarketPageFixture>();
    place(1)->setSelected(true);
    // Text colours offer no alpha. The name goes along as the message, so that a failure tells
    // which picker of the loop it was.
    for (const char *name : {"bt_col_desc_1", "bt_col_subtitle", "bt_col_price", "bt_prod_title_col_text"})
        QVERIFY2(!widget<ColorControlPicker>(name)->hasAlphaChoice(), name);
    // Backgrounds, the border and the card link may be translucent, so these pickers do offer
    // alpha.
    for (const char *name : {"bt_prod_global_col_bg", "bt_prod_global_col_border", "bt_prod_title_col_bg",
                             "bt_prod_price_col_bg", "bt_col_card_link"})
        QVERIFY2(widget<ColorControlPicker>(name)->hasAlphaChoice(), name);
}

void tst_InspectorMarketPlace_design::layoutTypeIsOneChange()
{
    m_page = std::make_unique<MarketPageFixture>();
    WysiwygComponent *item = place(3);
    item->setSelected(true);
    TrelmDataMarketPlace *stored = MarketPageFixture::data(item);
    // A copy taken before the change, with a single field altered. Comparing the complete XML
    // later also shows any other field that the layout choice touched.
    MarketProductLayout expected = stored->design;
    expected.layout_product_type = 2;
    const QStringList titles = MarketPageFixture::titles(stored, "fr");
    auto *layouts = widget<QComboBox>("cb_layout_index");
    QCOMPARE(layouts->itemText(2), QStringLiteral("Only Image"));
    choose(layouts, 2);
    // Fetched again instead of reused, so that the checks read the data the component holds now,
    // whether or not the change replaced the object.
    stored = MarketPageFixture::data(item);
    QCOMPARE(stored->design.toXmlString(QStringLiteral("dump"), true),
             expected.toXmlString(QStringLiteral("dump"), true));
    // The general page's rebuild merges into the same undo step.
    QCOMPARE(m_page->scene->undoStack()->count(), 1);
    // A new layout concerns the design alone: the products and their titles have to come through
    // unchanged.
    QCOMPARE(stored->market_items.count(), 3);
    QCOMPARE(MarketPageFixture::titles(stored, "fr"), titles);
    m_page->scene->undoStack()->undo();
    // One undo is enough to return to layout 0, the one the market place was placed with.
    QCOMPARE(MarketPageFixture::data(item)->design.layout_product_type, 0);
}

void tst_InspectorMarketPlace_design::twoMarketPlaces()
{
    m_page = std::make_unique<MarketPageFixture>();
    WysiwygComponent *first = place(1);
    WysiwygComponent *second = place(2);
    first->setSelected(true);
    second->setSelected(true);
    // With two components selected the design page stays on show, while the general page, which
    // takes a single one, does not.
    QVERIFY(page()->mShown);
    QVERIFY(!m_page->general->mShown);
    auto *width = widget<QSpinBox>("cb_product_width");
    // Unlike a list's activated, valueChanged is also sent for a value set in code, so nothing
    // needs to be emitted by hand. The one change has to reach both market places.
    width->setValue(300);
    QCOMPARE(MarketPageFixture::data(first)->design.prod_width, 300);
    QCOMPARE(MarketPageFixture::data(second)->design.prod_width, 300);
}

void tst_InspectorMarketPlace_design::englishTexts()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromUtf8(TestPaths::DatasDir)
                         + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&english);
    // The page takes its texts while it is being built, so the translator is installed around the
    // constructor only and the checks below still see English. The local variable hides the method
    // page() of the same name.
    InspectorMarketPlace_design page;
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(page.windowTitle(), QStringLiteral("Product design"));
    QCOMPARE(page.findChild<QComboBox *>("cb_stacked_layout")->itemText(0), QStringLiteral("Whole block"));
    QCOMPARE(page.findChild<QComboBox *>("cb_layout_index")->itemText(1),
             QStringLiteral("Description only"));
    QCOMPARE(page.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("Design and colours"));
}

QUILLORA_TEST_MAIN(tst_InspectorMarketPlace_design)
#include "tst_inspectormarketplace_design.moc"
