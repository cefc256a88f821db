#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QString>

class ColorControlPicker;
class PickerDropShadowWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TrelmDataRichText;

// The first inspector page of text components: link colours and underline
// in the normal and hovered state, text published as an image, inner
// margin, scroll bar, scrolling, drop shadow, the heading level applied for
// search engines and, for a text published as an image, the image's tooltip
// in the edited language. Every control but the tooltip is bound through the
// page's properties manager, so each change is one undoable command.
class InspectorText_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorText_general(QWidget *parent = nullptr);
    ~InspectorText_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

public slots:
    // Writes the simplified text as the tooltip of the bound language.
    void onTooltipChanged(const QString &text);
    // A text shown as an image has no links, scrolling, scroll bar, shadow
    // or heading level, but a tooltip.
    void onToggledTextAsImage(bool on);

private:
    void setupForm();

    QGroupBox *groupBox_hyperlink = nullptr;
    QLabel *label_4 = nullptr;
    ColorControlPicker *bt_color_link = nullptr;
    QCheckBox *cb_link_underline = nullptr;
    QLabel *label_5 = nullptr;
    ColorControlPicker *bt_color_link_over = nullptr;
    QCheckBox *cb_link_underline_over = nullptr;
    QGroupBox *groupBox = nullptr;
    QCheckBox *cb_text_as_image = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QComboBox *cb_inner_margin = nullptr;
    QGroupBox *gb_scrollbar = nullptr;
    QCheckBox *cb_hide_scrollbar = nullptr;
    QGroupBox *gb_text_scrolling = nullptr;
    QComboBox *cb_text_scrolling_orientation = nullptr;
    QComboBox *cb_text_scrolling_speed = nullptr;
    PickerDropShadowWidget *widget_drop_shadow = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QWidget *widget_seo_h_tag = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *cb_head_tag = nullptr;
    QWidget *widget_seo_text_image = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_tooltip = nullptr;

    // The text bound last; null after binding another kind of component.
    TrelmDataRichText *editedData = nullptr;
    // The language edited at the last binding.
    QString languageCode;
};
