#include "widgets/styled/refusedinputnotice.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

RefusedInputNotice::RefusedInputNotice(QLineEdit *edit, const QString &rule)
    : QObject(edit)
    , m_edit(edit)
    , m_rule(rule)
{
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::inputRejected, this, &RefusedInputNotice::onRejected);
}

RefusedInputNotice *RefusedInputNotice::watch(QLineEdit *edit, const QString &rule)
{
    if (!edit)
        return nullptr;
    // A field watched already says the rule given last.
    if (auto *watching = edit->findChild<RefusedInputNotice *>(QString(), Qt::FindDirectChildrenOnly)) {
        watching->m_rule = rule;
        return watching;
    }
    return new RefusedInputNotice(edit, rule);
}

QString RefusedInputNotice::notice(const QString &refused, const QString &rule)
{
    if (refused.isEmpty())
        return tr("What was pasted cannot go in this field. %1").arg(rule);
    return tr("\u201C%1\u201D cannot go in this field. %2").arg(refused, rule);
}

bool RefusedInputNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress)
            m_typed = static_cast<QKeyEvent *>(event)->text();
        else if (event->type() == QEvent::InputMethod)
            m_typed = static_cast<QInputMethodEvent *>(event)->commitString();
    }
    return QObject::eventFilter(watched, event);
}

void RefusedInputNotice::onRejected()
{
    // A key that brings no character (a paste's shortcut) refused a paste.
    const uint first = m_typed.toUcs4().value(0);
    const bool printable = first != 0 && QChar::isPrint(first);
    m_last = notice(printable ? m_typed : QString(), m_rule);
    m_typed.clear();
    m_edit->setAccessibleDescription(m_last);
    QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), m_last, m_edit);
}
