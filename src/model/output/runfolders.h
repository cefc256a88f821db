#pragma once

#include "core/foundation/containedfile.h"

#include <QMutex>
#include <QString>

// The folders a generation run reads and writes its files in, each resolved
// and opened once a run and then handed to every file (see ContainedFile):
// the site's folder, and the one its output is held to, which holds open
// each folder of the output it writes into. Asked from any of the run's
// threads.
class RunFolders
{
public:
    // The site's folder at root.
    ContainedFile::Folder site(const QString &root) const;
    // The folder the output at outputFolder is held to: the site's at root
    // where the output lies in it by name, as the program's preview and
    // publication folders do; an output folder elsewhere is its own, and is
    // made where it is missing.
    ContainedFile::Folder output(const QString &root, const QString &outputFolder) const;
    // The next run resolves its folders anew.
    void forget();

private:
    struct Resolved
    {
        QString path;
        ContainedFile::Folder folder;
        // For the output's: the site's and the output's folders it is for.
        QString root;
        QString output;
    };
    ContainedFile::Folder resolve(Resolved &resolved, const QString &path,
                                  ContainedFile::Folder::Subfolders subfolders) const;

    mutable QMutex m_mutex;
    mutable Resolved m_site;
    mutable Resolved m_output;
};
