/*
 * A 10 ms timer looks at the active modal widget, notes each newly met dialog and queues its
 * answer to the event loop. The last dialog taken up is remembered, so that one staying open over
 * several ticks is answered once.
 */
#include "modaldialogwatcher.h"

#include "widgets/styled/stylizedmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

ModalDialogWatcher::ModalDialogWatcher(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogWatcher::poll);
    m_timer.start(10);
}

QString ModalDialogWatcher::describe(QWidget *dialog)
{
    QString text;
    if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
        text = box->title();
    else if (auto *box = qobject_cast<QMessageBox *>(dialog))
        text = box->text();
    else
        text = dialog->windowTitle();
    // A QMessageBox saying "Save?" gives "QMessageBox: Save?".
    return QStringLiteral("%1: %2").arg(QLatin1String(dialog->metaObject()->className()), text);
}

bool ModalDialogWatcher::clickButton(QWidget *dialog, const QString &text)
{
    const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        // text() returns a copy, so the button keeps its mnemonic: "&Save" matches "Save".
        if (button->text().remove(QLatin1Char('&')) == text && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

void ModalDialogWatcher::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    // m_answered turns null when its dialog is destroyed, so a later dialog at the same address
    // still counts as new.
    if (!dialog || dialog == m_answered || m_ignored.contains(dialog))
        return;
    m_answered = dialog;
    const QString description = describe(dialog);
    m_seen << description;
    // Answered from a queued call: an answer that opens another dialog runs
    // its loop outside this timer's event, so that the timer keeps firing.
    QPointer<QWidget> target(dialog);
    QMetaObject::invokeMethod(
        this,
        [this, target, description] {
            // The dialog may be gone by the time the queued call runs.
            if (!target)
                return;
            if (!m_handler || !m_handler(target, description)) {
                if (auto *asDialog = qobject_cast<QDialog *>(target.data()))
                    asDialog->reject();
                else
                    target->close();
            }
        },
        Qt::QueuedConnection);
}
