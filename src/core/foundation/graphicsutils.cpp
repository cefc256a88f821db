/*
 * Converts colours to and from hex text, recolours, blurs and composes images, and builds paths
 * and geometry, keeping no state between calls. Tinting, lightening and blurring first bring the
 * caller's image to 32 bits per pixel and then rewrite its pixels in place. Rounded shapes come
 * from two path builders, one fed with the straight fractions of the sides and one with corner
 * radii, and the drawing methods pass such paths to the caller's painter. A shadow joins several
 * steps: the image is drawn on a padded canvas, its alpha is given to a plain grey image, and that
 * is blurred.
 */
#include "core/foundation/graphicsutils.h"

#include "core/foundation/storedfilewriter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Writes the high four bits first and masks both halves, so 10 gives "0a" and a byte takes two
// digits even when it is small.
void appendHexByte(QString &text, int value)
{
    static const char digits[] = "0123456789abcdef";
    text += QLatin1Char(digits[(value >> 4) & 0xf]);
    text += QLatin1Char(digits[value & 0xf]);
}

int hexPair(const QString &text, int position)
{
    bool ok = false;
    // toInt accepts a sign, so ok can be true for a negative result; the range check in
    // colorFromHex relies on getting that value unchanged.
    const int value = text.midRef(position, 2).toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

QString GraphicsUtils::colorToHex(const QColor &color, bool withAlpha)
{
    if (!color.isValid())
        return QString();
    const QColor rgb = color.toRgb();
    QString text;
    text.reserve(8);
    appendHexByte(text, rgb.red());
    appendHexByte(text, rgb.green());
    appendHexByte(text, rgb.blue());
    if (withAlpha && rgb.alpha() < 255)
        appendHexByte(text, rgb.alpha());
    return text;
}

QColor GraphicsUtils::colorFromHex(const QString &text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    int red = 255;
    int green = 255;
    int blue = 255;
    int alpha = 255;
    if (digits.size() > 5) {
        red = hexPair(digits, 0);
        green = hexPair(digits, 2);
        blue = hexPair(digits, 4);
    }
    // Alpha is read at exactly eight digits: "ff000080" gives red with alpha 128, while seven or
    // nine digits still give the colour but leave alpha at 255.
    if (digits.size() == 8)
        alpha = hexPair(digits, 6);

    // A pair such as "-1" reads as a negative number: such a colour is invalid.
    const auto inRange = [](int v) { return v >= 0 && v <= 255; };
    if (!inRange(red) || !inRange(green) || !inRange(blue) || !inRange(alpha))
        return QColor();
    return QColor(red, green, blue, alpha);
}

namespace {

// The weights add up to 32, so equal channels keep their value (255 * 32 / 32 = 255) and the
// result cannot exceed the largest channel. Pure green gives 255 * 16 / 32 = 127.
int grayValue(int red, int green, int blue)
{
    return (red * 11 + green * 16 + blue * 5) / 32;
}

// A 32-bit image to work on: other depths are converted, keeping alpha.
void ensure32Bit(QImage &image)
{
    // An image that already has 32 bits keeps its format, so its channels may be premultiplied by
    // alpha when the caller reads them.
    if (image.depth() != 32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
}

// Replaces every pixel by the colour the function makes of its opaque RGB,
// keeping the pixel's alpha.
template<typename Function>
void mapOpaqueColours(QImage &image, Function recolour)
{
    if (image.isNull())
        return;
    // Converts even a 32-bit image, because premultiplied channels would reach the function
    // darkened by their alpha. The caller's image keeps this new format afterwards.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The function receives the pixel with its alpha, but the alpha it returns is dropped
            // and the old one written back.
            const QRgb coloured = recolour(line[x]);
            line[x] = qRgba(qRed(coloured), qGreen(coloured), qBlue(coloured), qAlpha(line[x]));
        }
    }
}

// Stack blur over the lowest Channels bytes of every 32-bit pixel (blue,
// green, red, then alpha). With three channels the written pixels are opaque.
template<int Channels>
void stackBlurChannels(QImage &image, int radius)
{
    if (radius < 1 || image.isNull())
        return;
    ensure32Bit(image);

    const int w = image.width();
    const int h = image.height();
    const int wm = w - 1;
    const int hm = h - 1;
    const int stride = image.bytesPerLine() / 4;
    auto *pixels = reinterpret_cast<quint32 *>(image.bits());
    // The window covers the pixel and radius neighbours on both sides, weighted by nearness.
    // Radius 2 gives the weights 1, 2, 3, 2, 1, whose sum 9 is r1 * r1.
    const int div = 2 * radius + 1;
    const int r1 = radius + 1;
    const qint64 divsum = qint64(r1) * r1;

    // Sums reach 255 * divsum; the table turns them into means without a
    // division. Radii too large for a table divide instead.
    constexpr qint64 LargestTable = 1 << 22;
    std::vector<int> table;
    // The limit holds up to radius 127, where divsum is 128 * 128 = 16384 and the table has
    // 4194304 entries. The largest sum, 255 * divsum, is below the table's size, so the lookup
    // stays in range.
    const bool useTable = 256 * divsum <= LargestTable;
    if (useTable) {
        table.resize(size_t(256 * divsum));
        for (qint64 i = 0; i < 256 * divsum; ++i)
            table[size_t(i)] = int(i / divsum);
    }
    auto mean = [&](qint64 sum) {
        return useTable ? table[size_t(sum)] : int(sum / divsum);
    };
    auto channel = [](quint32 pixel, int c) { return int((pixel >> (8 * c)) & 0xff); };

    // The horizontal means are kept here, so that the vertical pass can overwrite the image while
    // still reading unspoilt input.
    std::array<std::vector<int>, Channels> planes;
    for (auto &plane : planes)
        plane.resize(size_t(w) * size_t(h));
    std::vector<int> limits(size_t(std::max(w, h)));
    // A ring holding the window's div pixels. Moving the window replaces one entry and leaves the
    // others in place, so the cost per pixel does not grow with the radius.
    std::vector<std::array<int, Channels>> stack(static_cast<size_t>(div));

    // sum is the weighted total of the window, inSum the plain total of the entries after the
    // centre, and outSum that of the centre and the entries before it. These meanings must hold at
    // the start of each step below.
    std::array<qint64, Channels> sum, inSum, outSum;

    // Horizontal pass: image rows into the planes.
    for (int y = 0; y < h; ++y) {
        sum.fill(0);
        inSum.fill(0);
        outSum.fill(0);
        const quint32 *row = pixels + size_t(y) * size_t(stride);
        for (int i = -radius; i <= radius; ++i) {
            // Positions outside the row repeat its edge pixel, so the weights still add up to
            // divsum at the borders and the edges do not darken.
            const quint32 p = row[std::min(wm, std::max(i, 0))];
            auto &entry = stack[size_t(i + radius)];
            const int weight = r1 - std::abs(i);
            for (int c = 0; c < Channels; ++c) {
                entry[c] = channel(p, c);
                sum[c] += qint64(entry[c]) * weight;
                if (i > 0)
                    inSum[c] += entry[c];
                else
                    outSum[c] += entry[c];
            }
        }
        // Index of the centre entry in the ring; the oldest entry lies radius places before it,
        // wrapping round.
        int stackPointer = radius;
        for (int x = 0; x < w; ++x) {
            const size_t index = size_t(y) * size_t(w) + size_t(x);
            for (int c = 0; c < Channels; ++c) {
                // Radius 1 over 10, 20, 30 starts with the window 10, 10, 20: sum 10 + 2 * 10 + 20
                // = 50, inSum 20, outSum 20, mean 50 / 4 = 12. Then sum drops by outSum to 30, 30
                // enters and makes inSum 50, and sum becomes 80, so the next mean is 20.
                planes[c][index] = mean(sum[c]);
                sum[c] -= outSum[c];
            }
            // The oldest entry must leave outSum before its slot is reused for the pixel that
            // enters the window.
            auto *entry = &stack[size_t((stackPointer - radius + div) % div)];
            for (int c = 0; c < Channels; ++c)
                outSum[c] -= (*entry)[c];
            if (y == 0)
                limits[size_t(x)] = std::min(x + radius + 1, wm);
            // limits holds the column of the entering pixel, capped at the last one. It depends on
            // x alone, so the first row fills it for all rows.
            const quint32 p = row[limits[size_t(x)]];
            for (int c = 0; c < Channels; ++c) {
                (*entry)[c] = channel(p, c);
                inSum[c] += (*entry)[c];
                sum[c] += inSum[c];
            }
            stackPointer = (stackPointer + 1) % div;
            // The new centre changes sides: it was counted in inSum and from here on loses weight
            // with each step, so it belongs to outSum.
            entry = &stack[size_t(stackPointer)];
            for (int c = 0; c < Channels; ++c) {
                outSum[c] += (*entry)[c];
                inSum[c] -= (*entry)[c];
            }
        }
    }

    // Vertical pass: plane columns back into the image.
    for (int x = 0; x < w; ++x) {
        sum.fill(0);
        inSum.fill(0);
        outSum.fill(0);
        for (int i = -radius; i <= radius; ++i) {
            // The same window, now going down one column of the planes, with the rows clamped to
            // the first and last.
            const size_t index = size_t(std::min(hm, std::max(i, 0))) * size_t(w) + size_t(x);
            auto &entry = stack[size_t(i + radius)];
            const int weight = r1 - std::abs(i);
            for (int c = 0; c < Channels; ++c) {
                entry[c] = planes[c][index];
                sum[c] += qint64(entry[c]) * weight;
                if (i > 0)
                    inSum[c] += entry[c];
                else
                    outSum[c] += entry[c];
            }
        }
        int stackPointer = radius;
        for (int y = 0; y < h; ++y) {
            // With three channels nothing is blurred into the top byte, so it starts at full
            // alpha; with four it starts empty for the blurred alpha.
            quint32 value = Channels == 3 ? 0xff000000u : 0u;
            for (int c = 0; c < Channels; ++c) {
                value |= quint32(mean(sum[c])) << (8 * c);
                sum[c] -= outSum[c];
            }
            pixels[size_t(y) * size_t(stride) + size_t(x)] = value;

            auto *entry = &stack[size_t((stackPointer - radius + div) % div)];
            for (int c = 0; c < Channels; ++c)
                outSum[c] -= (*entry)[c];
            // The first column refills limits with row numbers; the column numbers from the
            // horizontal pass are no longer needed.
            if (x == 0)
                limits[size_t(y)] = std::min(y + r1, hm);
            const size_t index = size_t(limits[size_t(y)]) * size_t(w) + size_t(x);
            for (int c = 0; c < Channels; ++c) {
                (*entry)[c] = planes[c][index];
                inSum[c] += (*entry)[c];
                sum[c] += inSum[c];
            }
            stackPointer = (stackPointer + 1) % div;
            entry = &stack[size_t(stackPointer)];
            for (int c = 0; c < Channels; ++c) {
                outSum[c] += (*entry)[c];
                inSum[c] -= (*entry)[c];
            }
        }
    }
}

} // namespace

QColor GraphicsUtils::flattenColor(const QColor &background, const QColor &colour)
{
    if (colour.alphaF() == 1.0)
        return colour;
    // The blending is left to the painter: the colour is drawn on one pixel of the background.
    // rgb() drops the background's alpha, so the result is opaque. Black at alpha 128 over white
    // comes out as a grey near 127.
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(background.rgb());
    {
        // The inner block ends the painter before the pixel is read back.
        QPainter painter(&pixel);
        painter.setPen(colour);
        painter.drawPoint(0, 0);
    }
    return QColor(pixel.pixel(0, 0));
}

QIcon GraphicsUtils::standardIcon(int number)
{
    static const char *const resources[] = {
        ":/images/standard_icon_delete.png",    ":/images/standard_icon_rename.png",
        ":/images/standard_icon_reload.png",    ":/images/standard_icon_textleft.png",
        ":/images/standard_icon_textcenter.png", ":/images/standard_icon_textright.png",
        ":/images/standard_icon_textjustify.png",
    };
    constexpr int resourceCount = int(sizeof(resources) / sizeof(resources[0]));
    if (number >= 0 && number < resourceCount)
        return QIcon(QString::fromLatin1(resources[number]));
    // The number just after the table asks the style, so adding a resource would shift this icon
    // from 7 to 8 for callers. The style exists only with a QApplication.
    if (number == resourceCount)
        return QIcon(QApplication::style()->standardPixmap(QStyle::SP_FileDialogNewFolder));
    return QIcon();
}

bool GraphicsUtils::canMakePixmaps()
{
    // Without an application, or with one that is not a GUI application, the cast gives null and
    // the thread comparison, which needs the instance, is not reached.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool GraphicsUtils::setImageOpacity(QImage &image, int percent)
{
    // Out-of-range values are clamped, so -5 acts as 0. At 100 the method returns before the
    // conversion and the image keeps its format.
    percent = std::clamp(percent, 0, 100);
    if (percent == 100)
        return true;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int value = percent * 255 / 100;
    // A uniform alpha image, made directly so that this also runs outside
    // the GUI thread.
    QImage alpha(image.width() < 1 ? 20 : image.width(), image.height() < 1 ? 20 : image.height(),
                 QImage::Format_Grayscale8);
    alpha.fill(qRgb(value, value, value));
    // An alpha already in the image is multiplied by the new one: 50 percent gives the value 127,
    // which leaves an opaque pixel at 127 and takes one at 128 to about 64.
    image.setAlphaChannel(alpha);
    return true;
}

void GraphicsUtils::toGrayscale(QImage &image)
{
    if (image.isNull())
        return;
    // For indexed images it is enough to change the palette; the pixels are indexes and stay as
    // they are.
    if (image.depth() <= 8) {
        QVector<QRgb> table = image.colorTable();
        for (QRgb &entry : table) {
            // Fully transparent entries are kept, so a palette's transparent index goes on
            // working; all other entries come out opaque.
            if (qAlpha(entry) == 0)
                continue;
            // A black entry becomes middle grey, 128 * 32 / 32 = 128, whereas black pixels of a
            // 32-bit image stay black.
            const QRgb source = (qRed(entry) | qGreen(entry) | qBlue(entry)) == 0
                                    ? qRgb(128, 128, 128)
                                    : entry;
            const int grey = grayValue(qRed(source), qGreen(source), qBlue(source));
            entry = qRgba(grey, grey, grey, 255);
        }
        image.setColorTable(table);
        return;
    }
    ensure32Bit(image);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = grayValue(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
            // This also suits premultiplied pixels: the grey is no larger than the largest
            // channel, which in that format is no larger than alpha.
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
}

void GraphicsUtils::grayPixmap(QPixmap &pixmap)
{
    // Goes through an image and back because pixels cannot be changed in a pixmap directly; it
    // needs the conditions canMakePixmaps tests.
    QImage image = pixmap.toImage();
    toGrayscale(image);
    pixmap = QPixmap::fromImage(image, Qt::AutoColor);
}

void GraphicsUtils::tintImage(QImage &image, const QColor &tint)
{
    const QRgb tintRgb = tint.rgb();
    // White takes the tint itself and black stays black. A grey of 127 under the tint (255, 128,
    // 0) gives (127, 63, 0). The tint's own alpha plays no part.
    mapOpaqueColours(image, [tintRgb](QRgb pixel) {
        const int grey = grayValue(qRed(pixel), qGreen(pixel), qBlue(pixel));
        return qRgb(qRed(tintRgb) * grey / 255, qGreen(tintRgb) * grey / 255,
                    qBlue(tintRgb) * grey / 255);
    });
}

void GraphicsUtils::lightenImage(QImage &image, int factor)
{
    // A factor of 0 or less returns before the image is converted. Otherwise 150 raises the
    // brightness by half and 100 keeps it.
    if (factor <= 0)
        return;
    mapOpaqueColours(image, [factor](QRgb pixel) {
        return QColor(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))).lighter(factor).rgb();
    });
}

QImage GraphicsUtils::imageOverColor(const QImage &image, const QColor &background, int opacity)
{
    // An invalid background counts as fully transparent, not as black.
    const QColor fill = background.isValid() ? background : QColor(0, 0, 0, 0);
    if (opacity < 1 || opacity > 100)
        return QImage();
    QImage result;
    if (!image.isNull()) {
        // The conversion supplies a result of the right size and format; the fill then wipes its
        // pixels, and the source is drawn over the background.
        result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        result.fill(fill);
        // The painter ends with this block, before setImageOpacity replaces the image's data.
        QPainter painter(&result);
        painter.drawImage(0, 0, image);
    } else {
        // A null image gives a plain 20 by 20 square of the background, so a valid opacity still
        // yields something to draw.
        result = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
        result.fill(fill);
    }
    setImageOpacity(result, opacity);
    return result;
}

bool GraphicsUtils::composeImageFiles(const QString &folder, const QString &baseFileName,
                                      const QString &overlayFileName,
                                      const QString &outputFileName)
{
    // Both images are loaded and checked before the output is opened, so a missing or unreadable
    // input leaves the output file alone.
    const QImage overlay(folder + overlayFileName);
    if (overlay.isNull())
        return false;
    QImage base(folder + baseFileName);
    if (base.isNull())
        return false;
    // The painter needs a format it can draw on (not indexed or monochrome).
    if (base.depth() < 32)
        base = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The overlay is drawn unscaled from the top-left corner, and what reaches past the base
        // is cut off. The block ends the painter before the base is saved.
        QPainter painter(&base);
        painter.drawImage(0, 0, overlay);
    }
    StoredFileWriter output(folder + outputFileName);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    // A failed save cancels the writing and returns without commit; otherwise success depends on
    // what commit reports.
    if (!base.save(&output, "PNG")) {
        output.cancelWriting();
        return false;
    }
    return output.commit();
}

QPainterPath GraphicsUtils::roundRectPath(const QRectF &rect, double xStraight, double yStraight)
{
    QPainterPath path;
    // The plain rectangle keeps its fractional coordinates, while the rounded shape below works in
    // whole units with the fractions cut off.
    if (xStraight == 1.0 && yStraight == 1.0) {
        path.addRect(rect);
        return path;
    }
    const int w = int(rect.width());
    const int h = int(rect.height());
    const int left = int(rect.left());
    const int top = int(rect.top());
    // dx and dy are half the straight part. A width of 101 with xStraight 0.5 gives dx 25, a left
    // radius of (101 - 50) / 2 = 25 and a right radius of 26, so the odd unit goes to the right
    // and the parts add up to the width.
    const int dx = int(w * xStraight * 0.5);
    const int dy = int(h * yStraight * 0.5);
    const int leftRadius = (w - 2 * dx) / 2;
    const int topRadius = (h - 2 * dy) / 2;
    const int rightRadius = w - 2 * dx - leftRadius;
    const int bottomRadius = h - 2 * dy - topRadius;

    path.moveTo(left + leftRadius, top);
    // The path runs clockwise, hence the negative sweeps. arcTo draws the line from the current
    // point to the start of its arc, which makes the straight sides, and the last arc ends at the
    // starting point.
    path.arcTo(QRectF(left + w - 2 * rightRadius, top, 2 * rightRadius, 2 * topRadius), 90, -90);
    path.arcTo(QRectF(left + w - 2 * rightRadius, top + h - 2 * bottomRadius, 2 * rightRadius,
                      2 * bottomRadius),
               0, -90);
    path.arcTo(QRectF(left, top + h - 2 * bottomRadius, 2 * leftRadius, 2 * bottomRadius), -90,
               -90);
    path.arcTo(QRectF(left, top, 2 * leftRadius, 2 * topRadius), -180, -90);
    return path;
}

QPainterPath GraphicsUtils::roundRectPathWithRadius(const QRectF &rect, int radius)
{
    const double width = rect.width();
    const double height = rect.height();
    // The diameter is capped at the shorter side. A 100 by 40 rectangle with radius 10 gives the
    // fractions 0.8 and 0.5, which roundRectPath turns back into radii of 10. Both sides must be
    // nonzero, since they are divisors.
    const double diameter = std::min(2.0 * radius, std::min(width, height));
    return roundRectPath(rect, (width - diameter) / width, (height - diameter) / height);
}

QPainterPath GraphicsUtils::cornerRadiiPath(const QRect &rect, int topLeft, int topRight,
                                            int bottomRight, int bottomLeft)
{
    const int w = rect.width();
    const int h = rect.height();
    // The order matters, as later corners are limited by what earlier ones left. With 100 by 40
    // and four radii of 30, the top-left becomes 20, and the bottom-right gets at most 40 - 20 =
    // 20.
    topLeft = std::min(std::min(topLeft, w / 2), h / 2);
    topRight = std::min(std::min(topRight, w - topLeft), h / 2);
    bottomRight = std::min(std::min(bottomRight, h - topRight), w / 2);
    bottomLeft = std::min(std::min(bottomLeft, w - bottomRight), h / 2);

    QPainterPath path;
    path.moveTo(topLeft, 0);
    // A zero radius would give an arc rectangle without size, so the corner is reached by a line
    // instead.
    if (topRight == 0)
        path.lineTo(w, 0);
    else
        path.arcTo(QRectF(w - 2 * topRight, 0, 2 * topRight, 2 * topRight), 90, -90);
    if (bottomRight == 0)
        path.lineTo(w, h);
    else
        path.arcTo(QRectF(w - 2 * bottomRight, h - 2 * bottomRight, 2 * bottomRight,
                          2 * bottomRight),
                   0, -90);
    if (bottomLeft == 0)
        path.lineTo(0, h);
    else
        path.arcTo(QRectF(0, h - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft), 270, -90);
    if (topLeft == 0)
        path.lineTo(0, 0);
    else
        path.arcTo(QRectF(0, 0, 2 * topLeft, 2 * topLeft), 180, -90);
    // The outline was built from (0, 0) and is moved to the rectangle's place at the end.
    path.translate(rect.left(), rect.top());
    return path;
}

QPainterPath GraphicsUtils::roundedRectPath(const QRect &rect, const QList<int> &radii)
{
    if (radii.size() == 1)
        return cornerRadiiPath(rect, radii.at(0), radii.at(0), radii.at(0), radii.at(0));
    // value() gives 0 past the end of the list, so 5, 8 rounds just the two top corners and an
    // empty list gives square ones.
    return cornerRadiiPath(rect, radii.value(0), radii.value(1), radii.value(2), radii.value(3));
}

void GraphicsUtils::drawRoundedRect(QPainter *painter, const QRect &rect, int radius)
{
    painter->drawPath(roundRectPathWithRadius(QRectF(rect.left(), rect.top(), rect.width(),
                                                     rect.height()),
                                              radius));
}

void GraphicsUtils::drawRoundRect(QPainter *painter, const QRect &rect, double xStraight,
                                  double yStraight)
{
    painter->drawPath(roundRectPath(QRectF(rect.left(), rect.top(), rect.width(), rect.height()),
                                    xStraight, yStraight));
}

void GraphicsUtils::drawEllipticPath(QPainter *painter, const QRect &rect)
{
    // With no straight parts the four quarter arcs meet, which makes an ellipse filling the
    // rectangle.
    drawRoundRect(painter, rect, 0.0, 0.0);
}

void GraphicsUtils::drawInnerFrame(QPainter *painter, const QRect &rect, int lineWidth,
                                   const QColor &colour)
{
    const QPen previousPen = painter->pen();
    painter->setPen(QPen(QBrush(colour), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    // The pen is centred on the outline, so the outline moves in by half the width. Width 4 on a
    // side from 0 to 100 draws from 2 to 98, and the stroke covers 0 to 100. The painter's brush
    // still fills the inside.
    const int half = lineWidth / 2;
    painter->drawRect(QRect(rect.left() + half, rect.top() + half, rect.width() - lineWidth,
                            rect.height() - lineWidth));
    painter->setPen(previousPen);
}

void GraphicsUtils::drawVerticalText(QPainter *painter, const QPointF &start, const QString &text)
{
    // start is the baseline of the first character. The step leaves out descent and leading, so
    // the characters stand closer than lines of text.
    const qreal ascent = QFontMetricsF(painter->font()).ascent();
    QPointF point = start;
    for (const QChar c : text) {
        painter->drawText(point, QString(c));
        point.ry() += ascent;
    }
}

int GraphicsUtils::roundHalfUp(double value)
{
    // floor is needed because a plain cast cuts towards zero: -2.7 + 0.5 = -2.2 must give -3, not
    // -2.
    return int(std::floor(value + 0.5));
}

bool GraphicsUtils::hasArea(const QRectF &rect)
{
    return rect.width() > 0 && rect.height() > 0;
}

bool GraphicsUtils::fitSize(QSize &size, const QSize &bound)
{
    const qint64 width = size.width();
    const qint64 height = size.height();
    // Comparing the cross products tests the proportions without rounding, and 64 bits keep large
    // sides from overflowing. 200 by 100 in 100 by 50 gives 10000 twice, so the size becomes the
    // bound and the result is false.
    const qint64 wideProduct = width * bound.height();
    const qint64 tallProduct = height * bound.width();
    if (wideProduct == tallProduct) {
        size = bound;
        return false;
    }
    // A size with one zero side has no proportions to keep.
    if (bound.width() == 0 || bound.height() == 0 || width == 0 || height == 0) {
        size = bound;
        return true;
    }
    const int fittedWidth = int(bound.height() * (double(width) / double(height)));
    const int fittedHeight = int(bound.width() * (double(height) / double(width)));
    // When a side matches after its fraction is cut, the whole bound is taken, which avoids a gap
    // of a unit: 201 by 100 in 100 by 49 gives the height int(49.75) = 49 and so 100 by 49, not 98
    // by 49.
    if (fittedWidth == bound.width() || fittedHeight == bound.height()) {
        size = bound;
        return true;
    }
    // 400 by 300 in 200 by 200 compares 80000 with 60000: the size is relatively wider, so the
    // width fills the bound and the height is 150.
    if (wideProduct < tallProduct)
        size = QSize(fittedWidth, bound.height());
    else
        size = QSize(bound.width(), fittedHeight);
    // Very thin sizes can round to zero: 1000 by 1 in 100 by 100 gives a height of 0, raised here
    // to 1.
    size = size.expandedTo(QSize(1, 1));
    return true;
}

QSize GraphicsUtils::sizeForHeight(const QSize &size, int height)
{
    // The huge width keeps the height as the deciding limit: 400 by 300 at height 150 gives 200 by
    // 150.
    return size.scaled(10000000, height, Qt::KeepAspectRatio);
}

QSize GraphicsUtils::sizeForWidth(const QSize &size, int width)
{
    return size.scaled(width, 10000000, Qt::KeepAspectRatio);
}

QRectF GraphicsUtils::centeredAreaPercent(const QSize &area, const QSize &inner)
{
    // An area of 200 by 100 with an inner size of 100 by 200 cuts to 100 by 100, giving x 25, y 0,
    // width 50 and height 100. The area must have nonzero sides, as they are divisors.
    const QSize cut = (QRect(QPoint(0, 0), area) & QRect(QPoint(0, 0), inner)).size();
    const double areaWidth = area.width();
    const double areaHeight = area.height();
    return QRectF((areaWidth * 0.5 - cut.width() * 0.5) / areaWidth * 100.0,
                  (areaHeight * 0.5 - cut.height() * 0.5) / areaHeight * 100.0,
                  cut.width() / areaWidth * 100.0, cut.height() / areaHeight * 100.0);
}

namespace {

template<typename Rect, typename Point, typename Value>
bool keepInside(const Rect &bound, const Rect &rect, Point &offset)
{
    const Rect moved = rect.translated(offset);
    if (bound.contains(moved))
        return true;
    Value dx = std::max(Value(bound.left() - moved.left()), Value(0));
    Value dy = std::max(Value(bound.top() - moved.top()), Value(0));
    // The right side is looked at only when the left needs no move. A rectangle wider than the
    // bound and sticking out on the left is thus aligned left, and it still does not fit on the
    // next call.
    if (dx == 0)
        dx = -std::max(Value(moved.right() - bound.right()), Value(0));
    if (dy == 0)
        dy = -std::max(Value(moved.bottom() - bound.bottom()), Value(0));
    offset += Point(dx, dy);
    return false;
}

} // namespace

bool GraphicsUtils::keepRectInside(const QRectF &bound, const QRectF &rect, QPointF &offset)
{
    return keepInside<QRectF, QPointF, qreal>(bound, rect, offset);
}

bool GraphicsUtils::keepRectInside(const QRect &bound, const QRect &rect, QPoint &offset)
{
    return keepInside<QRect, QPoint, int>(bound, rect, offset);
}

void GraphicsUtils::lineBoxIntersections(double slope, double intercept, double width,
                                         double height, QPointF &first, QPointF &second)
{
    // A horizontal line meets the left and right edges; there is no crossing
    // with the top or bottom edge to divide by.
    if (slope == 0.0) {
        first = QPointF(0.0, intercept);
        second = QPointF(width, intercept);
        return;
    }
    const auto inside = [](double value, double limit) { return value >= 0.0 && value <= limit; };
    const QPointF left(0.0, intercept);
    const QPointF top(-intercept / slope, 0.0);
    const QPointF right(width, slope * width + intercept);
    const QPointF bottom((height - intercept) / slope, height);

    // With slope 1, intercept 0 and a 100 by 50 box, first is the left crossing (0, 0); the right
    // one at y 100 is outside, so second is the bottom one (50, 50).
    if (inside(left.y(), height))
        first = left;
    else if (inside(top.x(), width))
        first = top;
    else if (inside(right.y(), height))
        first = right;
    else
        first = bottom;

    // A line through a corner crosses two edges at the same point, so a candidate equal to first
    // is passed over. A line that misses the box falls through to the last branches and gets its
    // crossings with the extended bottom and top edges.
    if (inside(right.y(), height) && right != first)
        second = right;
    else if (inside(bottom.x(), width) && bottom != first)
        second = bottom;
    else if (inside(left.y(), height) && left != first)
        second = left;
    else
        second = top;
}

void GraphicsUtils::stackBlur(QImage &image, int radius)
{
    stackBlurChannels<4>(image, radius);
}

void GraphicsUtils::stackBlurOpaque(QImage &image, int radius)
{
    stackBlurChannels<3>(image, radius);
}

QImage GraphicsUtils::shadowImage(const QImage &image, int radius)
{
    // The margin leaves room for the blur, which reaches radius / 2: a 40 by 30 image with radius
    // 6 gives 52 by 42 and is blurred by 3.
    const QSize size = image.size() + QSize(2 * radius, 2 * radius);
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(QPoint(radius, radius), image);
    }

    QImage shadow(size, QImage::Format_RGB32);
    shadow.fill(QColor(50, 50, 50));
    // Of the canvas only the alpha is used, so the image's colours do not show in the shadow.
    shadow.setAlphaChannel(canvas.convertToFormat(QImage::Format_Alpha8));
    stackBlur(shadow, radius / 2);
    return shadow;
}

QRect GraphicsUtils::shadowGeometry(const QRect &rect, const QImage &image, QImage &shadow,
                                    int angle)
{
    constexpr int ShadowRadius = 6;
    shadow = shadowImage(image, ShadowRadius);
    // Turns degrees into radians, with 45 as the zero direction. Angle 0 gives 45 degrees and,
    // after cutting 2.12, a shift of 2 right and 2 down; angle 90 gives 2 right and 2 up.
    const double radians = (45 - angle) * 6.283185307179586 / 360.0;
    const int dx = int(3.0 * std::cos(radians));
    const int dy = int(3.0 * std::sin(radians));
    // Grows the rectangle by the margin shadowImage adds, so the shadow is drawn unscaled when
    // image and rectangle have the same size.
    return rect.adjusted(-ShadowRadius, -ShadowRadius, ShadowRadius, ShadowRadius)
        .translated(dx, dy);
}
