#pragma once

#include <QByteArray>
#include <sys/types.h>

// A private X server (Xvfb) for tests that need a real window system: window
// positions, moves and screen areas as an X desktop reports them. Start it
// before the QApplication exists; it points DISPLAY at itself and makes Qt
// use its xcb platform.
class XvfbDisplay
{
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    // Starts a server with one screen of that size on a free display number
    // and waits until it accepts clients. False when it did not start.
    bool start(int width = 1280, int height = 1024);
    void stop();
    // ":<number>", empty while no server runs.
    QByteArray display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QByteArray m_display;
};
