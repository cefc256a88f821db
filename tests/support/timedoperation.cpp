#include "timedoperation.h"

#include "eventwait.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <thread>

qint64 TimedOperation::run(const std::function<void()> &operation, int limitMilliseconds,
                           const std::function<void()> &stop)
{
    std::atomic<bool> done{false};
    std::atomic<qint64> took{0};
    QElapsedTimer elapsed;
    elapsed.start();
    std::thread worker([&] {
        operation();
        took = elapsed.elapsed();
        done = true;
    });
    // The events go on while the operation runs, and after a stop: it may
    // wait for them.
    if (!EventWait::until([&done] { return done.load(); }, limitMilliseconds)) {
        stop();
        while (!done)
            QTest::qWait(50);
    }
    worker.join();
    return took;
}
