#include "components/forms/inspectorform_text_design.h"

#include "components/forms/formlookbinding.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmmoduleform.h"
#include "ui_inspect_form_text_design.h"

InspectorForm_text_design::InspectorForm_text_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_form_text_designClass>())
{
    ui->setupUi(this);
}

InspectorForm_text_design::~InspectorForm_text_design() = default;

int InspectorForm_text_design::minimumSheetHeight() const
{
    return 0;
}

QString InspectorForm_text_design::iconName() const
{
    return QStringLiteral("inspect_text_and_design.png");
}

bool InspectorForm_text_design::acceptsMultipleSelection() const
{
    return true;
}

void InspectorForm_text_design::initMapProperties(WysiwygDataGeneric *data,
                                                  WysiwygModuleGeneric *module)
{
    // Every standard size, whatever the form holds.
    RichTextStyle::fillFontSizeCombo(ui->comboSize, -1, -1);
    RichTextStyle::fillFontSizeCombo(ui->comboSize_1, -1, -1);
    if (!qobject_cast<TrelmModuleForm *>(module))
        return;
    auto *form = dynamic_cast<TrelmDataContactForm *>(data);
    if (!form)
        return;

    WysiwygPropertiesManager *manager = propertiesManager();
    FormLookBinding::bind(manager, *ui, *form);
    manager->bindCustomValue(ui->group_text_align_buttons, &form->buttons_alignment);
}
