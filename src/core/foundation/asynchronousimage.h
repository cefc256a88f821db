#pragma once

#include "core/foundation/imageloadrequest.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QVariant>

// One image that a widget holds: its request, the decoded image and a pixmap
// of it. Loads at once or through the process's single image worker
// (AsyncImageFactory), and reports in its own thread through its signals.
class AsynchronousImage : public QObject
{
    Q_OBJECT

public:
    explicit AsynchronousImage(QObject *parent = nullptr);
    ~AsynchronousImage() override;

    // Loads request and reports it through loaded() to receiver's slot alone
    // (an earlier load's receiver no longer hears). A missing file is
    // reported before load() returns.
    template<typename Receiver, typename Slot>
    void load(const ImageLoadRequest &request, Receiver *receiver, Slot slot, bool asynchronous)
    {
        disconnect(this, &AsynchronousImage::loaded, nullptr, nullptr);
        if (receiver)
            connect(this, &AsynchronousImage::loaded, receiver, slot);
        startLoad(request, asynchronous);
    }
    // The same with no receiver.
    void load(const ImageLoadRequest &request, bool asynchronous);
    // Decodes at once; the request then holds the original size and the CRC.
    // Keeps no image or pixmap and emits nothing.
    QImage loadNow(const ImageLoadRequest &request);
    void setResult(const QImage &image, const QImage &pixmapSource);
    // Drops the result and any background load still to come.
    void clear();

    ImageLoadRequest &request() { return m_request; }
    const QPixmap &pixmap() const { return m_pixmap; }
    const QImage &image() const { return m_image; }
    void setData(const QVariant &data) { m_data = data; }
    QVariant data() const { return m_data; }

    static bool threadsEnabled();
    static void setThreadsEnabled(bool enabled);

signals:
    // 0: an image was obtained; 1: none.
    void loaded(int status);
    void image_loaded(QImage image);
    void image_loaded(const AsynchronousImage *source, QImage image);

private:
    friend class AsyncImageFactory;

    void startLoad(const ImageLoadRequest &request, bool asynchronous);

    // The worker's side, called under the factory's lock: the request to
    // decode and the serial that names it.
    ImageLoadRequest queuedRequest(quint64 *serial);
    bool isCurrent(quint64 serial);
    // In this object's thread: takes a background result unless a newer load
    // or a clear() came in between.
    void deliver(const ImageLoadRequest &request, const QImage &image, quint64 serial);
    void withdraw();

    QVariant m_data;
    QPixmap m_pixmap;
    QImage m_image;
    ImageLoadRequest m_request;

    // Guards m_request and m_serial against the worker's copy.
    QMutex m_requestLock;
    quint64 m_serial = 0;
};
