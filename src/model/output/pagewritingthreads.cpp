#include "model/output/pagewritingthreads.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>

#include <vector>

bool PageWritingThreads::run(int count, int threads, const std::atomic<bool> &stop,
                             const PageStep &write, const PageStep &take)
{
    QMutex mutex;
    QWaitCondition changed;
    std::vector<char> finished(size_t(count), 0);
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
            changed.wakeAll();
        }
        const QMutexLocker lock(&mutex);
        ++exitedThreads;
        changed.wakeAll();
    };
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (int i = 0; i < threads; ++i)
        pool.start(QRunnable::create(work));

    // The pages are taken in page order as they are done; after a stop
    // none is.
    bool complete = true;
    for (int index = 0; index < count; ++index) {
        if (stop.load()) {
            complete = false;
            break;
        }
        {
            QMutexLocker lock(&mutex);
            while (!finished[size_t(index)] && exitedThreads < threads)
                changed.wait(&mutex);
            // Every thread ended before this page: a stop was asked for.
            if (!finished[size_t(index)]) {
                complete = false;
                break;
            }
        }
        take(index);
    }
    pool.waitForDone();
    return complete && !stop.load();
}
