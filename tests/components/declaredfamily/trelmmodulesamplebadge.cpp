/*
 * Paints the badge's box and answers the inspector with a title and no sheet names.
 */
#include "components/declaredfamily/trelmmodulesamplebadge.h"

#include "core/serialization/wysiwygdatageneric.h"

#include <QPainter>

void TrelmModuleSampleBadge::paintComponent(QPainter *painter)
{
    // The box starts at (0, 0); of the geometry, only the size is read.
    painter->fillRect(QRectF(QPointF(0, 0), QSizeF(data()->geometry.size)), Qt::darkCyan);
}

QStringList TrelmModuleSampleBadge::inspectorSheetNames() const
{
    return {};
}

QString TrelmModuleSampleBadge::inspectorTitle() const
{
    return QStringLiteral("Sample badge");
}
