#pragma once

#include <QString>

class QRect;

// "left:…px;top:…px;width:…px;height:…px;" for an absolutely placed box.
QString cssGeometryText(const QRect &rect);

// The CSS declarations of a box's opacity in percent, for old and new
// browsers alike; empty for 100 or more.
QString cssOpacityText(int percent);
