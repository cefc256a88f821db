/*
 * Works out which double and triple density copies of a published picture its source can supply,
 * and names them for the page. The sizes come in a fixed order: sourcePart applies crop and turn
 * to the source size, shownSize derives the 1x size from that part, and available compares the
 * two. variant turns a record into the record of one denser copy, and srcset lists the addresses
 * of those copies after the 1x one. The functions keep no state, and an invalid QSize carries
 * "unknown" from one step to the next.
 */
#include "model/resources/imagedensityvariants.h"

#include "core/foundation/graphicsutils.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/foundation/imageorientation.h"
#include "model/output/htmlelementtemplatecontext.h"

#include <QImageReader>

#include <cmath>

QList<int> ImageDensityVariants::densities()
{
    return {2, 3};
}

QSize ImageDensityVariants::sourcePart(const QSize &sourceSize,
                                       const ImageCropSettings &settings)
{
    if (sourceSize.width() <= 0 || sourceSize.height() <= 0)
        return QSize();
    QSize part = sourceSize;
    const QRectF crop = settings.crop();
    if (crop.width() > 0 && crop.height() > 0) {
        // The crop is in percent of the source; the copy never reaches
        // beyond the source's own pixels.
        part = QSize(int(std::floor(sourceSize.width() * std::min(crop.width(), 100.0) / 100.0)),
                     int(std::floor(sourceSize.height() * std::min(crop.height(), 100.0) / 100.0)));
    }
    // Brings negative turns into 0 to 359, since the settings keep the sign: -90 becomes 270 and
    // so swaps width and height like 90 does.
    const int turn = ((settings.rotation() % 360) + 360) % 360;
    if (turn == 90 || turn == 270)
        part.transpose();
    // Rounding down can leave nothing: 1 percent of a 50 pixel width is 0, which is reported as
    // invalid.
    return part.width() > 0 && part.height() > 0 ? part : QSize();
}

QSize ImageDensityVariants::shownSize(const QSize &sourcePart, const ImageCropSettings &settings)
{
    const QSize target = settings.size();
    if (!sourcePart.isValid() || sourcePart.isEmpty() || target.width() <= 0
        || target.height() <= 0)
        return QSize();
    // Both modes fill the target exactly, so the target is the shown size. A new ImageCropSettings
    // has mode 0, Qt::IgnoreAspectRatio, and ends here too.
    if (settings.aspectRatioMode() == Qt::KeepAspectRatioByExpanding
        || settings.aspectRatioMode() == Qt::IgnoreAspectRatio)
        return target;
    QSize shown = sourcePart;
    GraphicsUtils::fitSize(shown, target);
    return shown;
}

QList<int> ImageDensityVariants::available(const QSize &sourcePart, const QSize &shown)
{
    QList<int> found;
    // An empty shown size has to stop here, because 0 times any density would pass the test below.
    if (!sourcePart.isValid() || !shown.isValid() || shown.isEmpty())
        return found;
    for (int density : densities()) {
        // Both sides must fit. A 500x400 part shown at 200x160 gives 2 (400x320) but not 3 (600 is
        // wider than 500). The 64-bit product cannot overflow for large sizes.
        if (qint64(shown.width()) * density <= sourcePart.width()
            && qint64(shown.height()) * density <= sourcePart.height())
            found.append(density);
    }
    return found;
}

QList<int> ImageDensityVariants::available(const ImagePublicationRecord &record,
                                           const WebProject *project)
{
    const QString path = record.resourcePath(project);
    // A copy is named after the record's own published name.
    if (path.isEmpty() || record.publishedImage().isEmpty())
        return {};
    // The header alone, as the picture is shown: it is read when its
    // copies are built.
    const QSize upright =
        ImageOrientation::shownSize(QImageReader(path).size(), ImageOrientation::ofFile(path));
    const QSize part = sourcePart(upright, record.transformation());
    return available(part, shownSize(part, record.transformation()));
}

ImagePublicationRecord ImageDensityVariants::variant(const ImagePublicationRecord &record,
                                                     int density)
{
    ImagePublicationRecord copy = record;
    ImageCropSettings settings = record.transformation();
    settings.setSize(settings.size() * density);
    // The copy of the record, not the record: its id stays the record's.
    copy.transformation() = settings;
    const QString name = record.publishedImage();
    // Without a slash the index is -1, so left(0) is empty and mid(0) is the whole name: "a.jpg"
    // becomes "2x_a.jpg", and "img/a.jpg" becomes "img/2x_a.jpg".
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    copy.setPublishedImage(name.left(slash + 1) + QString::number(density)
                           + QStringLiteral("x_") + name.mid(slash + 1));
    return copy;
}

QString ImageDensityVariants::srcset(const ImagePublicationRecord &record,
                                     const QList<int> &densities,
                                     const HTMLElementTemplateContext *context)
{
    if (densities.isEmpty() || !context || context->isInternalPreview()
        || record.publishedImage().isEmpty())
        return QString();
    QString value = record.publishedUrl(context) + QStringLiteral(" 1x");
    for (int density : densities)
        value += QStringLiteral(", ") + variant(record, density).publishedUrl(context)
                 + QLatin1Char(' ') + QString::number(density) + QLatin1Char('x');
    // Escaped once, over the finished list, so the addresses must go in unescaped.
    return HtmlCssHelpers::toHtmlEntities(value, false);
}
