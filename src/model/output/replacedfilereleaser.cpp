#include "model/output/replacedfilereleaser.h"

#include <unistd.h>

namespace {

// The files handed over before a waiting thread is woken: every wake-up
// costs the thread that hands a file over its processor for a moment, which
// on a single processor adds up over a site's pages.
constexpr size_t FilesPerWakeUp = 32;
// The files a thread takes from the queue at once: fewer turns at the
// lock, while the other threads still find files to take.
constexpr size_t FilesPerTake = 4;

} // namespace

ReplacedFileReleaser::ReplacedFileReleaser(int threadCount)
    : m_threadCount(threadCount > 0 ? threadCount : 1)
{
}

ReplacedFileReleaser::~ReplacedFileReleaser()
{
    finish();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_queued.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void ReplacedFileReleaser::release(const QByteArray &path)
{
    if (path.isEmpty())
        return;
    bool wake = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(path);
        if (m_queue.size() % FilesPerWakeUp == 0) {
            if (m_waiting == 0 && m_threads.size() < size_t(m_threadCount))
                m_threads.emplace_back(&ReplacedFileReleaser::work, this);
            wake = m_waiting > 0;
        }
    }
    if (wake)
        m_queued.notify_one();
}

void ReplacedFileReleaser::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_queue.empty() && m_removing == 0)
        return;
    // Files too few to wake a thread for are removed now.
    if (m_threads.empty())
        m_threads.emplace_back(&ReplacedFileReleaser::work, this);
    m_draining = true;
    m_queued.notify_all();
    m_idle.wait(lock, [this] { return m_queue.empty() && m_removing == 0; });
    m_draining = false;
}

int ReplacedFileReleaser::releasedCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_released;
}

void ReplacedFileReleaser::work()
{
    // The thread keeps the ordinary policy: it mostly waits for the disk,
    // and each time the disk is done it needs the processor for a moment
    // to hand it the next file. As SCHED_BATCH it would not get it from a
    // busy page thread until that one's turn ended, and removed files ten
    // times more slowly while the pages are written.
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_waiting;
        m_queued.wait(lock, [this] {
            return m_stopping || m_queue.size() >= FilesPerWakeUp
                   || (m_draining && !m_queue.empty());
        });
        --m_waiting;
        if (m_queue.empty()) {
            if (m_stopping)
                return;
            // Woken by finish() for files that the other threads took
            // first: the thread stays for the files to come.
            continue;
        }
        std::vector<QByteArray> taken;
        taken.reserve(FilesPerTake);
        while (!m_queue.empty()) {
            while (!m_queue.empty() && taken.size() < FilesPerTake) {
                taken.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            }
            const int count = int(taken.size());
            m_removing += count;
            lock.unlock();
            // Gone already (a clean-up came first) is as good as removed.
            for (const QByteArray &path : taken)
                ::unlink(path.constData());
            taken.clear();
            lock.lock();
            m_removing -= count;
            m_released += count;
        }
        if (m_removing == 0)
            m_idle.notify_all();
    }
}
