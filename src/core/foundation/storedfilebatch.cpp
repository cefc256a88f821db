#include "core/foundation/storedfilebatch.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One sync of the file system that holds folder; false when it failed.
bool syncFileSystemOf(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    const bool synced = ::syncfs(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

StoredFileBatch::~StoredFileBatch()
{
    removeTemporaryFiles();
}

bool StoredFileBatch::add(const QString &path, const QByteArray &content, QString *error)
{
    const QFileInfo target(path);
    QFile file;
    // A hidden name beside the target: the renaming stays on one file system.
    for (int attempt = 0; attempt < 8 && !file.isOpen(); ++attempt) {
        file.setFileName(target.path() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.')
                         + QString::number(QRandomGenerator::global()->generate(), 36)
                         + QStringLiteral(".part"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
            && file.error() != QFileDevice::OpenError)
            break;
    }
    if (!file.isOpen()) {
        if (error)
            *error = file.errorString() + QStringLiteral(" (") + target.fileName() + QLatin1Char(')');
        return false;
    }
    // A short write (disk full, size limit) sets no error on the file.
    const bool written = file.write(content) == content.size() && file.flush();
    const QString reason = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        if (error)
            *error = (reason.isEmpty() ? QStringLiteral("write error") : reason)
                     + QStringLiteral(" (") + target.fileName() + QLatin1Char(')');
        file.remove();
        return false;
    }
    // The new form keeps the rights of the file it replaces.
    if (target.exists())
        file.setPermissions(target.permissions());
    m_files.append({path, file.fileName()});
    return true;
}

bool StoredFileBatch::commit(QStringList *failed)
{
    QSet<QString> folders;
    for (const File &file : qAsConst(m_files))
        folders.insert(QFileInfo(file.temporary).path());
    // Files of one folder share one file system: one sync for all of them.
    QSet<dev_t> synced;
    bool durable = true;
    for (const QString &folder : qAsConst(folders)) {
        struct stat status;
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
            durable = false;
            break;
        }
        if (synced.contains(status.st_dev))
            continue;
        if (!syncFileSystemOf(folder)) {
            durable = false;
            break;
        }
        synced.insert(status.st_dev);
    }

    bool all = true;
    for (File &file : m_files) {
        // rename() replaces the target in one step.
        if (durable
            && std::rename(QFile::encodeName(file.temporary).constData(),
                           QFile::encodeName(file.target).constData())
                   == 0) {
            file.temporary.clear();
            continue;
        }
        all = false;
        if (failed)
            failed->append(file.target);
    }
    removeTemporaryFiles();
    m_files.clear();
    return all;
}

void StoredFileBatch::removeTemporaryFiles()
{
    for (const File &file : qAsConst(m_files)) {
        if (!file.temporary.isEmpty())
            QFile::remove(file.temporary);
    }
}
