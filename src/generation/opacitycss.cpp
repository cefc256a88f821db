/*
 * Turns a percentage into CSS, so 50 gives "alpha(opacity=50)" and "opacity:0.50"; 100 gives
 * nothing.
 */
#include "generation/opacitycss.h"

QString opacityCss(int percent)
{
    if (percent >= 100)
        return QString();
    const QString fraction = QString::number(percent / 100.0, 'f', 2);
    return QStringLiteral("filter:alpha(opacity=%1);-moz-opacity:%2;opacity:%2;").arg(percent).arg(fraction);
}
