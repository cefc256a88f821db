#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

class ColorPalette;
class QPainter;

// A picture cut into a grid of equal cells, each showing one colour. The
// field outlines the cell under the mouse and the cell of an initial colour,
// and reports the colour under the mouse as it moves, is pressed and is
// released. Static helpers paint such pictures from lists of colours (any
// list, a theme palette, the toolkit's custom colours) and find a colour's
// place in a theme palette.
class ColorGradientFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ColorGradientFrame(QWidget *parent = nullptr);
    ColorGradientFrame(const QSize &gridSize, QWidget *parent = nullptr);
    ~ColorGradientFrame() override;

    QSize gridSize() const { return mGridSize; }
    QImage image() const { return mImage; }
    QColor cellBorderColor() const { return mCellBorderColor; }
    QColor initialCellBorderColor() const { return mInitialCellBorderColor; }
    QColor initialColor() const { return mInitialColor; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The cell under point, in widget coordinates; a null rectangle when
    // there is none. A point on the outer pixel rows and columns of the
    // field selects no cell.
    QRect cellRect(const QPoint &point, bool inWidgetCoordinates) const;
    // The centre of cell index (cells counted row by row), in widget
    // coordinates; (-1, -1) outside the grid.
    QPoint cellCenter(int index) const;
    // The (opaque) colour of the cell under point; invalid outside cells.
    QColor colorAt(const QPoint &point, bool inWidgetCoordinates) const;
    QColor colorAtIndex(int index) const;
    // The first cell showing colour (red, green, blue and alpha), with its
    // rectangle through rect; -1 and a null rectangle when none does.
    int indexOfColor(const QColor &colour, QRect *rect = nullptr) const;

    // The basic colours: ":/color_picker/gradient.png" and its 27 x 9 grid.
    static QImage gradientImage();
    static QSize gradientGridSize();
    // Swatches of cell size laid out row by row on grid, outlined in black;
    // cells without a (valid) colour stay white.
    static QImage swatchGridImage(const QList<QColor> &colours, const QSize &grid,
                                  const QSize &cell);
    // plain: the theme colours; otherwise their Light, Midlight, Dark and
    // Mid shades, four per colour.
    static QList<QColor> paletteColors(const ColorPalette &palette, bool plain);
    static QImage paletteImage(const ColorPalette &palette, bool plain, const QSize &grid,
                               const QSize &cell);
    // The toolkit's custom colours, at most maximum of them, made opaque.
    static QList<QColor> customColors(int maximum);
    static QImage customColorsImage(const QSize &grid, const QSize &cell);
    // The index and role of the first theme colour (plain, role 17) or shade
    // (roles 2 to 5) equal to colour; -1 and 17 when none is.
    static void findThemeColor(const QColor &colour, const ColorPalette &palette, bool plain,
                               int *index, int *role);

signals:
    // Invalid when the mouse left the field or is over no cell.
    void colorHighlighted(const QColor &colour);
    void colorPressed(const QColor &colour);
    void colorPressed(const QColor &colour, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers);
    void colorClicked(const QColor &colour);
    void colorClicked(const QColor &colour, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers);

public slots:
    virtual void retranslateUi();
    void setGridSize(const QSize &size);
    void setImage(const QImage &image);
    void setCellBorderColor(const QColor &colour);
    void setInitialCellBorderColor(const QColor &colour);
    void setInitialColor(const QColor &colour);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

    virtual void drawCellBorder(QPainter *painter, const QRect &rect, const QColor &colour);

private:
    // Contents margins raised to the frame's width; none without a frame.
    QMargins frameMargins() const;
    QRect innerRect() const;

    QSize mGridSize;
    QImage mImage;
    QPixmap mPixmap;
    QColor mCurrentColor;
    QColor mCellBorderColor;
    QColor mInitialCellBorderColor;
    QColor mInitialColor;
};
