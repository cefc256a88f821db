/*
 * Finds the version of the installation in an XML list below the products folder. installedVersion
 * opens and parses the file on each call, while installedVersionNumber goes through it only as
 * long as the number it keeps is empty.
 */
#include "app/appversionmanager.h"

#include "app/applicationsettings.h"
#include "app/appversion.h"
#include "app/appversionlist.h"

#include <QFile>

namespace {

const char VersionListRoot[] = "trelmatic_version";

// Read and written in the GUI thread only.
QString &cachedInstalledNumber()
{
    static QString number;
    return number;
}

} // namespace

AppVersionManager::AppVersionManager(QObject *parent)
    : QObject(parent)
{
}

bool AppVersionManager::installedVersion(AppVersion *out)
{
    if (!out)
        return false;
    // The products folder is a relative path, so the result depends on the working folder at the
    // time of the call.
    QFile file(ApplicationSettings::productsFolder()
               + QStringLiteral("version_changes/trelmatic4-version.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;

    QByteArray data = file.readAll();
    // Bytes from the first NUL on are dropped, so the parser sees only the text before it.
    const int end = data.indexOf('\0');
    if (end >= 0)
        data.truncate(end);

    AppVersionList list;
    if (!list.fromXmlString(QString::fromUtf8(data), QLatin1String(VersionListRoot)))
        return false;
    const QVector<AppVersion> versions = list.versions();
    for (const AppVersion &version : versions) {
        if (version.isValid()) {
            *out = version;
            return true;
        }
    }
    return false;
}

QString AppVersionManager::installedVersionNumber()
{
    QString &number = cachedInstalledNumber();
    // An empty number stands for "not read yet", so a failed read is not remembered.
    if (number.isEmpty()) {
        AppVersion version;
        if (installedVersion(&version))
            number = version.number();
    }
    return number;
}
