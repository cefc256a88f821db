#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class Ui_inspect_form_text_designClassV3;

// The look of a mail form: colours of its inputs, style of its field labels
// and texts, font and style of its button captions, and the reset button.
// Every control is bound through the page's properties manager, so each
// change reaches every selected form and is recorded for undo.
class InspectorForm_text_designV3 : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorForm_text_designV3(QWidget *parent = nullptr);
    ~InspectorForm_text_designV3() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    // The size combos are refilled (8 to 28) whatever is bound; a size
    // without an entry leaves them on the first one and is kept until the
    // user picks a size.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    const Ui_inspect_form_text_designClassV3 &form() const { return *ui; }

private:
    std::unique_ptr<Ui_inspect_form_text_designClassV3> ui;
};
