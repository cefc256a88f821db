#include "components/forms/trelmmoduleform.h"

TrelmModuleForm::TrelmModuleForm() = default;

TrelmModuleForm::~TrelmModuleForm() = default;

void TrelmModuleForm::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    initializingWebKitRenderer();
}

void TrelmModuleForm::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

QStringList TrelmModuleForm::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorForm_general"), QStringLiteral("InspectorForm_text_design"),
            QStringLiteral("InspectorButton_general"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QString TrelmModuleForm::inspectorTitle() const
{
    return tr("Contact Form properties");
}
