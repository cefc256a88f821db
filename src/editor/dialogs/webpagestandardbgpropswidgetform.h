#pragma once

class PickerBoolCheckWidget;
class PickerColorWidget;
class PickerImageWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The fixed controls of the page background panel: background colour and
// image with its options, the warning label, the work area's size and the
// footer page. The panel fills, binds and wires them; every widget belongs
// to the panel.
class Ui_WebPageStandardBgPropsWidgetClass
{
public:
    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *boxBgImage = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    PickerColorWidget *but_color_bg = nullptr;
    PickerImageWidget *but_img_bg = nullptr;
    QWidget *wRepeat = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    PickerBoolCheckWidget *cbRepeatH = nullptr;
    PickerBoolCheckWidget *cbRepeatV = nullptr;
    QLabel *label_bg_alignment = nullptr;
    QComboBox *cbBackgroundType = nullptr;
    QCheckBox *cb_static_bg = nullptr;
    QLabel *label_warning_bg_image = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_width = nullptr;
    QComboBox *cb_width = nullptr;
    QLabel *label_height = nullptr;
    QComboBox *cb_height = nullptr;
    QCheckBox *checkbox_centered = nullptr;
    QGroupBox *boxFooter = nullptr;
    QGridLayout *gridLayout1 = nullptr;
    QLabel *decriptionFooter = nullptr;
    QVBoxLayout *vboxLayout = nullptr;
    QPushButton *but_ChooseFooterPage = nullptr;
    QPushButton *but_RemoveFooterPage = nullptr;
    QFrame *preview_footerPage = nullptr;

    void setupUi(QWidget *panel);
    void retranslateUi(QWidget *panel);
};
