#include "components/forms/trelmmoduleform.h"

#include "components/forms/trelmdatacontactform.h"

TrelmModuleForm::TrelmModuleForm() = default;

TrelmModuleForm::~TrelmModuleForm() = default;

void TrelmModuleForm::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    initializingWebKitRenderer();
}

void TrelmModuleForm::paintComponent(QPainter *painter)
{
    if (auto *form = dynamic_cast<TrelmDataContactForm *>(componentData()))
        form->languageData(getCurrentLangCode());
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
