#include "core/foundation/asyncimagefactory.h"

#include "core/foundation/asynchronousimage.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPointer>

namespace {

QPointer<AsyncImageFactory> &factoryPointer()
{
    static QPointer<AsyncImageFactory> factory;
    return factory;
}

} // namespace

AsyncImageFactory::AsyncImageFactory(QObject *parent)
    : QThread(parent)
{
}

AsyncImageFactory::~AsyncImageFactory()
{
    {
        QMutexLocker locker(&m_lock);
        m_stop = true;
        m_condition.wakeOne();
    }
    wait();
}

AsyncImageFactory *AsyncImageFactory::instance()
{
    static bool postRoutineAdded = false;
    if (!postRoutineAdded) {
        postRoutineAdded = true;
        qAddPostRoutine(&AsyncImageFactory::release);
    }
    QPointer<AsyncImageFactory> &factory = factoryPointer();
    if (!factory)
        factory = new AsyncImageFactory;
    return factory;
}

void AsyncImageFactory::release()
{
    AsyncImageFactory *factory = factoryPointer();
    if (!factory)
        return;
    // At application exit no event loop will run a deferred deletion.
    if (QCoreApplication::closingDown())
        delete factory;
    else
        factory->deleteLater();
}

AsyncImageFactory *AsyncImageFactory::existing()
{
    return factoryPointer();
}

void AsyncImageFactory::enqueue(AsynchronousImage *image)
{
    QMutexLocker locker(&m_lock);
    if (!m_queue.contains(image))
        m_queue.append(image);
    if (isRunning()) {
        m_wake = true;
        m_condition.wakeOne();
    } else {
        start(QThread::LowPriority);
    }
}

void AsyncImageFactory::remove(AsynchronousImage *image)
{
    QMutexLocker locker(&m_lock);
    m_queue.removeAll(image);
}

void AsyncImageFactory::run()
{
    for (;;) {
        AsynchronousImage *current = nullptr;
        ImageLoadRequest request;
        quint64 serial = 0;
        {
            QMutexLocker locker(&m_lock);
            if (m_stop)
                return;
            if (!m_queue.isEmpty()) {
                current = m_queue.first();
                request = current->queuedRequest(&serial);
            }
        }

        if (current) {
            // The image stays queued while it is decoded, so that clear() or
            // its destructor can withdraw it meanwhile.
            QImage image;
            request.load(&image, nullptr);

            QMutexLocker locker(&m_lock);
            // An image queued again with a newer request keeps its place and
            // is decoded again; only the result of its newest request reaches it.
            if (m_queue.contains(current) && current->isCurrent(serial)) {
                m_queue.removeOne(current);
                // Stored and reported in the image's own thread, where its
                // pixmap can be made; dropped if the image is gone by then.
                QMetaObject::invokeMethod(
                    current,
                    [current, request, image, serial] { current->deliver(request, image, serial); },
                    Qt::QueuedConnection);
            }
        }

        QMutexLocker locker(&m_lock);
        if (!m_queue.isEmpty())
            continue;
        if (m_stop)
            return;
        if (!m_wake)
            m_condition.wait(&m_lock);
        m_wake = false;
    }
}
