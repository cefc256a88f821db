#pragma once

#include <QString>

// What the application carries for PrestaShop shops: the installer payload
// with one shop-side API module archive per supported PrestaShop version.
class PrestaShopResources
{
public:
    // 0 when the two versions are equal, 1 when a is higher, -1 otherwise;
    // both read as application version numbers.
    static int compareVersions(const QString &a, const QString &b);
    // The version of the API module carried for the PrestaShop version: the
    // "$apiVersion" of "zu/ZInfo.php" in "zu-api-<version>.zip" of the
    // payload. Empty, with a diagnostic, when there is none.
    static QString getLocalApiVersion(const QString &prestaVersion);

    // The payload folder, ":/prestashop/installer" unless set otherwise
    // (development trees and tests point it at a folder on disk).
    static QString installerPath();
    static void setInstallerPath(const QString &path);
};
