/*
 * Builds the design page of the menu inspector, with one tab for the top level and one for the
 * sub-menus, and ties its controls to a menu's design. Both tabs come from buildLevelTab(), which
 * stores what it creates in m_levels[level], where 0 is the top level. The constructor builds the
 * form and fills the corner lists; initMapProperties() later fills the font sizes and hands the
 * controls to the properties manager with the fields they edit. The two levels do not have the
 * same controls, so the level branches in both methods must agree.
 */
#include "components/menu/inspectordynmenu_design.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmmoduledynmenu.h"
#include "core/values/richtextstyle.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/panels/fontcombobox.h"
#include "editor/panels/grouptextstylebuttonwidget.h"
#include "widgets/editors/grouptextalignmentbuttonwidget.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "widgets/editors/pickercombolistintwidget.h"
#include "widgets/editors/pickergradientwidget.h"
#include "widgets/styled/widgethelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page's form: its object name is also the translation context of its
// texts.
struct MenuDesignForm
{
    static constexpr char name[] = "inspect_dynmenu_designClass";
    // The source text comes back unchanged when the context has no translation for it.
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
};

// "name_1" on the top-level tab, "name_2" on the sub-menu tab.
QString levelName(const char *name, int level)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(level + 1);
}

// Returns a new spacer on each call, because the layout it is added to takes ownership and a
// shared one would be deleted twice.
QSpacerItem *groupGap()
{
    return new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// Fixes the button to a square of side pixels, so the layouts cannot stretch it; the sub-menu
// background passes 60 instead of the default 22.
ColorControlPicker *colourButton(QWidget *parent, const QString &name, int side = 22)
{
    auto *button = named(new ColorControlPicker(parent), name);
    button->setFixedSize(side, side);
    button->setText(QString());
    return button;
}

// Dresses a box the caller has created, so a plain QGroupBox and the checkable
// PickerBoolGroupWidget get the same treatment. The title is passed untranslated, and the Maximum
// height policy keeps the box from growing beyond its size hint.
QGroupBox *flatGroup(QGroupBox *box, const QString &name, const char *title)
{
    box->setObjectName(name);
    box->setTitle(MenuDesignForm::translated(title));
    box->setFlat(true);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return box;
}

QGridLayout *groupGrid(QWidget *box)
{
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    grid->setContentsMargins(10, 10, 10, 0);
    return grid;
}

} // namespace

InspectorDynMenu_design::InspectorDynMenu_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Creates the controls that the rest of the constructor reads from m_levels, so it has to run
    // first.
    setupForm();
    // Takes the button text of dialogs for the choice without rounded corners. The '&' marks a
    // keyboard shortcut on a button and has no use in a list, so "&No" becomes "No".
    QString no = QCoreApplication::translate("QDialogButtonBox", "&No");
    no.remove(QLatin1Char('&'));
    for (const LevelControls &controls : m_levels) {
        // Each item carries its number beside the text: 0 for the translated word, then 1 to 5 for
        // "1 px" to "5 px".
        controls.cornerSize->addItem(no, 0);
        for (int corner = 1; corner <= 5; ++corner)
            controls.cornerSize->addItem(QStringLiteral("%1 px").arg(corner), corner);
    }
    // Only the top level has a gradient picker, so m_levels[1] must not be used here. It starts
    // with null for both arguments until initMapProperties() binds a menu's gradient.
    m_levels[0].gradient->bind(nullptr, nullptr);
}

InspectorDynMenu_design::~InspectorDynMenu_design() = default;

void InspectorDynMenu_design::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(MenuDesignForm::name));
    resize(250, 462);
    setMinimumSize(250, 0);
    // Together with the minimum size this keeps the page between 250 and 280 pixels wide.
    setMaximumSize(280, 16777215);
    // Set on the page itself, the rule also reaches the child widgets created below.
    setStyleSheet(QStringLiteral("*{font-size:11px}"));
    setWindowTitle(MenuDesignForm::translated("inspect_dynmenu_designClass"));

    auto *verticalLayout_4 = named(new QVBoxLayout(this), QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    tabWidget_2 = named(new QTabWidget(this), QStringLiteral("tabWidget_2"));
    tabWidget_2->setTabPosition(QTabWidget::North);
    tabWidget_2->setElideMode(Qt::ElideRight);
    tabWidget_2->setUsesScrollButtons(false);
    // addTab() takes over the parentless page that buildLevelTab() returns. The tab positions
    // match the level numbers.
    tabWidget_2->addTab(buildLevelTab(0), MenuDesignForm::translated("tab:Main menu"));
    tabWidget_2->addTab(buildLevelTab(1), MenuDesignForm::translated("tab:Sub menu"));
    verticalLayout_4->addWidget(tabWidget_2);
    verticalLayout_4->addItem(
        new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    tabWidget_2->setCurrentIndex(0);
}

// Creates the controls of one level and returns its page without a parent, for the caller to
// place. The gradient and the separator colour are created at level 0 only, the plain background
// colour and the shadow box at level 1 only. The matching pointers of the other level are not set
// here, so code that reads them must branch on the level.
QWidget *InspectorDynMenu_design::buildLevelTab(int level)
{
    const bool top = level == 0;
    LevelControls &controls = m_levels[level];
    controls.tab = named(new QWidget, top ? QStringLiteral("tab_graphics_main_menu")
                                          : QStringLiteral("tab_graphics_sub_menu"));
    auto *column = named(new QVBoxLayout(controls.tab),
                         top ? QStringLiteral("verticalLayout_2") : QStringLiteral("verticalLayout_3"));
    column->setSpacing(0);
    column->setContentsMargins(10, 10, 0, 10);

    // Text style.
    auto *textBox = named(new QWidget(controls.tab), top ? QStringLiteral("widget")
                                                         : QStringLiteral("widget_2"));
    if (top)
        textBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *textGrid = new QGridLayout(textBox);
    textGrid->setSpacing(3);
    textGrid->setContentsMargins(0, 0, 10, 0);
    auto *fontRow = new QHBoxLayout;
    fontRow->setSpacing(10);
    controls.font = named(new FontComboBox(textBox), levelName("comboFont", level));
    fontRow->addWidget(controls.font);
    controls.size = named(new QComboBox(textBox), levelName("comboSize", level));
    controls.size->setMaximumWidth(60);
    fontRow->addWidget(controls.size);
    // The row of font and size spans the three columns of the row below, where alignment, style
    // and colour take columns 0, 1 and 2.
    textGrid->addLayout(fontRow, 0, 0, 1, 3);
    controls.align = named(new GroupTextAlignmentButtonWidget(textBox),
                           levelName("group_text_align", level));
    if (!top)
        controls.align->setFixedHeight(22);
    textGrid->addWidget(controls.align, 1, 0);
    controls.textColor = colourButton(textBox, levelName("bt_text_color", level));
    textGrid->addWidget(controls.textColor, 1, 2);
    controls.style = named(new GroupTextStyleButtonWidget(textBox),
                           levelName("group_text_style", level));
    textGrid->addWidget(controls.style, 1, 1);
    column->addWidget(textBox);
    column->addItem(groupGap());

    // Background: a gradient for the top level, one colour for the sub-menus.
    auto *background = flatGroup(new QGroupBox(controls.tab),
                                 top ? QStringLiteral("groupBox") : QStringLiteral("groupBox_2"),
                                 "Background");
    if (top) {
        auto *backgroundColumn = new QVBoxLayout(background);
        backgroundColumn->setSpacing(10);
        backgroundColumn->setContentsMargins(10, 10, 10, 0);
        controls.gradient = named(new PickerGradientWidget(background),
                                  QStringLiteral("gradient_bg_menu_1"));
        controls.gradient->setMinimumSize(0, 70);
        controls.gradient->setMaximumSize(16777215, 70);
        backgroundColumn->addWidget(controls.gradient);
    } else {
        auto *backgroundRow = new QHBoxLayout(background);
        backgroundRow->setSpacing(10);
        backgroundRow->setContentsMargins(10, 10, 10, 0);
        controls.backgroundColor = colourButton(background, QStringLiteral("bt_color_bg_menu_2"), 60);
        backgroundRow->addWidget(controls.backgroundColor);
        backgroundRow->addItem(
            new QSpacerItem(111, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    column->addWidget(background);
    column->addItem(groupGap());

    // The look under the pointer.
    controls.overBox = new PickerBoolGroupWidget(controls.tab);
    flatGroup(controls.overBox, levelName("cb_over_style_box", level), "Has custom over style");
    // Unchecking a checkable group box disables its children, so the over colours and the
    // underline can be edited only while the custom look is on.
    controls.overBox->setCheckable(true);
    auto *overGrid = groupGrid(controls.overBox);
    overGrid->addWidget(
        named(new QLabel(MenuDesignForm::translated("Text color"), controls.overBox),
              top ? QStringLiteral("label") : QStringLiteral("label_3")),
        0, 0);
    controls.overTextColor = colourButton(controls.overBox, levelName("bt_over_text_color", level));
    // The fixed size from colourButton() still holds, as the minimum and maximum size bind
    // whatever the policy says.
    if (!top)
        controls.overTextColor->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    overGrid->addWidget(controls.overTextColor, 0, 1);
    overGrid->addWidget(
        named(new QLabel(MenuDesignForm::translated("Background color"), controls.overBox),
              top ? QStringLiteral("label_2") : QStringLiteral("label_4")),
        1, 0);
    controls.overBackgroundColor = colourButton(controls.overBox,
                                                levelName("bt_over_bg_color", level));
    overGrid->addWidget(controls.overBackgroundColor, 1, 1);
    controls.overUnderlined = named(new PickerBoolCheckWidget(controls.overBox),
                                    levelName("cb_over_text_underlined", level));
    controls.overUnderlined->setText(MenuDesignForm::translated("Underlined"));
    controls.overUnderlined->setMaximumHeight(20);
    overGrid->addWidget(controls.overUnderlined, 2, 0, 1, 2);
    column->addWidget(controls.overBox);
    column->addItem(groupGap());

    // Corners and borders.
    auto *border = flatGroup(new QGroupBox(controls.tab),
                             top ? QStringLiteral("groupBox_3") : QStringLiteral("groupBox_4"),
                             "Border");
    auto *borderGrid = groupGrid(border);
    borderGrid->addWidget(named(new QLabel(MenuDesignForm::translated("Corner"), border),
                                top ? QStringLiteral("label_5") : QStringLiteral("label_8")),
                          0, 0);
    controls.cornerSize = named(new PickerComboListIntWidget(border),
                                levelName("cb_menu_corner_size", level));
    borderGrid->addWidget(controls.cornerSize, 0, 1, 1, 2);
    borderGrid->addItem(new QSpacerItem(8, 3, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0,
                        1, 3);
    // The top level puts its separator colour in row 2 and so moves the border colour to row 3. On
    // the sub-menu tab the border colour stays in row 2 and the shadow box uses row 3.
    int borderRow = 2;
    if (top) {
        auto *separatorLabel = named(
            new QLabel(MenuDesignForm::translated("Color separator"), border),
            QStringLiteral("label_color_separator"));
        separatorLabel->setAlignment(Qt::AlignVCenter);
        separatorLabel->setWordWrap(true);
        borderGrid->addWidget(separatorLabel, 2, 0, 1, 2);
        controls.separatorColor = colourButton(border, QStringLiteral("bt_separator_color_1"));
        borderGrid->addWidget(controls.separatorColor, 2, 2);
        borderRow = 3;
    }
    borderGrid->addWidget(named(new QLabel(MenuDesignForm::translated("Border"), border),
                                top ? QStringLiteral("label_6") : QStringLiteral("label_7")),
                          borderRow, 0, 1, 2);
    controls.borderColor = colourButton(border, levelName("bt_menu_border_color", level));
    borderGrid->addWidget(controls.borderColor, borderRow, 2);
    if (!top) {
        controls.shadow = named(new PickerBoolCheckWidget(border),
                                QStringLiteral("cb_sub_menu_has_shadow"));
        controls.shadow->setText(MenuDesignForm::translated("Shadow"));
        borderGrid->addWidget(controls.shadow, 3, 0, 1, 3);
    }
    column->addWidget(border);
    // The last spacer takes up the spare height, so the groups stay at the top of the tab.
    column->addItem(top ? new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding)
                        : new QSpacerItem(108, 18, QSizePolicy::Minimum,
                                          QSizePolicy::MinimumExpanding));
    return controls.tab;
}

int InspectorDynMenu_design::minimumSheetHeight() const
{
    return 0;
}

QString InspectorDynMenu_design::iconName() const
{
    return QStringLiteral("dynmenu_design.png");
}

bool InspectorDynMenu_design::acceptsMultipleSelection() const
{
    return true;
}

void InspectorDynMenu_design::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // Done before the menu is checked, so the size lists are filled even when nothing gets bound.
    for (const LevelControls &controls : m_levels)
        RichTextStyle::fillFontSizeCombo(controls.size, -1, -1);
    // Both the module and the data must be of the menu types; if either is null or of another
    // type, the result is null and the controls are not bound.
    auto *menu = qobject_cast<TrelmModuleDynMenu *>(module)
                     ? dynamic_cast<TrelmDataDynMenu *>(data)
                     : nullptr;
    if (!menu)
        return;

    DynMenuDesign &design = menu->menu_graphics;
    WysiwygPropertiesManager *manager = propertiesManager();
    for (int level = 0; level < 2; ++level) {
        const LevelControls &controls = m_levels[level];
        // These are references, not copies: the manager is given addresses of fields inside
        // menu_graphics, while those of a local copy would end with this pass of the loop.
        DynMenuTextStyle &look = level == 0 ? design.root_style : design.submenu_style;
        RichTextStyle &text = look.textStyle();
        TextLinkStyle &over = look.overStyle();
        manager->bindFontCombo(controls.font, text.familyField());
        manager->bindComboBox(controls.size, text.fontSizeField());
        manager->bindCustomValue(controls.align, text.alignmentField());
        manager->bindTextStyle(controls.style, &text);
        manager->bindColor(controls.textColor, text.colorField());
        // The top level edits its whole gradient; the sub-menus offer a single colour, which is
        // stored as col1 of their own gradient field.
        if (level == 0)
            manager->bindXmlValue(controls.gradient, &design.gradient_bg_main_menu);
        else
            manager->bindColor(controls.backgroundColor, &design.gradient_bg_sub_menu.col1);
        manager->bindGroupBox(controls.overBox, over.enabledField());
        manager->bindColor(controls.overTextColor, &over.textColor());
        manager->bindColor(controls.overBackgroundColor, &over.backgroundColor());
        manager->bindCheckBox(controls.overUnderlined, over.underlineField());
        // The branches mirror buildLevelTab(): the separator colour exists only at level 0 and the
        // shadow box only at level 1. Corner size and border colour exist on both tabs but have
        // separate fields in the design.
        if (level == 0) {
            manager->bindComboBox(controls.cornerSize, &design.main_menu_corner_size);
            manager->bindColor(controls.separatorColor, &design.color_separator);
            manager->bindColor(controls.borderColor, &design.main_menu_border_color);
        } else {
            manager->bindComboBox(controls.cornerSize, &design.sub_menu_corner_size);
            manager->bindColor(controls.borderColor, &design.sub_menu_border_color);
            manager->bindCheckBox(controls.shadow, &design.sub_menu_has_shadow);
        }
    }
}
