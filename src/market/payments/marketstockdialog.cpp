/*
 * Lets the user edit the stock of market items, one row at a time. A listing run over the
 * project's pages gathers the entries, MarketStockModel holds them, and the tree shows them
 * through the model's filter. Editing opens a stock editor on a copy of the row's entry and, once
 * accepted, writes the result into the model; OK then has the model persist it. Indexes taken from
 * the tree belong to the filter and must be mapped before they are used on the source model.
 */
#include "market/payments/marketstockdialog.h"

#include "components/marketitems/advancedmarketstockitemeditor.h"
#include "market/payments/marketstockfiltermodel.h"
#include "market/payments/marketstockmodel.h"
#include "components/marketitems/simplemarketstockitemeditor.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"
#include "widgets/styled/searchedit.h"
#include "widgets/styled/stylizedbutton.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpacerItem>
#include <QTreeView>

#include <memory>

MarketStockDialog::MarketStockDialog(QWidget *parent, const QString &languageCode)
    : QDialog(parent)
    , mProject(WebProject::current())
    , mModel(new MarketStockModel(this))
{
    // Without a project the table is left empty.
    if (mProject) {
        ResourceReferenceOperation listing;
        listing.initMarketItemListing(languageCode);
        mProject->applyToAllPages(&listing);
        MarketStockEntryList rows;
        // The list may be unset after the run; the model then gets no rows.
        if (listing.marketEntries) {
            for (const auto &entry : *listing.marketEntries)
                rows.append(*entry);
        }
        mModel->setEntries(rows);
    }

    // Creates the filter field, tree and button, which are null until then.
    setUpForm();
    leFilter->setPromptText(tr("Enter a search keyword to filter the items..."));
    // Also gives the tree the selection model connected below; setting another model later would
    // lose that connection.
    tvItems->setModel(mModel->filterModel());
    tvItems->setColumnHidden(MarketStockModel::CheckColumn, true);
    tvItems->setFocus();
    // Fits the columns before CodeProductColumn to their content; the others keep their widths.
    for (int column = 0; column < MarketStockModel::CodeProductColumn; ++column)
        tvItems->resizeColumnToContents(column);
    // Sets the button's first state, as the selection signal is not connected yet.
    tvItems_selectionModel_selectionChanged();

    connect(leFilter, &SearchEdit::textChanged, mModel, &MarketStockModel::setFilterString);
    connect(tvItems->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MarketStockDialog::tvItems_selectionModel_selectionChanged);
}

MarketStockDialog::~MarketStockDialog() = default;

void MarketStockDialog::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MarketStockDialog"));
    resize(700, 408);
    setWindowTitle(tr("Stock Manager"));

    auto *gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setHorizontalSpacing(8);
    gridLayout_2->setVerticalSpacing(12);
    gridLayout_2->setContentsMargins(20, 3, 8, 12);

    auto *widget = new QWidget(this);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setSpacing(9);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    auto *lLogo = new QLabel(widget);
    lLogo->setPixmap(QPixmap(QStringLiteral(":/market/market/market-stock-logo.png")));
    horizontalLayout_2->addWidget(lLogo);
    auto *gridLayout = new QGridLayout;
    gridLayout->setHorizontalSpacing(9);
    gridLayout->setVerticalSpacing(6);
    // This spacer and the one in row 3 share the spare height and keep the filter centred.
    gridLayout->addItem(new QSpacerItem(368, 13, QSizePolicy::Minimum, QSizePolicy::Expanding), 0,
                        0, 1, 2);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(9);
    horizontalLayout->addWidget(new QLabel(tr("Market item filtering"), widget));
    auto *label = new QLabel(QStringLiteral(":"), widget);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(label);
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 2);
    leFilter = new SearchEdit(widget);
    leFilter->setObjectName(QStringLiteral("leFilter"));
    leFilter->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    leFilter->setMinimumWidth(400);
    gridLayout->addWidget(leFilter, 2, 0);
    gridLayout->addItem(new QSpacerItem(208, 19, QSizePolicy::Expanding, QSizePolicy::Minimum), 2,
                        1);
    gridLayout->addItem(new QSpacerItem(368, 13, QSizePolicy::Minimum, QSizePolicy::Expanding), 3,
                        0, 1, 2);
    horizontalLayout_2->addLayout(gridLayout);
    gridLayout_2->addWidget(widget, 0, 0);

    tvItems = new QTreeView(this);
    tvItems->setObjectName(QStringLiteral("tvItems"));
    QPalette palette = tvItems->palette();
    // Set for each group so that the stripes keep their grey when the window is inactive or the
    // tree disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::AlternateBase, QColor(243, 243, 243));
    tvItems->setPalette(palette);
    tvItems->setStyleSheet(QStringLiteral("*{font-size: 11px}"));
    tvItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvItems->setAlternatingRowColors(true);
    tvItems->setSelectionMode(QAbstractItemView::SingleSelection);
    // A selected row yields one index per column, so the slots below take the first.
    tvItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvItems->setRootIsDecorated(false);
    tvItems->setUniformRowHeights(true);
    tvItems->setItemsExpandable(false);
    tvItems->setAllColumnsShowFocus(true);
    tvItems->setExpandsOnDoubleClick(false);
    gridLayout_2->addWidget(tvItems, 1, 0, 2, 1);

    tbEdit = new StylizedButton(this);
    tbEdit->setObjectName(QStringLiteral("tbEdit"));
    tbEdit->setIcon(QIcon(QStringLiteral(":/mini_icones/edit_properties_mini.png")));
    tbEdit->setIconSize(QSize(18, 18));
    gridLayout_2->addWidget(tbEdit, 1, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 267, QSizePolicy::Minimum, QSizePolicy::Expanding),
                          2, 1, 2, 1);

    auto *buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    gridLayout_2->addWidget(buttonBox, 3, 0);

    // Tab goes from the tree to the filter, the edit button and then the dialog buttons.
    setTabOrder(tvItems, leFilter);
    setTabOrder(leFilter, tbEdit);
    setTabOrder(tbEdit, buttonBox);
    // Reaches the override below, accept() being virtual.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The slots are connected by hand although their names fit connectSlotsByName(); calling that
    // too would run each one twice.
    connect(tvItems, &QTreeView::doubleClicked, this, &MarketStockDialog::on_tvItems_doubleClicked);
    connect(tbEdit, &QAbstractButton::clicked, this, &MarketStockDialog::on_tbEdit_clicked);
}

MarketStockEntryList MarketStockDialog::modifiedEntries() const
{
    return mModel->modifiedEntries();
}

void MarketStockDialog::accept()
{
    // Comes first so that the items hold the new stock when the caller resumes.
    mModel->persistData();
    QDialog::accept();
}

void MarketStockDialog::tvItems_selectionModel_selectionChanged()
{
    // A view without a model has no selection model.
    const QModelIndexList selected = tvItems->selectionModel()
                                         ? tvItems->selectionModel()->selectedIndexes()
                                         : QModelIndexList();
    tbEdit->setEnabled(!selected.isEmpty() && selected.first().isValid());
}

void MarketStockDialog::on_tvItems_doubleClicked(const QModelIndex &)
{
    // click() does nothing on a disabled button, so a double click follows the same rule as the
    // button.
    tbEdit->click();
}

void MarketStockDialog::on_tbEdit_clicked()
{
    const QModelIndexList selected = tvItems->selectionModel()->selectedIndexes();
    const QModelIndex index = selected.isEmpty() ? QModelIndex() : selected.first();
    // The editor works on this local copy through a pointer, so it is declared before the editor
    // and outlives it.
    MarketStockEntry entry = mModel->entryAt(index);

    std::unique_ptr<AbstractMarketStockItemEditor> editor;
    // Items with stockable options get the advanced editor; both kinds are used through their
    // shared base.
    if (entry.value(MarketStockEntry::HasStockableOptionsRole).toBool())
        editor = std::make_unique<AdvancedMarketStockItemEditor>(&entry, this);
    else
        editor = std::make_unique<SimpleMarketStockItemEditor>(&entry, this);
    // Cancelling leaves the model as it was.
    if (editor->exec() != QDialog::Accepted)
        return;

    // Mapped once before the two writes, since setData() here takes an index of the source model.
    const QModelIndex sourceIndex = mModel->mapToSource(index);
    mModel->setData(sourceIndex, editor->isStockManaged(), MarketStockEntry::ManagedStockRole);
    mModel->setData(sourceIndex, editor->stockText(), MarketStockEntry::StockTextRole);
}
