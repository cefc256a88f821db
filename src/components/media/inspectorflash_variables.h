#pragma once

#include "components/media/inspectorflash_variablesform.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

// The variables page of the Flash component: the variables handed to the
// movie, and whether the movie may go full screen. Each change of the table
// is one undoable step.
class InspectorFlash_variables : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFlash_variables(QWidget *parent = nullptr);
    ~InspectorFlash_variables() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    // The table then holds exactly the component's variables.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    Ui_InspectorFlash_variables ui;
};
