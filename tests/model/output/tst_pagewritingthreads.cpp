#include "model/output/pagewritingthreads.h"

#include "support/testprogram.h"

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <mutex>
#include <vector>

// Pages written by several threads come back to the calling thread in page
// order, each once it and every page before it are written, and a stop
// leaves the rest untaken.
class TestPageWritingThreads : public QObject
{
    Q_OBJECT

private slots:
    void everyPageIsTakenOnceInOrder_data();
    void everyPageIsTakenOnceInOrder();
    void pagesAreTakenWhileLaterOnesAreWritten_data();
    void pagesAreTakenWhileLaterOnesAreWritten();
    void noPageIsTakenAfterAStop_data();
    void noPageIsTakenAfterAStop();
};

void TestPageWritingThreads::everyPageIsTakenOnceInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::newRow("no page") << 0 << 4;
    QTest::newRow("one page, one thread") << 1 << 1;
    QTest::newRow("fewer pages than a wake-up's") << 5 << 4;
    QTest::newRow("a wake-up's pages and one") << 33 << 3;
    QTest::newRow("many pages, many threads") << 1000 << 8;
}

void TestPageWritingThreads::everyPageIsTakenOnceInOrder()
{
    QFETCH(int, count);
    QFETCH(int, threads);
    std::vector<std::atomic<int>> written(static_cast<size_t>(count));
    for (std::atomic<int> &page : written)
        page = 0;
    std::vector<int> taken;
    bool takenBeforeWritten = false;
    const std::atomic<bool> stop{false};
    const bool complete = PageWritingThreads::run(
        count, threads, stop, [&](int page) { ++written[size_t(page)]; },
        [&](int page) {
            takenBeforeWritten = takenBeforeWritten || written[size_t(page)] != 1;
            taken.push_back(page);
        });
    QVERIFY(complete);
    QVERIFY(!takenBeforeWritten);
    std::vector<int> expected(static_cast<size_t>(count));
    for (int page = 0; page < count; ++page)
        expected[size_t(page)] = page;
    QCOMPARE(taken, expected);
    for (int page = 0; page < count; ++page)
        QCOMPARE(written[size_t(page)].load(), 1);
}

void TestPageWritingThreads::pagesAreTakenWhileLaterOnesAreWritten_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("many pages") << 200;
    QTest::newRow("a few pages, the last slow") << 3;
}

void TestPageWritingThreads::pagesAreTakenWhileLaterOnesAreWritten()
{
    // The last page is written only once the pages before it are taken:
    // the run shows its progress as the pages are done, not only at its
    // end, however few they are.
    QFETCH(int, count);
    const int before = count == 3 ? 2 : count / 2;
    std::mutex mutex;
    std::condition_variable takenChanged;
    int takenCount = 0;
    bool lastWaitedInVain = false;
    const std::atomic<bool> stop{false};
    const bool complete = PageWritingThreads::run(
        count, 2, stop,
        [&](int page) {
            if (page != count - 1)
                return;
            std::unique_lock<std::mutex> lock(mutex);
            lastWaitedInVain = !takenChanged.wait_for(lock, std::chrono::seconds(60),
                                                      [&] { return takenCount >= before; });
        },
        [&](int) {
            const std::lock_guard<std::mutex> lock(mutex);
            ++takenCount;
            takenChanged.notify_all();
        });
    QVERIFY(complete);
    QVERIFY(!lastWaitedInVain);
    QCOMPARE(takenCount, count);
}

void TestPageWritingThreads::noPageIsTakenAfterAStop_data()
{
    QTest::addColumn<bool>("stopWhileTaking");
    QTest::newRow("stop while a page is written") << false;
    QTest::newRow("stop while a page is taken") << true;
}

void TestPageWritingThreads::noPageIsTakenAfterAStop()
{
    QFETCH(bool, stopWhileTaking);
    constexpr int Count = 500;
    constexpr int Threads = 4;
    constexpr int StopAt = 100;
    std::atomic<bool> stop{false};
    std::atomic<int> startedAfterStop{0};
    std::vector<int> taken;
    const bool complete = PageWritingThreads::run(
        Count, Threads, stop,
        [&](int page) {
            if (stop.load())
                ++startedAfterStop;
            if (!stopWhileTaking && page == StopAt)
                stop = true;
        },
        [&](int page) {
            taken.push_back(page);
            if (stopWhileTaking && page == StopAt)
                stop = true;
        });
    QVERIFY(!complete);
    // The pages before the stop, in order; the page that stopped the run
    // as it was written is not taken.
    if (stopWhileTaking)
        QCOMPARE(int(taken.size()), StopAt + 1);
    else
        QVERIFY(int(taken.size()) <= StopAt);
    for (int i = 0; i < int(taken.size()); ++i)
        QCOMPARE(taken.at(size_t(i)), i);
    // A page thread looks for a stop before each page it starts: only the
    // pages under way when it came may still be written.
    QVERIFY(startedAfterStop.load() <= Threads);
}

QUILLORA_TEST_GUILESS_MAIN(TestPageWritingThreads)
#include "tst_pagewritingthreads.moc"
