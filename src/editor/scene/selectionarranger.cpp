/*
 * Aligns, restacks, rotates, moves and resizes the selected components. Each operation copies the
 * stored geometries, changes the copies and hands them to the scene as a command, with components
 * and geometries in two lists that must match index by index; the components themselves are not
 * written to here. Most operations return before the push when nothing would change, which keeps
 * empty steps out of the undo history. moveTo() and moveBy() both end in moveBoxTo(), which holds
 * the selection inside the editable area. fillMenu() offers the rotation, stacking and alignment
 * operations as actions.
 */
#include "editor/scene/selectionarranger.h"

#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"

#include <QAction>
#include <QActionGroup>
#include <QGraphicsItem>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace {

// Equal z values are left undecided, which is why the sorts using this are stable: such components
// keep the order in which they were listed.
bool byStoredZ(const WysiwygComponent *a, const WysiwygComponent *b)
{
    return a->geometry().z < b->geometry().z;
}

} // namespace

SelectionArranger::SelectionArranger(WysiwygScene &scene)
    : m_scene(scene)
{
}

void SelectionArranger::fillMenu(QMenu *menu)
{
    if (!menu)
        return;
    const auto add = [this](QActionGroup *group, const QString &text, const char *keys,
                            const std::function<void()> &run) {
        QAction *action = group->addAction(text);
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        QObject::connect(action, &QAction::triggered, &m_scene, run);
        return action;
    };
    // Each group is built only when it is not there yet, so that filling another menu reuses the
    // same actions and does not register their shortcuts a second time.
    if (!m_rotationGroup) {
        m_rotationGroup = new QActionGroup(&m_scene);
        // A group is exclusive by default, which suits choices; these are commands that run once
        // per trigger.
        m_rotationGroup->setExclusive(false);
        add(m_rotationGroup, WysiwygScene::tr("Rotate clockwise"), "CTRL+R",
            [this] { rotate(45); });
        add(m_rotationGroup, WysiwygScene::tr("RotateAnticlockwise"), "ALT+CTRL+R",
            [this] { rotate(-45); });
    }
    if (!m_zOrderGroup) {
        m_zOrderGroup = new QActionGroup(&m_scene);
        m_zOrderGroup->setExclusive(false);
        add(m_zOrderGroup, WysiwygScene::tr("Set to Back Zindex"), "SHIFT+CTRL+B",
            [this] { sendToBack(); });
        add(m_zOrderGroup, WysiwygScene::tr("Set toFront Zindex"), "SHIFT+CTRL+F",
            [this] { bringToFront(); });
        add(m_zOrderGroup, WysiwygScene::tr("backwardZindex"), "ALT+SHIFT+CTRL+B",
            [this] { shiftZ(-zIndexStep); });
        add(m_zOrderGroup, WysiwygScene::tr("forward Zindex"), "ALT+SHIFT+CTRL+F",
            [this] { shiftZ(zIndexStep); });
    }
    if (!m_alignmentGroup) {
        m_alignmentGroup = new QActionGroup(&m_scene);
        m_alignmentGroup->setExclusive(false);
        m_alignMenu = new QMenu(WysiwygScene::tr("Align objects"), m_scene.view());
        // Only the submenu's own action joins the group, so the menu filled below gets one entry,
        // "Align objects", and the six alignments stay inside it.
        m_alignmentGroup->addAction(m_alignMenu->menuAction());
        const auto alignment = [this](const QString &text, const char *keys,
                                      Qt::AlignmentFlag flag) {
            QAction *action = m_alignMenu->addAction(text);
            action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
            QObject::connect(action, &QAction::triggered, &m_scene, [this, flag] { align(flag); });
        };
        alignment(WysiwygScene::tr("Align left"), "META+ALT+L", Qt::AlignLeft);
        alignment(WysiwygScene::tr("Align center"), "META+ALT+C", Qt::AlignHCenter);
        alignment(WysiwygScene::tr("Align right"), "META+ALT+R", Qt::AlignRight);
        m_alignMenu->addSeparator();
        alignment(WysiwygScene::tr("Align top"), "META+ALT+T", Qt::AlignTop);
        alignment(WysiwygScene::tr("Align middle"), "META+ALT+M", Qt::AlignVCenter);
        alignment(WysiwygScene::tr("Align bottom"), "META+ALT+B", Qt::AlignBottom);
    }
    menu->addActions(m_rotationGroup->actions());
    menu->addSeparator();
    menu->addActions(m_zOrderGroup->actions());
    menu->addSeparator();
    menu->addActions(m_alignmentGroup->actions());
    m_scene.updateActionsEnabled();
}

void SelectionArranger::dropActions()
{
    // Deleting a group deletes the actions it created. The alignment actions belong to the submenu
    // instead, so that one needs a delete of its own.
    delete m_rotationGroup;
    delete m_zOrderGroup;
    delete m_alignmentGroup;
    delete m_alignMenu;
}

QList<WysiwygComponent *> SelectionArranger::editableComponents() const
{
    QList<WysiwygComponent *> result;
    const QList<QGraphicsItem *> all = m_scene.items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (component && component->isEditable())
            result.append(component);
    }
    return result;
}

void SelectionArranger::fadeOutInspector()
{
    WysiwygView *view = m_scene.view();
    if (view && view->inspector())
        view->inspector()->fadeOut(false);
}

// Two or more components are aligned to the box around them, a single one to the page.
void SelectionArranger::align(Qt::AlignmentFlag flag)
{
    // A flag outside these six, such as Qt::AlignJustify, ends the call before anything is
    // measured.
    const QList<Qt::AlignmentFlag> known = {Qt::AlignLeft,  Qt::AlignRight,  Qt::AlignHCenter,
                                            Qt::AlignTop,   Qt::AlignBottom, Qt::AlignVCenter};
    if (!known.contains(flag))
        return;
    const QList<WysiwygComponent *> list = m_scene.selectedComponents();
    if (list.isEmpty())
        return;

    int refLeft = 0;
    int refTop = 0;
    int refRight = 0;
    int refBottom = 0;
    if (list.size() >= 2) {
        // The limits start far outside so that the first component replaces them. Components at x
        // 10 with width 30 and at x 50 with width 20 give left 10 and right 70.
        double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
        for (const WysiwygComponent *item : list) {
            const QRectF box = item->outlineBoundingRect();
            left = std::min(left, item->pos().x());
            top = std::min(top, item->pos().y());
            right = std::max(right, item->pos().x() + box.width());
            bottom = std::max(bottom, item->pos().y() + box.height());
        }
        refLeft = int(left);
        refTop = int(top);
        refRight = int(right);
        refBottom = int(bottom);
    } else {
        // refLeft and refTop stay 0 here. With a scene 1000 wide, refRight is 980, and a component
        // 100 wide aligned right goes to x 880.
        refRight = int(m_scene.sceneRect().width() - 20);
        refBottom = int(m_scene.sceneRect().height() - 10);
    }

    QList<WysiwygComponent *> changed;
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *item : list) {
        WysiwygComponentGeometricData g = item->geometry();
        int x = g.pos.x();
        int y = g.pos.y();
        const int w = g.size.width();
        const int h = g.size.height();
        switch (flag) {
        case Qt::AlignLeft: x = refLeft; break;
        case Qt::AlignRight: x = refRight - w; break;
        case Qt::AlignTop: y = refTop; break;
        case Qt::AlignBottom: y = refBottom - h; break;
        // Both centres are computed as the middle of an inclusive range, hence each - 1.
        // References 10 and 70 with w 20 give 39 - 9 = 30, so the component spans 30 to 50 around
        // 40. The other axis keeps its value when y is 0 or more: y 15 with h 20 gives 24 - 9 =
        // 15.
        case Qt::AlignHCenter:
            x = (refLeft + refRight - 1) / 2 - (w - 1) / 2;
            y = (y + y + h - 1) / 2 - (h - 1) / 2;
            break;
        // The same with the axes exchanged: references 0 and 100 with h 30 give 49 - 14 = 35.
        case Qt::AlignVCenter:
            y = (refTop + refBottom - 1) / 2 - (h - 1) / 2;
            x = (x + x + w - 1) / 2 - (w - 1) / 2;
            break;
        default: break;
        }
        // A component already in place stays out of the command; when all of them are, no command
        // is pushed.
        if (QPoint(x, y) != g.pos) {
            g.pos = QPoint(x, y);
            changed.append(item);
            geometries.append(g);
        }
    }
    if (changed.isEmpty())
        return;
    fadeOutInspector();
    m_scene.pushMoveCommand(changed, geometries, false);
}


// Renumbers all the listed components from 0, the selection first and the others above it, instead
// of looking for room below the lowest one. This keeps z from going negative.
void SelectionArranger::sendToBack()
{
    QList<WysiwygComponent *> selection = m_scene.selectedComponents();
    if (selection.isEmpty())
        return;
    std::stable_sort(selection.begin(), selection.end(), byStoredZ);
    const QList<QGraphicsItem *> all = m_scene.items();
    const int lowestOther = m_scene.minZOfUnselected(all);
    const int lowestSelected = selection.first()->geometry().z;
    const int highestSelected = selection.last()->geometry().z;
    // With nothing below the selection's top there is nothing to reorder.
    if (lowestOther >= highestSelected)
        return;
    qDebug() << "maxSelectZ=" << highestSelected << " minSelectZ=" << lowestSelected
             << " z=" << lowestOther;

    QList<WysiwygComponent *> others;
    for (WysiwygComponent *item : editableComponents()) {
        // The selection can include whole layers, and so components that Qt does not report as
        // selected. The contains() test keeps those from being listed a second time among the
        // others.
        if (!item->isSelected() && !selection.contains(item))
            others.append(item);
    }
    std::stable_sort(others.begin(), others.end(), byStoredZ);

    // Both parts are sorted, so each keeps its inner order. Selected 20 and 30 with others 10 and
    // 40 are listed as 20, 30, 10, 40 and get 0, 1, 2 and 3 times zIndexStep.
    QList<WysiwygComponent *> listed = selection + others;
    QList<WysiwygComponentGeometricData> geometries;
    int z = 0;
    for (const WysiwygComponent *item : qAsConst(listed)) {
        WysiwygComponentGeometricData g = item->geometry();
        g.z = z;
        z += zIndexStep;
        geometries.append(g);
    }
    fadeOutInspector();
    m_scene.pushGeometryCommand(listed, QStringLiteral("z_index"), geometries, false);
}

// Unlike sendToBack(), this renumbers the selection alone, as there is always room above the
// highest of the others.
void SelectionArranger::bringToFront()
{
    QList<WysiwygComponent *> selection = m_scene.selectedComponents();
    if (selection.isEmpty())
        return;
    std::stable_sort(selection.begin(), selection.end(), byStoredZ);
    const int highestOther = m_scene.maxZOfUnselected(m_scene.items());
    // One selected component below the highest other is enough to go on. With selected 20 and 60
    // and another at 50, both are renumbered above 50, in their old order.
    const int lowestSelected = selection.first()->geometry().z;
    // With nothing above the selection's bottom there is nothing to reorder.
    if (lowestSelected >= highestOther)
        return;
    QList<WysiwygComponentGeometricData> geometries;
    int z = highestOther;
    for (const WysiwygComponent *item : qAsConst(selection)) {
        WysiwygComponentGeometricData g = item->geometry();
        z += zIndexStep;
        g.z = z;
        geometries.append(g);
    }
    fadeOutInspector();
    m_scene.pushGeometryCommand(selection, QStringLiteral("z_index"), geometries, false);
}

// Moves the selection past the nearest other component that is at least delta away, and gives the
// components whose z it takes over the values that became free. The set of z values in use thus
// stays as closely the same as the shift allows.
void SelectionArranger::shiftZ(int delta)
{
    QList<WysiwygComponent *> selected;
    QList<WysiwygComponent *> others;
    QMap<int, bool> taken;
    // Goes by Qt's own selected state and not by selectedComponents(), so the extension to whole
    // layers does not apply here.
    for (WysiwygComponent *item : editableComponents()) {
        (item->isSelected() ? selected : others).append(item);
        // The map lists each z in use before the change; false means that nobody has claimed it
        // yet for the new order.
        taken.insert(item->geometry().z, false);
    }
    if (selected.isEmpty() || others.isEmpty() || delta == 0)
        return;

    std::stable_sort(selected.begin(), selected.end(), byStoredZ);
    std::stable_sort(others.begin(), others.end(), byStoredZ);
    const bool forward = delta > 0;
    // The leading edge counts: the selection's highest z on the way up, its lowest on the way
    // down.
    const int reference = forward ? selected.last()->geometry().z : selected.first()->geometry().z;
    int shift = 0;
    bool found = false;
    if (forward) {
        // The others are sorted ascending, so the first match is the nearest. With selected 20,
        // others 10, 30 and 40 and delta 10, the component at 30 matches and shift becomes 10.
        for (const WysiwygComponent *other : qAsConst(others)) {
            if (other->geometry().z >= reference + delta) {
                shift = other->geometry().z - reference;
                found = true;
                break;
            }
        }
    } else {
        // Walks from the top down, again to meet the nearest match first; shift comes out
        // negative.
        for (int i = others.size() - 1; i >= 0; --i) {
            if (others.at(i)->geometry().z <= reference + delta) {
                shift = others.at(i)->geometry().z - reference;
                found = true;
                break;
            }
        }
    }
    // No other component lies far enough in that direction, so the order stays as it is.
    if (!found)
        return;

    QList<WysiwygComponent *> listed;
    QList<WysiwygComponentGeometricData> geometries;
    // The whole selection moves by the same shift, which keeps its inner distances, and claims its
    // new values before the others get their turn.
    for (WysiwygComponent *item : qAsConst(selected)) {
        WysiwygComponentGeometricData g = item->geometry();
        g.z += shift;
        taken.insert(g.z, true);
        listed.append(item);
        geometries.append(g);
    }
    // Going forward, the others are served from the highest down, so that the highest displaced
    // one gets the highest free value; going backward, from the lowest up.
    if (forward)
        std::reverse(others.begin(), others.end());
    for (WysiwygComponent *item : qAsConst(others)) {
        const int z = item->geometry().z;
        // An unclaimed z stays with its component. In the example above, 40 is kept, 30 is taken
        // by the selection and its component gets 20, the highest free value, and 10 is kept.
        if (!taken.value(z)) {
            taken.insert(z, true);
            continue;
        }
        int free = 0;
        bool any = false;
        for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
            if (it.value())
                continue;
            // The flag marks the first free value found; free alone cannot, since 0 is a possible
            // z.
            if (!any || (forward ? it.key() > free : it.key() < free))
                free = it.key();
            any = true;
        }
        // Claimed at once, so that a later component finds this value taken, even if it was its
        // own, and looks for another in turn.
        taken.insert(free, true);
        WysiwygComponentGeometricData g = item->geometry();
        g.z = free;
        listed.append(item);
        geometries.append(g);
    }
    fadeOutInspector();
    m_scene.pushGeometryCommand(listed, QStringLiteral("z_index"), geometries, false);
}

void SelectionArranger::rotate(int step)
{
    // The step is a divisor below, so zero has to be turned away here.
    if (step == 0)
        return;
    const QList<WysiwygComponent *> list = m_scene.selectedComponents();
    QList<WysiwygComponent *> turned;
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *item : list) {
        // Components that cannot rotate are left out, and the rest of the selection still turns.
        if (!item->module() || !item->module()->isRotatable())
            continue;
        WysiwygComponentGeometricData g = item->geometry();
        // Counts the steps already in the angle and adds one: 90 with step 45 gives 45 + 45 * 2 =
        // 135, and with step -45 it gives -45 + 90 = 45.
        g.setRotation(step + step * (g.rot / step));
        turned.append(item);
        geometries.append(g);
    }
    m_scene.pushGeometryCommand(turned, QStringLiteral("rotation"), geometries, true);
    m_scene.selectionChange(false);
}

void SelectionArranger::moveTo(double x, double y)
{
    moveBoxTo(m_scene.selectionBoundingRect(), x, y);
}

// The box has to be the selection's current bounding rectangle, as the distance each component
// moves is measured from its corner.
void SelectionArranger::moveBoxTo(const QRectF &box, double x, double y)
{
    m_scene.resetInsertionPoint();
    const QRectF area = m_scene.editableSceneRect();
    // Starting from the present corner is what makes a negative x or y keep that axis.
    QPointF target = box.topLeft();
    if (x >= 0)
        target.setX(x);
    if (y >= 0)
        target.setY(y);
    // With an area from 20 to 820 and a box 100 wide, x 780 becomes 720. The upper limit is
    // applied last, so a box wider than the area lines up with the right edge and sticks out on
    // the left.
    target.setX(std::min(std::max(target.x(), area.left()), area.right() - box.width()));
    target.setY(std::min(std::max(target.y(), area.top()), area.bottom() - box.height()));
    if (target == box.topLeft())
        return;
    // One distance serves all components, which keeps their arrangement; the results are rounded
    // because stored positions are whole numbers.
    const QPointF delta = target - box.topLeft();
    const QList<WysiwygComponent *> list = m_scene.selectedComponents();
    QList<WysiwygComponentGeometricData> geometries;
    for (const WysiwygComponent *item : list) {
        WysiwygComponentGeometricData g = item->geometry();
        g.pos = QPoint(qRound(g.pos.x() + delta.x()), qRound(g.pos.y() + delta.y()));
        geometries.append(g);
    }
    m_scene.pushMoveCommand(list, geometries, true);
    m_scene.selectionMoved();
}

// A box at x 3 moved by -5 aims at -2. Raised to 0, this counts as a position and is then held at
// the area's edge; left negative, it would mean "keep" and the box would not move.
void SelectionArranger::moveBy(const QPointF &offset)
{
    // The box is worked out once: it costs a look at every selected item.
    const QRectF box = m_scene.selectionBoundingRect();
    const QPointF target = box.topLeft() + offset;
    // Negative coordinates mean "keep"; the area starts right of 0 anyway.
    moveBoxTo(box, std::max(target.x(), 0.0), std::max(target.y(), 0.0));
}

void SelectionArranger::resize(WysiwygComponent *item, int width, int height)
{
    if (!item)
        return;
    WysiwygComponentGeometricData g = item->geometry();
    // Zero or less keeps the present measure, so one side can be changed alone: width 0 with
    // height 50 sets only the height.
    if (width <= 0)
        width = g.size.width();
    if (height <= 0)
        height = g.size.height();
    // The component has the last word on its size, so the result can differ from what was asked
    // for.
    g.size = item->boundedSize(QSize(width, height));
    m_scene.pushResizeCommand(item, g, true);
    m_scene.selectionChange(false);
}
