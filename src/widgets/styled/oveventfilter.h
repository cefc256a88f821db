#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QEvent;
class QWidget;

// The process-wide event filter through which windows attach behaviour to the
// events of chosen objects without subclassing them. A handler names an event
// type, the watched object and optionally a method to invoke (on the object or
// on a separate target) with a value the event must match. Every event of a
// registered type reaching a watched object is swallowed; the method runs when
// the event matches. The filter is installed on the watched objects only, never
// on the application.
class OvEventFilter : public QObject
{
    Q_OBJECT

public:
    struct Handler
    {
        int eventType = 0;
        QObject *object = nullptr;
        QObject *target = nullptr;
        QString method;
        QVariant value;

        bool operator==(const Handler &other) const;
    };

    static OvEventFilter *instance();

    void addHandler(int eventType, QObject *object, const QString &method, const QVariant &value,
                    QObject *target);
    // Events of that type sent to the object are swallowed.
    void addHandler(int eventType, QObject *object);
    // The object's mouse wheel events are swallowed.
    void addWheelHandler(QObject *object);

    // Gives the line, text and plain-text edits below root (also those inside
    // spin boxes and editable combo boxes) their own Undo, Redo, Copy, Cut,
    // Paste, Select All and Delete keys, ahead of the application's shortcuts.
    void installStandardActions(QWidget *root);

    // Whether a handler of eventType concerns object (as watched object or
    // target) with a value equal to value. Invokes nothing.
    bool dispatch(int eventType, QObject *object, const QVariant &value) const;
    bool dispatchToFocusWidget(int eventType, const QVariant &value) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void objectDestroyed(QObject *object);

private:
    OvEventFilter();
    ~OvEventFilter() override;

    bool invokeBuiltInMethod(QObject *receiver, const QString &method);
    void invoke(QObject *receiver, const QString &method);

    QMap<int, QList<Handler>> m_handlers;

    // The key combination whose shortcut override ran an operation in a
    // watched object: the key press that follows it at that object is
    // swallowed so that the field does not repeat the operation itself.
    QPointer<QObject> m_handledKeyObject;
    int m_handledKey = 0;
};
