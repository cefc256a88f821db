#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The mail header variables of a web space as a two-column table: the
// header name in column 0, its value in column 1. The owner fills it with
// setVariables() and reads it back with variables(); names are neither
// checked for form nor for uniqueness.
class EmailVariablesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Variable = QPair<QString, QString>;

    explicit EmailVariablesModel(QObject *parent = nullptr);
    ~EmailVariablesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // A row that does not exist reads as an empty text.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Removes the existing rows of the range; false when row itself does
    // not exist.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    void addVariable(const Variable &variable);
    // Replaces every row by those of list.
    void setVariables(const QList<Variable> &list);
    QList<Variable> variables() const;
    QStringList variableNames() const;
    void clear();
    // Removes the first row with that name and value.
    void removeVariable(const Variable &variable);

private:
    QList<Variable> m_variables;
};
