// What a stored record's header reads: text, containers, geometry, colour,
// time and the XML tree.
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
