/*
 * Paints the map component as a labelled box built from its own data, with no renderer involved.
 * The size comes from the editor item, the text from the component data, read again at each paint,
 * so an edited address or position shows at the next one.
 */
#include "components/embedded/trelmmodulegooglemap.h"

#include "components/embedded/trelmdatagooglemap.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QPainter>


TrelmModuleGoogleMap::TrelmModuleGoogleMap() = default;

TrelmModuleGoogleMap::~TrelmModuleGoogleMap() = default;

void TrelmModuleGoogleMap::paintComponent(QPainter *painter)
{
    const WysiwygComponent *component = item();
    if (!component || !painter)
        return;
    const QSize size = component->geometry().size;
    drawPlaceholder(painter, QRect(QPoint(0, 0), size), placeholderText(), true);
}

QString TrelmModuleGoogleMap::placeholderText() const
{
    const auto *map = dynamic_cast<const TrelmDataGoogleMap *>(componentData());
    if (!map)
        return QString();
    // Six significant digits are shown: a latitude of 48.85837 reads 48.8584. The stored value
    // keeps its full precision.
    return map->adress.trimmed() + QLatin1Char('\n') + QString::number(map->latitude, 'g', 6)
           + QStringLiteral(", ") + QString::number(map->longitude, 'g', 6);
}


QString TrelmModuleGoogleMap::inspectorTitle() const
{
    return tr("GoogleMap properties");
}
