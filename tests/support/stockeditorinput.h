#pragma once

#include <QList>
#include <QVector>

class MarketItem;
class QDialog;
class MarketProductTexts;

// Works a product's stock editor as a seller does: clicks, typing, OK.
namespace StockEditorInput {

// The stock the seller enters for one choice: a value of each option (-1
// for none), and the quantity typed for it (0 leaves the state the editor
// shows, "Stock out" unless another was stored).
struct ChoiceStock
{
    QList<int> values;
    int quantity = 0;
};

// Clicks the check box of the stock management box: on to off, or off to on.
void clickManagementBox(QDialog *editor);
// Switches stock management on by that click, when it is off.
void enableManagement(QDialog *editor);
// Clicks each value in its option's list, types the quantity into the stock
// field and leaves the field. The editor must be shown and active.
void enterStock(QDialog *editor, const ChoiceStock &stock);
// Opens the stock editor of item (its option names from texts) as the
// product editor does, switches management on, enters each stock, presses
// OK, and stores the result into item as the product editor does. False
// when the editor did not accept.
bool editStock(MarketItem &item, const MarketProductTexts &texts,
               const QVector<ChoiceStock> &stocks);

} // namespace StockEditorInput
