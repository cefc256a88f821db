#include "testinstallation.h"

#include "model/resources/librariesresource.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Links every entry of the folders from into the folder to: an entry that
// both hold as folders becomes a folder of to's own, which holds the links
// of both; another entry of over takes the place of from's.
bool layOver(const QString &from, const QString &over, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir::Filters entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;
    const QDir overFolder(over);
    for (const QFileInfo &entry : QDir(from).entryInfoList(entries)) {
        const QString name = entry.fileName();
        const QFileInfo covering(overFolder.filePath(name));
        const QString target = to + QLatin1Char('/') + name;
        if (!over.isEmpty() && covering.exists()) {
            if (entry.isDir() && covering.isDir()
                && !layOver(entry.absoluteFilePath(), covering.absoluteFilePath(), target))
                return false;
            continue;
        }
        if (!QFile::link(entry.absoluteFilePath(), target))
            return false;
    }
    if (over.isEmpty())
        return true;
    for (const QFileInfo &entry : overFolder.entryInfoList(entries)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (!QFileInfo::exists(target) && !QFile::link(entry.absoluteFilePath(), target))
            return false;
    }
    return true;
}

} // namespace

TestInstallation::TestInstallation(const QString &familyDatas)
    : m_previousFolder(QDir::currentPath())
{
    m_valid = m_folder.isValid()
              && layOver(QLatin1String(TestPaths::DatasDir), familyDatas,
                         m_folder.path() + QStringLiteral("/datas"))
              && QDir::setCurrent(m_folder.path());
}

TestInstallation::~TestInstallation()
{
    QDir::setCurrent(m_previousFolder);
}

QString TestInstallation::libraryFolder() const
{
    return QDir(m_folder.path()).filePath(LibrariesResource::fileResourcesFolder());
}
