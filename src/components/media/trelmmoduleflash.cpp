/*
 * Puts the Flash component on the editor's page as a labelled box. The base class does the general
 * module work; this code adds a lower limit on the size, the label and the painting, and does
 * nothing in the last two steps of its own when item() returns no component.
 */
#include "components/media/trelmmoduleflash.h"

#include "components/media/trelmdataflash.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QPainter>

TrelmModuleFlash::TrelmModuleFlash()
{
    mRendersWithoutWebKit = true;
}

TrelmModuleFlash::~TrelmModuleFlash() = default;

void TrelmModuleFlash::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
}

void TrelmModuleFlash::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(QSize(5, 5));
}

bool TrelmModuleFlash::onPropertyChanged(QObject *, WysiwygDataGeneric *, WysiwygDataGeneric *)
{
    return false;
}

// Data of another type and an empty comp_desc end in the same fallback text.
QString TrelmModuleFlash::placeholderText() const
{
    const auto *flash = dynamic_cast<const TrelmDataFlash *>(componentData());
    const QString title = flash ? flash->comp_desc : QString();
    return title.isEmpty() ? QStringLiteral("flash") : title;
}

void TrelmModuleFlash::paintComponent(QPainter *painter)
{
    const WysiwygComponent *component = item();
    if (!component || !painter)
        return;
    // Only the size is read from the geometry; the box itself starts at 0, 0.
    const QSize size = component->geometry().size;
    drawPlaceholder(painter, QRect(0, 0, size.width(), size.height()), placeholderText(), true);
}

void TrelmModuleFlash::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
}


QString TrelmModuleFlash::inspectorTitle() const
{
    return tr("Flash properties");
}
