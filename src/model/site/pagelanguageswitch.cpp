#include "model/site/pagelanguageswitch.h"

#include "model/resources/sitemapresource.h"
#include "model/search/searchindexresource.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/siteview.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

QStringList PageLanguageSwitch::switchOn(WebProject &site, const QStringList &pageFiles)
{
    const SiteLanguageSettings &languages = site.languageSettings();
    const QString first = languages.mainLanguage();
    if (!languages.isMultilanguage() || first.isEmpty())
        return QStringList();
    // The editor's page is changed as the site holds it: its edits go
    // there first, as a save puts them.
    QString current = site.currentPageName();
    if (!current.isEmpty())
        site.savePage(current);

    QStringList switched;
    for (const QString &name : pageFiles) {
        WebPageData *page = site.loadPage(name, true);
        if (!page || page->isTemplate() || page->isMultilanguage())
            continue;
        MultilanguageSupportSetting setting = page->multilanguageSupport();
        setting.setEnabled(true);
        page->setMultilanguageSupport(setting);
        page->giveUnlocalizedTextsTo(first);
        page->markModified();
        QString saved = name;
        if (site.savePage(saved))
            switched << name;
    }
    if (switched.isEmpty())
        return switched;
    // Each copy of the pages is a page of its own now, searched and mapped
    // as such.
    if (site.searchIndex())
        site.searchIndex()->touch();
    if (site.siteMap())
        site.siteMap()->touch();
    if (switched.contains(current) && site.view())
        site.view()->showPageAgain(current);
    return switched;
}
