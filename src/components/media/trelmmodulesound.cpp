/*
 * Gives the sound component its starting size and its look in the editor. Painting chooses on each
 * call between the navigation bar's own preview and the general placeholder, so switching the bar
 * on or off shows at the next repaint.
 */
#include "components/media/trelmmodulesound.h"

#include "components/media/trelmdatasound.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QPainter>

TrelmModuleSound::TrelmModuleSound() = default;

TrelmModuleSound::~TrelmModuleSound() = default;

void TrelmModuleSound::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    if (!isNew)
        return;
    // 240 × 20 lies within the limit set in geometryChanged(): wider than 150, and exactly at the
    // least height of 20.
    if (TrelmDataGeneric *data = componentData())
        data->setSize(QSize(240, 20));
}

void TrelmModuleSound::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(QSize(150, 20));
}

bool TrelmModuleSound::onPropertyChanged(QObject *, WysiwygDataGeneric *, WysiwygDataGeneric *)
{
    return false;
}

void TrelmModuleSound::paintComponent(QPainter *painter)
{
    const WysiwygComponent *component = item();
    if (!component || !painter)
        return;
    const QSize size = component->geometry().size;
    const QRect box(0, 0, size.width(), size.height());
    // Data of another type gives null here and falls through to the placeholder, which is drawn
    // without text.
    const auto *sound = dynamic_cast<const TrelmDataSound *>(componentData());
    if (sound && sound->data.navbar_graphic.is_visible)
        sound->data.navbar_graphic.paintPreview(painter, box);
    else
        drawPlaceholder(painter, box, QString(), true);
}

void TrelmModuleSound::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
}


QString TrelmModuleSound::inspectorTitle() const
{
    return tr("Sound properties");
}
