#pragma once

#include "core/foundation/imageloadrequest.h"

#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QThread>

#include <functional>

// Loads one image request at a time in a thread of its own and reports with
// loaded(). A request made while a load runs waits, replacing any request
// already waiting; across the process only one such worker decodes at a time,
// and loaders that find another one busy check again every 100 ms.
class AsyncImage : public QThread
{
    Q_OBJECT

public:
    explicit AsyncImage(QObject *parent = nullptr);
    ~AsyncImage() override;

    // Loads request and reports it through loaded() to receiver's slot alone,
    // connected when the request starts (the receiver of a request replaced
    // before it started never hears). A synchronous load reports before it
    // returns and must not be made while this loader's own worker runs.
    template<typename Receiver, typename Slot>
    void load(const ImageLoadRequest &request, Receiver *receiver, Slot slot, bool asynchronous)
    {
        const QPointer<Receiver> guarded(receiver);
        load(request, Listener([guarded, slot](AsyncImage *loader) {
                 if (guarded)
                     connect(loader, &AsyncImage::loaded, guarded.data(), slot);
             }), asynchronous);
    }
    // The same with no receiver.
    void load(const ImageLoadRequest &request, bool asynchronous);

    // Both wait for a running decode to end.
    const QPixmap &pixmap();
    const ImageLoadRequest &request();

    void setAutoDelete(bool on);
    void cancel();

signals:
    void loaded();

public slots:
    void traitementFinished();
    void reload();
    void retry();

protected:
    void run() override;

private:
    // Connects loaded() to the receiver of a request; empty for none.
    using Listener = std::function<void(AsyncImage *)>;

    void load(const ImageLoadRequest &request, const Listener &listener, bool asynchronous);
    void setRequest(const ImageLoadRequest &request, const Listener &listener);
    void scheduleRetry();

    ImageLoadRequest m_request;
    QMutex m_lock;
    ImageLoadRequest m_pendingRequest;
    Listener m_listener;
    bool m_hasPending = false;
    QPixmap m_pixmap;
    QImage m_image;
    bool m_autoDelete = false;
    bool m_aborted = false;

    // This loader's start is in the process-wide count and its end not yet handled.
    bool m_counted = false;
    // Raised by every load(): a re-check scheduled for an older request is dropped.
    quint64 m_requestSerial = 0;
};
