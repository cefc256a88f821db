/*
 * Keeps the installer's time zones as a list of ids plus a table from id to name. load reads both
 * lists from the file, pairs them by position, and touches the model only after both checks have
 * passed.
 */
#include "shop/installer/prestashoptimezonemodel.h"

#include "shop/installer/prestashopxmllist.h"

PrestaShopTimeZoneModel::PrestaShopTimeZoneModel(QObject *parent)
    : PrestaShopCodeModel(parent)
{
}

bool PrestaShopTimeZoneModel::load(const QString &path)
{
    const char *const loadSignature = "bool PrestaShopTimeZoneModel::load(const QString&)";
    QStringList ids;
    QStringList names;
    if (!PrestaShopXmlList::read(QStringLiteral("doc(\"%1\")/entity_timezone/entities/timezone/@id/string()"), path,
                                 &ids, loadSignature)
        || !PrestaShopXmlList::read(QStringLiteral("doc(\"%1\")/entity_timezone/entities/timezone/@name/string()"), path,
                                    &names, loadSignature))
        return false;
    // A timezone element without one of the attributes makes that list shorter and would shift the
    // pairs after it.
    if (ids.size() != names.size()) {
        qWarning("%s: Codes and names does not have same count", loadSignature);
        return false;
    }
    // The names go in before the rows, so whoever is told of the new rows finds them.
    namesById.clear();
    for (int i = 0; i < ids.size(); ++i)
        namesById.insert(ids.at(i), names.at(i));
    setStringList(ids);
    return true;
}

QString PrestaShopTimeZoneModel::name(const QString &code) const
{
    return namesById.value(code);
}

void PrestaShopTimeZoneModel::clear()
{
    namesById.clear();
    PrestaShopCodeModel::clear();
}
