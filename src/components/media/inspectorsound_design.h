#pragma once

#include "components/media/inspectorsound_designform.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

// The design page of the sound component: whether its player shows a
// navigation bar, and the bar's colours and display switches. The progress
// bar's own colour and the automatic showing of the bar have no widget and
// keep their stored values.
class InspectorSound_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorSound_design(QWidget *parent = nullptr);
    ~InspectorSound_design() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    Ui_inspect_sound_designClass ui;
};
