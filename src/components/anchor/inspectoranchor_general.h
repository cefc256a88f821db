#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class Ui_inspect_anchor_generalClass;

// The general page of anchors: the name, 1 to 15 ASCII letters, digits,
// underscores and hyphens, given to every selected anchor.
class InspectorAnchor_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorAnchor_general(QWidget *parent = nullptr);
    ~InspectorAnchor_general() override;

    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    const Ui_inspect_anchor_generalClass &form() const { return *ui; }

private:
    std::unique_ptr<Ui_inspect_anchor_generalClass> ui;
};
