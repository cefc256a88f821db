#include "shop/components/prestashopcustomizationinspector.h"

#include "app/shell/mainwindow.h"
#include "ui_prestashopcustomizationinspector.h"

PrestaShopCustomizationInspector::PrestaShopCustomizationInspector(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_PrestaShopCustomizationInspector>())
{
    ui->setupUi(this);
}

PrestaShopCustomizationInspector::~PrestaShopCustomizationInspector() = default;

void PrestaShopCustomizationInspector::initMapProperties(WysiwygDataGeneric *data,
                                                         WysiwygModuleGeneric *module)
{
    Q_UNUSED(data)
    Q_UNUSED(module)
}

void PrestaShopCustomizationInspector::on_pbCustomization_clicked()
{
    // -1: the dialog starts on the page of the selected component's kind.
    if (MainWindow *window = MainWindow::instance())
        window->editPrestaShopStyleSheets(-1);
}
