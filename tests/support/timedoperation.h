#pragma once

#include <QtGlobal>

#include <functional>

// Runs an operation of a transport in a thread of its own while the calling
// thread goes on handling its events, which drive the scripted servers and
// the program's own FTP client of the test, and tells how long it took.
class TimedOperation
{
public:
    // The operation's milliseconds. One still running after limit
    // milliseconds is stopped (stop aborts the transport) and waited for,
    // and the time it took then tells the test it ran too long.
    static qint64 run(const std::function<void()> &operation, int limitMilliseconds,
                      const std::function<void()> &stop);
};
