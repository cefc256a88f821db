/*
 * Checks how a WysiwygComponent behaves inside a live WysiwygScene: geometry, layer rules,
 * selection, painting, resize handles and action buttons. The tests share m_scene, which is made
 * anew for each run, and most fill it through add(), which creates a component from a data dump
 * and looks it up by its id. They then change the item or the scene and read the outcome from the
 * item's getters, from the event log of the TestsModule behind it, or from pixels of the rendered
 * scene. Table-driven tests take their rows from the slot of the same name ending in _data.
 */
#include "editor/framework/componenthandle.h"
#include "editor/panels/layercompfactory.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scenetestkinds.h"

#include "support/testprogram.h"

#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString ComponentButtonKind = QStringLiteral("TestsDataButton");

// Rotation (in degrees) and stacking order default to 0, so a test row names only what sets it
// apart from an upright component.
WysiwygComponentGeometricData geometryOf(QPoint pos, QSize size, int rot = 0, int z = 0)
{
    WysiwygComponentGeometricData geometry;
    geometry.pos = pos;
    geometry.size = size;
    geometry.rot = rot;
    geometry.z = z;
    return geometry;
}

// The scene's area (0, 0, 200, 200) as an image on white.
QImage render(WysiwygScene &scene)
{
    scene.setSceneRect(0, 0, 200, 200);
    QImage image(200, 200, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the colour checks count on white behind the items:
    // red at 20 % over white gives the (255, 204, 204) that painting() expects.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target have the same size, so scene point (x, y) lands on pixel (x, y) and the
    // tests can probe by scene coordinates.
    scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    return image;
}

// The selection and hover frames' colour, also where antialiasing blends it
// with white.
bool isOrange(QRgb pixel)
{
    // Orange (255, 165, 0) passes, and so does its half blend with white, (255, 210, 128). White
    // fails on green, pure red fails because 0 + 20 is not below 0, and faded red (255, 204, 204)
    // fails because its blue equals its green.
    return qRed(pixel) > 200 && qGreen(pixel) < 230 && qBlue(pixel) + 20 < qGreen(pixel);
}

// Stops at the first match. Faded red does not count, since its green and blue of 204 are far
// above 60.
bool hasPureRed(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60)
                return true;
        }
    }
    return false;
}

} // namespace

class tst_WysiwygComponent : public QObject
{
    Q_OBJECT

private:
    // The defaults give an editable 100 x 50 component at the origin, with -1 for no layer. The
    // scene owns the item, so the pointer is good only as long as the item stays in it.
    WysiwygComponent *add(const QString &caption, QPoint pos = {}, QSize size = {100, 50},
                          int layer = -1, bool editable = true)
    {
        return m_scene->componentById(m_scene->createComponent(
            ComponentButtonKind, buttonDump(caption, pos, size, 0, layer), editable, QString(), false));
    }

    // Holds the items of the running test; resetting it destroys them too, so no component pointer
    // may be kept from one test to the next.
    std::unique_ptr<WysiwygScene> m_scene;

private slots:
    // Qt Test calls init() and cleanup() around each data row as well, so rows cannot influence
    // each other through the scene.
    void init() { m_scene = std::make_unique<WysiwygScene>(); }
    void cleanup() { m_scene.reset(); }

    // A handle keeps the cursor it made until the component turns: then,
    // and back, it shows the scene's cursor turned with the component.
    void handleCursorTurnsWithTheComponent()
    {
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("cursors"))));
        for (const char *name : {"ResizeDiag", "ResizeHorz", "Rotation"}) {
            // Deliberately not square: a quarter turn swaps 16 x 8 to 8 x 16, which makes the turn
            // visible in the size alone.
            QImage picture(16, 8, QImage::Format_ARGB32);
            picture.fill(Qt::black);
            QVERIFY(picture.save(folder.filePath(QStringLiteral("cursors/%1.png").arg(QLatin1String(name)))));
        }
        // Set before the handles are updated for the first time, so that the cursors they make
        // come from these pictures.
        m_scene->setImageFolder(folder.path() + QLatin1Char('/'));
        WysiwygComponent *item = add(QStringLiteral("A"), {20, 20}, {100, 50});
        item->setSelected(true);
        item->updateHandles();
        QCOMPARE(item->handles().size(), 8);
        // The same handle is checked after both later updates, so updateHandles() has to keep its
        // handle objects and not replace them.
        const ComponentHandle *corner = item->handles().first();
        QCOMPARE(corner->cursor().pixmap().size(), QSize(16, 8));

        item->applyGeometry(geometryOf({20, 20}, {100, 50}, 90));
        item->updateHandles();
        QCOMPARE(corner->cursor().pixmap().size(), QSize(8, 16));
        // The angle is absolute: 0 brings back the unturned cursor, whatever the angle was before.
        item->applyGeometry(geometryOf({20, 20}, {100, 50}, 0));
        item->updateHandles();
        QCOMPARE(corner->cursor().pixmap().size(), QSize(16, 8));
    }

    void itemKinds()
    {
        WysiwygComponent *item = add(QStringLiteral("A"));
        QCOMPARE(item->type(), 65537);
        // The handle and the button below live on the stack, so they are gone before cleanup()
        // destroys the scene they stand in.
        ComponentHandle handle(m_scene.get(), item, 0);
        QCOMPARE(handle.type(), 65538);
        WysiwygComponentButton button(item->module(), &WysiwygModuleGeneric::action_remove);
        QCOMPARE(button.type(), 65539);
        // Neither counts as a component of the scene.
        QCOMPARE(m_scene->componentsWithIds({-1}), QList<WysiwygComponent *>{item});
    }

    void boundingRect_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QRectF>("expected");

        // Two rows add 50 to the outline's width and 53 to its height: 100 x 100 gives 150 x 153,
        // and 100 x 20 turned by 90 is a 20 x 100 outline, giving 70 x 153. The low 100 x 20
        // component gets a height of 76.6, more than the 73 this sum would give.
        QTest::newRow("100x100") << QSize(100, 100) << 0 << QRectF(-10, -10, 150, 153);
        QTest::newRow("100x20") << QSize(100, 20) << 0 << QRectF(-10, -10, 150, 76.6);
        QTest::newRow("100x20 turned 90") << QSize(100, 20) << 90 << QRectF(-10, -10, 70, 153);
    }

    void boundingRect()
    {
        QFETCH(QSize, size);
        QFETCH(int, rotation);
        QFETCH(QRectF, expected);

        WysiwygComponent *item = add(QStringLiteral("A"), {}, size);
        // add() creates the component unrotated, so the angle has to be applied afterwards.
        item->applyGeometry(geometryOf({}, size, rotation));
        const QRectF bounds = item->boundingRect();
        // The comparison is relative, as 76.6 has no exact binary form. That works because no
        // expected value is 0, where qFuzzyCompare() is of no use. On failure the message shows
        // the four real numbers.
        QVERIFY2(qFuzzyCompare(bounds.x(), expected.x()) && qFuzzyCompare(bounds.y(), expected.y())
                     && qFuzzyCompare(bounds.width(), expected.width())
                     && qFuzzyCompare(bounds.height(), expected.height()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
        // Qt uses shape() for hit tests, so the margin that boundingRect() adds is not part of the
        // component for the mouse.
        QCOMPARE(item->shape().boundingRect(), item->outlineBoundingRect());
    }

    void rotatedOutlineStartsAtOrigin()
    {
        QTransform matrix;
        // The call returns the outline and also fills the matrix that produced it. A turn by 90
        // sends (x, y) to (-y, x), so the 100 x 20 frame spans x from -20 to 0; a shift by 20
        // brings it back to the origin, and (0, 0) ends at (20, 0).
        const QPolygonF outline = WysiwygComponent::rotatedOutline(matrix, QSizeF(100, 20), 90);
        QCOMPARE(outline.boundingRect(), QRectF(0, 0, 20, 100));
        // The top-left corner of the unrotated frame went to the top right.
        QCOMPARE(outline.first(), QPointF(20, 0));
        QCOMPARE(matrix.map(QPointF(0, 0)), QPointF(20, 0));
    }

    void applyGeometryTellsTheEditorObject_data()
    {
        QTest::addColumn<WysiwygComponentGeometricData>("geometry");
        QTest::addColumn<bool>("resizing");
        QTest::addColumn<QStringList>("events");

        const QStringList changed{QStringLiteral("geometry:")};
        // The rows are measured against the starting state (10, 10), 100 x 50, angle 0, stacking
        // 0. A pure move is the one case that reports nothing; even applying the same geometry
        // again logs an event.
        QTest::newRow("move only") << geometryOf({30, 40}, {100, 50}) << false << QStringList();
        QTest::newRow("same geometry") << geometryOf({10, 10}, {100, 50}) << false << changed;
        QTest::newRow("new size") << geometryOf({10, 10}, {80, 50}) << false
                                  << QStringList{QStringLiteral("geometry:"), QStringLiteral("size")};
        // While resizing, the second event is "geometry:resizing" in place of "size", so the
        // module can tell a step of a running resize from a finished one.
        QTest::newRow("new size while resizing")
            << geometryOf({10, 10}, {80, 50}) << true
            << QStringList{QStringLiteral("geometry:"), QStringLiteral("geometry:resizing")};
        QTest::newRow("move and resize") << geometryOf({0, 0}, {80, 50}) << false
                                         << QStringList{QStringLiteral("geometry:"), QStringLiteral("size")};
        QTest::newRow("rotation") << geometryOf({10, 10}, {100, 50}, 45) << false << changed;
        QTest::newRow("stacking") << geometryOf({10, 10}, {100, 50}, 0, 8) << false << changed;
    }

    void applyGeometryTellsTheEditorObject()
    {
        QFETCH(WysiwygComponentGeometricData, geometry);
        QFETCH(bool, resizing);
        QFETCH(QStringList, events);

        WysiwygComponent *item = add(QStringLiteral("A"), {10, 10});
        TestsModule *module = testsModule(item);
        // Creating the component may already have logged events; clearing leaves just those of
        // applyGeometry().
        module->events.clear();
        item->setResizing(resizing);
        item->applyGeometry(geometry);

        QCOMPARE(module->events, events);
        // The geometry is kept in the item, in its component data and, for the position, in the
        // graphics item itself. All three must agree after the call, also for the move that logs
        // no event.
        QCOMPARE(item->geometry(), geometry);
        QCOMPARE(item->componentData()->geometry, geometry);
        QCOMPARE(item->pos(), QPointF(geometry.pos));
    }

    void applyDataDumpRestoresAState()
    {
        WysiwygComponent *item = add(QStringLiteral("before"), {10, 10});
        TestsModule *module = testsModule(item);
        // Taken before the change, because the module is handed the state being replaced and the
        // test compares the two strings.
        const QString before = item->componentData()->toXmlString(QStringLiteral("dump"), true);
        module->events.clear();

        item->applyDataDump(buttonDump(QStringLiteral("after"), {50, 60}, {30, 20}, 12));
        QCOMPARE(captionOf(item), QStringLiteral("after"));
        QCOMPARE(item->geometry(), item->componentData()->geometry);
        QCOMPARE(item->pos(), QPointF(50, 60));
        QCOMPARE(module->events, (QStringList{QStringLiteral("geometry:dump"), QStringLiteral("size")}));
        QCOMPARE(module->previousDump, before);

        // The same size again: no size change.
        module->events.clear();
        // Position and caption change here, but the size is compared with the 30 x 20 set by the
        // dump above, not with the 100 x 50 of the start.
        item->applyDataDump(buttonDump(QStringLiteral("again"), {0, 0}, {30, 20}));
        QCOMPARE(module->events, QStringList{QStringLiteral("geometry:dump")});
    }

    void editability_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("activeLayer");
        QTest::addColumn<bool>("isEditable");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("shown");

        // Layer 1 is plain, 2 hidden, 3 locked, 4 inside a locked folder.
        QTest::newRow("no layer") << true << -1 << -1 << true << false << true;
        // Read-only and locked are separate answers: this component cannot be edited, yet no layer
        // locks it.
        QTest::newRow("read-only") << false << -1 << -1 << false << false << true;
        QTest::newRow("plain layer") << true << 1 << -1 << true << false << true;
        QTest::newRow("hidden layer") << true << 2 << -1 << false << true << false;
        QTest::newRow("locked layer") << true << 3 << -1 << false << true << true;
        QTest::newRow("in a locked folder") << true << 4 << -1 << false << true << true;
        // An id that the layer list does not hold counts like no layer at all.
        QTest::newRow("unknown layer") << true << 9 << -1 << true << false << true;
        QTest::newRow("on the active layer") << true << 1 << 1 << true << false << true;
        // Being on the active layer lifts the lock of a hidden layer, so the component is
        // editable, but it still is not shown.
        QTest::newRow("hidden, active layer") << true << 2 << 2 << true << false << false;
        // With layer 3 active, a component on layer 1 is locked although layer 1 itself is neither
        // hidden nor blocked.
        QTest::newRow("off the active layer") << true << 1 << 3 << false << true << true;
        QTest::newRow("read-only on the active layer") << false << 1 << 1 << false << false << true;
        // Hiding a layer locks a read-only component on it but does not take it out of view,
        // unlike the editable one in the "hidden layer" row.
        QTest::newRow("read-only on a hidden layer") << false << 2 << -1 << false << true << true;
    }

    void editability()
    {
        QFETCH(bool, editable);
        QFETCH(int, layer);
        QFETCH(int, activeLayer);
        QFETCH(bool, isEditable);
        QFETCH(bool, locked);
        QFETCH(bool, shown);

        LayerListData layers;
        const auto addEntry = [&layers](int id, int parent, bool folder, bool hidden, bool blocked) {
            LayerItemData entry;
            entry.id = id;
            entry.id_parent = parent;
            entry.folder = folder;
            entry.hidden = hidden;
            entry.blocked = blocked;
            layers.items.append(entry);
        };
        addEntry(1, -1, false, false, false);
        addEntry(2, -1, false, true, false);
        addEntry(3, -1, false, false, true);
        // Only the folder is blocked. Entry 4 below has no flag of its own and gets its lock
        // through its parent id 10.
        addEntry(10, -1, true, false, true);
        addEntry(4, 10, false, false, false);
        LayerCompFactory factory;
        LayerManagerWidget dock(nullptr, &factory, m_scene.get());
        // The layers are loaded and the panel is handed to the scene before the component is
        // added, so the item is created with its layer already known.
        dock.loadLayers(&layers);
        m_scene->setLayerPanel(&factory);
        m_scene->setActiveLayerId(activeLayer);

        WysiwygComponent *item = add(QStringLiteral("A"), {}, {100, 50}, layer, editable);
        QCOMPARE(item->isReadOnly(), !editable);
        QCOMPARE(item->isEditable(), isEditable);
        QCOMPARE(item->isLockedByLayer(), locked);
        QCOMPARE(item->isShownByLayers(), shown);
    }

    void multiAndSingleSelection()
    {
        WysiwygComponent *a = add(QStringLiteral("A"));
        WysiwygComponent *b = add(QStringLiteral("B"), {200, 0});
        a->setSelected(true);
        QVERIFY(a->isSingleSelected());
        QVERIFY(!a->isMultiSelected());
        // setSelected() adds to the selection without clearing it, so a turns from single to multi
        // selected without any call on a itself.
        b->setSelected(true);
        QVERIFY(a->isMultiSelected());
        QVERIFY(b->isMultiSelected());
        QVERIFY(!a->isSingleSelected());
    }

    void dropsNeedMimeData()
    {
        WysiwygComponent *item = add(QStringLiteral("A"));
        TestsModule *module = testsModule(item);
        // Null is turned down before the module is asked, hence the count of 0. An empty QMimeData
        // does reach the module, exactly once.
        QVERIFY(!item->canDropMimeData(nullptr));
        QCOMPARE(module->dropQuestions, 0);
        QMimeData mime;
        QVERIFY(item->canDropMimeData(&mime));
        QCOMPARE(module->dropQuestions, 1);
    }

    void painting_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("activeLayer");
        QTest::addColumn<int>("isolatedLayer");
        QTest::addColumn<QColor>("inside");

        const QColor red(255, 0, 0);
        // Red at 20 % opacity on white: green and blue become 255 - 0.2 * 255 = 204.
        const QColor faded(255, 204, 204);
        const QColor white(255, 255, 255);
        QTest::newRow("plain") << true << -1 << -1 << -1 << red;
        QTest::newRow("read-only") << false << -1 << -1 << -1 << red;
        // A read-only component fades as soon as a layer is active, even when that is its own
        // layer; an editable one on the active layer keeps its full colour.
        QTest::newRow("read-only, a layer active") << false << 1 << 1 << -1 << faded;
        QTest::newRow("another layer active") << true << 1 << 2 << -1 << faded;
        QTest::newRow("its layer active") << true << 1 << 1 << -1 << red;
        QTest::newRow("its layer drawn alone") << true << 1 << -1 << 1 << red;
        // A layer drawn alone leaves out components of other layers entirely, so the white
        // background shows where fading would leave pale red.
        QTest::newRow("another layer drawn alone") << true << 1 << -1 << 2 << white;
    }

    void painting()
    {
        QFETCH(bool, editable);
        QFETCH(int, layer);
        QFETCH(int, activeLayer);
        QFETCH(int, isolatedLayer);
        QFETCH(QColor, inside);

        // No layer panel is attached in this test, so the layers are bare ids here. Both ids are
        // set after the component exists and must take effect at the next drawing.
        add(QStringLiteral("A"), {20, 20}, {100, 50}, layer, editable);
        m_scene->setActiveLayerId(activeLayer);
        m_scene->setPreviewedLayerId(isolatedLayer);
        // The centre of the component: 20 + 100 / 2 = 70 and 20 + 50 / 2 = 45, clear of frame and
        // handles. The tolerance of 2 per channel absorbs rounding in the blend.
        const QColor painted = QColor(render(*m_scene).pixel(70, 45));
        QVERIFY2(qAbs(painted.red() - inside.red()) <= 2 && qAbs(painted.green() - inside.green()) <= 2
                     && qAbs(painted.blue() - inside.blue()) <= 2,
                 qPrintable(painted.name()));
    }

    void selectionFrameOnScreenOnly()
    {
        WysiwygComponent *item = add(QStringLiteral("A"), {20, 20}, {100, 50});
        // With a transparent fill the white shows through, so the probed edge pixel carries the
        // frame's colour and no red from the content.
        testsModule(item)->fill = Qt::transparent;
        // Probed away from the handles at the corners and edge middles.
        QVERIFY(!isOrange(render(*m_scene).pixel(40, 20)));
        item->setSelected(true);
        QVERIFY(isOrange(render(*m_scene).pixel(40, 20)));

        // A page snapshot draws the component without its frame.
        QImage snapshot(200, 200, QImage::Format_ARGB32);
        snapshot.fill(Qt::white);
        QPainter painter(&snapshot);
        // paintItem() draws in the item's own coordinates; outside the scene's rendering, the
        // painter has to be moved to the item's position by hand.
        painter.translate(item->pos());
        item->paintItem(&painter, true);
        painter.end();
        // The item is still selected, so the missing frame is due to the true passed to
        // paintItem(). The probe is the middle of the top edge, (20 + 50, 20).
        QVERIFY(!isOrange(snapshot.pixel(70, 20)));
    }

    void itemWithoutDataDrawsAPlaceholder()
    {
        auto *module = new TestsModule;
        // Put together by hand and not by createComponent(), which leaves the item with a module,
        // an id and a geometry but no component data.
        auto *item = new WysiwygComponent(m_scene.get());
        item->attachModule(module, true, false);
        item->setComponentId(QStringLiteral("Lost0"));
        item->applyGeometry(geometryOf({20, 20}, {100, 50}));
        item->setSelected(true);
        const QImage image = render(*m_scene);
        // A box framed in black instead of the content, and no selection
        // frame.
        QVERIFY(!hasPureRed(image));
        // Probed away from the handles at the corners and edge middles.
        QCOMPARE(QColor(image.pixel(20, 30)), QColor(Qt::black));
        QVERIFY(!isOrange(image.pixel(40, 20)));
    }

    // A page opens without the buttons of its components in the scene:
    // they are made when their component is first selected alone, and
    // never for a read-only one.
    void buttonsAreMadeWhenFirstShown()
    {
        // A static switch that counts while components are created: both get buttons to offer
        // although it is off again before any selection. It is reset ahead of the first check,
        // because a failing check leaves the function at once and would carry the switch into
        // later tests.
        TestsModule::withButtons = true;
        WysiwygComponent *a = add(QStringLiteral("A"), {10, 20});
        WysiwygComponent *fixed = add(QStringLiteral("F"), {300, 20}, {100, 50}, -1, false);
        TestsModule::withButtons = false;
        QVERIFY(a->madeActionButtons().isEmpty());
        // Just the two components: neither handles nor buttons are in the scene yet.
        QCOMPARE(m_scene->items().size(), 2);

        a->setSelected(true);
        // madeActionButtons() reports what exists and makes nothing, whereas actionButtons() makes
        // the buttons on demand. The first has to be used here to see that selecting alone made
        // them.
        const QList<WysiwygComponentButton *> buttons = a->madeActionButtons();
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons.at(0)->isVisible() && buttons.at(1)->isVisible());
        QCOMPARE(buttons.at(0)->scene(), m_scene.get());
        a->setSelected(false);
        a->setSelected(true);
        // The lists hold pointers, so equality means the second selection reused the very same
        // buttons.
        QCOMPARE(a->madeActionButtons(), buttons);

        fixed->setSelected(true);
        // Asking directly would make the buttons of an editable component, so the empty list shows
        // that a read-only one gets none in any case.
        QVERIFY(fixed->actionButtons().isEmpty());
    }

    void buttonsStandBesideTheSingleSelection()
    {
        TestsModule::withButtons = true;
        WysiwygComponent *a = add(QStringLiteral("A"), {10, 20}, {100, 50});
        WysiwygComponent *b = add(QStringLiteral("B"), {300, 20}, {100, 50});
        TestsModule::withButtons = false;
        // The component is not selected yet: asking makes the buttons, but they stay hidden until
        // it is selected alone.
        const QList<WysiwygComponentButton *> buttons = a->actionButtons();
        QCOMPARE(buttons.size(), 2);
        QVERIFY(!buttons.at(0)->isVisible());

        a->setSelected(true);
        QVERIFY(buttons.at(0)->isVisible() && buttons.at(1)->isVisible());
        // The component's right edge is at 10 + 100 = 110 and its top at 20, so the first button
        // stands 10 to the right and 5 down. The next one follows below it after the button's side
        // of 23 and a gap of 3, at y = 51.
        QCOMPARE(buttons.at(0)->pos(), QPointF(120, 25));
        QCOMPARE(buttons.at(1)->pos(), QPointF(120, 25 + 23 + 3));

        // With two components selected neither is a single selection, so the buttons of both are
        // hidden.
        b->setSelected(true);
        QVERIFY(!buttons.at(0)->isVisible() && !buttons.at(1)->isVisible());
        QVERIFY(!b->actionButtons().at(0)->isVisible());
    }
};

QUILLORA_TEST_MAIN(tst_WysiwygComponent)
#include "tst_wysiwygcomponent.moc"
