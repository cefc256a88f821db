#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QWidget;

// The window manager's request to close a window (its title bar's close
// button, Alt+F4, the task bar's "Close"), seen while a modal dialog blocks
// the window: Qt drops such a request, so that it would be lost. Under X11
// (the xcb platform) it is told by closeAsked(), and Qt still drops it;
// elsewhere nothing is seen. The filter watches from its making to its
// end.
class BlockedWindowClose : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit BlockedWindowClose(QWidget *window);
    ~BlockedWindowClose() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

signals:
    // The window manager asked to close the window, which a modal dialog
    // blocked.
    void closeAsked();

private:
    QPointer<QWidget> m_window;
    // The X server's atoms of the request; 0 where they are unknown.
    quint32 m_protocols = 0;
    quint32 m_deleteWindow = 0;
};
