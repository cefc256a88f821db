#include "components/forms/inspectorform_general.h"

#include "components/forms/formfieldlistedit.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmmoduleform.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "ui_inspect_form_general.h"

InspectorForm_general::InspectorForm_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_form_generalClass>())
{
    ui->setupUi(this);
    FormFieldListEdit::setUpListButtons(ui->sgbButtons,
                                        {ui->tbAdd, ui->tbRemove, ui->tbUp, ui->tbDown});
    FormFieldListEdit::setUpFieldChooser(ui->cb_index_current_field);

    const struct {
        const char *text;
        int kind;
    } kinds[] = {{QT_TR_NOOP("Type label"), TrelmDataContactForm::TypeLabel},
                 {QT_TR_NOOP("Type edit email"), TrelmDataContactForm::TypeEditEmail},
                 {QT_TR_NOOP("Type edit text"), TrelmDataContactForm::TypeEditText},
                 {QT_TR_NOOP("Type list"), TrelmDataContactForm::TypeList},
                 {QT_TR_NOOP("Type text area"), TrelmDataContactForm::TypeTextArea},
                 {QT_TR_NOOP("Type check box"), TrelmDataContactForm::TypeCheckBox}};
    for (const auto &kind : kinds)
        ui->cb_current_field_type->addItem(tr(kind.text), kind.kind);

    ui->hlwReplyTo->setAlignment(ui->cbOverrideReplyTo, Qt::AlignTop);
    FormFieldListEdit::setUpEditors(ui->swPages, this, [this] { editorChanged(); });
}

InspectorForm_general::~InspectorForm_general() = default;

int InspectorForm_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorForm_general::iconName() const
{
    return QStringLiteral("general_form.png");
}

bool InspectorForm_general::acceptsMultipleSelection() const
{
    return false;
}

int InspectorForm_general::fieldCount() const
{
    return mFormData ? mFormData->nb_form_fields : 0;
}

ContactFormFieldRecord *InspectorForm_general::currentField() const
{
    if (!mFormData || mCurrentIndex < 0 || mCurrentIndex >= fieldCount()
        || mCurrentIndex >= mFormData->form_items.size())
        return nullptr;
    return &mFormData->form_items[mCurrentIndex];
}

TrelmLanguageDataContactForm *InspectorForm_general::currentLanguageData() const
{
    if (!currentField())
        return nullptr;
    return mFormData->languageData(mLangCode);
}

void InspectorForm_general::notify()
{
    propertiesManager()->notifyPropertyChanged();
}

void InspectorForm_general::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    mCurrentIndex = -1;
    mFormData = nullptr;
    auto *editor = qobject_cast<TrelmModuleForm *>(module);
    auto *form = dynamic_cast<TrelmDataContactForm *>(data);
    if (!editor || !form)
        return;
    mFormData = form;
    mLangCode = editor->getCurrentLangCode();

    FormFieldListEdit::padFields<ContactFormFieldRecord>(*form);
    setCurrentField(0);

    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindLineEdit(ui->edit_email_title, &form->form_email_title);
    manager->bindLineEdit(ui->edit_email, &form->form_email);
    manager->bindCheckBox(ui->cbOverrideReplyTo, &form->reply_to_user_email);
}

void InspectorForm_general::refreshUiState()
{
    const int count = fieldCount();
    mCurrentIndex = qMax(0, qMin(mCurrentIndex, count - 1));

    FormFieldListEdit::refreshListState(*ui, tr("Field n° %1"), count, mCurrentIndex);
}

void InspectorForm_general::setCurrentField(int index)
{
    if (index == mCurrentIndex)
        return;
    mCurrentIndex = index;
    showCurrentField(-1);
}

void InspectorForm_general::showCurrentField(int kind)
{
    using FormFieldListEdit::setPropertyIfChanged;

    ContactFormFieldRecord *field = currentField();
    TrelmLanguageDataContactForm *texts = currentLanguageData();
    if (!field || !texts) {
        refreshUiState();
        return;
    }
    if (kind == -1)
        kind = field->type();

    {
        const bool wasBlocked = ui->cb_current_field_type->blockSignals(true);
        ui->cb_current_field_type->setCurrentIndex(ui->cb_current_field_type->findData(kind));
        ui->cb_current_field_type->blockSignals(wasBlocked);
    }
    QWidget *const pages[] = {ui->wTextReadOnly,    ui->wTextEditable, ui->wMultipleChoice,
                              ui->wTextEditableWide, ui->wEmail,       ui->wCheckBox};
    if (kind >= 0 && kind <= 5)
        ui->swPages->setCurrentWidget(pages[kind]);

    const QList<QWidget *> editors = ui->swPages->findChildren<QWidget *>();
    QVector<bool> blocked;
    blocked.reserve(editors.size());
    for (QWidget *editor : editors)
        blocked.append(editor->blockSignals(true));

    const QString text = texts->labels().value(mCurrentIndex);
    const QString defaultValue = texts->defaultVals().value(mCurrentIndex);
    const QString values = texts->vals().value(mCurrentIndex);
    QStringList choices{QString()};
    choices += values.split(QLatin1Char(','), Qt::SkipEmptyParts);
    int height = field->height();
    if (height < 1)
        height = 10;

    switch (kind) {
    case TrelmDataContactForm::TypeLabel:
        setPropertyIfChanged(ui->wTextReadOnly_teContent, "plainText", text);
        ui->wTextReadOnly_gtaButton->setValue(field->align());
        break;
    case TrelmDataContactForm::TypeEditText:
    case TrelmDataContactForm::TypeEditEmail: {
        const bool email = kind == TrelmDataContactForm::TypeEditEmail;
        setPropertyIfChanged(email ? ui->wEmail_leContent : ui->wTextEditable_leContent, "text",
                             text);
        setPropertyIfChanged(email ? ui->wEmail_leDefault : ui->wTextEditable_leDefault, "text",
                             defaultValue);
        setPropertyIfChanged(email ? ui->wEmail_sbMax : ui->wTextEditable_sbMax, "value",
                             field->maxChar());
        setPropertyIfChanged(email ? ui->wEmail_cbMandatory : ui->wTextEditable_cbMandatory,
                             "checked", field->isMandatory());
        break;
    }
    case TrelmDataContactForm::TypeList:
        ui->wMultipleChoice_cbDefault->clear();
        ui->wMultipleChoice_cbDefault->addItems(choices);
        setPropertyIfChanged(ui->wMultipleChoice_leContent, "text", text);
        setPropertyIfChanged(ui->wMultipleChoice_leValues, "text", values);
        setPropertyIfChanged(ui->wMultipleChoice_cbDefault, "currentIndex",
                             choices.indexOf(defaultValue));
        setPropertyIfChanged(ui->wMultipleChoice_cbMandatory, "checked", field->isMandatory());
        break;
    case TrelmDataContactForm::TypeTextArea:
        if (field->height() < 1) {
            field->setHeight(10);
            notify();
        }
        setPropertyIfChanged(ui->wTextEditableWide_leContent, "text", text);
        setPropertyIfChanged(ui->wTextEditableWide_leDefault, "text", defaultValue);
        setPropertyIfChanged(ui->wTextEditableWide_sbMax, "value", field->maxChar());
        setPropertyIfChanged(ui->wTextEditableWide_cbMandatory, "checked", field->isMandatory());
        setPropertyIfChanged(ui->wTextEditableWide_cbHeight, "currentIndex",
                             ui->wTextEditableWide_cbHeight->findData(height));
        break;
    case TrelmDataContactForm::TypeCheckBox:
        setPropertyIfChanged(ui->wCheckBox_leText, "text", text);
        setPropertyIfChanged(ui->wCheckBox_leValues, "text", values);
        setPropertyIfChanged(ui->wCheckBox_cbMandatory, "checked", field->isMandatory());
        break;
    default:
        break;
    }

    for (int i = 0; i < editors.size(); ++i)
        editors.at(i)->blockSignals(blocked.at(i));
    refreshUiState();
}

void InspectorForm_general::storeCurrentField(int kind)
{
    ContactFormFieldRecord *field = currentField();
    TrelmLanguageDataContactForm *texts = currentLanguageData();
    if (!field || !texts)
        return;
    if (kind == -1)
        kind = ui->cb_current_field_type->currentData().toInt();
    field->setType(kind);

    QString text;
    QString defaultValue;
    QString values;
    bool mandatory = false;
    int align = 4;
    int maxChar = 512;
    int height = -1;
    const auto listValues = [](const QLineEdit *edit) {
        return edit->text().replace(QLatin1Char(';'), QLatin1Char(','));
    };
    switch (kind) {
    case TrelmDataContactForm::TypeLabel:
        text = ui->wTextReadOnly_teContent->toPlainText();
        align = int(ui->wTextReadOnly_gtaButton->alignment());
        break;
    case TrelmDataContactForm::TypeEditText:
    case TrelmDataContactForm::TypeEditEmail: {
        const bool email = kind == TrelmDataContactForm::TypeEditEmail;
        text = (email ? ui->wEmail_leContent : ui->wTextEditable_leContent)->text();
        defaultValue = (email ? ui->wEmail_leDefault : ui->wTextEditable_leDefault)->text();
        maxChar = (email ? ui->wEmail_sbMax : ui->wTextEditable_sbMax)->value();
        mandatory = (email ? ui->wEmail_cbMandatory : ui->wTextEditable_cbMandatory)->isChecked();
        break;
    }
    case TrelmDataContactForm::TypeList:
        text = ui->wMultipleChoice_leContent->text();
        values = listValues(ui->wMultipleChoice_leValues);
        defaultValue = ui->wMultipleChoice_cbDefault->currentText();
        mandatory = ui->wMultipleChoice_cbMandatory->isChecked();
        break;
    case TrelmDataContactForm::TypeTextArea:
        text = ui->wTextEditableWide_leContent->text();
        defaultValue = ui->wTextEditableWide_leDefault->text();
        maxChar = ui->wTextEditableWide_sbMax->value();
        mandatory = ui->wTextEditableWide_cbMandatory->isChecked();
        height = ui->wTextEditableWide_cbHeight->currentData().toInt();
        break;
    case TrelmDataContactForm::TypeCheckBox:
        maxChar = 0;
        text = ui->wCheckBox_leText->text();
        values = listValues(ui->wCheckBox_leValues);
        mandatory = ui->wCheckBox_cbMandatory->isChecked();
        break;
    default:
        break;
    }

    const int count = qMax(fieldCount(), mCurrentIndex + 1);
    QStringList labels = texts->labels();
    QStringList defaults = texts->defaultVals();
    QStringList vals = texts->vals();
    FormFieldListEdit::pad(labels, count);
    FormFieldListEdit::pad(defaults, count);
    FormFieldListEdit::pad(vals, count);
    labels[mCurrentIndex] = text;
    defaults[mCurrentIndex] = defaultValue;
    vals[mCurrentIndex] = values;

    field->setAlign(align);
    field->setMaxChar(maxChar);
    field->setMandatory(mandatory);
    field->setHeight(height);

    texts->setLabels(labels);
    texts->setDefaultVals(defaults);
    texts->setVals(vals);
    showCurrentField(kind);
}

void InspectorForm_general::editorChanged()
{
    if (!currentField())
        return;
    storeCurrentField(-1);
    notify();
}

void InspectorForm_general::on_cb_current_field_type_activated(int index)
{
    const int kind = ui->cb_current_field_type->itemData(index).toInt();
    ContactFormFieldRecord *field = currentField();
    if (!field)
        return;
    storeCurrentField(field->type());
    field->setType(kind);
    notify();
    showCurrentField(-1);
}

void InspectorForm_general::on_cb_index_current_field_activated(int index)
{
    setCurrentField(ui->cb_index_current_field->itemData(index).toInt());
}

void InspectorForm_general::on_tbAdd_clicked()
{
    if (!mFormData)
        return;
    setCurrentField(
        FormFieldListEdit::insertField<ContactFormFieldRecord>(*mFormData, mCurrentIndex));
    notify();
}

void InspectorForm_general::on_tbRemove_clicked()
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

void InspectorForm_general::moveCurrentField(int target)
{
    if (!mFormData || !currentField() || target < 0 || target >= fieldCount()
        || target >= mFormData->form_items.size())
        return;
    FormFieldListEdit::swapFields(*mFormData, mCurrentIndex, target);
    setCurrentField(target);
    notify();
}

void InspectorForm_general::on_tbUp_clicked()
{
    moveCurrentField(mCurrentIndex - 1);
}

void InspectorForm_general::on_tbDown_clicked()
{
    moveCurrentField(mCurrentIndex + 1);
}

bool InspectorForm_general::eventFilter(QObject *watched, QEvent *event)
{
    bool result = false;
    if (FormFieldListEdit::replaceSemicolonKey(watched, event, &result))
        return result;
    return WysiwygInspectorSheet::eventFilter(watched, event);
}
