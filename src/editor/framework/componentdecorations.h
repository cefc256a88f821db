#pragma once

#include <QList>

class ComponentHandle;
class WysiwygComponent;
class WysiwygComponentButton;

// The handles and action buttons of one component: items of the
// component's scene of their own (not children of the component's item),
// which stand on its outline and beside its box while it is the one
// selected editable component. The handles are made the first time they
// are shown, the buttons the first time they are asked for; the scene
// deletes both with the component.
class ComponentDecorations
{
public:
    explicit ComponentDecorations(WysiwygComponent &component);
    ComponentDecorations(const ComponentDecorations &) = delete;
    ComponentDecorations &operator=(const ComponentDecorations &) = delete;

    const QList<ComponentHandle *> &handles() const;
    const QList<WysiwygComponentButton *> &actionButtons();
    const QList<WysiwygComponentButton *> &madeActionButtons() const;
    // Deletes the buttons made so far: they act on the module they were
    // made for, and a new module gets buttons of its own.
    void dropActionButtons();

    // Places and shows the buttons (and handles) of the one selected
    // editable component; hides them otherwise.
    void update();
    // Called whenever the component's geometry changed, whoever changed it
    // (a command, its undo or redo, a new component placed again): what
    // shows is placed again on the outline. While a handle resizes or turns
    // the component, the handles stay as the drag has them.
    void follow();
    void hide();
    void hideActionButtons();
    // Gives the handles the scene's rotation mode (rotatable components).
    void updateHandleModes();
    // Whether update() last showed them and nothing hid them since.
    bool shown() const { return m_shown; }

private:
    WysiwygComponent &m_component;
    // Whether a handle or button may be shown: only update() shows them (a
    // new button shows until it is first hidden).
    bool m_shown = true;
    QList<ComponentHandle *> m_handles;
    QList<WysiwygComponentButton *> m_actionButtons;
    bool m_actionButtonsMade = false;
};
