#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Lets the shortcuts of a formatting panel's buttons work while the keyboard
// focus is in the text the panel formats. The panel lies in the floating
// inspector, a window of its own, where a button's shortcut counts only
// while that window is active; the text is typed in the main window. Watching
// the editor, this claims each button's key sequence before any window's
// shortcuts see it and clicks the button: the key does what a click does.
class TextButtonShortcuts : public QObject
{
    Q_OBJECT

public:
    // Buttons without a shortcut, and hidden ones, are left out when a key
    // comes.
    TextButtonShortcuts(QWidget *editor, const QList<QAbstractButton *> &buttons,
                        QObject *parent = nullptr);
    ~TextButtonShortcuts() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The shown button whose shortcut is the key; null for none.
    QAbstractButton *buttonFor(const QKeyEvent *key) const;

    QPointer<QWidget> m_editor;
    QList<QPointer<QAbstractButton>> m_buttons;
};
