#include "core/foundation/asynchronousimage.h"

#include "core/foundation/asyncimagefactory.h"
#include "core/foundation/graphicsutils.h"

#include <QAtomicInt>
#include <QFile>
#include <QMutexLocker>

namespace {

QAtomicInt threadsEnabledSwitch(1);

} // namespace

AsynchronousImage::AsynchronousImage(QObject *parent)
    : QObject(parent)
{
}

AsynchronousImage::~AsynchronousImage()
{
    withdraw();
}

void AsynchronousImage::load(const ImageLoadRequest &request, bool asynchronous)
{
    disconnect(this, &AsynchronousImage::loaded, nullptr, nullptr);
    startLoad(request, asynchronous);
}

void AsynchronousImage::startLoad(const ImageLoadRequest &request, bool asynchronous)
{
    {
        QMutexLocker locker(&m_requestLock);
        m_request = request;
        ++m_serial; // any result still coming for an older request is dropped
    }

    if (!QFile::exists(request.sourcePath())) {
        withdraw();
        setResult(QImage(), QImage());
        return;
    }
    if (asynchronous && threadsEnabled()) {
        AsyncImageFactory::instance()->enqueue(this);
        return;
    }

    withdraw();
    ImageLoadRequest decoded = request;
    QImage image;
    decoded.load(&image, nullptr);
    {
        QMutexLocker locker(&m_requestLock);
        m_request = decoded;
    }
    setResult(image, image);
}

QImage AsynchronousImage::loadNow(const ImageLoadRequest &request)
{
    ImageLoadRequest decoded = request;
    QImage image;
    decoded.load(&image, nullptr);
    QMutexLocker locker(&m_requestLock);
    m_request = decoded;
    return image;
}

void AsynchronousImage::setResult(const QImage &image, const QImage &pixmapSource)
{
    m_image = image;
    m_pixmap = GraphicsUtils::canMakePixmaps() ? QPixmap::fromImage(pixmapSource) : QPixmap();
    emit image_loaded(this, image);
    emit image_loaded(image);
    emit loaded(image.isNull() ? 1 : 0);
}

void AsynchronousImage::clear()
{
    m_pixmap = QPixmap();
    m_image = QImage();
    {
        QMutexLocker locker(&m_requestLock);
        ++m_serial;
    }
    withdraw();
}

bool AsynchronousImage::threadsEnabled()
{
    return threadsEnabledSwitch.loadRelaxed() != 0;
}

void AsynchronousImage::setThreadsEnabled(bool enabled)
{
    threadsEnabledSwitch.storeRelaxed(enabled ? 1 : 0);
}

ImageLoadRequest AsynchronousImage::queuedRequest(quint64 *serial)
{
    QMutexLocker locker(&m_requestLock);
    *serial = m_serial;
    return m_request;
}

bool AsynchronousImage::isCurrent(quint64 serial)
{
    QMutexLocker locker(&m_requestLock);
    return m_serial == serial;
}

void AsynchronousImage::deliver(const ImageLoadRequest &request, const QImage &image,
                                quint64 serial)
{
    {
        QMutexLocker locker(&m_requestLock);
        if (serial != m_serial)
            return;
        m_request = request;
    }
    setResult(image, image);
}

void AsynchronousImage::withdraw()
{
    if (AsyncImageFactory *factory = AsyncImageFactory::existing())
        factory->remove(this);
}
