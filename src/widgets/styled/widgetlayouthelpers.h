#pragma once

class QWidget;

// Moves the window so that its frame is centred on reference (none: the
// active window, else the screen) and lies inside the available area of its
// screen; a window larger than that area ends at its left and top edges.
void centerWidget(QWidget *window, QWidget *reference = nullptr);

// Moves a top-level window back inside area (none: the available area of its
// screen): right, bottom, top and left edges in that order, so that a window
// larger than the area ends at its top and left edges. True when it moved;
// a widget that is not a window is left alone.
bool keepWidgetInside(QWidget *window, QWidget *area = nullptr);

// Gives widget a copy of its font with the pixel size, in bold (weight 75)
// when bold is set; otherwise the font keeps its weight.
void setWidgetFontPixelSize(QWidget *widget, int pixelSize, bool bold);

// Fixes widget's size to its current size, so that the user cannot resize
// it; a dialog keeps its window flags, a plain child widget becomes a
// fixed-size tool window.
void fixWidgetSize(QWidget *widget);
