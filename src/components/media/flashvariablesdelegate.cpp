/*
 * Gives a cell a widget chosen by its variable's type and carries text between that widget and the
 * model. createEditor() builds the widget, setEditorData() fills it and setModelData() reads it
 * back; they branch on the same type, so a new type that needs its own widget must be handled in
 * all three. paint() runs the first two on a temporary widget and draws the result. eventFilter()
 * watches open editors and asks the view to commit them when they lose focus.
 */
#include "components/media/flashvariablesdelegate.h"

#include "components/media/flashvariable.h"
#include "components/media/flashvariablesmodel.h"
#include "core/values/trelmcolor.h"
#include "widgets/editors/inlinecolorpicker.h"
#include "widgets/styled/oveventfilter.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPainter>
#include <QSpinBox>
#include <QStringList>
#include <QtDebug>

namespace {

// Tells eventFilter() which events count as the user acting on an editor; others, such as paint or
// focus events, must not activate the window.
bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Gesture:
        return true;
    default:
        return false;
    }
}

bool isBooleanType(int type)
{
    return type == QVariant::Bool || type == FlashVariable::BooleanWordType;
}

bool isChoiceType(int type)
{
    return type == QVariant::StringList || type == FlashVariable::EditableChoiceType;
}

bool isColorType(int type)
{
    return type == QVariant::Color || type == FlashVariable::ThemeColorType;
}

// The two numbers of a "min max" range; a missing or unreadable one is 0.
QStringList rangeParts(const QVariant &typeData)
{
    // "0 100" gives "0" and "100". An empty text splits into a single empty part, so the padding
    // below is what lets callers read at(1) without checking.
    QStringList parts = typeData.toString().split(QLatin1Char(' '));
    while (parts.size() < 2)
        parts.append(QString());
    return parts;
}

// The choices of a list, with the current value last when it is not among
// them.
QStringList choiceItems(const FlashVariable &variable)
{
    // The current value has to be in the list for setEditorData() to select it: with the items "a"
    // and "b" and the value "c", the list becomes "a", "b", "c" and index 2 is chosen.
    QStringList items = variable.typeData.toStringList();
    if (!items.contains(variable.effectiveValue()))
        items.append(variable.effectiveValue());
    return items;
}

} // namespace

FlashVariablesDelegate::FlashVariablesDelegate(QAbstractItemView *view, FlashVariablesModel *model)
    : QStyledItemDelegate(view)
    , mView(view)
    , mModel(model)
{
    // The model only reports a refused name by signal; the delegate has the view and so a window
    // to show the warning over.
    connect(mModel, &FlashVariablesModel::showMessage, this, &FlashVariablesDelegate::showMessage);
}

FlashVariablesDelegate::~FlashVariablesDelegate() = default;

void FlashVariablesDelegate::showMessage(const QModelIndex &, const QString &title,
                                         const QString &text)
{
    StylizedMessageBox::warning(mView->window(), QString(), title, text, QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

QWidget *FlashVariablesDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    const FlashVariable variable = mModel->variable(index);
    QWidget *editor = nullptr;
    // The widget class picked here must match what setEditorData() and setModelData() expect for
    // the same type, as they cast to it or set its properties by name.
    if (isBooleanType(variable.type) || isChoiceType(variable.type))
        editor = new QComboBox(parent);
    else if (variable.type == QVariant::Int || variable.type == QVariant::UInt)
        editor = new QSpinBox(parent);
    else if (variable.type == QVariant::Double)
        editor = new QDoubleSpinBox(parent);
    else if (isColorType(variable.type))
        editor = new InlineColorPicker(parent);
    else
        editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The base may have no editor to offer; callers such as paint() check for null.
    if (!editor)
        return nullptr;

    editor->setAttribute(Qt::WA_MacMiniSize, true);
    editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    // A compound editor hands its focus to an inner widget, and key and focus events arrive there,
    // so the filter has to sit on that widget.
    QWidget *filtered = editor->focusProxy() ? editor->focusProxy() : editor;
    // createEditor() is const, but an event filter must be a non-const object, hence the cast.
    filtered->installEventFilter(const_cast<FlashVariablesDelegate *>(this));
    // The wheel over an open editor neither changes its value nor scrolls.
    OvEventFilter::instance()->addWheelHandler(editor);
    return editor;
}

void FlashVariablesDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const FlashVariable variable = mModel->variable(index);
    const QString current = variable.effectiveValue();
    const int type = variable.type;

    if (isBooleanType(type)) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo)
            return;
        // An editor can be filled more than once, so the entries are added only while the list is
        // empty. True must stay at index 0, because setModelData() reads the choice from the index
        // alone.
        if (combo->count() == 0) {
            combo->addItem(tr("True"), true);
            combo->addItem(tr("False"), false);
        }
        // QVariant reads an empty text, "0" and "false" in any case as false and other texts as
        // true, so both written forms, "1"/"0" and "true"/"false", are understood.
        combo->setCurrentIndex(QVariant(current).toBool() ? 0 : 1);
        return;
    }
    if (type == QVariant::Int || type == QVariant::UInt || type == QVariant::Double) {
        // Working through property names lets QSpinBox and QDoubleSpinBox share this code. The
        // limits are set before the value because the box clamps to its current range: with "0
        // 100", a stored 150 shows as 100.
        const QStringList range = rangeParts(variable.typeData);
        editor->setProperty("buttonSymbols", int(QAbstractSpinBox::NoButtons));
        bool isNumber = false;
        if (type == QVariant::Double) {
            editor->setProperty("minimum", range.at(0).toDouble());
            editor->setProperty("maximum", range.at(1).toDouble());
            const double number = current.toDouble(&isNumber);
            // Text that is not a number leaves the box at the value it already has.
            if (isNumber)
                editor->setProperty("value", number);
        } else {
            editor->setProperty("minimum", range.at(0).toInt());
            editor->setProperty("maximum", range.at(1).toInt());
            const int number = current.toInt(&isNumber);
            if (isNumber)
                editor->setProperty("value", number);
        }
        return;
    }
    if (isChoiceType(type)) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo)
            return;
        const QStringList items = choiceItems(variable);
        if (combo->count() == 0)
            combo->addItems(items);
        combo->setEditable(type == FlashVariable::EditableChoiceType);
        // A newly filled list has the same order as items, so the position found in items is also
        // the position in the box.
        combo->setCurrentIndex(items.indexOf(current));
        return;
    }
    if (isColorType(type)) {
        auto *picker = qobject_cast<InlineColorPicker *>(editor);
        if (!picker)
            return;
        picker->setHasAlphaChoice(variable.typeData.toBool());
        if (type == QVariant::Color) {
            picker->setColor(QColor(current));
        } else {
            // The stored text is parsed by TrelmColor, and the picker gets the plain colour that
            // results.
            TrelmColor colour;
            colour.fromString(current);
            picker->setColor(colour.color());
        }
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void FlashVariablesDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    const FlashVariable variable = mModel->variable(index);
    const int type = variable.type;

    if (isBooleanType(type)) {
        // Index 0 is the True entry added by setEditorData().
        const bool isTrue = editor->property("currentIndex").toInt() == 0;
        // The model stores the number as text, so this type is written "1" or "0", while the word
        // type gets "true" or "false".
        if (type == QVariant::Bool)
            model->setData(index, isTrue ? 1 : 0, Qt::EditRole);
        else
            model->setData(index, isTrue ? QStringLiteral("true") : QStringLiteral("false"),
                           Qt::EditRole);
        return;
    }
    if (type == QVariant::Int || type == QVariant::UInt || type == QVariant::Double) {
        model->setData(index, editor->property("value"), Qt::EditRole);
        return;
    }
    if (isChoiceType(type)) {
        // The text is read instead of the index, so an entry typed into an editable list is kept
        // too.
        model->setData(index, editor->property("currentText"), Qt::EditRole);
        return;
    }
    if (isColorType(type)) {
        auto *picker = qobject_cast<InlineColorPicker *>(editor);
        if (!picker)
            return;
        const QColor colour = picker->color();
        QString text;
        // An invalid colour leaves the text empty, which makes the variable fall back to its
        // default value. A plain red is written as "#ff0000" for the Color type; the theme type
        // uses TrelmColor's own text form.
        if (colour.isValid())
            text = type == QVariant::Color ? colour.name() : TrelmColor(colour).toString();
        model->setData(index, text, Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void FlashVariablesDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!index.isValid() || index.column() == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The face of the cell's editor, showing the current value.
    QWidget *editor = createEditor(mView, option, index);
    if (!editor) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    setEditorData(editor, index);
    // The widget is never shown, so its size and style have to be applied by hand before it is
    // rendered.
    editor->resize(option.rect.size());
    editor->ensurePolished();
    painter->save();
    // The widget is drawn at its own origin, so the painter is moved to the cell first; save() and
    // restore() keep that shift from reaching the next cell.
    painter->translate(option.rect.topLeft());
    editor->render(painter, QPoint(0, 0), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->restore();
    // Deleted at once, since otherwise each repaint would leave another child on the view.
    delete editor;
}

QSize FlashVariablesDelegate::sizeHint(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 3);
}

void FlashVariablesDelegate::updateEditorGeometry(QWidget *editor,
                                                  const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

bool FlashVariablesDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool FlashVariablesDelegate::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *tableWindow = mView->window();
    // Skipped when the table's window is already active, so ordinary typing does not request
    // activation again.
    if (isInputEvent(event->type()) && QApplication::activeWindow() != tableWindow)
        QApplication::setActiveWindow(tableWindow);

    if (event->type() == QEvent::KeyPress && watched->inherits("InlineColorPicker")) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Covers the main and the keypad key. This runs before the base filter below, which reacts
        // to the same key by committing, so the picker's colour is up to date when setModelData()
        // reads it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            static_cast<InlineColorPicker *>(watched)->editingFinished();
    }

    if (event->type() == QEvent::FocusOut && watched->isWidgetType()) {
        // The open editor is the child of the viewport that holds the widget
        // the focus left.
        QWidget *editor = static_cast<QWidget *>(watched);
        // The climb starts from the widget that lost focus, for instance an inner line edit, and
        // stops at the direct child of the viewport. It ends with null for a widget outside the
        // viewport, and then nothing is committed.
        while (editor && editor->parentWidget() != mView->viewport())
            editor = editor->parentWidget();
        // The view, whose delegate this is, writes the editor's value.
        if (editor)
            emit commitData(editor);
    }
    // The base still sees every event, as it handles the usual editor keys and closing.
    return QStyledItemDelegate::eventFilter(watched, event);
}
