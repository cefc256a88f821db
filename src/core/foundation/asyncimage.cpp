#include "core/foundation/asyncimage.h"

#include "core/foundation/graphicsutils.h"

#include <QMutexLocker>
#include <QTimer>

namespace {

// The number of AsyncImage loads started and not yet finished, all loaders together.
QMutex &runningWorkersLock()
{
    static QMutex lock;
    return lock;
}

int runningWorkers = 0;

constexpr int RetryIntervalMs = 100;

} // namespace

AsyncImage::AsyncImage(QObject *parent)
    : QThread(parent)
{
    connect(this, &QThread::finished, this, &AsyncImage::traitementFinished);
}

AsyncImage::~AsyncImage()
{
    {
        QMutexLocker locker(&m_lock);
        m_aborted = true;
    }
    wait();
    if (m_counted) {
        QMutexLocker locker(&runningWorkersLock());
        --runningWorkers;
    }
}

void AsyncImage::load(const ImageLoadRequest &request, bool asynchronous)
{
    load(request, Listener(), asynchronous);
}

void AsyncImage::load(const ImageLoadRequest &request, const Listener &listener, bool asynchronous)
{
    ++m_requestSerial;

    if (!asynchronous) {
        m_aborted = false;
        setRequest(request, listener);
        {
            QMutexLocker locker(&runningWorkersLock());
            ++runningWorkers;
        }
        m_counted = true;
        run();
        traitementFinished();
        return;
    }

    if (isRunning()) {
        m_pendingRequest = request;
        m_hasPending = true;
        m_listener = listener;
        return;
    }

    m_hasPending = false;
    QMutexLocker locker(&runningWorkersLock());
    if (runningWorkers <= 0) {
        m_aborted = false;
        setRequest(request, listener);
        ++runningWorkers;
        m_counted = true;
        locker.unlock();
        start(QThread::InheritPriority);
    } else {
        locker.unlock();
        m_pendingRequest = request;
        m_listener = listener;
        scheduleRetry();
    }
}

const QPixmap &AsyncImage::pixmap()
{
    { QMutexLocker locker(&m_lock); }
    return m_pixmap;
}

const ImageLoadRequest &AsyncImage::request()
{
    { QMutexLocker locker(&m_lock); }
    return m_request;
}

void AsyncImage::setAutoDelete(bool on)
{
    QMutexLocker locker(&m_lock);
    m_autoDelete = on;
}

void AsyncImage::cancel()
{
    QMutexLocker locker(&m_lock);
    m_hasPending = false;
    m_aborted = true;
    m_pixmap = QPixmap();
    m_request = ImageLoadRequest();
}

void AsyncImage::traitementFinished()
{
    m_pixmap = GraphicsUtils::canMakePixmaps() ? QPixmap::fromImage(m_image) : QPixmap();
    m_image = QImage();
    {
        QMutexLocker locker(&runningWorkersLock());
        --runningWorkers;
    }
    m_counted = false;

    if (!m_hasPending || m_aborted) {
        emit loaded();
        if (m_autoDelete)
            deleteLater();
    } else {
        reload();
    }
}

void AsyncImage::reload()
{
    m_hasPending = false;
    load(m_pendingRequest, m_listener, true);
}

void AsyncImage::retry()
{
    if (m_aborted)
        return;
    QMutexLocker locker(&runningWorkersLock());
    const bool free = runningWorkers <= 0;
    locker.unlock();
    if (free)
        load(m_pendingRequest, m_listener, true);
    else
        scheduleRetry();
}

void AsyncImage::run()
{
    QMutexLocker locker(&m_lock);
    QImage image;
    if (m_request.load(&image, nullptr))
        m_image = image;
}

void AsyncImage::setRequest(const ImageLoadRequest &request, const Listener &listener)
{
    m_request = request;
    m_listener = listener;
    disconnect(this, &AsyncImage::loaded, nullptr, nullptr);
    if (listener)
        listener(this);
}

void AsyncImage::scheduleRetry()
{
    // Only the newest waiting request keeps checking: a check scheduled for
    // an older one would otherwise start it again and report it over the newer.
    const quint64 serial = m_requestSerial;
    QTimer::singleShot(RetryIntervalMs, this, [this, serial] {
        if (serial == m_requestSerial)
            retry();
    });
}
