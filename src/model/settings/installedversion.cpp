#include "model/settings/installedversion.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/appversionlist.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Asked from every thread that writes pages: guarded by installedNumberMutex().
QString &cachedInstalledNumber()
{
    static QString number;
    return number;
}

QMutex &installedNumberMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

bool InstalledVersion::read(AppVersion *out)
{
    if (!out)
        return false;
    QFile file(ApplicationSettings::productsFolder()
               + QStringLiteral("version_changes/trelmatic4-version.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    AppVersionList list;
    return list.read(file.readAll()) && list.firstUsableVersion(out);
}

QString InstalledVersion::number()
{
    const QMutexLocker lock(&installedNumberMutex());
    QString &number = cachedInstalledNumber();
    if (number.isEmpty()) {
        AppVersion version;
        if (read(&version))
            number = version.number();
    }
    return number;
}
