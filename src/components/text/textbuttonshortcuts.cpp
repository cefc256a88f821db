/*
 * Turns key events of one watched editor into clicks on buttons. The constructor installs the
 * object as the editor's event filter and the destructor takes it off again. In between,
 * eventFilter() asks buttonFor() which button owns the typed key and swallows the event if one
 * does. Editor and buttons are held by QPointer, so either may be deleted first.
 */
#include "components/text/textbuttonshortcuts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

TextButtonShortcuts::TextButtonShortcuts(QWidget *editor, const QList<QAbstractButton *> &buttons,
                                         QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    for (QAbstractButton *button : buttons)
        m_buttons.append(button);
    if (editor)
        editor->installEventFilter(this);
}

TextButtonShortcuts::~TextButtonShortcuts()
{
    if (m_editor)
        m_editor->removeEventFilter(this);
}

QAbstractButton *TextButtonShortcuts::buttonFor(const QKeyEvent *key) const
{
    // Other flags, such as the keypad one, are dropped, as they would keep the sequence from
    // matching.
    const Qt::KeyboardModifiers modifiers = key->modifiers()
        & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    // A key without a modifier is left to typing, even if a button has it as its shortcut.
    if (modifiers == Qt::NoModifier || key->key() == Qt::Key_unknown)
        return nullptr;
    const QKeySequence typed(int(modifiers) | key->key());
    for (const QPointer<QAbstractButton> &button : m_buttons) {
        if (button && !button->isHidden() && button->isEnabled() && !button->shortcut().isEmpty()
            && button->shortcut().matches(typed) == QKeySequence::ExactMatch)
            return button;
    }
    return nullptr;
}

bool TextButtonShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor
        || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    QAbstractButton *button = buttonFor(key);
    if (!button)
        return QObject::eventFilter(watched, event);
    // Taken over, the key comes to the editor as a key press instead of
    // reaching a window's shortcut (the main window's Ctrl+R turns the
    // component).
    event->accept();
    // The override only claims the key; clicking there too would click twice for one press.
    if (event->type() == QEvent::KeyPress)
        button->click();
    return true;
}
