#pragma once

#include "market/payments/marketstockentry.h"

#include <QDialog>
#include <QVector>

class QTableWidget;

// The stock of every market item of the open site, one row per item, with
// the page that holds it. Once the dialog is accepted, the caller applies
// the changed entries to their items and saves the pages that hold them.
class MarketStockDialog : public QDialog
{
    Q_OBJECT

public:
    // editedLanguage is the language the items are listed in; not owned.
    MarketStockDialog(QWidget *parent, const QString *editedLanguage);
    ~MarketStockDialog() override;

    // Replaces the rows; none is modified afterwards.
    void setEntries(const QVector<MarketStockEntry> &entries);
    // The entries, each holding the stock text of its row as a pending
    // value.
    QVector<MarketStockEntry> entries() const;
    // The entries whose stock differs from the listed one, in row order.
    QVector<MarketStockEntry> modifiedEntries() const;
    void setStock(int row, const QString &stock);

private:
    QTableWidget *m_table = nullptr;
    QVector<MarketStockEntry> m_listed;
};
