/*
 * Sets up and paints a colour zone in the editor and keeps its minimum size in step with its
 * border. A new zone gets its box style and size before the renderer is initialized. The link is
 * optional here, so a zone without one is painted with no overlay and no warning frame.
 */
#include "components/button/trelmmodulecolorzone.h"

#include "components/button/trelmdatacolorzone.h"
#include "core/values/gradientdata.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QPainter>

TrelmModuleColorZone::TrelmModuleColorZone() = default;

TrelmModuleColorZone::~TrelmModuleColorZone() = default;

void TrelmModuleColorZone::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    auto *zone = dynamic_cast<TrelmDataColorZone *>(componentData());
    if (isNew && zone) {
        GradientData gradient;
        gradient.has_gradient = true;
        gradient.col1.setColor(QColor(QStringLiteral("#5ba1f9")));
        gradient.col2.setColor(QColor(QStringLiteral("#226fdb")));
        // Both points have x 0, so the gradient runs straight down, from the lighter blue to the
        // darker one.
        gradient.pt1 = QPointF(0, 0);
        gradient.pt2 = QPointF(0, 100);
        zone->background.gradient = gradient;
        zone->background.setCornerSize(5);
        zone->setSize(QSize(150, 100));
    }
    initializingWebKitRenderer();
}

void TrelmModuleColorZone::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
}

void TrelmModuleColorZone::paintComponent(QPainter *painter)
{
    const auto *zone = dynamic_cast<const TrelmDataColorZone *>(componentData());
    if (!zone)
        return;
    paintWebKitRendering(painter);
    QStringList overlays;
    if (zone->link.isDefined())
        overlays.append(QStringLiteral("link"));
    link_icon(painter, QRect(QPoint(0, 0), zone->geometry.size), overlays);
}

bool TrelmModuleColorZone::isRotatable() const
{
    return true;
}

void TrelmModuleColorZone::sizeChanged()
{
    const auto *zone = dynamic_cast<const TrelmDataColorZone *>(componentData());
    TrelmModuleGeneric::sizeChanged();
    if (!zone || !item())
        return;
    // Two borders plus one pixel between them: a border of 3 gives a minimum of 7×7, no border
    // gives 1×1. The border is read again at each size change, so the limit follows its current
    // width.
    const int side = 2 * zone->background.border_size + 1;
    item()->setMinimumSize(QSize(side, side));
}


QString TrelmModuleColorZone::inspectorTitle() const
{
    return tr("Color zone properties");
}
