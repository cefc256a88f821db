#include "components/forms/inspectorform_generalv3.h"

#include "components/forms/formfieldlistedit.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/forms/trelmmoduleformv3.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "ui_inspect_form_generalv3.h"

namespace {

// The editors of one field type on its page; null where the page does not
// show the value.
struct TypeEditors
{
    QWidget *page = nullptr;
    QLineEdit *label = nullptr;
    QLineEdit *defaultValue = nullptr;
    QComboBox *height = nullptr;
    QSpinBox *maxChars = nullptr;
    QCheckBox *mandatory = nullptr;
};

TypeEditors editorsOf(const Ui_inspect_form_generalClassV3 &ui, int type)
{
    switch (type) {
    case FormFieldRecord::Label:
        return {ui.wTextReadOnly, nullptr, nullptr, ui.wTextReadOnly_cbHeight, nullptr, nullptr};
    case FormFieldRecord::TextInput:
        return {ui.wTextEditable,        ui.wTextEditable_leContent, ui.wTextEditable_leDefault,
                ui.wTextEditable_cbHeight, ui.wTextEditable_sbMax,   ui.wTextEditable_cbMandatory};
    case FormFieldRecord::List:
        return {ui.wMultipleChoice,        ui.wMultipleChoice_leContent, nullptr,
                ui.wMultipleChoice_cbHeight, nullptr, ui.wMultipleChoice_cbMandatory};
    case FormFieldRecord::TextArea:
        return {ui.wTextEditableWide,        nullptr, ui.wTextEditableWide_leDefault,
                ui.wTextEditableWide_cbHeight, ui.wTextEditableWide_sbMax,
                ui.wTextEditableWide_cbMandatory};
    case FormFieldRecord::EmailInput:
        return {ui.wEmail,        ui.wEmail_leContent, ui.wEmail_leDefault,
                ui.wEmail_cbHeight, ui.wEmail_sbMax,   ui.wEmail_cbMandatory};
    default:
        return {};
    }
}

QStringList listChoices(const QString &values)
{
    return QStringList{QString()} + values.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

InspectorForm_generalV3::InspectorForm_generalV3(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_form_generalClassV3>())
{
    ui->setupUi(this);
    FormFieldListEdit::setUpListButtons(ui->sgbButtons,
                                        {ui->tbAdd, ui->tbRemove, ui->tbUp, ui->tbDown});
    FormFieldListEdit::setUpFieldChooser(ui->cb_index_current_field);

    const struct {
        const char *text;
        int type;
    } types[] = {{QT_TR_NOOP("Type label"), FormFieldRecord::Label},
                 {QT_TR_NOOP("Type edit email"), FormFieldRecord::EmailInput},
                 {QT_TR_NOOP("Type edit text"), FormFieldRecord::TextInput},
                 {QT_TR_NOOP("Type list"), FormFieldRecord::List},
                 {QT_TR_NOOP("Type text area"), FormFieldRecord::TextArea}};
    for (const auto &type : types)
        ui->cb_current_field_type->addItem(tr(type.text), type.type);

    FormFieldListEdit::setUpEditors(ui->swPages, this, [this] { editorChanged(); });
}

InspectorForm_generalV3::~InspectorForm_generalV3() = default;

bool InspectorForm_generalV3::eventFilter(QObject *watched, QEvent *event)
{
    bool result = false;
    if (FormFieldListEdit::replaceSemicolonKey(watched, event, &result))
        return result;
    return WysiwygInspectorSheet::eventFilter(watched, event);
}

int InspectorForm_generalV3::minimumSheetHeight() const
{
    return 0;
}

QString InspectorForm_generalV3::iconName() const
{
    return QStringLiteral("general_form.png");
}

bool InspectorForm_generalV3::acceptsMultipleSelection() const
{
    return false;
}

int InspectorForm_generalV3::fieldCount() const
{
    return mFormData ? mFormData->nb_form_fields : 0;
}

FormFieldRecord *InspectorForm_generalV3::currentField() const
{
    if (!mFormData || mCurrentIndex < 0 || mCurrentIndex >= fieldCount()
        || mCurrentIndex >= mFormData->form_items.size())
        return nullptr;
    return &mFormData->form_items[mCurrentIndex];
}

TrelmLanguageDataForm *InspectorForm_generalV3::currentLanguageData() const
{
    if (!currentField())
        return nullptr;
    return mFormData->languageData(mLangCode, true);
}

void InspectorForm_generalV3::notify()
{
    propertiesManager()->notifyPropertyChanged();
}

void InspectorForm_generalV3::setWidgetPropertyIfChanged(QObject *widget, const char *name,
                                                         const QVariant &value)
{
    FormFieldListEdit::setPropertyIfChanged(widget, name, value);
}

void InspectorForm_generalV3::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    mCurrentIndex = -1;
    mFormData = nullptr;
    auto *editor = qobject_cast<TrelmModuleFormV3 *>(module);
    auto *form = dynamic_cast<TrelmDataForm *>(data);
    if (!editor || !form)
        return;
    mFormData = form;
    mLangCode = editor->getCurrentLangCode();

    FormFieldListEdit::padFields<FormFieldRecord>(*form);
    setCurrentField(0);

    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindLineEdit(ui->edit_email_title, &form->form_email_title);
    manager->bindLineEdit(ui->edit_email, &form->form_email);
}

void InspectorForm_generalV3::refreshUiState()
{
    const int count = fieldCount();
    mCurrentIndex = qMax(qMin(count - 1, mCurrentIndex), 0);

    FormFieldListEdit::refreshListState(*ui, tr("Field n° %1"), count, mCurrentIndex);
}

void InspectorForm_generalV3::setCurrentField(int index)
{
    if (index == mCurrentIndex)
        return;
    mCurrentIndex = index;
    loadEditors(-1);
}

void InspectorForm_generalV3::loadEditors(int type)
{
    FormFieldRecord *field = currentField();
    TrelmLanguageDataForm *texts = currentLanguageData();
    if (!field || !texts) {
        refreshUiState();
        return;
    }
    if (type == -1)
        type = field->type;

    {
        const bool wasBlocked = ui->cb_current_field_type->blockSignals(true);
        ui->cb_current_field_type->setCurrentIndex(ui->cb_current_field_type->findData(type));
        ui->cb_current_field_type->blockSignals(wasBlocked);
    }
    const TypeEditors editors = editorsOf(*ui, type);
    if (editors.page)
        ui->swPages->setCurrentWidget(editors.page);

    const QList<QWidget *> widgets = ui->swPages->findChildren<QWidget *>();
    QVector<bool> blocked;
    blocked.reserve(widgets.size());
    for (QWidget *widget : widgets)
        blocked.append(widget->blockSignals(true));

    const QString label = texts->labels().value(mCurrentIndex);
    const QString defaultValue = texts->defaultVals().value(mCurrentIndex);
    const QString values = texts->vals().value(mCurrentIndex);

    if (type == FormFieldRecord::Label) {
        setWidgetPropertyIfChanged(ui->wTextReadOnly_teContent, "plainText", label);
        ui->wTextReadOnly_gtaButton->setValue(field->align);
    }
    if (type == FormFieldRecord::List) {
        const QStringList choices = listChoices(values);
        ui->wMultipleChoice_cbDefault->clear();
        ui->wMultipleChoice_cbDefault->addItems(choices);
        setWidgetPropertyIfChanged(ui->wMultipleChoice_leValues, "text", values);
        setWidgetPropertyIfChanged(ui->wMultipleChoice_cbDefault, "currentIndex",
                                   choices.indexOf(defaultValue));
    }
    if (editors.label)
        setWidgetPropertyIfChanged(editors.label, "text", label);
    if (editors.defaultValue)
        setWidgetPropertyIfChanged(editors.defaultValue, "text", defaultValue);
    if (editors.height)
        setWidgetPropertyIfChanged(editors.height, "currentIndex",
                                   editors.height->findData(field->height));
    if (editors.maxChars)
        setWidgetPropertyIfChanged(editors.maxChars, "value", field->max_char);
    if (editors.mandatory)
        setWidgetPropertyIfChanged(editors.mandatory, "checked", field->is_mandatory);

    for (int i = 0; i < widgets.size(); ++i)
        widgets.at(i)->blockSignals(blocked.at(i));
    refreshUiState();
}

void InspectorForm_generalV3::storeEditors(int type)
{
    FormFieldRecord *field = currentField();
    TrelmLanguageDataForm *texts = currentLanguageData();
    if (!field || !texts)
        return;
    if (type == -1) {
        // No entry chosen: the stored type is none of the five, and stays.
        const QVariant chosen = ui->cb_current_field_type->currentData();
        type = chosen.isValid() ? chosen.toInt() : field->type;
    }
    const TypeEditors editors = editorsOf(*ui, type);
    // A type without a page has no editors of its own to read: storing the
    // starting values would wipe its texts.
    if (!editors.page)
        return;
    field->type = type;

    const QStringList storedDefaults = texts->defaultVals();
    QString label;
    QString defaultValue;
    QString values;
    bool mandatory = false;
    int height = field->height;
    int align = 4;
    int maxChars = 512;

    if (type == FormFieldRecord::Label) {
        label = ui->wTextReadOnly_teContent->toPlainText();
        align = int(ui->wTextReadOnly_gtaButton->alignment());
    }
    if (type == FormFieldRecord::List) {
        values = ui->wMultipleChoice_leValues->text().replace(QLatin1Char(';'), QLatin1Char(','));
        // A stored default that is none of the choices is shown as no entry
        // and stays until the user picks one.
        defaultValue = ui->wMultipleChoice_cbDefault->currentIndex() >= 0
                           ? ui->wMultipleChoice_cbDefault->currentText()
                           : storedDefaults.value(mCurrentIndex);
    }
    if (editors.label)
        label = editors.label->text();
    if (editors.defaultValue)
        defaultValue = editors.defaultValue->text();
    // A height that is not one of the entries is shown as none and stays.
    if (editors.height && editors.height->currentIndex() >= 0)
        height = editors.height->currentData().toInt();
    if (editors.maxChars) {
        // A stored length beyond the box's range is shown at its limit and
        // stays while the user leaves it there.
        const bool clamped = field->max_char > editors.maxChars->maximum()
                             && editors.maxChars->value() == editors.maxChars->maximum();
        maxChars = clamped ? field->max_char : editors.maxChars->value();
    }
    if (editors.mandatory)
        mandatory = editors.mandatory->isChecked();

    const int count = qMax(fieldCount(), mCurrentIndex + 1);
    QStringList labels = texts->labels();
    QStringList defaults = storedDefaults;
    QStringList vals = texts->vals();
    FormFieldListEdit::pad(labels, count);
    FormFieldListEdit::pad(defaults, count);
    FormFieldListEdit::pad(vals, count);
    labels[mCurrentIndex] = label;
    defaults[mCurrentIndex] = defaultValue;
    vals[mCurrentIndex] = values;

    field->align = align;
    field->height = height;
    field->is_mandatory = mandatory;
    field->max_char = maxChars;

    texts->setLabels(labels);
    texts->setDefaultVals(defaults);
    texts->setVals(vals);
    loadEditors(type);
}

void InspectorForm_generalV3::editorChanged()
{
    if (!currentField())
        return;
    storeEditors(-1);
    notify();
}

void InspectorForm_generalV3::on_cb_current_field_type_activated(int index)
{
    FormFieldRecord *field = currentField();
    if (!field)
        return;
    const int type = ui->cb_current_field_type->itemData(index).toInt();
    storeEditors(field->type);
    field->type = type;
    loadEditors(-1);
    notify();
}

void InspectorForm_generalV3::on_cb_index_current_field_activated(int index)
{
    setCurrentField(ui->cb_index_current_field->itemData(index).toInt());
}

void InspectorForm_generalV3::on_tbAdd_clicked()
{
    if (!mFormData)
        return;
    setCurrentField(FormFieldListEdit::insertField<FormFieldRecord>(*mFormData, mCurrentIndex));
    notify();
}

void InspectorForm_generalV3::on_tbRemove_clicked()
{
    if (!mFormData || !currentField())
        return;
    const int index = mCurrentIndex;
    FormFieldListEdit::removeField(*mFormData, index);
    // The field now at the removed one's place is another field: show it
    // whatever index becomes current.
    mCurrentIndex = -1;
    setCurrentField(qMax(0, index - 1));
    notify();
}

void InspectorForm_generalV3::moveCurrentField(int target)
{
    if (!mFormData || !currentField() || target < 0 || target >= fieldCount()
        || target >= mFormData->form_items.size())
        return;
    FormFieldListEdit::swapFields(*mFormData, mCurrentIndex, target);
    setCurrentField(target);
    notify();
}

void InspectorForm_generalV3::on_tbUp_clicked()
{
    moveCurrentField(mCurrentIndex - 1);
}

void InspectorForm_generalV3::on_tbDown_clicked()
{
    moveCurrentField(mCurrentIndex + 1);
}
