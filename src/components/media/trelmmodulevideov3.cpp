/*
 * Prepares a newly placed player video, with its size and a first set of player parameters, and
 * draws it as a placeholder without text. After that the parameters belong to the component's
 * data; nothing else in this code touches them.
 */
#include "components/media/trelmmodulevideov3.h"

#include "components/media/flashvariablesmodel.h"
#include "components/media/inspectorvideo_generalv3.h"
#include "components/media/trelmdatavideo.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QPainter>

TrelmModuleVideoV3::TrelmModuleVideoV3() = default;

TrelmModuleVideoV3::~TrelmModuleVideoV3() = default;

void TrelmModuleVideoV3::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    // The cast comes before the test so that one condition covers both an existing component and
    // data of another type.
    auto *video = dynamic_cast<TrelmDataVideo *>(componentData());
    if (!isNew || !video)
        return;
    video->setSize(QSize(260, 220));
    // This replaces the whole list, which is why it is kept to new components: on a loaded one it
    // would overwrite the parameters stored with it.
    video->flash_vars =
        FlashVariablesModel::toFlashVarDataList(InspectorVideo_generalV3::playerParameterPresets());
}

void TrelmModuleVideoV3::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(QSize(100, 100));
}

bool TrelmModuleVideoV3::onPropertyChanged(QObject *, WysiwygDataGeneric *,
                                           WysiwygDataGeneric *)
{
    return false;
}

void TrelmModuleVideoV3::paintComponent(QPainter *painter)
{
    const WysiwygComponent *component = item();
    if (!component || !painter)
        return;
    const QSize size = component->geometry().size;
    drawPlaceholder(painter, QRect(0, 0, size.width(), size.height()), QString(), true);
}

// Does not pass the call on to the base class.
void TrelmModuleVideoV3::sizeChanged()
{
}


QString TrelmModuleVideoV3::inspectorTitle() const
{
    return tr("Video properties");
}
