#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class QShowEvent;
class TrelmDataTemplateFrame;
class Ui_inspect_TemplateFrame_generalClass;
class VirtualTreeViewItem;

// The template frame's page: the site's templates, the one chosen being
// the template the bound frames show; a notice when the site has none.
class InspectorTemplateFrame_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorTemplateFrame_general(QWidget *parent = nullptr);
    ~InspectorTemplateFrame_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    const Ui_inspect_TemplateFrame_generalClass &form() const { return *ui; }

public slots:
    // The notice while the tree is empty, the tree otherwise.
    void updateCurrentPage();
    void onPageViewChanged(VirtualTreeViewItem *item);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui_inspect_TemplateFrame_generalClass> ui;
    TrelmDataTemplateFrame *mData = nullptr;
};
