#include "windowmanagerclose.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

} // namespace

bool askWindowManagerClose(QWidget *window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb")
        || !window->internalWinId())
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool sent = false;
    if (!xcb_connection_has_error(connection)) {
        xcb_client_message_event_t request;
        std::memset(&request, 0, sizeof request);
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = xcb_window_t(window->internalWinId());
        request.type = atomNamed(connection, "WM_PROTOCOLS");
        request.data.data32[0] = atomNamed(connection, "WM_DELETE_WINDOW");
        request.data.data32[1] = XCB_CURRENT_TIME;
        sent = request.type != 0 && request.data.data32[0] != 0;
        if (sent) {
            // Waited for until the server has done it: a connection that
            // closes once its requests are merely written may be closed down
            // by the server before it reads them (as the server finds the
            // hang-up with the data, on a busy machine), and the request is
            // dropped unseen. A window manager keeps its connection; this
            // one goes at once.
            xcb_generic_error_t *error = xcb_request_check(
                connection, xcb_send_event_checked(connection, 0, request.window,
                                                   XCB_EVENT_MASK_NO_EVENT,
                                                   reinterpret_cast<const char *>(&request)));
            sent = !error && !xcb_connection_has_error(connection);
            std::free(error);
        }
    }
    xcb_disconnect(connection);
    return sent;
}
