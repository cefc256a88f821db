/*
 * Lets the user check products of the open project and writes them to a CSV file. The constructor
 * copies the project's market items into a MarketStockModel, and the tree shows that model through
 * its filter. Checks live in the model's rows, set by the user or by the header's box. accept()
 * gathers the checked rows that the filter shows, asks for a file name and hands the rows to
 * ProductCsvExporter. persistData() is not called here, so checking a product does not write to
 * its item.
 */
#include "market/payments/productexportdialog.h"

#include "market/payments/marketstockfiltermodel.h"
#include "market/payments/marketstockheaderview.h"
#include "market/payments/marketstockmodel.h"
#include "market/payments/productcsvexporter.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"
#include "widgets/styled/searchedit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeView>

ProductExportDialog::ProductExportDialog(QWidget *parent, const QString &languageCode)
    : QDialog(parent)
    , mProject(WebProject::currentIfOpen())
    , mModel(new MarketStockModel(this))
{
    // Without an open project the dialog still opens, with an empty table.
    if (mProject) {
        ResourceReferenceOperation listing;
        listing.initMarketItemListing(languageCode);
        mProject->applyToAllPages(&listing);
        MarketStockEntryList rows;
        // The rows are copied, because listing goes out of scope at the end of this block while
        // the model lives as long as the dialog.
        if (listing.marketEntries) {
            for (const auto &entry : *listing.marketEntries)
                rows.append(*entry);
        }
        mModel->setEntries(rows);
    }

    // Creates leFilter and tvItems, so everything that touches them has to come after it.
    setUpForm();
    leFilter->setPromptText(tr("Enter a search keyword to filter the items..."));
    auto *header = new MarketStockHeaderView(this);
    // The header is replaced before the model is set; the column calls further down need the
    // sections that the model brings.
    tvItems->setHeader(header);
    // The title column takes the spare width instead, as set below.
    header->setStretchLastSection(false);
    tvItems->setModel(mModel->filterModel());
    // The model is made for stock display as well; this table is for choosing products and leaves
    // the quantity out.
    tvItems->setColumnHidden(MarketStockModel::QuantityColumn, true);
    tvItems->setFocus();
    // Stops before the product code, the last column, which keeps its default width.
    for (int column = 0; column < MarketStockModel::CodeProductColumn; ++column)
        tvItems->resizeColumnToContents(column);
    // Done after the sizing above, so the check column is held at the width of its contents and
    // the user cannot drag it.
    header->setSectionResizeMode(MarketStockModel::CheckColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(MarketStockModel::TitleColumn, QHeaderView::Stretch);

    connect(leFilter, &SearchEdit::textChanged, mModel, &MarketStockModel::setFilterString);
    // selectAll has two overloads, and the compiler needs to be told which one to connect.
    connect(header, &MarketStockHeaderView::checkBoxClicked, this,
            QOverload<bool>::of(&ProductExportDialog::selectAll));
}

ProductExportDialog::~ProductExportDialog() = default;

// Builds the form by hand in one grid: introduction, filter, table, category and buttons from top
// to bottom, with fixed spacers in rows 1 and 3. Child widgets get a parent as they are made, and
// Qt deletes them with the dialog.
void ProductExportDialog::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProductExportDialog"));
    resize(700, 500);
    setWindowTitle(tr("Products exporter"));
    const QString smallFont = QStringLiteral("*{font-size: 11px;}");

    auto *gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setHorizontalSpacing(8);
    gridLayout_2->setVerticalSpacing(12);

    auto *groupBox = new QGroupBox(this);
    // The Maximum height policy here and on the filter and button areas leaves the extra height of
    // a larger window to the table.
    groupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *horizontalLayout = new QHBoxLayout(groupBox);
    horizontalLayout->setSpacing(16);
    horizontalLayout->setContentsMargins(6, 6, 6, 6);
    auto *label_2 = new QLabel(groupBox);
    label_2->setPixmap(QPixmap(QStringLiteral(":/market/market-export.png")));
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_2->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    horizontalLayout->addWidget(label_2);
    auto *lInformations = new QLabel(
        tr("Welcome to the Quillora products exporter.\n"
           "You can export the products you want by checking them.\n"
           "If you want to export declinations then just check the box for it at the bottom.\n"
           "Once all is correct just press the 'Export' button to process the export."),
        groupBox);
    lInformations->setStyleSheet(smallFont);
    lInformations->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lInformations->setWordWrap(true);
    horizontalLayout->addWidget(lInformations);
    gridLayout_2->addWidget(groupBox, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(8, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

    auto *widget = new QWidget(this);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *gridLayout = new QGridLayout(widget);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(0);
    auto *lFilter = new QLabel(tr("Market item filtering"), widget);
    lFilter->setStyleSheet(smallFont);
    lFilter->setWordWrap(true);
    lFilter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout->addWidget(lFilter, 0, 0, 1, 3);
    leFilter = new SearchEdit(widget);
    leFilter->setObjectName(QStringLiteral("leFilter"));
    leFilter->setMinimumWidth(400);
    leFilter->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout->addWidget(leFilter, 1, 0, 1, 2);
    gridLayout->addItem(new QSpacerItem(8, 8, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    gridLayout_2->addWidget(widget, 2, 0);
    gridLayout_2->addItem(new QSpacerItem(8, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);

    tvItems = new QTreeView(this);
    tvItems->setObjectName(QStringLiteral("tvItems"));
    QPalette palette = tvItems->palette();
    // Set for all three groups, so the striping keeps its colour when the window loses focus or
    // the table is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::AlternateBase, QColor(243, 243, 243));
    tvItems->setPalette(palette);
    tvItems->setStyleSheet(QStringLiteral("*{font-size: 11px}"));
    // This stops text editing only; a click on a check box is handled by the item delegate and
    // still works.
    tvItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvItems->setAlternatingRowColors(true);
    // Products are chosen by their check boxes alone, so a highlighted row cannot be mistaken for
    // a chosen one.
    tvItems->setSelectionMode(QAbstractItemView::NoSelection);
    // The tree view serves as a flat table: no branch arrows and nothing to expand.
    tvItems->setRootIsDecorated(false);
    // Lets the view measure one row for all of them, which matters for a long product list.
    tvItems->setUniformRowHeights(true);
    tvItems->setItemsExpandable(false);
    tvItems->setExpandsOnDoubleClick(false);
    gridLayout_2->addWidget(tvItems, 4, 0, 2, 1);

    auto *widget_3 = new QWidget(this);
    auto *gridLayout_3 = new QGridLayout(widget_3);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    gridLayout_3->setHorizontalSpacing(0);
    auto *label_3 = new QLabel(tr("You can write here the name of the category in which you "
                                  "want your products to be imported."),
                               widget_3);
    label_3->setStyleSheet(smallFont);
    label_3->setWordWrap(true);
    gridLayout_3->addWidget(label_3, 0, 0, 1, 2);
    leCategory = new QLineEdit(widget_3);
    leCategory->setObjectName(QStringLiteral("leCategory"));
    leCategory->setMinimumWidth(400);
    leCategory->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The same name that ProductCsvExporter uses for an empty category, so the hint shows what
    // will be written. Change both together.
    leCategory->setPlaceholderText(QStringLiteral("Quillora"));
    gridLayout_3->addWidget(leCategory, 1, 0);
    gridLayout_3->addItem(new QSpacerItem(8, 8, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    gridLayout_2->addWidget(widget_3, 6, 0);

    auto *widget_2 = new QWidget(this);
    widget_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *horizontalLayout_3 = new QHBoxLayout(widget_2);
    horizontalLayout_3->setSpacing(9);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    cbExportDeclinations = new QCheckBox(tr("Export declinations"), widget_2);
    cbExportDeclinations->setObjectName(QStringLiteral("cbExportDeclinations"));
    cbExportDeclinations->setStyleSheet(smallFont);
    cbExportDeclinations->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    horizontalLayout_3->addWidget(cbExportDeclinations);
    auto *buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, widget_2);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Only the label changes; the button keeps its accept role and still triggers accepted().
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Export"));
    horizontalLayout_3->addWidget(buttonBox);
    gridLayout_2->addWidget(widget_2, 7, 0);

    // The focus starts in the table, and Tab leads from there to the filter above it.
    setTabOrder(tvItems, leFilter);
    // accept() is virtual, so this pointer to the base method still runs the override below, which
    // does the export.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Receives the state of the header's check box.
void ProductExportDialog::selectAll(bool checked)
{
    if (checked)
        selectAll();
    else
        unselectAll();
}

// Checks the rows that the filter lets through and no others. With 10 products of which 3 match
// the filter, exactly those 3 end up checked.
void ProductExportDialog::selectAll()
{
    // Clears the rows hidden by the filter too, so a check made under an earlier filter does not
    // come back when the filter is removed.
    unselectAll();
    QAbstractItemModel *shown = tvItems->model();
    // These are indexes of the filter model, which passes the change on to the matching row of
    // mModel.
    for (int row = 0; row < shown->rowCount(); ++row)
        shown->setData(shown->index(row, MarketStockModel::CheckColumn), Qt::Checked,
                       MarketStockEntry::CheckStateRole);
}

void ProductExportDialog::unselectAll()
{
    // Runs over mModel itself and not the view's model, to reach the rows that the filter hides.
    for (int row = 0; row < mModel->rowCount(); ++row)
        mModel->setData(mModel->index(row, MarketStockModel::CheckColumn), Qt::Unchecked,
                        MarketStockEntry::CheckStateRole);
}

// Collects copies in the order shown, which becomes the order of the lines in the file. A checked
// row that the current filter hides is not included.
MarketStockEntryList ProductExportDialog::checkedEntries() const
{
    MarketStockEntryList rows;
    QAbstractItemModel *shown = tvItems->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QModelIndex index = shown->index(row, MarketStockModel::CheckColumn);
        // The check state exists only in the check column; an index of another column would read
        // as unchecked.
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            rows.append(mModel->entryAt(index));
    }
    return rows;
}

// Closes the dialog only after a successful export. With nothing checked, a cancelled file dialog
// or a failed write, it stays open with its checks and fields, and the user can try again.
void ProductExportDialog::accept()
{
    const MarketStockEntryList rows = checkedEntries();
    if (rows.isEmpty()) {
        QMessageBox::information(
            this, QString(),
            tr("You can not export empty list, pleaase check one or more products."));
        return;
    }
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Choose a file name for the csv file to create"), QDir::homePath(),
        tr("CSV Files (*.csv)"));
    // The file dialog returns an empty name when the user cancels it.
    if (fileName.isEmpty())
        return;
    ProductCsvExporter exporter;
    // Trimmed, so a category of blanks counts as empty and the default name is used.
    if (exporter.exportToFile(rows, cbExportDeclinations->isChecked(),
                              leCategory->text().trimmed(), fileName)) {
        // Named with its class, because a plain accept() would call this method again.
        QDialog::accept();
        return;
    }
    // The exporter sets its error text whenever it returns false, so the message has a cause to
    // show.
    QMessageBox::information(this, QString(),
                             tr("There was an error while creating the csv file: %1")
                                 .arg(exporter.errorString()));
}
