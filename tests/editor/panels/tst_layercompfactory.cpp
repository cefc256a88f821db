/*
 * Loads small layer trees into a LayerManagerWidget and checks what the LayerCompFactory behind it
 * answers: whether a layer is hidden or locked, and whether two components are linked. The dock
 * receives pointers to the factory and the scene, so the tests declare it after them and it is
 * destroyed first. Loading comes before the questions, because the answers depend on the rows the
 * dock holds. Tests that need components attach the factory to the scene with setLayerPanel() and
 * then create buttons on given layer ids.
 */
#include "editor/panels/layercompfactory.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scenetestkinds.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// Parent -1 means the top level and association -1 no association, so entry(40, -1) is a plain
// visible layer and entry(11, 10) one inside folder 10.
LayerItemData entry(int id, int parent, int association = -1, bool folder = false,
                    bool hidden = false, bool blocked = false)
{
    LayerItemData data;
    data.id = id;
    data.id_parent = parent;
    data.associated_layer = association;
    data.folder = folder;
    data.hidden = hidden;
    data.blocked = blocked;
    return data;
}

// Layers 1 and 2 in association 0 (2 locked); folder 10 hidden with layer 11;
// folder 20 locked with layer 21; folder 30 (association 5) with layer 31
// locked, and layer 32 (association 5) beside it; layer 40 alone.
LayerListData sampleTree()
{
    LayerListData layers;
    for (const LayerItemData &row :
         {entry(1, -1, 0), entry(2, -1, 0, false, false, true), entry(10, -1, -1, true, true),
          entry(11, 10), entry(20, -1, -1, true, false, true), entry(21, 20),
          entry(30, -1, 5, true), entry(31, 30, -1, false, false, true), entry(32, -1, 5),
          entry(40, -1)})
        layers.items.append(row);
    return layers;
}

} // namespace

class tst_LayerCompFactory : public QObject
{
    Q_OBJECT

private slots:
    void layerStates_data()
    {
        // In the association column -2 stands for a layer without a row; -1 would not do, as rows
        // without an association report that value.
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("association");

        QTest::newRow("no layer") << -1 << false << false << -2;
        QTest::newRow("no row") << 99 << false << false << -2;
        QTest::newRow("plain") << 40 << false << false << -1;
        QTest::newRow("locked itself") << 2 << false << true << 0;
        // Layer 1 has no lock of its own: layer 2 shares association 0 with it and is locked,
        // which locks both.
        QTest::newRow("locked through its group") << 1 << false << true << 0;
        QTest::newRow("in a hidden folder") << 11 << true << false << -1;
        QTest::newRow("in a locked folder") << 21 << false << true << -1;
        // Layer 31 stores association -1 and reports the 5 of its folder 30; the lock is its own.
        QTest::newRow("group from the folder, locked") << 31 << false << true << 5;
        // The lock of 31 inside folder 30 stays there: 32 shares association 5 with that folder
        // and is still not locked.
        QTest::newRow("group member of a locked layer") << 32 << false << false << 5;
    }

    void layerStates()
    {
        QFETCH(int, layer);
        QFETCH(bool, hidden);
        QFETCH(bool, locked);
        QFETCH(int, association);

        WysiwygScene scene;
        LayerCompFactory factory;
        LayerManagerWidget dock(nullptr, &factory, &scene);
        const LayerListData layers = sampleTree();
        dock.loadLayers(&layers);
        // The test sets nothing here itself: the dock, given the factory, has entered itself as
        // its layer manager.
        QCOMPARE(factory.layerManager.data(), &dock);

        QCOMPARE(factory.isLayerHidden(layer), hidden);
        QCOMPARE(factory.isLayerLocked(layer), locked);
        const ListLayerWidgetItem *row = dock.listLayerWidget()->itemById(layer);
        QCOMPARE(row ? row->associationNumber() : -2, association);
    }

    // An older entry without an id reads -1, which stands for no layer: a
    // hidden and locked one leaves the components on no layer alone.
    void entryWithoutIdIsNoLayer()
    {
        WysiwygScene scene;
        LayerCompFactory factory;
        LayerManagerWidget dock(nullptr, &factory, &scene);
        LayerListData layers;
        // Both flags are set, so a lookup that matched this row by id -1 would make the checks
        // below fail.
        layers.items.append(entry(-1, -1, -1, false, true, true));
        layers.items.append(entry(1, -1));
        dock.loadLayers(&layers);
        scene.setLayerPanel(&factory);
        WysiwygComponent *free = scene.componentById(scene.createComponent(
            QStringLiteral("TestsDataButton"), buttonDump(QStringLiteral("x"), {}, {10, 10}, 0, -1),
            true, QString(), false));
        QVERIFY(!factory.isLayerHidden(-1));
        QVERIFY(!factory.isLayerLocked(-1));
        QVERIFY(free->isShownByLayers());
        QVERIFY(free->isEditable());
    }

    void withoutDockNothingIsHiddenOrLocked()
    {
        LayerCompFactory factory;
        QVERIFY(!factory.isLayerHidden(2));
        QVERIFY(!factory.isLayerLocked(2));
    }

    void loadingBuildsTheTree()
    {
        LayerCompFactory factory;
        // The scene pointer may be null: the rows are built without one.
        LayerManagerWidget dock(nullptr, &factory, nullptr);
        const LayerListData layers = sampleTree();
        dock.loadLayers(&layers);
        ListLayerWidget *list = dock.listLayerWidget();
        QCOMPARE(list->itemById(10)->childCount(), 1);
        QCOMPARE(list->itemById(30)->childCount(), 1);
        QCOMPARE(list->itemById(40)->childCount(), 0);
        // Stored associations count here: 31 is left out although it reports 5 through folder 30.
        QCOMPARE(list->idsWithAssociations({0, 5}), (QList<int>{1, 2, 30, 32}));
        // Reloading replaces the rows.
        LayerListData single;
        single.items.append(entry(7, -1));
        // The list widget itself survives the reload, so the pointer taken above stays usable.
        dock.loadLayers(&single);
        QVERIFY(!list->itemById(10));
        QVERIFY(list->itemById(7));
    }

    void linkedComponents_data()
    {
        QTest::addColumn<int>("layerA");
        QTest::addColumn<int>("layerB");
        QTest::addColumn<int>("activeLayer");
        QTest::addColumn<bool>("linked");

        QTest::newRow("no layers") << -1 << -1 << -1 << false;
        // Having no layer never links, not even when both ids are -1 as in the row above.
        QTest::newRow("one on no layer") << 40 << -1 << -1 << false;
        QTest::newRow("same layer") << 40 << 40 << -1 << true;
        QTest::newRow("same group") << 1 << 2 << -1 << true;
        // 31 gets association 5 from folder 30 and 32 stores 5 itself, so the two meet in one
        // group.
        QTest::newRow("group through a folder") << 31 << 32 << -1 << true;
        QTest::newRow("different layers") << 40 << 11 << -1 << false;
        // An active layer turns linking off, even for two components on that very layer.
        QTest::newRow("same layer, a layer active") << 40 << 40 << 40 << false;
        // Equal ids are enough; the layer needs no row.
        QTest::newRow("same layer without row") << 99 << 99 << -1 << true;
    }

    void linkedComponents()
    {
        QFETCH(int, layerA);
        QFETCH(int, layerB);
        QFETCH(int, activeLayer);
        QFETCH(bool, linked);

        WysiwygScene scene;
        LayerCompFactory factory;
        LayerManagerWidget dock(nullptr, &factory, &scene);
        const LayerListData layers = sampleTree();
        dock.loadLayers(&layers);
        scene.setLayerPanel(&factory);
        const auto add = [&scene](int layer) {
            return scene.componentById(scene.createComponent(
                QStringLiteral("TestsDataButton"),
                buttonDump(QStringLiteral("x"), {}, {10, 10}, 0, layer), true, QString(), false));
        };
        WysiwygComponent *a = add(layerA);
        WysiwygComponent *b = add(layerB);
        scene.setActiveLayerId(activeLayer);
        QCOMPARE(factory.areLinked(a, b), linked);
    }
};

QUILLORA_TEST_MAIN(tst_LayerCompFactory)
#include "tst_layercompfactory.moc"
