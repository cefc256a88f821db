/*
 * Edits the look of a button in three states: normal, over and active. The constructor builds the
 * form once, with one StateControls record per state; initMapProperties then binds those controls
 * to the look of the data it is given and keeps that look in m_graphicProperties. The bound fields
 * are written by the properties manager, while the slots here add what one change means for
 * others: a new background or style can derive the remaining colours of a state whose colours are
 * chained. The state index 0, 1 or 2 ties controls, names and properties together throughout.
 */
#include "components/button/inspectorbutton_general.h"

#include "widgets/styled/widgetlayouthelpers.h"
#include "widgets/colors/colorcontrolpicker.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/inspector/inspectorhyperlink.h"
#include "editor/inspector/wysiwyginspector.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "model/legacy/buttongraphicproperties.h"
#include "model/legacy/buttonlookholder.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "widgets/editors/pickercolorwidget.h"
#include "widgets/editors/pickercombolistintwidget.h"
#include "widgets/editors/pickerdropshadowwidget.h"
#include "editor/resources/pickerimagewidget.h"
#include "widgets/styled/widgethelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page's form: its object name is also the translation context of its
// texts.
struct ButtonGeneralForm
{
    static constexpr char name[] = "inspect_button_generalClass";
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
};

// Every link kind, "No link" included, and links to pages of the site.
constexpr int ButtonLinkOptions = 0x1EF;

// A new item for each call, because the layout that receives a spacer takes ownership of it; one
// item cannot serve two layouts.
QSpacerItem *fixedGap()
{
    return new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// Takes up the height left over, so the controls above it stay together at the top.
QSpacerItem *verticalSpace()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem *horizontalSpace()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The object names of one state's controls: "state_normal_…", "state_over_…"
// or "state_active_…".
QString stateName(int stateIndex, const char *suffix)
{
    // Indexed without a check, so stateIndex must be 0, 1 or 2. For example, stateName(1,
    // "bt_picto") gives "state_over_bt_picto".
    static const char *const prefixes[] = {"state_normal_", "state_over_", "state_active_"};
    return QLatin1String(prefixes[stateIndex]) + QLatin1String(suffix);
}

// The labels of the three columns of a state's colour grid, by state.
const char *const BackgroundLabels[] = {"label", "label_5", "label_9"};
// The numbers follow no pattern across the states, so these names are listed by state index
// instead of being put together by stateName.
const char *const BorderLabels[] = {"label_2", "label_6", "label_7"};
const char *const GradientLabels[] = {"label_3", "label_4", "label_8"};
const char *const ColorGrids[] = {"glBackgroundNormal", "glBackgroundOver", "glBackgroundActive"};
const char *const ChainBoxes[] = {"bt_normal_chain_bt_colors", "bt_over_chain_bt_colors",
                                  "bt_active_chain_bt_colors"};

} // namespace

// Builds the form, fills the lists, then connects the slots. The form has to come first: it
// creates every widget used afterwards and fills m_states.
InspectorButton_general::InspectorButton_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupForm();
    setWidgetFontPixelSize(tab_button, 11, false);
    // Keeps the title of the Active tab while the tab is taken out.
    tab_3->setWindowTitle(tab_button->tabText(tab_button->indexOf(tab_3)));

    // The item data is the value stored as button_style, and it runs against the list order: the
    // first entry, at index 0, stands for style 2. Code that reads the choice must use the data,
    // not the index.
    cb_style_button->addItem(tr("Aqua button"), 2);
    cb_style_button->addItem(tr("Gradient button"), 1);
    cb_style_button->addItem(tr("Uniform button"), 0);

    for (const StateControls &controls : m_states) {
        // Twenty entries, 5% to 100%, each with its number as item data.
        for (int size = 5; size <= 100; size += 5)
            controls.pictoSize->addItem(QStringLiteral("%1%").arg(size), size);
        // Undoes the translucency that buildStateTab allows for all its colour buttons.
        controls.textColor->setHasAlphaChoice(false);
    }

    // Eleven entries: 0 has a text of its own, then 10 to 100 in steps of ten.
    cb_corner_button->addItem(tr("No corner"), 0);
    for (int corner = 10; corner <= 100; corner += 10)
        cb_corner_button->addItem(QStringLiteral("%1 %").arg(corner), corner);

    // The same check boxes under a second name; senderChainState compares the sender with these.
    for (int index = 0; index < 3; ++index)
        m_chainButtons[index] = m_states[index].chain;

    // Made before the properties manager binds the same controls: on a user
    // change these slots run before the manager writes the change.
    for (const StateControls &controls : m_states) {
        connect(controls.backgroundColor,
                qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
                &InspectorButton_general::onChangeBgColor);
        connect(controls.chain, &QCheckBox::toggled, this,
                &InspectorButton_general::onToggledChainColors);
    }
    // activated is sent only when the user picks an entry, not when code sets the current one, so
    // showing another button's style does not derive its colours anew.
    connect(cb_style_button, qOverload<int>(&QComboBox::activated), this,
            &InspectorButton_general::onButtonStyleChanged);
}

InspectorButton_general::~InspectorButton_general() = default;

// Creates the widgets from top to bottom: style and corner, the three state tabs, the drop shadow.
// The lists are still empty afterwards, and nothing is bound to data yet.
void InspectorButton_general::setupForm()
{
    setObjectName(QString::fromLatin1(ButtonGeneralForm::name));
    resize(250, 579);
    setMaximumWidth(280);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(ButtonGeneralForm::translated("inspect_button_generalClass"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    groupBox_4 = named(new QGroupBox(ButtonGeneralForm::translated("Button apparence"), this),
                       QStringLiteral("groupBox_4"));
    groupBox_4->setFlat(true);
    auto *lookColumn = new QVBoxLayout(groupBox_4);
    lookColumn->setSpacing(10);
    lookColumn->setContentsMargins(10, 10, 10, 0);
    auto *lookForm = new QFormLayout;
    label_10 = named(new QLabel(ButtonGeneralForm::translated("Button style"), groupBox_4),
                     QStringLiteral("label_10"));
    cb_style_button = named(new QComboBox(groupBox_4), QStringLiteral("cb_style_button"));
    lookForm->addRow(label_10, cb_style_button);
    label_corner_button = named(new QLabel(ButtonGeneralForm::translated("Corner"), groupBox_4),
                                QStringLiteral("label_corner_button"));
    cb_corner_button = named(new QComboBox(groupBox_4), QStringLiteral("cb_corner_button"));
    cb_corner_button->setMaximumWidth(110);
    lookForm->addRow(label_corner_button, cb_corner_button);
    lookColumn->addLayout(lookForm);
    verticalLayout->addWidget(groupBox_4);

    verticalLayout->addItem(fixedGap());

    tab_button = named(new QTabWidget(this), QStringLiteral("tab_button"));
    tab_button->setUsesScrollButtons(false);
    // Each call also fills the entry of m_states with the same index, which the constructor and
    // setTabOrders rely on.
    tab = buildStateTab(0);
    tab_2 = buildStateTab(1);
    tab_3 = buildStateTab(2);
    // The pages are made without a parent; adding them to the tab widget gives them one and so an
    // owner.
    tab_button->addTab(tab, ButtonGeneralForm::translated("Normal"));
    tab_button->addTab(tab_2, ButtonGeneralForm::translated("Over"));
    tab_button->addTab(tab_3, ButtonGeneralForm::translated("Active"));
    tab_button->setCurrentIndex(0);
    verticalLayout->addWidget(tab_button);

    verticalLayout->addItem(fixedGap());

    widget_drop_shadow = named(new PickerDropShadowWidget(this),
                               QStringLiteral("widget_drop_shadow"));
    verticalLayout->addWidget(widget_drop_shadow);
    verticalLayout->addItem(verticalSpace());

    // Comes last because it reads the controls of all three states, and a tab order can only be
    // set between widgets of the same window.
    setTabOrders();
}

// Builds the page of one state and records its controls in m_states. All states share the same
// colour, text and pictogram groups. The normal state always applies, so its groups are plain;
// those of the other two can be switched off one by one, and the whole state with them.
QWidget *InspectorButton_general::buildStateTab(int stateIndex)
{
    static const char *const tabNames[] = {"tab", "tab_2", "tab_3"};
    const bool normal = stateIndex == 0;
    StateControls &controls = m_states[stateIndex];

    auto *page = named(new QWidget, QLatin1String(tabNames[stateIndex]));
    auto *pageColumn = new QVBoxLayout(page);
    // In the other tabs the enabling group brings its own lower margin of 10, so the page adds
    // none there.
    pageColumn->setContentsMargins(10, 10, 0, normal ? 10 : 0);

    // The over and active looks sit in a group that switches them on.
    QWidget *holder = page;
    // From here on, holder is the parent of the groups and column the layout they go into: the
    // page's own in the normal tab, the enabling group's in the others.
    QVBoxLayout *column = pageColumn;
    if (!normal) {
        auto *enabled = new PickerBoolGroupWidget(page);
        enabled->setObjectName(stateIndex == 1 ? QStringLiteral("state_over_enabled")
                                               : QStringLiteral("state_active_enabled"));
        enabled->setTitle(stateIndex == 1 ? ButtonGeneralForm::translated("Overed effect enabled")
                                          : ButtonGeneralForm::translated("Active effect enabled"));
        enabled->setFlat(true);
        enabled->setCheckable(true);
        column = new QVBoxLayout(enabled);
        column->setContentsMargins(10, 20, 0, 10);
        pageColumn->addWidget(enabled);
        // Below the enabling group and not inside it, so the group keeps its natural height and
        // the page takes the rest.
        pageColumn->addItem(verticalSpace());
        // Set for the over and active states only; bindState takes a non-null pointer as the sign
        // that the state has switches to bind.
        controls.enabledGroup = enabled;
        holder = enabled;
    }

    // In the normal tab the box gets the fixed name and no check mark. In the others the name is
    // built from the state, such as "state_active_bg_personalized" for index 2, and the check mark
    // tells whether that part of the look is personalized.
    const auto group = [&](const QString &normalName, const char *stateSuffix,
                           const char *title) -> QGroupBox * {
        QGroupBox *box = nullptr;
        if (normal) {
            box = named(new QGroupBox(holder), normalName);
        } else {
            box = named(new PickerBoolGroupWidget(holder), stateName(stateIndex, stateSuffix));
            box->setCheckable(true);
        }
        box->setTitle(ButtonGeneralForm::translated(title));
        box->setFlat(true);
        return box;
    };
    // Plain colour buttons in the normal tab, bindable ones in the others.
    const auto colourButton = [&](QWidget *owner, const char *suffix, bool pickerWidget,
                                  int side) -> ColorControlPicker * {
        // Both classes are held through the base type, so the rest of the sheet can treat the
        // colour buttons of all tabs alike.
        ColorControlPicker *button = pickerWidget ? new PickerColorWidget(owner)
                                                  : new ColorControlPicker(owner);
        button->setObjectName(stateName(stateIndex, suffix));
        button->setText(QString());
        button->setFixedSize(side, side);
        // As in the normal tab: colours may be translucent (the aqua inner
        // border is); the text colours are made opaque below.
        button->setHasAlphaChoice(true);
        return button;
    };

    // Colours.
    controls.colorGroup = group(QStringLiteral("groupBox_3"), "bg_personalized", "Color");
    // Columns: background, chain box, border, gradient, then free space. The labels are in row 0,
    // the colours in rows 2 and 3, the image in row 4.
    controls.colorGrid = new QGridLayout(controls.colorGroup);
    controls.colorGrid->setObjectName(QLatin1String(ColorGrids[stateIndex]));
    controls.colorGrid->setHorizontalSpacing(10);
    controls.colorGrid->setVerticalSpacing(3);
    controls.colorGrid->setContentsMargins(10, 10, 10, 2);
    QGroupBox *colours = controls.colorGroup;
    controls.backgroundLabel = named(
        new QLabel(ButtonGeneralForm::translated("Background"), colours),
        QLatin1String(BackgroundLabels[stateIndex]));
    // Spans the columns of the background button and of the chain box beside it.
    controls.colorGrid->addWidget(controls.backgroundLabel, 0, 0, 1, 2);
    controls.borderLabel = named(new QLabel(ButtonGeneralForm::translated("Border"), colours),
                                 QLatin1String(BorderLabels[stateIndex]));
    controls.borderLabel->setAlignment(Qt::AlignCenter);
    controls.colorGrid->addWidget(controls.borderLabel, 0, 2);
    controls.gradientLabel = named(new QLabel(ButtonGeneralForm::translated("Gradient"), colours),
                                   QLatin1String(GradientLabels[stateIndex]));
    controls.gradientLabel->setAlignment(Qt::AlignCenter);
    controls.colorGrid->addWidget(controls.gradientLabel, 0, 3);

    controls.backgroundColor = colourButton(colours, "bt_bg_color", !normal, 40);
    // Two rows high, so the large button stands level with the two small border buttons stacked in
    // rows 2 and 3.
    controls.colorGrid->addWidget(controls.backgroundColor, 2, 0, 2, 1);
    // While checked, the border, inner border and gradient colours are derived from the background
    // colour.
    controls.chain = named(new QCheckBox(colours), QLatin1String(ChainBoxes[stateIndex]));
    controls.chain->setIcon(QIcon(QStringLiteral(":/layers/button-link-horizontal.png")));
    controls.chain->setIconSize(QSize(26, 21));
    controls.colorGrid->addWidget(controls.chain, 2, 1, 2, 1);
    // The plain button class in all three tabs; bindState binds it in the same way as the others.
    controls.borderColor = colourButton(colours, "border_color", false, 22);
    controls.colorGrid->addWidget(controls.borderColor, 2, 2, Qt::AlignCenter);
    controls.innerBorderColor = colourButton(colours, "inner_border_color", !normal, 22);
    controls.colorGrid->addWidget(controls.innerBorderColor, 3, 2, Qt::AlignCenter);
    controls.gradientColor = colourButton(colours, "glow_color", !normal, 22);
    controls.colorGrid->addWidget(controls.gradientColor, 2, 3, 2, 1, Qt::AlignCenter);
    controls.backgroundImage = named(new PickerImageWidget(colours),
                                     stateName(stateIndex, "bt_bg_img"));
    controls.backgroundImage->setFixedSize(40, 40);
    controls.colorGrid->addWidget(controls.backgroundImage, 4, 0);
    // Fills the fifth column over all five rows, so extra width goes there and the buttons stay at
    // the left.
    controls.colorGrid->addItem(horizontalSpace(), 0, 4, 5, 1);
    column->addWidget(colours);
    column->addItem(fixedGap());

    // Text.
    controls.textGroup = group(QStringLiteral("groupBox_2"), "text_personalized",
                               "Text properties");
    auto *textGrid = new QGridLayout(controls.textGroup);
    textGrid->setSpacing(10);
    textGrid->setContentsMargins(10, 10, 10, 0);
    controls.textColor = colourButton(controls.textGroup, "bt_color_text", !normal, 40);
    textGrid->addWidget(controls.textColor, 0, 0, 2, 1);
    // The picker class derives from QCheckBox here, so one pointer and one bindCheckBox call serve
    // every state.
    controls.underline = normal ? new QCheckBox(controls.textGroup)
                                : new PickerBoolCheckWidget(controls.textGroup);
    controls.underline->setObjectName(stateName(stateIndex, "cb_font_underlined"));
    controls.underline->setText(ButtonGeneralForm::translated("Underlined"));
    textGrid->addWidget(controls.underline, 0, 1);
    column->addWidget(controls.textGroup);
    column->addItem(fixedGap());

    // Pictogram.
    controls.pictoGroup = group(QStringLiteral("groupBox_normal_picto"), "picto_personalized",
                                "Pictogramm");
    auto *pictoGrid = new QGridLayout(controls.pictoGroup);
    pictoGrid->setSpacing(10);
    pictoGrid->setContentsMargins(10, 10, 10, 0);
    controls.picto = named(new PickerImageWidget(controls.pictoGroup),
                           stateName(stateIndex, "bt_picto"));
    controls.picto->setFixedSize(40, 40);
    pictoGrid->addWidget(controls.picto, 0, 0, 2, 1);
    // Left empty here; the constructor adds the sizes for the three states in one loop.
    controls.pictoSize = normal ? new QComboBox(controls.pictoGroup)
                                : new PickerComboListIntWidget(controls.pictoGroup);
    controls.pictoSize->setObjectName(stateName(stateIndex, "cb_size_picto"));
    controls.pictoSize->setMaximumWidth(110);
    pictoGrid->addWidget(controls.pictoSize, 0, 1);
    column->addWidget(controls.pictoGroup);

    // The other tabs already have this space below their enabling group.
    if (normal)
        column->addItem(verticalSpace());
    return page;
}

// Chains the widgets in pairs, each one following its predecessor in the list: 21 widgets make 20
// links. The groups of the normal tab are left out because they have no check mark to reach by
// keyboard.
void InspectorButton_general::setTabOrders()
{
    const StateControls &normal = m_states[0];
    const StateControls &over = m_states[1];
    const StateControls &active = m_states[2];
    const QList<QWidget *> order{tab_button,
                                 normal.backgroundColor,
                                 normal.textColor,
                                 normal.underline,
                                 normal.pictoSize,
                                 over.enabledGroup,
                                 over.colorGroup,
                                 over.backgroundColor,
                                 over.textGroup,
                                 over.textColor,
                                 over.underline,
                                 over.pictoGroup,
                                 over.pictoSize,
                                 active.enabledGroup,
                                 active.colorGroup,
                                 active.backgroundColor,
                                 active.pictoGroup,
                                 active.pictoSize,
                                 active.textGroup,
                                 active.underline,
                                 active.textColor};
    for (int index = 1; index < order.size(); ++index)
        setTabOrder(order.at(index - 1), order.at(index));
}

int InspectorButton_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorButton_general::iconName() const
{
    return QStringLiteral("general_button.png");
}

bool InspectorButton_general::acceptsMultipleSelection() const
{
    return true;
}

// Points the sheet at another button look. It first adapts the form to the parts that look has,
// then binds the controls, and last brings the gradient buttons in line with the style. The data
// may belong to any class that is also a ButtonLookHolder.
void InspectorButton_general::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // Cleared before any early return: the slots do nothing while it is null, so they cannot write
    // into the look shown before.
    m_graphicProperties = nullptr;
    tab_button->setCurrentIndex(0);
    if (!module)
        return;

    auto *holder = dynamic_cast<ButtonLookHolder *>(data);
    if (!holder)
        return;
    // A set of bit flags, tested one by one below.
    const int parts = holder->buttonLookParts();
    if (parts & ButtonLookHolder::Link) {
        // The link page is another sheet of the same inspector, found by class name. Without an
        // inspector or without that sheet its options are simply left as they are.
        if (WysiwygInspector *window = inspector()) {
            if (auto *links = qobject_cast<InspectorHyperlink *>(
                    window->sheetByClassName(QStringLiteral("InspectorHyperlink"))))
                links->setLinkOption(ButtonLinkOptions);
        }
    }
    for (int index = 0; index < 2; ++index) {
        // Only the visibility changes; bindState binds the hidden controls as well.
        m_states[index].backgroundImage->setVisible(parts & ButtonLookHolder::BackgroundImages);
        m_states[index].pictoGroup->setVisible(parts & ButtonLookHolder::Pictograms);
    }
    // indexOf gives -1 while the tab is taken out. The two conditions therefore add the tab only
    // when it is absent and remove it only when it is present, and a run of similar buttons
    // changes nothing. removeTab does not delete the page, so tab_3 and the controls in
    // m_states[2] stay valid.
    const int activeTab = tab_button->indexOf(tab_3);
    if ((parts & ButtonLookHolder::PressedState) && activeTab < 0)
        tab_button->addTab(tab_3, tab_3->windowTitle());
    else if (!(parts & ButtonLookHolder::PressedState) && activeTab >= 0)
        tab_button->removeTab(activeTab);

    ButtonGraphicProperties *look = &holder->buttonLook();
    // Points into the data's own look, not at a copy, so it must not be used once that data is
    // gone.
    m_graphicProperties = look;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindXmlValue(widget_drop_shadow, &look->shadow());
    manager->bindComboBox(cb_style_button, &look->button_style);
    manager->bindComboBox(cb_corner_button, &look->corner);
    // The normal state has no switch of its own; the other two bind theirs before their controls.
    bindState(m_states[0], look->state_normal);
    manager->bindGroupBox(m_states[1].enabledGroup, &look->enabled_over);
    bindState(m_states[1], look->state_over);
    manager->bindGroupBox(m_states[2].enabledGroup, &look->enabled_active);
    bindState(m_states[2], look->state_active);

    // Needed here because onButtonStyleChanged runs only on a user's choice, not when the binding
    // shows a stored style.
    onToggled3dEffect(look->button_style != 0);
}

// Binds the controls of one state to the fields of the matching properties. The fields are bound
// by address, so state has to be part of the look being edited and not a temporary copy.
void InspectorButton_general::bindState(const StateControls &controls,
                                        ButtonStateProperties &state)
{
    WysiwygPropertiesManager *manager = propertiesManager();
    // False for the normal state, whose groups are plain boxes without a check mark; the three
    // group bindings are skipped for it.
    const bool personalizable = controls.enabledGroup != nullptr;
    manager->bindColor(controls.backgroundColor, &state.bg.color);
    manager->bindXmlValue(controls.backgroundImage, &state.bg.image);
    if (personalizable)
        manager->bindGroupBox(controls.colorGroup, &state.personalized_bg);
    manager->bindColor(controls.borderColor, &state.border_color);
    manager->bindColor(controls.innerBorderColor, &state.inner_border_color);
    manager->bindColor(controls.gradientColor, &state.bg_3d_color);
    manager->bindCheckBox(controls.chain, &state.chain_colors);
    if (personalizable)
        manager->bindGroupBox(controls.pictoGroup, &state.personalized_picto);
    manager->bindXmlValue(controls.picto, &state.picto);
    manager->bindComboBox(controls.pictoSize, &state.picto_percent_size);
    if (personalizable)
        manager->bindGroupBox(controls.textGroup, &state.personalized_text);
    manager->bindColor(controls.textColor, &state.font_color);
    manager->bindCheckBox(controls.underline, &state.font_underline);
}

// Makes colour the background of one state, derives its other colours from it and shows them. Used
// for a new background, for a chain just switched on and, state by state, for a new button style.
void InspectorButton_general::applyChainColors(int stateIndex, const QColor &colour)
{
    if (!m_graphicProperties || stateIndex < 0 || stateIndex > 2)
        return;
    ButtonStateProperties *state = m_graphicProperties->state(stateIndex);
    // Stored first: deriveStateColors receives only the state and the style flag, so this is how
    // the new colour gets to it.
    state->bg.color.setColor(colour);
    ButtonGraphicProperties::deriveStateColors(*state, m_graphicProperties->isStyle2());
    // Copies: each report below rewrites the bound fields, this state's
    // among them.
    const QColor gradient = state->bg_3d_color.color();
    const QColor border = state->border_color.color();
    const QColor innerBorder = state->inner_border_color.color();
    const StateControls &controls = m_states[stateIndex];
    // Reported through the colour buttons, so that the buttons and whatever is bound to them
    // follow the derived values.
    controls.gradientColor->onColorChanged(gradient);
    controls.borderColor->onColorChanged(border);
    controls.innerBorderColor->onColorChanged(innerBorder);
}

// Stores the chosen style and derives the colours again for each state that is chained. States
// that are not chained keep their colours.
void InspectorButton_general::onButtonStyleChanged(int index)
{
    if (!m_graphicProperties)
        return;
    // index is the place in the list, not the style: index 0, the aqua button, yields 2.
    const int style = cb_style_button->itemData(index, Qt::UserRole).toInt();
    // Written here because this slot runs before the properties manager stores the choice, and
    // applyChainColors asks the look, not the combo box, for its style.
    m_graphicProperties->button_style = style;
    for (int stateIndex = 0; stateIndex < 3; ++stateIndex) {
        const ButtonStateProperties *state = m_graphicProperties->state(stateIndex);
        if (state->chain_colors)
            applyChainColors(stateIndex, state->bg.color.color());
    }
    onToggled3dEffect(style != 0);
}

// The gradient colour can be changed for styles 1 and 2 only. With style 0, the uniform button,
// its buttons are disabled in all three tabs, but the stored colours remain.
void InspectorButton_general::onToggled3dEffect(bool on)
{
    for (const StateControls &controls : m_states)
        controls.gradientColor->setEnabled(on);
}

// Finds the state whose control sent the current signal. The member pointer selects which control
// to compare, so one function can serve any colour button. It is meant to be called from a slot:
// sender() is null otherwise, and the answer is then 0, as for the normal state.
int InspectorButton_general::senderState(ColorControlPicker *StateControls::*control) const
{
    const QObject *origin = sender();
    if (origin && origin == m_states[1].*control)
        return 1;
    if (origin && origin == m_states[2].*control)
        return 2;
    return 0;
}

// The same search for the chain boxes, which are no colour buttons and so do not fit the member
// pointer of senderState. Anything but the over and active boxes counts as normal.
int InspectorButton_general::senderChainState() const
{
    const QObject *origin = sender();
    if (origin && origin == m_chainButtons[1])
        return 1;
    if (origin && origin == m_chainButtons[2])
        return 2;
    return 0;
}

// Passes a new background on to the other colours of its state when that state's chain box is
// checked. Unchained, it does nothing, and the colour is stored by the binding alone.
void InspectorButton_general::onChangeBgColor(const QColor &colour)
{
    if (!m_graphicProperties)
        return;
    const int stateIndex = senderState(&StateControls::backgroundColor);
    // Asks the check box itself, the one in the same tab as the button that was changed.
    if (m_chainButtons[stateIndex]->isChecked())
        applyChainColors(stateIndex, colour);
}

// Switching the chain on derives the colours at once from the present background. Switching it off
// changes no colour: the derived ones stay as a starting point for separate edits.
void InspectorButton_general::onToggledChainColors(bool checked)
{
    if (!m_graphicProperties || !checked)
        return;
    const int stateIndex = senderChainState();
    applyChainColors(stateIndex, m_graphicProperties->state(stateIndex)->bg.color.color());
}
