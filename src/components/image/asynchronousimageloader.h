#pragma once

#include "core/foundation/picturedecodingbound.h"

#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

// Reads one picture file on a thread of the global pool, at the size it is
// shown and turned upright as its orientation asks, and hands the picture,
// ready for painting, back by a signal. Used once: the pool deletes it
// after run().
class AsynchronousImageLoader : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // The whole picture, as the file holds it.
    explicit AsynchronousImageLoader(const QString &path);
    // The picture stretched to shown (in pixels of the page) at scale
    // device pixels per pixel: read at that size, never finer than the
    // file itself holds (but at least at shown). A loader whose cancelled
    // flag is set when it starts reads nothing and emits a null picture.
    AsynchronousImageLoader(const QString &path, const QSize &shown, qreal scale,
                            std::shared_ptr<std::atomic_bool> cancelled = nullptr);
    ~AsynchronousImageLoader() override;

    // Decodes the file and emits completedFinal() once, with a null image
    // when the file cannot be read; emits nothing for an empty path.
    void run() override;

    // What run() reads, in the calling thread. The picture's device pixel
    // ratio is the scale it was read at.
    static QImage read(const QString &path, const QSize &shown, qreal scale);

    // A picture is read up to this many times finer than it is shown, then
    // scaled down: as sharp as the whole file scaled down.
    static constexpr int Oversampling = 4;
    // Pictures of more pixels than this are not read: the editor would need
    // them whole in memory for a moment.
    static constexpr qint64 MaximumPixels = PictureDecodingBound::MaximumPixels;

signals:
    // size is always invalid.
    void completedFinal(QImage image, QSize size);

private:
    const QString m_path;
    const QSize m_shown;
    const qreal m_scale = 1;
    const std::shared_ptr<std::atomic_bool> m_cancelled;
};
