/*
 * Keeps an ordered list of product ids and answers views with names and pictures looked up on
 * demand for the current language. Replies from the synchroniser end in one dataChanged over the
 * whole list, which makes the views call data() again. Edits announce their row or layout change
 * to the views and then emit changed(); replacing the list is a clear followed by an append, so
 * changed() can come twice. Comparing and finding products looks at the id alone.
 */
#include "shop/components/prestashopproductmodel.h"

#include "shop/components/prestashopsynchronizer.h"

#include <QPixmap>
#include <QSet>

#include <QVector>

#include <algorithm>
#include <numeric>

namespace {

// QModelIndex orders by row before column, so a selection made in whatever order comes out from
// top to bottom. Moving and removing both depend on this.
QModelIndexList sortedIndexes(const QModelIndexList &indexes)
{
    QModelIndexList sorted = indexes;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace

PrestaShopProductModel::ProductDetails::ProductDetails(int id, const QString &name,
                                                       const QString &url)
    : Product(id)
    , name(name)
    , url(url)
{
}

PrestaShopProductModel::ProductDetails::~ProductDetails() = default;

QVariant PrestaShopProductModel::ProductDetails::toVariant() const
{
    return QVariantMap{{QStringLiteral("id"), id()},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("url"), url}};
}

void PrestaShopProductModel::ProductDetails::fromVariant(const QVariant &value)
{
    if (value.type() != QVariant::Map)
        return;
    const QVariantMap map = value.toMap();
    mId = map.value(QStringLiteral("id")).toInt();
    name = map.value(QStringLiteral("name")).toString();
    url = map.value(QStringLiteral("url")).toString();
}

PrestaShopProductModel::PrestaShopProductModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

PrestaShopProductModel::~PrestaShopProductModel() = default;

int PrestaShopProductModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mProducts.size();
}

int PrestaShopProductModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant PrestaShopProductModel::data(const QModelIndex &index, int role) const
{
    // The id role still yields a number here, -1, which is also the id of a default Product.
    if (!index.isValid())
        return role == Qt::UserRole ? QVariant(-1) : QVariant();

    const int id = product(index).id();
    // Asked on every call: the synchroniser's hash and pixmap cache are the
    // only caches, so a late reply shows at the next repaint.
    const ProductDetails details = mSynchronizer ? mSynchronizer->product(mLanguage, id)
                                                 : ProductDetails(id, QString(), QString());
    const QPixmap picture = mSynchronizer ? mSynchronizer->image(mLanguage, id)
                                          : PrestaShopSynchronizer::notAvailablePicture();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Until a name has arrived, or without a synchroniser, product 7 shows as "Product #7".
        return details.name.isEmpty() ? tr("Product #%1").arg(details.id()) : details.name;
    case Qt::DecorationRole:
        return picture;
    case Qt::UserRole:
        return details.id();
    default:
        return QVariant();
    }
}

void PrestaShopProductModel::setSynchronizer(PrestaShopSynchronizer *synchronizer)
{
    if (mSynchronizer == synchronizer)
        return;
    // The pointer is a QPointer: if the old synchroniser was destroyed it is null here, and Qt has
    // already dropped its connections. A living one must be disconnected, or its replies would go
    // on refreshing this model.
    if (mSynchronizer) {
        disconnect(mSynchronizer, QOverload<const QString &>::of(&PrestaShopSynchronizer::productsReceived),
                   this, &PrestaShopProductModel::updateData);
        disconnect(mSynchronizer, QOverload<const QString &>::of(&PrestaShopSynchronizer::imageReceived),
                   this, &PrestaShopProductModel::updateData);
    }
    mSynchronizer = synchronizer;
    if (mSynchronizer) {
        // The one-argument overload carries a language, which updateData() does not take, so
        // replies for other languages refresh the rows too.
        connect(mSynchronizer, QOverload<const QString &>::of(&PrestaShopSynchronizer::productsReceived),
                this, &PrestaShopProductModel::updateData);
        connect(mSynchronizer, QOverload<const QString &>::of(&PrestaShopSynchronizer::imageReceived),
                this, &PrestaShopProductModel::updateData);
    }
}

PrestaShopSynchronizer *PrestaShopProductModel::synchronizer() const
{
    return mSynchronizer;
}

void PrestaShopProductModel::setLanguage(const QString &language)
{
    if (language == mLanguage)
        return;
    // Must be stored before the signal, because views answer it by calling data(), which reads the
    // language.
    mLanguage = language;
    emitAllDataChanged();
}

QString PrestaShopProductModel::language() const
{
    return mLanguage;
}

PrestaShopProductModel::Product::List PrestaShopProductModel::products() const
{
    return mProducts;
}

PrestaShopProductModel::Product PrestaShopProductModel::product(const QModelIndex &index) const
{
    // An invalid index has row -1, for which value() returns a default Product instead of
    // asserting.
    return mProducts.value(index.row());
}

PrestaShopProductModel::Product::List
PrestaShopProductModel::productsAt(const QModelIndexList &indexes) const
{
    Product::List found;
    for (const QModelIndex &index : indexes)
        found.append(product(index));
    return found;
}

QModelIndex PrestaShopProductModel::index(const Product &product, int column) const
{
    const int row = mProducts.indexOf(product);
    return row < 0 ? QModelIndex() : index(row, column);
}

void PrestaShopProductModel::setProducts(const Product::List &products)
{
    clear();
    append(products);
}

void PrestaShopProductModel::append(const Product::List &products)
{
    // Holds just the ids present before the call and is not extended below: with 3 and 5 listed,
    // appending 5, 8, 8 adds 8 twice.
    QSet<QString> listed;
    for (const Product &product : qAsConst(mProducts))
        listed.insert(QString::number(product.id()));
    Product::List kept;
    for (const Product &product : products) {
        if (!listed.contains(QString::number(product.id())))
            kept.append(product);
    }
    if (kept.isEmpty())
        return;
    const int count = mProducts.size();
    // The last row is inclusive: two new products after three existing ones take rows 3 to 4.
    beginInsertRows(QModelIndex(), count, count + kept.size() - 1);
    mProducts += kept;
    endInsertRows();
    emit changed();
}

void PrestaShopProductModel::append(const Product &product)
{
    append(Product::List{product});
}

void PrestaShopProductModel::clear()
{
    // An empty list would otherwise announce the removal of rows 0 to -1.
    if (mProducts.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, mProducts.size() - 1);
    mProducts.clear();
    endRemoveRows();
    emit changed();
}

void PrestaShopProductModel::moveUp(const QModelIndexList &indexes)
{
    move(indexes, Direction::Up);
}

void PrestaShopProductModel::moveUp(const QModelIndex &index)
{
    moveUp(QModelIndexList{index});
}

void PrestaShopProductModel::moveDown(const QModelIndexList &indexes)
{
    move(indexes, Direction::Down);
}

void PrestaShopProductModel::moveDown(const QModelIndex &index)
{
    moveDown(QModelIndexList{index});
}

void PrestaShopProductModel::move(const QModelIndexList &indexes, Direction direction)
{
    if (indexes.isEmpty())
        return;
    QModelIndexList sorted = sortedIndexes(indexes);
    // The row nearest the edge being moved towards has to go first. Moving rows 1 and 2 of A B C D
    // down takes C, then B, and gives A D B C; from the top, B would be moved twice and C not as
    // intended.
    if (direction == Direction::Down)
        std::reverse(sorted.begin(), sorted.end());

    // Has to precede any change to the list, since views and selection models record their
    // positions on this signal.
    emit layoutAboutToBeChanged();
    // order[newRow] = oldRow, so that persistent indexes follow their rows,
    // including the rows that other moves pushed aside.
    QVector<int> order(mProducts.size());
    std::iota(order.begin(), order.end(), 0);
    const int step = direction == Direction::Up ? -1 : 1;
    for (const QModelIndex &index : qAsConst(sorted)) {
        const int row = index.row();
        const int target = row + step;
        // A row that would leave the list stays where it is.
        if (row < 0 || row >= mProducts.size() || target < 0 || target >= mProducts.size())
            continue;
        // Both lists get the same move, so order keeps describing mProducts even when some rows
        // are skipped.
        mProducts.move(row, target);
        order.move(row, target);
    }
    // Turns order round to give the new row for an old one. In the A B C D example order is 0, 3,
    // 1, 2, so newRowOf is 0, 2, 3, 1 and an index on B goes from row 1 to row 2.
    QVector<int> newRowOf(order.size());
    for (int row = 0; row < order.size(); ++row)
        newRowOf[order.at(row)] = row;

    // Read only after layoutAboutToBeChanged(), so that persistent indexes which listeners create
    // in answer to it are included.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &index : before) {
        after.append(index.isValid() && index.row() < newRowOf.size()
                         ? createIndex(newRowOf.at(index.row()), index.column())
                         : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
    emit changed();
}

void PrestaShopProductModel::remove(const QModelIndexList &indexes)
{
    if (indexes.isEmpty())
        return;
    const QModelIndexList sorted = sortedIndexes(indexes);
    emit layoutAboutToBeChanged();
    // Goes from the bottom up so that a removal does not shift rows still to be removed: for rows
    // 1 and 3, row 3 goes first and row 1 keeps its number.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        const int row = it->row();
        if (row >= 0 && row < mProducts.size())
            mProducts.removeAt(row);
    }
    // Every persistent index becomes invalid, also those of rows that stay, so views keep neither
    // selection nor current row across a removal.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i)
        after.append(QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged();
    emit changed();
}

void PrestaShopProductModel::remove(const QModelIndex &index)
{
    remove(QModelIndexList{index});
}

QStringList PrestaShopProductModel::toStringList(const Product::List &products)
{
    QStringList ids;
    for (const Product &product : products)
        ids.append(QString::number(product.id()));
    return ids;
}

PrestaShopProductModel::Product::List PrestaShopProductModel::fromStringList(const QStringList &ids)
{
    Product::List products;
    for (const QString &id : ids)
        products.append(Product(id.toInt(nullptr, 10)));
    return products;
}

void PrestaShopProductModel::updateData()
{
    emitAllDataChanged();
}

void PrestaShopProductModel::emitAllDataChanged()
{
    // With no rows there is no valid first or last index to report.
    if (mProducts.isEmpty())
        return;
    // Without a list of roles the signal stands for all of them, so names and pictures are both
    // fetched again.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
