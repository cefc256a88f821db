/*
 * Holds the name and value pairs in one list and keeps attached views in step with it. Each change
 * in the number of rows is wrapped in the begin and end calls of QAbstractItemModel, with the list
 * altered between them; a change within a cell is announced by dataChanged instead. Code that
 * alters m_variables outside these pairs would leave views and selections with stale rows.
 */
#include "publishing/settings/emailvariablesmodel.h"

#include <algorithm>

EmailVariablesModel::EmailVariablesModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

EmailVariablesModel::~EmailVariablesModel() = default;

int EmailVariablesModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children; without the 0, a tree view would find the whole table again under a
    // cell.
    return parent.isValid() ? 0 : m_variables.size();
}

int EmailVariablesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant EmailVariablesModel::data(const QModelIndex &index, int role) const
{
    // One text serves all three roles, so an editor opens with what the cell shows.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return QVariant();
    // An invalid index has row -1 and ends here too.
    if (index.row() < 0 || index.row() >= m_variables.size())
        return QString();
    const Variable &variable = m_variables.at(index.row());
    return index.column() == 0 ? variable.first : variable.second;
}

bool EmailVariablesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Both text roles write the same string; any column but 0 means the value.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)
        || index.row() >= m_variables.size())
        return false;
    Variable &variable = m_variables[index.row()];
    (index.column() == 0 ? variable.first : variable.second) = value.toString();
    // Names each role that data() answers, since all of them show the new text.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
    return true;
}

QVariant EmailVariablesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return section == 0 ? tr("Variable") : tr("Value");
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags EmailVariablesModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    // Views open an editor only on cells with this flag.
    return index.isValid() ? base | Qt::ItemIsEditable : base;
}

bool EmailVariablesModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row >= m_variables.size() || count < 1)
        return false;
    // Cuts the range at the last row: with 5 rows, row 3 and count 10 give min(13, 5) - 1 = 4, so
    // rows 3 and 4 go. beginRemoveRows takes this last row as included, erase() takes an end one
    // past it.
    const int last = std::min(row + count, m_variables.size()) - 1;
    beginRemoveRows(QModelIndex(), row, last);
    m_variables.erase(m_variables.begin() + row, m_variables.begin() + last + 1);
    endRemoveRows();
    return true;
}

void EmailVariablesModel::addVariable(const Variable &variable)
{
    // The new row gets the old size as its number: with 3 rows it is row 3.
    beginInsertRows(QModelIndex(), m_variables.size(), m_variables.size());
    m_variables.append(variable);
    endInsertRows();
}

void EmailVariablesModel::setVariables(const QList<Variable> &list)
{
    // Views see a removal, then an insertion, so a selection doesn't survive.
    clear();
    // An empty list would announce rows 0 to -1, which is no valid range.
    if (list.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, list.size() - 1);
    m_variables = list;
    endInsertRows();
}

QList<EmailVariablesModel::Variable> EmailVariablesModel::variables() const
{
    return m_variables;
}

QStringList EmailVariablesModel::variableNames() const
{
    QStringList names;
    names.reserve(m_variables.size());
    for (const Variable &variable : m_variables)
        names << variable.first;
    return names;
}

void EmailVariablesModel::clear()
{
    if (m_variables.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_variables.size() - 1);
    m_variables.clear();
    endRemoveRows();
}

void EmailVariablesModel::removeVariable(const Variable &variable)
{
    // Name and value must both match, case included.
    const int row = m_variables.indexOf(variable);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_variables.removeAt(row);
    endRemoveRows();
}
