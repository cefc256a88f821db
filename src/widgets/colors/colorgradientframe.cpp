/*
 * Shows a picture divided into equal cells and reports the colour of the cell under the mouse. A
 * position goes through cellRect(), which finds the cell, and colorAt(), which reads one pixel
 * near its middle; the mouse handlers turn the result into signals. The opposite way, from a
 * colour to its cell, is a search in indexOfColor(), with which paintEvent() marks the initial
 * colour. Further functions draw the pictures for palettes and custom colours and match a colour
 * with a theme entry. No cell exists until both a grid size and a picture are set.
 */
#include "widgets/colors/colorgradientframe.h"

#include "core/theme/colorpalette.h"
#include "widgets/styled/widgethelpers.h"

#include <QColorDialog>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

// A size of -1 by -1 stands for no grid, so cellRect() finds no cell until setGridSize() is
// called.
ColorGradientFrame::ColorGradientFrame(QWidget *parent)
    : ColorGradientFrame(QSize(-1, -1), parent)
{
}

ColorGradientFrame::ColorGradientFrame(const QSize &gridSize, QWidget *parent)
    : QFrame(parent)
    , mGridSize(gridSize)
    , mCellBorderColor(Qt::red)
    , mInitialCellBorderColor(Qt::red)
{
    setAttribute(Qt::WA_Hover);
    // Moves have to arrive without a pressed button, or highlighting would work only while
    // dragging.
    setMouseTracking(true);
    setCursor(QCursor(QPixmap(QStringLiteral(":/color_picker/cursor.png")), 8, 23));
}

ColorGradientFrame::~ColorGradientFrame() = default;

void ColorGradientFrame::retranslateUi()
{
}

void ColorGradientFrame::setGridSize(const QSize &size)
{
    mGridSize = size;
    update();
}

void ColorGradientFrame::setImage(const QImage &image)
{
    // Two copies for two uses: colours are read from the image, and the pixmap is painted.
    mImage = image;
    mPixmap = QPixmap::fromImage(image);
    updateGeometry();
}

void ColorGradientFrame::setCellBorderColor(const QColor &colour)
{
    mCellBorderColor = colour;
    update();
}

void ColorGradientFrame::setInitialCellBorderColor(const QColor &colour)
{
    mInitialCellBorderColor = colour;
    update();
}

void ColorGradientFrame::setInitialColor(const QColor &colour)
{
    mInitialColor = colour;
    update();
}

QMargins ColorGradientFrame::frameMargins() const
{
    if (frameShape() == QFrame::NoFrame)
        return QMargins();
    // Each side gets the larger of its contents margin and the frame's line, so the picture does
    // not cover the border.
    const int least = qMax(lineWidth(), frameWidth());
    const QMargins margins = contentsMargins();
    return QMargins(qMax(margins.left(), least), qMax(margins.top(), least),
                    qMax(margins.right(), least), qMax(margins.bottom(), least));
}

QRect ColorGradientFrame::innerRect() const
{
    return rect().marginsRemoved(frameMargins());
}

// Picture plus margins, so that at this size innerRect() is exactly as large as the picture and
// one widget pixel shows one picture pixel.
QSize ColorGradientFrame::sizeHint() const
{
    const QMargins margins = frameMargins();
    return mPixmap.size()
        + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ColorGradientFrame::minimumSizeHint() const
{
    return sizeHint();
}

// The point may be given in widget coordinates or relative to the inner area, but the result is in
// widget coordinates either way. A null rectangle means that there is no cell.
QRect ColorGradientFrame::cellRect(const QPoint &point, bool inWidgetCoordinates) const
{
    const QRect inner = innerRect();
    const QPoint p = inWidgetCoordinates ? point - inner.topLeft() : point;
    // A grid without cells is no grid.
    if (mGridSize.width() <= 0 || mGridSize.height() <= 0 || mPixmap.isNull())
        return QRect();
    // The second argument leaves out the outermost pixels. With a width of 201 and 20 columns, x =
    // 200 would otherwise count as the start of a 21st cell.
    if (!QRect(0, 0, inner.width(), inner.height()).contains(p, true))
        return QRect();
    // The last pixel row and column close the outline of the last cells.
    const double cellWidth = (inner.width() - 1) / double(mGridSize.width());
    const double cellHeight = (inner.height() - 1) / double(mGridSize.height());
    if (cellWidth <= 0 || cellHeight <= 0)
        return QRect();
    // Rounds down to the start of the cell: with a width of 201 and 20 columns a cell is 10 wide,
    // and x = 57 gives column 5, starting at 50.
    const int x = int(std::floor(cellWidth * std::floor(p.x() / cellWidth)));
    const int y = int(std::floor(cellHeight * std::floor(p.y() / cellHeight)));
    return QRect(inner.left() + x, inner.top() + y, int(std::floor(cellWidth)),
                 int(std::floor(cellHeight)));
}

// Cells are numbered row by row from 0. An index outside the grid gives (-1, -1), which colorAt()
// in turn answers with an invalid colour.
QPoint ColorGradientFrame::cellCenter(int index) const
{
    const int columns = mGridSize.width();
    const int rows = mGridSize.height();
    if (columns <= 0 || rows <= 0)
        return QPoint(-1, -1);
    const QRect inner = innerRect();
    const double cellWidth = inner.width() / double(columns);
    const double cellHeight = inner.height() / double(rows);
    const int column = index % columns;
    const int row = int(std::floor((index - column) / double(columns)));
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return QPoint(-1, -1);
    // One pixel further in, because cellRect() rejects the outermost pixels. For column 5 of 20 in
    // a width of 201 this is 50 + 1 = 51, inside the cell that starts at 50.
    const QPoint corner(int(std::floor(column * cellWidth)) + 1,
                        int(std::floor(row * cellHeight)) + 1);
    const QRect cell = cellRect(corner, false);
    if (cell.isNull())
        return QPoint(-1, -1);
    return QPoint((cell.left() + cell.right()) / 2, (cell.top() + cell.bottom()) / 2);
}

QColor ColorGradientFrame::colorAt(const QPoint &point, bool inWidgetCoordinates) const
{
    const QRect cell = cellRect(point, inWidgetCoordinates);
    if (cell.isNull())
        return QColor();
    // Read unscaled: the fields are laid out at their size hint.
    const QPoint pixel(qRound(cell.left() + cell.width() / 2.0),
                       qRound(cell.top() + cell.height() / 2.0));
    // The alpha bits are set, so a swatch is reported as opaque; an invalid colour remains the
    // sign for no cell.
    return QColor(QRgb(mImage.pixel(pixel) | 0xff000000u));
}

QColor ColorGradientFrame::colorAtIndex(int index) const
{
    return colorAt(cellCenter(index), true);
}

// Searches row by row and returns the first match, so of several equal cells the one with the
// lowest index counts. The result is -1, with a null rectangle, when nothing matches. Each paint
// with a valid initial colour runs this search, up to 243 cells for a grid of 27 by 9.
int ColorGradientFrame::indexOfColor(const QColor &colour, QRect *rect) const
{
    if (rect)
        *rect = QRect();
    if (mPixmap.isNull())
        return -1;
    for (int row = 0; row < mGridSize.height(); ++row) {
        for (int column = 0; column < mGridSize.width(); ++column) {
            const int index = column + mGridSize.width() * row;
            if (sameColor(colour, colorAtIndex(index))) {
                if (rect)
                    *rect = cellRect(cellCenter(index), true);
                return index;
            }
        }
    }
    return -1;
}

void ColorGradientFrame::drawCellBorder(QPainter *painter, const QRect &rect, const QColor &colour)
{
    if (rect.isNull())
        return;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(colour);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
}

void ColorGradientFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPixmap(innerRect(), mPixmap);
    // While the screen pipette holds the mouse the cursor is elsewhere.
    if (!QWidget::mouseGrabber()) {
        const QRect hovered = cellRect(mapFromGlobal(QCursor::pos()), true);
        drawCellBorder(&painter, hovered, mCellBorderColor);
    }
    // Drawn after the hover border and therefore on top when both fall on the same cell.
    if (mInitialColor.isValid()) {
        QRect initial;
        if (indexOfColor(mInitialColor, &initial) >= 0)
            drawCellBorder(&painter, initial, mInitialCellBorderColor);
    }
}

void ColorGradientFrame::mouseMoveEvent(QMouseEvent *event)
{
    QFrame::mouseMoveEvent(event);
    const QColor colour = colorAt(event->pos(), true);
    // Repaints on each move, since the hover border follows the mouse even between cells of equal
    // colour, where no signal is sent.
    update();
    if (colour == mCurrentColor)
        return;
    mCurrentColor = colour;
    emit colorHighlighted(colour);
}

void ColorGradientFrame::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    const QColor colour = colorAt(event->pos(), true);
    if (!colour.isValid())
        return;
    mCurrentColor = colour;
    emit colorPressed(colour);
    emit colorPressed(colour, event->button(), event->buttons(), event->modifiers());
}

void ColorGradientFrame::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // The cell under the release decides, without comparing it with the cell that was pressed.
    const QColor colour = colorAt(event->pos(), true);
    if (!colour.isValid())
        return;
    mCurrentColor = colour;
    // A receiver of this signal must not delete the grid at once, as a second signal follows.
    // ColorCtrlFrame closes itself here but defers its deletion.
    emit colorClicked(colour);
    emit colorClicked(colour, event->button(), event->buttons(), event->modifiers());
}

void ColorGradientFrame::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    // The invalid colour says that no cell is under the mouse; ColorCtrlFrame then shows its
    // current colour again.
    emit colorHighlighted(QColor());
}

void ColorGradientFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QImage ColorGradientFrame::gradientImage()
{
    return QImage(QStringLiteral(":/color_picker/gradient.png"));
}

QSize ColorGradientFrame::gradientGridSize()
{
    return QSize(27, 9);
}

QImage ColorGradientFrame::swatchGridImage(const QList<QColor> &colours, const QSize &grid,
                                           const QSize &cell)
{
    // Neighbouring cells share their outline, and the extra pixel closes the last one: 20 by 3
    // cells of 10 by 10 pixels make a picture of 201 by 31. cellRect() subtracts the same pixel
    // again.
    QImage image(grid.width() * cell.width() + 1, grid.height() * cell.height() + 1,
                 QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(image.rect(), Qt::white);
    painter.setPen(Qt::black);
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const int index = column + grid.width() * row;
            // Cells beyond the list, or with an invalid colour, get a transparent fill and so show
            // the white ground. A translucent colour is blended with that white.
            const QColor fill = index < colours.size() && colours.at(index).isValid()
                ? colours.at(index)
                : QColor(Qt::transparent);
            painter.setBrush(fill);
            painter.drawRect(column * cell.width(), row * cell.height(), cell.width(),
                             cell.height());
        }
    }
    return image;
}

QList<QColor> ColorGradientFrame::paletteColors(const ColorPalette &palette, bool plain)
{
    return plain ? palette.colors() : palette.allShades();
}

QImage ColorGradientFrame::paletteImage(const ColorPalette &palette, bool plain, const QSize &grid,
                                        const QSize &cell)
{
    return swatchGridImage(paletteColors(palette, plain), grid, cell);
}

QList<QColor> ColorGradientFrame::customColors(int maximum)
{
    QList<QColor> colours;
    // The comparison is for inequality, so a negative maximum sets no limit and 0 gives an empty
    // list.
    for (int i = 0; i < QColorDialog::customCount() && i != maximum; ++i) {
        QColor colour = QColorDialog::customColor(i);
        colour.setAlpha(255);
        colours.append(colour);
    }
    return colours;
}

QImage ColorGradientFrame::customColorsImage(const QSize &grid, const QSize &cell)
{
    return swatchGridImage(customColors(grid.width() * grid.height()), grid, cell);
}

// Reports the first match through the pointers, either of which may be null. Without a match they
// receive -1 and NoRole; a plain match leaves the role at NoRole as well.
void ColorGradientFrame::findThemeColor(const QColor &colour, const ColorPalette &palette,
                                        bool plain, int *index, int *role)
{
    int foundIndex = -1;
    int foundRole = QPalette::NoRole;
    if (plain) {
        const QList<QColor> &colours = palette.colors();
        for (int i = 0; i < colours.size() && foundIndex < 0; ++i) {
            if (sameColor(colour, colours.at(i)))
                foundIndex = i;
        }
    } else {
        // The order decides when one theme colour has equal shades: Light is tried first and Mid
        // last. A lower palette index goes before any role.
        const int shadeRoles[] = {QPalette::Light, QPalette::Midlight, QPalette::Dark,
                                  QPalette::Mid};
        for (int i = 0; i < palette.count() && foundIndex < 0; ++i) {
            const QHash<int, QColor> shades = palette.shades(i);
            for (const int shadeRole : shadeRoles) {
                // A role missing from the hash is compared as an invalid colour.
                if (sameColor(colour, shades.value(shadeRole))) {
                    foundIndex = i;
                    foundRole = shadeRole;
                    break;
                }
            }
        }
    }
    if (index)
        *index = foundIndex;
    if (role)
        *role = foundRole;
}
