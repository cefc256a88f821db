#pragma once

class QWidget;

// Asks the X server to have the window closed as a window manager does
// when its title bar's close button is clicked: the WM_DELETE_WINDOW
// message of the window's WM_PROTOCOLS, sent to the window. Only under the
// xcb platform (see XvfbDisplay). True once the X server has sent the
// message on; false where it could not be sent.
bool askWindowManagerClose(QWidget *window);
