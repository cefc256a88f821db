#pragma once

#include <QString>

// One stock row of a market item: the item, its stock, and the page whose
// market component holds it, listed by a market item listing.
class MarketStockEntry
{
public:
    QString pageFileName() const { return m_pageFileName; }
    void setPageFileName(const QString &name) { m_pageFileName = name; }

    QString itemName;
    int stock = 0;

private:
    QString m_pageFileName;
};
