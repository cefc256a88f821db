#include "shop/installer/prestashopresources.h"

#include "app/shell/appversion.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

QString &payloadFolder()
{
    static QString folder = QStringLiteral(":/prestashop/installer");
    return folder;
}

} // namespace

int PrestaShopResources::compareVersions(const QString &a, const QString &b)
{
    const AppVersion first(a);
    const AppVersion second(b);
    if (first == second)
        return 0;
    return first > second ? 1 : -1;
}

QString PrestaShopResources::getLocalApiVersion(const QString &prestaVersion)
{
    QFile archive(installerPath() + QStringLiteral("/zu-api-%1.zip").arg(prestaVersion));
    if (prestaVersion.isEmpty() || prestaVersion.contains(QLatin1Char('/')) || !archive.exists()) {
        qWarning("%s: no API module for PrestaShop %s", Q_FUNC_INFO, qPrintable(prestaVersion));
        return QString();
    }
    QuaZip zip(&archive);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QStringLiteral("zu/ZInfo.php"))) {
        qWarning("%s: can't read %s", Q_FUNC_INFO, qPrintable(archive.fileName()));
        return QString();
    }
    QuaZipFile info(&zip);
    if (!info.open(QIODevice::ReadOnly)) {
        qWarning("%s: can't read %s", Q_FUNC_INFO, qPrintable(archive.fileName()));
        return QString();
    }
    const QString script = QString::fromUtf8(info.readAll());
    static const QRegularExpression versionLine(
        QStringLiteral(R"(\$apiVersion\s*=\s*['"]([^'"]*)['"])"));
    const QRegularExpressionMatch match = versionLine.match(script);
    if (!match.hasMatch()) {
        qWarning("%s: no API version in %s", Q_FUNC_INFO, qPrintable(archive.fileName()));
        return QString();
    }
    return match.captured(1);
}

QString PrestaShopResources::installerPath()
{
    return payloadFolder();
}

void PrestaShopResources::setInstallerPath(const QString &path)
{
    payloadFolder() = path;
}
