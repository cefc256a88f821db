#include "components/marketplace/trelmdatamarketplace.h"

QString TrelmDataMarketPlace::className() const
{
    return QStringLiteral("TrelmDataMarketPlace");
}

QRect TrelmDataMarketPlace::contentRect() const
{
    // The inset of a box border comes with the components' box style.
    return QRect(QPoint(0, 0), geometry.size);
}
