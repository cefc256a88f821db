#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class Ui_inspect_searchengine_generalClass;

// The search box page: the button width of every selected search box, and
// the way to the site-wide indexation settings.
class InspectorSearchEngine_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorSearchEngine_general(QWidget *parent = nullptr);
    ~InspectorSearchEngine_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    const Ui_inspect_searchengine_generalClass &form() const { return *ui; }

private slots:
    // Runs the open site's indexation settings dialog.
    void on_pbSettings_clicked();

private:
    std::unique_ptr<Ui_inspect_searchengine_generalClass> ui;
};
