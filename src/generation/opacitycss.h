#pragma once

#include <QString>

// The CSS declarations of a box's opacity in percent; empty for 100 or more.
QString opacityCss(int percent);
