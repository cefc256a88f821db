#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <array>

class ColorControlPicker;
class FontComboBox;
class GroupTextAlignmentButtonWidget;
class GroupTextStyleButtonWidget;
class PickerBoolCheckWidget;
class PickerBoolGroupWidget;
class PickerComboListIntWidget;
class PickerGradientWidget;
class QComboBox;
class QTabWidget;

// The look of a navigation menu, one tab for the top-level entries and one
// for the sub-menus: text style, background, the look under the pointer,
// corners, borders, the separator of the top level and the sub-menus'
// shadow. Every control is bound to one field of the menu's design, so each
// change reaches every selected menu and is recorded for undo.
class InspectorDynMenu_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorDynMenu_design(QWidget *parent = nullptr);
    ~InspectorDynMenu_design() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

private:
    // The controls of one level; the background gradient, the separator
    // colour exist for the top level only, the shadow for the sub-menus only.
    struct LevelControls
    {
        QWidget *tab = nullptr;
        FontComboBox *font = nullptr;
        QComboBox *size = nullptr;
        GroupTextAlignmentButtonWidget *align = nullptr;
        GroupTextStyleButtonWidget *style = nullptr;
        ColorControlPicker *textColor = nullptr;
        PickerGradientWidget *gradient = nullptr;
        ColorControlPicker *backgroundColor = nullptr;
        PickerBoolGroupWidget *overBox = nullptr;
        ColorControlPicker *overTextColor = nullptr;
        ColorControlPicker *overBackgroundColor = nullptr;
        PickerBoolCheckWidget *overUnderlined = nullptr;
        PickerComboListIntWidget *cornerSize = nullptr;
        ColorControlPicker *separatorColor = nullptr;
        ColorControlPicker *borderColor = nullptr;
        PickerBoolCheckWidget *shadow = nullptr;
    };

    void setupForm();
    QWidget *buildLevelTab(int level);

    QTabWidget *tabWidget_2 = nullptr;
    std::array<LevelControls, 2> m_levels;
};
