#pragma once

#include <QColor>
#include <QPixmap>

// What the page editor paints under the components of a page: the page's
// colour and its background image, tiled as the page's settings say.
struct PageBackground
{
    // How the image is placed; the stored "type_bg_img" values.
    enum Alignment {
        AlignOnPage = 0,
        AlignOnPageToo = 1,
        AlignOnWindow = 2,
        AlignCentered = 3,
    };

    QColor color = Qt::white;
    QPixmap image;
    bool repeatHorizontally = true;
    bool repeatVertically = true;
    // An Alignment; any other value draws the image at the scene's top left
    // corner.
    int alignment = AlignOnPage;
};
