/*
 * Connects the sound player's bar settings to the widgets of the design page. The constructor only
 * builds the form; initMapProperties checks that module and data both belong to a sound component
 * and then binds each widget to one field of the navbar_graphic options.
 */
#include "components/media/inspectorsound_design.h"

#include "components/media/trelmdatasound.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "widgets/editors/pickercolorwidget.h"

#include <QCheckBox>

InspectorSound_design::InspectorSound_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    ui.setupUi(this);
}

InspectorSound_design::~InspectorSound_design() = default;

int InspectorSound_design::minimumSheetHeight() const
{
    return 0;
}

QString InspectorSound_design::iconName() const
{
    return QStringLiteral("general_button.png");
}

// Nothing here loops over a selection: initMapProperties binds the fields of the one data object
// it is given.
bool InspectorSound_design::acceptsMultipleSelection() const
{
    return true;
}

void InspectorSound_design::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    // inherits compares class names as text and also accepts subclasses, so the string must match
    // the class name exactly.
    if (!module || !module->inherits("TrelmModuleSound"))
        return;
    auto *sound = dynamic_cast<TrelmDataSound *>(data);
    if (!sound)
        return;
    // A reference, not a copy: the addresses taken below must lie inside the component's own data.
    NavbarGraphicOptions &bar = sound->data.navbar_graphic;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindGroupBox(ui.display_navbar, &bar.is_visible);
    manager->bindColor(ui.bt_button_text_color1, &bar.main_col_icon);
    manager->bindColor(ui.bt_button_text_color2, &bar.main_col_icon_over);
    manager->bindColor(ui.nav_bg_color1, &bar.nav_bg_col_1);
    manager->bindColor(ui.nav_bg_color2, &bar.nav_bg_col_2);
    manager->bindColor(ui.bt_color_progress_bar_cursor, &bar.color_progress_cursor);
    manager->bindColor(ui.bt_nav_border_color, &bar.nav_border_col);
    manager->bindColor(ui.bt_color_separator, &bar.nav_col_separator);
    manager->bindCheckBox(ui.cb_display_button_gradient, &bar.nav_display_button_gradient);
    manager->bindCheckBox(ui.cb_display_volume_control, &bar.nav_display_vol_control);
}
