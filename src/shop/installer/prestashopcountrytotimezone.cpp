/*
 * Reads the codes and the zones as two parallel lists and joins them by position into one table
 * for each direction. Keys are stored in upper case, and the lookups raise their argument the same
 * way.
 */
#include "shop/installer/prestashopcountrytotimezone.h"

#include "shop/installer/prestashopxmllist.h"

#include <QStringList>

bool PrestaShopCountryToTimeZone::load(const QString &path)
{
    const char *const loadSignature = "bool PrestaShopCountryToTimeZone::load(const QString&)";
    QStringList codes;
    QStringList zones;
    if (!PrestaShopXmlList::read(QStringLiteral("doc(\"%1\")/iso_to_timezone/relation/@iso/string()"), path,
                                 &codes, loadSignature)
        || !PrestaShopXmlList::read(QStringLiteral("doc(\"%1\")/iso_to_timezone/relation/@zone/string()"), path,
                                    &zones, loadSignature))
        return false;
    // Only the position ties a code to its zone, so unequal counts are refused before the old
    // tables are cleared.
    if (codes.size() != zones.size()) {
        qWarning("%s: Codes and names does not have same count: %i, %i", loadSignature,
                 int(codes.size()), int(zones.size()));
        return false;
    }
    isoToZone.clear();
    zoneToIso.clear();
    for (int i = 0; i < codes.size(); ++i) {
        const QString code = codes.at(i).toUpper();
        // For a code listed twice the last zone wins here, while each of its zones still leads
        // back to the code.
        isoToZone.insert(code, zones.at(i));
        zoneToIso.insert(zones.at(i).toUpper(), code);
    }
    return true;
}

QString PrestaShopCountryToTimeZone::timeZone(const QString &isoCode) const
{
    return isoToZone.value(isoCode.toUpper());
}

QString PrestaShopCountryToTimeZone::isoCode(const QString &timeZone) const
{
    return zoneToIso.value(timeZone.toUpper());
}
