#pragma once

#include "core/values/richtextstyle.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"

// The look that the text design pages of the site's two mail forms bind
// alike: field colours, the buttons' font, size and style, the field
// texts' alignment, font, size, colour and style, and the reset button.
// Ui is a page's widget form, Form the form record; both name these
// members alike.
namespace FormLookBinding {

template<class Ui, class Form>
void bind(WysiwygPropertiesManager *manager, const Ui &ui, Form &form)
{
    RichTextStyle &buttonText = form.form_button_props.textStyle();
    RichTextStyle &fieldText = form.field_text_style;
    manager->bindColor(ui.bt_field_bg_color, &form.field_bg_color);
    manager->bindColor(ui.bt_field_border_color, &form.field_border_color);
    manager->bindFontCombo(ui.comboFont, buttonText.familyField());
    manager->bindComboBox(ui.comboSize, buttonText.fontSizeField());
    manager->bindTextStyle(ui.group_text_style_button, &buttonText);
    manager->bindCustomValue(ui.group_text_align, fieldText.alignmentField());
    manager->bindFontCombo(ui.comboFont_1, fieldText.familyField());
    manager->bindComboBox(ui.comboSize_1, fieldText.fontSizeField());
    manager->bindColor(ui.bt_text_color_1, fieldText.colorField());
    manager->bindTextStyle(ui.group_text_style, &fieldText);
    manager->bindCheckBox(ui.cb_display_reset_button, &form.has_reset_field);
}

} // namespace FormLookBinding
