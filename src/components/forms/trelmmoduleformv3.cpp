#include "components/forms/trelmmoduleformv3.h"

TrelmModuleFormV3::TrelmModuleFormV3() = default;

TrelmModuleFormV3::~TrelmModuleFormV3() = default;

void TrelmModuleFormV3::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    initializingWebKitRenderer();
}

void TrelmModuleFormV3::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

QStringList TrelmModuleFormV3::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")};
}

QString TrelmModuleFormV3::inspectorTitle() const
{
    return tr("Form properties");
}
