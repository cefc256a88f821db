#pragma once

#include <atomic>
#include <functional>

// Writes a generation run's pages in several threads at once and hands
// each page, once written, to the thread that builds, in page order: what
// the run takes of them comes out as from a run that writes one page after
// the other.
class PageWritingThreads
{
public:
    using PageStep = std::function<void(int page)>;

    // Writes the pages 0 to count - 1 with write, in threads threads, and
    // takes each with take in the calling thread, in page order, once it
    // and every page before it are written: a few pages at a time, and
    // within a tenth of a second of being written. Once stop is set no page
    // is started nor taken: false then, and when stop was set by the end.
    static bool run(int count, int threads, const std::atomic<bool> &stop, const PageStep &write,
                    const PageStep &take);
};
