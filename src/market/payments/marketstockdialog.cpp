#include "market/payments/marketstockdialog.h"

#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
enum Column { ItemColumn, PageColumn, StockColumn };
}

MarketStockDialog::MarketStockDialog(QWidget *parent, const QString *editedLanguage)
    : QDialog(parent)
{
    setWindowTitle(tr("Stock Manager"));
    m_table = new QTableWidget(0, 3, this);
    m_table->setHorizontalHeaderLabels({tr("Item"), tr("Page"), tr("Stock")});
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);

    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    ResourceReferenceOperation listing;
    listing.initMarketItemListing(editedLanguage ? *editedLanguage : QString());
    project->applyToAllPages(&listing);
    QVector<MarketStockEntry> found;
    if (listing.marketEntries) {
        for (const auto &entry : *listing.marketEntries)
            found.append(*entry);
    }
    setEntries(found);
}

MarketStockDialog::~MarketStockDialog() = default;

void MarketStockDialog::setEntries(const QVector<MarketStockEntry> &entries)
{
    m_listed = entries;
    m_table->setRowCount(entries.size());
    for (int row = 0; row < entries.size(); ++row) {
        const MarketStockEntry &entry = entries.at(row);
        auto *item =
            new QTableWidgetItem(entry.value(MarketStockEntry::TitleRole).toString());
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, ItemColumn, item);
        auto *page = new QTableWidgetItem(entry.pageFileName());
        page->setFlags(page->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, PageColumn, page);
        auto *stock = new QTableWidgetItem;
        stock->setData(Qt::EditRole, entry.value(MarketStockEntry::StockTextRole).toString());
        m_table->setItem(row, StockColumn, stock);
    }
}

QVector<MarketStockEntry> MarketStockDialog::entries() const
{
    QVector<MarketStockEntry> result = m_listed;
    for (int row = 0; row < result.size(); ++row) {
        result[row].setValue(MarketStockEntry::StockTextRole,
                             m_table->item(row, StockColumn)->data(Qt::EditRole).toString());
    }
    return result;
}

QVector<MarketStockEntry> MarketStockDialog::modifiedEntries() const
{
    QVector<MarketStockEntry> modified;
    const QVector<MarketStockEntry> current = entries();
    for (int row = 0; row < current.size(); ++row) {
        if (current.at(row).value(MarketStockEntry::StockTextRole)
            != m_listed.at(row).value(MarketStockEntry::StockTextRole))
            modified.append(current.at(row));
    }
    return modified;
}

void MarketStockDialog::setStock(int row, const QString &stock)
{
    if (QTableWidgetItem *item = m_table->item(row, StockColumn))
        item->setData(Qt::EditRole, stock);
}
