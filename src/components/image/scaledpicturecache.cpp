/*
 * Hands out decoded pictures by key, reading each key once however many components ask for it. A
 * request either answers from a finished entry or joins the entry's waiters; startReads moves
 * queued keys to the thread pool, and finished delivers the result and starts the next read. A
 * deferred clean-up drops what nobody holds or waits for. Entries, queue and counter have no lock,
 * so all of this has to stay in the cache's own thread.
 */
#include "components/image/scaledpicturecache.h"

#include "components/image/asynchronousimageloader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

ScaledPictureCache::ScaledPictureCache()
    : QObject(QCoreApplication::instance())
{
}

ScaledPictureCache::~ScaledPictureCache() = default;

ScaledPictureCache &ScaledPictureCache::instance()
{
    // Guarded: the cache goes with the application object, and a later
    // application gets a new one.
    static QPointer<ScaledPictureCache> cache;
    if (!cache)
        cache = new ScaledPictureCache;
    return *cache;
}

QString ScaledPictureCache::keyOf(const QString &path, const QSize &shown, qreal scale)
{
    // The file's stamp is part of the key: a file replaced under the same
    // name is read afresh.
    const QFileInfo file(path);
    // The path is filled in last on purpose: a file name containing something like "%1" would
    // otherwise be altered by a later arg call. A 200 by 100 picture at scale 2 gives
    // "stamp|size|200x100@2|path".
    return QStringLiteral("%1|%2|%3x%4@%5|%6")
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.size())
        .arg(shown.width())
        .arg(shown.height())
        .arg(scale)
        .arg(path);
}

void ScaledPictureCache::request(const QString &path, const QSize &shown, qreal scale,
                                 QObject *context, Receiver done)
{
    const QString key = keyOf(path, shown, scale);
    auto found = m_entries.find(key);
    if (found != m_entries.end() && found->read) {
        // The copy shares the pixels and travels with the queued call, so a clean-up running
        // before delivery sees the picture as held and keeps the entry.
        const QImage picture = found->picture;
        QMetaObject::invokeMethod(
            context, [done, picture] { done(picture); }, Qt::QueuedConnection);
        return;
    }
    if (found == m_entries.end()) {
        Entry entry;
        entry.path = path;
        entry.shown = shown;
        entry.scale = scale;
        found = m_entries.insert(key, entry);
        m_queue.append(key);
    }
    found->waiters.append({context, std::move(done)});
    startReads();
    scheduleCleanUp();
}

void ScaledPictureCache::scheduleCleanUp()
{
    // Once the events of the moment have run: a page opening asks for
    // hundreds of pictures in a row.
    if (m_cleanUpScheduled)
        return;
    m_cleanUpScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_cleanUpScheduled = false;
        dropUnused();
    });
}

bool ScaledPictureCache::isAwaited(const Entry &entry)
{
    return std::any_of(entry.waiters.cbegin(), entry.waiters.cend(),
                       [](const Waiter &waiter) { return waiter.context; });
}

// With five new keys, three reads start and two keys wait until finished calls this again. Keys
// whose entry has gone or has already started are skipped, and entries without a living receiver
// are dropped unread.
void ScaledPictureCache::startReads()
{
    while (m_running < MaximumReads && !m_queue.isEmpty()) {
        const QString key = m_queue.takeFirst();
        auto found = m_entries.find(key);
        if (found == m_entries.end() || found->started)
            continue;
        if (!isAwaited(*found)) {
            m_entries.erase(found);
            continue;
        }
        found->started = true;
        ++m_running;
        auto *loader =
            new AsynchronousImageLoader(found->path, found->shown, found->scale, found->cancelled);
        // The cache is the receiver, so finished runs in its thread even when the signal comes
        // from a pool thread.
        connect(loader, &AsynchronousImageLoader::completedFinal, this,
                [this, key](const QImage &picture, const QSize &) { finished(key, picture); });
        QThreadPool::globalInstance()->start(loader);
    }
}

void ScaledPictureCache::finished(const QString &key, const QImage &picture)
{
    --m_running;
    auto found = m_entries.find(key);
    if (found != m_entries.end()) {
        // The old flag stays set for good, hence a fresh one for the new read, which goes to the
        // front of the queue.
        if (*found->cancelled && picture.isNull() && isAwaited(*found)) {
            // Given up while nobody waited, asked for again since: read anew.
            found->cancelled = std::make_shared<std::atomic_bool>(false);
            found->started = false;
            m_queue.prepend(key);
        } else {
            found->read = true;
            found->picture = picture;
            // Copied because a receiver may call request, and inserting into the hash can
            // invalidate found.
            const QList<Waiter> waiters = found->waiters;
            found->waiters.clear();
            for (const Waiter &waiter : waiters) {
                if (waiter.context)
                    waiter.done(picture);
            }
        }
    }
    startReads();
    scheduleCleanUp();
}

void ScaledPictureCache::dropUnused()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->read) {
            // Held by the cache alone (or nothing to hold).
            if (entry->picture.isNull() || entry->picture.isDetached()) {
                entry = m_entries.erase(entry);
                continue;
            }
        } else {
            entry->waiters.erase(std::remove_if(entry->waiters.begin(), entry->waiters.end(),
                                                [](const Waiter &waiter) { return !waiter.context; }),
                                 entry->waiters.end());
            if (entry->waiters.isEmpty()) {
                *entry->cancelled = true;
                // A started read keeps its entry until finished arrives, so a new request in the
                // meantime joins it instead of starting a second read.
                if (!entry->started) {
                    m_queue.removeAll(entry.key());
                    entry = m_entries.erase(entry);
                    continue;
                }
            }
        }
        ++entry;
    }
}
