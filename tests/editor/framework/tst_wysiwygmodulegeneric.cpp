/*
 * Checks what WysiwygModuleGeneric does for a component's module by default: its answers without
 * an item, its hold on the data, the stacking value, the inspector request and the pixmap cache.
 * Tests of a bare module use PlainModule. Those that need an item create a TestsDataButton in a
 * WysiwygScene and look it up by the id that createComponent returns. A slot ending in _data fills
 * the table whose rows the slot of the same name fetches. The pixmap cache is reached through
 * static calls and keeps its entries between tests, so every test needs keys of its own.
 */
#include "editor/panels/layercompfactory.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "editor/scenetestkinds.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

// Data that counts its living objects; its class is not registered.
class CountedData : public WysiwygDataGeneric
{
public:
    // Only default construction raises the count, so the tests create these objects with a plain
    // new.
    CountedData() { ++alive; }
    ~CountedData() override { --alive; }
    // Shared by all objects and never reset: a test has to release what it created, or the next
    // count starts too high.
    static inline int alive = 0;
};

// Overrides painting, sheet names and title with empty bodies, so that every other answer comes
// from the base class.
class PlainModule : public WysiwygModuleGeneric
{
public:
    void paintComponent(QPainter *) override {}
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return {}; }
};

// Builds a flat list with one entry per id, in the order given. Only the id is set; the other
// fields keep their defaults.
LayerListData layerTree(const QList<int> &layerIds)
{
    LayerListData layers;
    for (int id : layerIds) {
        LayerItemData entry;
        entry.id = id;
        layers.items.append(entry);
    }
    return layers;
}

} // namespace

class tst_WysiwygModuleGeneric : public QObject
{
    Q_OBJECT

private slots:
    void newObjectAnswersDefaults()
    {
        PlainModule module;
        TestsDataButton data;
        // The name expected is that of the base class, although the object is a PlainModule; that
        // class has no Q_OBJECT of its own.
        QCOMPARE(module.componentName(), QStringLiteral("WysiwygModuleGeneric"));
        QVERIFY(!module.isRotatable());
        QVERIFY(!module.canEditInPlace());
        QMimeData mime;
        QVERIFY(!module.canDropMimeData(&mime));
        // The same object is passed twice and the first argument is null; the default answer is
        // still false.
        QVERIFY(!module.onPropertyChanged(nullptr, &data, &data));
        QCOMPARE(module.borderSize(&data), 0);
        QVERIFY(module.createActionButtons().isEmpty());
        QVERIFY(module.secondaryInspectorSheetNames().isEmpty());
        QCOMPARE(module.originalSize(&data), QSize(100, 100));
        QCOMPARE(module.zValue(), 0);
        // Nothing to repaint without an item.
        module.repaintComponent();
    }

    void setDataReplacesDataAndReferenceCopy()
    {
        PlainModule module;
        auto *button = new TestsDataButton;
        button->caption = QStringLiteral("first");
        // The module takes over the object, so the test does not delete it.
        module.setData(button);
        auto *reference = dynamic_cast<TestsDataButton *>(module.referenceData());
        QVERIFY(reference);
        // The reference copy is a second object with equal content, so editing it leaves the
        // module's data alone.
        QVERIFY(reference != button);
        QCOMPARE(reference->caption, QStringLiteral("first"));

        module.setData(new CountedData);
        QCOMPARE(CountedData::alive, 1);
        // A class nobody registered cannot be cloned.
        QVERIFY(!module.referenceData());
        // The new object brings the count to 2 before setData runs; a count of 1 afterwards shows
        // that the module deleted the one it held.
        module.setData(new CountedData);
        QCOMPARE(CountedData::alive, 1);
        // Null is accepted and releases the current data without putting anything in its place.
        module.setData(nullptr);
        QCOMPARE(CountedData::alive, 0);
    }

    // The expected values start from the 5 given to buttonDump. Being selected adds 1000000 and
    // lying on the active layer adds another, so both give 2000005. Read-only subtracts 1000000, 5
    // - 1000000 = -999995, and then the active layer adds nothing. An id of -1 means no layer.
    void stackingValue_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("otherSelected");
        QTest::addColumn<int>("activeLayer");
        QTest::addColumn<int>("expected");

        // Item layer and active layer are both -1 here, yet no bonus is added: two missing layers
        // do not count as a match.
        QTest::newRow("alone") << false << -1 << false << false << -1 << 5;
        QTest::newRow("selected") << false << -1 << true << false << -1 << 1000005;
        QTest::newRow("two selected on no layer") << false << -1 << true << true << -1 << 1000005;
        QTest::newRow("two selected, on a layer") << false << 2 << true << true << -1 << 1000005;
        QTest::newRow("read-only") << true << -1 << false << false << -1 << -999995;
        QTest::newRow("on the active layer") << false << 3 << false << false << 3 << 1000005;
        QTest::newRow("selected on the active layer") << false << 3 << true << false << 3 << 2000005;
        QTest::newRow("off the active layer") << false << 1 << false << false << 3 << 5;
        QTest::newRow("read-only on the active layer") << true << 3 << false << false << 3 << -999995;
    }

    void stackingValue()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, layer);
        QFETCH(bool, selected);
        QFETCH(bool, otherSelected);
        QFETCH(int, activeLayer);
        QFETCH(int, expected);

        WysiwygScene scene;
        LayerCompFactory factory;
        // Declared after the scene and the factory it points to, so that it is destroyed before
        // them.
        LayerManagerWidget dock(nullptr, &factory, &scene);
        const LayerListData layers = layerTree({1, 2, 3});
        dock.loadLayers(&layers);
        scene.setLayerPanel(&factory);

        WysiwygComponent *item = scene.componentById(scene.createComponent(
            QStringLiteral("TestsDataButton"), buttonDump(QStringLiteral("A"), {}, {100, 50}, 5, layer),
            !readOnly, QString(), false));
        // Stands at x = 300, clear of the first item, which is 100 wide. Its own value of 9 must
        // not influence the result for the first item.
        WysiwygComponent *other = scene.componentById(scene.createComponent(
            QStringLiteral("TestsDataButton"), buttonDump(QStringLiteral("B"), {300, 0}, {100, 50}, 9),
            true, QString(), false));
        scene.setActiveLayerId(activeLayer);
        item->setSelected(selected);
        other->setSelected(otherSelected);

        QCOMPARE(item->module()->zValue(), expected);
        // The module's value reaches the graphics item through this call. The item keeps it as a
        // qreal, hence the cast in the comparison.
        scene.refreshZValues(false);
        QCOMPARE(item->zValue(), qreal(expected));
    }

    // The tip is expected only at full opacity; a half transparent inspector already counts as not
    // visible.
    void showInspector_data()
    {
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<bool>("toolTip");

        QTest::newRow("shown") << 1.0 << true;
        QTest::newRow("half") << 0.5 << false;
        QTest::newRow("hidden") << 0.0 << false;
    }

    void showInspector()
    {
        QFETCH(qreal, opacity);
        QFETCH(bool, toolTip);

        PageViewStandIn view;
        auto *scene = new WysiwygScene(&view);
        view.attachScene(scene);
        view.initializeWysiwygView();
        QVERIFY(view.inspector());
        view.inspector()->setWindowOpacity(opacity);
        WysiwygComponent *item = scene->componentById(scene->createComponent(
            QStringLiteral("TestsDataButton"), buttonDump(QStringLiteral("A")), true, QString(), false));

        // A tip of an earlier row fades out with a delay.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // Created after the component, so that only signals caused by the action are counted.
        QSignalSpy required(scene, &WysiwygScene::inspector_required);
        item->module()->action_show_inspector();
        // The signal is expected in every row: the opacity decides about the tip, not about the
        // request.
        QCOMPARE(required.count(), 1);
        QCOMPARE(QToolTip::isVisible(), toolTip);
        if (toolTip)
            QCOMPARE(QToolTip::text(), QStringLiteral("Properties Inspector is already visible !"));
        QToolTip::hideText();
    }

    // Without a view there is no inspector to look at, but the request must still go out once.
    void showInspectorWithoutView()
    {
        WysiwygScene scene;
        WysiwygComponent *item = scene.componentById(scene.createComponent(
            QStringLiteral("TestsDataButton"), buttonDump(QStringLiteral("A")), true, QString(), false));
        QSignalSpy required(&scene, &WysiwygScene::inspector_required);
        item->module()->action_show_inspector();
        QCOMPARE(required.count(), 1);
    }

    // The source picture is 32 x 64 and keeps its proportions. For 16 x 16 the height limits the
    // scale: 16 / 64 = 1/4 gives 8 x 16. For 100 x 100 it is 100 / 64, which enlarges the picture
    // to 50 x 100. An invalid size leaves it as it is.
    void pixmapCache_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");

        QTest::newRow("own size") << QSize(-1, -1) << QSize(32, 64);
        QTest::newRow("fitted") << QSize(16, 16) << QSize(8, 16);
        QTest::newRow("larger") << QSize(100, 100) << QSize(50, 100);
    }

    void pixmapCache()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, expected);

        QTemporaryDir folder;
        const QString tall = folder.filePath(QStringLiteral("tall.png"));
        const QString wide = folder.filePath(QStringLiteral("wide.png"));
        QImage image(32, 64, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(tall));
        // Left unfilled because only its different shape matters: 64 x 8 would show up in the size
        // if this file were read.
        QVERIFY(QImage(64, 8, QImage::Format_ARGB32).save(wide));

        // The row's name is part of the key, since an entry left by an earlier row would make the
        // next check fail.
        const QString key = QStringLiteral("test::%1").arg(QTest::currentDataTag());
        QVERIFY(!WysiwygModuleGeneric::hasCachedPixmap(key));
        QPixmap *first = WysiwygModuleGeneric::pixmapCache(key, tall, size);
        QVERIFY(first);
        QCOMPARE(first->size(), expected);
        QVERIFY(WysiwygModuleGeneric::hasCachedPixmap(key));
        // The key is served from the cache; the other file is not read.
        QCOMPARE(WysiwygModuleGeneric::pixmapCache(key, wide, QSize(-1, -1)), first);
        QCOMPARE(first->size(), expected);
    }

    // A failed load is cached too: the second call returns the same pointer, although it names no
    // file.
    void pixmapCacheKeepsFailures()
    {
        const QString key = QStringLiteral("test::missing");
        QPixmap *missing = WysiwygModuleGeneric::pixmapCache(
            key, QStringLiteral("/nonexistent/missing.png"), QSize(16, 16));
        QVERIFY(missing);
        // The pointer is valid even when loading failed, so a caller has to test isNull() on the
        // pixmap itself.
        QVERIFY(missing->isNull());
        QVERIFY(WysiwygModuleGeneric::hasCachedPixmap(key));
        QCOMPARE(WysiwygModuleGeneric::pixmapCache(key, QString(), QSize()), missing);

        // Storing again replaces the pixmap of the key.
        QPixmap replacement(4, 4);
        replacement.fill(Qt::green);
        WysiwygModuleGeneric::cachePixmap(key, replacement);
        // Looks the key up again instead of using the earlier pointer, which is not touched after
        // the replacement.
        QCOMPARE(WysiwygModuleGeneric::pixmapCache(key, QString(), QSize())->size(), QSize(4, 4));
    }
};

QUILLORA_TEST_MAIN(tst_WysiwygModuleGeneric)
#include "tst_wysiwygmodulegeneric.moc"
