/*
 * Keeps a table of handlers by event type and, as an event filter, withholds matching events from
 * the watched objects and runs a method found by name in their place. installStandardActions()
 * fills the table for the edit fields below a widget. A key handled as ShortcutOverride is
 * remembered so that the KeyPress following it is swallowed too. Handlers leave the table when
 * their object or target is destroyed.
 */
#include "widgets/styled/oveventfilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

struct StandardAction
{
    QKeySequence::StandardKey key;
    const char *method;
    bool itemViews;        // item views take this key as well
    bool spinBoxAsTarget;  // the spin box's own method runs, not its edit's
};

// In registration order.
const StandardAction standardActions[] = {
    {QKeySequence::Undo, "undo", false, false},
    {QKeySequence::Redo, "redo", false, false},
    {QKeySequence::Copy, "copy", false, false},
    {QKeySequence::Cut, "cut", false, false},
    {QKeySequence::Paste, "paste", false, false},
    {QKeySequence::SelectAll, "selectAll", true, true},
    {QKeySequence::Delete, "del", false, false},
};

bool isEditField(const QObject *widget)
{
    return widget->inherits("QLineEdit") || widget->inherits("QTextEdit")
        || widget->inherits("QPlainTextEdit");
}

// A read-only field keeps its text, as it does against its own keys.
bool changesText(const QString &method)
{
    // Copying and selecting are not listed, so they still work in a read-only field.
    static const QStringList editing = {QStringLiteral("undo"), QStringLiteral("redo"),
                                        QStringLiteral("cut"), QStringLiteral("paste"),
                                        QStringLiteral("del")};
    return editing.contains(method);
}

bool isReadOnlyField(const QObject *receiver)
{
    if (const auto *lineEdit = qobject_cast<const QLineEdit *>(receiver))
        return lineEdit->isReadOnly();
    if (const auto *textEdit = qobject_cast<const QTextEdit *>(receiver))
        return textEdit->isReadOnly();
    if (const auto *plainTextEdit = qobject_cast<const QPlainTextEdit *>(receiver))
        return plainTextEdit->isReadOnly();
    return false;
}

int keyCombination(const QKeyEvent *event)
{
    // Joins modifiers and key in the form QKeySequence takes: Ctrl+C is 0x04000000 | 0x43 =
    // 0x04000043.
    return int(event->modifiers()) | event->key();
}

} // namespace

bool OvEventFilter::Handler::operator==(const Handler &other) const
{
    // Compares all the fields, since addHandler() uses it to find duplicates and objectDestroyed()
    // to remove entries.
    return eventType == other.eventType && object == other.object && target == other.target
        && method == other.method && value == other.value;
}

// Owned by the application object, which must exist by the first instance() call or the filter has
// no parent to delete it.
OvEventFilter::OvEventFilter()
    : QObject(QCoreApplication::instance())
{
}

OvEventFilter::~OvEventFilter() = default;

OvEventFilter *OvEventFilter::instance()
{
    // Guarded: the instance goes with the application object, and a later
    // application gets a new one.
    static QPointer<OvEventFilter> filter;
    if (!filter)
        filter = new OvEventFilter;
    return filter;
}

void OvEventFilter::addHandler(int eventType, QObject *object, const QString &method,
                               const QVariant &value, QObject *target)
{
    if (!object)
        return;
    const Handler handler{eventType, object, target, method, value};
    QList<Handler> &handlers = m_handlers[eventType];
    // Installing the actions twice on one root adds nothing. A duplicate would run its method
    // twice for one key.
    if (handlers.contains(handler))
        return;
    handlers.append(handler);
    // An object with several handlers comes here several times, but Qt calls a filter installed
    // again only once per event. Repeated destroyed() connections merely find nothing left to
    // remove.
    object->installEventFilter(this);
    connect(object, &QObject::destroyed, this, &OvEventFilter::objectDestroyed);
    if (target)
        connect(target, &QObject::destroyed, this, &OvEventFilter::objectDestroyed);
}

void OvEventFilter::addHandler(int eventType, QObject *object)
{
    // With no method the event is swallowed and nothing runs. This is how addWheelHandler() keeps
    // the wheel from an object.
    addHandler(eventType, object, QString(), QVariant(), nullptr);
}

void OvEventFilter::addWheelHandler(QObject *object)
{
    addHandler(QEvent::Wheel, object);
}

void OvEventFilter::installStandardActions(QWidget *root)
{
    if (!root)
        return;
    for (const StandardAction &action : standardActions) {
        // Gives the platform's first binding for the key; further bindings are not registered.
        const QVariant key = QVariant::fromValue(QKeySequence(action.key));
        // Finds the descendants that exist now, not root itself. Widgets created later need
        // another call.
        const QList<QWidget *> widgets = root->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            const bool itemView = action.itemViews && widget->inherits("QAbstractItemView");
            if (!isEditField(widget) && !itemView)
                continue;
            QObject *object = widget;
            QObject *target = nullptr;
            QWidget *parent = widget->parentWidget();
            if (parent && parent->inherits("QAbstractSpinBox")) {
                // The spin box holds the focus and receives the key events.
                object = parent;
                // Ctrl+C in a spin box is watched on the box but copies from its inner edit. For
                // selectAll the target stays null, so the box's own method runs.
                if (!action.spinBoxAsTarget)
                    target = widget;
            } else if (parent && parent->inherits("QComboBox")) {
                if (!static_cast<QComboBox *>(parent)->isEditable())
                    continue;
                // An editable combo box likewise receives the keys for its inner edit.
                object = parent;
                target = widget;
            }
            addHandler(QEvent::ShortcutOverride, object, QString::fromLatin1(action.method), key,
                       target);
        }
    }
}

// Only answers whether a handler with this value is registered for the object, as watched object
// or as target; it runs nothing. An invalid value finds the handlers added without one.
bool OvEventFilter::dispatch(int eventType, QObject *object, const QVariant &value) const
{
    if (!object)
        return false;
    const auto found = m_handlers.constFind(eventType);
    if (found == m_handlers.cend())
        return false;
    for (const Handler &handler : *found) {
        const bool concerned = handler.object == object || (handler.target && handler.target == object);
        if (concerned && handler.value == value)
            return true;
    }
    return false;
}

bool OvEventFilter::dispatchToFocusWidget(int eventType, const QVariant &value) const
{
    return dispatch(eventType, QApplication::focusWidget(), value);
}

bool OvEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    const int type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // After Ctrl+V has pasted on ShortcutOverride, the KeyPress for the same object and
        // combination is stopped here, or the field would paste a second time. A KeyRelease only
        // clears the memory and goes on.
        if (m_handledKeyObject == watched
            && m_handledKey == keyCombination(static_cast<QKeyEvent *>(event))) {
            m_handledKeyObject.clear();
            if (type == QEvent::KeyPress)
                return true;
        }
    } else if (type == QEvent::ShortcutOverride) {
        // A new key begins, so one remembered earlier whose KeyPress never came must not swallow a
        // later press.
        m_handledKeyObject.clear();
    }

    // A copy: a method run below may add or remove handlers.
    const QList<Handler> handlers = m_handlers.value(type);
    const QPointer<QObject> watchedGuard(watched);
    bool consumed = false;
    for (const Handler &handler : handlers) {
        if (handler.object != watched)
            continue;
        // Set before the value is compared: one handler for this type is enough to keep the event
        // from the object, even when another key was pressed. The KeyPress of such a key is not
        // stopped by the check above.
        consumed = true;
        if (handler.method.isEmpty())
            continue;
        bool matches = false;
        // A handler without a value runs for each event of its type. One with a value runs only
        // when that is a key sequence and the event a ShortcutOverride.
        if (!handler.value.isValid()) {
            matches = true;
        } else if (handler.value.userType() == QMetaType::QKeySequence
                   && type == QEvent::ShortcutOverride) {
            const int pressed = keyCombination(static_cast<QKeyEvent *>(event));
            const QKeySequence registered = handler.value.value<QKeySequence>();
            // The first key of a longer sequence counts too, as a partial match. A standard key
            // without a binding gives an empty sequence, which matches nothing.
            if (QKeySequence(pressed).matches(registered) != QKeySequence::NoMatch) {
                matches = true;
                // Noted before the method runs, because the watched object may be gone afterwards.
                m_handledKeyObject = watched;
                m_handledKey = pressed;
            }
        }
        if (!matches)
            continue;
        invoke(handler.target ? handler.target : watched, handler.method);
        // The method may have destroyed the watched object (a close on a
        // window that deletes itself): nothing more may reach it.
        if (!watchedGuard)
            return true;
    }
    if (consumed)
        return true;
    return QObject::eventFilter(watched, event);
}

void OvEventFilter::invoke(QObject *receiver, const QString &method)
{
    if (isReadOnlyField(receiver) && changesText(method))
        return;
    // The meta-object knows methods by signature, so "paste" becomes "paste()". Only signals,
    // slots and invokable methods are found; QLineEdit's del() is none of these and is left to
    // invokeBuiltInMethod().
    const QByteArray signature = method.toLocal8Bit() + "()";
    const int index = receiver->metaObject()->indexOfMethod(signature.constData());
    if (index >= 0 && receiver->metaObject()->method(index).invoke(receiver, Qt::AutoConnection))
        return;
    invokeBuiltInMethod(receiver, method);
}

bool OvEventFilter::invokeBuiltInMethod(QObject *receiver, const QString &method)
{
    const bool del = method == QLatin1String("del");
    if (auto *lineEdit = qobject_cast<QLineEdit *>(receiver)) {
        if (!del)
            return false;
        lineEdit->del();
        return true;
    }
    if (auto *textEdit = qobject_cast<QTextEdit *>(receiver)) {
        if (!del)
            return false;
        // deleteChar() removes the selection or, without one, the character after the cursor.
        // textCursor() returns a copy, so the changed cursor is given back to the editor.
        QTextCursor cursor = textEdit->textCursor();
        cursor.deleteChar();
        textEdit->setTextCursor(cursor);
        return true;
    }
    // QPlainTextEdit does not derive from QTextEdit and needs its own branch.
    if (auto *plainTextEdit = qobject_cast<QPlainTextEdit *>(receiver)) {
        if (!del)
            return false;
        QTextCursor cursor = plainTextEdit->textCursor();
        cursor.deleteChar();
        plainTextEdit->setTextCursor(cursor);
        return true;
    }
    return false;
}

// destroyed() is emitted from the QObject destructor, so the pointer serves only for comparison
// and must not be cast or called.
void OvEventFilter::objectDestroyed(QObject *object)
{
    if (m_handledKeyObject == object)
        m_handledKeyObject.clear();
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
        // Loops over a copy because removeAll() changes the stored list. A dead target also ends
        // its handler, and a surviving object without handlers then gets its events as usual.
        const QList<Handler> handlers = it.value();
        for (const Handler &handler : handlers) {
            if (handler.object == object || handler.target == object)
                it.value().removeAll(handler);
        }
    }
}
