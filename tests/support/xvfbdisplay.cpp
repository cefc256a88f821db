/*
 * Runs Xvfb as a child process and points this process's environment at it. start() first stops a
 * server still running, forks, then reads the display number from a pipe. stop() ends the child
 * and waits for it, and the destructor calls it too.
 */
#include "xvfbdisplay.h"

#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

XvfbDisplay::~XvfbDisplay()
{
    stop();
}

bool XvfbDisplay::start(int width, int height)
{
    stop();
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    // The server picks a free display itself and writes its number to the
    // pipe once it accepts clients, so parallel test runs never collide.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, read() returns 0 once a failed child exits, for example
    // with 127 when Xvfb is missing.
    close(fds[1]);
    m_pid = pid;

    QByteArray number;
    pollfd watch{fds[0], POLLIN, 0};
    // Ten seconds are allowed for each byte, not in total.
    while (poll(&watch, 1, 10000) > 0) {
        char c = 0;
        const ssize_t got = read(fds[0], &c, 1);
        if (got <= 0 || c == '\n')
            break;
        number.append(c);
    }
    close(fds[0]);
    if (number.isEmpty()) {
        stop();
        return false;
    }
    m_display = ':' + number;
    qputenv("DISPLAY", m_display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void XvfbDisplay::stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    m_pid = -1;
    m_display.clear();
}
