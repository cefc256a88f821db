/*
 * Drives a scene's selection from code and reads the outcome back from the components, the undo
 * stack and the handles. For each test init() builds a new scene, add() creates components in it
 * from a type name and a dump, and selectComponents() or an edit action then changes it. The scene
 * member is the state the tests share, so none of them sees what an earlier one left behind.
 * InPlaceData is registered so that the scene can create it by name; its module writes what the
 * scene asks of it into a log that the tests compare.
 */
#include "editor/framework/componenthandle.h"
#include "editor/panels/layercompfactory.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "editor/scene/sceneeditactions.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "editor/layerentries.h"
#include "editor/scenetestkinds.h"

#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoCommand>
#include <QtTest>

#include <memory>

namespace {

const QString SelectionButtonKind = QStringLiteral("TestsDataButton");

// Opens the scene's action tables to the test.
class InspectableScene : public WysiwygScene
{
public:
    using WysiwygScene::alignMenu;
    using WysiwygScene::rotationGroup;
    using WysiwygScene::zOrderGroup;
};

// An editor object that can be edited in place and logs the keys it gets.
class InPlaceModule : public TestsModule
{
public:
    bool canEditInPlace() const override { return true; }
    // Logs the request and does nothing else, so the order and number of on and off calls can be
    // read from events.
    void setInPlaceEditing(bool on) override { events.append(on ? QStringLiteral("inplace:on") : QStringLiteral("inplace:off")); }
    // toString() gives the portable spelling of the keys, so a test has to build its expected
    // entry with toString() as well.
    void processShortcut(const QKeySequence &sequence) override
    {
        events.append(QStringLiteral("key:") + sequence.toString());
    }
};

class InPlaceData : public TestsData
{
    QUILLORA_XML_CLASS
public:
    WysiwygModuleGeneric *createModule() override { return new InPlaceModule; }
};

// Makes the type known under its class name; the tests pass "InPlaceData" to add() and would get
// no component without this.
QUILLORA_REGISTER_XML_CLASS(InPlaceData);

// Carries a text and leaves undo() and redo() as the base class has them, so pushing one changes
// the stack and its texts but no component.
class NamedCommand : public QUndoCommand
{
public:
    explicit NamedCommand(const QString &text) { setText(text); }
};

// The scene's selection handling, its actions and the moves and resizes of
// the selection that do not need the pointer.
class tst_SceneSelection : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<InspectableScene> scene;

    // Creates an editable component and returns the scene's item for it. Creation this way puts
    // nothing on the undo stack, which the tests that count commands depend on. The tests that add
    // several give them different z values, such as 0, 4 and 8.
    WysiwygComponent *add(const QPoint &pos, const QSize &size = QSize(100, 50), int z = 0,
                          const QString &type = SelectionButtonKind)
    {
        const QString id = scene->createComponent(type, buttonDump(QStringLiteral("c"), pos, size, z),
                                                  true, QString(), false);
        return scene->componentById(id);
    }

private slots:
    // QtTest calls this before each test function and again before each data row, so the rows do
    // not influence one another.
    void init()
    {
        scene = std::make_unique<InspectableScene>();
        scene->setSceneRect(0, 0, 1000, 800);
        // Keys and item focus reach an active scene only.
        QEvent activate(QEvent::WindowActivate);
        // sendEvent() delivers at once, so the scene counts as active when the test body starts,
        // without a view or a window.
        QApplication::sendEvent(scene.get(), &activate);
    }

    void cleanup() { scene.reset(); }

    // Building the actions a second time must replace them, not add nine more to the first nine.
    void createActionsTwiceKeepsNine()
    {
        // A QPointer turns null when its object is destroyed, which tells a deleted action from
        // one that was merely dropped from the table.
        QPointer<QAction> first = scene->editActions()->action(QStringLiteral("copy"));
        QCOMPARE(scene->editActions()->actions().size(), 9);
        scene->editActions()->make();
        QCOMPARE(scene->editActions()->actions().size(), 9);
        QVERIFY(first.isNull());
        // Read after the second make(), so these also show that rebuilt actions get their
        // shortcuts again.
        QCOMPARE(scene->editActions()->action(QStringLiteral("unselect"))->shortcut(),
                 QKeySequence(QStringLiteral("SHIFT+CTRL+A")));
        QCOMPARE(scene->editActions()->action(QStringLiteral("duplicate"))->shortcut(),
                 QKeySequence(QStringLiteral("CTRL+D")));
    }

    // The undo action shows a command's text up to the "@": "Move@button1" becomes "Undo Move".
    // What follows the "@" stays out of the menu.
    void undoTextStopsAtAt()
    {
        scene->resetUndoActionTexts();
        QVERIFY(!scene->editActions()->action(QStringLiteral("undo"))->isEnabled());
        // With an empty stack no command text follows the prefix, so its trailing space remains.
        QCOMPARE(scene->editActions()->action(QStringLiteral("undo"))->text(), QStringLiteral("Undo "));
        // The stack takes ownership of the command. The action's text and enabled state follow the
        // push without another call to resetUndoActionTexts().
        scene->undoStack()->push(new NamedCommand(QStringLiteral("Move@button1")));
        QCOMPARE(scene->editActions()->action(QStringLiteral("undo"))->text(), QStringLiteral("Undo Move"));
        QVERIFY(scene->editActions()->action(QStringLiteral("undo"))->isEnabled());
    }

    // An unknown name is ignored: addTo() adds nothing for it, so the widget ends with one action,
    // and setEnabled() leaves the others working.
    void addActionToAndUnknownNames()
    {
        QWidget widget;
        scene->editActions()->addTo(&widget, QStringLiteral("undo"));
        scene->editActions()->addTo(&widget, QStringLiteral("nothing"));
        QCOMPARE(widget.actions().size(), 1);
        scene->editActions()->setEnabled(QStringLiteral("nothing"), false);
        scene->editActions()->setEnabled(QStringLiteral("copy"), false);
        QVERIFY(!scene->editActions()->action(QStringLiteral("copy"))->isEnabled());
    }

    // Both menus hold the same QAction objects, so enabling or checking one shows in each menu.
    // Separators are left out of the pointer comparison.
    void arrangeMenusShareActions()
    {
        QMenu first;
        QMenu second;
        scene->fillArrangeMenu(&first);
        scene->fillArrangeMenu(&second);
        const QList<QAction *> a = first.actions();
        const QList<QAction *> b = second.actions();
        QCOMPARE(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) {
            if (!a.at(i)->isSeparator())
                QCOMPARE(a.at(i), b.at(i));
        }
        // Two rotations, a separator, four stacking actions, a separator and
        // the alignment sub-menu.
        QCOMPARE(a.size(), 9);
        // Positions follow from the order: rotations at 0 and 1, a separator at 2, stacking at 3
        // to 6, a separator at 7 and the sub-menu at 8. An added entry shifts the indexes behind
        // it.
        QVERIFY(a.at(2)->isSeparator());
        QVERIFY(a.at(7)->isSeparator());
        QCOMPARE(a.at(8)->menu(), scene->alignMenu());
        QCOMPARE(scene->alignMenu()->actions().size(), 7);
        QCOMPARE(a.at(0)->shortcut(), QKeySequence(QStringLiteral("CTRL+R")));
    }

    // Reinstalling destroys the old rotation group and makes a new one, so a pointer to the group
    // must not be kept across the call. The edit actions still number nine.
    void reinstallActionsRebuilds()
    {
        QMenu menu;
        scene->fillArrangeMenu(&menu);
        QPointer<QActionGroup> oldGroup = scene->rotationGroup();
        QMenu target;
        scene->reinstallActions(&target);
        QVERIFY(oldGroup.isNull());
        QVERIFY(scene->rotationGroup());
        QCOMPARE(scene->editActions()->actions().size(), 9);
    }

    // One selected component shows its own handles. With two, these are hidden and the members are
    // marked as multi-selected; going back to one restores them.
    void selectComponentsAndMultiSelection()
    {
        WysiwygComponent *a = add(QPoint(100, 100));
        WysiwygComponent *b = add(QPoint(300, 100), QSize(100, 50), 4);
        scene->selectComponents({a});
        QVERIFY(a->handles().at(0)->isVisible());
        scene->selectComponents({a, b});
        QCOMPARE(scene->selectedComponentCount(), 2);
        QVERIFY(!a->handles().at(0)->isVisible());
        QVERIFY(a->isMultiSelected());
        // The components span x 100 to 200 and 300 to 400, so the common box starts at 100 and is
        // 300 wide; both are 50 high at the same y.
        QCOMPARE(scene->selectionRect(), QRectF(100, 100, 300, 50));
        // The offset is the component's distance from the box's top left corner: 300 - 100 = 200
        // across and 0 down.
        QCOMPARE(b->selectionOffset(), QPointF(200, 0));
        // selectComponents() replaces the selection and does not extend it, so b drops out here.
        scene->selectComponents({a});
        QVERIFY(a->handles().at(0)->isVisible());
        QVERIFY(!b->isSelected());
    }

    // Only one component at a time can be edited in place here: selecting a second one next to it
    // switches the editing off.
    void multiSelectionEndsInPlaceEditing()
    {
        WysiwygComponent *a = add(QPoint(100, 100), QSize(100, 50), 0, QStringLiteral("InPlaceData"));
        WysiwygComponent *b = add(QPoint(300, 100), QSize(100, 50), 4);
        scene->selectComponents({a});
        a->setInPlaceEditing(true);
        QVERIFY(a->isInPlaceEditing());
        // Handles are hidden while editing in place.
        a->updateHandles();
        QVERIFY(!a->handles().at(0)->isVisible());
        scene->selectComponents({a, b});
        QVERIFY(!a->isInPlaceEditing());
        // The filter drops log entries of other kinds. The exact list shows one switch on and one
        // switch off, with no repeated calls.
        QCOMPARE(testsModule(a)->events.filter(QStringLiteral("inplace")),
                 QStringList({QStringLiteral("inplace:on"), QStringLiteral("inplace:off")}));
    }

    // While a component is edited in place, the remove action hands it the Delete key and keeps
    // the component. Once editing is off, the same action removes it.
    void deleteGoesToComponentEditedInPlace()
    {
        WysiwygComponent *a = add(QPoint(100, 100), QSize(100, 50), 0, QStringLiteral("InPlaceData"));
        scene->selectComponents({a});
        // QGraphicsScene::setFocusItem() gives focus to no item that lacks this flag, so it has to
        // be set before the call below.
        a->setFlag(QGraphicsItem::ItemIsFocusable);
        a->setInPlaceEditing(true);
        scene->setFocusItem(a);
        scene->editActions()->removeSelection();
        QVERIFY(scene->componentById(a->componentId()));
        QVERIFY(testsModule(a)->events.contains(
            QStringLiteral("key:") + QKeySequence(QKeySequence::Delete).toString()));
        a->setInPlaceEditing(false);
        scene->editActions()->removeSelection();
        QVERIFY(!scene->componentById(a->componentId()));
        // A single command is on the stack: the first call, which passed the key on, recorded
        // nothing.
        QCOMPARE(scene->undoStack()->count(), 1);
    }

    // Components created as not editable stand for those shown from a template, and selecting all
    // leaves them out.
    void selectAllSkipsTemplateComponents()
    {
        WysiwygComponent *own = add(QPoint(100, 100));
        const QString templateId = scene->createComponent(
            SelectionButtonKind, buttonDump(QStringLiteral("t"), QPoint(300, 100)), false, QString(), false);
        // Created after both components exist, so it counts what selecting all announces: one
        // signal for the whole change.
        QSignalSpy announced(scene.get(), &WysiwygScene::selectionChanged);
        scene->action_selectAllComponents();
        QCOMPARE(announced.count(), 1);
        QVERIFY(own->isSelected());
        QVERIFY(!scene->componentById(templateId)->isSelected());
        scene->editActions()->unselectAll();
        QCOMPARE(scene->selectedComponentCount(), 0);
    }

    // The editable area of this 1000 wide scene ends at x 990, so a component 100 wide can go no
    // further than x 890. Moving from 800 by 500 would give 1300 and is cut to that.
    void moveSelectionByStopsAtEdge()
    {
        WysiwygComponent *a = add(QPoint(800, 100));
        scene->selectComponents({a});
        scene->moveSelectionBy(QPointF(500, 0));
        QCOMPARE(a->geometry().pos, QPoint(990 - 100, 100));
        // A coordinate of -1 means "leave as it is": x stays 890 while y becomes 300.
        scene->moveSelectionTo(-1, 300);
        QCOMPARE(a->geometry().pos, QPoint(890, 300));
        // The two moves stay separate commands, so each can be undone by itself.
        QCOMPARE(scene->undoStack()->count(), 2);
    }

    // Undo and redo of a move select what it moved, and put every component,
    // the selection's box and its members' offsets back.
    void undoOfAMoveRestoresTheSelection_data()
    {
        QTest::addColumn<bool>("reselectFirst");
        QTest::newRow("selection unchanged") << false;
        QTest::newRow("other selection before the undo") << true;
    }

    void undoOfAMoveRestoresTheSelection()
    {
        QFETCH(bool, reselectFirst);
        WysiwygComponent *a = add(QPoint(100, 100));
        WysiwygComponent *b = add(QPoint(300, 100), QSize(100, 50), 4);
        WysiwygComponent *other = add(QPoint(100, 400), QSize(100, 50), 8);
        scene->selectComponents({a, b});
        scene->moveSelectionBy(QPointF(10, 5));
        QCOMPARE(a->geometry().pos, QPoint(110, 105));
        QCOMPARE(scene->selectionRect(), QRectF(110, 105, 300, 50));
        if (reselectFirst)
            scene->selectComponents({other});

        // Set up after the optional reselection, so it records what the undo announces and nothing
        // earlier.
        QSignalSpy announced(scene.get(), &WysiwygScene::selectionChanged);
        scene->undo();
        QCOMPARE(a->geometry().pos, QPoint(100, 100));
        QCOMPARE(b->geometry().pos, QPoint(300, 100));
        // The data behind the item has to go back too, not just the position on screen.
        QCOMPARE(a->componentData()->geometry.pos, QPoint(100, 100));
        QVERIFY(a->isSelected() && b->isSelected() && !other->isSelected());
        QVERIFY(a->isMultiSelected());
        QCOMPARE(scene->selectionRect(), QRectF(100, 100, 300, 50));
        QCOMPARE(b->selectionOffset(), QPointF(200, 0));
        // The inspector is told only when the selection changed.
        QCOMPARE(announced.isEmpty(), !reselectFirst);

        // Redo applies the offset (10, 5) again and keeps both components selected.
        scene->redo();
        QCOMPARE(b->geometry().pos, QPoint(310, 105));
        QCOMPARE(scene->selectionRect(), QRectF(110, 105, 300, 50));
        QCOMPARE(scene->selectedComponentCount(), 2);
    }

    // A side of 0 or less keeps its present value: (0, 80) turns 100 x 50 into 100 x 80. With both
    // sides negative nothing changes, so no second command is recorded.
    void resizeComponentKeepsUnsetSides()
    {
        WysiwygComponent *a = add(QPoint(100, 100));
        scene->resizeComponent(a, 0, 80);
        QCOMPARE(a->geometry().size, QSize(100, 80));
        scene->resizeComponent(a, -5, -5);
        QCOMPARE(scene->undoStack()->count(), 1);
    }

    // No data gives a null rectangle. A quarter turn swaps the sides but keeps the top left
    // corner: the second button covers x 200 to 250 and y 20 to 120, so the union from (10, 20) is
    // 240 x 100.
    void dataBoundingRect()
    {
        QCOMPARE(WysiwygScene::dataBoundingRect({}), QRectF());
        TestsDataButton first;
        first.geometry.pos = QPoint(10, 20);
        first.geometry.size = QSize(100, 50);
        TestsDataButton turned;
        turned.geometry.pos = QPoint(200, 20);
        turned.geometry.size = QSize(100, 50);
        turned.geometry.rot = 90;
        QCOMPARE(WysiwygScene::dataBoundingRect({&first, &turned}), QRectF(10, 20, 240, 100));
    }

    // Holding Control puts the scene in rotation mode even if the selected component cannot
    // rotate; releasing it ends the mode.
    void keyRotationModeNeedsRotatableModule()
    {
        WysiwygComponent *a = add(QPoint(100, 100));
        scene->selectComponents({a});
        QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
        QApplication::sendEvent(scene.get(), &control);
        QVERIFY(scene->rotationModeActive());
        // Not rotatable: its handles stay resize handles.
        QVERIFY(!a->handles().at(0)->rotationMode());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QApplication::sendEvent(scene.get(), &release);
        QVERIFY(!scene->rotationModeActive());
    }

    // A selected folder counts as the layers inside it: folder 2 gives 3 and 4, while its own id
    // is not in the result. Layer 5 is selected directly.
    void selectedLayerIdsExpandFolders()
    {
        LayerListData layers;
        for (const LayerItemData &row : {layerEntry(1), layerEntry(2, -1, true), layerEntry(3, 2),
                                         layerEntry(4, 2), layerEntry(5)})
            layers.items.append(row);
        ListLayerWidget list;
        list.loadLayers(&layers);
        list.itemById(2)->setSelected(true);
        list.itemById(5)->setSelected(true);
        QList<int> ids = list.selectedLayerIds();
        // The order of the ids is not under test, so they are sorted before the comparison.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, QList<int>({3, 4, 5}));
    }

    void gridDrawing_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("isolated");
        QTest::addColumn<QPoint>("dot");
        QTest::addColumn<QPoint>("blank");
        // The editable area starts at x 10; a step below 10 is doubled.
        QTest::newRow("step 3 draws every 12") << 3 << -1 << QPoint(22, 12) << QPoint(28, 12);
        QTest::newRow("step 20") << 20 << -1 << QPoint(30, 20) << QPoint(22, 12);
        // With no grid, (10, 40) on the area's left edge is still dark, while (30, 20), a dot of
        // the 20 grid, is blank.
        QTest::newRow("step 0 draws none") << 0 << -1 << QPoint(10, 40) << QPoint(30, 20);
        // A dot with a negative x tells gridDrawing() to skip the check for a dark pixel.
        QTest::newRow("isolated layer draws none") << 20 << 3 << QPoint(-1, -1) << QPoint(30, 20);
    }

    void gridDrawing()
    {
        QFETCH(int, step);
        QFETCH(int, isolated);
        QFETCH(QPoint, dot);
        QFETCH(QPoint, blank);
        scene->setSceneRect(0, 0, 100, 100);
        scene->enableGridAttraction(true, step);
        scene->setPreviewedLayerId(isolated);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target have the same size, so a pixel of the image is the scene point with
        // the same coordinates.
        scene->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        painter.end();
        if (dot.x() >= 0)
            QVERIFY(qGray(image.pixel(dot)) < 200);
        // The background must be pure white, while a dot may be any grey below 200.
        QCOMPARE(qGray(image.pixel(blank)), 255);
    }

    // For a component 7 wide, handle 0 sits 8 left of and above the corner at (100, 100). Handle 4
    // starts at the opposite corner, (100 + 7, 100 + 30).
    void handleLayoutOfSmallComponent()
    {
        WysiwygComponent *small = add(QPoint(100, 100), QSize(7, 30));
        scene->selectComponents({small});
        // Too small to centre the handles on its corners: they stand outside.
        QCOMPARE(small->handles().at(0)->pos(), QPointF(92, 92));
        QCOMPARE(small->handles().at(4)->pos(), QPointF(107, 130));
    }
};

} // namespace

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included below
// it.
QUILLORA_TEST_MAIN(tst_SceneSelection)
#include "tst_sceneselection.moc"
