#pragma once

#include <QtGlobal>

// Waits at least the given time while the calling thread's pending events are
// processed, in passes of event processing and a 10 ms sleep; the first pass
// always runs. Returns the milliseconds elapsed.
qint64 waitProcessingEvents(int milliseconds);

// Blocks the calling thread for the given time without processing events.
void sleepMilliseconds(int milliseconds);
