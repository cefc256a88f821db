#pragma once

class PickerBoolGroupWidget;
class PickerColorWidget;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The widgets of the sound component's design page: a checkable group that
// shows the player's navigation bar, holding the button colours, the bar's
// colours and two display switches. Every pointer belongs to the page's
// widget tree.
class Ui_inspect_sound_designClass
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout = nullptr;
    PickerBoolGroupWidget *display_navbar = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *groupBox_buttons = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_but_normal = nullptr;
    PickerColorWidget *bt_button_text_color1 = nullptr;
    QLabel *label_but_normal_overed = nullptr;
    PickerColorWidget *bt_button_text_color2 = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label = nullptr;
    PickerColorWidget *nav_bg_color1 = nullptr;
    QLabel *label_4 = nullptr;
    PickerColorWidget *nav_bg_color2 = nullptr;
    QLabel *label_5 = nullptr;
    PickerColorWidget *bt_nav_border_color = nullptr;
    QLabel *label_6 = nullptr;
    PickerColorWidget *bt_color_progress_bar_cursor = nullptr;
    QLabel *label_7 = nullptr;
    PickerColorWidget *bt_color_separator = nullptr;
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QCheckBox *cb_display_volume_control = nullptr;
    QCheckBox *cb_display_button_gradient = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;
};
