#pragma once

#include "core/theme/colorpalette.h"

#include <QColor>
#include <QDialog>

#include <array>

class ColorHarmony;
class HarmonyCircleWidget;
class PickerColorWidget;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QSlider;
class StylizedButton;
class StylizedGroupButton;

// The editor of the open site's colour harmony: the five theme colours, the
// reference colour from which a harmony rule derives the other four, the
// rule with its coefficient and black level, and the user's favourite
// harmonies, kept in a file of the data folder shared by every site.
//
// Under "No rule" the five buttons edit the palette colour by colour. Under
// any other rule the reference colour (its button or the wheel), the
// coefficient and the black level regenerate the whole palette, and editing
// one of the other colours goes back to "No rule".
//
// The dialog stores nothing of the site: its caller reads harmony() once
// the dialog is accepted. Favourites are written at once and stay whether
// the dialog is accepted or not.
class WebThemeEditor : public QDialog
{
    Q_OBJECT

public:
    explicit WebThemeEditor(QWidget *parent = nullptr);
    ~WebThemeEditor() override;

    void setHarmony(const ColorHarmony &harmony);
    // The edited harmony, always without a name.
    ColorHarmony harmony() const;

private slots:
    void onRemoveHarmony();
    void addCustomHarmony();
    void onMainColorChanged();
    void onBlackChanged(int value);
    void onCoefChanged(int value);
    void onChangePredefinedPalette(int index);
    void onColorHarmonyChanged(const QColor &colour);
    void onRuleHarmonyChanged(int index);
    void onColorChanged();

private:
    void setupForm();
    void setRule(int rule);
    void updateHarmony();
    void updateColorButtons();
    void refreshFavorites();
    // The reference colour with the black of the black slider, opaque.
    QColor withSliderBlack(const QColor &colour) const;
    QList<QColor> markerColors() const;
    static QString favoritesPath();

    // The form.
    QLabel *label = nullptr;
    std::array<PickerColorWidget *, 5> mPickers{};
    QLabel *label_3 = nullptr;
    QGroupBox *gb_harmony_creation = nullptr;
    QComboBox *cb_rule_harmony = nullptr;
    HarmonyCircleWidget *widget_circle_harmony = nullptr;
    QLabel *label_coef = nullptr;
    QSlider *slider_coef = nullptr;
    QLabel *label_black_coef = nullptr;
    QSlider *slider_black = nullptr;
    QGroupBox *groupBox_favorite = nullptr;
    QLabel *label_4 = nullptr;
    QComboBox *cb_predefined_palettes = nullptr;
    StylizedGroupButton *grp_button_harmony = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    ColorPalette mPalette;
    StylizedButton *mRemoveButton = nullptr;
    QColor mMainColor;
    int mRule = 0;
    double mCoef = 1.0;
    double mBlackCoef = 1.0;
    // What the five buttons edit: button i writes its colour into entry i.
    std::array<QColor, 5> mColors;
};
