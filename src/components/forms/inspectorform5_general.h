#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class Ui_inspect_form_generalClass;

// The fields page of the version-5 contact form. That form stores no
// fields, texts or mail settings, so the page shows the fields layout with
// every control disabled: nothing typed on it could reach the form.
class InspectorForm5_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorForm5_general(QWidget *parent = nullptr);
    ~InspectorForm5_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    // Binds nothing.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    const Ui_inspect_form_generalClass &form() const { return *ui; }

private:
    std::unique_ptr<Ui_inspect_form_generalClass> ui;
};
