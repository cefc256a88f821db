#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QString>

class ColorControlPicker;
class PickerDropShadowWidget;
class PickerImageWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class StylizedButtonV2;
class TransparencySlider;
class TrelmDataImage;

// The general page of image components: main and roll-over picture, the
// tooltip of the edited language, corners, border, opacity, drop shadow and
// reflection. A reflection excludes the decoration, so its controls are
// disabled while it is on.
class InspectorImage_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorImage_general(QWidget *parent = nullptr);
    ~InspectorImage_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TrelmDataImage *editedImage() const { return mImage; }
    QString editedLanguage() const { return mLanguage; }

public slots:
    // The lightbox page switched the lightbox: no roll-over picture with it.
    void fancyboxStateChange(bool on);
    void onChangeCorner(int index);
    void onEditCorner();
    void activateReflexion(bool on);
    void onTooltipChanged(const QString &text);

private:
    void setupForm();

    QLabel *label_4 = nullptr;
    QLabel *label_6 = nullptr;
    PickerImageWidget *bt_image_0 = nullptr;
    PickerImageWidget *bt_image_1 = nullptr;
    QLabel *label_5 = nullptr;
    QLineEdit *edit_tooltip = nullptr;
    QLabel *label = nullptr;
    QComboBox *cb_corner = nullptr;
    StylizedButtonV2 *bt_edit_corner = nullptr;
    QLabel *lBorder = nullptr;
    QComboBox *cb_border_size = nullptr;
    ColorControlPicker *bt_color_border = nullptr;
    TransparencySlider *slider_opacity = nullptr;
    PickerDropShadowWidget *widget_drop_shadow = nullptr;
    QCheckBox *cb_reflexion = nullptr;

    TrelmDataImage *mImage = nullptr;
    QString mLanguage;
};
