#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Says at once, beside a line edit whose validator or greatest length
// refused what was just typed, committed by an input method or pasted,
// which character it refused and what the field takes: no field drops a
// character without a word. The notice is a tool tip at the field, read
// out as the field's description too. What the greatest length lets in of
// a typed or pasted text ends on a whole character: never half a pair of
// UTF-16 units, nor a letter without the marks typed with it.
class RefusedInputNotice : public QObject
{
    Q_OBJECT

public:
    // Watches edit, which owns the watcher; rule says what the field takes.
    // A field watched already keeps its watcher, which takes the new rule.
    static RefusedInputNotice *watch(QLineEdit *edit, const QString &rule);

    // The notice of what was refused (empty when not known, as for a
    // paste) under rule.
    static QString notice(const QString &refused, const QString &rule);
    // What the watcher said last; empty before any refusal.
    QString lastNotice() const { return m_last; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RefusedInputNotice(QLineEdit *edit, const QString &rule);
    void onRejected();
    void onEdited();

    QLineEdit *m_edit;
    QString m_rule;
    // What the last key or input method brought, to name.
    QString m_typed;
    // What it inserts (a paste's text), the field's length without the
    // selection it replaces, and whether the field refused some of it.
    QString m_inserted;
    int m_lengthBefore = 0;
    bool m_refused = false;
    QString m_last;
};
