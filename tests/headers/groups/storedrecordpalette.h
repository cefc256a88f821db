// What a stored record's header reads, with the palette.
#pragma once
#include <QColor>
#include <QDateTime>
#include <QDomDocument>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <QPalette>
