#include "model/output/outputfoldercleanup.h"

#include "core/foundation/filesystemutil.h"
#include "model/output/protectedpagesgate.h"
#include "model/settings/applicationsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString SynchronizationFileName = QStringLiteral("brennmark_synchronization.xml");
const QString ShopConfigFileName = QStringLiteral("_.config.php");

} // namespace

OutputFolderCleanup::OutputFolderCleanup(const QString &outputFolder,
                                         const QString &linkedFilesFolder)
    : m_outputFolder(outputFolder)
    , m_linkedFilesFolder(linkedFilesFolder)
{
}

qint64 OutputFolderCleanup::sizeOf(const QStringList &generatedFiles) const
{
    const QString linkedFilesPrefix =
        ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
    qint64 size = 0;
    for (const QString &name : generatedFiles) {
        // Files the pages link to are published from the site's resources.
        const QString path = name.startsWith(linkedFilesPrefix)
                                 ? m_linkedFilesFolder + name.mid(linkedFilesPrefix.size())
                                 : m_outputFolder + name;
        const QFileInfo file(path);
        if (file.isFile())
            size += file.size();
    }
    return size;
}

bool OutputFolderCleanup::removeStrayFiles(const QStringList &generatedFiles,
                                           QStringList *removed) const
{
    const QString folder = m_outputFolder;
    // Only ever in a site's own output folder: a wrong or empty setting must
    // not empty some other folder.
    if (!isSiteOutputFolder(folder))
        return false;
    QSet<QString> keep(generatedFiles.cbegin(), generatedFiles.cend());
    keep.insert(SynchronizationFileName);
    keep.insert(ShopConfigFileName);
    QStringList files;
    FileSystemUtil::findFiles(folder, files, true);
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString &file : qAsConst(files)) {
        if (keep.contains(file))
            continue;
        removed->append(file);
        QFile::remove(root + file);
    }
    FileSystemUtil::removeEmptyFolders(folder, true);
    return true;
}

QStringList OutputFolderCleanup::keepSecretsToOwner() const
{
    static const QStringList secrets{QStringLiteral("_.htZuGlobalFunction.php"),
                                     ProtectedPagesGate::gateFileName(),
                                     ProtectedPagesGate::digestFileName(),
                                     QStringLiteral("_.htpassword")};
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QStringList left;
    for (const QString &name : secrets) {
        const QString path = m_outputFolder + name;
        const QFileInfo file(path);
        if (file.isFile() && !file.isSymLink() && (file.permissions() & others)
            && !QFile::setPermissions(path, ownerOnly))
            left.append(name);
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
