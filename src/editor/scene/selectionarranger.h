#pragma once

#include <QActionGroup>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <Qt>

class QPointF;
class WysiwygComponent;
class WysiwygScene;

// The Arrange menu of a scene: its rotation, stacking and alignment
// actions, and the commands they run over the selection. Each command is
// one undo step on the scene's stack; one that would change nothing pushes
// nothing.
class SelectionArranger
{
public:
    explicit SelectionArranger(WysiwygScene &scene);

    // Adds the rotation, stacking and alignment actions to menu, creating
    // them on first use; every menu filled shares the same actions.
    void fillMenu(QMenu *menu);
    // Deletes the actions; the next fillMenu() creates them again.
    void dropActions();
    QActionGroup *rotationGroup() const { return m_rotationGroup; }
    QActionGroup *zOrderGroup() const { return m_zOrderGroup; }
    QActionGroup *alignmentGroup() const { return m_alignmentGroup; }
    QMenu *alignMenu() const { return m_alignMenu; }

    // Lines two or more selected components up on the edge or centre of
    // their common box; a single one on that of the editable area.
    // Nothing for a flag other than left, right, top, bottom or a centre.
    void align(Qt::AlignmentFlag flag);
    // Puts the selection below, or above, every other component, keeping
    // its own order.
    void sendToBack();
    void bringToFront();
    // Moves the selection past the next other component in the direction
    // of the sign of delta; the components passed take the freed places.
    void shiftZ(int delta);
    // Turns every rotatable selected component to the next multiple of step.
    void rotate(int step);
    // Moves the selection's box to (x, y) inside the editable area; a
    // negative coordinate keeps the current one.
    void moveTo(double x, double y);
    void moveBy(const QPointF &offset);
    // Gives item the size, bounded by its editor object; a side of 0 or
    // less keeps the current one.
    void resize(WysiwygComponent *item, int width, int height);

private:
    QList<WysiwygComponent *> editableComponents() const;
    void fadeOutInspector();
    // moveTo() for a selection whose box is box.
    void moveBoxTo(const QRectF &box, double x, double y);

    WysiwygScene &m_scene;
    QPointer<QActionGroup> m_rotationGroup;
    QPointer<QActionGroup> m_zOrderGroup;
    QPointer<QActionGroup> m_alignmentGroup;
    QPointer<QMenu> m_alignMenu;
};
