#include "components/button/trelmmodulebutton.h"

#include "components/button/trelmdatabutton.h"

#include <QPainter>

TrelmModuleButton::TrelmModuleButton() = default;

TrelmModuleButton::~TrelmModuleButton() = default;

void TrelmModuleButton::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    initializingWebKitRenderer();
    reloadWebKitRenderer();
}

void TrelmModuleButton::paintComponent(QPainter *painter)
{
    const auto *button = dynamic_cast<const TrelmDataButton *>(componentData());
    if (!button)
        return;
    paintWebKitRendering(painter);
    QStringList overlays;
    if (button->graphic_props.link.isDefined())
        overlays.append(QStringLiteral("link"));
    link_icon(painter, QRect(QPoint(0, 0), button->geometry.size), overlays);
}

QStringList TrelmModuleButton::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorGeometry"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorHyperlink")};
}

QString TrelmModuleButton::inspectorTitle() const
{
    return tr("Button");
}
