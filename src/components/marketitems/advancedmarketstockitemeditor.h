#pragma once

#include "components/marketitems/abstractmarketstockitemeditor.h"

#include <QList>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QSpinBox;

// The stock editor of an item whose options carry a stock per combination
// of values: one list per option, and the quantity or state of the
// combination selected in them.
class AdvancedMarketStockItemEditor : public AbstractMarketStockItemEditor
{
    Q_OBJECT

public:
    AdvancedMarketStockItemEditor(MarketStockEntry *entry, QWidget *parent);

    bool isStockManaged() const override;
    // The lines that fit the stockable options, whatever the management
    // switch says: switching management off keeps the combination stock.
    QString stockText() const override;

    QGroupBox *optionGroupBox(int option) const;
    QListWidget *optionListWidget(int option) const;
    // Option N is active when managed, stockable and holding values.
    QList<bool> activeOptions() const;
    // The rows selected in the three lists joined by "/", -1 for none; with
    // strict empty until every active option has a selected value.
    QString currentCombinationKey(bool strict) const;
    QString findStockLine(const QString &key, int *index = nullptr) const;
    QStringList validStockLines(const QList<bool> &activeFlags) const;
    int combinationCount(const QList<bool> &activeFlags) const;
    void updateInformations();

signals:
    void updateListWidgetsRequested();

private slots:
    void on_gbEnableStock_clicked();
    void onItemSelectionChanged();
    void editingFinished();

private:
    void setUpForm();
    // The options that are stockable and hold values, managed or not.
    QList<bool> stockableOptions() const;
    void setStateRowVisible(bool visible);

    QGroupBox *gbEnableStock = nullptr;
    QGroupBox *mOptionBoxes[3] = {};
    QListWidget *mOptionLists[3] = {};
    QLabel *lStock = nullptr;
    QLabel *lState = nullptr;
    QLabel *lState1 = nullptr;
    QSpinBox *sbStock = nullptr;
    QComboBox *cbState = nullptr;
    QLabel *lInformations = nullptr;
    QStringList mLines;
};
