/*
 * Shows language codes by name and replaces the inherited pattern search with an exact one.
 */
#include "shop/installer/prestashoplanguagemodel.h"

#include "core/language/languagesupport.h"

PrestaShopLanguageModel::PrestaShopLanguageModel(QObject *parent)
    : PrestaShopCodeModel(parent)
{
}

QString PrestaShopLanguageModel::name(const QString &code) const
{
    return LanguageSupport::languageName(code, LanguageSupport::currentLanguage());
}

QModelIndex PrestaShopLanguageModel::indexOf(const QString &code) const
{
    // Only the argument is lowered, so a row stored in upper case would not be found.
    const int row = stringList().indexOf(code.toLower());
    return row < 0 ? QModelIndex() : index(row, 0);
}
