/*
 * Presents a shop component's style groups as a two-level tree with a name and a value column. A
 * group row's index has no internal pointer, while a property's index carries the address of its
 * group and its own position as the row; nearly every method tells the two apart by that pointer.
 * Since indexes hold addresses, the groups must not move while the content is shown, which is why
 * setContent and content both force separate copies. A row cache turns addresses back into group
 * rows and has to be emptied whenever the content is replaced.
 */
#include "shop/look/psexposablepropertygrouplistmodel.h"

#include "model/site/webproject.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QPixmapCache>
#include <QWidget>

PSExposablePropertyGroupListModel::PSExposablePropertyGroupListModel(QWidget *host)
    : QAbstractItemModel(host)
    , m_host(host)
{
}

void PSExposablePropertyGroupListModel::setContent(const PSExposablePropertyGroupList &content)
{
    // The old rows are removed in a step of their own, so views drop their old indexes before new
    // groups arrive. Empty content stops after that, because there is no row range to announce.
    clear();
    if (content.count() <= 0)
        return;
    // The last row is inclusive: two groups are announced as rows 0 to 1.
    beginInsertRows(QModelIndex(), 0, content.count() - 1);
    m_content = content;
    // Indexes carry group addresses: the model's groups are its own from
    // now on, so that no later copy moves them.
    m_content.at(0);
    // A new group may lie at an address an old one had, so cached rows must not outlive the
    // content.
    m_rowCache.clear();
    endInsertRows();
}

PSExposablePropertyGroupList PSExposablePropertyGroupListModel::content() const
{
    PSExposablePropertyGroupList copy = m_content;
    // The copy takes groups of its own, so the model's stay where indexes
    // point.
    copy.at(0);
    return copy;
}

void PSExposablePropertyGroupListModel::clear()
{
    const int rows = rowCount();
    if (rows <= 0)
        return;
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    m_content = PSExposablePropertyGroupList();
    m_rowCache.clear();
    endRemoveRows();
    // Sent only when there were rows to remove, and after the removal is complete. Replacing
    // existing content through setContent sends it too.
    emit contentCleared();
}

PSExposablePropertyGroup *PSExposablePropertyGroupListModel::indexGroup(
    const QModelIndex &index) const
{
    // qFatal ends the program, so callers must make sure beforehand that the index is a group row.
    if (!index.isValid() || index.internalPointer())
        qFatal("%s: Invalid index", Q_FUNC_INFO);
    return m_content.at(index.row());
}

PSExposableProperty *PSExposablePropertyGroupListModel::indexProperty(
    const QModelIndex &index) const
{
    if (!index.isValid() || !index.internalPointer())
        qFatal("%s: Invalid index", Q_FUNC_INFO);
    // The index's row is only a position within its group, so the group has to be found first. The
    // result is null when the group or the position no longer exists.
    const QModelIndex groupIndex = parent(index);
    PSExposablePropertyGroup *group = groupIndex.isValid() ? indexGroup(groupIndex) : nullptr;
    return group ? group->at(index.row()) : nullptr;
}

QPixmap PSExposablePropertyGroupListModel::pixmap(const QColor &colour) const
{
    // The pixmap cache is shared by the whole application; the suffix keeps these keys apart from
    // others. An invalid colour has a key of its own and gets a transparent swatch.
    const QString key = QStringLiteral("%1-PSExposablePropertyGroupListModel::pixmap")
                            .arg(colour.isValid() ? colour.name() : QStringLiteral("invalid"));
    QPixmap swatch;
    if (QPixmapCache::find(key, &swatch))
        return swatch;
    swatch = QPixmap(14, 14);
    swatch.fill(colour.isValid() ? colour : QColor(Qt::transparent));
    // A failed insert costs only the caching; the swatch is still returned and is drawn anew next
    // time.
    if (!QPixmapCache::insert(key, swatch))
        qWarning("%s: Can not cache pixmap %s", Q_FUNC_INFO, qPrintable(key));
    return swatch;
}

// Works together with rowCount, which calls back here for a valid parent. The recursion ends at
// the group row, whose own parent is invalid and whose row is compared with the number of groups.
bool PSExposablePropertyGroupListModel::isWithinRange(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return false;
    const QModelIndex parentIndex = parent(index);
    return index.row() < rowCount(parentIndex) && index.column() < columnCount(parentIndex);
}

QModelIndex PSExposablePropertyGroupListModel::index(int row, int column,
                                                     const QModelIndex &parent) const
{
    if (!parent.isValid()) {
        if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
            return QModelIndex();
        return createIndex(row, column);
    }
    if (!parent.internalPointer()) {
        // The group's address goes into the index so that parent() can find the way back from a
        // property to its group.
        PSExposablePropertyGroup *group = indexGroup(parent);
        return createIndex(row, column, group);
    }
    return createIndex(row, column);
}

QModelIndex PSExposablePropertyGroupListModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || !index.internalPointer())
        return QModelIndex();
    const auto *group = static_cast<const PSExposablePropertyGroup *>(index.internalPointer());
    // The cache starts empty after a content change and fills as groups are asked for; -1 stands
    // for a group whose row is not known.
    int row = m_rowCache.value(group, -1);
    if (row < 0) {
        // The address may be out of date (the content was copied and then
        // changed): the group is found again by its content.
        for (int i = 0; i < m_content.count(); ++i) {
            if (m_content.value(i) == *group) {
                row = i;
                break;
            }
        }
        m_rowCache.insert(group, row);
    }
    // Parents are given in column 0, the column that carries children by Qt convention. For a
    // property of the cart's "buyButton", the second group, this is row 1, column 0.
    return row < 0 ? QModelIndex() : createIndex(row, 0);
}

int PSExposablePropertyGroupListModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_content.count();
    if (!isWithinRange(parent))
        return 0;
    if (!parent.internalPointer()) {
        const PSExposablePropertyGroup *group = m_content.at(parent.row());
        return group ? group->count() : 0;
    }
    // Properties are leaves.
    return 0;
}

int PSExposablePropertyGroupListModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QString PSExposablePropertyGroupListModel::translatedName(const QString &name)
{
    // Qt returns the source text when it has no translation, so names and values unknown to the
    // translator show unchanged.
    return QCoreApplication::translate("PSExposablePropertyGroupList", name.toUtf8().constData());
}

QFont PSExposablePropertyGroupListModel::baseFont() const
{
    return m_host ? m_host->font() : QApplication::font();
}

QVariant PSExposablePropertyGroupListModel::data(const QModelIndex &index, int role) const
{
    // Views may ask with an index whose row has gone since; the range test comes before any group
    // or property is looked up.
    if (!isWithinRange(index))
        return QVariant();
    const bool groupRow = !index.internalPointer();
    const bool nameColumn = index.column() == 0;

    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (groupRow)
            return nameColumn ? QVariant(translatedName(indexGroup(index)->name())) : QVariant();
        if (const PSExposableProperty *property = indexProperty(index))
            return translatedName(nameColumn ? property->name() : property->displayText());
        return QVariant();
    case Qt::DecorationRole: {
        if (groupRow || nameColumn)
            return QVariant();
        const PSExposableProperty *property = indexProperty(index);
        if (!property)
            return QVariant();
        if (property->type() == PSExposableProperty::TypeColor) {
            // A value that holds no colour converts to an invalid QColor and so shows the
            // transparent swatch.
            return QIcon(pixmap(property->value().value<QColor>()));
        }
        if (property->type() == PSExposableProperty::TypeImage) {
            // An image value is taken relative to the open project's images folder: "cart.png"
            // under "/site/images" gives "/site/images/cart.png".
            const WebProject *project = WebProject::currentIfOpen();
            const QString folder = project ? project->projectContext().imagesFolder() : QString();
            return QIcon(QDir::cleanPath(
                QStringLiteral("%1/%2").arg(folder, property->value().toString())));
        }
        return QVariant();
    }
    case Qt::EditRole:
        if (groupRow || nameColumn)
            return QVariant();
        // Text for every type. The delegate's typed editors read the property itself, so this
        // serves the base class editors.
        if (const PSExposableProperty *property = indexProperty(index))
            return property->value().toString();
        return QVariant();
    case Qt::FontRole: {
        QFont font = baseFont();
        if (groupRow)
            font.setWeight(QFont::Bold);
        else if (nameColumn)
            font.setItalic(true);
        return font;
    }
    case Qt::BackgroundRole:
        return groupRow ? QVariant(QColor(QStringLiteral("#bfbfbf"))) : QVariant();
    case Qt::ForegroundRole:
        return groupRow ? QVariant(QColor(QStringLiteral("#ffffff"))) : QVariant();
    default:
        return QVariant();
    }
}

bool PSExposablePropertyGroupListModel::setData(const QModelIndex &index, const QVariant &value,
                                                int role)
{
    if (!isWithinRange(index))
        return false;
    // Only the value column of a property row can be written. The value is kept as given, without
    // conversion to the property's type, so the caller has to supply a fitting one.
    if (role == Qt::EditRole && index.internalPointer() && index.column() == 1) {
        PSExposableProperty *property = indexProperty(index);
        if (!property)
            return false;
        property->setValue(value);
        // Sent even when the new value equals the old one.
        emit dataChanged(index, index);
        return true;
    }
    return QAbstractItemModel::setData(index, value, role);
}

QVariant PSExposablePropertyGroupListModel::headerData(int section, Qt::Orientation orientation,
                                                       int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section == 0)
            return tr("Property");
        if (section == 1)
            return tr("Value");
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags PSExposablePropertyGroupListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractItemModel::flags(index);
    // A valid parent marks a property row, so group rows and names stay read-only.
    if (index.isValid() && parent(index).isValid() && index.column() == 1)
        result |= Qt::ItemIsEditable;
    return result;
}
