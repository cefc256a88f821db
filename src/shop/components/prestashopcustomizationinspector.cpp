#include "shop/components/prestashopcustomizationinspector.h"

#include "editor/framework/applicationwindow.h"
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
    if (ApplicationWindow *window = ApplicationWindow::instance())
        window->editPrestaShopStyleSheets(-1);
}
