/*
 * Builds the general inspector page of a text and ties its controls to the settings of the text
 * being edited. The constructor creates the form, fills the combo boxes and connects two slots;
 * initMapProperties() then binds the controls each time a component is handed to the page. Most
 * values travel through the properties manager, but the tooltip belongs to one language and is
 * read and written here directly. The text and language remembered at binding decide where a typed
 * tooltip goes. Switching to an image swaps the heading choice for the tooltip and disables the
 * controls that do not apply.
 */
#include "components/text/inspectortext_general.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "widgets/editors/pickerdropshadowwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The page's form: its object name is also the translation context of its
// texts.
struct TextGeneralForm
{
    // Translations are looked up under this string; after a change that the translation files do
    // not share, the texts fall back to their untranslated source.
    static constexpr char name[] = "inspect_text_generalClass";
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
};

// The item has no owner until a layout takes it, so each call must be followed by adding it to
// one. It expands sideways and keeps the control before it at its own width.
QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

InspectorText_general::InspectorText_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Has to come first: the lines below use widgets that setupForm() creates.
    setupForm();
    bt_color_link->setHasAlphaChoice(false);
    bt_color_link_over->setHasAlphaChoice(false);

    // Steps of one up to 10, then steps of five from 15 to 50, which makes 19 entries with no
    // value twice. The number is both the label and the item data.
    for (int margin = 0; margin <= 10; ++margin)
        cb_inner_margin->addItem(QIcon(), QString::number(margin), margin);
    for (int margin = 15; margin <= 50; margin += 5)
        cb_inner_margin->addItem(QIcon(), QString::number(margin), margin);
    // The data is the bare number and the label adds the unit: 5 is shown as "5 px / Sec".
    for (int speed = 5; speed <= 95; speed += 5)
        cb_text_scrolling_speed->addItem(QIcon(), QStringLiteral("%1 px / Sec").arg(speed), speed);
    // tr() looks these labels up under the class's own context, not under the form's name as the
    // other texts are. The item data is 0 for vertical and 1 for horizontal.
    cb_text_scrolling_orientation->addItem(QIcon(), tr("Vertical"), 0);
    cb_text_scrolling_orientation->addItem(QIcon(), tr("Horizontal"), 1);

    // Starts from the box's current font so that only the weight changes.
    QFont titleFont = gb_text_scrolling->font();
    titleFont.setWeight(QFont::Bold);
    gb_text_scrolling->setFont(titleFont);

    // Item data 0 stands for no heading; 1 to 6 are the levels H1 to H6.
    cb_head_tag->addItem(QIcon(), tr("None"), 0);
    for (int level = 1; level <= 6; ++level)
        cb_head_tag->addItem(QIcon(), QStringLiteral("H%1").arg(level), level);

    // These slots do not follow the on_object_signal naming that connectSlotsByName() looks for,
    // so they are connected by hand.
    connect(cb_text_as_image, &QCheckBox::toggled, this,
            &InspectorText_general::onToggledTextAsImage);
    connect(edit_tooltip, &QLineEdit::textChanged, this, &InspectorText_general::onTooltipChanged);
}

InspectorText_general::~InspectorText_general() = default;

// Creates the groups from top to bottom. Each widget gets a parent or a layout within the page, so
// Qt destroys it with the page and the member pointers own nothing.
void InspectorText_general::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(TextGeneralForm::name));
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px}"));
    setWindowTitle(TextGeneralForm::translated("inspect_text_generalClass"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);

    // Link colours and underline.
    groupBox_hyperlink = new QGroupBox(TextGeneralForm::translated("Links apparence"), this);
    groupBox_hyperlink->setObjectName(QStringLiteral("groupBox_hyperlink"));
    groupBox_hyperlink->setFlat(true);
    auto *linkGrid = new QGridLayout(groupBox_hyperlink);
    label_4 = new QLabel(TextGeneralForm::translated("Link style"), groupBox_hyperlink);
    label_4->setObjectName(QStringLiteral("label_4"));
    // The label spans all three columns; the row below holds the colour, the underline box and a
    // spacer. Rows 2 and 3 repeat this for the hovered state.
    linkGrid->addWidget(label_4, 0, 0, 1, 3);
    bt_color_link = new ColorControlPicker(groupBox_hyperlink);
    bt_color_link->setObjectName(QStringLiteral("bt_color_link"));
    bt_color_link->setFixedSize(22, 22);
    bt_color_link->setText(QString());
    linkGrid->addWidget(bt_color_link, 1, 0);
    cb_link_underline = new QCheckBox(TextGeneralForm::translated("Underlined"),
                                      groupBox_hyperlink);
    cb_link_underline->setObjectName(QStringLiteral("cb_link_underline"));
    linkGrid->addWidget(cb_link_underline, 1, 1);
    linkGrid->addItem(horizontalSpacer(), 1, 2);
    label_5 = new QLabel(TextGeneralForm::translated("Link style over"), groupBox_hyperlink);
    label_5->setObjectName(QStringLiteral("label_5"));
    linkGrid->addWidget(label_5, 2, 0, 1, 3);
    bt_color_link_over = new ColorControlPicker(groupBox_hyperlink);
    bt_color_link_over->setObjectName(QStringLiteral("bt_color_link_over"));
    bt_color_link_over->setFixedSize(22, 22);
    bt_color_link_over->setText(QString());
    linkGrid->addWidget(bt_color_link_over, 3, 0);
    cb_link_underline_over = new QCheckBox(TextGeneralForm::translated("Underlined"),
                                           groupBox_hyperlink);
    cb_link_underline_over->setObjectName(QStringLiteral("cb_link_underline_over"));
    linkGrid->addWidget(cb_link_underline_over, 3, 1);
    linkGrid->addItem(horizontalSpacer(), 3, 2);
    verticalLayout->addWidget(groupBox_hyperlink);

    // Text as image.
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFlat(true);
    auto *imageRow = new QVBoxLayout(groupBox);
    cb_text_as_image = new QCheckBox(TextGeneralForm::translated("Text as image"), groupBox);
    cb_text_as_image->setObjectName(QStringLiteral("cb_text_as_image"));
    imageRow->addWidget(cb_text_as_image);
    verticalLayout->addWidget(groupBox);

    // Inner margin.
    groupBox_2 = new QGroupBox(TextGeneralForm::translated("Inner margin"), this);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setFlat(true);
    auto *marginRow = new QHBoxLayout(groupBox_2);
    cb_inner_margin = new QComboBox(groupBox_2);
    cb_inner_margin->setObjectName(QStringLiteral("cb_inner_margin"));
    marginRow->addWidget(cb_inner_margin);
    marginRow->addItem(horizontalSpacer());
    verticalLayout->addWidget(groupBox_2);

    // Scroll bar.
    gb_scrollbar = new QGroupBox(TextGeneralForm::translated("Scrollbar"), this);
    gb_scrollbar->setObjectName(QStringLiteral("gb_scrollbar"));
    gb_scrollbar->setFlat(true);
    auto *scrollbarColumn = new QVBoxLayout(gb_scrollbar);
    auto *widget = new QWidget(gb_scrollbar);
    widget->setObjectName(QStringLiteral("widget"));
    auto *widgetColumn = new QVBoxLayout(widget);
    // Without this the nested layout would add its margins to those of the group box.
    widgetColumn->setContentsMargins(0, 0, 0, 0);
    cb_hide_scrollbar = new QCheckBox(TextGeneralForm::translated("Hide scrollbar"), widget);
    cb_hide_scrollbar->setObjectName(QStringLiteral("cb_hide_scrollbar"));
    widgetColumn->addWidget(cb_hide_scrollbar);
    scrollbarColumn->addWidget(widget);
    verticalLayout->addWidget(gb_scrollbar);

    // Scrolling.
    gb_text_scrolling = new QGroupBox(TextGeneralForm::translated("Text scrolling"), this);
    gb_text_scrolling->setObjectName(QStringLiteral("gb_text_scrolling"));
    gb_text_scrolling->setFlat(true);
    // The title's check box is the on/off switch of scrolling, bound to settings.marquee later. Qt
    // disables the controls inside while it is unchecked.
    gb_text_scrolling->setCheckable(true);
    auto *scrollingColumn = new QVBoxLayout(gb_text_scrolling);
    // Adds one row to the scrolling group, a combo box with a spacer after it, and returns the
    // combo. It reads gb_text_scrolling when called, so that box must already exist.
    const auto comboRow = [this, scrollingColumn](const char *name) {
        auto *row = new QHBoxLayout;
        auto *combo = new QComboBox(gb_text_scrolling);
        combo->setObjectName(QLatin1String(name));
        row->addWidget(combo);
        row->addItem(horizontalSpacer());
        scrollingColumn->addLayout(row);
        return combo;
    };
    cb_text_scrolling_orientation = comboRow("cb_text_scrolling_orientation");
    cb_text_scrolling_speed = comboRow("cb_text_scrolling_speed");
    verticalLayout->addWidget(gb_text_scrolling);

    widget_drop_shadow = new PickerDropShadowWidget(this);
    widget_drop_shadow->setObjectName(QStringLiteral("widget_drop_shadow"));
    widget_drop_shadow->setMinimumHeight(120);
    verticalLayout->addWidget(widget_drop_shadow);

    // Search engines: a heading level, or the tooltip of the text's image.
    groupBox_3 = new QGroupBox(TextGeneralForm::translated("Optimization (SEO)"), this);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    groupBox_3->setFlat(true);
    auto *seoColumn = new QVBoxLayout(groupBox_3);
    // This container and widget_seo_text_image share the group box, and onToggledTextAsImage()
    // shows just one of them at a time.
    widget_seo_h_tag = new QWidget(groupBox_3);
    widget_seo_h_tag->setObjectName(QStringLiteral("widget_seo_h_tag"));
    auto *headColumn = new QVBoxLayout(widget_seo_h_tag);
    headColumn->setContentsMargins(0, 0, 0, 0);
    label_2 = new QLabel(TextGeneralForm::translated("Apply HTML head tag on text"),
                         widget_seo_h_tag);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setWordWrap(true);
    headColumn->addWidget(label_2);
    cb_head_tag = new QComboBox(widget_seo_h_tag);
    cb_head_tag->setObjectName(QStringLiteral("cb_head_tag"));
    headColumn->addWidget(cb_head_tag);
    seoColumn->addWidget(widget_seo_h_tag);
    widget_seo_text_image = new QWidget(groupBox_3);
    widget_seo_text_image->setObjectName(QStringLiteral("widget_seo_text_image"));
    auto *tooltipColumn = new QVBoxLayout(widget_seo_text_image);
    tooltipColumn->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(TextGeneralForm::translated("Tooltip"), widget_seo_text_image);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    tooltipColumn->addWidget(label);
    edit_tooltip = new QLineEdit(widget_seo_text_image);
    edit_tooltip->setObjectName(QStringLiteral("edit_tooltip"));
    tooltipColumn->addWidget(edit_tooltip);
    seoColumn->addWidget(widget_seo_text_image);
    verticalLayout->addWidget(groupBox_3);

    // Takes up the spare height so that the groups stay together at the top.
    verticalLayout->addStretch();
    // Finds children by object name, so it has to run after they are created and named.
    QMetaObject::connectSlotsByName(this);
}

int InspectorText_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorText_general::iconName() const
{
    return QStringLiteral("text_general.png");
}

bool InspectorText_general::acceptsMultipleSelection() const
{
    return false;
}

void InspectorText_general::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    // Cleared before the checks, so that after a failed binding onTooltipChanged() has no earlier
    // text to write to.
    editedData = nullptr;
    // Both casts give null for a null argument as well as for another type, so one test covers all
    // these cases.
    auto *textModule = qobject_cast<TrelmModuleText *>(module);
    auto *text = dynamic_cast<TrelmDataRichText *>(data);
    if (!textModule || !text)
        return;
    editedData = text;
    // Kept for onTooltipChanged(), which goes on writing to this language until the next binding.
    languageCode = textModule->getCurrentLangCode();
    TrelmLanguageDataRichText *record = editedData->languageData(languageCode, true);

    // A reference, not a copy: the addresses passed to the manager below are those of fields
    // inside the edited text.
    TextSettings &settings = editedData->data;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindXmlValue(widget_drop_shadow, &settings.shadow);
    manager->bindComboBox(cb_inner_margin, &settings.text_margin);
    manager->bindColor(bt_color_link, &settings.normal_link_color);
    manager->bindCheckBox(cb_link_underline, &settings.normal_link_underlined);
    manager->bindColor(bt_color_link_over, &settings.over_link_color);
    manager->bindCheckBox(cb_link_underline_over, &settings.over_link_underlined);
    manager->bindGroupBox(gb_text_scrolling, &settings.marquee);
    manager->bindComboBox(cb_text_scrolling_speed, &settings.marquee_speed);
    manager->bindComboBox(cb_text_scrolling_orientation, &settings.orientation);
    manager->bindCheckBox(cb_hide_scrollbar, &settings.hide_scrollbar);
    manager->bindCheckBox(cb_text_as_image, &editedData->display_text_as_image);
    manager->bindComboBox(cb_head_tag, &settings.head_tag_style);

    // Called directly because toggled() is emitted only when the check state changes. Going from
    // one plain text to another leaves the box unchecked, and no signal would set up the page.
    onToggledTextAsImage(editedData->display_text_as_image);

    {
        // setText() emits textChanged(), which would run onTooltipChanged() and report a property
        // change just because a text was selected. The inner scope lifts the block right after the
        // text is set.
        const QSignalBlocker blocker(edit_tooltip);
        edit_tooltip->setText(record ? record->img_text_tooltip : QString());
    }
    // The tooltip has no bind call above, so its enabled state is brought up to date separately.
    manager->updateWidgetEnabled(edit_tooltip);
}

// Changes only the state of the widgets; the settings behind disabled controls are not written
// here. The inner margin stays available in both modes.
void InspectorText_general::onToggledTextAsImage(bool on)
{
    groupBox_hyperlink->setEnabled(!on);
    gb_scrollbar->setEnabled(!on);
    gb_text_scrolling->setEnabled(!on);
    widget_drop_shadow->setEnabled(!on);
    widget_seo_text_image->setVisible(on);
    widget_seo_h_tag->setVisible(!on);
}

void InspectorText_general::onTooltipChanged(const QString &text)
{
    if (!editedData)
        return;
    // The record is looked up again at each edit instead of being kept from the binding.
    // simplified() trims the ends and reduces inner blanks to one, so "  Our   shop " is stored as
    // "Our shop", while the field keeps what was typed.
    if (TrelmLanguageDataRichText *record = editedData->languageData(languageCode, true))
        record->img_text_tooltip = text.simplified();
    // The tooltip is written without the manager, so the change has to be announced here.
    propertiesManager()->notifyPropertyChanged();
}
