#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The inspector page that opens the dialog of the colours the published
// site gives its own windows (search results and the like).
class InspectorDialogCustomization : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorDialogCustomization(QWidget *parent = nullptr);
    ~InspectorDialogCustomization() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    // The page edits no component field.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;
    QPushButton *bt_dialog_customization = nullptr;

public slots:
    void on_bt_dialog_customization_clicked();
};
