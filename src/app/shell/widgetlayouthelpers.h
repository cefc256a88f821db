#pragma once

class QWidget;

// Moves the window so that its frame is centred on reference (none: the
// active window, else the screen) and lies inside the available area of its
// screen; a window larger than that area ends at its left and top edges.
void centerWidget(QWidget *window, QWidget *reference = nullptr);

// Gives widget a copy of its font with the pixel size, in bold (weight 75)
// when bold is set; otherwise the font keeps its weight.
void setWidgetFontPixelSize(QWidget *widget, int pixelSize, bool bold);

// Fixes widget's size to its current size, so that the user cannot resize
// it; a dialog keeps its window flags.
void fixWidgetSize(QWidget *widget);
