#pragma once

#include "model/site/webprojectinfos.h"

#include <QFileInfo>
#include <QString>

// One web space of the chooser's list: where its "user.xml" lies (the file
// need not exist), its name and its "lastModified.info" record.
class ProjectsModelEntry
{
public:
    ProjectsModelEntry() = default;
    explicit ProjectsModelEntry(const QFileInfo &settingsFile);

    // Entries are the same web space when they name the same file; a size or
    // date read later does not count. Two missing files are the same only
    // at the same path (their canonical paths, both empty, tell nothing).
    bool operator==(const ProjectsModelEntry &other) const;
    bool operator!=(const ProjectsModelEntry &other) const { return !(*this == other); }
    // By name, letter case aside; names that differ only in case keep a fixed
    // order, so that two such web spaces never swap places.
    bool operator<(const ProjectsModelEntry &other) const;

    QFileInfo fileInfo;
    QString name;
    WebProjectInfos infos;
};
