#pragma once

#include "app/settings/projectsmodelentry.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The web spaces of the data folder, one row each: column 0 the recorded
// size with the folder picture, column 1 the name. The list is read again
// only by update(); the model never watches the disk.
class ProjectsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Lists the web spaces of the data folder in use.
    explicit ProjectsModel(QObject *parent = nullptr);
    ~ProjectsModel() override;

    QString rootFolder() const { return m_rootFolder; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The index in column of the row of entry; invalid when it is not listed.
    QModelIndex indexOf(const ProjectsModelEntry &entry, int column) const;
    // The entry of index's row; an empty entry for an index without one.
    ProjectsModelEntry entry(const QModelIndex &index) const;

    // The list picture, shared through the pixmap cache.
    static QPixmap folderPixmap();

public slots:
    // Reads the web spaces again. Nothing is reported when the same web
    // spaces are listed; otherwise the layout changes and persistent indexes
    // follow their web space (or become invalid when it is gone). When the
    // data folder in use has changed, the model lists the new one.
    void update();

private:
    QString m_rootFolder;
    QList<ProjectsModelEntry> m_entries;
};
