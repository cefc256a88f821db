#pragma once

#include "shop/look/psexposablepropertygrouplist.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPixmap>

class QWidget;

// One component's look as a two-column tree: a row per style group, below it
// a row per property; the name in column 0, the value in column 1. Only
// property values are editable. A property row carries the address of its
// group inside the model's content.
class PSExposablePropertyGroupListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // host is the parent and gives the base font of the cells.
    explicit PSExposablePropertyGroupListModel(QWidget *host);

    void setContent(const PSExposablePropertyGroupList &content);
    PSExposablePropertyGroupList content() const;
    void clear();

    // The group of a group row, the property of a property row; null when
    // the row is outside the content. Any other index is a programming error.
    PSExposablePropertyGroup *indexGroup(const QModelIndex &index) const;
    PSExposableProperty *indexProperty(const QModelIndex &index) const;

    // The 14 by 14 swatch of a colour, shared through the pixmap cache by
    // colour name (alpha left out).
    QPixmap pixmap(const QColor &colour) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void contentCleared();

private:
    bool isWithinRange(const QModelIndex &index) const;
    QFont baseFont() const;
    static QString translatedName(const QString &name);

    QWidget *m_host = nullptr;
    mutable PSExposablePropertyGroupList m_content;
    // Row of a group address, for parent(): views ask for parents often.
    mutable QHash<const PSExposablePropertyGroup *, int> m_rowCache;
};
