#pragma once

// Fuzz target over site backups: an archive a user restores. Shared with
// tst_fuzzcorpus, which replays its seeds.

#include "app/settings/backupmanager.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace FuzzTargets {

namespace Detail {

// Runs one pass of the backup worker on the calling thread; true when it
// reports success.
class BackupPass : public BackupManager
{
public:
    BackupPass(const QString &source, const QString &target, int mode)
        : BackupManager(source, target, mode, nullptr)
    {
        connect(this, &BackupManager::taskFinished, this, [this](bool ok) { m_ok = ok; });
    }

    bool runHere()
    {
        run();
        return m_ok;
    }

private:
    bool m_ok = false;
};

// Every entry below folder (ending with "/"): its path from there, "/" at
// the end of a folder, with a digest of a file's bytes; "link" for a
// symbolic link.
inline QMap<QString, QByteArray> folderEntries(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = path.mid(folder.size());
        if (info.isSymLink()) {
            entries.insert(name, QByteArrayLiteral("link"));
        } else if (info.isDir()) {
            entries.insert(name + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            entries.insert(name,
                           QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
        }
    }
    return entries;
}

} // namespace Detail

// Restores data as a backup archive into a new folder of work (ending with
// "/", emptied first). Nothing lands outside that folder and no link is
// made; a restored folder, backed up and restored again, gives the same
// files but the hidden ones, which backups leave out.
inline QString restoreBackup(const QString &work, const QByteArray &data)
{
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    const QString archive = work + QStringLiteral("backup.zip");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return QStringLiteral("the archive could not be written");
    }
    const QString restored = work + QStringLiteral("restored/");
    const bool ok = Detail::BackupPass(archive, restored, BackupManager::UnZip).runHere();

    const QMap<QString, QByteArray> entries = Detail::folderEntries(work);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.key() == QLatin1String("backup.zip") || it.key() == QLatin1String("restored/"))
            continue;
        if (!it.key().startsWith(QLatin1String("restored/")))
            return QStringLiteral("the restore wrote outside its folder: ") + it.key();
        if (it.value() == "link")
            return QStringLiteral("the restore made a link: ") + it.key();
    }
    if (!ok)
        return QString();

    const QString again = work + QStringLiteral("again.zip");
    if (!Detail::BackupPass(restored, again, BackupManager::Zip).runHere())
        return QString(); // names the file system refuses to list or read back
    const QString second = work + QStringLiteral("second/");
    if (!Detail::BackupPass(again, second, BackupManager::UnZip).runHere())
        return QStringLiteral("a backup of a restored folder does not restore");
    // The backup holds the folder under its own name. Folders come back
    // through the files they hold; hidden files are left out of backups.
    const QMap<QString, QByteArray> first = Detail::folderEntries(restored);
    QMap<QString, QByteArray> expected;
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        if (!it.key().endsWith(QLatin1Char('/'))
            && !(QLatin1Char('/') + it.key()).contains(QLatin1String("/.")))
            expected.insert(it.key(), it.value());
    }
    QMap<QString, QByteArray> found;
    const QMap<QString, QByteArray> secondEntries =
        Detail::folderEntries(second + QStringLiteral("restored/"));
    for (auto it = secondEntries.cbegin(); it != secondEntries.cend(); ++it) {
        if (!it.key().endsWith(QLatin1Char('/')))
            found.insert(it.key(), it.value());
    }
    if (found != expected)
        return QStringLiteral("a restored folder, backed up and restored, differs:\n")
               + QStringList(expected.keys()).join(QLatin1Char(' ')) + QStringLiteral("\n---\n")
               + QStringList(found.keys()).join(QLatin1Char(' '));
    return QString();
}

} // namespace FuzzTargets
