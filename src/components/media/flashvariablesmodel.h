#pragma once

#include "components/media/flashvariable.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/legacy/flashvarentry.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of the Flash variables editor: one FlashVariable per row, its
// name in column 0 and its value in column 1. Names are normalised on every
// way in, and a row is identified by its effective name: a typed name that
// another row already shows is refused and reported through showMessage().
// Rows keep the order in which they came; the model never sorts them.
class FlashVariablesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FlashVariablesModel(QObject *parent = nullptr);
    ~FlashVariablesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Column 1: the user's own value. Column 0: the normalised name,
    // refused when another row shows it; an empty text puts the row back on
    // its default name. Decoration and tool tip roles set the icon and the
    // tool tip. True with dataChanged() for the whole row when something
    // changed.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // Names are editable when the variable allows it; values are never
    // selectable and editable when the variable allows it.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Null for an index that names no variable.
    const FlashVariable *variableAt(const QModelIndex &index) const;
    FlashVariable *variableAt(const QModelIndex &index);
    // A copy of the row's variable; an empty untyped one for no row.
    FlashVariable variable(const QModelIndex &index) const;
    // Column 0 of the first row named like the normalised variable.
    QModelIndex indexOf(const FlashVariable &variable) const;
    // Another row than ignored shows the variable's name.
    bool nameExists(const FlashVariable &variable, const QModelIndex &ignored) const;
    static FlashVariable normalized(const FlashVariable &variable);
    QList<FlashVariable> variables() const { return mVariables; }

    // A new name becomes a new last row, with every field the caller set; a
    // known name only takes over the given effective value.
    void setVariable(const FlashVariable &variable, bool notify = true);
    QModelIndex addVariable(const FlashVariable &variable);
    // setVariable() for each, inside one layout change.
    void mergeVariables(const QList<FlashVariable> &variables);
    void setVariables(const QList<FlashVariable> &variables);
    void removeVariable(const FlashVariable &variable);
    void removeVariables(const QList<FlashVariable> &variables);
    void clear();

    static XmlMappingVector<FlashVarEntry> toFlashVarDataList(const QList<FlashVariable> &variables);
    // Untyped variables, not yet normalised.
    static QList<FlashVariable> fromFlashVarDataList(const XmlMappingVector<FlashVarEntry> &entries);

signals:
    void showMessage(const QModelIndex &index, const QString &title, const QString &text);

private:
    int rowOf(const FlashVariable &normalizedVariable) const;

    QList<FlashVariable> mVariables;
};
