/*
 * Edits the value cells of the property tree with a widget suited to each property's type. The
 * view calls createEditor, then setEditorData to configure and fill the widget, and finally
 * setModelData to bring the result back into the model. All three find the property through the
 * same helper and switch on its type, so a type given an editor in one needs a matching case in
 * the other two. Where the helper finds no property, the base class does the work.
 */
#include "shop/look/psexposablepropertygrouplistdelegate.h"

#include "shop/look/psexposableproperty.h"
#include "shop/look/psexposablepropertygrouplistmodel.h"
#include "shop/look/psexposablepropertystylecombobox.h"
#include "shop/look/resourcelineedit.h"
#include "widgets/editors/inlinecolorpicker.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSpinBox>

PSExposablePropertyGroupListDelegate::PSExposablePropertyGroupListDelegate(
    PSExposablePropertyGroupListModel *model)
    : QStyledItemDelegate(model)
    , mModel(model)
{
}

namespace {
// Tests everything that would make the model's indexProperty abort: an invalid index, or a group
// row, which has no internal pointer. An index of another model, such as a proxy, is turned away
// as well, since its pointer would mean something else.
PSExposableProperty *propertyOf(PSExposablePropertyGroupListModel *model, const QModelIndex &index)
{
    if (!model || !index.isValid() || !index.internalPointer() || index.model() != model)
        return nullptr;
    return model->indexProperty(index);
}

QColor colourOf(const QVariant &value)
{
    // A value that cannot become a colour, an unset one included, gives an invalid QColor instead
    // of black.
    if (value.canConvert<QColor>())
        return value.value<QColor>();
    return QColor();
}
} // namespace

QWidget *PSExposablePropertyGroupListDelegate::createEditor(QWidget *parent,
                                                            const QStyleOptionViewItem &option,
                                                            const QModelIndex &index) const
{
    if (const PSExposableProperty *property = propertyOf(mModel, index)) {
        switch (property->type()) {
        case PSExposableProperty::TypeInt:
            return new QSpinBox(parent);
        case PSExposableProperty::TypeReal:
            return new QDoubleSpinBox(parent);
        case PSExposableProperty::TypeColor:
            return new InlineColorPicker(parent);
        case PSExposableProperty::TypeStyles:
            return new PSExposablePropertyStyleComboBox(parent);
        case PSExposableProperty::TypeString:
            return new QLineEdit(parent);
        case PSExposableProperty::TypeChoice:
        case PSExposableProperty::TypeFont:
            return new QComboBox(parent);
        case PSExposableProperty::TypeImage:
            return new ResourceLineEdit(parent);
        default:
            break;
        }
    }
    // Reached by group rows and by types such as TypeLongLong. The base class picks the widget
    // from the edit role, which the model delivers as text.
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void PSExposablePropertyGroupListDelegate::setEditorData(QWidget *editor,
                                                         const QModelIndex &index) const
{
    if (editor)
        editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    const PSExposableProperty *property = propertyOf(mModel, index);
    if (!property) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QVariant value = property->value();
    switch (property->type()) {
    case PSExposableProperty::TypeInt:
        if (auto *box = qobject_cast<QSpinBox *>(editor)) {
            // The range has to be set before the value, because a spin box clamps to its current
            // range. A new QSpinBox allows 0 to 99, so 150 with a range of (0, 200) would turn
            // into 99 if the value went first. A range of (0, 0) means none was given, and
            // applying it would pin the box to 0.
            const PSExposableProperty::PairIntInt range = property->intRange();
            if (range != PSExposableProperty::PairIntInt(0, 0))
                box->setRange(range.first, range.second);
            box->setValue(value.toInt());
        }
        return;
    case PSExposableProperty::TypeReal:
        if (auto *box = qobject_cast<QDoubleSpinBox *>(editor)) {
            // Same order as for integers: range first, then the value that it clamps.
            const PSExposableProperty::PairRealReal range = property->realRange();
            if (range != PSExposableProperty::PairRealReal(0.0, 0.0))
                box->setRange(range.first, range.second);
            box->setValue(value.toDouble());
        }
        return;
    case PSExposableProperty::TypeColor:
        if (auto *picker = qobject_cast<InlineColorPicker *>(editor)) {
            if (QWidget *proxy = picker->focusProxy())
                proxy->setAttribute(Qt::WA_MacMiniSize, false);
            // Alpha first: a colour's alpha set while alpha is not allowed
            // is lost.
            picker->setHasAlphaChoice(property->editorOptionToBool());
            picker->setColor(colourOf(value));
        }
        return;
    case PSExposableProperty::TypeStyles:
        // Style flags travel as one integer, so bold and underline together are 1 + 4 = 5.
        if (auto *box = qobject_cast<PSExposablePropertyStyleComboBox *>(editor))
            box->setStyles(PSExposableProperty::Styles(value.toInt()));
        return;
    case PSExposableProperty::TypeString:
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            const QString pattern = property->editorOptionToString();
            // The view may fill an open editor again when the model's data changes; the validator
            // test keeps a second validator and a second watch from being added. The line edit is
            // the validator's parent and deletes it.
            if (!pattern.isEmpty() && !line->validator()) {
                line->setValidator(new QRegExpValidator(QRegExp(pattern), line));
                RefusedInputNotice::watch(line, tr("This value takes only what the theme allows in it."));
            }
            line->setText(value.toString());
        }
        return;
    case PSExposableProperty::TypeChoice:
    case PSExposableProperty::TypeFont:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            for (const QString &choice : property->editorOptionToStringList())
                box->addItem(QIcon(), choice, choice);
            // Choices are found by their item data, case included. A value that is not among them
            // gives -1, which leaves the box with no selection.
            box->setCurrentIndex(box->findData(value.toString(), Qt::UserRole,
                                               Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        return;
    case PSExposableProperty::TypeImage:
        if (auto *line = qobject_cast<ResourceLineEdit *>(editor))
            line->setText(value.toString());
        return;
    default:
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
}

void PSExposablePropertyGroupListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                        const QModelIndex &index) const
{
    const PSExposableProperty *property = propertyOf(mModel, index);
    if (!property) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Stays invalid unless a case below puts something in it, and an invalid value is not written
    // at the end. An unexpected widget or a refused text therefore leaves the property as it was.
    QVariant value;
    switch (property->type()) {
    case PSExposableProperty::TypeInt:
        if (auto *box = qobject_cast<QSpinBox *>(editor))
            value = box->value();
        break;
    case PSExposableProperty::TypeReal:
        if (auto *box = qobject_cast<QDoubleSpinBox *>(editor))
            value = box->value();
        break;
    case PSExposableProperty::TypeColor:
        if (auto *picker = qobject_cast<InlineColorPicker *>(editor))
            value = picker->color();
        break;
    case PSExposableProperty::TypeStyles:
        if (auto *box = qobject_cast<PSExposablePropertyStyleComboBox *>(editor))
            value = int(box->styles());
        break;
    case PSExposableProperty::TypeString:
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // Text the pattern refuses is not taken: the value stays.
            if (property->editorOptionToString().isEmpty() || line->hasAcceptableInput())
                value = line->text().trimmed();
        }
        break;
    case PSExposableProperty::TypeChoice:
    case PSExposableProperty::TypeFont:
        if (auto *box = qobject_cast<QComboBox *>(editor))
            value = box->currentData(Qt::UserRole).toString();
        break;
    case PSExposableProperty::TypeImage:
        if (auto *line = qobject_cast<ResourceLineEdit *>(editor))
            value = line->text();
        break;
    default:
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // An emptied line is still a valid, empty string and does get stored. The model's setData
    // announces the change to the views.
    if (value.isValid())
        mModel->setData(index, value, Qt::EditRole);
}

void PSExposablePropertyGroupListDelegate::commitEditorData(QWidget *editor)
{
    // The view answers this signal by calling setModelData for the editor's index, so an early
    // commit follows the same path and rules as an ordinary one.
    emit commitData(editor);
}
