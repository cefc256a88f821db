#pragma once

#include "components/marketitems/marketproducttexts.h"
#include "components/marketplace/marketitem.h"

#include <QDialog>
#include <QString>

#include <memory>

class InspectorMarketPlace_general;
class MarketListView;
class MarketListViewItem;
class Ui_MarketItemEditDlgClass;

// The modal editor of one product of a market place's general inspector
// page and of its texts in one language. It edits working copies; saving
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

    // Set by the opener before the first load; not owned.
    MarketListView *mListView = nullptr;
    int mIndex = -1;
    InspectorMarketPlace_general *mInspector = nullptr;

public slots:
    void onChange();
    void onPreviousItem();
    void onNextItem();

private:
    std::unique_ptr<Ui_MarketItemEditDlgClass> ui;
    MarketItem mItem;
    MarketProductTexts mTexts;
    QString mLanguage;
    bool mChanged = false;
};
