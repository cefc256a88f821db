#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// The pictures the page editor shows, read at the size they are shown: one
// decoded copy per file, size and scale, shared by every component that
// shows it, kept while one of them holds it. Reading runs on the global
// thread pool, a few files at a time, the rest waiting their turn in the
// order they were asked for; a file changed since it was read is read
// again. It lives in the GUI thread, with the application.
class ScaledPictureCache : public QObject
{
    Q_OBJECT

public:
    // At most this many files are read at once: each holds its file's
    // decoded pixels for a moment.
    static constexpr int MaximumReads = 3;

    static ScaledPictureCache &instance();
    ~ScaledPictureCache() override;

    using Receiver = std::function<void(const QImage &)>;
    // Asks for the picture of the file at path stretched to shown at scale
    // (see AsynchronousImageLoader). done runs later in the GUI thread
    // with it (a null image when the file cannot be read), unless context
    // is gone by then.
    void request(const QString &path, const QSize &shown, qreal scale, QObject *context,
                 Receiver done);

    // Pictures held (read or being read; those nobody holds go once the
    // events of the moment have run), and files being read now.
    int entryCount() const { return m_entries.size(); }
    int readsRunning() const { return m_running; }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        Receiver done;
    };
    struct Entry
    {
        QString path;
        QSize shown;
        qreal scale = 1;
        QImage picture;
        bool read = false;
        bool started = false;
        QList<Waiter> waiters;
        std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
    };

    ScaledPictureCache();
    static QString keyOf(const QString &path, const QSize &shown, qreal scale);
    // Whether a receiver that still exists waits for the entry's picture.
    static bool isAwaited(const Entry &entry);
    void startReads();
    void finished(const QString &key, const QImage &picture);
    // Drops the pictures nobody holds, and gives up reads nobody waits for.
    void dropUnused();
    void scheduleCleanUp();

    QHash<QString, Entry> m_entries;
    // Keys in the order they were asked for, for the reads not started yet.
    QList<QString> m_queue;
    int m_running = 0;
    bool m_cleanUpScheduled = false;
};
