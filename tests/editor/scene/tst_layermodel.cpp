#include "editor/scene/layermodel.h"

#include "support/testprogram.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

LayerModel::Layer layer(int id, bool hidden = false, bool locked = false, int own = -1,
                        int inherited = -2, bool folder = false)
{
    LayerModel::Layer state;
    state.id = id;
    state.folder = folder;
    state.hidden = hidden;
    state.locked = locked;
    state.ownAssociation = own;
    state.association = inherited == -2 ? own : inherited;
    return state;
}

// Folder 10 (group 7, locked) holding layer 11; layer 1 in group 7 by itself;
// layer 2 hidden; layer 3 alone in group 8; layer 4 free. Layer 5 comes
// twice: the first entry counts.
QList<LayerModel::Layer> sample()
{
    return {layer(10, false, true, 7, 7, true), layer(11, false, true, -1, 7),
            layer(1, false, false, 7),          layer(2, true),
            layer(3, false, false, 8),          layer(4),
            layer(5, true),                     layer(5)};
}

} // namespace

// The layer states the page's components read: hidden and locked as the
// dock worked them out, a lock spreading over an association group, and
// which layers go together.
class tst_LayerModel : public QObject
{
    Q_OBJECT

private slots:
    void states_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("association");

        QTest::newRow("no layer") << -1 << false << false << -1;
        QTest::newRow("unknown layer") << 99 << false << false << -1;
        QTest::newRow("free layer") << 4 << false << false << -1;
        QTest::newRow("hidden layer") << 2 << true << false << -1;
        QTest::newRow("locked by its folder") << 11 << false << true << 7;
        QTest::newRow("locked through its group") << 1 << false << true << 7;
        QTest::newRow("group without a lock") << 3 << false << false << 8;
        QTest::newRow("first of two entries counts") << 5 << true << false << -1;
    }

    void states()
    {
        QFETCH(int, id);
        QFETCH(bool, hidden);
        QFETCH(bool, locked);
        QFETCH(int, association);

        LayerModel model;
        model.setLayers(sample());
        QCOMPARE(model.contains(id), id != 99 && id != -1);
        QCOMPARE(model.isHidden(id), hidden);
        QCOMPARE(model.isLocked(id), locked);
        QCOMPARE(model.associationOf(id), association);
    }

    void linked_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("linked");

        QTest::newRow("both on no layer") << -1 << -1 << false;
        QTest::newRow("one on no layer") << 4 << -1 << false;
        QTest::newRow("one layer") << 4 << 4 << true;
        QTest::newRow("one unknown layer") << 99 << 99 << true;
        QTest::newRow("group through a folder") << 11 << 1 << true;
        QTest::newRow("different groups") << 1 << 3 << false;
        QTest::newRow("free layers") << 4 << 2 << false;
        QTest::newRow("unknown and grouped") << 99 << 1 << false;
    }

    void linked()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, linked);

        LayerModel model;
        model.setLayers(sample());
        QCOMPARE(model.areLinked(a, b), linked);
        QCOMPARE(model.areLinked(b, a), linked);
    }

    // A folder's number reaches the layers that carry it themselves, not
    // the layers inside the folder: those join through their own layer.
    void layersWithOwnAssociation()
    {
        LayerModel model;
        model.setLayers(sample());
        QCOMPARE(model.layersWithOwnAssociation({7}), (QList<int>{10, 1}));
        QCOMPARE(model.layersWithOwnAssociation({7, 8}), (QList<int>{10, 1, 3}));
        QCOMPARE(model.layersWithOwnAssociation({}), QList<int>());
    }

    // Listeners (the scene's selection, the dock) hear of a change only when
    // something differs, so that relaying out an unchanged tree costs nothing.
    void changedOnlyOnADifference()
    {
        LayerModel model;
        QSignalSpy changed(&model, &LayerModel::changed);
        model.setLayers(sample());
        QCOMPARE(changed.count(), 1);
        model.setLayers(sample());
        QCOMPARE(changed.count(), 1);
        QList<LayerModel::Layer> shown = sample();
        shown[3].hidden = false;
        model.setLayers(shown);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!model.isHidden(2));

        model.setSelectedLayers({3, 1, 3});
        QCOMPARE(changed.count(), 3);
        QCOMPARE(model.selectedLayers(), (QList<int>{1, 3}));
        model.setSelectedLayers({1, 3});
        QCOMPARE(changed.count(), 3);

        model.clear();
        QCOMPARE(changed.count(), 5);
        QVERIFY(!model.contains(1));
        QVERIFY(model.selectedLayers().isEmpty());
    }
};

QUILLORA_TEST_MAIN(tst_LayerModel)
#include "tst_layermodel.moc"
