#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class ContactFormFieldRecord;
class TrelmDataContactForm;
class TrelmLanguageDataContactForm;
class Ui_inspect_form_generalClass;

// The fields of a contact form, one current field at a time: the list of
// fields and their order, each field's kind, texts in the edited language,
// length, mandatory flag, alignment and height; and the form's mail title,
// address and reply-to choice. Each edit is written into the form at once
// and recorded as one undoable change.
class InspectorForm_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_general(QWidget *parent = nullptr);
    ~InspectorForm_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
    // A ";" typed into a line edit becomes ",", the list separator.
    bool eventFilter(QObject *watched, QEvent *event) override;

    const Ui_inspect_form_generalClass &form() const { return *ui; }
    int currentIndex() const { return mCurrentIndex; }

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
    ContactFormFieldRecord *currentField() const;
    TrelmLanguageDataContactForm *currentLanguageData() const;
    void setCurrentField(int index);
    void showCurrentField(int kind = -1);
    void storeCurrentField(int kind = -1);
    void moveCurrentField(int target);
    void notify();

    std::unique_ptr<Ui_inspect_form_generalClass> ui;
    TrelmDataContactForm *mFormData = nullptr;
    int mCurrentIndex = -1;
    QString mLangCode;
};
