/*
 * Supplies validators that text fields share, delete keys for widgets, and one-row moves of the
 * selected rows in lists and trees. The three row queries differ just in the scope they hand to
 * selectedRows(), which reads the selection through the view's model and changes nothing in the
 * view. The four movers wrap their widget in ListRows or TreeRows, and moveSelected() checks the
 * whole selection before it moves anything. A mover does not rely on a query having been asked
 * first.
 */
#include "widgets/styled/widgethelpers.h"

#include <QAbstractItemView>
#include <QColor>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPointer>
#include <QRegExpValidator>
#include <QShortcut>
#include <QTreeWidget>

namespace {

// Local part as RFC 2822 has it (a dot-atom-like run or a quoted string), an
// at sign, and a domain of one or more labels.
const char EmailPattern[] =
    R"pattern((([a-zA-Z0-9_\-\.!#$%\*/?|^{}`~&'\+=]*[a-zA-Z0-9_\-!#$%\*/?|^{}`~&'\+=])|("([\x0001-\x0008,\x000B,\x000C,\x000E-\x001F,\x007F,\x0021,\x0023-\x005B,\x005D-\x007E,\x0009,\x0020]|(\\[\x0001-\x0009,\x000B,\x000C,\x000E-\x007F]))*"))@[a-zA-Z0-9\-]+(\.[a-zA-Z0-9\-]+)*)pattern";

// The application object owns the validator and deletes it at its own end. The QPointer in the
// caller's static then turns null, so a later call builds a new validator instead of returning a
// dangling pointer.
QRegExpValidator *sharedValidator(QPointer<QRegExpValidator> &validator, const char *pattern)
{
    if (!validator) {
        validator = new QRegExpValidator(
            QRegExp(QString::fromLatin1(pattern), Qt::CaseSensitive, QRegExp::RegExp),
            QCoreApplication::instance());
    }
    return validator;
}

void setAnswers(bool *canMoveUp, bool *canMoveDown, bool up, bool down)
{
    if (canMoveUp)
        *canMoveUp = up;
    if (canMoveDown)
        *canMoveDown = down;
}

enum class RowScope { AllRows, Siblings, TopLevel };

void selectedRows(QAbstractItemView *view, bool *canMoveUp, bool *canMoveDown, RowScope scope)
{
    // Answered first, so that each early return below leaves both directions at false.
    setAnswers(canMoveUp, canMoveDown, false, false);
    if (!view || !view->model() || !view->selectionModel())
        return;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;

    // Stays invalid except for Siblings, and rowCount() of an invalid parent counts the top-level
    // rows.
    QModelIndex parent;
    if (scope == RowScope::Siblings) {
        parent = selected.first().parent();
        for (const QModelIndex &index : selected) {
            if (index.parent() != parent)
                return;
        }
    }
    // Only the lowest and highest row count, so gaps and several selected columns of one row do
    // not matter. Rows 1 and 3 of 5 can go both ways (1 > 0, 3 < 4); rows 0 and 4 can go neither
    // way.
    int first = -1;
    int last = -1;
    for (const QModelIndex &index : selected) {
        if (scope == RowScope::TopLevel && index.parent().isValid())
            continue;
        first = first < 0 ? index.row() : qMin(first, index.row());
        last = qMax(last, index.row());
    }
    if (first < 0)
        return;
    const int rowCount = view->model()->rowCount(parent);
    setAnswers(canMoveUp, canMoveDown, first > 0, last < rowCount - 1);
}

// The list and tree movers share one walk over the rows of the widget.
template<typename Rows>
void moveSelected(Rows &rows, int step)
{
    // A copy taken before clearSelection(); it tells the walk below which items to move.
    const auto selected = rows.selectedItems();
    for (const auto *item : selected) {
        if (rows.blocksMove(item, step))
            return;
    }

    rows.clearSelection();
    const int count = rows.count();
    QList<int> moved;
    for (int n = 0; n < count; ++n) {
        // Starts at the edge the block moves towards. With A and B selected in A B C, a move down
        // takes B from 1 to 2, then A from 0 to 1, giving C A B. The other direction would meet A
        // again at row 1 and move it twice.
        const int i = step < 0 ? n : count - 1 - n;
        auto *item = rows.item(i);
        if (!selected.contains(item))
            continue;
        // The widget gives the item up here and owns it again after insert(). The pointer stays
        // the same, so contains() still recognises it.
        rows.take(i);
        rows.insert(i + step, item);
        moved.append(i + step);
    }
    // With no current item left, the loop makes the first moved row current: the top one after a
    // move up, the bottom one after a move down.
    rows.setCurrent(nullptr);
    for (const int row : qAsConst(moved)) {
        auto *item = rows.item(row);
        if (!rows.current())
            rows.setCurrent(item);
        item->setSelected(true);
    }
}

class ListRows
{
public:
    explicit ListRows(QListWidget *list) : m_list(list) {}
    QList<QListWidgetItem *> selectedItems() const { return m_list->selectedItems(); }
    bool blocksMove(const QListWidgetItem *item, int step) const
    {
        const int row = m_list->row(item);
        return step < 0 ? row == 0 : row == m_list->count() - 1;
    }
    int count() const { return m_list->count(); }
    QListWidgetItem *item(int row) const { return m_list->item(row); }
    void clearSelection() { m_list->clearSelection(); }
    void take(int row) { m_list->takeItem(row); }
    void insert(int row, QListWidgetItem *item) { m_list->insertItem(row, item); }
    QListWidgetItem *current() const { return m_list->currentItem(); }
    // Current without touching the selection.
    void setCurrent(QListWidgetItem *item) { m_list->setCurrentItem(item, QItemSelectionModel::NoUpdate); }

private:
    QListWidget *m_list;
};

class TreeRows
{
public:
    explicit TreeRows(QTreeWidget *tree) : m_tree(tree) {}
    QList<QTreeWidgetItem *> selectedItems() const { return m_tree->selectedItems(); }
    // Only top-level items move: a nested one stops a move up and stays
    // behind on a move down.
    bool blocksMove(const QTreeWidgetItem *item, int step) const
    {
        if (item->parent())
            return step < 0;
        const int row = m_tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item));
        return step < 0 ? row == 0 : row == m_tree->topLevelItemCount() - 1;
    }
    int count() const { return m_tree->topLevelItemCount(); }
    QTreeWidgetItem *item(int row) const { return m_tree->topLevelItem(row); }
    void clearSelection() { m_tree->clearSelection(); }
    void take(int row) { m_tree->takeTopLevelItem(row); }
    void insert(int row, QTreeWidgetItem *item) { m_tree->insertTopLevelItem(row, item); }
    QTreeWidgetItem *current() const { return m_tree->currentItem(); }
    void setCurrent(QTreeWidgetItem *item)
    {
        m_tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }

private:
    QTreeWidget *m_tree;
};

} // namespace

QRegExpValidator *emailValidator()
{
    // One static for each pattern; a common one would return whichever validator was built first.
    static QPointer<QRegExpValidator> validator;
    return sharedValidator(validator, EmailPattern);
}

QRegExpValidator *nonEmptyTextValidator()
{
    static QPointer<QRegExpValidator> validator;
    // The whole text has to match: "a b" is accepted, " a" is refused, and an empty field counts
    // as unfinished.
    return sharedValidator(validator, R"(^[^\s].*$)");
}

// The shortcuts are children of widget and are deleted with it. They are made without a slot, so a
// caller has to connect activated().
QList<QShortcut *> installDeleteShortcuts(QWidget *widget, Qt::ShortcutContext context)
{
    QList<QShortcut *> shortcuts;
    if (!widget)
        return shortcuts;
    const QKeySequence keys[] = {QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace)};
    for (const QKeySequence &key : keys)
        shortcuts.append(new QShortcut(key, widget, nullptr, nullptr, context));
    return shortcuts;
}

void selectedItemRows(QAbstractItemView *view, bool *canMoveUp, bool *canMoveDown)
{
    selectedRows(view, canMoveUp, canMoveDown, RowScope::AllRows);
}

void selectedSiblingRows(QAbstractItemView *view, bool *canMoveUp, bool *canMoveDown)
{
    selectedRows(view, canMoveUp, canMoveDown, RowScope::Siblings);
}

void selectedTopLevelRows(QAbstractItemView *view, bool *canMoveUp, bool *canMoveDown)
{
    selectedRows(view, canMoveUp, canMoveDown, RowScope::TopLevel);
}

void moveSelectedTreeItemsUp(QTreeWidget *tree)
{
    if (!tree)
        return;
    TreeRows rows(tree);
    moveSelected(rows, -1);
}

void moveSelectedTreeItemsDown(QTreeWidget *tree)
{
    if (!tree)
        return;
    TreeRows rows(tree);
    moveSelected(rows, 1);
}

void moveSelectedListItemsUp(QListWidget *list)
{
    if (!list)
        return;
    ListRows rows(list);
    moveSelected(rows, -1);
}

void moveSelectedListItemsDown(QListWidget *list)
{
    if (!list)
        return;
    ListRows rows(list);
    moveSelected(rows, 1);
}

bool sameColor(const QColor &a, const QColor &b)
{
    // name() gives #rrggbb without alpha, hence the separate test: #ff0000 at alpha 255 and at 128
    // differ.
    const QString nameA = a.name();
    const QString nameB = b.name();
    if (nameA.isEmpty() || nameB.isEmpty())
        return a == b;
    return nameA.compare(nameB, Qt::CaseInsensitive) == 0 && a.alpha() == b.alpha();
}
