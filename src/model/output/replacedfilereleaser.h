#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Removes, on threads of its own, the old files that generated files took
// the place of. Removing a file gives its blocks back to the file system,
// and some make the remover wait for that: an ext4 mounted with "discard"
// and without a journal waits for the disk to release every block. Handed
// over here, the old files cost the threads that write the pages nothing.
//
// A file handed over is no part of the site any more: it lies under a
// hidden temporary name beside the file that replaced it, and removing it
// is all that is left to do. One left behind by a crash is such a name,
// which the next run's clean-up removes.
//
// Its methods may be called from any thread.
class ReplacedFileReleaser
{
public:
    // At most threadCount threads remove files at once. A thread more
    // starts only while every one is busy: a file system that releases
    // files quickly keeps one, and one that makes the remover wait gets
    // more, whose waits overlap.
    explicit ReplacedFileReleaser(int threadCount = 16);
    // Removes what is still handed over, then ends its threads.
    ~ReplacedFileReleaser();

    ReplacedFileReleaser(const ReplacedFileReleaser &) = delete;
    ReplacedFileReleaser &operator=(const ReplacedFileReleaser &) = delete;

    // Queues the file at path (encoded) for removal; the threads start
    // with the first file.
    void release(const QByteArray &path);
    // Returns once every file handed over so far is removed.
    void finish();
    // Files removed so far.
    int releasedCount() const;

private:
    void work();

    const int m_threadCount;
    mutable std::mutex m_mutex;
    std::condition_variable m_queued;
    std::condition_variable m_idle;
    std::deque<QByteArray> m_queue;
    // Files taken from the queue and being removed.
    int m_removing = 0;
    int m_released = 0;
    // Threads waiting for files.
    int m_waiting = 0;
    // finish() waits for the queue to empty.
    bool m_draining = false;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
