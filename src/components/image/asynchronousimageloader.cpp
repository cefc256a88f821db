#include "components/image/asynchronousimageloader.h"

#include "core/foundation/imageorientation.h"

#include <QFile>
#include <QImageReader>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

QSize scaledUp(const QSize &size, qreal scale)
{
    return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

} // namespace

AsynchronousImageLoader::AsynchronousImageLoader(const QString &path)
    : m_path(path)
{
}

AsynchronousImageLoader::AsynchronousImageLoader(const QString &path, const QSize &shown,
                                                 qreal scale,
                                                 std::shared_ptr<std::atomic_bool> cancelled)
    : m_path(path)
    , m_shown(shown)
    , m_scale(scale)
    , m_cancelled(std::move(cancelled))
{
}

AsynchronousImageLoader::~AsynchronousImageLoader() = default;

void AsynchronousImageLoader::run()
{
    if (m_path.isEmpty())
        return;
    if (m_cancelled && *m_cancelled) {
        emit completedFinal(QImage(), QSize());
        return;
    }
    emit completedFinal(read(m_path, m_shown, m_scale), QSize());
}

QImage AsynchronousImageLoader::read(const QString &path, const QSize &shown, qreal scale)
{
    // Opened once: the orientation is read from the header, then the
    // picture from the start, turned by the one rule every reader of the
    // program follows.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const ImageOrientation::Transformations orientation = ImageOrientation::ofJpeg(&file);
    if (!file.seek(0))
        return QImage();
    QImageReader reader(&file);
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    // The toolkit's reader decodes the whole picture before it scales it.
    if (full.isValid()
        && !PictureDecodingBound::admits(path, ImageOrientation::shownSize(full, orientation),
                                         full))
        return QImage();

    QSize target = shown;
    qreal used = 1;
    const bool sized = shown.width() > 0 && shown.height() > 0;
    if (sized) {
        // The reader scales the file as it is stored, before it is turned.
        const bool turned = ImageOrientation::swapsSides(orientation);
        const QSize upright = ImageOrientation::shownSize(full, orientation);
        // Finer than shown only as far as the file's own pixels reach.
        used = std::max(1.0, scale);
        qreal reach = used;
        if (upright.isValid()) {
            reach = std::min(qreal(upright.width()) / shown.width(),
                             qreal(upright.height()) / shown.height());
            used = std::clamp(reach, 1.0, used);
        }
        target = scaledUp(shown, used);
        // Read larger than shown, where the file holds it, and scaled down
        // once: a file scaled as it is read alone comes out blurred.
        const qreal finer = std::clamp(reach / used, 1.0, qreal(Oversampling));
        QSize read = scaledUp(target, finer);
        if (turned)
            read.transpose();
        reader.setScaledSize(read);
    }

    QImage image = ImageOrientation::applied(reader.read(), orientation);
    if (image.isNull())
        return QImage();
    if (sized && image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(used);
    return image;
}
