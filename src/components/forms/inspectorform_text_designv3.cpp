#include "components/forms/inspectorform_text_designv3.h"

#include "components/forms/trelmdataform.h"
#include "components/forms/trelmmoduleformv3.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "ui_inspect_form_text_designv3.h"

namespace {

const int LargestListedSize = 28;

} // namespace

InspectorForm_text_designV3::InspectorForm_text_designV3(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_form_text_designClassV3>())
{
    ui->setupUi(this);
}

InspectorForm_text_designV3::~InspectorForm_text_designV3() = default;

int InspectorForm_text_designV3::minimumSheetHeight() const
{
    return 0;
}

QString InspectorForm_text_designV3::iconName() const
{
    return QStringLiteral("inspect_text_and_design.png");
}

bool InspectorForm_text_designV3::acceptsMultipleSelection() const
{
    return true;
}

void InspectorForm_text_designV3::initMapProperties(WysiwygDataGeneric *data,
                                                    WysiwygModuleGeneric *module)
{
    RichTextStyle::fillFontSizeCombo(ui->comboSize, -1, LargestListedSize);
    RichTextStyle::fillFontSizeCombo(ui->comboSize_1, -1, LargestListedSize);
    if (!qobject_cast<TrelmModuleFormV3 *>(module))
        return;
    auto *form = dynamic_cast<TrelmDataForm *>(data);
    if (!form)
        return;

    RichTextStyle &buttonText = form->form_button_props.textStyle();
    RichTextStyle &fieldText = form->field_text_style;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindColor(ui->bt_field_bg_color, &form->field_bg_color);
    manager->bindColor(ui->bt_field_border_color, &form->field_border_color);
    manager->bindFontCombo(ui->comboFont, buttonText.familyField());
    manager->bindComboBox(ui->comboSize, buttonText.fontSizeField());
    manager->bindTextStyle(ui->group_text_style_button, &buttonText);
    manager->bindCustomValue(ui->group_text_align, fieldText.alignmentField());
    manager->bindFontCombo(ui->comboFont_1, fieldText.familyField());
    manager->bindComboBox(ui->comboSize_1, fieldText.fontSizeField());
    manager->bindColor(ui->bt_text_color_1, fieldText.colorField());
    manager->bindTextStyle(ui->group_text_style, &fieldText);
    manager->bindCheckBox(ui->cb_display_reset_button, &form->has_reset_field);
}
