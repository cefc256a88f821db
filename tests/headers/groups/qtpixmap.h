// A pixmap.
#pragma once
#include <QPixmap>
