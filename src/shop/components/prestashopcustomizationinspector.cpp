/*
 * Shows a designer-made page whose button forwards to the application window's look editor
 * command, so the page itself holds no dialog and no state.
 */
#include "shop/components/prestashopcustomizationinspector.h"

#include "editor/framework/applicationwindow.h"
#include "ui_prestashopcustomizationinspector.h"

#include <QAction>

PrestaShopCustomizationInspector::PrestaShopCustomizationInspector(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_PrestaShopCustomizationInspector>())
{
    ui->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
PrestaShopCustomizationInspector::~PrestaShopCustomizationInspector() = default;

void PrestaShopCustomizationInspector::initMapProperties(WysiwygDataGeneric *data,
                                                         WysiwygModuleGeneric *module)
{
    Q_UNUSED(data)
    Q_UNUSED(module)
}

void PrestaShopCustomizationInspector::on_pbCustomization_clicked()
{
    // The dialog starts on the page of the selected component's kind.
    ApplicationWindow *window = ApplicationWindow::instance();
    // Without a window or a command the click does nothing.
    if (QAction *lookEditor = window ? window->command(WindowCommands::ShopLookEditor) : nullptr)
        lookEditor->trigger();
}
