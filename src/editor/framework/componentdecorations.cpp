/*
 * Makes, places, shows and hides the handles and action buttons of one component. update() hides
 * everything first and then, for a component selected alone, lays out the buttons and the eight
 * handles anew. m_shown links the calls: update() sets it, hide() clears it, and follow() places
 * things again only while it is set.
 */
#include "editor/framework/componentdecorations.h"

#include "editor/framework/componenthandle.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"

ComponentDecorations::ComponentDecorations(WysiwygComponent &component)
    : m_component(component)
{
}

const QList<ComponentHandle *> &ComponentDecorations::handles() const
{
    return m_handles;
}

const QList<WysiwygComponentButton *> &ComponentDecorations::actionButtons()
{
    WysiwygModuleGeneric *module = m_component.module();
    // The flag, not an empty list, records that the module was asked, since a module may have no
    // buttons. Without a module, or while read-only, it stays false and a later call tries again.
    if (!m_actionButtonsMade && module && !m_component.isReadOnly()) {
        m_actionButtonsMade = true;
        m_actionButtons = module->createActionButtons();
    }
    return m_actionButtons;
}

const QList<WysiwygComponentButton *> &ComponentDecorations::madeActionButtons() const
{
    return m_actionButtons;
}

void ComponentDecorations::dropActionButtons()
{
    for (WysiwygComponentButton *button : qAsConst(m_actionButtons)) {
        if (button->scene())
            button->scene()->removeItem(button);
        delete button;
    }
    m_actionButtons.clear();
    // Lets the next actionButtons() ask the module again; the handles stay, as they belong to the
    // component.
    m_actionButtonsMade = false;
}

void ComponentDecorations::update()
{
    // Companions of a component that cannot be edited keep their state.
    if (!m_component.isEditable())
        return;
    hide();
    if (!m_component.isSelected() || m_component.isMultiSelected())
        return;
    m_shown = true;

    // The buttons stand in a column right of the component's box.
    const QRectF box = m_component.outlineBoundingRect();
    const QPoint origin = m_component.geometry().pos;
    int y = 5;
    for (WysiwygComponentButton *button : actionButtons()) {
        // With position (100, 50) and a box from (0, 0) that is 200 wide, the first button stands
        // at (310, 55); if it is 20 high, the next stands 23 lower.
        button->setPos(origin.x() + int(box.x() + box.width() + 10), origin.y() + int(y + box.y()));
        button->show();
        y = int(button->rect().height() + 3 + y);
    }
    // During in-place editing the buttons show but the handles stay hidden.
    if (m_component.isInPlaceEditing())
        return;

    if (m_handles.isEmpty()) {
        // The index in the list equals the kind, which the placing loop below relies on.
        for (int kind = 0; kind < 8; ++kind)
            m_handles.append(new ComponentHandle(
                qobject_cast<WysiwygScene *>(m_component.itemScene()), &m_component, kind));
    }
    // Offsets A (x 8) place a handle just outside its point, offsets B (x 4)
    // centre it on the point.
    static const QPointF offsetA[8] = {{-1, -1}, {-0.5, -1}, {0, -1}, {0, -0.5},
                                       {0, 0},   {-0.5, 0},  {-1, 0}, {-1, -0.5}};
    static const QPointF offsetB[8] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0},
                                       {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    QPolygonF points = m_component.mapToScene(m_component.outline());
    // Closes the outline, so that the fourth side finds its end point at index 4.
    if (points.size() == 4)
        points.append(points.first());
    if (points.size() < 5)
        return;
    QPointF anchors[8];
    for (int side = 0; side < 4; ++side) {
        // Even kinds get the corners and odd kinds the middles of the sides: kind 7 stands between
        // points 3 and 0.
        anchors[2 * side] = points.at(side);
        anchors[2 * side + 1] = (points.at(side) + points.at(side + 1)) / 2;
    }
    const QSize size = m_component.geometry().size;
    const bool centred = size.width() > 7 && size.height() > 7;
    for (int kind = 0; kind < 8; ++kind) {
        ComponentHandle *handle = m_handles.at(kind);
        // For a corner 0 at (100, 50) this gives (92, 42); centring makes it (96, 46), the middle
        // of an 8 pixel square on the corner. At 7 pixels or less in either direction the handles
        // stay outside and do not cover the component.
        QPointF position = anchors[kind] + 8 * offsetA[kind];
        if (centred)
            position += 4 * offsetB[kind];
        handle->updateCursor();
        handle->setPos(position);
        // Corner handles lie above side handles, so they get the mouse where the two overlap.
        handle->setZValue(m_component.zValue() + (kind % 2 == 0 ? 3 : 1));
        handle->show();
    }
}

void ComponentDecorations::follow()
{
    // Only a selected component shows them; one that is not selected keeps
    // them as they are (a new one's buttons show until first hidden).
    if (m_shown && m_component.isSelected() && !m_component.isResizing()
        && !m_component.isRotating())
        update();
}

void ComponentDecorations::hide()
{
    // Most components show nothing: a move of many components spares itself
    // hiding, one by one, what is hidden already.
    if (!m_shown)
        return;
    for (ComponentHandle *handle : qAsConst(m_handles)) {
        if (handle->isVisible())
            handle->hide();
    }
    hideActionButtons();
    m_shown = false;
}

// Leaves m_shown alone, so follow() may still bring the buttons back.
void ComponentDecorations::hideActionButtons()
{
    for (WysiwygComponentButton *button : qAsConst(m_actionButtons)) {
        if (button->isVisible())
            button->hide();
    }
}

void ComponentDecorations::updateHandleModes()
{
    const auto *scene = qobject_cast<const WysiwygScene *>(m_component.itemScene());
    WysiwygModuleGeneric *module = m_component.module();
    if (!scene || !module || !module->isRotatable())
        return;
    for (ComponentHandle *handle : qAsConst(m_handles)) {
        if (handle->rotationMode() != scene->rotationModeActive()) {
            handle->setRotationMode(scene->rotationModeActive());
            // Has to follow setRotationMode(), because the mode decides which cursor image is
            // taken.
            handle->updateCursor();
            handle->update();
        }
    }
}
