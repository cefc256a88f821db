/*
 * Sends synthetic mouse, key and wheel events to a page view and checks what they do to component
 * geometry, selection, zoom and the undo stack. A typical test puts button components on the
 * scene, drags them, presses keys or calls the arranger, then compares the geometry and often the
 * number of undo steps. The helpers turn scene positions into viewport pixels and deliver events
 * synchronously, so results can be read right after a call. The view and its 1000 by 1000 scene
 * are rebuilt for every test, with grid attraction off until a test switches it on.
 */
#include "editor/framework/componenthandle.h"
#include "editor/panels/layercompfactory.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/scene/selectionarranger.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "editor/scenetestkinds.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTransform>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

const QString ButtonKind = QStringLiteral("TestsDataButton");

// A default QSize is invalid, so the ratio is kept only when a natural size is passed; 200 by 100
// then stands for a width of twice the height.
QString dumpWith(const QPoint &pos, const QSize &size, int z = 0, int rot = 0,
                 const QSize &natural = QSize(), const QString &caption = QStringLiteral("c"))
{
    TestsDataButton data;
    data.caption = caption;
    data.geometry.pos = pos;
    data.geometry.size = size;
    data.geometry.z = z;
    data.geometry.rot = rot;
    if (natural.isValid()) {
        data.geometry.kp_ratio = true;
        data.geometry.size_kp_ratio = natural;
    }
    return data.toXmlString(QStringLiteral("dump"), true);
}

// The page view driven by the pointer and the keyboard: dragging with a
// start threshold, attraction and grid, handle resizes and rotations, and
// the arrangement of the selection, each change one undo step.
class tst_WysiwygView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PageViewStandIn> view;
    // Obtained from the view in init and deleted in cleanup, so it is valid only while a test
    // runs.
    WysiwygScene *scene = nullptr;

    // Puts a button component on the scene and returns it. Creating it this way adds nothing to
    // the undo stack, so the counts checked in the tests cover just the steps that follow.
    WysiwygComponent *add(const QPoint &pos, const QSize &size = QSize(100, 50), int z = 0,
                          int rot = 0, const QSize &natural = QSize())
    {
        const QString id = scene->createComponent(ButtonKind, dumpWith(pos, size, z, rot, natural), true,
                                                  QString(), false);
        return scene->componentById(id);
    }

    // The result is in whole pixels, so a fractional scene position is rounded before an event is
    // sent.
    QPoint toView(const QPointF &scenePos) const { return view->mapFromScene(scenePos); }

    void mouse(QEvent::Type type, const QPointF &scenePos, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *viewport = view->viewport();
        const QPoint at = toView(scenePos);
        // A move has no button that caused it but reports the left one as held, and a release
        // reports none held. This is how Qt describes a drag in progress and its end.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                             : Qt::LeftButton;
        QMouseEvent event(type, at, viewport->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          modifiers);
        QApplication::sendEvent(viewport, &event);
    }

    // Presses at from, moves by each step in turn, releases at the end.
    void drag(const QPointF &from, const QList<QPointF> &steps, Qt::KeyboardModifiers modifiers = {})
    {
        // The steps add up: a press at (150, 125) followed by (20, 0) and (20, 10) is released at
        // (190, 135). An empty list of steps makes a plain click.
        mouse(QEvent::MouseButtonPress, from, modifiers);
        QPointF at = from;
        for (const QPointF &step : steps) {
            at += step;
            mouse(QEvent::MouseMove, at, modifiers);
        }
        mouse(QEvent::MouseButtonRelease, at, modifiers);
    }

    // As the platform reports it, a modifier key's own press does not hold
    // its modifier yet; QKeyEvent adds it.
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view.get(), &press);
    }

    // The middle of a handle of a component shown alone in the selection.
    QPointF handleCentre(WysiwygComponent *item, int kind) const
    {
        // Index 0 is the top-left handle, 3 the one on the right side and 4 the bottom-right
        // corner.
        return item->handles().at(kind)->sceneBoundingRect().center();
    }

private slots:
    void init()
    {
        view = std::make_unique<PageViewStandIn>();
        // With null the view provides a scene of its own, which is fetched right after.
        view->attachScene(nullptr);
        scene = view->scene();
        scene->setSceneRect(0, 0, 1000, 1000);
        scene->enableGridAttraction(false);
        // Larger than the scene, so the tests can reach its points without scrolling. The window
        // also has to be active before a test relies on keyboard focus.
        view->resize(1100, 1100);
        view->show();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }

    void cleanup()
    {
        // The scene is deleted by hand, while the view that shows it is still alive.
        delete scene;
        scene = nullptr;
        view.reset();
    }

    void dragThreshold_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("expectedX");
        QTest::addColumn<int>("commands");
        QTest::newRow("7 px: held") << 7 << 100 << 0;
        // Eight pixels is the first distance that starts a drag. The component then moves by the
        // full distance and not just by the part beyond the threshold: 100 + 8 = 108.
        QTest::newRow("8 px: follows") << 8 << 108 << 1;
    }

    void dragThreshold()
    {
        QFETCH(int, distance);
        QFETCH(int, expectedX);
        QFETCH(int, commands);
        WysiwygComponent *item = add(QPoint(100, 100));
        drag(QPointF(150, 125), {QPointF(distance, 0)});
        // The item on the scene, its geometry and the stored component data must agree after a
        // drag, and also after one that was held back.
        QCOMPARE(item->pos(), QPointF(expectedX, 100));
        QCOMPARE(item->geometry().pos, QPoint(expectedX, 100));
        QCOMPARE(item->componentData()->geometry.pos, QPoint(expectedX, 100));
        QCOMPARE(scene->undoStack()->count(), commands);
    }

    void clickWithoutMovePushesNothing()
    {
        WysiwygComponent *item = add(QPoint(100, 100));
        drag(QPointF(150, 125), {});
        QVERIFY(item->isSelected());
        QCOMPARE(scene->undoStack()->count(), 0);
    }

    void dragOfThreeIsOneMove()
    {
        QList<WysiwygComponent *> items = {add(QPoint(100, 100)), add(QPoint(300, 100), QSize(100, 50), 4),
                                           add(QPoint(100, 300), QSize(100, 50), 8)};
        scene->selectComponents(items);
        QCOMPARE(scene->selectedComponentCount(), 3);
        // The press hits the first component, but the whole selection follows by the sum of the
        // steps, (40, 10). One command holds all three moves, so a single undo takes them back.
        drag(QPointF(150, 125), {QPointF(20, 0), QPointF(20, 10)});
        QCOMPARE(items.at(0)->geometry().pos, QPoint(140, 110));
        QCOMPARE(items.at(1)->geometry().pos, QPoint(340, 110));
        QCOMPARE(items.at(2)->geometry().pos, QPoint(140, 310));
        QCOMPARE(scene->undoStack()->count(), 1);
        scene->undo();
        QCOMPARE(items.at(1)->geometry().pos, QPoint(300, 100));
        QCOMPARE(items.at(2)->componentData()->geometry.pos, QPoint(100, 300));
    }

    void dragStaysInsideEditableArea()
    {
        WysiwygComponent *item = add(QPoint(100, 100));
        // Without the limit the component would end at x 100 - 60 - 200 = -160.
        drag(QPointF(150, 125), {QPointF(-60, 0), QPointF(-200, 0)});
        // The editable area starts 10 pixels right of the scene's left edge.
        QCOMPARE(item->geometry().pos.x(), 10);
        // The component now covers x 10 to 110, so a press at x 60 still hits it. Its right edge
        // may reach 990, which puts a component 100 wide at x 890.
        drag(QPointF(60, 125), {QPointF(100, 0), QPointF(2000, 0)});
        QCOMPARE(item->geometry().pos.x(), 990 - 100);
    }

    void pressOnLockedLayerIsSwallowed()
    {
        LayerListData layers;
        LayerItemData locked;
        locked.id = 3;
        locked.blocked = true;
        layers.items.append(locked);
        LayerCompFactory factory;
        LayerManagerWidget dock(nullptr, &factory, scene);
        dock.loadLayers(&layers);
        // The panel tells the scene about the layers, and the component created next is put on
        // layer 3, the blocked one.
        scene->setLayerPanel(&factory);

        const QString id = scene->createComponent(ButtonKind, buttonDump(QStringLiteral("L"), QPoint(100, 100),
                                                                     QSize(100, 50), 0, 3),
                                                  true, QString(), false);
        WysiwygComponent *item = scene->componentById(id);
        QVERIFY(item->isLockedByLayer());
        drag(QPointF(150, 125), {QPointF(40, 0)});
        QVERIFY(!item->isSelected());
        QCOMPARE(item->geometry().pos, QPoint(100, 100));
        QCOMPARE(scene->undoStack()->count(), 0);
        // The factory is local to this test while the scene lives on until cleanup, so the pointer
        // is taken back here.
        scene->setLayerPanel(nullptr);
    }

    void attractionToBottomEdge_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("expectedY");
        // The drag ends at y 150 + gap: 154 is close enough to be pulled onto the edge at 150, 155
        // is not and stays where the pointer put it.
        QTest::newRow("4 px: snaps") << 4 << 150;
        QTest::newRow("5 px: stays") << 5 << 155;
    }

    void attractionToBottomEdge()
    {
        QFETCH(int, gap);
        QFETCH(int, expectedY);
        add(QPoint(300, 100));
        WysiwygComponent *moved = add(QPoint(300, 400), QSize(100, 50), 4);
        // The other component's bottom edge lies at y 150.
        drag(QPointF(350, 425), {QPointF(0, -(400 - 150 - gap))});
        QCOMPARE(moved->geometry().pos, QPoint(300, expectedY));
    }

    void gridSnapping_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        // The grid step is 20 and the sensibility 4. 23.9 lies 3.9 past the line at 20 and 36.5
        // lies 3.5 short of the one at 40, so both snap; 24.5 is 4.5 away from 20 and keeps its
        // fraction.
        QTest::newRow("23.9 snaps down") << 23.9 << 20.0;
        QTest::newRow("24.5 stays") << 24.5 << 24.5;
        QTest::newRow("36.5 snaps up") << 36.5 << 40.0;
    }

    void gridSnapping()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        scene->enableGridAttraction(true, 20, 4);
        WysiwygComponent *item = add(QPoint(400, 200));
        scene->selectComponents({item});
        // Asked directly, since the mouse helpers send whole pixels and could not produce a
        // position such as 23.9.
        const QPointF result = item->constrainMove(QPointF(x, 200));
        QCOMPARE(result.x(), expected);
        QCOMPARE(result.y(), 200.0);
    }

    void gridStepZeroNeitherHangsNorSnaps()
    {
        scene->enableGridAttraction(true, 0, 4);
        WysiwygComponent *item = add(QPoint(100, 100));
        // Grabbing the view makes it paint with a grid step of 0, and the drag then runs the move
        // with the same step. Neither may divide by the step or advance a loop by it.
        const QImage painted = view->grab().toImage();
        QVERIFY(!painted.isNull());
        drag(QPointF(150, 125), {QPointF(23, 1)});
        QCOMPARE(item->geometry().pos, QPoint(123, 101));
    }

    void handleResizeWithGrid_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("sensibility");
        QTest::addColumn<int>("computed");
        QTest::addColumn<int>("expected");
        // A width snaps when it is nearer to a grid line than the sensibility: 117 is 3 away from
        // 120 and snaps, 116 is exactly 4 away and stays. The component's left edge lies at 100, a
        // multiple of both grid steps, so it makes no difference whether the width or the right
        // edge is measured.
        QTest::newRow("grid 10, 128 -> 130") << 10 << 3 << 128 << 130;
        QTest::newRow("grid 10, 126 stays") << 10 << 3 << 126 << 126;
        QTest::newRow("grid 20, 117 -> 120") << 20 << 4 << 117 << 120;
        QTest::newRow("grid 20, 116 stays") << 20 << 4 << 116 << 116;
    }

    void handleResizeWithGrid()
    {
        QFETCH(int, grid);
        QFETCH(int, sensibility);
        QFETCH(int, computed);
        QFETCH(int, expected);
        WysiwygComponent *item = add(QPoint(100, 100), QSize(200, 50));
        scene->selectComponents({item});
        scene->enableGridAttraction(true, grid, sensibility);
        ComponentHandle *right = item->handles().at(3);
        QVERIFY(right->isVisible());
        const QPointF from = handleCentre(item, 3);
        // The width is the handle's left edge relative to the component.
        const double dx = 100 + computed - right->pos().x();
        drag(from, {QPointF(dx, 0)});
        QCOMPARE(item->geometry().size, QSize(expected, 50));
        QCOMPARE(item->geometry().pos, QPoint(100, 100));
        QCOMPARE(scene->undoStack()->count(), 1);
        QVERIFY(item->handles().at(0)->isVisible());
    }

    void sideHandlePastOppositeEdgeGivesMinimumSize()
    {
        WysiwygComponent *item = add(QPoint(300, 100), QSize(200, 50));
        scene->selectComponents({item});
        // The right edge is pulled 300 pixels to the left on a component 200 wide, so it passes
        // the left edge by 100. The component does not flip over: the width stops at the minimum
        // and the position stays.
        drag(handleCentre(item, 3), {QPointF(-100, 0), QPointF(-200, 0)});
        QCOMPARE(item->geometry().size, QSize(item->minimumSize().width(), 50));
        QCOMPARE(item->geometry().pos, QPoint(300, 100));
    }

    void topLeftHandleKeepsBottomRightCorner()
    {
        WysiwygComponent *item = add(QPoint(200, 200), QSize(100, 100));
        scene->selectComponents({item});
        drag(handleCentre(item, 0), {QPointF(-30, -20)});
        const WysiwygComponentGeometricData &g = item->geometry();
        QCOMPARE(g.pos + QPoint(g.size.width(), g.size.height()), QPoint(300, 300));
        // The size is measured from the handle's own position, which lies 4 pixels outside the
        // corner: it moves from (196, 196) to (166, 176), and 300 - 166 = 134, 300 - 176 = 124.
        QCOMPARE(g.size, QSize(134, 124));
    }

    void rotationDragWithControl()
    {
        WysiwygComponent *item = add(QPoint(300, 300), QSize(100, 50), 0, 350);
        testsModule(item)->rotatable = true;
        scene->selectComponents({item});
        view->setFocus();
        // With a rotatable component selected, pressing Control switches the scene and the handles
        // from resizing to rotating.
        key(Qt::Key_Control);
        QVERIFY(scene->rotationModeActive());
        QVERIFY(item->handles().at(4)->rotationMode());

        ComponentHandle *handle = item->handles().at(4);
        const QPointF press = toView(handleCentre(item, 4));
        // Mapped back from the rounded pixel, so the arm below starts at the point the press
        // really has and not at the exact middle of the handle.
        const QPointF pressScene = view->mapToScene(press.toPoint());
        const QPolygonF corners = item->outline();
        // The outline is relative to the component's position, and the middle between two opposite
        // corners is the centre of the rotation.
        const QPointF centre = QPointF(item->geometry().pos) + (corners.at(0) + corners.at(2)) / 2;
        // The handle's corner must end 90.5 degrees on from the press point,
        // far out so that whole pixels barely change the angle.
        QLineF arm(centre, pressScene);
        arm.setLength(500);
        // QLineF counts angles counter-clockwise, so subtracting turns the arm clockwise on the
        // screen, the direction in which rot grows.
        arm.setAngle(arm.angle() - 90.5);
        // A drag carries the handle along by the distance the pointer travels. Measuring that
        // distance from the handle's position brings the handle itself, and not the pointer, to
        // the end of the arm.
        const QPointF target = pressScene + (arm.p2() - handle->pos());

        drag(pressScene, {target - pressScene}, Qt::ControlModifier);
        // 350 + 90.5 - 360 gives 80.5, which is kept as 80 whole degrees. The extra half degree
        // leaves room for the rounding to pixels on both sides.
        QCOMPARE(item->geometry().rot, 80);
        QCOMPARE(QToolTip::text(), QStringLiteral("80 °"));
        QCOMPARE(scene->undoStack()->count(), 1);
        scene->undo();
        QCOMPARE(item->geometry().rot, 350);

        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
        QVERIFY(!scene->rotationModeActive());
    }

    void keepRatioOnRelease_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPointF>("move");
        QTest::addColumn<QPoint>("expectedPos");
        // The handle's position lies 4 pixels above and to the left of its corner. Moving the
        // bottom-right one by 54 therefore adds 50 to the size, and moving the top-left one by 46
        // adds 50 as well.
        QTest::newRow("bottom-right keeps the top-left")
            << 4 << QPoint(100, 100) << QPointF(54, 54) << QPoint(100, 100);
        // The fixed corner is (250, 250), so a final size of 150 by 75 puts the position at (100,
        // 175).
        QTest::newRow("top-left keeps the bottom-right")
            << 0 << QPoint(150, 150) << QPointF(-46, -46) << QPoint(100, 175);
    }

    void keepRatioOnRelease()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, start);
        QFETCH(QPointF, move);
        QFETCH(QPoint, expectedPos);
        WysiwygComponent *item = add(start, QSize(100, 100), 0, 0, QSize(200, 100));
        scene->selectComponents({item});
        mouse(QEvent::MouseButtonPress, handleCentre(item, kind));
        mouse(QEvent::MouseMove, handleCentre(item, kind) + move);
        // The ratio is ignored while the button is down. The release keeps the width and takes the
        // height from the natural 2 to 1 ratio, 150 / 2 = 75.
        QCOMPARE(item->geometry().size, QSize(150, 150));
        mouse(QEvent::MouseButtonRelease, handleCentre(item, kind) + move);
        QCOMPARE(item->geometry().size, QSize(150, 75));
        QCOMPARE(item->geometry().pos, expectedPos);
    }

    void alignment_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QList<int>>("expectedX");
        // The selection spans x 10 to 240 and its widths are 20, 30 and 40. Right gives 240 minus
        // each width, and centre puts each middle at 125, so the first one lands at 125 - 10 =
        // 115.
        QTest::newRow("left") << int(Qt::AlignLeft) << QList<int>{10, 10, 10};
        QTest::newRow("right") << int(Qt::AlignRight) << QList<int>{220, 210, 200};
        QTest::newRow("centre") << int(Qt::AlignHCenter) << QList<int>{115, 110, 105};
    }

    void alignment()
    {
        QFETCH(int, flag);
        QFETCH(QList<int>, expectedX);
        const QList<WysiwygComponent *> items = {add(QPoint(10, 100), QSize(20, 20), 0),
                                                 add(QPoint(50, 200), QSize(30, 20), 4),
                                                 add(QPoint(200, 300), QSize(40, 20), 8)};
        scene->selectComponents(items);
        scene->arranger()->align(Qt::AlignmentFlag(flag));
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->geometry().pos.x(), expectedX.at(i));
            QCOMPARE(items.at(i)->geometry().pos.y(), 100 * (i + 1));
        }
        const int steps = scene->undoStack()->count();
        QVERIFY(steps <= 1);
        // Aligning again changes nothing and records nothing.
        scene->arranger()->align(Qt::AlignmentFlag(flag));
        QCOMPARE(scene->undoStack()->count(), steps);
    }

    void alignSingleOnPage()
    {
        WysiwygComponent *item = add(QPoint(100, 100), QSize(50, 20));
        scene->selectComponents({item});
        scene->arranger()->align(Qt::AlignRight);
        // A single component has no others to line up with and is aligned on the page instead,
        // whose usable width ends at 980.
        QCOMPARE(item->geometry().pos.x() + 50, 1000 - 20);
    }

    void stacking_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<int>>("zs");
        QTest::addColumn<QList<bool>>("selected");
        QTest::addColumn<QList<int>>("expected");
        // Both groups keep their inner order: the chosen 8 and 12 become 0 and 4, the others move
        // up from 0 and 4 to 8 and 12, and 16 is already in its place.
        QTest::newRow("to back") << "back" << QList<int>{8, 12, 0, 4, 16}
                                 << QList<bool>{true, true, false, false, false}
                                 << QList<int>{0, 4, 8, 12, 16};
        // The chosen components go above the highest value, 12, in steps of 4. The others keep
        // their values, so 0 and 4 are left free.
        QTest::newRow("to front") << "front" << QList<int>{0, 4, 8, 12}
                                  << QList<bool>{true, true, false, false}
                                  << QList<int>{16, 20, 8, 12};
        // One step forward trades places with the next component above, 4 with 8. On top there is
        // nothing to trade with, so the last component stays.
        QTest::newRow("forward") << "forward" << QList<int>{0, 4, 8} << QList<bool>{false, true, false}
                                 << QList<int>{0, 8, 4};
        QTest::newRow("backward") << "backward" << QList<int>{0, 8, 4}
                                  << QList<bool>{false, true, false} << QList<int>{0, 4, 8};
        QTest::newRow("forward on top") << "forward" << QList<int>{0, 4} << QList<bool>{false, true}
                                        << QList<int>{0, 4};
        QTest::newRow("to back, already") << "back" << QList<int>{0, 4, 8}
                                          << QList<bool>{true, false, false} << QList<int>{0, 4, 8};
        QTest::newRow("to front, already") << "front" << QList<int>{0, 4, 8}
                                           << QList<bool>{false, false, true} << QList<int>{0, 4, 8};
    }

    void stacking()
    {
        QFETCH(QString, operation);
        QFETCH(QList<int>, zs);
        QFETCH(QList<bool>, selected);
        QFETCH(QList<int>, expected);
        QList<WysiwygComponent *> items;
        QList<WysiwygComponent *> chosen;
        for (int i = 0; i < zs.size(); ++i) {
            // The components are 110 apart and 100 wide, so none overlaps another: the stacking
            // commands go by the z values, not by what covers what.
            items.append(add(QPoint(20 + 110 * i, 100), QSize(100, 50), zs.at(i)));
            if (selected.at(i))
                chosen.append(items.last());
        }
        scene->selectComponents(chosen);
        if (operation == QLatin1String("back"))
            scene->arranger()->sendToBack();
        else if (operation == QLatin1String("front"))
            scene->arranger()->bringToFront();
        else if (operation == QLatin1String("forward"))
            scene->arranger()->shiftZ(zIndexStep);
        else
            scene->arranger()->shiftZ(-zIndexStep);
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i)->geometry().z, expected.at(i));
        // A command that leaves the order as it was must not leave an empty undo step behind.
        QCOMPARE(scene->undoStack()->count(), expected == zs ? 0 : 1);
    }

    void rotateBy45_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        // The step is added first and the result then lowered to a multiple of 45: 30 + 45 = 75
        // gives 45, 350 + 45 = 395 wraps to 35 and gives 0, 50 - 45 = 5 gives 0, and -45 wraps to
        // 315.
        QTest::newRow("+45 from 30") << 45 << 30 << 45;
        QTest::newRow("+45 from 350") << 45 << 350 << 0;
        QTest::newRow("-45 from 0") << -45 << 0 << 315;
        QTest::newRow("-45 from 50") << -45 << 50 << 0;
    }

    void rotateBy45()
    {
        QFETCH(int, step);
        QFETCH(int, from);
        QFETCH(int, expected);
        WysiwygComponent *turning = add(QPoint(100, 100), QSize(100, 50), 0, from);
        // This one is selected too but not marked rotatable, so the command has to pass it over.
        WysiwygComponent *fixed = add(QPoint(400, 100), QSize(100, 50), 4, from);
        testsModule(turning)->rotatable = true;
        scene->selectComponents({turning, fixed});
        if (step > 0)
            scene->arranger()->rotate(45);
        else
            scene->arranger()->rotate(-45);
        QCOMPARE(turning->geometry().rot, expected);
        QCOMPARE(fixed->geometry().rot, from);
    }

    // Each entry of the Arrange menu runs the command its name says on the
    // selection: here the middle one of three components, turnable and
    // alone on the page for the alignments.
    void arrangeMenuEntriesRunTheirCommands_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<int>("expected");
        // The component starts at 50 degrees, so clockwise gives 95, lowered to 90, and
        // anticlockwise gives 5, lowered to 0.
        QTest::newRow("rotate clockwise") << "Ctrl+R" << "rot" << 90;
        QTest::newRow("rotate anticlockwise") << "Ctrl+Alt+R" << "rot" << 0;
        QTest::newRow("to back") << "Shift+Ctrl+B" << "rank" << 0;
        QTest::newRow("to front") << "Shift+Ctrl+F" << "rank" << 2;
        QTest::newRow("backward") << "Alt+Shift+Ctrl+B" << "rank" << 0;
        QTest::newRow("forward") << "Alt+Shift+Ctrl+F" << "rank" << 2;
        QTest::newRow("align left") << "Meta+Alt+L" << "x" << 0;
        // The page area used for aligning is 980 wide and 990 high. A component of 100 by 50 is
        // centred at x (980 - 100) / 2 = 440 and y (990 - 50) / 2 = 470, and its far positions are
        // 880 and 940.
        QTest::newRow("align center") << "Meta+Alt+C" << "x" << 440;
        QTest::newRow("align right") << "Meta+Alt+R" << "x" << 880;
        QTest::newRow("align top") << "Meta+Alt+T" << "y" << 0;
        QTest::newRow("align middle") << "Meta+Alt+M" << "y" << 470;
        QTest::newRow("align bottom") << "Meta+Alt+B" << "y" << 940;
    }

    void arrangeMenuEntriesRunTheirCommands()
    {
        QFETCH(QString, keys);
        QFETCH(QString, measure);
        QFETCH(int, expected);
        const bool aligning = measure == QLatin1String("x") || measure == QLatin1String("y");
        // The neighbours are left out for the alignments and stay null; only the rank branch at
        // the end reads them, and in that case they exist.
        WysiwygComponent *below = aligning ? nullptr : add(QPoint(400, 300), QSize(100, 50), 0);
        WysiwygComponent *chosen = add(QPoint(100, 100), QSize(100, 50), 4, 50);
        WysiwygComponent *above = aligning ? nullptr : add(QPoint(400, 500), QSize(100, 50), 8);
        testsModule(chosen)->rotatable = true;
        scene->selectComponents({chosen});
        QMenu menu;
        scene->fillArrangeMenu(&menu);
        QList<QAction *> entries = menu.actions();
        // Adds the entries of direct submenus. The loop runs over a separate list from the menu,
        // so appending to entries does not disturb it.
        for (QAction *entry : menu.actions()) {
            if (entry->menu())
                entries += entry->menu()->actions();
        }
        QAction *found = nullptr;
        for (QAction *entry : qAsConst(entries)) {
            // Entries are found by their shortcut and not by their text, so the test does not
            // depend on wording.
            if (entry->shortcut() == QKeySequence(keys))
                found = entry;
        }
        QVERIFY2(found, qPrintable(keys));
        found->trigger();
        const WysiwygComponentGeometricData &geometry = chosen->geometry();
        if (measure == QLatin1String("rot")) {
            QCOMPARE(geometry.rot, expected);
        } else if (measure == QLatin1String("x")) {
            QCOMPARE(geometry.pos.x(), expected);
            QCOMPARE(geometry.pos.y(), 100);
        } else if (measure == QLatin1String("y")) {
            QCOMPARE(geometry.pos.y(), expected);
            QCOMPARE(geometry.pos.x(), 100);
        } else {
            // The rank counts the neighbours lying below the chosen component. It starts at 1, so
            // a move in either direction shows, whatever z values the command assigns.
            const int rank = int(geometry.z > below->geometry().z)
                             + int(geometry.z > above->geometry().z);
            QCOMPARE(rank, expected);
        }
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << QPoint(101, 100);
        // Arrow keys can arrive with the keypad modifier set, as they do on macOS, so it must not
        // block the move.
        QTest::newRow("keypad up") << int(Qt::Key_Up) << int(Qt::KeypadModifier) << QPoint(100, 99);
        QTest::newRow("ctrl left: not handled") << int(Qt::Key_Left) << int(Qt::ControlModifier)
                                                << QPoint(100, 100);
    }

    void arrowKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, expected);
        WysiwygComponent *item = add(QPoint(100, 100));
        scene->selectComponents({item});
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        const bool handled = view->handleKey(&event);
        // The start position doubles as the mark for a key that is not handled: the return value
        // must be true exactly when the component moved.
        QCOMPARE(handled, expected != QPoint(100, 100));
        QCOMPARE(item->geometry().pos, expected);
    }

    void backspaceDeletesSelection()
    {
        WysiwygComponent *kept = add(QPoint(100, 100));
        WysiwygComponent *removed = add(QPoint(300, 100), QSize(100, 50), 4);
        // The id is taken while the component exists, because the pointer must not be used once it
        // is deleted.
        const QString removedId = removed->componentId();
        scene->selectComponents({removed});
        // Backspace with Shift leaves the component alone, and the single undo step at the end
        // belongs to the plain key press.
        key(Qt::Key_Backspace, Qt::ShiftModifier);
        QVERIFY(scene->componentById(removedId));
        key(Qt::Key_Backspace);
        QVERIFY(!scene->componentById(removedId));
        QVERIFY(scene->componentById(kept->componentId()));
        QCOMPARE(scene->undoStack()->count(), 1);
    }

    void zoomIsClamped()
    {
        QSignalSpy zoomed(view.get(), &WysiwygView::zoomChanged);
        for (int i = 0; i < 20; ++i)
            view->zoomIn();
        QCOMPARE(view->zoomFactor(), 4.0);
        zoomed.clear();
        // At the limit the factor stays at 4, yet the signal is still sent once with the unchanged
        // value.
        view->zoomIn();
        QCOMPARE(view->zoomFactor(), 4.0);
        QCOMPARE(zoomed.count(), 1);
        QCOMPARE(zoomed.first().first().toReal(), 4.0);
        for (int i = 0; i < 30; ++i)
            view->zoomOut();
        QCOMPARE(view->zoomFactor(), 0.2);
        view->resetZoom();
        QCOMPARE(view->zoomFactor(), 1.0);
        QCOMPARE(view->transform().m11(), 1.0);
    }

    void wheelAtTheTopIsKeptByTheView()
    {
        class Surroundings : public QWidget
        {
        public:
            // Counts the wheel events the view passes on. Qt hands a wheel event to the parent
            // widget when the child ignores it.
            int wheels = 0;

        protected:
            void wheelEvent(QWheelEvent *event) override
            {
                ++wheels;
                event->accept();
            }
        };
        Surroundings around;
        auto *local = new PageViewStandIn(&around);
        local->attachScene(nullptr);
        local->scene()->setSceneRect(0, 0, 1000, 1000);
        around.resize(400, 300);
        local->resize(400, 300);
        around.show();
        QVERIFY(QTest::qWaitForWindowExposed(&around));
        QScrollBar *bar = local->verticalScrollBar();
        QVERIFY(bar->isVisible());
        bar->setValue(bar->minimum());
        const QPoint at(100, 100);
        // One notch up while the bar is already at its top. There is nothing to scroll, but the
        // view must still accept the event, or the surrounding widget would get it.
        QWheelEvent up(at, local->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(local->viewport(), &up);
        QCOMPARE(bar->value(), bar->minimum());
        QCOMPARE(around.wheels, 0);
        QWheelEvent down(at, local->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(local->viewport(), &down);
        QVERIFY(bar->value() > bar->minimum());
        QCOMPARE(around.wheels, 0);
    }

    void modifiedAlwaysEmits()
    {
        QSignalSpy modified(view.get(), &WysiwygView::modified);
        // The signal is sent for every call, even when the new view is told that it is unmodified.
        view->setModified(false);
        QCOMPARE(modified.count(), 1);
        QVERIFY(!view->isModified());
        view->setModified();
        QVERIFY(view->isModified());
    }

    void snapshotIsTransparentWhereEmpty()
    {
        add(QPoint(0, 0), QSize(400, 400));
        const QImage image = scene->renderSnapshot(QSize(200, 200), false).toImage();
        QCOMPARE(image.size(), QSize(200, 200));
        // The component fills the top-left quarter at scale 0.25.
        QCOMPARE(qAlpha(image.pixel(50, 50)), 255);
        QCOMPARE(qAlpha(image.pixel(150, 150)), 0);
        QCOMPARE(qAlpha(image.pixel(150, 20)), 0);
        const QImage filled = scene->renderSnapshot(QSize(200, 100), true).toImage();
        // The square page is fitted into 200 by 100 without stretching, which leaves 100 by 100.
        // With filling on, a spot without a component is opaque too.
        QCOMPARE(filled.size(), QSize(100, 100));
        QCOMPARE(qAlpha(filled.pixel(90, 90)), 255);
    }

    void controlTogglesRotationMode()
    {
        WysiwygComponent *item = add(QPoint(100, 100));
        testsModule(item)->rotatable = true;
        scene->selectComponents({item});
        view->setFocus();
        key(Qt::Key_Control);
        QVERIFY(scene->rotationModeActive());
        // Any further key ends the mode.
        key(Qt::Key_A, Qt::ControlModifier);
        // The mode ends although Control is still held, and the handles return to resizing with
        // it.
        QVERIFY(!scene->rotationModeActive());
        QVERIFY(!item->handles().at(0)->rotationMode());
    }

    void selectAllAndMultiSelectionHidesHandles()
    {
        WysiwygComponent *a = add(QPoint(100, 100));
        WysiwygComponent *b = add(QPoint(300, 100), QSize(100, 50), 4);
        QSignalSpy announced(scene, &WysiwygScene::selectionChanged);
        scene->action_selectAllComponents();
        // Selecting two components is announced once as a whole, not once for each of them.
        QCOMPARE(announced.count(), 1);
        QCOMPARE(scene->selectedComponentCount(), 2);
        for (WysiwygComponent *item : {a, b}) {
            for (ComponentHandle *handle : item->handles())
                QVERIFY(!handle->isVisible());
        }
        // Handles belong to a selection of one, so narrowing the selection brings them back. The
        // top-left one is placed 4 pixels outside the component's corner.
        scene->selectComponents({a});
        QVERIFY(a->handles().at(0)->isVisible());
        QCOMPARE(a->handles().at(0)->pos(), QPointF(100 - 4, 100 - 4));
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_WysiwygView)
#include "tst_wysiwygview.moc"
