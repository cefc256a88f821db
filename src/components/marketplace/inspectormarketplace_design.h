#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QString>

class ColorControlPicker;
class FontComboBox;
class PickerComboListIntWidget;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QStackedWidget;
class TrelmDataMarketPlace;

// The look of a market place's product block: its size and layout type,
// the colours, fonts, sizes and margins of its zones (one zone's controls
// shown at a time), its display flags and the largest size of the product
// images. Every control is bound to one field of the component, so each
// change reaches every selected market place and is recorded for undo;
// the general page then rebuilds the products for the new look.
class InspectorMarketPlace_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorMarketPlace_design(QWidget *parent = nullptr);
    ~InspectorMarketPlace_design() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TrelmDataMarketPlace *editedData() const { return mData; }

public slots:
    // The layout type and the crop flag reach the data through their
    // bindings; these add nothing.
    void onChangeCroppingThumbnail(bool checked);
    void onChangeLayout(int index);
    // Shows the controls of the zone of entry index, once bound.
    void onZoneLayoutChanged(int index);
    // The general page rebuilds the products for the new look.
    void onPropertiesChanged();

private:
    void setupForm();

    TrelmDataMarketPlace *mData = nullptr;
    QString mLangCode;

    QSpinBox *cb_product_width = nullptr;
    QSpinBox *cb_product_height = nullptr;
    QComboBox *cb_layout_index = nullptr;
    QComboBox *cb_stacked_layout = nullptr;
    QStackedWidget *stacked_layout = nullptr;
    QWidget *page_global = nullptr;
    QWidget *page_description = nullptr;
    QWidget *page_title = nullptr;
    QWidget *page_add_to_cart = nullptr;
    QWidget *page_price = nullptr;
    QWidget *page_image = nullptr;
    ColorControlPicker *bt_prod_global_col_bg = nullptr;
    ColorControlPicker *bt_prod_global_col_border = nullptr;
    QComboBox *bt_prod_global_outer_margin = nullptr;
    FontComboBox *cb_font_desc = nullptr;
    QCheckBox *cb_prod_has_shadow = nullptr;
    QCheckBox *cb_prod_has_add_to_cart_link = nullptr;
    ColorControlPicker *bt_col_subtitle = nullptr;
    QComboBox *cb_size_font_subtitle = nullptr;
    ColorControlPicker *bt_col_desc_1 = nullptr;
    QComboBox *cb_size_font_desc = nullptr;
    QComboBox *cb_prod_desc_outer_margin = nullptr;
    QCheckBox *cb_display_detailed_desc = nullptr;
    ColorControlPicker *bt_prod_title_col_bg = nullptr;
    ColorControlPicker *bt_prod_title_col_text = nullptr;
    QComboBox *cb_size_font_title = nullptr;
    QComboBox *cb_prod_title_height = nullptr;
    ColorControlPicker *bt_prod_price_col_bg = nullptr;
    ColorControlPicker *bt_col_price = nullptr;
    QComboBox *cb_size_font_price = nullptr;
    QCheckBox *cb_crop_thumbnail = nullptr;
    QComboBox *cb_prod_image_margin = nullptr;
    QCheckBox *cb_display_card_link = nullptr;
    ColorControlPicker *bt_col_card_link = nullptr;
    QComboBox *cb_size_font_card_link = nullptr;
    PickerComboListIntWidget *cb_images_maximum_resolution = nullptr;
};
