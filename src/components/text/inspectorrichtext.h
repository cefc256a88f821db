#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

// The inspector page that holds the formatting panel of a text while it is
// edited in place. The text component fills it when editing starts and
// empties it when editing ends; the page binds nothing itself.
class InspectorRichText : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorRichText(QWidget *parent = nullptr);
    ~InspectorRichText() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
};
