#pragma once

#include <QString>
#include <QStringList>

// A generation run's output folder once the site is built: what the
// site's files weigh, the files that are no part of the site any more, and
// the files that hold a secret.
class OutputFolderCleanup
{
public:
    // outputFolder ends with "/"; the files pages link to are published
    // from linkedFilesFolder, the site's own.
    OutputFolderCleanup(const QString &outputFolder, const QString &linkedFilesFolder);

    // What removeStrayFiles() did and found.
    struct StrayFiles
    {
        // The names removed, in name order.
        QStringList removed;
        // The folders deeper than MaxFolderDepth, left as they are.
        QStringList tooDeep;
        // The size of the generated files, as sizeOf() gives it (but for
        // what lies in the folders too deep).
        qint64 generatedSize = 0;
    };

    // The total size in bytes of the generated files.
    qint64 sizeOf(const QStringList &generatedFiles) const;
    // Removes from the output folder every file but the generated files
    // and the run's own records (the folder's synchronisation status, the
    // shop's configuration), then the folders left empty but the output
    // folder itself. A link to a file goes as a link; a link to a folder,
    // what any link leads to, a folder whose name starts with a dot and any
    // file of another kind (a pipe) stay. Folders deeper than
    // MaxFolderDepth are left as they are. The same walk weighs the files
    // it keeps. False, with nothing removed, when the folder is not a
    // site's output folder.
    bool removeStrayFiles(const QStringList &generatedFiles, StrayFiles *result) const;
    // The generated files that hold a secret or a digest (the site's PHP
    // settings, the gate, the password list) are readable by their owner
    // only in the output folder: their writers make them so, and a file
    // left from a run that did not is made so here, without a change to
    // any other name of it (a hard link gets a copy of its own) and never
    // through a link. The publication gives the server's copy the mode the
    // server needs. Returns the names that could not be made so.
    QStringList keepSecretsToOwner() const;

    // The folders below the output folder that the clean-up enters.
    static constexpr int MaxFolderDepth = 64;

    // Whether folder (a path of a folder) is a site's "$preview" or
    // "$distant" folder: named so, in a folder holding "web_project.xml".
    static bool isSiteOutputFolder(const QString &folder);

private:
    // The size of the generated files published from the site's resources.
    qint64 linkedFilesSize(const QStringList &generatedFiles) const;

    QString m_outputFolder;
    QString m_linkedFilesFolder;
};
