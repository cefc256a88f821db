#include "components/forms/inspectorform_text_design.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmmoduleform.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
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

    RichTextStyle &buttonText = form->form_button_props.textStyle();
    RichTextStyle &labelText = form->field_text_style;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindColor(ui->bt_field_bg_color, &form->field_bg_color);
    manager->bindColor(ui->bt_field_border_color, &form->field_border_color);
    manager->bindFontCombo(ui->comboFont, buttonText.familyField());
    manager->bindComboBox(ui->comboSize, buttonText.fontSizeField());
    manager->bindTextStyle(ui->group_text_style_button, &buttonText);
    manager->bindCustomValue(ui->group_text_align, labelText.alignmentField());
    manager->bindFontCombo(ui->comboFont_1, labelText.familyField());
    manager->bindComboBox(ui->comboSize_1, labelText.fontSizeField());
    manager->bindColor(ui->bt_text_color_1, labelText.colorField());
    manager->bindTextStyle(ui->group_text_style, &labelText);
    manager->bindCheckBox(ui->cb_display_reset_button, &form->has_reset_field);
    manager->bindCustomValue(ui->group_text_align_buttons, &form->buttons_alignment);
}
