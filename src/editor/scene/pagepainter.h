#pragma once

class QPainter;
class QPixmap;
class QRectF;
class QSize;
class WysiwygScene;

// Draws what a scene shows of its page besides the components: the grid
// and the frame of the editable area, and the small image of the page's
// own components that stands for the page in lists.
class PagePainter
{
public:
    explicit PagePainter(WysiwygScene &scene);

    // The grid points inside exposed, while the grid attracts, and the
    // frame of the editable area.
    void drawGrid(QPainter *painter, const QRectF &exposed) const;
    // The region (0, 0, 800, 800) scaled into size, read-only components
    // left out; transparent without the background.
    QPixmap snapshot(const QSize &size, bool withBackground) const;

private:
    WysiwygScene &m_scene;
};
