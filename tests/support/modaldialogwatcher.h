#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal dialogs that code under test runs: each new modal
// dialog is described (its class name, then its message title or text) and
// handed to the handler, which answers it. Without a handler, or when the
// handler returns false, the dialog is rejected.
class ModalDialogWatcher : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(QWidget *dialog, const QString &description)>;

    explicit ModalDialogWatcher(QObject *parent = nullptr);

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // A dialog that the test itself runs modally and answers.
    void ignore(QWidget *dialog) { m_ignored << dialog; }
    // "ClassName: title" of every dialog answered, in order.
    QStringList seen() const { return m_seen; }
    void clear() { m_seen.clear(); }

    static QString describe(QWidget *dialog);
    // Clicks the button of dialog whose text is text (mnemonics aside);
    // false when there is none.
    static bool clickButton(QWidget *dialog, const QString &text);

private:
    void poll();

    QTimer m_timer;
    Handler m_handler;
    QStringList m_seen;
    QList<QPointer<QWidget>> m_ignored;
    QPointer<QWidget> m_answered;
};
