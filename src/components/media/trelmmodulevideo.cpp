/*
 * Gives the embed-code video its starting size and draws it as a placeholder without text. The
 * pasted code is never read here, so the drawing depends on the component's size alone.
 */
#include "components/media/trelmmodulevideo.h"

#include "components/media/trelmdatavideov4.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QPainter>

TrelmModuleVideo::TrelmModuleVideo() = default;

TrelmModuleVideo::~TrelmModuleVideo() = default;

void TrelmModuleVideo::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    if (!isNew)
        return;
    // Only data of this one type gets the starting size; a component loaded from a file has
    // already left above.
    if (auto *video = dynamic_cast<TrelmDataVideoV4 *>(componentData()))
        video->setSize(QSize(260, 220));
}

void TrelmModuleVideo::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(QSize(100, 100));
}

bool TrelmModuleVideo::onPropertyChanged(QObject *, WysiwygDataGeneric *, WysiwygDataGeneric *)
{
    return false;
}

void TrelmModuleVideo::paintComponent(QPainter *painter)
{
    const WysiwygComponent *component = item();
    if (!component || !painter)
        return;
    const QSize size = component->geometry().size;
    drawPlaceholder(painter, QRect(0, 0, size.width(), size.height()), QString(), true);
}

// Left empty, so the base class's own handling of a size change does not run for this component.
void TrelmModuleVideo::sizeChanged()
{
}


QString TrelmModuleVideo::inspectorTitle() const
{
    return tr("Video properties");
}
