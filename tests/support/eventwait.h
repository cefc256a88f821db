#pragma once

#include <functional>

// Handles the calling thread's events until a condition holds, each event
// as it comes. QTest::qWaitFor sleeps 10 ms between its rounds, which a
// scripted server and the program's own FTP client, both driven by the
// test thread's events, pay at every exchange: a publication of a few
// hundred commands waits seconds so.
class EventWait
{
public:
    // Whether done() held within milliseconds; it is looked at after each
    // round of events, and at least every millisecond.
    static bool until(const std::function<bool()> &done, int milliseconds);
};
