#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QString>
#include <QStringList>

#include <memory>

class MarketListView;
class StylizedButton;
class TrelmDataMarketPlace;
class Ui_inspect_marketplace_generalClass;

// The general inspector page of a market place: the shop settings and stock
// buttons, and the list of the component's products with the buttons that
// add, remove, edit, duplicate and move them.
//
// While bound, the list's rows are the working copy of the products, each
// with its texts in every edited language. Every command changes the rows
// and then stores them back into the component as one undoable change.
class InspectorMarketPlace_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorMarketPlace_general(QWidget *parent = nullptr);
    ~InspectorMarketPlace_general() override;

    // Delete removes, Select All selects every row, while the list has the
    // keyboard focus.
    bool processShortcut(const QKeySequence &sequence) override;
    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    // Binds the page to a market place and fills the list; any other
    // component leaves it unbound with its rows as they were.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // Rebuilds the rows from the bound component.
    void fillItemList();
    // Writes the rows into the bound component: its products in row order,
    // their texts in every edited language, the other languages cut to the
    // number of products, new image settings and a new definition file;
    // then records one undoable change.
    void storeMarketItems();

    MarketListView *itemsView() const;
    TrelmDataMarketPlace *editedData() const { return mData; }

public slots:
    void addMarketItem();
    // The item editor on the first selected row.
    void editCurrentMarketItemProperties();
    void removeMarketItem();
    void upCurrentMarketItem();
    void downCurrentMarketItem();
    void duplicateMarketItem();
    void on_pbSettings_clicked();
    void on_pbStock_clicked();
    void on_treeview_items_itemSelectionChanged();

private:
    StylizedButton *makeButton(const QString &icon, const QString &toolTip);

    std::unique_ptr<Ui_inspect_marketplace_generalClass> ui;
    TrelmDataMarketPlace *mData = nullptr;
    QString mLangCode;
    QStringList mLanguages;
    StylizedButton *mButtonAdd = nullptr;
    StylizedButton *mButtonRemove = nullptr;
    StylizedButton *mButtonUp = nullptr;
    StylizedButton *mButtonDown = nullptr;
    StylizedButton *mButtonEdit = nullptr;
    StylizedButton *mButtonDuplicate = nullptr;
};
