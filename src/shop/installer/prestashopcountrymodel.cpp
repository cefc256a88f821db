/*
 * Fills the code list from an XML file and looks the country names up in the current language each
 * time they are asked for.
 */
#include "shop/installer/prestashopcountrymodel.h"

#include "core/language/languagesupport.h"
#include "shop/installer/prestashopxmllist.h"

PrestaShopCountryModel::PrestaShopCountryModel(QObject *parent)
    : PrestaShopCodeModel(parent)
{
}

bool PrestaShopCountryModel::load(const QString &path)
{
    QStringList codes;
    // Read into a local list first, so a failed read leaves the model's rows untouched.
    if (!PrestaShopXmlList::read(
            QStringLiteral("doc(\"%1\")/entity_country/entities/country/@iso_code/string()"), path,
            &codes, "bool PrestaShopCountryModel::load(const QString&)", "Invalid query 1"))
        return false;
    setStringList(codes);
    return true;
}

QString PrestaShopCountryModel::name(const QString &code) const
{
    return LanguageSupport::countryName(code, LanguageSupport::currentLanguage());
}
