/*
 * Ties editor widgets to fields of the components' reference data and turns the user's changes
 * into commands on the scene. A binder registers widget and field, connects the widget's signal at
 * its first binding, and shows the common value or a mixed state. A change slot finds the fields
 * bound to its sender, writes the new value into them and calls notifyPropertyChanged(). That
 * compares reference data with stored data, pushes a geometry or a property command, and announces
 * the change. The slots rely on sender(), so they have to be run by the bound widget's signal.
 */
#include "editor/inspector/wysiwygpropertiesmanager.h"

#include "core/values/richtextstyle.h"
#include "core/serialization/xmlmapping.h"
#include "core/values/trelmcolor.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "editor/panels/fontcombobox.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/view/wysiwygview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// Qt writes this marker into the HTML of rich text.
const QString RichTextMarker = QStringLiteral("<meta name=\"qrichtext");

// Widgets whose changes come in runs while the user types into them or
// drags them: a run is one edit of one field.
bool isContinuousEditor(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget);
}

// Widgets each change of which is an action of its own, whatever field of
// theirs has the focus: a choice, a button, a check, a list. The editors of
// a list's cells are new for each cell.
bool isActionWidget(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QGroupBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget);
}

// The field of the composite editor the user types into or drags, which
// has the focus; null when none does.
const QWidget *editedPart(const QWidget *composite)
{
    const QWidget *focus = QApplication::focusWidget();
    // isAncestorOf() is false for the widget itself, so a composite that holds the focus itself
    // has no edited part.
    if (!focus || !isContinuousEditor(focus) || !composite->isAncestorOf(focus))
        return nullptr;
    // Walks up from the focused field to the composite. A line edit inside a combo box, or a cell
    // editor inside a list, meets that action widget on the way, and its change then counts as an
    // action of its own.
    for (const QWidget *step = focus->parentWidget(); step && step != composite;
         step = step->parentWidget()) {
        if (isActionWidget(step))
            return nullptr;
    }
    return focus;
}

// Two changes get the same key only when both the widget and the focused part are the same. A
// QSpinBox at address 0x1f40 without a part gives "QSpinBox@1f40/0".
QString editKey(const QWidget *widget, const QWidget *part)
{
    return QStringLiteral("%1@%2/%3")
        .arg(QLatin1String(widget->metaObject()->className()))
        .arg(quintptr(widget), 0, 16)
        .arg(quintptr(part), 0, 16);
}

} // namespace

WysiwygPropertiesManager::WysiwygPropertiesManager(QObject *parent)
    : QObject(parent)
{
}

WysiwygPropertiesManager::~WysiwygPropertiesManager() = default;

void WysiwygPropertiesManager::setScene(WysiwygScene *scene)
{
    mScene = scene;
}

WysiwygScene *WysiwygPropertiesManager::scene() const
{
    return mScene;
}

// Each module is to be added once per round of binding; a repeated one would be visited and
// recorded twice by notifyPropertyChanged().
void WysiwygPropertiesManager::setModules(WysiwygModuleGeneric *module)
{
    mModules.append(module);
}

// The guarded pointers turn null when a module is destroyed, and such entries are left out. The
// result is a new list, so callers can loop over it even if mModules changes meanwhile.
QList<WysiwygModuleGeneric *> WysiwygPropertiesManager::modules() const
{
    QList<WysiwygModuleGeneric *> result;
    for (const QPointer<WysiwygModuleGeneric> &module : mModules) {
        if (module)
            result.append(module);
    }
    return result;
}

void WysiwygPropertiesManager::repaintComponents()
{
    const QList<WysiwygModuleGeneric *> all = modules();
    for (WysiwygModuleGeneric *module : all)
        module->repaintComponent();
}

void WysiwygPropertiesManager::updateWidgetEnabled(QWidget *widget)
{
    updateWidgetEnabled(widget, 1);
}

// Leaves the widget enabled only while a single component has claimed it since clearProperties().
// Called once per component, the first call enables it and the second finds it in the map and
// disables it. Called once with a count of 3, it disables it at once. A count below 1 changes
// nothing.
void WysiwygPropertiesManager::updateWidgetEnabled(QWidget *widget, int components)
{
    if (!widget || components < 1)
        return;
    // The lookup has to come before the insertion below, or even the first component would find
    // the widget taken.
    const bool single = components == 1 && !mSingleSelectionWidgets.contains(widget);
    widget->setEnabled(single);
    mSingleSelectionWidgets.insert(widget, true);
}

void WysiwygPropertiesManager::clearProperties()
{
    // The connections go before the list that names the widgets is emptied. A connection left
    // behind would be joined by a second one at the next binding, and the slot would then run
    // twice per change.
    for (const Binding &binding : qAsConst(mBindings)) {
        if (binding.widget)
            disconnect(binding.widget, nullptr, this, nullptr);
    }
    mBindings.clear();
    mBoundWidgets.clear();
    mFirstEntries.clear();
    mModules.clear();
    mSingleSelectionWidgets.clear();
}

// While this is set, notifyPropertyChanged() returns at once and nothing is recorded. The change
// slots still write their fields.
void WysiwygPropertiesManager::setBinding(bool binding)
{
    mBinding = binding;
}

bool WysiwygPropertiesManager::isBinding() const
{
    return mBinding;
}

// Returns the same key for changes that belong to one run of typing or dragging, and an empty
// string for a change that stands alone.
QString WysiwygPropertiesManager::continuedEditKey() const
{
    // The widget is the sender of the running slot: one of this manager's
    // change slots, or a slot of the page that wrote into the data itself.
    const auto *page = qobject_cast<const WysiwygInspectorSheet *>(parent());
    QObject *origin = sender();
    // When a page's slot calls notifyPropertyChanged() directly, this object has no sending widget
    // of its own, so the page is asked for the sender of its slot.
    if ((!origin || !origin->isWidgetType()) && page)
        origin = page->signalSender();
    const auto *widget = qobject_cast<const QWidget *>(origin);
    // Action widgets have to be ruled out before the composite case. editedPart() does not test
    // the composite itself, so the line edit of an editable combo box would otherwise pass as a
    // field being typed into.
    if (!widget || widget == page || isActionWidget(widget))
        return QString();
    if (isContinuousEditor(widget))
        return editKey(widget, nullptr);
    // A composite editor (a link, a shadow, an opacity slider) reports its
    // whole value: the change continues an edit while the user types into
    // or drags one of its fields.
    if (const QWidget *part = editedPart(widget))
        return editKey(widget, part);
    return QString();
}

bool WysiwygPropertiesManager::hasBinding(const QObject *widget) const
{
    return mBoundWidgets.contains(widget);
}

// Collects the fields that the sending widget edits, usually one per edited component. The cast is
// unchecked, so Field has to be the type the binders register under this kind, such as QString for
// FieldKind::String.
template<typename Field>
QList<Field *> WysiwygPropertiesManager::boundFields(FieldKind kind) const
{
    QList<Field *> result;
    const QObject *origin = sender();
    // Without a sending widget the list is empty and the calling slot writes nothing.
    if (!origin || !origin->isWidgetType())
        return result;
    for (const Binding &binding : mBindings) {
        if (binding.widget == origin && binding.kind == kind)
            result.append(static_cast<Field *>(binding.field));
    }
    return result;
}

// Comparisons

bool WysiwygPropertiesManager::equalBool(const bool *a, const bool *b)
{
    return *a == *b;
}

bool WysiwygPropertiesManager::equalInt(const int *a, const int *b)
{
    return *a == *b;
}

bool WysiwygPropertiesManager::equalString(const QString *a, const QString *b)
{
    return *a == *b;
}

bool WysiwygPropertiesManager::equalColor(const QColor *a, const QColor *b)
{
    return *a == *b;
}

// Compares only what color() returns, so two entries set up differently count as equal when they
// give the same colour.
bool WysiwygPropertiesManager::equalTrelmColor(const TrelmColor *a, const TrelmColor *b)
{
    return a->color() == b->color();
}

// Records are equal when their serialised texts match, so a member that is not written to the XML
// cannot make them differ.
bool WysiwygPropertiesManager::equalXml(const XmlMapping *a, const XmlMapping *b)
{
    return a->toXmlString(XmlMapping::dumpTag, true) == b->toXmlString(XmlMapping::dumpTag, true);
}

// Binders

void WysiwygPropertiesManager::bindTextStyle(GroupTextStyleButtonWidget *widget,
                                             RichTextStyle *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    // The lambda passes the styles to equalXml() as their base class, while the binding itself is
    // registered with RichTextStyle pointers, the type that the change slot reads back.
    const bool differ = addBinding(
        widget, FieldKind::TextStyle, field,
        [](const RichTextStyle *a, const RichTextStyle *b) { return equalXml(a, b); }, &first);
    // The binder runs once per edited component, but the signal is connected only once. With three
    // components selected, three connections would run the slot, and record the change, three
    // times per click.
    if (first)
        connect(widget, &GroupTextStyleButtonWidget::styleChanged, this,
                &WysiwygPropertiesManager::onGroupTextStyleChanged);
    // Showing a value must not count as an edit. An unblocked signal would run the slot connected
    // above and write the shown style, even the empty one that stands for a mixed state, into the
    // bound fields.
    const QSignalBlocker blocker(widget);
    GroupTextStyleButtonWidget::Style style;
    // With differing styles no flag is set and all three buttons show as off.
    if (!differ) {
        if (field->isBold())
            style |= GroupTextStyleButtonWidget::Bold;
        if (field->isItalic())
            style |= GroupTextStyleButtonWidget::Italic;
        if (field->isUnderline())
            style |= GroupTextStyleButtonWidget::Underline;
    }
    widget->setStyle(style);
}

void WysiwygPropertiesManager::bindPlainTextEdit(QPlainTextEdit *widget, QString *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::String, field, &equalString, &first);
    if (first)
        connect(widget, &QPlainTextEdit::textChanged, this,
                &WysiwygPropertiesManager::onPlainTextEditChanged);
    const QSignalBlocker blocker(widget);
    // Differing texts show as an empty editor. The fields keep their own texts until the user
    // types, and then all of them receive the new one.
    widget->setPlainText(differ ? QString() : *field);
}

void WysiwygPropertiesManager::bindTextEdit(QTextEdit *widget, QString *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::String, field, &equalString, &first);
    if (first)
        connect(widget, &QTextEdit::textChanged, this, &WysiwygPropertiesManager::onTextEditChanged);
    const QSignalBlocker blocker(widget);
    if (differ) {
        widget->setPlainText(QString());
    } else if (field->contains(RichTextMarker)) {
        // Rich text stored in the field is shown as its plain text.
        widget->setHtml(*field);
        // The widget's document serves as the HTML parser, and setting its plain text back drops
        // the formatting. The field keeps its HTML while signals are blocked; the first edit
        // replaces it with plain text through onTextEditChanged().
        widget->setPlainText(widget->document()->toPlainText());
    } else {
        widget->setPlainText(*field);
    }
}

void WysiwygPropertiesManager::bindStringSpinBox(QSpinBox *widget, QString *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::String, field, &equalString, &first);
    if (first)
        connect(widget, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &WysiwygPropertiesManager::onStringSpinBoxChanged);
    const QSignalBlocker blocker(widget);
    // The number is stored as text. "12" shows 12, while an empty text or "12px" gives 0 from
    // toInt(), which the spin box then bounds to its range. The field itself is not changed by
    // this.
    if (differ)
        widget->clear();
    else
        widget->setValue(field->toInt());
}

void WysiwygPropertiesManager::bindSpinBox(QSpinBox *widget, int *field)
{
    // A null field ends up as a null entry in the list, which the overload below rejects.
    bindSpinBox(widget, QVector<int *>{field});
}

// Binds the fields of several components in one call, so the widget is set once instead of once
// per component.
void WysiwygPropertiesManager::bindSpinBox(QSpinBox *widget, const QVector<int *> &fields)
{
    // A single null entry rejects the whole call, and nothing is bound.
    if (!widget || fields.isEmpty() || fields.contains(nullptr))
        return;
    bool first = false;
    const bool differ = addBindings(widget, FieldKind::Int, fields, &equalInt, &first);
    if (first)
        connect(widget, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &WysiwygPropertiesManager::onSpinBoxChanged);
    const QSignalBlocker blocker(widget);
    // When the fields do not differ they all hold the same value, so the last one can stand for
    // them. clear() empties the text without choosing a number.
    if (differ)
        widget->clear();
    else
        widget->setValue(*fields.last());
}

void WysiwygPropertiesManager::bindLineEdit(QLineEdit *widget, QString *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::String, field, &equalString, &first);
    if (first)
        connect(widget, &QLineEdit::textChanged, this, &WysiwygPropertiesManager::onLineEditChanged);
    const QSignalBlocker blocker(widget);
    widget->setText(differ ? QString() : *field);
}

void WysiwygPropertiesManager::bindFontCombo(FontComboBox *widget, QString *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::String, field, &equalString, &first);
    if (first)
        connect(widget, &FontComboBox::currentFontChanged, this,
                &WysiwygPropertiesManager::onFontComboChanged);
    const QSignalBlocker blocker(widget);
    // With different families the combo keeps whatever it shows.
    if (!differ)
        widget->setCurrentFont(QFont(*field));
}

void WysiwygPropertiesManager::bindComboBoxString(QComboBox *widget, QString *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::String, field, &equalString, &first);
    // activated is emitted only for a choice by the user, not when code sets the index, so a combo
    // box filled or changed by its page writes nothing.
    if (first)
        connect(widget, QOverload<int>::of(&QComboBox::activated), this,
                &WysiwygPropertiesManager::onComboActivatedString);
    const QSignalBlocker blocker(widget);
    if (differ) {
        // Index -1 shows no item, so the combo box does not suggest a value that only some
        // components have.
        widget->setCurrentIndex(-1);
        return;
    }
    const int index = widget->findData(*field, Qt::UserRole,
                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A value that no item carries leaves both the combo box's current item and the field as they
    // are.
    if (index >= 0)
        widget->setCurrentIndex(index);
}

void WysiwygPropertiesManager::bindComboBox(QComboBox *widget, int *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::Int, field, &equalInt, &first);
    if (first)
        connect(widget, QOverload<int>::of(&QComboBox::activated), this,
                &WysiwygPropertiesManager::onComboActivated);
    const QSignalBlocker blocker(widget);
    if (differ) {
        widget->setCurrentIndex(-1);
        return;
    }
    const int index = widget->findData(*field, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        widget->setCurrentIndex(index);
}

void WysiwygPropertiesManager::bindCheckButton(QAbstractButton *widget, bool *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::Bool, field, &equalBool, &first);
    if (first)
        connect(widget, &QAbstractButton::toggled, this,
                &WysiwygPropertiesManager::onCheckButtonStateChanged);
    const QSignalBlocker blocker(widget);
    // Differing values show as off, so with one component true and one false the first click
    // writes true to both.
    widget->setChecked(differ ? false : *field);
}

void WysiwygPropertiesManager::bindGroupBox(QGroupBox *widget, bool *field)
{
    if (!widget || !field)
        return;
    bool first = false;
    const bool differ = addBinding(widget, FieldKind::Bool, field, &equalBool, &first);
    // Needs a checkable group box: on any other, setChecked() has no effect and toggled is not
    // emitted.
    if (first)
        connect(widget, &QGroupBox::toggled, this,
                &WysiwygPropertiesManager::onCheckQGroupBoxStateChanged);
    const QSignalBlocker blocker(widget);
    widget->setChecked(differ ? false : *field);
}

void WysiwygPropertiesManager::bindCheckBox(QCheckBox *widget, bool *field)
{
    bindCheckBox(widget, QVector<bool *>{field});
}

void WysiwygPropertiesManager::bindCheckBox(QCheckBox *widget, const QVector<bool *> &fields)
{
    if (!widget || fields.isEmpty() || fields.contains(nullptr))
        return;
    bool first = false;
    const bool differ = addBindings(widget, FieldKind::Bool, fields, &equalBool, &first);
    if (first)
        connect(widget, &QCheckBox::stateChanged, this,
                &WysiwygPropertiesManager::onCheckStateChanged);
    const QSignalBlocker blocker(widget);
    if (differ) {
        // From the mixed state the first click gives Qt::Checked, which is written to all bound
        // fields. Further clicks pass through unchecked and back to mixed, which
        // onCheckStateChanged() ignores.
        widget->setTristate(true);
        widget->setCheckState(Qt::PartiallyChecked);
    } else {
        // The same check box may have shown a mixed state in an earlier binding. With tristate
        // left on, the user's clicks could bring that state back.
        widget->setTristate(false);
        widget->setCheckState(*fields.last() ? Qt::Checked : Qt::Unchecked);
    }
}

// Change slots

void WysiwygPropertiesManager::onLineEditChanged(const QString &text)
{
    // Called other than by a line edit's signal, the slot returns before it writes or records
    // anything.
    if (!qobject_cast<QLineEdit *>(sender()))
        return;
    for (QString *field : boundFields<QString>(FieldKind::String))
        *field = text;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onSpinBoxChanged(int value)
{
    if (!qobject_cast<QSpinBox *>(sender()))
        return;
    for (int *field : boundFields<int>(FieldKind::Int))
        *field = value;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onStringSpinBoxChanged(int value)
{
    if (!qobject_cast<QSpinBox *>(sender()))
        return;
    // Writes plain decimal digits, the form that bindStringSpinBox() reads back with toInt().
    for (QString *field : boundFields<QString>(FieldKind::String))
        *field = QString::number(value);
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onTextEditChanged()
{
    auto *edit = qobject_cast<QTextEdit *>(sender());
    if (!edit)
        return;
    const QString text = edit->document()->toPlainText();
    for (QString *field : boundFields<QString>(FieldKind::String))
        *field = text;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onPlainTextEditChanged()
{
    auto *edit = qobject_cast<QPlainTextEdit *>(sender());
    if (!edit)
        return;
    const QString text = edit->document()->toPlainText();
    for (QString *field : boundFields<QString>(FieldKind::String))
        *field = text;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCheckStateChanged(int state)
{
    // The mixed state can be shown but is never written.
    if (!qobject_cast<QCheckBox *>(sender()) || state == Qt::PartiallyChecked)
        return;
    // The mixed state has been turned away above, so this is true for Qt::Checked alone.
    for (bool *field : boundFields<bool>(FieldKind::Bool))
        *field = state != Qt::Unchecked;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onComboActivated(int index)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    // What is stored is the item's user data, not its index, and bindComboBox() searches the same
    // role. Items therefore need integer data; toInt() gives 0 for an item without it.
    const int value = combo->itemData(index, Qt::UserRole).toInt();
    for (int *field : boundFields<int>(FieldKind::Int))
        *field = value;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onComboActivatedString(int index)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString value = combo->itemData(index, Qt::UserRole).toString();
    for (QString *field : boundFields<QString>(FieldKind::String))
        *field = value;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCheckButtonStateChanged(bool checked)
{
    if (!qobject_cast<QAbstractButton *>(sender()))
        return;
    for (bool *field : boundFields<bool>(FieldKind::Bool))
        *field = checked;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCheckQGroupBoxStateChanged(bool checked)
{
    if (!qobject_cast<QGroupBox *>(sender()))
        return;
    for (bool *field : boundFields<bool>(FieldKind::Bool))
        *field = checked;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onFontComboChanged(const QFont &font)
{
    if (!qobject_cast<FontComboBox *>(sender()))
        return;
    // Only the family name is stored; size, weight and slant of the chosen font are dropped.
    const QString family = font.family();
    for (QString *field : boundFields<QString>(FieldKind::String))
        *field = family;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onGroupTextStyleChanged(GroupTextStyleButtonWidget::Style style)
{
    if (!qobject_cast<GroupTextStyleButtonWidget *>(sender()))
        return;
    // All three flags are written each time, not just the one clicked. If the styles differed and
    // the buttons showed as off, clicking bold makes every bound style bold and clears its italic
    // and underline.
    for (RichTextStyle *field : boundFields<RichTextStyle>(FieldKind::TextStyle)) {
        field->setBold(style.testFlag(GroupTextStyleButtonWidget::Bold));
        field->setItalic(style.testFlag(GroupTextStyleButtonWidget::Italic));
        field->setUnderline(style.testFlag(GroupTextStyleButtonWidget::Underline));
    }
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged(int value)
{
    // Custom widgets share no class to test for, so any sender is accepted here. boundFields()
    // still yields fields only for a widget that is bound under the Int kind.
    if (!sender())
        return;
    for (int *field : boundFields<int>(FieldKind::Int))
        *field = value;
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged(const QColor &colour)
{
    if (!sender())
        return;
    for (QColor *field : boundFields<QColor>(FieldKind::Color))
        *field = colour;
    notifyPropertyChanged();
}

// Takes the same argument as the QColor overload above, so a name of its own is needed to reach
// the fields of the TrelmColor kind.
void WysiwygPropertiesManager::onCustomValueChanged2(const QColor &colour)
{
    if (!sender())
        return;
    for (TrelmColor *field : boundFields<TrelmColor>(FieldKind::TrelmColor))
        field->setColor(colour);
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged2(int themeIndex, QPalette::ColorRole role,
                                                     int alphaPercent)
{
    if (!sender())
        return;
    for (TrelmColor *field : boundFields<TrelmColor>(FieldKind::TrelmColor))
        field->setThemeColor(themeIndex, role, alphaPercent);
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onXmlMappingValueChanged(const QString &xml)
{
    if (!sender())
        return;
    // A text that does not parse to a "dump" leaves the record as it was.
    for (XmlMapping *field : boundFields<XmlMapping>(FieldKind::Xml))
        field->fromXmlString(xml, XmlMapping::dumpTag);
    notifyPropertyChanged();
}

// Recording

void WysiwygPropertiesManager::notifyPropertyChanged()
{
    if (mBinding)
        return;
    // May be null when a page calls this from its own slot; the modules then receive null as the
    // origin.
    QObject *origin = sender();
    QList<WysiwygComponent *> items;
    QStringList dumps;
    QList<WysiwygComponentGeometricData> geometries;
    QString change;
    bool refreshGeometry = false;
    bool propertyChanged = false;

    const QList<WysiwygModuleGeneric *> edited = modules();
    for (WysiwygModuleGeneric *module : edited) {
        WysiwygDataGeneric *data = module->data();
        WysiwygDataGeneric *reference = module->referenceData();
        WysiwygComponent *item = module->item();
        // A component that is on no scene has nothing to record.
        if (!data || !reference || !item)
            continue;
        const WysiwygComponentGeometricData &stored = data->geometry;
        WysiwygComponentGeometricData &edit = reference->geometry;
        // Equal geometry means that the edit touched some other property. The module is told
        // before the dump below is taken, so whatever it adjusts in the reference data is recorded
        // too. Its answer of true asks for the geometry page to be refreshed.
        if (stored == edit) {
            if (module->onPropertyChanged(origin, data, reference))
                refreshGeometry = true;
            propertyChanged = true;
        } else {
            // Only the first difference names the change. Growing from 100 to 200 wide while
            // moving from x 10 to x 0 is called "resize", though the new position is recorded as
            // well. With several components, the last one that sets a name decides it.
            if (edit.rot != stored.rot) {
                // Turns about the centre of the bounding box.
                const int angle = edit.rot;
                // The slot has already put the new angle into the field. Going from 0 to 90, the
                // field is first set back to 0, so that setRotation() starts from the angle that
                // the present position belongs to and not from 90.
                edit.rot = stored.rot;
                edit.setRotation(angle);
                change = QStringLiteral("rotation");
            } else if (edit.size != stored.size) {
                change = QStringLiteral("resize");
            } else if (edit.pos != stored.pos) {
                change = QStringLiteral("move");
            } else if (edit.kp_ratio != stored.kp_ratio) {
                change = QStringLiteral("keep_ratio");
                // The module is asked first. If it answers false and the proportion is being
                // switched on, the current size, say 200 by 100, is remembered in size_kp_ratio.
                if (module->onPropertyChanged(origin, data, reference))
                    refreshGeometry = true;
                else if (edit.kp_ratio)
                    edit.size_kp_ratio = edit.size;
            } else if (edit.layer != stored.layer) {
                change = QStringLiteral("layer");
            }
            geometries.append(edit);
        }
        // Taken after the module's reaction and the rotation step, as both can still change the
        // reference data. Items and dumps grow together, so entry n of one belongs to entry n of
        // the other.
        dumps.append(reference->toXmlString(XmlMapping::dumpTag, true));
        items.append(item);
    }

    if (mScene && !items.isEmpty()) {
        // The list of geometries matches the list of items only if every component took the
        // geometry branch. With three items of which one changed another property, it holds two
        // entries, and the full dumps are needed instead.
        if (geometries.isEmpty() || propertyChanged) {
            // A notification that changed the geometry of some components
            // and other properties of others is recorded whole, geometry
            // included, so that undo restores every component.
            mScene->pushPropertyChangeCommand(items, dumps, continuedEditKey());
        } else {
            // Reached when the geometries differ in something that none of the tests above looks
            // at.
            if (change.isEmpty())
                change = QStringLiteral("**geometry changed**");
            mScene->pushGeometryCommand(items, change, geometries, true);
        }
    }
    // Sent even when nothing was recorded, for example without a scene or when no edited component
    // has an item.
    emit propertiesChanged();
    repaintComponents();

    // One refresh after the loop serves all the modules that asked for it, and it comes once the
    // command has been pushed.
    if (refreshGeometry && mScene && mScene->view()) {
        if (WysiwygInspector *inspector = mScene->view()->inspector())
            inspector->refreshGeometrySheet();
    }
}
