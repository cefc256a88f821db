#pragma once

#include <QPoint>
#include <QStringList>
#include <QTreeWidget>

class DynMenuItem;
class DynMenuTreeItem;
class QMimeData;
class TrelmDataDynMenu;
class TrelmLanguageDataDynMenu;

// The tree in which the user edits the entries of a navigation menu under
// a fixed "ROOT" item: adds and removes entries, moves one by drag and drop,
// and sees every entry's label in the language being edited.
//
// The structure and links travel as the "dump" XML text of the menu's entry
// tree: setXmlValue() rebuilds the items from it, valueXmlChanged() carries
// every edit back to the inspector's properties manager, which records it
// for undo. The labels of every edited language are kept in the items and
// written into the menu's language records just before each report.
class DynMenuTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit DynMenuTreeView(QWidget *parent = nullptr);
    ~DynMenuTreeView() override;

    // Keeps the menu and its entry tree, the language shown and the other
    // edited languages; builds nothing.
    void setEditedData(TrelmDataDynMenu *data, const QString &language,
                       const QStringList &languages);
    QString currentLanguage() const { return m_currentLanguage; }

    // Writes every language's labels into the menu's records and reports
    // the entry tree.
    void notifyChange();
    // Adds "new menu" as the last child of the current item; returns that
    // item, or null (and changes nothing) without a current item.
    DynMenuTreeItem *addEntry();
    // Removes the current entry with its sub-entries, asking first when it
    // has any; never "ROOT". False when nothing was removed.
    bool removeCurrentEntry();

    DynMenuTreeItem *rootItem() const { return m_rootItem; }
    // Whether the entries being dragged may become target's first child.
    bool canDropOn(const QTreeWidgetItem *target) const;
    void buildItems(const DynMenuItem &tree);
    void attachMenuData(DynMenuItem *tree);
    void fillMenuData(DynMenuItem &tree) const;
    void loadLanguageLabels(const TrelmLanguageDataDynMenu *record);
    void refreshAllItems();

    // Records item as the entry being dragged and returns the drag's data:
    // the item's text and a mark of this drag, without which a drop is
    // refused. The caller owns the data.
    QMimeData *startEntryDrag(QTreeWidgetItem *item);
    // Forgets the entry being dragged.
    void endEntryDrag();

signals:
    void valueXmlChanged(const QString &xml);
    void sig_keyDelete();
    void sig_keyReturn();

public slots:
    // Sorts, then shows the last child of the current item.
    void expandCurrentItem();
    // Rebuilds the items from the "dump" text of an entry tree.
    void setXmlValue(const QString &xml);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Whether the drag carries the mark of the drag this view started.
    bool isOwnDrag(const QMimeData *data) const;
    QList<DynMenuTreeItem *> rootEntries() const;

    QString m_currentLanguage;
    TrelmDataDynMenu *m_data = nullptr;
    QStringList m_otherLanguages;
    DynMenuItem *m_menuTree = nullptr;
    QList<QTreeWidgetItem *> m_draggedEntries;
    DynMenuTreeItem *m_rootItem = nullptr;
    QPoint m_pressPoint;
    // Told apart every drag this view starts.
    QByteArray m_dragMark;
};
