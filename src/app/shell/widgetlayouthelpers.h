#pragma once

class QWidget;

// Moves the window so that its frame is centred on reference (none: the
// active window, else the screen) and lies inside the available area of its
// screen; a window larger than that area ends at its left and top edges.
void centerWidget(QWidget *window, QWidget *reference = nullptr);

// Moves a top-level window back inside bounds: reference's rectangle in
// global coordinates, else the available area of the window's screen. Its
// frame is pulled left and up past the right and bottom edges first, then
// down and right, so an oversized window ends at the top-left corner. True
// when the window moved; false, doing nothing, for a window that is not
// top-level.
bool keepWindowInside(QWidget *window, QWidget *reference = nullptr);

// Gives widget a copy of its font with the pixel size, in bold (weight 75)
// when bold is set; otherwise the font keeps its weight.
void setWidgetFontPixelSize(QWidget *widget, int pixelSize, bool bold);

// Fixes widget's size to its current size, so that the user cannot resize
// it; a dialog keeps its window flags.
void fixWidgetSize(QWidget *widget);
