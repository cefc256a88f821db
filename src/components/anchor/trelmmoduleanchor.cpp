/*
 * Gives an anchor its starting size, its minimum size and its placeholder picture in the editor.
 * The name is read from the data at each painting, so the object keeps no copy that could go
 * stale.
 */
#include "components/anchor/trelmmoduleanchor.h"

#include "components/anchor/trelmdataanchor.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QPainter>

TrelmModuleAnchor::TrelmModuleAnchor() = default;

TrelmModuleAnchor::~TrelmModuleAnchor() = default;

void TrelmModuleAnchor::initComponent(bool isNew)
{
    if (!isNew)
        return;
    // Replaces the 100 × 30 set by the data's constructor. Anchors that are not new return above
    // and keep their stored size.
    if (WysiwygDataGeneric *anchor = data())
        anchor->setSize(QSize(140, 35));
}

void TrelmModuleAnchor::geometryChanged(const QString &reason)
{
    // The base class handles the change first; the minimum is then set again on the component, if
    // there is one.
    TrelmModuleGeneric::geometryChanged(reason);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(QSize(100, 35));
}

bool TrelmModuleAnchor::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                          WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(sender)
    Q_UNUSED(data)
    Q_UNUSED(referenceData)
    return false;
}

void TrelmModuleAnchor::paintComponent(QPainter *painter)
{
    const auto *anchor = dynamic_cast<const TrelmDataAnchor *>(componentData());
    const WysiwygComponent *component = item();
    if (!anchor || !component)
        return;
    const QString text = anchor->anchorName().isEmpty()
                             ? tr("Component Name")
                             : QLatin1Char('#') + anchor->anchorName();
    drawPlaceholder(painter, QRect(QPoint(0, 0), component->geometry().size), text, true);
}

void TrelmModuleAnchor::sizeChanged()
{
}


QString TrelmModuleAnchor::inspectorTitle() const
{
    return tr("Anchor properties");
}
