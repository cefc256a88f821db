#pragma once

#include <QStyledItemDelegate>

class AdvancedMarketStockItemEditor;

// Draws one value of an option list of the advanced stock editor with an
// icon summing up the stock of the combinations through that value.
class MarketStockOptionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The editor is the parent and owns the delegate.
    MarketStockOptionDelegate(AdvancedMarketStockItemEditor *editor, int optionIndex);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // 0 green (all in stock), 1 orange (some), 2 red (none); null otherwise.
    static QIcon indicatorIcon(int level);

    bool isFirstActiveOption() const;
    bool isLastActiveOption() const;
    bool isMiddleActiveOption() const;
    // The stored value of the combination this row completes with the
    // values selected in the other lists; 0 while another active option
    // lacks a selection, -1 without a line.
    int rowStockValue(const QModelIndex &index) const;
    int combinationsAfter() const;
    QIcon rowIcon(const QModelIndex &index) const;

private:
    AdvancedMarketStockItemEditor *mEditor = nullptr;
    int mOptionIndex = 0;
};
