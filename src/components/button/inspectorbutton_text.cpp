/*
 * Builds a form with two text fields and a set of font controls, and ties both to the components
 * being edited. The font controls are handed to the properties manager as bindings on the look of
 * the data passed to initMapProperties. Label and tooltip take their own path: showCommonText
 * reads them from each module in the manager's list, and each edit runs through writeText back
 * into those modules. Both directions find the text by m_langCode, so initMapProperties has to set
 * it before either field is read or written.
 */
#include "components/button/inspectorbutton_text.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "core/values/richtextstyle.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/panels/fontcombobox.h"
#include "editor/panels/grouptextstylebuttonwidget.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "model/legacy/buttongraphicproperties.h"
#include "model/legacy/buttonlookholder.h"
#include "widgets/editors/grouptextalignmentbuttonwidget.h"
#include "widgets/styled/widgethelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The page's form: its object name is also the translation context of its
// texts.
struct ButtonTextForm
{
    static constexpr char name[] = "inspect_button_textClass";
    // QCoreApplication::translate returns the source text itself when no translation is found, so
    // the English wording is the fallback.
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
    // A group's title as written: an "&" in it ("Font & layout") is no
    // shortcut mark, which would underline the blank after it.
    static QString title(const char *text)
    {
        // The doubling runs after the translation, so an ampersand that only the translated title
        // contains is covered too. "Font & layout" becomes "Font && layout", which the group box
        // draws with a single ampersand.
        return translated(text).replace(QLatin1Char('&'), QLatin1String("&&"));
    }
};

// Fixed horizontally, so the gap keeps its width when the page grows. The layout that receives the
// item takes ownership of it.
QSpacerItem *horizontalGap(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

// Takes up spare width, which keeps the controls before it packed to the left.
QSpacerItem *horizontalStretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// setupForm must run first, because the rest of the constructor uses the widgets it creates. The
// margin list gets eleven entries, "0%" to "50%" in steps of 5, each carrying its plain number as
// item data. The text fields are connected here once, not on each binding, so rebinding the page
// doesn't multiply the calls to writeText.
InspectorButton_text::InspectorButton_text(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupForm();
    group_text_style->setButtonEnabled(GroupTextStyleButtonWidget::Underline, false);
    for (int margin = 0; margin <= 50; margin += 5)
        cb_text_margin->addItem(QStringLiteral("%1%").arg(margin), margin);
    connect(edit_button_label, &QLineEdit::textChanged, this,
            &InspectorButton_text::onLabelChanged);
    connect(edit_tooltip, &QLineEdit::textChanged, this, &InspectorButton_text::onTooltipChanged);
}

InspectorButton_text::~InspectorButton_text() = default;

// Creates the widgets and layouts without any component data; initMapProperties fills them in
// later. Each widget has a parent, so Qt deletes it along with the page and the member pointers
// own nothing.
void InspectorButton_text::setupForm()
{
    setObjectName(QString::fromLatin1(ButtonTextForm::name));
    resize(200, 315);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(ButtonTextForm::translated("inspect_button_textClass"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    groupBox_2 = named(new QGroupBox(ButtonTextForm::translated("Button text"), this),
                       "groupBox_2");
    groupBox_2->setFlat(true);
    auto *textColumn = new QVBoxLayout(groupBox_2);
    textColumn->setSpacing(10);
    textColumn->setContentsMargins(10, 10, 10, 0);
    label = named(new QLabel(ButtonTextForm::translated("Button label"), groupBox_2), "label");
    textColumn->addWidget(label);
    edit_button_label = named(new QLineEdit(groupBox_2), "edit_button_label");
    textColumn->addWidget(edit_button_label);
    label_5 = named(new QLabel(ButtonTextForm::translated("Tooltip"), groupBox_2), "label_5");
    textColumn->addWidget(label_5);
    edit_tooltip = named(new QLineEdit(groupBox_2), "edit_tooltip");
    textColumn->addWidget(edit_tooltip);
    verticalLayout->addWidget(groupBox_2);

    verticalLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    groupBox = named(new QGroupBox(ButtonTextForm::title("Font & layout"), this), "groupBox");
    groupBox->setFlat(true);
    auto *fontGrid = new QGridLayout(groupBox);
    fontGrid->setHorizontalSpacing(0);
    fontGrid->setVerticalSpacing(6);
    fontGrid->setContentsMargins(10, 10, 10, 0);
    comboFont = named(new FontComboBox(groupBox), "comboFont");
    comboFont->setMinimumHeight(20);
    // Spans all six columns; the row below puts alignment, style and size in columns 0, 2 and 4,
    // with gaps between them and the stretch in column 5.
    fontGrid->addWidget(comboFont, 0, 0, 1, 6);
    group_text_align = named(new GroupTextAlignmentButtonWidget(groupBox), "group_text_align");
    fontGrid->addWidget(group_text_align, 1, 0);
    fontGrid->addItem(horizontalGap(10), 1, 1);
    group_text_style = named(new GroupTextStyleButtonWidget(groupBox), "group_text_style");
    fontGrid->addWidget(group_text_style, 1, 2);
    fontGrid->addItem(horizontalGap(10), 1, 3);
    comboSize = named(new QComboBox(groupBox), "comboSize");
    comboSize->setMaximumWidth(55);
    fontGrid->addWidget(comboSize, 1, 4);
    fontGrid->addItem(horizontalStretch(), 1, 5);
    label_6 = named(new QLabel(ButtonTextForm::translated("Inner margin"), groupBox), "label_6");
    fontGrid->addWidget(label_6, 2, 0, 1, 3);
    cb_text_margin = named(new QComboBox(groupBox), "cb_text_margin");
    cb_text_margin->setMaximumWidth(82);
    fontGrid->addWidget(cb_text_margin, 3, 0, 1, 3);
    fontGrid->addItem(horizontalStretch(), 3, 3, 1, 3);
    verticalLayout->addWidget(groupBox);

    // This expanding spacer absorbs the leftover height, so both groups stay at the top of a tall
    // page.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Each call links just one pair, so the calls follow the chain: label, tooltip, size, inner
    // margin.
    setTabOrder(edit_button_label, edit_tooltip);
    setTabOrder(edit_tooltip, comboSize);
    setTabOrder(comboSize, cb_text_margin);
}

int InspectorButton_text::minimumSheetHeight() const
{
    return 0;
}

QString InspectorButton_text::iconName() const
{
    return QStringLiteral("text.png");
}

bool InspectorButton_text::acceptsMultipleSelection() const
{
    return true;
}

// Binds the page to one component, but the two text fields then show what the whole selection has
// in common. The steps build on each other: language first, then the look, then the texts and font
// bindings.
void InspectorButton_text::initMapProperties(WysiwygDataGeneric *data,
                                             WysiwygModuleGeneric *module)
{
    RichTextStyle::fillFontSizeCombo(comboSize, -1, -1);
    auto *labelledModule = qobject_cast<TrelmModuleGeneric *>(module);
    if (!labelledModule)
        return;
    // boundLook and textOf look records up by this code, so it has to be current before the first
    // lookup below. The same code is then used for all edited modules.
    m_langCode = labelledModule->getCurrentLangCode();
    // A record missing for the edited language is made now, empty.
    ButtonGraphicProperties *look = boundLook(data, module, true);
    if (!look)
        return;

    edit_button_label->setEnabled(true);
    edit_tooltip->setEnabled(true);
    showCommonText(edit_button_label, ButtonLookHolder::Label);
    showCommonText(edit_tooltip, ButtonLookHolder::Tooltip);

    // Must stay a reference: the manager is given the address of this style, and a local copy
    // would be gone once the method returns.
    RichTextStyle &style = look->textStyle();
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindFontCombo(comboFont, style.familyField());
    manager->bindComboBox(comboSize, style.fontSizeField());
    manager->bindCustomValue(group_text_align, style.alignmentField());
    manager->bindTextStyle(group_text_style, &style);
    manager->bindComboBox(cb_text_margin, &look->text_margin);
}

// Asking for the label doubles as the test for a record in the edited language, and with create as
// the way to make one. A null module, null data or data without button texts gives null.
ButtonGraphicProperties *InspectorButton_text::boundLook(WysiwygDataGeneric *data,
                                                         WysiwygModuleGeneric *module,
                                                         bool create) const
{
    auto *holder = module ? dynamic_cast<ButtonLookHolder *>(data) : nullptr;
    if (!holder || !(holder->buttonLookParts() & ButtonLookHolder::Texts)
        || !holder->buttonText(m_langCode, ButtonLookHolder::Label, create))
        return nullptr;
    return &holder->buttonLook();
}

// The module must not be null. The pointer leads to the stored text itself, so assigning through
// it changes the component's data.
QString *InspectorButton_text::textOf(WysiwygModuleGeneric *module, ButtonLookHolder::Text field,
                                      bool create) const
{
    WysiwygDataGeneric *data = module->referenceData();
    if (!boundLook(data, module, create))
        return nullptr;
    // The cast can't fail here, since boundLook has already made it on the same data. It has also
    // created the record if that was asked for, hence the plain lookup.
    return dynamic_cast<ButtonLookHolder *>(data)->buttonText(m_langCode, field, false);
}

// Only reads: a missing record counts as an empty text and isn't created. "Buy" and "Buy" show
// "Buy", while "Buy" and a missing record show nothing.
void InspectorButton_text::showCommonText(QLineEdit *edit, ButtonLookHolder::Text field)
{
    QString shown;
    bool first = true;
    const QList<WysiwygModuleGeneric *> edited = propertiesManager()->modules();
    for (WysiwygModuleGeneric *module : edited) {
        const auto *holder = dynamic_cast<const ButtonLookHolder *>(module->referenceData());
        if (!holder || !(holder->buttonLookParts() & ButtonLookHolder::Texts))
            continue;
        const QString *text = textOf(module, field, false);
        const QString value = text ? *text : QString();
        // The flag tells "nothing seen yet" from "the first text is empty". With "" followed by
        // "OK" the texts differ and the field stays empty; testing shown for emptiness would
        // wrongly display "OK".
        if (first) {
            shown = value;
            first = false;
        } else if (value != shown) {
            shown.clear();
            break;
        }
    }
    // Without the blocker, setText would emit textChanged and reach writeText, so merely showing
    // an empty field for differing labels would erase them all.
    const QSignalBlocker blocker(edit);
    edit->setText(shown);
}

// Runs on each change of a field, so typing one letter over differing labels gives every component
// with button texts that same letter. Missing records are created on the way.
void InspectorButton_text::writeText(ButtonLookHolder::Text field, const QString &text)
{
    bool written = false;
    const QList<WysiwygModuleGeneric *> edited = propertiesManager()->modules();
    for (WysiwygModuleGeneric *module : edited) {
        if (QString *target = textOf(module, field, true)) {
            *target = text;
            written = true;
        }
    }
    // When no module could take the text, nothing has changed and no notification is sent.
    if (!written)
        return;
    // One notification: the manager records every component's change as
    // one undoable step.
    propertiesManager()->notifyPropertyChanged();
}

void InspectorButton_text::onLabelChanged(const QString &text)
{
    writeText(ButtonLookHolder::Label, text);
}

void InspectorButton_text::onTooltipChanged(const QString &text)
{
    writeText(ButtonLookHolder::Tooltip, text);
}
