/*
 * Checks the layer list by loading a small tree of entries into a LayerFixture, acting on the list
 * and comparing the outcome as a string. In such a shape, braces hold the children of a folder and
 * commas part siblings, so 1{2,3},4 is folder 1 with layers 2 and 3, followed by layer 4. Entries
 * point at their folder by parent id, with -1 for the top level. A spy counts the edits that the
 * list reports, and a function ending in _data supplies the cases for the test of the same name.
 */
#include "../scenetestkinds.h"
#include "layertestfixture.h"

#include "support/testprogram.h"

#include <QtTest>


class tst_ListLayerWidget : public QObject
{
    Q_OBJECT

private slots:
    void loading_data()
    {
        QTest::addColumn<QList<LayerItemData>>("entries");
        QTest::addColumn<QString>("shape");

        QTest::newRow("folder with two layers, then a layer")
            << QList<LayerItemData>{layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, 1),
                                    layerEntry(4, -1)}
            << QStringLiteral("1{2,3},4");
        // An empty folder gets no braces, so it reads like a plain layer in the shape.
        QTest::newRow("empty folder, then a layer")
            << QList<LayerItemData>{layerEntry(1, -1, true), layerEntry(2, -1)}
            << QStringLiteral("1,2");
        QTest::newRow("nested folders")
            << QList<LayerItemData>{layerEntry(1, -1, true), layerEntry(2, 1, true),
                                    layerEntry(3, 2), layerEntry(4, 1), layerEntry(5, -1)}
            << QStringLiteral("1{2{3},4},5");
        // Entry 2 names folder 1 before that folder has been read. It lands at the top level and
        // the folder stays empty, hence 2,1 and not 1{2}.
        QTest::newRow("folder named after its entry")
            << QList<LayerItemData>{layerEntry(2, 1), layerEntry(1, -1, true)}
            << QStringLiteral("2,1");
    }

    void loading()
    {
        QFETCH(QList<LayerItemData>, entries);
        QFETCH(QString, shape);
        LayerFixture fixture;
        // The spy is attached before the load, so the count of 0 shows that filling the list is
        // not reported as an edit. Attached afterwards, it would prove nothing.
        QSignalSpy modified(fixture.list(), &ListLayerWidget::modified);
        fixture.load(entries);
        QCOMPARE(treeShape(fixture.list()), shape);
        QCOMPARE(modified.count(), 0);

        // Written back in the same order.
        LayerListData written;
        fixture.dock.saveLayers(&written);
        // The sizes are compared first, since at() must not run past the end of a shorter list in
        // the loop below.
        QCOMPARE(written.items.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY(written.items.at(i) == entries.at(i));
    }

    void entryWhoseFolderComesLaterKeepsItsParent()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(2, 1), layerEntry(1, -1, true)});
        // Place and stored parent are separate things: row 2 sits at top-level index 0 while its
        // data still names folder 1.
        QCOMPARE(fixture.list()->indexOfTopLevelItem(fixture.row(2)), 0);
        QCOMPARE(fixture.row(2)->itemData().id_parent, 1);
    }

    void entryBeforeItsFolder_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shape");

        QTest::newRow("removed") << "remove" << QStringLiteral("1{3}");
        QTest::newRow("moved into the folder") << "move" << QStringLiteral("1{2,3}");
        // Removing folder 1 takes its real child 3 along, but row 2 stays although its data names
        // 1. What counts is where the row lies, not the parent id it carries.
        QTest::newRow("its folder removed") << "remove folder" << QStringLiteral("2");
    }

    // An entry that names a folder stored after it lies at the top level:
    // it is removed and moved from there, and stays when the folder goes.
    void entryBeforeItsFolder()
    {
        QFETCH(QString, edit);
        QFETCH(QString, shape);
        LayerFixture fixture;
        fixture.load({layerEntry(2, 1), layerEntry(1, -1, true), layerEntry(3, 1)});
        QCOMPARE(treeShape(fixture.list()), QStringLiteral("2,1{3}"));
        // Position 1 means onto the target. On a folder this makes the row the first child, so 2
        // lands ahead of 3.
        if (edit == QLatin1String("remove"))
            QVERIFY(fixture.list()->removeItem(2));
        else if (edit == QLatin1String("move"))
            QVERIFY(fixture.list()->moveItem(2, 1, 1));
        else
            QVERIFY(fixture.list()->removeItem(1));
        QCOMPARE(treeShape(fixture.list()), shape);
        // The number of rows is read off the shape: one per comma, one per opening brace and one
        // more. For 1{2,3} that is 1 + 1 + 1 = 3 rows, or 90 pixels. This works because no folder
        // is closed here.
        QCOMPARE(fixture.list()->height(), 30 * (shape.count(QLatin1Char(',')) + 1 + shape.count(QLatin1Char('{'))));
        LayerListData written;
        fixture.dock.saveLayers(&written);
        QCOMPARE(written.items.size(), shape.count(QLatin1Char(',')) + 1 + shape.count(QLatin1Char('{')));
    }

    void closedFolderHidesItsRows_data()
    {
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("shownRows");
        QTest::addColumn<QList<int>>("hiddenIds");

        QTest::newRow("all open") << -1 << 6 << QList<int>{};
        QTest::newRow("inner folder closed") << 2 << 5 << QList<int>{3};
        // Closing folder 1 hides 2, 3 and 4, although folder 2 is itself open. Rows 1, 5 and 6
        // remain, which makes 90 pixels.
        QTest::newRow("outer folder closed") << 1 << 3 << QList<int>{2, 3, 4};
    }

    void closedFolderHidesItsRows()
    {
        QFETCH(int, closed);
        QFETCH(int, shownRows);
        QFETCH(QList<int>, hiddenIds);

        QList<LayerItemData> entries{layerEntry(1, -1, true), layerEntry(2, 1, true),
                                     layerEntry(3, 2), layerEntry(4, 1), layerEntry(5, -1),
                                     layerEntry(6, -1)};
        // The value -1 matches no id, so in that case every entry stays open.
        for (LayerItemData &item : entries)
            item.opened = item.id != closed;
        LayerFixture fixture;
        fixture.load(entries);
        QCOMPARE(fixture.list()->height(), 30 * shownRows);
        // isHidden() tells of an explicit hide, not of being on screen, so for child rows the
        // check does not depend on a visible window.
        for (int id = 1; id <= 6; ++id)
            QCOMPARE(fixture.row(id)->isHidden(), hiddenIds.contains(id));
        // Shown rows are stacked 30 pixels apart.
        QCOMPARE(fixture.row(6)->geometry(), QRect(0, 30 * (shownRows - 1), 200, 30));
    }

    void moveItem_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("target");
        // Where the row goes relative to the target: 0 is above it, 1 on it and 2 below it.
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("shape");
        // Read for successful moves only; refused cases carry -1 as a filler.
        QTest::addColumn<int>("parent");

        // Start: 10, 11, 12, folder 20 {21, folder 22 {23}}, 30
        QTest::newRow("into a folder: first child") << 10 << 20 << 1 << true
                                                    << QStringLiteral("11,12,20{10,21,22{23}},30") << 20;
        // The place right under a folder's row belongs to its first child, so position 2 acts like
        // 1 here: 10 goes ahead of 23 inside 22, not after 22.
        QTest::newRow("below a folder: first child too") << 10 << 22 << 2 << true
                                                         << QStringLiteral("11,12,20{21,22{10,23}},30") << 22;
        QTest::newRow("above a folder") << 30 << 20 << 0 << true
                                        << QStringLiteral("10,11,12,30,20{21,22{23}}") << -1;
        QTest::newRow("below a layer, same parent") << 10 << 12 << 2 << true
                                                    << QStringLiteral("11,12,10,20{21,22{23}},30") << -1;
        // A plain layer takes no children, so position 1 puts 30 before 11 among its siblings.
        QTest::newRow("on a layer: before it") << 30 << 11 << 1 << true
                                               << QStringLiteral("10,30,11,12,20{21,22{23}}") << -1;
        QTest::newRow("out of a folder") << 23 << 30 << 2 << true
                                         << QStringLiteral("10,11,12,20{21,22},30,23") << -1;
        QTest::newRow("onto itself") << 10 << 10 << 1 << false
                                     << QStringLiteral("10,11,12,20{21,22{23}},30") << -1;
        // Row 23 lies in 22, which lies in 20. The move would put folder 20 inside itself and cut
        // the branch off the tree, so it is refused.
        QTest::newRow("into its own descendant") << 20 << 23 << 0 << false
                                                 << QStringLiteral("10,11,12,20{21,22{23}},30") << -1;
        QTest::newRow("unknown target") << 10 << 99 << 1 << false
                                        << QStringLiteral("10,11,12,20{21,22{23}},30") << -1;
    }

    void moveItem()
    {
        QFETCH(int, id);
        QFETCH(int, target);
        QFETCH(int, position);
        QFETCH(bool, moved);
        QFETCH(QString, shape);
        QFETCH(int, parent);

        LayerFixture fixture;
        fixture.load({layerEntry(10, -1), layerEntry(11, -1), layerEntry(12, -1),
                      layerEntry(20, -1, true), layerEntry(21, 20), layerEntry(22, 20, true),
                      layerEntry(23, 22), layerEntry(30, -1)});
        QSignalSpy modified(fixture.list(), &ListLayerWidget::modified);
        QCOMPARE(fixture.list()->moveItem(id, target, position), moved);
        QCOMPARE(treeShape(fixture.list()), shape);
        // A refused move has to stay silent as well as leave the tree alone.
        QCOMPARE(modified.count(), moved ? 1 : 0);
        if (moved)
            QCOMPARE(fixture.row(id)->itemData().id_parent, parent);
    }

    void insertAndRemove()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, -1)});
        QSignalSpy modified(fixture.list(), &ListLayerWidget::modified);
        // The entry names folder 1 as its parent, so index 0 counts among that folder's children
        // and 7 comes ahead of 2.
        QVERIFY(fixture.list()->insertItem(
            layerEntry(7, 1).toXmlString(QStringLiteral("dump"), true), 0));
        QCOMPARE(treeShape(fixture.list()), QStringLiteral("1{7,2},3"));
        QVERIFY(fixture.list()->removeItem(1));
        QCOMPARE(treeShape(fixture.list()), QStringLiteral("3"));
        QVERIFY(!fixture.row(2));
        QCOMPARE(fixture.list()->height(), 30);
        // Removing an unknown id returns true but reports nothing. The 2 signals stand for the
        // insertion and for the removal of folder 1 with all its rows.
        QVERIFY(fixture.list()->removeItem(99));
        QCOMPARE(modified.count(), 2);
    }

    void removingTheActiveLayerEndsIsolation()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1)});
        fixture.scene.setIsolatedLayer(2);
        // Removing some other layer leaves the isolation in place. Once layer 2 itself goes, the
        // active id falls back to -1, so the scene does not stay tied to a layer that no longer
        // exists.
        fixture.list()->removeItem(1);
        QCOMPARE(fixture.scene.activeLayerId(), 2);
        fixture.list()->removeItem(2);
        QCOMPARE(fixture.scene.activeLayerId(), -1);
    }

    void hidingDeselectsTheComponentsBelow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<QStringList>("stillSelected");

        QTest::newRow("hiding the folder") << 1 << true << QStringList{"outside", "free"};
        // Hiding row 3 reaches its own component only, while hiding folder 1 reaches layer 2
        // directly and layer 3 through folder 4.
        QTest::newRow("hiding the inner layer") << 3 << true << QStringList{"in 2", "outside", "free"};
        QTest::newRow("renaming only") << 1 << false
                                       << QStringList{"in 2", "in 3", "outside", "free"};
    }

    void hidingDeselectsTheComponentsBelow()
    {
        QFETCH(int, row);
        QFETCH(bool, hide);
        QFETCH(QStringList, stillSelected);

        LayerFixture fixture;
        // Folder 1 {layer 2, folder 4 {layer 3}}, layer 5.
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(4, 1, true),
                      layerEntry(3, 4), layerEntry(5, -1)});
        QList<WysiwygComponent *> components{
            fixture.addComponent(QStringLiteral("in 2"), 2, QPoint(0, 0)),
            fixture.addComponent(QStringLiteral("in 3"), 3, QPoint(200, 0)),
            fixture.addComponent(QStringLiteral("outside"), 5, QPoint(400, 0)),
            fixture.addComponent(QStringLiteral("free"), -1, QPoint(600, 0))};
        for (WysiwygComponent *component : components)
            component->setSelected(true);

        LayerItemData changed = fixture.row(row)->itemData();
        if (hide)
            changed.hidden = true;
        else
            changed.title = QStringLiteral("renamed");
        fixture.list()->setItemData(row, changed.toXmlString(QStringLiteral("dump"), true));

        // Captions are gathered in the order of creation, so the expected lists must keep that
        // order too.
        QStringList selected;
        for (const WysiwygComponent *component : components) {
            if (component->isSelected())
                selected.append(captionOf(component));
        }
        QCOMPARE(selected, stillSelected);
        QCOMPARE(fixture.row(3)->isHiddenInTree(), hide);
    }

    void idsAndQueries()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(0, -1), layerEntry(1, -1, true), layerEntry(5, 1),
                      layerEntry(7, 1, true), layerEntry(8, 7), layerEntry(3, -1, false, false,
                                                                            false, 0)});
        // Ids 0, 1, 3, 5, 7 and 8 are taken, so the lowest free one is 2.
        QCOMPARE(fixture.list()->newItemId(), 2);
        QCOMPARE(fixture.list()->newAssociationNumber(), 1);
        // The result is in ascending order; in row order, 3 would come last.
        QCOMPARE(fixture.list()->nonFolderIds(), (QList<int>{0, 3, 5, 8}));

        fixture.list()->setItemSelected(fixture.row(1), true);
        // Selecting folder 1 yields what lies under it, the nested folder 7 included, but not
        // folder 1 itself. The ids are sorted so that their order does not matter.
        QList<int> ids = fixture.list()->selectedLayerIds();
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<int>{5, 7, 8}));

        QList<int> named;
        // Without descendants, an id with an ancestor in the list is dropped: 8, 7 and 5 all lie
        // under 1.
        fixture.list()->collectIds({8, 7, 1, 5}, named, false);
        QCOMPARE(named, QList<int>{1});
        QList<int> withDescendants;
        // With descendants the ids follow the rows, not the request, and 8 comes once although it
        // is both named and reached through 7.
        fixture.list()->collectIds({8, 7, 0}, withDescendants, true);
        QCOMPARE(withDescendants, (QList<int>{0, 7, 8}));
    }

    void newIdSkipsTheLayersOfComponents()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(0, -1)});
        fixture.addComponent(QStringLiteral("a"), 1);
        fixture.addComponent(QStringLiteral("b"), 2);
        // Components still refer to layers 1 and 2, which the list does not hold. Handing out
        // either id would pull those components into the new layer.
        QCOMPARE(fixture.list()->newItemId(), 3);
    }

    void selectRange()
    {
        LayerFixture fixture;
        QList<LayerItemData> entries{layerEntry(1, -1), layerEntry(2, -1, true), layerEntry(3, 2),
                                     layerEntry(4, -1, true), layerEntry(5, 4), layerEntry(6, -1)};
        // Folder 2 is closed, so row 3 is out of sight, yet a range across the folder still takes
        // it in.
        entries[1].opened = false;
        fixture.load(entries);
        ListLayerWidget *list = fixture.list();
        // Selected beforehand to show that a range replaces the earlier selection.
        list->setItemSelected(fixture.row(6), true);
        QList<ListLayerWidgetItem *> topLevel;
        for (int i = 0; i < list->topLevelCount(); ++i)
            topLevel.append(list->topLevelItem(i));
        int state = 0;
        list->selectRange(topLevel, state, fixture.row(1), fixture.row(5));
        QList<int> selected;
        for (const ListLayerWidgetItem *row : list->selectedItems())
            selected.append(row->id());
        QCOMPARE(selected, (QList<int>{1, 2, 3, 4, 5}));

        // The state goes back to 0 before a new range. With both ends on folder 4, just that row
        // is taken and not its child 5.
        state = 0;
        list->selectRange(topLevel, state, fixture.row(4), fixture.row(4));
        selected.clear();
        for (const ListLayerWidgetItem *row : list->selectedItems())
            selected.append(row->id());
        QCOMPARE(selected, QList<int>{4});
    }
};

QUILLORA_TEST_MAIN(tst_ListLayerWidget)
#include "tst_listlayerwidget.moc"
