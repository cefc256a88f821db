/*
 * Paints a tool button from images prepared beforehand. loadStateImages() picks, mirrors and turns
 * the three parts of a state according to the folder, group flags and orientation; paintEvent()
 * then only places them, tiles the centre and adds the icon. The setters of orientation and flags
 * store the value without loading, so reloadImages() has to follow them, or the new layout is
 * painted with the old images. setImagePath() reloads by itself.
 */
#include "widgets/styled/stylizedbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionToolButton>

namespace {

const char DefaultImagePath[] = ":/styled_button";

// Height of a horizontal button, width of a vertical one.
constexpr int Thickness = 23;

// Every button is drawn with the same plain style, owned by the application.
QStyle *sharedButtonStyle()
{
    // The guarded pointer turns null when the application deletes the style, so a later call
    // creates a new one instead of returning a dangling pointer.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("windows"));
        if (style)
            style->setParent(qApp);
    }
    return style;
}

QImage loadPart(const QString &pattern, const QString &folder, int state)
{
    // File numbers start at 1: state 0 of the centre pattern in the default folder gives
    // ":/styled_button/center1.png". A file that cannot be loaded gives a null image.
    return QImage(pattern.arg(folder, QString::number(state + 1)));
}

} // namespace

StylizedButton::StylizedButton(QWidget *parent)
    : QToolButton(parent)
{
    // setStyle() does not take ownership, which lets all buttons share one style.
    if (QStyle *style = sharedButtonStyle())
        setStyle(style);
    // Repaints the button when the mouse enters or leaves, which the icon's hover mode in
    // paintEvent() needs.
    setAttribute(Qt::WA_Hover);
    setImagePath(QLatin1String(DefaultImagePath));
}

void StylizedButton::setImagePath(const QString &path)
{
    mImagePath = path;
    reloadImages();
    updateGeometry();
}

QString StylizedButton::imagePath() const
{
    return mImagePath;
}

void StylizedButton::setOrientation(int orientation)
{
    mOrientation = orientation;
    updateGeometry();
}

int StylizedButton::orientation() const
{
    return mOrientation;
}

void StylizedButton::setGroupFlags(int flags)
{
    mGroupFlags = flags;
    updateGeometry();
}

int StylizedButton::groupFlags() const
{
    return mGroupFlags;
}

bool StylizedButton::isFirst() const
{
    return mGroupFlags & First;
}

bool StylizedButton::isLast() const
{
    return mGroupFlags & Last;
}

void StylizedButton::reloadImages()
{
    loadStateImages(0);
    loadStateImages(1);
    update();
}

void StylizedButton::loadStateImages(int state)
{
    const QString leftPattern = QStringLiteral("%1/left_border%2.png");
    const QString centerPattern = QStringLiteral("%1/center%2.png");
    const QString rightPattern = QStringLiteral("%1/right_border%2.png");
    QImage *images = mImages[state];

    // A segment that is not first shows its left border only while down: the
    // previous segment's separator, facing the other way.
    if (isFirst())
        images[LeftPart] = loadPart(leftPattern, mImagePath, state);
    else if (state == 1)
        images[LeftPart] = loadPart(rightPattern, mImagePath, state).mirrored(true, false);
    else
        images[LeftPart] = QImage();

    images[CenterPart] = loadPart(centerPattern, mImagePath, state);

    // The end cap is the start border facing the other way.
    images[RightPart] = isLast() ? loadPart(leftPattern, mImagePath, state).mirrored(true, false)
                                 : loadPart(rightPattern, mImagePath, state);

    // The turn is clockwise and moves the left edge to the top, so LeftPart becomes the top border
    // and RightPart the bottom one.
    if (mOrientation == Qt::Vertical) {
        const QTransform quarterTurn = QTransform().rotate(90);
        for (int part = LeftPart; part <= RightPart; ++part) {
            if (!images[part].isNull())
                images[part] = images[part].transformed(quarterTurn, Qt::FastTransformation);
        }
    }
}

QSize StylizedButton::sizeHint() const
{
    int length = 26;
    // A lone button is 28 long, the first of several 27, and the others 26.
    if (isFirst())
        length += isLast() ? 2 : 1;
    if (mOrientation == Qt::Horizontal)
        return QSize(length, Thickness);
    if (mOrientation == Qt::Vertical)
        return QSize(Thickness, length);
    // Any other orientation gives an invalid size, which to a layout means no preference.
    return QSize(-1, -1);
}

QSize StylizedButton::minimumSizeHint() const
{
    return sizeHint();
}

void StylizedButton::paintEvent(QPaintEvent *)
{
    // A checked button looks the same as one held down.
    const int state = (isDown() || isChecked()) ? 1 : 0;
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const bool vertical = mOrientation == Qt::Vertical;
    const int w = width();
    const int h = height();

    QPainter painter(this);

    int x0 = 0;
    int y0 = 0;
    // Only the first segment, or any segment while down, has a left image.
    if (isFirst() || state == 1) {
        const QImage &left = mImages[state][LeftPart];
        painter.drawImage(0, 0, left);
        if (vertical)
            y0 = left.height();
        else
            x0 = left.width();
    }

    // Placed from the far edge, so that the centre area takes up whatever length is left over.
    const QImage &right = mImages[state][RightPart];
    if (vertical)
        painter.drawImage(0, h - right.height(), right);
    else
        painter.drawImage(w - right.width(), 0, right);

    // With borders 1 pixel wide, a horizontal button 28 wide gets a centre from x = 1, 26 wide and
    // 22 high. The pixel missing from Thickness leaves the bottom row of a horizontal button to
    // the light line drawn last.
    const QRect centerArea = vertical
                                 ? QRect(x0, y0, Thickness - 1, h - y0 - right.height())
                                 : QRect(x0, y0, w - x0 - right.width(), Thickness - 1);
    const QImage &center = mImages[state][CenterPart];
    // A button too short for its borders leaves no valid area, and the tiling is skipped.
    if (!center.isNull() && centerArea.isValid())
        painter.drawTiledPixmap(centerArea, QPixmap::fromImage(center));

    const QIcon buttonIcon = icon();
    if (!buttonIcon.isNull()) {
        QSize size = iconSize();
        if (size == QSize(0, 0) || size.width() < 0 || size.height() < 0)
            size = QSize(16, 16);

        QIcon::Mode mode = QIcon::Normal;
        QIcon::State iconState = QIcon::On;
        // The order sets the precedence: disabled wins over down, and down over hover. An icon
        // with separate On and Off pixmaps shows the Off one when disabled or down.
        if (!isEnabled()) {
            mode = QIcon::Disabled;
            iconState = QIcon::Off;
        } else if (state == 1) {
            iconState = QIcon::Off;
        } else if (option.state & QStyle::State_MouseOver) {
            mode = QIcon::Active;
        }
        const QPixmap pixmap = buttonIcon.pixmap(size, mode, iconState);
        // The pixmap's size is in device pixels: 32 pixels at a ratio of 2 cover 16 on the button.
        QRect pixmapRect(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatio());
        pixmapRect.moveCenter(centerArea.center());
        painter.drawPixmap(pixmapRect.topLeft(), pixmap);
    }

    // A light line under the images, on the bottom row.
    painter.setPen(QColor(255, 255, 255, 150));
    painter.drawLine(2, h - 1, w - 2, h - 1);
}

// Draws a white copy of the pixmap's shape, then the pixmap 1.5 pixels higher, so that white shows
// only where the pixmap leaves it uncovered. A 16 by 16 pixmap gives a 17 by 17 icon; what the
// white copy has beyond that is cut off.
void setEmbossedButtonIcon(QAbstractButton *button, const QPixmap &pixmap)
{
    QPixmap embossed(pixmap.width() + 1, pixmap.height() + 1);
    // A new pixmap has undefined content, so it is made transparent before anything is drawn.
    embossed.fill(QColor(0, 0, 0, 0));

    QPixmap silhouette = pixmap.copy();
    silhouette.fill(Qt::white);
    // The mask is guessed from the pixmap's edge colours and leaves white only within the shape.
    silhouette.setMask(pixmap.createHeuristicMask(true));

    QPainter painter(&embossed);
    painter.drawPixmap(QPointF(1.0, 2.5), silhouette);
    painter.drawPixmap(QPointF(1.0, 1.0), pixmap);
    // The painter has to let go of the pixmap before the icon is made from it.
    painter.end();

    button->setIcon(QIcon(embossed));
}
