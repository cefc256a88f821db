#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class FormFieldRecord;
class QVariant;
class TrelmDataForm;
class TrelmLanguageDataForm;
class Ui_inspect_form_generalClassV3;

// The fields of a mail form, one current field at a time: the list of
// fields and their order, each field's type, height, length, mandatory flag
// and alignment, its label, default value and list values in the edited
// language; and the form's mail title and address. Each edit is written
// into the form at once and recorded as one undoable change.
class InspectorForm_generalV3 : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_generalV3(QWidget *parent = nullptr);
    ~InspectorForm_generalV3() override;

    // A ";" typed into a line edit of the field pages becomes ",".
    bool eventFilter(QObject *watched, QEvent *event) override;
    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    // Pads the field records and every language's texts to the field
    // count, makes the first field current and binds the mail settings.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    const Ui_inspect_form_generalClassV3 &form() const { return *ui; }
    int currentIndex() const { return mCurrentIndex; }
    // Null without a current field.
    FormFieldRecord *currentField() const;
    TrelmLanguageDataForm *currentLanguageData() const;

public slots:
    void refreshUiState();
    void editorChanged();
    void on_tbAdd_clicked();
    void on_tbRemove_clicked();
    void on_tbUp_clicked();
    void on_tbDown_clicked();
    void on_cb_index_current_field_activated(int index);
    void on_cb_current_field_type_activated(int index);

private:
    int fieldCount() const;
    void setCurrentField(int index);
    // type -1: the field's own type.
    void loadEditors(int type = -1);
    // type -1: the type chosen in the type combo. A value the editors show
    // no entry for (height, list default, type) keeps the stored one.
    void storeEditors(int type = -1);
    void moveCurrentField(int target);
    void notify();
    static void setWidgetPropertyIfChanged(QObject *widget, const char *name,
                                           const QVariant &value);

    std::unique_ptr<Ui_inspect_form_generalClassV3> ui;
    TrelmDataForm *mFormData = nullptr;
    int mCurrentIndex = -1;
    QString mLangCode;
};
