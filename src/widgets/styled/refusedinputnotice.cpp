/*
 * Turns the refusals of a line edit into a tool tip. The event filter sees a key press or input
 * method event before the field does, and notes what it brings and how long the text is without
 * what it replaces. When the field then handles the event, onRejected() shows the notice and sets
 * m_refused, and onEdited() uses that flag and those notes to take out a character that was cut.
 */
#include "widgets/styled/refusedinputnotice.h"

#include "core/foundation/graphemetext.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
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
    connect(edit, &QLineEdit::textEdited, this, &RefusedInputNotice::onEdited);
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
    // One arg() call fills both places, so a typed "%2" is not itself replaced by the rule.
    return tr("\u201C%1\u201D cannot go in this field. %2").arg(refused, rule);
}

bool RefusedInputNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
        // What the text loses first: the selection, or what an input
        // method replaces.
        int replaced = m_edit->selectedText().size();
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_typed = key->text();
            // The shortcut's own text is not what goes in, so the clipboard's text is noted
            // instead.
            m_inserted = key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text()
                                                           : m_typed;
        } else {
            const auto *input = static_cast<QInputMethodEvent *>(event);
            m_typed = input->commitString();
            m_inserted = m_typed;
            if (input->replacementLength() > 0)
                replaced = input->replacementLength();
        }
        // With "abcd" in the field and "bc" selected, this is 4 - 2 = 2.
        m_lengthBefore = m_edit->text().size() - replaced;
        // Drops a refusal that no edit followed, as in a full field, before it can affect this
        // event.
        m_refused = false;
    }
    return QObject::eventFilter(watched, event);
}

void RefusedInputNotice::onRejected()
{
    // A key that brings no character (a paste's shortcut) refused a paste.
    const uint first = m_typed.toUcs4().value(0);
    const bool printable = first != 0 && QChar::isPrint(first);
    m_last = notice(printable ? m_typed : QString(), m_rule);
    // A later refusal without a key, such as a paste from the context menu, must not name this
    // character again.
    m_typed.clear();
    m_refused = true;
    m_edit->setAccessibleDescription(m_last);
    QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), m_last, m_edit);
}

void RefusedInputNotice::onEdited()
{
    // The greatest length lets in the first units of what was typed: a
    // character they cut goes out again, whole.
    if (!m_refused)
        return;
    // Reset before del() below, which emits textEdited and so enters this method again.
    m_refused = false;
    const QString inserted = m_inserted;
    m_inserted.clear();
    const int end = m_edit->cursorPosition();
    const int units = m_edit->text().size() - m_lengthBefore;
    // Goes on only if part of the insertion got in and stands right before the cursor.
    if (units <= 0 || units >= inserted.size() || end < units
        || m_edit->text().midRef(end - units, units) != inserted.leftRef(units))
        return;
    const int whole = GraphemeText::leftUnits(inserted, units).size();
    if (whole < units) {
        // The negative length selects backwards: with one unit of a two-unit character let in,
        // whole is 0 and the selection covers that one unit.
        m_edit->setSelection(end, whole - units);
        m_edit->del();
    }
}
