#include "shop/components/generalprestashopinspector.h"

#include "app/shell/mainwindow.h"
#include "shop/components/prestashopbrandmodel.h"
#include "shop/components/prestashopcategorymodel.h"
#include "shop/components/prestashopproductdelegate.h"
#include "shop/components/prestashopproductmodel.h"
#include "shop/components/prestashopsearchdialog.h"
#include "ui_generalprestashopinspector.h"

#include <QKeyEvent>

GeneralPrestaShopInspector::GeneralPrestaShopInspector(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , mCategories(new PrestaShopCategoryModel(this))
    , mBrands(new PrestaShopBrandModel(this))
    , mProducts(new PrestaShopProductModel(this))
    , ui(std::make_unique<Ui_GeneralPrestaShopInspector>())
{
    ui->setupUi(this);
    ui->cbFilterType->addItem(tr("None"), 0);
    ui->cbFilterType->addItem(tr("Categories"), 1);
    ui->cbFilterType->addItem(tr("Brands"), 2);
    ui->cbCategory->setModel(mCategories);
    ui->cbBrand->setModel(mBrands);
    ui->lvProducts->setModel(mProducts);
    ui->lvProducts->setItemDelegate(new PrestaShopProductDelegate(this));
    ui->lvProducts->installEventFilter(this);

    ui->sgbButtons->setOrientation(Qt::Vertical);
    for (StylizedButtonV2 *button : {ui->sbItemAdd, ui->sbItemRemove, ui->sbItemUp, ui->sbItemDown}) {
        button->setUseIconSize(true);
        ui->sgbButtons->addButton(button);
    }
    connect(ui->lvProducts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GeneralPrestaShopInspector::updateMoveButtons);
    connect(mProducts, &PrestaShopProductModel::changed, this,
            &GeneralPrestaShopInspector::updateMoveButtons);
    if (MainWindow *window = MainWindow::instance())
        connect(ui->pbBackoffice, &QPushButton::clicked, window, &MainWindow::openPrestaShopBackOffice);
    on_cbFilterType_currentIndexChanged(ui->cbFilterType->currentIndex());
    updateMoveButtons();
}

GeneralPrestaShopInspector::~GeneralPrestaShopInspector() = default;

void GeneralPrestaShopInspector::initMapProperties(WysiwygDataGeneric *data,
                                                   WysiwygModuleGeneric *module)
{
    // The products component's data binds its fields here once it exists.
    Q_UNUSED(data)
    Q_UNUSED(module)
}

bool GeneralPrestaShopInspector::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lvProducts && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            ui->sbItemRemove->click();
            return true;
        }
    }
    return WysiwygInspectorSheet::eventFilter(watched, event);
}

void GeneralPrestaShopInspector::on_cbFilterType_currentIndexChanged(int index)
{
    const int filter = ui->cbFilterType->itemData(index).toInt();
    ui->wCategory->setVisible(filter == 1);
    ui->wBrand->setVisible(filter == 2);
}

void GeneralPrestaShopInspector::on_sbItemAdd_clicked()
{
    PrestaShopSearchDialog dialog(mProducts, window());
    dialog.exec();
}

void GeneralPrestaShopInspector::on_sbItemRemove_clicked()
{
    mProducts->remove(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::on_sbItemUp_clicked()
{
    mProducts->moveUp(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::on_sbItemDown_clicked()
{
    mProducts->moveDown(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::updateMoveButtons()
{
    const QModelIndexList selected = ui->lvProducts->selectionModel()->selectedIndexes();
    bool first = false;
    bool last = false;
    for (const QModelIndex &index : selected) {
        first |= index.row() == 0;
        last |= index.row() == mProducts->rowCount() - 1;
    }
    ui->sbItemUp->setEnabled(!selected.isEmpty() && !first);
    ui->sbItemDown->setEnabled(!selected.isEmpty() && !last);
}
