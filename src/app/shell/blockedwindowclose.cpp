#include "app/shell/blockedwindowclose.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The atom of name on the X server the program's windows are on; 0 where
// it cannot be asked.
xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

} // namespace

BlockedWindowClose::BlockedWindowClose(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Atoms are the X server's, the same on every connection to it: a
    // connection of its own asks for them once.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(connection)) {
        m_protocols = atomNamed(connection, "WM_PROTOCOLS");
        m_deleteWindow = atomNamed(connection, "WM_DELETE_WINDOW");
    }
    xcb_disconnect(connection);
    if (m_protocols != 0 && m_deleteWindow != 0)
        qApp->installNativeEventFilter(this);
}

BlockedWindowClose::~BlockedWindowClose()
{
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool BlockedWindowClose::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t" || !m_window)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    if (request->format != 32 || request->type != m_protocols
        || request->data.data32[0] != m_deleteWindow || !m_window->internalWinId()
        || request->window != xcb_window_t(m_window->internalWinId()))
        return false;
    // Unblocked, the window gets its close event as usual.
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->window() != m_window->window())
        emit closeAsked();
    return false;
}
