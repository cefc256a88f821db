#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class Ui_PrestaShopCustomizationInspector;

// The page every shop component lists after its own: one button that opens
// the look customisation of the shop components. It stays offered when
// several shop components are selected.
class PrestaShopCustomizationInspector : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit PrestaShopCustomizationInspector(QWidget *parent = nullptr);
    ~PrestaShopCustomizationInspector() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("prestashop_customization.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    // The page edits no field of the components.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

private slots:
    void on_pbCustomization_clicked();

private:
    std::unique_ptr<Ui_PrestaShopCustomizationInspector> ui;
};
