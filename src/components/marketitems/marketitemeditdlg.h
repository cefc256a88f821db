#pragma once

#include "model/market/marketproducttexts.h"
#include "model/market/marketitem.h"
#include "model/resources/imagepublicationrecord.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <memory>

class InspectorMarketPlace_general;
class MarketListView;
class MarketListViewItem;
class QListWidget;
class QListWidgetItem;
class StylizedButton;
class Ui_MarketItemEditDlgClass;

// The modal editor of one product of a market place's general inspector
// page and of its texts in one language: texts, price, weight, code, image,
// link, up to three options with their values, prices of chosen
// combinations of values, and stock. It edits working copies; saving
// writes them into the page's list row and has the page store the whole
// list into the component, one undoable change per saved product.
// Previous and Next step through the list's rows, asking first whether to
// save the product being left.
class MarketItemEditDlg : public QDialog
{
    Q_OBJECT

public:
    MarketItemEditDlg(QWidget *parent, const QString &language);
    ~MarketItemEditDlg() override;

    // Shows the row at mIndex and forgets pending edits.
    void loadCurrentItem();
    // Writes pending edits into the row and the component; a changed stock
    // setting has the site's stock script built again.
    void saveToList();
    // True when there is nothing to save or the user wants it saved.
    bool askSaveChanges();
    // The widgets into the working copies.
    void saveWidgets();
    // The row at mIndex, or null; also enables Previous and Next.
    MarketListViewItem *currentListItem();
    // A stockable box is only offered for an option with values.
    void updateStockableBoxes();
    bool hasChanges() const { return mChanged; }

    // "a/b/c": the selected row of each option's values, -1 for an option
    // without values; null while an option with values has none selected.
    QString selectedCombination() const;
    // Drops the custom prices that no longer fit the value lists; with an
    // option and the row just removed from it, the later rows' prices move
    // up one row first.
    void refreshCustomPrices(int option, int removedRow);
    void makeOptionValuesEditable();

    const MarketItem &workingItem() const { return mItem; }
    const MarketProductTexts &workingTexts() const { return mTexts; }

    // Set by the opener before the first load; not owned.
    MarketListView *mListView = nullptr;
    int mIndex = -1;
    InspectorMarketPlace_general *mInspector = nullptr;

public slots:
    void onChange();
    void onImageChanged();
    void onPreviousItem();
    void onNextItem();
    void onEditStock();
    void onOptionNameChanged(const QString &text);
    void onCustomOptionAdd();
    void onCustomOptionRemove();
    void onCustomOptionEdit();
    void onItemChanged(QListWidgetItem *item);
    void onItemSelectionChanged();
    void on_cbCustomPrice_toggled(bool on);
    void on_leCustomPrice_editingFinished();
    void on_pbEditMoreInfoLink_clicked();

private:
    enum OptionButton { AddButton, RemoveButton, EditButton };

    // Yes, No, or NoButton when the prompt was closed: the step is then
    // cancelled and the edits stay on show.
    QDialogButtonBox::StandardButton saveChangesAnswer();
    void stepTo(int index);
    QListWidget *optionList(int option) const;
    int optionOfButton(QObject *button, OptionButton kind) const;
    int &valueCount(int option);
    QStringList &valueTexts(int option);
    // Index of the custom price entry of key, or -1.
    int customPriceIndex(const QString &key) const;
    QString customPriceEntry(const QString &key, double price) const;
    void clearCustomPriceField();
    QString customPriceNumberText() const;
    // The stock lines of a removed value go, later values move up a row.
    void removeStockOfValue(int option, int row);

    std::unique_ptr<Ui_MarketItemEditDlgClass> ui;
    MarketItem mItem;
    MarketProductTexts mTexts;
    QString mLanguage;
    std::array<std::array<StylizedButton *, 3>, 3> mOptionButtons {};
    ImagePublicationRecord mImage;
    bool mChanged = false;
    // Values removed since the load, in order: the other languages' value
    // texts lose them too when the product is saved.
    QList<QPair<int, int>> mRemovedValues;
};
