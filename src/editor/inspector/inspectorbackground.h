#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

class ColorControlPicker;
class PickerDropShadowWidget;
class PickerGradientWidget;
class PickerImageWidget;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class StylizedButtonV2;
class TransparencySlider;
class TrelmDataGeneric;

// The inspector page of a component's box: background colours, gradient or
// image, corner radii, border, opacity and drop shadow. It edits every
// selected component at once.
class InspectorBackground : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorBackground(QWidget *parent = nullptr);
    ~InspectorBackground() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *groupBox = nullptr;
    QComboBox *cbBackground = nullptr;
    QStackedWidget *swBackground = nullptr;
    QWidget *wDegradeColor = nullptr;
    PickerGradientWidget *gradient_bg_box = nullptr;
    QWidget *wImage = nullptr;
    PickerImageWidget *bt_image_background = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;
    QComboBox *cb_corner = nullptr;
    StylizedButtonV2 *bt_edit_corner = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *cb_border_size = nullptr;
    ColorControlPicker *bt_color_border = nullptr;
    QGroupBox *gbOpacity = nullptr;
    TransparencySlider *slider_opacity = nullptr;
    QWidget *widget_2 = nullptr;
    PickerDropShadowWidget *widget_drop_shadow = nullptr;
    QWidget *widget = nullptr;

public slots:
    void onChangeCorner(int index);
    void onEditCorner();
    void on_cbBackground_currentIndexChanged(int index);

private:
    void setupUi();
    void retranslateUi();

    // The box data last bound, when its component draws a box; the corner
    // operations act through it.
    TrelmDataGeneric *editedData = nullptr;
};
