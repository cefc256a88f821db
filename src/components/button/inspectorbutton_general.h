#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <array>

class ButtonGraphicProperties;
class ButtonStateProperties;
class ColorControlPicker;
class PickerDropShadowWidget;
class PickerImageWidget;
class QCheckBox;
class QColor;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QTabWidget;

// The look of a styled button: its style, corners and drop shadow and, for
// each of the normal, hovered and pressed states, its colours, background
// image, pictogram and text colour. A state whose chain box is checked takes
// its border, inner border and gradient colours from its background colour.
// Every control is bound through the page's properties manager, so each
// change reaches every selected button and is recorded for undo.
class InspectorButton_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorButton_general(QWidget *parent = nullptr);
    ~InspectorButton_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // Sets the state's background colour (0 normal, 1 over, 2 active),
    // derives its other colours from it for the current style and hands them
    // to the state's colour buttons, which report them to the properties
    // manager. Nothing without a bound look.
    void applyChainColors(int stateIndex, const QColor &colour);

public slots:
    // The chosen style is stored at once; chained states follow it.
    void onButtonStyleChanged(int index);
    // The gradient colours only mean something for a gradient or aqua look.
    void onToggled3dEffect(bool on);
    void onChangeBgColor(const QColor &colour);
    void onToggledChainColors(bool checked);

private:
    // The controls of one state; the groups of the normal state are plain,
    // the others checkable.
    struct StateControls
    {
        QGroupBox *enabledGroup = nullptr;
        QGroupBox *colorGroup = nullptr;
        QGridLayout *colorGrid = nullptr;
        QLabel *backgroundLabel = nullptr;
        QLabel *borderLabel = nullptr;
        QLabel *gradientLabel = nullptr;
        ColorControlPicker *backgroundColor = nullptr;
        QCheckBox *chain = nullptr;
        ColorControlPicker *borderColor = nullptr;
        ColorControlPicker *innerBorderColor = nullptr;
        ColorControlPicker *gradientColor = nullptr;
        PickerImageWidget *backgroundImage = nullptr;
        QGroupBox *textGroup = nullptr;
        ColorControlPicker *textColor = nullptr;
        QCheckBox *underline = nullptr;
        QGroupBox *pictoGroup = nullptr;
        PickerImageWidget *picto = nullptr;
        QComboBox *pictoSize = nullptr;
    };

    void setupForm();
    QWidget *buildStateTab(int stateIndex);
    void setTabOrders();
    void bindState(const StateControls &controls, ButtonStateProperties &state);
    // The state whose control sent the running slot: over 1, active 2,
    // anything else 0.
    int senderState(ColorControlPicker *StateControls::*control) const;
    int senderChainState() const;

    QGroupBox *groupBox_4 = nullptr;
    QLabel *label_10 = nullptr;
    QComboBox *cb_style_button = nullptr;
    QLabel *label_corner_button = nullptr;
    QComboBox *cb_corner_button = nullptr;
    QTabWidget *tab_button = nullptr;
    QWidget *tab = nullptr;
    QWidget *tab_2 = nullptr;
    QWidget *tab_3 = nullptr;
    PickerDropShadowWidget *widget_drop_shadow = nullptr;
    std::array<StateControls, 3> m_states;

    // The look of the component bound last; null before any binding and
    // after binding a component that has none.
    ButtonGraphicProperties *m_graphicProperties = nullptr;
    std::array<QCheckBox *, 3> m_chainButtons{};
};
