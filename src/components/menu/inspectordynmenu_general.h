#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

class DynMenuTreeItem;
class DynMenuTreeView;
class HyperLink;
class PickerComboListIntWidget;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class StylizedButton;
class StylizedGroupButton;
class TrelmDataDynMenu;

// The entries of a navigation menu: its orientation, the tree of entries
// with buttons that add, delete and move them, and the label (in the
// language being edited) and link of the current entry. Every edit of the
// tree reaches the menu as one change of its whole entry tree, recorded for
// undo by the page's properties manager.
class InspectorDynMenu_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorDynMenu_general(QWidget *parent = nullptr);
    ~InspectorDynMenu_general() override;

    bool processShortcut(const QKeySequence &sequence) override;
    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

public slots:
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);
    void onNewFolder();
    void onRemoveItem();
    void onItemUp();
    void onItemDown();
    void on_treeWidget_menu_itemSelectionChanged();
    void onTextChanged(const QString &text);
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void onModifyLink();

private:
    void setupForm();
    // Shows the current entry's label and link; "ROOT" counts as no entry.
    void updateEntryFields();
    // Exchanges the order numbers of two siblings, then reports the tree.
    void swapEntries(QTreeWidgetItem *first, QTreeWidgetItem *second);
    void moveCurrentEntry(int step);
    // The entry's link as the menu publishes it: language entries lead away
    // from the copies the menu would lead back from.
    HyperLink publishedLink(const DynMenuTreeItem *entry) const;

    QGridLayout *gridLayout = nullptr;
    PickerComboListIntWidget *cb_main_menu_orientation = nullptr;
    DynMenuTreeView *treeWidget_menu = nullptr;
    StylizedGroupButton *group_button_tree_label = nullptr;
    QLabel *title_edit_label = nullptr;
    QLineEdit *editLabelMenu = nullptr;
    QPushButton *buttonChooseLink = nullptr;
    QLineEdit *editLinkDescription = nullptr;

    QString m_langCode;
    TrelmDataDynMenu *m_data = nullptr;
    StylizedButton *m_addButton = nullptr;
    StylizedButton *m_deleteButton = nullptr;
    StylizedButton *m_upButton = nullptr;
    StylizedButton *m_downButton = nullptr;
};
