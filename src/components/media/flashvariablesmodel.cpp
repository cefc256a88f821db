/*
 * Keeps the list of variables behind a two-column table and tells attached views about its
 * changes. Cell edits come in through setData(), whole variables through setVariable() and the
 * methods built on it. Both paths normalise names before looking them up, because rowOf() compares
 * effective names exactly. Single insertions and removals announce rows, while the bulk methods
 * wrap their work in one layout change.
 */
#include "components/media/flashvariablesmodel.h"

#include <QFile>
#include <QIcon>

FlashVariablesModel::FlashVariablesModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

FlashVariablesModel::~FlashVariablesModel() = default;

int FlashVariablesModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent, which would be a cell, has none.
    return parent.isValid() ? 0 : mVariables.count();
}

int FlashVariablesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

const FlashVariable *FlashVariablesModel::variableAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= mVariables.count() || index.column() > 1)
        return nullptr;
    return &mVariables.at(index.row());
}

FlashVariable *FlashVariablesModel::variableAt(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= mVariables.count() || index.column() > 1)
        return nullptr;
    // Points into the list itself, so it must not be kept across insertions or removals.
    return &mVariables[index.row()];
}

QVariant FlashVariablesModel::data(const QModelIndex &index, int role) const
{
    const FlashVariable *variable = variableAt(index);
    if (!variable)
        return QVariant();
    const bool nameColumn = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return nameColumn ? variable->effectiveName() : variable->effectiveValue();
    case Qt::DecorationRole:
        // An icon path with no file behind it yields no decoration instead of an empty icon.
        if (nameColumn && !variable->icon.isEmpty() && QFile::exists(variable->icon))
            return QIcon(variable->icon);
        return QVariant();
    case Qt::ToolTipRole:
    case Qt::WhatsThisRole:
        return variable->toolTip;
    default:
        return QVariant();
    }
}

bool FlashVariablesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    FlashVariable *variable = variableAt(index);
    if (!variable)
        return false;
    const QString text = value.toString();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == 1) {
            // Compared with the user's own value, not the effective one: with the default "5" and
            // no own value, entering "5" is a change and stores "5" as the user's value.
            if (text == variable->value)
                return false;
            variable->value = text;
        } else {
            // The typed text goes in as the default name of a probe, whose own name is empty, so
            // it is also the effective name that is looked up. Typing "my var" tests and stores
            // "my_var".
            const FlashVariable probe = normalized(FlashVariable(text, QString(), 0));
            // An emptied name is not tested: the row goes back to its
            // default name, which lookups then find on the first such row.
            if (!probe.defaultName.isEmpty() && nameExists(probe, index)) {
                emit showMessage(index, tr("This variable already exists."),
                                 tr("Choose another name."));
                return false;
            }
            variable->name = probe.defaultName;
        }
        break;
    case Qt::DecorationRole:
        if (text == variable->icon)
            return false;
        variable->icon = text;
        break;
    case Qt::ToolTipRole:
    case Qt::WhatsThisRole:
        if (text == variable->toolTip)
            return false;
        variable->toolTip = text;
        break;
    default:
        return false;
    }
    emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), 1));
    return true;
}

QVariant FlashVariablesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return section == 0 ? tr("Name") : tr("Value");
    if (role == Qt::DecorationRole)
        return QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool FlashVariablesModel::setHeaderData(int section, Qt::Orientation orientation,
                                        const QVariant &value, int role)
{
    return QAbstractTableModel::setHeaderData(section, orientation, value, role);
}

Qt::ItemFlags FlashVariablesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    const FlashVariable *variable = variableAt(index);
    if (!variable)
        return result;
    if (index.column() == 0) {
        if (variable->nameEditable)
            result |= Qt::ItemIsEditable;
    } else {
        // The row is selected through its name; the value cell always shows
        // its editor's face instead.
        result &= ~Qt::ItemIsSelectable;
        if (variable->valueEditable)
            result |= Qt::ItemIsEditable;
    }
    return result;
}

FlashVariable FlashVariablesModel::variable(const QModelIndex &index) const
{
    const FlashVariable *found = variableAt(index);
    // Callers such as the delegate can use the result without a null check.
    return found ? *found : FlashVariable(QString(), QString(), 0);
}

int FlashVariablesModel::rowOf(const FlashVariable &normalizedVariable) const
{
    // Uses FlashVariable's operator==, so the first row with the same effective name wins; icon,
    // value and type play no part. The argument must already be normalised, or "my var" would miss
    // the row "my_var".
    return mVariables.indexOf(normalizedVariable);
}

QModelIndex FlashVariablesModel::indexOf(const FlashVariable &variable) const
{
    const int row = rowOf(normalized(variable));
    return row < 0 ? QModelIndex() : index(row, 0);
}

bool FlashVariablesModel::nameExists(const FlashVariable &variable, const QModelIndex &ignored) const
{
    const QModelIndex found = indexOf(variable);
    if (!found.isValid())
        return false;
    // indexOf() returns column 0, so the ignored index must be in column 0 too for the two to
    // compare equal. With an invalid ignored index, any match counts.
    return !ignored.isValid() || ignored != found;
}

FlashVariable FlashVariablesModel::normalized(const FlashVariable &variable)
{
    FlashVariable result = variable;
    // Either name can be the effective one, so both are cleaned. Doing it again changes nothing,
    // since "_" is left alone.
    result.name = FlashVariable::normalizeName(result.name);
    result.defaultName = FlashVariable::normalizeName(result.defaultName);
    return result;
}

void FlashVariablesModel::setVariable(const FlashVariable &variable, bool notify)
{
    const FlashVariable copy = normalized(variable);
    const int row = rowOf(copy);
    if (row < 0) {
        const int count = mVariables.count();
        // Views must hear of the insertion before the list grows. Callers that pass false have to
        // announce the change themselves.
        if (notify)
            beginInsertRows(QModelIndex(), count, count);
        mVariables.append(copy);
        if (notify)
            endInsertRows();
        return;
    }
    // The effective value becomes the row's own value, so a default given by the caller counts as
    // well. The row's name, default value, icon, tool tip and type stay as they were.
    mVariables[row].value = copy.effectiveValue();
    if (notify) {
        const QModelIndex changed = index(row, 0);
        emit dataChanged(changed, changed);
    }
}

QModelIndex FlashVariablesModel::addVariable(const FlashVariable &variable)
{
    setVariable(variable, true);
    // Looked up afterwards because the name may have matched an earlier row instead of adding one.
    return indexOf(variable);
}

void FlashVariablesModel::mergeVariables(const QList<FlashVariable> &variables)
{
    // Row signals must not be sent inside a layout change, hence notify is false below. Known rows
    // keep their places and new ones go to the end, so persistent indexes need no remapping.
    emit layoutAboutToBeChanged();
    for (const FlashVariable &variable : variables)
        setVariable(variable, false);
    emit layoutChanged();
}

void FlashVariablesModel::setVariables(const QList<FlashVariable> &variables)
{
    clear();
    mergeVariables(variables);
}

void FlashVariablesModel::removeVariable(const FlashVariable &variable)
{
    const int row = rowOf(normalized(variable));
    if (row < 0)
        return;
    // The row is announced while it still exists, and the list changes only between the two calls.
    beginRemoveRows(QModelIndex(), row, row);
    mVariables.removeAt(row);
    endRemoveRows();
}

void FlashVariablesModel::removeVariables(const QList<FlashVariable> &variables)
{
    emit layoutAboutToBeChanged();
    // Where each row that was there before ends up: persistent indexes of
    // removed rows become invalid, the others follow their rows.
    QList<int> formerRows;
    for (int row = 0; row < mVariables.count(); ++row)
        formerRows.append(row);
    // Both lists lose the same position each time, so formerRows keeps the old row number of each
    // remaining row. Removing row 1 of 0 to 3 leaves 0, 2, 3, and the old row 2 is then found at
    // position 1.
    for (const FlashVariable &variable : variables) {
        const int row = rowOf(normalized(variable));
        if (row >= 0) {
            mVariables.removeAt(row);
            formerRows.removeAt(row);
        }
    }
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &index : before) {
        const int row = formerRows.indexOf(index.row());
        after.append(row < 0 ? QModelIndex() : this->index(row, index.column()));
    }
    // Has to happen before layoutChanged(), after which views rely on their persistent indexes
    // again.
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void FlashVariablesModel::clear()
{
    // With no rows the last row below would be -1, which is not a valid range to remove.
    if (mVariables.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, mVariables.count() - 1);
    mVariables.clear();
    endRemoveRows();
}

XmlMappingVector<FlashVarEntry>
FlashVariablesModel::toFlashVarDataList(const QList<FlashVariable> &variables)
{
    XmlMappingVector<FlashVarEntry> entries;
    // Only the effective name and value survive; icon, tool tip, type and edit permissions are not
    // part of an entry.
    for (const FlashVariable &variable : variables)
        entries.append(variable.toFlashVarData());
    return entries;
}

QList<FlashVariable>
FlashVariablesModel::fromFlashVarDataList(const XmlMappingVector<FlashVarEntry> &entries)
{
    QList<FlashVariable> variables;
    // The entry's texts become defaults and type 0 means plain text. Names are normalised once the
    // list goes through setVariables() or mergeVariables().
    for (const FlashVarEntry &entry : entries)
        variables.append(FlashVariable(entry.name(), entry.value(), 0));
    return variables;
}
