/*
 * Keeps a five-colour palette, a reference colour, a rule code and two coefficients in step with
 * the widgets that show them. User changes arrive in the slots, which update these members and
 * call updateHarmony(); for a rule other than 0 it generates mPalette anew, then the buttons and
 * the wheel's markers are refilled from it. Moving a slider or the rule list from code fires the
 * same slots as a user's action, so members are set before the widgets whose signals read them.
 * The favourites list takes a separate path: each entry carries its harmony as XML, and changes to
 * it go through the favourites file.
 */
#include "app/themes/webthemeeditor.h"

#include "model/settings/applicationsettings.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "core/theme/colorharmony.h"
#include "app/themes/colorwheel.h"
#include "app/themes/harmonybundle.h"
#include "app/themes/harmonycirclewidget.h"
#include "core/serialization/xmlmapping.h"
#include "widgets/editors/pickercolorwidget.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString NormalStyle = QStringLiteral("*{font-size:11px;font-weight:normal}");
// Width of one colour box and height of the whole strip; the boxes are 16 high, which leaves 2
// pixels above and below them.
const int SwatchSide = 20;

// One entry of the rule list. The code travels as the entry's item data, so a rule does not depend
// on its position: "Complementary" is at index 4 but has code 5.
struct Rule
{
    // Untranslated text, only marked for translation here; the constructor passes it to tr() when
    // it fills the list.
    const char *text;
    int code;
};

// The rules in the order offered; code 4 is not used.
const Rule Rules[] = {
    {QT_TRANSLATE_NOOP("WebThemeEditor", "No rule"), 0},
    {QT_TRANSLATE_NOOP("WebThemeEditor", "Analogous"), 1},
    {QT_TRANSLATE_NOOP("WebThemeEditor", "Monochromatic"), 2},
    {QT_TRANSLATE_NOOP("WebThemeEditor", "Triad"), 3},
    {QT_TRANSLATE_NOOP("WebThemeEditor", "Complementary"), 5},
    {QT_TRANSLATE_NOOP("WebThemeEditor", "Compound"), 6},
    {QT_TRANSLATE_NOOP("WebThemeEditor", "Shades"), 7},
};

// The slider position of a colour's black: 100 for none.
int blackSliderValue(const QColor &colour)
{
    // Inverts black and cuts off the fraction: a black of 0.25 gives 75, and one of 0.255 gives
    // 74.
    return int((1.0 - colour.blackF()) * 100);
}

// A strip of the palette's colours, as the favourites list shows it.
QPixmap swatches(const ColorPalette &palette)
{
    // With five colours the strip is 104 by 20 pixels and the boxes start at x = 2, 22, 42, 62 and
    // 82, so the outline, whose right edge falls at x = 102, still fits inside.
    const int count = palette.count();
    QPixmap strip(SwatchSide * count + 4, SwatchSide);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int k = 0; k < count; ++k)
        painter.fillRect(QRect(2 + SwatchSide * k, 2, SwatchSide, 16), palette.colorAt(k));
    // The outline is drawn after the boxes because its top and left edges share pixels with them.
    // Without NoBrush a brush set on the painter would fill over the colours.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(2, 2, SwatchSide * count, 16));
    return strip;
}

QLabel *normalLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(NormalStyle);
    return label;
}

QSlider *horizontalSlider(QWidget *parent, const char *name)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setMaximumWidth(200);
    return slider;
}

} // namespace

// The order of the steps matters: the widgets must exist before they are connected, the palette
// must be loaded before the first rule is applied, and the remove button must exist before
// refreshFavorites() enables or disables it.
WebThemeEditor::WebThemeEditor(QWidget *parent)
    : QDialog(parent)
{
    setupForm();
    grp_button_harmony->setTrailingStretch(false);
    mMainColor = QColor(Qt::red);
    setWidgetFontPixelSize(cb_predefined_palettes, 11, false);

    // Connected before the list is filled. The signals that refreshFavorites() causes do reach the
    // slot, which ignores them because the entry then current has no XML.
    connect(cb_predefined_palettes, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WebThemeEditor::onChangePredefinedPalette);
    connect(widget_circle_harmony, &HarmonyCircleWidget::colorChanged, this,
            &WebThemeEditor::onColorHarmonyChanged);

    // Filled before the signal is connected: the first addItem() makes entry 0 current and would
    // otherwise run the slot before mPalette is loaded. The explicit onRuleHarmonyChanged(0)
    // further down does that first run instead.
    for (const Rule &rule : Rules)
        cb_rule_harmony->addItem(tr(rule.text), rule.code);
    connect(cb_rule_harmony, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WebThemeEditor::onRuleHarmonyChanged);

    connect(slider_coef, &QSlider::valueChanged, this, &WebThemeEditor::onCoefChanged);
    // QSlider's own range ends at 99. Raising it to 100 lets setRule() reach a coefficient of
    // exactly 1.0.
    slider_coef->setRange(0, 100);

    mCoef = 1.0;
    mBlackCoef = 1.0;
    // Set before the connection, so onBlackChanged() does not run and rewrite mMainColor;
    // mBlackCoef is therefore given its matching value by hand above.
    slider_black->setValue(100);
    connect(slider_black, &QSlider::valueChanged, this, &WebThemeEditor::onBlackChanged);

    // Rule 0 keeps the palette it finds, so the global palette loaded here is what the buttons
    // first show.
    mPalette = ColorPalette::global();
    onRuleHarmonyChanged(0);

    for (int i = 0; i < int(mPickers.size()); ++i) {
        mPickers[i]->setHasAlphaChoice(false);
        // Each picker is given the address of its own mColors element, which stays put because the
        // array is a member of the dialog. Button 2 has its own handler because changing the
        // reference colour keeps the current rule, while a change to one of the others drops it.
        mPickers[i]->bind(&mColors[i], this,
                          i == 2 ? &WebThemeEditor::onMainColorChanged
                                 : &WebThemeEditor::onColorChanged);
    }
    updateColorButtons();

    auto *addButton = new StylizedButton(this);
    addButton->setObjectName(QStringLiteral("bt_add_harmony"));
    setEmbossedButtonIcon(addButton, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    addButton->setToolTip(tr("Add harmony"));
    connect(addButton, &QAbstractButton::clicked, this, &WebThemeEditor::addCustomHarmony);

    mRemoveButton = new StylizedButton(this);
    mRemoveButton->setObjectName(QStringLiteral("bt_remove_harmony"));
    setEmbossedButtonIcon(mRemoveButton,
                          QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    mRemoveButton->setToolTip(tr("Delete the menu"));
    connect(mRemoveButton, &QAbstractButton::clicked, this, &WebThemeEditor::onRemoveHarmony);

    grp_button_harmony->setOrientation(Qt::Horizontal);
    grp_button_harmony->addButton(addButton);
    grp_button_harmony->addButton(mRemoveButton);

    setWidgetFontPixelSize(groupBox_favorite, 11, false);
    refreshFavorites();
}

WebThemeEditor::~WebThemeEditor() = default;

// Creates the widgets and layouts but connects only the OK and Cancel box. The rule list, the
// wheel and the sliders stay silent until the constructor has given the members their starting
// values.
void WebThemeEditor::setupForm()
{
    setObjectName(QStringLiteral("WebThemeEditor"));
    resize(350, 555);
    setMaximumWidth(500);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(15);
    layout->setContentsMargins(10, 10, 10, 10);

    label = normalLabel(
        this, "label",
        tr("You can generate une color harmony by choosing a rule and a reference color."));
    label->setWordWrap(true);
    layout->addWidget(label);

    // The five colours, the reference one larger and in the middle.
    auto *colours = new QHBoxLayout;
    colours->setObjectName(QStringLiteral("horizontalLayout"));
    colours->setSpacing(9);
    colours->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Fills mPickers, which the constructor later binds to mColors by the same index. Button 2
    // goes into a column of its own with a caption above it; the others go straight into the row.
    for (int i = 0; i < int(mPickers.size()); ++i) {
        auto *picker = new PickerColorWidget(this);
        picker->setObjectName(QStringLiteral("bt_color%1").arg(i));
        picker->setText(QString());
        mPickers[i] = picker;
        if (i != 2) {
            picker->setMinimumSize(50, 50);
            colours->addWidget(picker);
            continue;
        }
        picker->setMinimumSize(60, 60);
        auto *reference = new QVBoxLayout;
        reference->setObjectName(QStringLiteral("verticalLayout_3"));
        reference->setSpacing(0);
        label_3 = new QLabel(tr("Reference"), this);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:bold;}"));
        reference->addWidget(label_3);
        reference->addWidget(picker);
        colours->addLayout(reference);
    }
    colours->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(colours);

    gb_harmony_creation = new QGroupBox(this);
    gb_harmony_creation->setObjectName(QStringLiteral("gb_harmony_creation"));
    gb_harmony_creation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gb_harmony_creation->setStyleSheet(NormalStyle);
    auto *creation = new QVBoxLayout(gb_harmony_creation);
    creation->setObjectName(QStringLiteral("verticalLayout_2"));
    creation->setSpacing(10);
    creation->setContentsMargins(10, 10, 10, 0);
    cb_rule_harmony = new QComboBox(gb_harmony_creation);
    cb_rule_harmony->setObjectName(QStringLiteral("cb_rule_harmony"));
    cb_rule_harmony->setMaximumWidth(200);
    cb_rule_harmony->setStyleSheet(NormalStyle);
    creation->addWidget(cb_rule_harmony);
    widget_circle_harmony = new HarmonyCircleWidget(gb_harmony_creation);
    widget_circle_harmony->setObjectName(QStringLiteral("widget_circle_harmony"));
    creation->addWidget(widget_circle_harmony);
    label_coef = normalLabel(gb_harmony_creation, "label_coef", tr("Harmony settings"));
    label_coef->setMaximumHeight(20);
    creation->addWidget(label_coef);
    slider_coef = horizontalSlider(gb_harmony_creation, "slider_coef");
    slider_coef->setValue(99);
    creation->addWidget(slider_coef);
    label_black_coef = normalLabel(gb_harmony_creation, "label_black_coef", tr("Black settings"));
    label_black_coef->setMaximumHeight(20);
    creation->addWidget(label_black_coef);
    slider_black = horizontalSlider(gb_harmony_creation, "slider_black");
    // The lowest stop is 5, so a coefficient coming from this slider is at least 0.05 and the
    // black it gives is at most 0.95.
    slider_black->setRange(5, 100);
    slider_black->setInvertedAppearance(false);
    slider_black->setInvertedControls(false);
    creation->addWidget(slider_black);
    layout->addWidget(gb_harmony_creation);

    groupBox_favorite = new QGroupBox(tr("Harmony favorites"), this);
    groupBox_favorite->setObjectName(QStringLiteral("groupBox_favorite"));
    auto *favorites = new QGridLayout(groupBox_favorite);
    favorites->setObjectName(QStringLiteral("gridLayout"));
    favorites->setHorizontalSpacing(0);
    favorites->setVerticalSpacing(10);
    favorites->setContentsMargins(10, 10, 10, 0);
    label_4 = normalLabel(groupBox_favorite, "label_4", tr("You can save your favorite harmonies"));
    label_4->setWordWrap(true);
    favorites->addWidget(label_4, 0, 0, 1, 5);
    favorites->addItem(new QSpacerItem(0, 17, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum),
                       1, 0);
    cb_predefined_palettes = new QComboBox(groupBox_favorite);
    cb_predefined_palettes->setObjectName(QStringLiteral("cb_predefined_palettes"));
    cb_predefined_palettes->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cb_predefined_palettes->setStyleSheet(NormalStyle);
    favorites->addWidget(cb_predefined_palettes, 1, 1);
    favorites->addItem(new QSpacerItem(8, 8, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 2);
    grp_button_harmony = new StylizedGroupButton(groupBox_favorite, Qt::Horizontal);
    grp_button_harmony->setObjectName(QStringLiteral("grp_button_harmony"));
    grp_button_harmony->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    favorites->addWidget(grp_button_harmony, 1, 3);
    favorites->addItem(new QSpacerItem(0, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    layout->addWidget(groupBox_favorite);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    layout->addWidget(buttonBox);
    // OK and Cancel only close the dialog with a result; the edited members stay as they are for
    // harmony() to read.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString WebThemeEditor::favoritesPath()
{
    // The two parts are joined without a separator, so dataFolder() has to end with one.
    return ApplicationSettings::instance().dataFolder() + HarmonyBundle::fileName();
}

QColor WebThemeEditor::withSliderBlack(const QColor &colour) const
{
    // Keeps cyan, magenta and yellow and replaces the colour's own black. With the slider at 60,
    // mBlackCoef is 0.6 and the result has a black of 0.4.
    QColor result;
    result.setCmykF(colour.cyanF(), colour.magentaF(), colour.yellowF(), 1.0 - mBlackCoef, 1.0);
    return result;
}

// The colours the wheel marks besides the reference: none under rule 0, otherwise the palette
// without entry 2, so five colours give four markers. The size check covers a palette too short to
// have that entry.
QList<QColor> WebThemeEditor::markerColors() const
{
    QList<QColor> colours;
    if (mRule == 0)
        return colours;
    colours = mPalette.colors();
    if (colours.size() > 2)
        colours.removeAt(2);
    return colours;
}

// Makes a rule current and brings the sliders and the list into line with it. Both may call back
// into this object while it runs, and the calls stop by themselves because a widget set to the
// value it already has sends no signal.
void WebThemeEditor::setRule(int rule)
{
    // Has to come first: the slider and list changes below run slots that read mRule, and with the
    // old code they would generate the palette by the old rule.
    mRule = rule;
    label_black_coef->setVisible(rule != 0);
    slider_black->setVisible(rule != 0);
    // The coefficient only widens or narrows the analogous hues.
    label_coef->setVisible(rule == 1);
    slider_coef->setVisible(rule == 1);
    // Each call resets the coefficient, to 0.25 for rule 1 and 1.0 for the rest. If the slider
    // moves, onCoefChanged() stores the new value and updates the harmony at once.
    slider_coef->setValue(rule == 1 ? 25 : 100);
    const int entry = cb_rule_harmony->findData(rule);
    // When the entry changes, this runs onRuleHarmonyChanged(), which calls setRule() again with
    // the same code. That inner call finds the slider and the list already in place, and it also
    // enables or disables the wheel, which setRule() does not do itself.
    if (entry >= 0)
        cb_rule_harmony->setCurrentIndex(entry);
    updateHarmony();
}

void WebThemeEditor::onRuleHarmonyChanged(int index)
{
    // Reads the code from the entry's data, not from its index. An index of -1 has no data and
    // converts to 0, the "No rule" code.
    mRule = cb_rule_harmony->itemData(index).toInt();
    widget_circle_harmony->setEnabled(mRule != 0);
    setRule(mRule);
    updateHarmony();
    updateColorButtons();
}

// Brings the palette and the wheel up to date with the members. Under rule 0 the palette is left
// alone, so calling this after a manual edit loses nothing; under another rule whatever mPalette
// held is replaced.
void WebThemeEditor::updateHarmony()
{
    widget_circle_harmony->setHarmonyColors({});
    if (mRule != 0) {
        mPalette = ColorWheel::harmonyPalette(mRule, mMainColor, mCoef);
        updateColorButtons();
    }
    widget_circle_harmony->setHarmonyColors(markerColors());
    widget_circle_harmony->setBlack(1.0 - mBlackCoef);
}

// Copies mPalette into mColors and the buttons. An edit that is still only in mColors is
// overwritten, so handlers must move it into mPalette before anything calls this.
void WebThemeEditor::updateColorButtons()
{
    for (int i = 0; i < int(mPickers.size()); ++i) {
        mColors[i] = mPalette.colorAt(i);
        // Silences the picker while it is given its colour, so that a slot connected to it does
        // not take a generated colour for a user's edit.
        const QSignalBlocker blocker(mPickers[i]);
        mPickers[i]->setColor(mColors[i], false);
    }
}

void WebThemeEditor::onColorChanged()
{
    // Must precede setRule(0): the list change made there leads to updateColorButtons(), which
    // would put the old palette colours back over the edit in mColors.
    for (int i = 0; i < int(mColors.size()); ++i)
        mPalette.setColor(i, mColors[i]);
    setRule(0);
    updateHarmony();
}

void WebThemeEditor::onMainColorChanged()
{
    mPalette.setColor(2, mColors[2]);
    // Under rule 0 the edit changes palette entry 2 alone, and mMainColor keeps its value. Under
    // another rule the edited colour becomes the one the palette is derived from.
    if (mRule != 0) {
        mMainColor = mColors[2];
        mBlackCoef = 1.0 - mMainColor.blackF();
        // If this moves the slider, onBlackChanged() runs before the next line and sets mBlackCoef
        // and the black of mMainColor to the slider's whole-number step.
        slider_black->setValue(blackSliderValue(mMainColor));
        widget_circle_harmony->setColor(mMainColor);
    }
    updateHarmony();
}

void WebThemeEditor::onBlackChanged(int value)
{
    // The slider counts down from black: 75 gives a coefficient of 0.75 and so a black of 0.25,
    // and 100 gives no black.
    mBlackCoef = value / 100.0;
    mMainColor = withSliderBlack(mMainColor);
    updateHarmony();
}

void WebThemeEditor::onColorHarmonyChanged(const QColor &colour)
{
    // The wheel supplies the hue and saturation side of the colour; its black is replaced by the
    // slider's, so picking on the wheel leaves the black level as set.
    mMainColor = withSliderBlack(colour);
    updateHarmony();
}

void WebThemeEditor::onCoefChanged(int value)
{
    mCoef = value / 100.0;
    updateHarmony();
}

// Loads a harmony from the caller or from a favourite. The rule goes first because setRule() may
// generate a palette from the previous reference colour; the harmony's own reference and palette
// are assigned after it.
void WebThemeEditor::setHarmony(const ColorHarmony &harmony)
{
    setRule(harmony.mRule);
    // A harmony that never had a reference colour (a new site's) takes the
    // colour its reference button shows: a rule chosen afterwards derives
    // the theme from that colour, not from an invalid one.
    mMainColor = harmony.mMainColor.isValid() ? harmony.mMainColor
                                              : harmony.mPalette.count() > 2
                                                  ? harmony.mPalette.colorAt(2)
                                                  : mMainColor;
    mPalette = harmony.mPalette;
    mBlackCoef = 1.0 - mMainColor.blackF();
    slider_black->setValue(blackSliderValue(mMainColor));
    widget_circle_harmony->setColor(mMainColor);
    // The wheel and the buttons are refreshed directly from mPalette here, since updateHarmony()
    // would generate a palette whenever the rule is not 0.
    widget_circle_harmony->setHarmonyColors({});
    updateColorButtons();
    widget_circle_harmony->setHarmonyColors(markerColors());
}

ColorHarmony WebThemeEditor::harmony() const
{
    // The coefficient is not among the values copied; when a harmony with rule 1 is loaded again,
    // setRule() starts it at 25.
    ColorHarmony edited;
    edited.mMainColor = mMainColor;
    edited.mPalette = mPalette;
    edited.mRule = mRule;
    return edited;
}

// Rebuilds the list from the file, so it also serves after an addition or a removal. Entry 0 is
// the prompt, which puts favourite n of the bundle at index n + 1.
void WebThemeEditor::refreshFavorites()
{
    HarmonyBundle bundle;
    // A missing or unreadable file counts as no favourites.
    bundle.loadFromFile(favoritesPath(), QString());
    const QList<ColorHarmony> harmonies = bundle.harmonies();

    cb_predefined_palettes->setVisible(!harmonies.isEmpty());
    cb_predefined_palettes->clear();
    // The prompt carries an empty string as data, by which onChangePredefinedPalette() tells it
    // from a favourite.
    cb_predefined_palettes->addItem(tr("Choose Harmony..."), QString());
    cb_predefined_palettes->setCurrentIndex(cb_predefined_palettes->count() - 1);
    for (const ColorHarmony &favorite : harmonies) {
        const int count = favorite.mPalette.count();
        cb_predefined_palettes->setIconSize(QSize(SwatchSide * count + 4, SwatchSide));
        // The whole harmony is stored with the entry as XML, so choosing it later does not read
        // the file again.
        cb_predefined_palettes->addItem(QIcon(swatches(favorite.mPalette)), favorite.name(),
                                        favorite.toXmlString(XmlMapping::dumpTag, true));
    }
    mRemoveButton->setEnabled(!harmonies.isEmpty());
}

void WebThemeEditor::onChangePredefinedPalette(int index)
{
    // The index is -1 while the list is being cleared; itemData() then gives no value and the
    // string is empty, as it is for the prompt.
    const QString xml = cb_predefined_palettes->itemData(index).toString();
    if (xml.isEmpty())
        return;
    ColorHarmony favorite;
    favorite.fromXmlString(xml, XmlMapping::dumpTag);
    setHarmony(favorite);
}

void WebThemeEditor::addCustomHarmony()
{
    // Reads the file afresh before adding, so the save writes the favourites already stored along
    // with the new one.
    HarmonyBundle bundle;
    bundle.loadFromFile(favoritesPath(), QString());
    // Compared as the file keeps it: the favourites come back from it as
    // 8-bit RGB colours, while the rules make finer CMYK ones, which would
    // never equal a stored favourite.
    ColorHarmony favorite;
    favorite.fromXmlString(harmony().toXmlString(XmlMapping::dumpTag, false), XmlMapping::dumpTag);
    bundle.addHarmony(favorite);
    bundle.saveToFile(favoritesPath(), QString());
    refreshFavorites();
}

void WebThemeEditor::onRemoveHarmony()
{
    const int index = cb_predefined_palettes->currentIndex();
    // Leaves when nothing or only the prompt is selected.
    if (index <= 0)
        return;
    HarmonyBundle bundle;
    bundle.loadFromFile(favoritesPath(), QString());
    // Skips the prompt: list index 1 is favourite 0. This relies on the file still having the
    // order in which refreshFavorites() listed it.
    bundle.removeAt(index - 1);
    bundle.saveToFile(favoritesPath(), QString());
    refreshFavorites();
}
