#include "editor/scene/layermodel.h"
#include "editor/layerentries.h"

#include "support/testprogram.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Folder 10 (group 7, locked) holding layer 11; layer 1 in group 7 by itself;
// layer 2 hidden; layer 3 alone in group 8; layer 4 free. Layer 5 comes
// twice: the first entry counts. Last, an older entry without an id, hidden:
// -1 still stands for no layer.
QList<LayerItemData> modelSampleEntries()
{
    return {layerEntry(10, -1, true, false, true, 7), layerEntry(11, 10), layerEntry(1, -1, false, false, false, 7),
            layerEntry(2, -1, false, true), layerEntry(3, -1, false, false, false, 8), layerEntry(4),
            layerEntry(5, -1, false, true), layerEntry(5), layerEntry(-1, -1, false, true)};
}

LayerListData modelSample()
{
    return layerTree(modelSampleEntries());
}

// "1{2,3},4": the ids of the entries in display order, a folder's entries
// in braces; "h" after a hidden one, "l" after a locked one (through its
// group too), "aN" after one of association N, each as worked out.
QString modelShape(const LayerModel &model, const QList<int> &keys)
{
    QStringList parts;
    for (const int key : keys) {
        const LayerModel::Layer state = model.state(key);
        QString part = QString::number(model.entry(key).id);
        if (state.hidden)
            part += QLatin1Char('h');
        if (model.isLocked(model.entry(key).id))
            part += QLatin1Char('l');
        if (state.association != -1)
            part += QStringLiteral("a%1").arg(state.association);
        if (!model.childKeys(key).isEmpty())
            part += QLatin1Char('{') + modelShape(model, model.childKeys(key)) + QLatin1Char('}');
        parts.append(part);
    }
    return parts.join(QLatin1Char(','));
}

QString modelShape(const LayerModel &model)
{
    return modelShape(model, model.topLevelKeys());
}

} // namespace

// The page's layer tree and the states its components read: hidden and
// locked through the folders, a lock spreading over an association group,
// which layers go together; the edits of the tree and what they tell.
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
        model.load(modelSample());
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
        model.load(modelSample());
        QCOMPARE(model.areLinked(a, b), linked);
        QCOMPARE(model.areLinked(b, a), linked);
    }

    // A folder's number reaches the layers that carry it themselves, not
    // the layers inside the folder: those join through their own layer.
    void layersWithOwnAssociation()
    {
        LayerModel model;
        model.load(modelSample());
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
        model.load(modelSample());
        QCOMPARE(changed.count(), 1);
        model.load(modelSample());
        QCOMPARE(changed.count(), 1);
        QList<LayerItemData> shown = modelSampleEntries();
        shown[3].hidden = false;
        model.load(layerTree(shown));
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

    // Loading builds the tree as the page stores it and writes it back the
    // same, an entry whose folder comes later at the top level.
    void loadAndSave()
    {
        LayerModel model;
        const QList<LayerItemData> entries{layerEntry(2, 1), layerEntry(1, -1, true), layerEntry(3, 1),
                                           layerEntry(4, 1, true), layerEntry(5, 4), layerEntry(6)};
        model.load(layerTree(entries));
        QCOMPARE(modelShape(model), QStringLiteral("2,1{3,4{5}},6"));
        LayerListData written;
        model.save(&written);
        QCOMPARE(written.items.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY2(written.items.at(i) == entries.at(i), qPrintable(QString::number(i)));
    }

    void edits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shape");
        // The layers whose hidden, locked or association states changed.
        QTest::addColumn<QList<int>>("edited");
        QTest::addColumn<bool>("changed");

        // Start: folder 1 (hidden) {2, folder 3 {4}}, 5 (group 0), 6 (locked, group 0).
        QTest::newRow("a layer into the hidden folder")
            << "move 5 into 1" << "1h{5hla0,2h,3h{4h}},6la0" << QList<int>{5} << true;
        QTest::newRow("a layer out of the hidden folder")
            << "move 2 below 6" << "1h{3h{4h}},5la0,6la0,2" << QList<int>{2} << true;
        QTest::newRow("a folder above a layer: its entries with it")
            << "move 3 above 5" << "1h{2h},3{4},5la0,6la0" << QList<int>{3, 4} << true;
        QTest::newRow("into a layer: above it")
            << "move 4 into 6" << "1h{2h,3h},5la0,4,6la0" << QList<int>{4} << true;
        QTest::newRow("into its own entry: refused")
            << "move 1 into 4" << "1h{2h,3h{4h}},5la0,6la0" << QList<int>() << false;
        QTest::newRow("the folder shown") << "show 1" << "1{2,3{4}},5la0,6la0"
                                          << QList<int>{1, 2, 3, 4} << true;
        QTest::newRow("the lock of the group off")
            << "unlock 6" << "1h{2h,3h{4h}},5a0,6a0" << QList<int>{5, 6} << true;
        QTest::newRow("renamed: no state changes") << "rename 3" << "1h{2h,3h{4h}},5la0,6la0"
                                                   << QList<int>() << false;
        QTest::newRow("a new layer in the folder, second")
            << "insert 7 into 1 at 1" << "1h{2h,7h,3h{4h}},5la0,6la0" << QList<int>{7} << true;
        QTest::newRow("a new layer of an unknown folder: top level")
            << "insert 7 into 9 at 0" << "7,1h{2h,3h{4h}},5la0,6la0" << QList<int>() << true;
        QTest::newRow("the folder removed with its entries")
            << "remove 1" << "5la0,6la0" << QList<int>{1, 2, 3, 4} << true;
        QTest::newRow("an unknown id removed") << "remove 9" << "1h{2h,3h{4h}},5la0,6la0"
                                               << QList<int>() << false;
    }

    // An edit changes the tree whoever makes it, tells the layers whose
    // states it changed, and names a moved entry's new folder.
    void edits()
    {
        QFETCH(QString, edit);
        QFETCH(QString, shape);
        QFETCH(QList<int>, edited);
        QFETCH(bool, changed);

        LayerModel model;
        model.load(layerTree({layerEntry(1, -1, true, true), layerEntry(2, 1), layerEntry(3, 1, true), layerEntry(4, 3),
                         layerEntry(5, -1, false, false, false, 0),
                         layerEntry(6, -1, false, false, true, 0)}));
        QSignalSpy changes(&model, &LayerModel::changed);
        QSignalSpy trees(&model, &LayerModel::treeChanged);
        QSignalSpy states(&model, &LayerModel::statesEdited);
        const QStringList words = edit.split(QLatin1Char(' '));
        const int id = words.at(1).toInt();
        if (words.first() == QLatin1String("move")) {
            const LayerModel::Place place = words.at(2) == QLatin1String("into") ? LayerModel::Place::Into
                                            : words.at(2) == QLatin1String("above")
                                                ? LayerModel::Place::Above
                                                : LayerModel::Place::Below;
            const bool moved = model.moveEntry(id, words.at(3).toInt(), place);
            QCOMPARE(moved, trees.count() == 1);
            if (moved) {
                const int folder = model.parentKey(model.keyOf(id));
                QCOMPARE(model.entry(model.keyOf(id)).id_parent,
                         folder == -1 ? -1 : model.entry(folder).id);
            }
        } else if (words.first() == QLatin1String("insert")) {
            model.insertEntry(layerEntry(id, words.at(3).toInt()), words.at(5).toInt());
        } else if (words.first() == QLatin1String("remove")) {
            const bool removed = model.removeEntry(id);
            QCOMPARE(removed, trees.count() == 1);
            QVERIFY(!model.removeEntry(id));
        } else {
            LayerItemData changedEntry = model.entry(model.keyOf(id));
            changedEntry.hidden = changedEntry.hidden && words.first() != QLatin1String("show");
            changedEntry.blocked = changedEntry.blocked && words.first() != QLatin1String("unlock");
            if (words.first() == QLatin1String("rename"))
                changedEntry.title = QStringLiteral("renamed");
            model.setEntry(model.keyOf(id), changedEntry);
            QCOMPARE(model.entry(model.keyOf(id)).title, changedEntry.title);
        }
        QCOMPARE(modelShape(model), shape);
        QCOMPARE(changes.count(), changed ? 1 : 0);
        QCOMPARE(states.count(), edited.isEmpty() ? 0 : 1);
        if (!edited.isEmpty())
            QCOMPARE(states.first().first().value<QList<int>>(), edited);
    }

    // Keys stay with their entries, through moves and beside another entry
    // of the same id; a load tells no edited states.
    void keysFollowTheirEntries()
    {
        LayerModel model;
        QSignalSpy states(&model, &LayerModel::statesEdited);
        model.load(layerTree({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3), layerEntry(3, -1, false, true)}));
        QCOMPARE(states.count(), 0);
        const int two = model.keyOf(2);
        const QList<int> threes{model.keys().at(2), model.keys().at(3)};
        QCOMPARE(model.keyOf(3), threes.first());
        QVERIFY(model.moveEntry(2, 3, LayerModel::Place::Below));
        QCOMPARE(model.keyOf(2), two);
        QCOMPARE(model.topLevelKeys(), (QList<int>{model.keyOf(1), threes.first(), two, threes.last()}));
        QVERIFY(!model.state(threes.first()).hidden);
        QVERIFY(model.state(threes.last()).hidden);
        QVERIFY(!model.isHidden(3));
        QVERIFY(!model.hasKey(-1));
        QCOMPARE(model.entry(99).id, -1);
        model.clear();
        QVERIFY(!model.hasKey(two));
        QVERIFY(model.keys().isEmpty());
    }
};

QUILLORA_TEST_MAIN(tst_LayerModel)
#include "tst_layermodel.moc"
