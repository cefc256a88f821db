/*
 * Places menus on an editor scene and checks what their editor object makes of the data: sample
 * entries, fitting to the width, font heights, minimum size and painting. A menu goes to the scene
 * as XML, so the component holds its own copy, and the tests reach that copy through the component
 * to change it or to read layout results. After a direct change to the data, a test calls the
 * module's sizeChanged() or geometryChanged() itself to have the layout redone. The scene is new
 * for every test, while the translator and the working directory are set once for all.
 */
#include "support/testcomponentdata.h"
#include "support/testprogram.h"
#include "generation/sitefolderfixture.h"
#include "menufontfixture.h"

#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/menu/trelmmoduledynmenu.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <functional>

// The menu's editor object: a placed menu's sample entries, the layout pass
// at every change, its pages and its answers.
class TestTrelmModuleDynMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() before and cleanup() after every test function, and initTestCase() once
    // before the first.
    void init();
    void cleanup();
    void placedMenu();
    void storedMenuIsFittedOnce();
    void heightsFollowTheFonts();
    void minimumSizeAfterEveryGeometryChange();
    void fixedAnswers();
    void drawnFromItsPublishedHtml();

private:
    WysiwygComponent *create(const TrelmDataDynMenu &data, bool isNew);
    // Returns the component's own data, not a copy, so writing through the pointer changes the
    // placed menu. A null item or data of another class gives null.
    static TrelmDataDynMenu *dataOf(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataDynMenu *>(item->componentData()) : nullptr;
    }

    std::unique_ptr<WysiwygScene> m_scene;
    // Installing a translator does not hand over ownership, so it is kept as a member to last
    // through all tests.
    QTranslator m_translator;
};

// A failure in this function makes Qt Test skip the test functions, since sample labels and
// rendering would be wrong in all of them.
void TestTrelmModuleDynMenu::initTestCase()
{
    // The editor's rendering script lies in the build's installation data.
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    // The sample labels are translation keys: the built English texts.
    QVERIFY(m_translator.load(QString::fromUtf8(TestPaths::DatasDir)
                              + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void TestTrelmModuleDynMenu::init()
{
    // Text widths decide how many entries fit, so the expected indexes hold only with the pinned
    // font.
    QVERIFY(MenuFontFixture::pinned);
    m_scene = std::make_unique<WysiwygScene>();
    m_scene->setSceneRect(0, 0, 1000, 1000);
}

void TestTrelmModuleDynMenu::cleanup()
{
    // Destroys the components with the scene, so pointers from create() are valid only within one
    // test.
    m_scene.reset();
}

// With isNew true, an empty menu receives its sample entries and a size of its own; with false,
// the stored content is kept. The component is then looked up by the id that the scene returned.
WysiwygComponent *TestTrelmModuleDynMenu::create(const TrelmDataDynMenu &data, bool isNew)
{
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataDynMenu"),
                                                data.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), isNew);
    return m_scene->componentById(id);
}

void TestTrelmModuleDynMenu::placedMenu()
{
    WysiwygComponent *item = create(TrelmDataDynMenu(), true);
    TrelmDataDynMenu *menu = dataOf(item);
    QVERIFY(menu);
    // A menu's data starts at 100 by 100; this size is given when the component is placed as new.
    QCOMPARE(menu->geometry.size, QSize(200, 30));
    const auto &entries = menu->menu_data.children();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).children().size(), 3);
    QVERIFY(!entries.at(1).hasChildren() && !entries.at(2).hasChildren());

    // One language (the edited one, empty without a view), six labels in
    // pre-order, English sample texts.
    QCOMPARE(menu->lang_datas.count(), 1);
    const TrelmLanguageDataDynMenu *record = menu->languageData(QString(), false);
    QVERIFY(record);
    QStringList labels;
    for (const DynMenuLabel &label : record->labels())
        labels.append(label.label());
    QCOMPARE(labels, (QStringList{"Menu 1", "Sub-menu 1", "Sub-menu 2", "Sub-menu 3", "Menu 2",
                                  "Menu 3"}));
    // Returns false at the first link found anywhere below the node, so a sample entry with a
    // target at either level fails the test.
    std::function<bool(const DynMenuNode &)> linkless = [&](const DynMenuNode &node) {
        if (node.nodeData().link().isDefined())
            return false;
        for (const DynMenuNode &child : node.children()) {
            if (!linkless(child))
                return false;
        }
        return true;
    };
    for (const DynMenuNode &node : entries)
        QVERIFY(linkless(node));
    // Fitted: the three short labels fit into 200 pixels.
    QCOMPARE(record->indexVisibleTopmenu(), 2);
    QCOMPARE(record->labels().at(0).maxVisible(), -1);
    QVERIFY(record->labels().at(0).rootWidth() >= 50);
    // The tree holds the edited language's labels.
    QCOMPARE(entries.at(2).labelData().label(), QStringLiteral("Menu 3"));
}

void TestTrelmModuleDynMenu::storedMenuIsFittedOnce()
{
    TrelmDataDynMenu data;
    data.geometry.size = QSize(120, 30);
    for (const char *text : {"First entry", "Second entry", "Third entry"}) {
        DynMenuNode node;
        node.setLabelData(DynMenuLabel(QLatin1String(text)));
        data.menu_data.appendChild(node);
    }
    // Writes the labels set on the entries into the language record, which languageData() creates
    // in the same call.
    data.menu_data.storeLabels(data.languageData(QString()));
    // Claims that all three entries are visible, which is too much for this width. A lower value
    // after loading can then come only from the fitting.
    data.languageData(QString())->setIndexVisibleTopmenu(2);
    TrelmDataDynMenu *menu = dataOf(create(data, false));
    QVERIFY(menu);
    QCOMPARE(menu->menu_data.children().size(), 3);
    // Attached without samples, but fitted: 120 pixels do not hold three.
    QVERIFY(menu->languageData(QString(), false)->indexVisibleTopmenu() < 2);
    // The number of labels tells stored entries from samples: a new menu also has three top-level
    // entries, but six labels.
    QCOMPARE(menu->languageData(QString(), false)->labels().size(), 3);
}

void TestTrelmModuleDynMenu::heightsFollowTheFonts()
{
    WysiwygComponent *item = create(TrelmDataDynMenu(), true);
    TrelmDataDynMenu *menu = dataOf(item);
    QVERIFY(menu);
    // Works out the expected height independently, by applying the style to a plain font and
    // asking its metrics.
    const auto pixelHeight = [](const RichTextStyle &style) {
        QFont font;
        style.applyToFont(font);
        return QFontMetrics(font).height();
    };
    // A reference, so that the new font size below reaches the placed menu and not a copy.
    DynMenuDesign &design = menu->menu_graphics;
    QCOMPARE(design.height_rootmenu, pixelHeight(design.root_style.textStyle()));
    QCOMPARE(design.height_submenu, pixelHeight(design.submenu_style.textStyle()));
    const int before = design.height_rootmenu;
    design.root_style.textStyle().setFontSize(30);
    // Changing the style only alters the data; the stored heights follow when this call redoes the
    // layout.
    item->module()->sizeChanged();
    QVERIFY(design.height_rootmenu > before);
    QCOMPARE(design.height_rootmenu, pixelHeight(design.root_style.textStyle()));
}

void TestTrelmModuleDynMenu::minimumSizeAfterEveryGeometryChange()
{
    WysiwygComponent *item = create(TrelmDataDynMenu(), true);
    QVERIFY(item);
    // One size lies below 25 by 25 and one above, so the minimum has to be both raised and lowered
    // to pass.
    for (const QSize &before : {QSize(1, 1), QSize(80, 80)}) {
        item->setMinimumSize(before);
        item->module()->geometryChanged(QStringLiteral("moving"));
        QCOMPARE(item->minimumSize(), QSize(25, 25));
    }
    // A narrower menu shows fewer entries.
    TrelmDataDynMenu *menu = dataOf(item);
    menu->geometry.size = QSize(90, 30);
    item->module()->geometryChanged(QStringLiteral("resizing"));
    // At 200 pixels the index was 2; at 90 only entry 0 remains visible.
    QCOMPARE(menu->languageData(QString(), false)->indexVisibleTopmenu(), 0);
}

void TestTrelmModuleDynMenu::fixedAnswers()
{
    WysiwygComponent *item = create(TrelmDataDynMenu(), true);
    QVERIFY(item);
    auto *module = qobject_cast<TrelmModuleDynMenu *>(item->module());
    QVERIFY(module);
    QVERIFY(!module->isRotatable());
    QCOMPARE(module->inspectorSheetNames(),
             (QStringList{"InspectorDynMenu_general", "InspectorDynMenu_design", "InspectorGeometry"}));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("Menu properties"));
    QVERIFY(!module->onPropertyChanged(nullptr, nullptr, nullptr));
    // The component menu and the placeholder show the menu's own icon.
    QCOMPARE(QImage(QStringLiteral(":/icones_components/TrelmDataDynMenu.png")).size(), QSize(36, 36));
}

void TestTrelmModuleDynMenu::drawnFromItsPublishedHtml()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    // Declared after site, so it runs before site is destroyed, also when a failed check leaves
    // the function early. No pointer to the destroyed project stays current.
    const auto noSite = qScopeGuard([] { WebProject::setCurrent(nullptr); });
    WysiwygComponent *item = create(TrelmDataDynMenu(), true);
    QVERIFY(item);
    auto *module = qobject_cast<TrelmModuleDynMenu *>(item->module());
    QVERIFY(module);
    // The spy is connected before the reload starts; a signal sent earlier would be missed.
    QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
    module->reloadWebKitRenderer();
    // Loading finishes in the event loop, so the test keeps processing events for up to ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);

    QImage painted(200, 30, QImage::Format_ARGB32);
    // Red counts neither as white nor as dark below, so any area left unpainted lowers the result.
    painted.fill(Qt::red);
    QPainter painter(&painted);
    module->paintComponent(&painter);
    // The painter has to finish before the image is read.
    painter.end();
    // The bar's dark gradient fills the box; the labels are white.
    int white = 0;
    int dark = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c = painted.pixelColor(x, y);
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
                ++white;
            else if (c.red() < 0x66 && qAbs(c.red() - c.blue()) < 8 && qAbs(c.red() - c.green()) < 8)
                ++dark;
        }
    }
    // The image has 6000 pixels, so more than 3000 must be dark.
    QVERIFY2(dark > 200 * 30 / 2, qPrintable(QString::number(dark)));
    QVERIFY2(white > 30, qPrintable(QString::number(white)));
    // A sample near the right end at half height, where red must lie between 48 and 96.
    const QColor middle = painted.pixelColor(180, 15);
    QVERIFY2(middle.red() >= 0x30 && middle.red() <= 0x60, qPrintable(middle.name()));
}

QUILLORA_TEST_MAIN(TestTrelmModuleDynMenu)
#include "tst_trelmmoduledynmenu.moc"
