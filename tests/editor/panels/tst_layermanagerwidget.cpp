/*
 * Drives the layer dock through its actions, mouse and drop events and direct calls, and checks
 * that its rows, the scene's LayerModel and the page's components agree. Each test builds a
 * LayerFixture, loads a flat list of entries into it and, where needed, puts components on layers
 * by id. Changes are followed in both directions: from the dock through the model to the
 * components, and from the model back to the rows. Comparing the undo stack's count before and
 * after a call shows which operations are undoable and that they take a single step. Trees and
 * states are compared as short strings such as 1{2,3},4, where braces hold the rows of a folder.
 */
#include "../scenetestkinds.h"
#include "layertestfixture.h"
#include "editor/panels/layerproprertydialog.h"
#include "editor/scene/layermodel.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTranslator>
#include <QtTest>

namespace {

QList<int> selectedIds(const ListLayerWidget *list)
{
    QList<int> ids;
    for (const ListLayerWidgetItem *row : list->selectedItems())
        ids.append(row->id());
    return ids;
}

} // namespace


// Qt Test runs the private slots; a slot with a matching _data slot runs once for each row there,
// with a new fixture each time, so rows do not influence each other.
class tst_LayerManagerWidget : public QObject
{
    Q_OBJECT

private slots:
    void newLayerPlace_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("shape");

        // Start: folder 1 {2, 3}, 4; the new entry gets id 0.
        QTest::newRow("no current row: end of the top level") << -1 << QStringLiteral("1{2,3},4,0");
        // A current row at the top level does not decide the place; one inside a folder does, as
        // the next row shows.
        QTest::newRow("top-level layer: end of the top level") << 4 << QStringLiteral("1{2,3},4,0");
        // The new row takes the position of the current one and pushes it down: with 3 current,
        // {2,3} becomes {2,0,3}.
        QTest::newRow("layer in a folder: its place") << 3 << QStringLiteral("1{2,0,3},4");
        QTest::newRow("folder: end of the folder") << 1 << QStringLiteral("1{2,3,0},4");
    }

    void newLayerPlace()
    {
        QFETCH(int, current);
        QFETCH(QString, shape);

        LayerFixture fixture;
        // Ids 1 to 4 are taken and 0 is free, so the new layer gets 0, which the title repeats.
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, 1),
                      layerEntry(4, -1)});
        // Another row selected besides: the new row ends up the only one.
        fixture.list()->setItemSelected(fixture.row(2), true);
        // A null item leaves the list without a current row, the case written as -1 in the table.
        fixture.list()->setCurrentItem(current == -1 ? nullptr : fixture.row(current));
        QSignalSpy modified(&fixture.dock, &LayerManagerWidget::modified);

        fixture.dock.action(LayerManagerWidget::NewLayer)->trigger();
        QCOMPARE(treeShape(fixture.list()), shape);
        QCOMPARE(fixture.row(0)->title(), QStringLiteral("New layer 0"));
        QVERIFY(!fixture.row(0)->isFolder());
        QCOMPARE(selectedIds(fixture.list()), QList<int>{0});
        QCOMPARE(fixture.list()->currentItem(), fixture.row(0));
        // The number of signals is left open; what counts is that at least one came and that the
        // last one carried true.
        QVERIFY(modified.count() >= 1);
        QCOMPARE(modified.last().first().toBool(), true);
    }

    void newIdsSkipTheLayersOfComponents()
    {
        LayerFixture fixture;
        // Rows hold 0 and 2, components 1 and 3, so the lowest id used by neither is 4, and after
        // that 5. A new layer with id 1 would take in component a, which already carries that id.
        fixture.load({layerEntry(0, -1), layerEntry(2, -1)});
        fixture.addComponent(QStringLiteral("a"), 1);
        fixture.addComponent(QStringLiteral("b"), 3, QPoint(200, 0));
        fixture.dock.createNewLayer();
        QVERIFY(fixture.row(4));
        fixture.dock.createNewFolder();
        QVERIFY(fixture.row(5)->isFolder());
        QCOMPARE(fixture.row(5)->title(), QStringLiteral("New folder 5"));
    }

    void lockFollowsTheSelectedLayers_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("folder of one row") << 1 << true;
        // Lock is offered for a folder holding one row and not for one holding two; a single layer
        // can be locked too.
        QTest::newRow("folder of two rows") << 3 << false;
        QTest::newRow("one layer") << 6 << true;
    }

    void lockFollowsTheSelectedLayers()
    {
        QFETCH(int, selected);
        QFETCH(bool, enabled);

        LayerFixture fixture;
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, -1, true),
                      layerEntry(4, 3), layerEntry(5, 3), layerEntry(6, -1)});
        fixture.list()->setItemSelected(fixture.row(selected), true);
        QCOMPARE(fixture.dock.action(LayerManagerWidget::Lock)->isEnabled(), enabled);
    }

    void lockingAFolderLocksItsLayers()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, -1)});
        fixture.list()->setItemSelected(fixture.row(1), true);
        fixture.dock.action(LayerManagerWidget::Lock)->trigger();
        // The lock is stored on the folder's entry alone. Layer 2 keeps blocked false and is still
        // reported as locked, because the answer takes the folder above it into account. Unlocking
        // the folder therefore needs no change to its layers.
        QVERIFY(fixture.row(1)->itemData().blocked);
        QVERIFY(!fixture.row(2)->itemData().blocked);
        QVERIFY(fixture.factory.isLayerLocked(2));
        QVERIFY(!fixture.factory.isLayerLocked(3));
        QVERIFY(fixture.dock.action(LayerManagerWidget::Lock)->isChecked());

        // This component is created after the lock was set, so it has to read the layer's state
        // for itself rather than be told of a change.
        WysiwygComponent *locked = fixture.addComponent(QStringLiteral("a"), 2);
        QVERIFY(!locked->isEditable());
    }

    void secondIsolateEndsTheIsolation()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1)});
        WysiwygComponent *onOne = fixture.addComponent(QStringLiteral("a"), 1);
        WysiwygComponent *onTwo = fixture.addComponent(QStringLiteral("b"), 2, QPoint(200, 0));
        fixture.list()->setItemSelected(fixture.row(1), true);
        // Isolate works as a toggle: the first trigger makes the selected layer the scene's active
        // one, the second sets the active layer back to -1, which means none.
        QAction *isolate = fixture.dock.action(LayerManagerWidget::Isolate);

        isolate->trigger();
        QCOMPARE(fixture.scene.activeLayerId(), 1);
        QVERIFY(isolate->isChecked());
        QVERIFY(onOne->isEditable());
        // Layer 2 is neither hidden nor locked; its component cannot be edited just because
        // another layer is active.
        QVERIFY(!onTwo->isEditable());

        isolate->trigger();
        QCOMPARE(fixture.scene.activeLayerId(), -1);
        QVERIFY(!isolate->isChecked());
        QVERIFY(onTwo->isEditable());

        // With nothing selected, Isolate ends an isolation too.
        isolate->trigger();
        // Clearing the selection leaves the isolation in place: layer 1 is still active
        // afterwards.
        fixture.list()->clearSelectionExcept(nullptr);
        QCOMPARE(fixture.scene.activeLayerId(), 1);
        // The method is called directly because a disabled QAction ignores trigger(), and this
        // check should not depend on whether the action is enabled with no row selected.
        fixture.dock.isolateSelectedLayer();
        QCOMPARE(fixture.scene.activeLayerId(), -1);
    }

    void removeWithComponents_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }

    void removeWithComponents()
    {
        QFETCH(bool, confirm);

        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1)});
        fixture.addComponent(QStringLiteral("a"), 1);
        fixture.addComponent(QStringLiteral("b"), 1, QPoint(200, 0));
        fixture.addComponent(QStringLiteral("c"), 2, QPoint(400, 0));
        fixture.list()->setItemSelected(fixture.row(1), true);
        const int steps = fixture.scene.undoStack()->count();

        // The watcher must be in place before Remove is triggered, since a modal message box holds
        // up the call until it is answered. For Cancel the handler clicks nothing and returns
        // false.
        ModalDialogWatcher watcher;
        watcher.setHandler([confirm](QWidget *dialog, const QString &) {
            return confirm && ModalDialogWatcher::clickButton(dialog, QStringLiteral("OK"));
        });
        fixture.dock.action(LayerManagerWidget::Remove)->trigger();
        QCOMPARE(watcher.seen().size(), 1);
        QVERIFY(watcher.seen().first().startsWith(QStringLiteral("QMessageBox: Some Layers contains")));

        QCOMPARE(bool(fixture.row(1)), !confirm);
        // Components are removed by layer: both on layer 1 go and the one on layer 2 stays,
        // whatever the answer was.
        QCOMPARE(fixture.scene.componentsOfLayer(1).size(), confirm ? 0 : 2);
        QCOMPARE(fixture.scene.componentsOfLayer(2).size(), 1);
        // Two components are removed in one undo step, and Cancel adds no step at all.
        QCOMPARE(fixture.scene.undoStack()->count(), steps + (confirm ? 1 : 0));
        // After Cancel there is no removal on the stack that undo could take back.
        if (!confirm)
            return;
        // Undo brings the components back, on a layer no row has.
        fixture.scene.undoStack()->undo();
        QCOMPARE(fixture.scene.componentsOfLayer(1).size(), 2);
        QVERIFY(!fixture.row(1));
        // The row does not come back with the components. An id without a row is not hidden, so
        // the restored components are not hidden by it.
        QVERIFY(!fixture.factory.isLayerHidden(1));
    }

    void removedFolderTakesOnlyItsOwnId()
    {
        LayerFixture fixture;
        // A folder whose own id a component carries (left from an older
        // tree), and a layer inside it.
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, -1)});
        fixture.addComponent(QStringLiteral("on the folder id"), 1);
        fixture.addComponent(QStringLiteral("inside"), 2, QPoint(200, 0));
        fixture.list()->setItemSelected(fixture.row(1), true);
        ModalDialogWatcher watcher;
        watcher.setHandler([](QWidget *dialog, const QString &) {
            return ModalDialogWatcher::clickButton(dialog, QStringLiteral("OK"));
        });
        fixture.dock.removeSelectedElements();
        // Both the folder's row and the row of layer 2 inside it are gone. Of the components only
        // the one carrying the folder's own id went along; the one on layer 2 keeps its layer id,
        // though no row has it now.
        QCOMPARE(treeShape(fixture.list()), QStringLiteral("3"));
        QCOMPARE(fixture.scene.componentsOfLayer(1).size(), 0);
        QCOMPARE(fixture.scene.componentsOfLayer(2).size(), 1);
    }

    void putInLayerIsOneUndoStep()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1, true), layerEntry(3, 2)});
        WysiwygComponent *a = fixture.addComponent(QStringLiteral("a"), -1);
        WysiwygComponent *b = fixture.addComponent(QStringLiteral("b"), 1, QPoint(200, 0));
        // With the extension suspended, setSelected() selects that one component and does not
        // bring in the others on its layer, so the selection is exactly a and b.
        fixture.scene.setLayerExtensionSuspended(true);
        a->setSelected(true);
        b->setSelected(true);
        // The folder holds exactly one layer: that layer takes them.
        fixture.list()->setItemSelected(fixture.row(2), true);
        const int steps = fixture.scene.undoStack()->count();
        fixture.dock.putInCurrentLayer();
        // Both moves share one step, yet each component's former layer is remembered: undo returns
        // a to -1 and b to 1 rather than both to the same layer.
        QCOMPARE(fixture.scene.undoStack()->count(), steps + 1);
        QCOMPARE(a->layerId(), 3);
        QCOMPARE(b->layerId(), 3);
        fixture.scene.undoStack()->undo();
        QCOMPARE(a->layerId(), -1);
        QCOMPARE(b->layerId(), 1);
    }

    // The components follow what the dock shows through the scene's layer
    // states: hiding a layer in the dock hides and locks its components, and
    // undoing a move onto a locked layer frees the component again while
    // the dock, the states and the components keep agreeing.
    void dockStatesReachTheComponents()
    {
        LayerFixture fixture;
        // Layer 2 is locked from the start, layer 1 is free.
        fixture.load({layerEntry(1, -1), layerEntry(2, -1, false, false, true)});
        const LayerModel *layers = fixture.scene.layerModel();
        WysiwygComponent *a = fixture.addComponent(QStringLiteral("a"), -1);
        WysiwygComponent *b = fixture.addComponent(QStringLiteral("b"), 1, QPoint(200, 0));
        QVERIFY(layers->isLocked(2));
        QVERIFY(!layers->isHidden(1));
        QVERIFY(b->isEditable());

        fixture.row(1)->setLayerVisible(false);
        QVERIFY(fixture.row(1)->isHiddenInTree());
        QVERIFY(layers->isHidden(1));
        QVERIFY(!b->isShownByLayers());
        // A hidden layer also counts as locked for its components, so they can be neither edited
        // nor selected. The attempt to select b that follows has no effect.
        QVERIFY(b->isLockedByLayer());
        b->setSelected(true);
        QVERIFY(fixture.scene.selectedComponents().isEmpty());
        // Showing the layer makes b selectable again; the refused selection is not made up for, so
        // b has to be selected anew.
        fixture.row(1)->setLayerVisible(true);
        QVERIFY(b->isShownByLayers());
        b->setSelected(true);
        QCOMPARE(fixture.scene.selectedComponents(), QList<WysiwygComponent *>{b});
        b->setSelected(false);

        a->setSelected(true);
        fixture.list()->setItemSelected(fixture.row(2), true);
        // Selecting a row in the dock sets the model's selected layers as well.
        QCOMPARE(layers->selectedLayers(), QList<int>{2});
        const int steps = fixture.scene.undoStack()->count();
        fixture.dock.putInCurrentLayer();
        QCOMPARE(fixture.scene.undoStack()->count(), steps + 1);
        QCOMPARE(a->layerId(), 2);
        QVERIFY(a->isLockedByLayer());
        // Landing on a locked layer takes the component out of the selection.
        QVERIFY(!a->isSelected());

        // Undo moves the component back and touches nothing else: the row and the model still have
        // layer 2 locked, so redo locks the component again.
        fixture.scene.undoStack()->undo();
        QCOMPARE(a->layerId(), -1);
        QVERIFY(!a->isLockedByLayer());
        QVERIFY(a->isEditable());
        QVERIFY(fixture.row(2)->isLockedInTree());
        QVERIFY(layers->isLocked(2));
        fixture.scene.undoStack()->redo();
        QCOMPARE(a->layerId(), 2);
        QVERIFY(a->isLockedByLayer());

        // Without the dock nothing is hidden, locked or selected any more.
        fixture.list()->setItemSelected(fixture.row(1), true);
        fixture.list()->clear();
        QVERIFY(!layers->contains(2));
        QVERIFY(layers->selectedLayers().isEmpty());
        QVERIFY(!a->isLockedByLayer());
    }

    // The scene keeps the selection it worked out until something changes
    // it: a change made in the dock shows in it at once, in the same event
    // (changing a layer's association, visibility or lock deselects its
    // components).
    void selectionFollowsTheDock_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        // A and B on layer 3, C on layer 5; A is selected.
        QTest::newRow("layers associated in the dock") << "associate" << QStringList();
        // A reload does not deselect. Now that 3 and 5 share association 1, the selected a brings
        // in b from its own layer and c from the other one.
        QTest::newRow("rows reloaded associated") << "reload associated" << QStringList{"a", "b", "c"};
        QTest::newRow("own layer hidden") << "hide" << QStringList();
        QTest::newRow("own layer locked") << "lock" << QStringList();
        // With no row for layer 3 the selection is no longer extended to b, and only a itself is
        // left.
        QTest::newRow("rows reloaded without the layer") << "reload" << QStringList{"a"};
    }

    void selectionFollowsTheDock()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        LayerFixture fixture;
        fixture.load({layerEntry(3, -1), layerEntry(5, -1)});
        const QMap<QString, WysiwygComponent *> byCaption{
            {QStringLiteral("a"), fixture.addComponent(QStringLiteral("a"), 3)},
            {QStringLiteral("b"), fixture.addComponent(QStringLiteral("b"), 3, QPoint(200, 0))},
            {QStringLiteral("c"), fixture.addComponent(QStringLiteral("c"), 5, QPoint(400, 0))}};
        byCaption.value(QStringLiteral("a"))->setSelected(true);
        // Selecting a gives two because b lies on the same layer. Asking here also makes the scene
        // work out its selection before the change, so an outdated result would show below.
        QCOMPARE(fixture.scene.selectedComponentCount(), 2);

        if (change == QLatin1String("associate")) {
            fixture.list()->setItemSelected(fixture.row(3), true);
            // Selecting by code adds to the selection, so rows 3 and 5 are now both selected.
            fixture.list()->setItemSelected(fixture.row(5), true);
            fixture.dock.associateSelectedElement();
        } else if (change == QLatin1String("hide")) {
            fixture.row(3)->setLayerVisible(false);
        } else if (change == QLatin1String("lock")) {
            fixture.row(3)->setBlocked(true);
        } else if (change == QLatin1String("reload associated")) {
            // The same two layers come back, this time both in association 1.
            fixture.load({layerEntry(3, -1, false, false, false, 1),
                          layerEntry(5, -1, false, false, false, 1)});
        } else {
            fixture.load({layerEntry(5, -1)});
        }
        QStringList captions;
        // The map goes from caption to component, so key() finds the caption of a selected one.
        // The cast is needed because the map holds non-const pointers.
        for (const WysiwygComponent *component : fixture.scene.selectedComponents())
            captions.append(byCaption.key(const_cast<WysiwygComponent *>(component)));
        // Sorting keeps the test independent of the order in which the scene lists its selection.
        captions.sort();
        QCOMPARE(captions, expected);
    }

    void associate_data()
    {
        QTest::addColumn<QList<LayerItemData>>("entries");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("associations");

        // Makes a top-level layer with the given association number, -1 for none.
        const auto grouped = [](int id, int group) { return layerEntry(id, -1, false, false, false, group); };
        // The new group gets the lowest unused number, here 0.
        QTest::newRow("two free layers") << QList<LayerItemData>{grouped(1, -1), grouped(2, -1), grouped(3, -1)}
                                         << QList<int>{1, 2} << QList<int>{0, 0, -1};
        // Numbers 0 and 1 are in use, so the new group becomes 2. Layer 3 is not selected but
        // shared group 0 with layer 1 and moves along; layer 4 keeps its 1.
        QTest::newRow("group 0 and a free layer")
            << QList<LayerItemData>{grouped(1, 0), grouped(2, -1), grouped(3, 0), grouped(4, 1)}
            << QList<int>{1, 2} << QList<int>{2, 2, 2, 1};
        // Taking one layer out of a pair would leave a group of one, so both end up free.
        QTest::newRow("one of a group of two") << QList<LayerItemData>{grouped(1, 0), grouped(2, 0)}
                                               << QList<int>{1} << QList<int>{-1, -1};
        // Two layers remain after 2 has left, which is still a group, so they keep number 0.
        QTest::newRow("one of a group of three")
            << QList<LayerItemData>{grouped(1, 0), grouped(2, 0), grouped(3, 0)} << QList<int>{2}
            << QList<int>{0, -1, 0};
        // One layer without a group has nothing to join or leave: nothing changes, not even layer
        // 2 standing alone in group 0.
        QTest::newRow("a single free layer") << QList<LayerItemData>{grouped(1, -1), grouped(2, 0)}
                                             << QList<int>{1} << QList<int>{-1, 0};
    }

    void associate()
    {
        QFETCH(QList<LayerItemData>, entries);
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, associations);

        LayerFixture fixture;
        fixture.load(entries);
        for (const int id : selected)
            fixture.list()->setItemSelected(fixture.row(id), true);
        const int steps = fixture.scene.undoStack()->count();
        fixture.dock.associateSelectedElement();
        QList<int> result;
        // Results are read in the order of the entries, which is the order the expected
        // associations are written in.
        for (const LayerItemData &item : entries)
            result.append(fixture.row(item.id)->itemData().associated_layer);
        QCOMPARE(result, associations);
        // Association changes the tree without adding an undo step.
        QCOMPARE(fixture.scene.undoStack()->count(), steps);
    }

    void sceneSelectionSelectsTheLayerRow_data()
    {
        QTest::addColumn<int>("selectedOnLayer5");
        QTest::addColumn<QList<int>>("rows");

        QTest::newRow("all of layer 5") << 2 << QList<int>{5};
        // A row is selected only when all components of its layer are; one out of two selects
        // none.
        QTest::newRow("some of layer 5") << 1 << QList<int>{};
    }

    void sceneSelectionSelectsTheLayerRow()
    {
        QFETCH(int, selectedOnLayer5);
        QFETCH(QList<int>, rows);

        LayerFixture fixture;
        fixture.load({layerEntry(5, -1), layerEntry(6, -1)});
        // Without this, selecting one component would bring in the other on layer 5, and the
        // partial case could not be set up.
        fixture.scene.setLayerExtensionSuspended(true);
        QList<WysiwygComponent *> onFive{fixture.addComponent(QStringLiteral("a"), 5),
                                         fixture.addComponent(QStringLiteral("b"), 5, QPoint(200, 0))};
        // Row 6 starts out selected, so both cases also show that a row not matching the scene's
        // selection is dropped.
        fixture.list()->setItemSelected(fixture.row(6), true);
        for (int i = 0; i < selectedOnLayer5; ++i)
            onFive.at(i)->setSelected(true);
        fixture.dock.onSceneSelectionHasChanged();
        QCOMPARE(selectedIds(fixture.list()), rows);
    }

    void languageChangeRetranslates()
    {
        LayerFixture fixture;
        fixture.dock.action(LayerManagerWidget::Lock)->setText(QStringLiteral("stale"));
        fixture.dock.setWindowTitle(QStringLiteral("stale"));
        // sendEvent() delivers at once, so the texts are already renewed when the checks run. With
        // no translator installed the action shows its key, layer_lock.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&fixture.dock, &change);
        QCOMPARE(fixture.dock.windowTitle(), QStringLiteral("Layers"));
        QCOMPARE(fixture.dock.action(LayerManagerWidget::Lock)->text(), QStringLiteral("layer_lock"));
        // LayerActionCount is one past the last action kind, and asking for it gives null.
        QVERIFY(!fixture.dock.action(LayerManagerWidget::LayerActionCount));
    }

    void englishTextsOfTheKeys()
    {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
        // The translator has to be installed before the dock and the dialog are built, since they
        // take their texts on construction. The title check after its removal relies on no event
        // loop running in between.
        QCoreApplication::installTranslator(&english);
        LayerFixture fixture;
        QStringList texts;
        for (int kind = 0; kind < LayerManagerWidget::LayerActionCount; ++kind)
            texts.append(fixture.dock.action(kind)->text());
        LayerProprertyDialog dialog(nullptr, LayerItemData());
        QCoreApplication::removeTranslator(&english);

        QCOMPARE(fixture.dock.windowTitle(), QStringLiteral("Layers"));
        // A text that still begins with layer_ is a key for which the translation file has no
        // entry.
        for (const QString &text : qAsConst(texts))
            QVERIFY2(!text.startsWith(QStringLiteral("layer_")), qPrintable(text));
        QCOMPARE(texts.at(LayerManagerWidget::Lock), QStringLiteral("Lock"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename item..."));
    }

    void contextMenu_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("current");

        // The height y is measured in the list: 45 falls on the second row, and 200 lies below
        // both. A click on a row makes it current, while one below the rows opens no menu and
        // leaves no current row, written as -1.
        QTest::newRow("over the second row")
            << 45
            << QStringList{"layer_rename", "layer_add_new_layer", "layer_put_in_layer",
                           "layer_lock", "layer_isolate", "layer_associate",
                           "layer_ungroup_elements", "layer_remove"}
            << 2;
        QTest::newRow("below every row") << 200 << QStringList{"<no menu>"} << -1;
    }

    void contextMenu()
    {
        QFETCH(int, y);
        QFETCH(QStringList, entries);
        QFETCH(int, current);

        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1)});
        fixture.dock.resize(240, 300);
        fixture.dock.show();
        // The window must be on screen first, so that the rows have their places and the mapping
        // to global coordinates holds.
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.dock));
        ListLayerWidget *list = fixture.list();

        // This placeholder stays if no popup is found, which tells "no menu" apart from a menu
        // without entries.
        QStringList shown{QStringLiteral("<no menu>")};
        bool iconsShown = false;
        // The timer is queued before the event is sent because an open menu may block in its own
        // event loop, where the timer then fires and closes it. If nothing blocks, processEvents()
        // below runs it, while the variables captured by reference still exist.
        QTimer::singleShot(0, this, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown.clear();
                for (const QAction *action : menu->actions()) {
                    shown.append(action->text());
                    iconsShown = iconsShown || action->isIconVisibleInMenu();
                }
                menu->close();
            }
        });
        const QPoint global = list->mapToGlobal(QPoint(60, y));
        // The event goes to the dock, so the position found through the list is converted to the
        // dock's coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, fixture.dock.mapFromGlobal(global), global);
        QApplication::sendEvent(&fixture.dock, &event);
        QCoreApplication::processEvents();
        QCOMPARE(shown, entries);
        QVERIFY(!iconsShown);
        QCOMPARE(list->currentItem() ? list->currentItem()->id() : -1, current);
    }

    void dockActionsChangeTheModel_data()
    {
        QTest::addColumn<QString>("action");
        // After an id, h stands for hidden, l for locked, c for a closed folder and a with a
        // number for the association. Hidden is shown as it takes effect, so hiding folder 1 gives
        // 1h{2h}.
        QTest::addColumn<QString>("states");

        // Start: folder 1 {2}, 3, 4; a component on 2 and one on 3, both
        // selected.
        QTest::newRow("eye of the folder clicked") << "eye 1" << "1h{2h},3,4";
        QTest::newRow("Lock of a selected layer") << "lock 3" << "1{2},3l,4";
        QTest::newRow("Associate of two selected layers") << "associate 3 4" << "1{2},3a0,4a0";
        // The dropped layer becomes the first row of the folder, before 2.
        QTest::newRow("a layer dropped into the folder") << "drop 4 1" << "1{4,2},3";
        QTest::newRow("expander of the folder clicked") << "expander 1" << "1c{2},3,4";
    }

    // What the user does in the dock changes the page's layer model, which
    // the components read; the rows show what the model holds.
    void dockActionsChangeTheModel()
    {
        QFETCH(QString, action);
        QFETCH(QString, states);

        LayerFixture fixture;
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, -1), layerEntry(4, -1)});
        fixture.dock.resize(240, 300);
        fixture.dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.dock));
        WysiwygComponent *inFolder = fixture.addComponent(QStringLiteral("in 2"), 2);
        WysiwygComponent *onThree = fixture.addComponent(QStringLiteral("on 3"), 3, QPoint(200, 0));
        fixture.scene.setLayerExtensionSuspended(true);
        inFolder->setSelected(true);
        onThree->setSelected(true);
        const LayerModel &model = *fixture.scene.layerModel();
        QSignalSpy modified(&fixture.dock, &LayerManagerWidget::modified);

        // The first word names the gesture, the second the row it starts on; further words are
        // more row ids, such as 4 in "associate 3 4".
        const QStringList words = action.split(QLatin1Char(' '));
        ListLayerWidgetItem *row = fixture.row(words.at(1).toInt());
        if (words.first() == QLatin1String("eye")) {
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->eyeRect().center());
        } else if (words.first() == QLatin1String("expander")) {
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->expanderRect().center());
        } else if (words.first() == QLatin1String("drop")) {
            ListLayerWidgetItem *target = fixture.row(words.at(2).toInt());
            QMimeData mimeData;
            // The dragged layer travels as a small XML text holding its id.
            mimeData.setData(QStringLiteral("layer"),
                             QStringLiteral("<dump><list_layers val=\"%1\"/></dump>")
                                 .arg(words.at(1))
                                 .toUtf8());
            // Half the row's height aims at the middle of the folder's row, and the drop is
            // expected to go into the folder.
            const QPoint into(50, target->height() / 2);
            QDragEnterEvent enter(into, Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(into, Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
        } else {
            // The plain click selects the first row and the Ctrl clicks add the others. For "lock
            // 3" there are no further words, so the loop does nothing.
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->titleRect().center());
            for (const QString &other : words.mid(2)) {
                ListLayerWidgetItem *also = fixture.row(other.toInt());
                QTest::mouseClick(also, Qt::LeftButton, Qt::ControlModifier,
                                  also->titleRect().center());
            }
            fixture.dock.action(words.first() == QLatin1String("lock") ? LayerManagerWidget::Lock
                                                                       : LayerManagerWidget::Associate)
                ->trigger();
        }

        // Model and rows are written in the same notation, so one expected string checks both.
        QCOMPARE(modelStates(model), states);
        QCOMPARE(rowStates(fixture.list()), states);
        QVERIFY(modified.count() >= 1);
        // What the model holds is what the page stores.
        LayerListData saved;
        fixture.dock.saveLayers(&saved);
        LayerListData fromModel;
        model.save(&fromModel);
        QVERIFY(saved == fromModel);
        // A component whose layer changed state left the selection; the
        // layers follow the model.
        QCOMPARE(inFolder->isSelected(), !states.startsWith(QLatin1String("1h")));
        QCOMPARE(onThree->isSelected(), !states.contains(QLatin1String("3l"))
                                            && !states.contains(QLatin1String("3a")));
        QCOMPARE(inFolder->isLockedByLayer(), model.isHidden(2) || model.isLocked(2));
        // No case hides layer 3, so its lock alone decides.
        QCOMPARE(onThree->isLockedByLayer(), model.isLocked(3));
    }

    void modelChangesShowInTheDock_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("states");
        // Counts the rows not folded away, starting from six. A hidden layer keeps its row, so
        // "hide 1" still gives 6; closing folder 1 folds away 2, 5 and 6 and leaves 3.
        QTest::addColumn<int>("shownRows");

        // Start: folder 1 {2, folder 5 {6}}, 3 (group 0), 4; row 6 current and
        // selected; a component on 2 selected.
        QTest::newRow("folder hidden") << "hide 1" << "1h{2h,5h{6h}},3a0,4" << 6;
        QTest::newRow("folder closed") << "close 1" << "1c{2,5{6}},3a0,4" << 3;
        QTest::newRow("layer moved into the folder") << "move 4 1" << "1{4,2,5{6}},3a0" << 6;
        QTest::newRow("layer of the group locked") << "lock 3" << "1{2,5{6}},3la0,4" << 6;
        // Folder 1 takes 2, 5 and 6 with it, leaving the rows 3 and 4.
        QTest::newRow("folder removed with its rows") << "remove 1" << "3a0,4" << 2;
        QTest::newRow("entry added in the inner folder") << "insert 7 5" << "1{2,5{6,7}},3a0,4" << 7;
        QTest::newRow("another tree loaded") << "load" << "8,9{10}" << 3;
    }

    // A change made to the model itself, as an undo step would make it,
    // shows in the dock's rows and reaches the page's components, as the
    // dock's own changes do.
    void modelChangesShowInTheDock()
    {
        QFETCH(QString, change);
        QFETCH(QString, states);
        QFETCH(int, shownRows);

        LayerFixture fixture;
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(5, 1, true),
                      layerEntry(6, 5), layerEntry(3, -1, false, false, false, 0), layerEntry(4, -1)});
        WysiwygComponent *onTwo = fixture.addComponent(QStringLiteral("on 2"), 2);
        fixture.scene.setLayerExtensionSuspended(true);
        onTwo->setSelected(true);
        // Making row 6 current also selects it, as the check of the model's selected layers
        // confirms.
        fixture.list()->setCurrentItem(fixture.row(6));
        LayerModel &model = *fixture.scene.layerModel();
        QCOMPARE(model.selectedLayers(), QList<int>{6});

        const QStringList words = change.split(QLatin1Char(' '));
        const int id = words.value(1).toInt();
        // The changes write a whole entry, so they start from a copy of the present one: locking 3
        // keeps its association and gives 3la0. For "insert" and "load" no entry has this id yet,
        // and the copy is not used.
        LayerItemData changed = model.entry(model.keyOf(id));
        if (words.first() == QLatin1String("hide")) {
            changed.hidden = true;
            model.setEntry(model.keyOf(id), changed);
        } else if (words.first() == QLatin1String("close")) {
            changed.opened = false;
            model.setEntry(model.keyOf(id), changed);
        } else if (words.first() == QLatin1String("lock")) {
            changed.blocked = true;
            model.setEntry(model.keyOf(id), changed);
        } else if (words.first() == QLatin1String("move")) {
            QVERIFY(model.moveEntry(id, words.at(2).toInt(), LayerModel::Place::Into));
        } else if (words.first() == QLatin1String("remove")) {
            QVERIFY(model.removeEntry(id));
        } else if (words.first() == QLatin1String("insert")) {
            // Position -1 puts the entry last in its folder, hence {6,7}.
            model.insertEntry(layerEntry(id, words.at(2).toInt()), -1);
        } else {
            model.load(layerTree({layerEntry(8, -1), layerEntry(9, -1, true), layerEntry(10, 9)}));
        }

        QCOMPARE(rowStates(fixture.list()), states);
        // The list is exactly as tall as its shown rows, so closing folder 1 shrinks it from six
        // row heights to three.
        QCOMPARE(fixture.list()->height(), ListLayerWidgetItem::RowHeight * shownRows);
        int shown = 0;
        for (const int key : model.keys()) {
            ListLayerWidgetItem *row = fixture.list()->itemByKey(key);
            // Each entry of the model must have a row, also inside a closed folder, where the row
            // is merely hidden.
            QVERIFY(row);
            // isHidden() reports an explicit hide, whereas isVisible() would also depend on the
            // dock being on screen.
            shown += row->isHidden() ? 0 : 1;
        }
        QCOMPARE(shown, shownRows);
        // The current row goes with its entry, and so does the selection.
        const bool sixKept = model.keyOf(6) != -1 && words.first() != QLatin1String("load");
        // Folding folder 1 hides row 6 but leaves it current and selected; only removing the
        // folder or loading another tree takes the entry away.
        QCOMPARE(fixture.list()->currentItem(), sixKept ? fixture.row(6) : nullptr);
        QCOMPARE(model.selectedLayers(), sixKept ? QList<int>{6} : QList<int>());
        // The component on a layer the change hid left the selection.
        QCOMPARE(onTwo->isSelected(), !model.isHidden(2));
        QCOMPARE(onTwo->isLockedByLayer(), model.isHidden(2));
    }

    void projectCloseEmptiesTheList()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1)});
        // Closing the project empties the dock's list, and with no rows its height falls to 0.
        fixture.dock.onProjectClosed();
        QCOMPARE(fixture.list()->topLevelCount(), 0);
        QCOMPARE(fixture.list()->height(), 0);
    }
};

QUILLORA_TEST_MAIN(tst_LayerManagerWidget)
#include "tst_layermanagerwidget.moc"
