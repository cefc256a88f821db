#include "model/output/outputfoldercleanup.h"

#include "core/foundation/storedfilewriter.h"
#include "model/output/protectedpagesgate.h"
#include "model/settings/applicationsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SynchronizationFileName = QStringLiteral("brennmark_synchronization.xml");
const QString ShopConfigFileName = QStringLiteral("_.config.php");

// Names of the generated files published from the site's resources, not
// from the output folder.
QString linkedFilesPrefix()
{
    return ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
}

// One walk over the output folder that removes the stray files and the
// folders they leave empty, and weighs the generated files it keeps.
// Folders are opened relative to the one above and never through a link,
// so that nothing outside the output folder is reached, whatever is put in
// it meanwhile.
class StrayFileWalk
{
public:
    StrayFileWalk(const QSet<QString> &generated, OutputFolderCleanup::StrayFiles *result)
        : m_generated(generated)
        , m_linkedFilesPrefix(linkedFilesPrefix())
        , m_result(result)
    {
    }

    // Cleans the folder open at descriptor (taken over), whose names start
    // with prefix, depth folders below the output folder; its folders are
    // removed once empty when removable. Whether nothing is left in it.
    bool clean(int descriptor, const QString &prefix, int depth, bool removable)
    {
        DIR *listing = ::fdopendir(descriptor);
        if (!listing) {
            ::close(descriptor);
            return false;
        }
        const int folder = ::dirfd(listing);
        bool empty = true;
        while (const dirent *entry = ::readdir(listing)) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            if (!cleanEntry(folder, name, entry->d_type, prefix, depth, removable))
                empty = false;
        }
        ::closedir(listing);
        return empty;
    }

private:
    // Whether the entry is gone.
    bool cleanEntry(int folder, const char *name, unsigned char type, const QString &prefix,
                    int depth, bool removable)
    {
        struct stat info;
        // Some file systems leave the kind out of their listing.
        if (type == DT_UNKNOWN) {
            if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                return false;
            type = IFTODT(info.st_mode);
        }
        const QString path = prefix + QFile::decodeName(name);
        if (type == DT_DIR) {
            if (depth >= OutputFolderCleanup::MaxFolderDepth) {
                m_result->tooDeep.append(path);
                return false;
            }
            const int sub =
                ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0)
                return false;
            // A folder whose name starts with a dot is no page's: it stays,
            // with the folders in it; only its stray files go.
            const bool subRemovable = removable && name[0] != '.';
            return clean(sub, path + QLatin1Char('/'), depth + 1, subRemovable) && subRemovable
                   && ::unlinkat(folder, name, AT_REMOVEDIR) == 0;
        }
        // A link counts as what it leads to: one to a file goes as a link.
        if (type != DT_REG && type != DT_LNK)
            return false;
        const bool followed = ::fstatat(folder, name, &info, 0) == 0;
        if (!followed || !S_ISREG(info.st_mode))
            return false;
        if (m_generated.contains(path)) {
            // A copy of a file published from the site's resources weighs
            // nothing here: the file in the resources is weighed.
            if (!path.startsWith(m_linkedFilesPrefix))
                m_result->generatedSize += info.st_size;
            return false;
        }
        if (prefix.isEmpty() && (path == SynchronizationFileName || path == ShopConfigFileName))
            return false;
        m_result->removed.append(path);
        return ::unlinkat(folder, name, 0) == 0;
    }

    const QSet<QString> &m_generated;
    const QString m_linkedFilesPrefix;
    OutputFolderCleanup::StrayFiles *const m_result;
};

// Sorts names as a walk would list them with every folder's entries in
// name order, whatever their case: folder by folder, a folder's files at
// its place among its neighbours' names.
void sortAsListed(QStringList &names)
{
    struct Key
    {
        QStringList parts;
        QString name;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(names.size()));
    for (const QString &name : qAsConst(names))
        keys.push_back({name.toLower().split(QLatin1Char('/')), name});
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        const int common = qMin(a.parts.size(), b.parts.size());
        for (int i = 0; i < common; ++i) {
            const int order = a.parts.at(i).compare(b.parts.at(i));
            if (order != 0)
                return order < 0;
        }
        if (a.parts.size() != b.parts.size())
            return a.parts.size() < b.parts.size();
        return a.name < b.name;
    });
    names.clear();
    for (const Key &key : keys)
        names.append(key.name);
}

// Far more than the settings, the gate or a password list ever hold.
constexpr qint64 MaxSecretFileSize = 16 * 1024 * 1024;

// Makes the regular file at path, open at descriptor and described by
// info, readable by its owner only, and changes nothing through its other
// names: a file of one name gets the mode; one that another name leads to
// as well (a hard link, as a copy made with "cp -l" leaves) is replaced,
// under this name only, by a copy of its own made so, and the other names
// keep their file and its mode.
bool makeOwnerOnly(int descriptor, const struct stat &info, const QString &path)
{
    if (info.st_nlink <= 1)
        return ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    if (info.st_size > MaxSecretFileSize)
        return false;
    QFile source;
    if (!source.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    const QByteArray bytes = source.read(MaxSecretFileSize + 1);
    if (source.error() != QFileDevice::NoError || bytes.size() > MaxSecretFileSize)
        return false;
    StoredFileWriter copy(path);
    return copy.restrictToOwner() && copy.open() && copy.write(bytes) == bytes.size()
           && copy.commit();
}

} // namespace

OutputFolderCleanup::OutputFolderCleanup(const QString &outputFolder,
                                         const QString &linkedFilesFolder)
    : m_outputFolder(outputFolder)
    , m_linkedFilesFolder(linkedFilesFolder)
{
}

qint64 OutputFolderCleanup::sizeOf(const QStringList &generatedFiles) const
{
    const QString linkedPrefix = linkedFilesPrefix();
    qint64 size = linkedFilesSize(generatedFiles);
    for (const QString &name : generatedFiles) {
        if (name.startsWith(linkedPrefix))
            continue;
        const QFileInfo file(m_outputFolder + name);
        if (file.isFile())
            size += file.size();
    }
    return size;
}

qint64 OutputFolderCleanup::linkedFilesSize(const QStringList &generatedFiles) const
{
    const QString linkedPrefix = linkedFilesPrefix();
    qint64 size = 0;
    for (const QString &name : generatedFiles) {
        if (!name.startsWith(linkedPrefix))
            continue;
        const QFileInfo file(m_linkedFilesFolder + name.mid(linkedPrefix.size()));
        if (file.isFile())
            size += file.size();
    }
    return size;
}

bool OutputFolderCleanup::removeStrayFiles(const QStringList &generatedFiles,
                                           StrayFiles *result) const
{
    const QString folder = m_outputFolder;
    // Only ever in a site's own output folder: a wrong or empty setting must
    // not empty some other folder.
    if (!isSiteOutputFolder(folder))
        return false;
    // Without a trailing "/", which would look through a link.
    const int root = ::open(QFile::encodeName(QDir::cleanPath(folder)).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (root < 0) {
        result->generatedSize = sizeOf(generatedFiles);
        return true;
    }
    const QSet<QString> generated(generatedFiles.cbegin(), generatedFiles.cend());
    StrayFiles found;
    found.generatedSize = linkedFilesSize(generatedFiles);
    // The output folder itself is the site's, and stays even when empty.
    StrayFileWalk(generated, &found).clean(root, QString(), 0, true);
    sortAsListed(found.removed);
    sortAsListed(found.tooDeep);
    *result = found;
    return true;
}

QStringList OutputFolderCleanup::keepSecretsToOwner() const
{
    static const QStringList secrets{QStringLiteral("_.htZuGlobalFunction.php"),
                                     QStringLiteral("_.htZuPrivateKey.php"),
                                     ProtectedPagesGate::gateFileName(),
                                     ProtectedPagesGate::digestFileName(),
                                     QStringLiteral("_.htpassword")};
    QStringList left;
    for (const QString &name : secrets) {
        const QString path = m_outputFolder + name;
        // The mode is changed on the file opened, never through a link
        // (a link is left as it is), whatever is put at the name meanwhile;
        // a pipe opens without waiting for a writer.
        const int file = ::open(QFile::encodeName(path).constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info;
        if (file < 0) {
            // A file this side cannot read is left as it is, and said so.
            if (errno == EACCES && ::lstat(QFile::encodeName(path).constData(), &info) == 0
                && S_ISREG(info.st_mode))
                left.append(name);
            continue;
        }
        const bool regular = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode);
        if (regular && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0
            && !makeOwnerOnly(file, info, path))
            left.append(name);
        ::close(file);
    }
    return left;
}

bool OutputFolderCleanup::isSiteOutputFolder(const QString &folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    const QFileInfo info(QDir::cleanPath(folder));
    if (info.fileName() != QLatin1String("$preview") && info.fileName() != QLatin1String("$distant"))
        return false;
    if (!info.isDir() || info.isSymLink())
        return false;
    return QFileInfo(info.absolutePath() + QStringLiteral("/web_project.xml")).isFile();
}
