#include "model/output/pagewritingthreads.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <vector>

namespace {

// The pages written before the taking thread is woken: every wake-up takes
// a processor from a page thread for a moment, which over a site's pages
// adds up to more than taking the pages costs.
constexpr int PagesPerWakeUp = 32;
// Pages that take long to write are taken, and show in the run's progress,
// at most this long after they are written.
constexpr qint64 TakingIntervalMs = 100;

} // namespace

bool PageWritingThreads::run(int count, int threads, const std::atomic<bool> &stop,
                             const PageStep &write, const PageStep &take)
{
    QMutex mutex;
    QWaitCondition changed;
    std::vector<char> finished(size_t(count), 0);
    // Every page before it is written.
    int writtenUpTo = 0;
    // The taking thread waits until writtenUpTo reaches it; 0 while it
    // does not wait.
    int awaited = 0;
    int exitedThreads = 0;
    std::atomic<int> next{0};
    const auto work = [&] {
        for (;;) {
            const int index = next.fetch_add(1);
            if (index >= count || stop.load())
                break;
            write(index);
            const QMutexLocker lock(&mutex);
            finished[size_t(index)] = 1;
            while (writtenUpTo < count && finished[size_t(writtenUpTo)])
                ++writtenUpTo;
            if (awaited > 0 && writtenUpTo >= awaited) {
                awaited = 0;
                changed.wakeOne();
            }
        }
        const QMutexLocker lock(&mutex);
        if (++exitedThreads == threads)
            changed.wakeOne();
    };
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (int i = 0; i < threads; ++i)
        pool.start(QRunnable::create(work));

    // The pages are taken in page order as they are done; after a stop
    // none is.
    bool complete = true;
    int index = 0;
    while (complete && index < count) {
        int written = 0;
        {
            QMutexLocker lock(&mutex);
            if (writtenUpTo <= index) {
                int target = std::min(index + PagesPerWakeUp, count);
                awaited = target;
                QDeadlineTimer interval(TakingIntervalMs);
                while (writtenUpTo < target && exitedThreads < threads) {
                    // Past the interval the pages written so far are taken,
                    // or the next one as soon as it is.
                    if (!changed.wait(&mutex, interval)) {
                        target = index + 1;
                        awaited = target;
                        interval = QDeadlineTimer(QDeadlineTimer::Forever);
                    }
                }
                awaited = 0;
            }
            written = writtenUpTo;
        }
        // Every thread ended before this page: a stop was asked for.
        if (written <= index)
            complete = false;
        for (; complete && index < written; ++index) {
            if (stop.load())
                complete = false;
            else
                take(index);
        }
    }
    pool.waitForDone();
    return complete && !stop.load();
}
