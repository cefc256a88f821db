#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class Ui_inspect_form_text_designClass;

// The look of a contact form: colours of its inputs, style of its field
// labels and of its button captions, the reset button and the buttons'
// alignment. Every control is bound through the page's properties manager,
// so each change reaches every selected form and is recorded for undo.
class InspectorForm_text_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_text_design(QWidget *parent = nullptr);
    ~InspectorForm_text_design() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    const Ui_inspect_form_text_designClass &form() const { return *ui; }

private:
    std::unique_ptr<Ui_inspect_form_text_designClass> ui;
};
