#include "model/output/runfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

ContainedFile::Folder RunFolders::resolve(Resolved &resolved, const QString &path,
                                          ContainedFile::Folder::Subfolders subfolders) const
{
    const QMutexLocker locker(&m_mutex);
    if (resolved.path != path || !resolved.folder.isValid())
        resolved = Resolved{path, ContainedFile::Folder(path, subfolders), QString(), QString()};
    return resolved.folder;
}

ContainedFile::Folder RunFolders::site(const QString &root) const
{
    return resolve(m_site, root, ContainedFile::Folder::Subfolders::OpenedForEachFile);
}

ContainedFile::Folder RunFolders::output(const QString &root, const QString &outputFolder) const
{
    {
        // Asked for every file the run writes: the same folders give the
        // same folder, resolved once.
        const QMutexLocker locker(&m_mutex);
        if (m_output.folder.isValid() && m_output.root == root && m_output.output == outputFolder)
            return m_output.folder;
    }
    const QString output = QDir::cleanPath(outputFolder);
    const bool inSite = !root.isEmpty() && output.startsWith(QDir::cleanPath(root) + QLatin1Char('/'));
    // An output folder of its own, outside any site, is made as it is.
    if (!inSite && !output.isEmpty() && !QFileInfo(output).isDir())
        QDir().mkpath(output);
    // The run writes thousands of files into a few folders of its output.
    const ContainedFile::Folder bound = resolve(m_output, inSite ? root : outputFolder,
                                                ContainedFile::Folder::Subfolders::HeldOpen);
    const QMutexLocker locker(&m_mutex);
    m_output.root = root;
    m_output.output = outputFolder;
    return bound;
}

void RunFolders::forget()
{
    const QMutexLocker locker(&m_mutex);
    m_site = Resolved();
    m_output = Resolved();
}
