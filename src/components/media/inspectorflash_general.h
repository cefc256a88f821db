#pragma once

#include "components/media/inspectorflash_generalform.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

// The general page of the Flash component: its title and its movie, a file
// of the site or a web address.
class InspectorFlash_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFlash_general(QWidget *parent = nullptr);
    ~InspectorFlash_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    Ui_inspect_flash_generalClass ui;
};
