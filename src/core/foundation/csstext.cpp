/*
 * Formats a box's place and opacity as CSS declarations.
 */
#include "core/foundation/csstext.h"

#include <QRect>

QString cssGeometryText(const QRect &rect)
{
    return QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px;")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

QString cssOpacityText(int percent)
{
    if (percent >= 100)
        return QString();
    // 50 gives alpha(opacity=50) and 0.50; QString::number() writes a point in any locale, as CSS
    // needs.
    const QString fraction = QString::number(percent / 100.0, 'f', 2);
    return QStringLiteral("filter:alpha(opacity=%1);-moz-opacity:%2;opacity:%2;")
        .arg(percent)
        .arg(fraction);
}
