#include "components/forms/trelmmoduleform5.h"

#include "model/site/trelmdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"

namespace {

const QSize StartingSize(400, 420);
const QSize MinimumItemSize(250, 100);

} // namespace

TrelmModuleForm5::TrelmModuleForm5() = default;

TrelmModuleForm5::~TrelmModuleForm5() = default;

void TrelmModuleForm5::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    if (isNew) {
        if (TrelmDataGeneric *form = componentData())
            form->setSize(StartingSize);
    }
    initializingWebKitRenderer();
}

void TrelmModuleForm5::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(MinimumItemSize);
}

void TrelmModuleForm5::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

void TrelmModuleForm5::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
}


QString TrelmModuleForm5::inspectorTitle() const
{
    return tr("Contact Form5 properties");
}

int TrelmModuleForm5::borderSize(WysiwygDataGeneric *data) const
{
    return TrelmModuleGeneric::borderSize(data);
}

QString TrelmModuleForm5::rendererHeadCode() const
{
    return QString();
}
