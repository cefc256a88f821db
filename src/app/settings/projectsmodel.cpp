#include "app/settings/projectsmodel.h"

#include "model/settings/applicationsettings.h"

#include <QDir>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

namespace {
const QString FolderPixmapPath = QStringLiteral(":/mod_welcome_dialog/folder.png");
}

ProjectsModel::ProjectsModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_rootFolder(ApplicationSettings::instance().dataFolder())
{
    update();
}

ProjectsModel::~ProjectsModel() = default;

int ProjectsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

int ProjectsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ProjectsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size() || index.column() > 1)
        return {};
    const ProjectsModelEntry &entry = m_entries.at(index.row());
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? QVariant(qlonglong(entry.infos.size())) : QVariant(entry.name);
    if (role == Qt::DecorationRole && index.column() == 0)
        return folderPixmap();
    return {};
}

QModelIndex ProjectsModel::indexOf(const ProjectsModelEntry &entry, int column) const
{
    const int row = m_entries.indexOf(entry);
    return row < 0 ? QModelIndex() : index(row, column);
}

ProjectsModelEntry ProjectsModel::entry(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_entries.size())
        return {};
    return m_entries.at(index.row());
}

QPixmap ProjectsModel::folderPixmap()
{
    QPixmap pixmap;
    if (!QPixmapCache::find(FolderPixmapPath, &pixmap)) {
        pixmap.load(FolderPixmapPath);
        QPixmapCache::insert(FolderPixmapPath, pixmap);
    }
    return pixmap;
}

void ProjectsModel::update()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    const QString rootFolder = settings.dataFolder();
    const QStringList names = settings.webSpaceNames();

    QList<ProjectsModelEntry> entries;
    for (const QString &name : names) {
        const QString path = QDir::toNativeSeparators(
            QDir::cleanPath(QStringLiteral("%1/%2/user.xml").arg(rootFolder, name)));
        const ProjectsModelEntry entry{QFileInfo(path)};
        if (!entries.contains(entry))
            entries << entry;
    }
    std::stable_sort(entries.begin(), entries.end());

    if (rootFolder == m_rootFolder && entries == m_entries)
        return;

    emit layoutAboutToBeChanged();
    m_rootFolder = rootFolder;
    const QList<ProjectsModelEntry> previous = m_entries;
    m_entries = entries;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from) {
        const int row = index.row() < previous.size() ? m_entries.indexOf(previous.at(index.row()))
                                                       : -1;
        to << (row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    changePersistentIndexList(from, to);
    emit layoutChanged();
}
