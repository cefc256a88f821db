#pragma once

#include "model/market/marketproducttexts.h"
#include "model/market/marketitemidentity.h"

#include <QHash>
#include <QList>
#include <QVector>
#include <QString>
#include <QStringList>
#include <QVariant>

class MarketItem;

// The stock row of one market product: which product of which component
// it stands for, a pointer to the product, the page that holds it and a
// copy of its texts in one language. The product's fields are read and
// stored through numbered roles; stored values stay pending in the row
// until applyChanges() writes them into the product, so a dialog can be
// cancelled without touching the site.
//
// The pointer stays valid while the component that holds the product stays
// loaded and its list is not rebuilt: rows serve one modal dialog or one
// generation run.
class MarketStockEntry
{
public:
    enum Role {
        CheckStateRole = Qt::CheckStateRole,
        TitleRole = Qt::UserRole + 1,
        SubTitleRole = Qt::UserRole + 2,
        CodeProductRole = Qt::UserRole + 3,
        DescriptionRole = Qt::UserRole + 4,
        StockTextRole = Qt::UserRole + 5,
        ManagedStockRole = Qt::UserRole + 6,
        HasOptionsRole = Qt::UserRole + 7,
        HasStockableOptionsRole = Qt::UserRole + 8,
        Option0StockableRole = Qt::UserRole + 9,
        Option1StockableRole = Qt::UserRole + 10,
        Option2StockableRole = Qt::UserRole + 11,
        PriceRole = Qt::UserRole + 12,
        WeightRole = Qt::UserRole + 13,
        CustomPricesRole = Qt::UserRole + 15,
        ImageUrlsRole = Qt::UserRole + 17,
    };

    MarketStockEntry();
    virtual ~MarketStockEntry();
    MarketStockEntry(const MarketStockEntry &) = default;
    MarketStockEntry &operator=(const MarketStockEntry &) = default;

    // Identity, product pointer, page, texts and pending values are equal.
    virtual bool operator==(const MarketStockEntry &other) const;
    bool operator!=(const MarketStockEntry &other) const { return !(*this == other); }

    // The pending value of role, else the value read now from the product
    // or the texts copy; invalid without a product or for an unknown role.
    QVariant value(int role) const;
    // Keeps value pending for a storable role; false without a product,
    // for a value equal to value(role), or for a role that is read only.
    bool setValue(int role, const QVariant &value);
    // Writes the pending values into the product and the texts copy; they
    // stay pending in the row. The check state is written nowhere.
    void applyChanges();

    QString pageFileName() const { return mPageName; }

    // "%1 in stock", "Stock out" (-1), "Stock is in replenishment" (-2);
    // null below -2.
    static QString stockStateText(int value);
    // The icon of the state; null for 0 and below -2.
    static QString stockStateIconPath(int value);
    static const QString &stockSeparator();
    // The lines that fit the options; see MarketItem::validCombinationLines.
    static QStringList validCombinationLines(const QStringList &lines,
                                             const QList<bool> &optionActive,
                                             const QList<int> &valueCounts);

    MarketItemIdentity mIdentity;
    MarketItem *mItem = nullptr;
    // "name.wpml" or "name.wtml".
    QString mPageName;
    MarketProductTexts mTexts;
    QHash<int, QVariant> mChanges;
};

using MarketStockEntryList = QVector<MarketStockEntry>;
