#pragma once

// A small open site for the tests of the page writer: pages live in the
// site's page cache, components are TestPageComponent (include
// support/testcomponentdata.h before this header, in one source file).

#include "support/generationrun.h"

#include "model/values/languagedependantdatapage.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/resources/librariesresource.h"
#include "model/search/searchindexresource.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/pagecache.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QMap>
#include <QTemporaryDir>

#include <memory>

struct PageSite
{
    // A site in the given languages (multilingual when there are two or
    // more), with "index.wpml" as home page, its site-wide resources and
    // the script libraries of the pages listed at version "v7".
    explicit PageSite(const QStringList &languages = {QStringLiteral("fr"), QStringLiteral("en")})
    {
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        SiteLanguageSettings settings;
        settings.setMultilanguage(languages.size() > 1);
        settings.setLanguages(languages);
        project.setLanguageSettings(settings);
        project.projectContext().setHomePage(QStringLiteral("index.wpml"));

        project.createGlobalResources();
        project.globalSettingsContainer()->touch();
        project.globalResource(QStringLiteral("zu_common_messages.js"))->touch();
        project.searchIndex()->touch();
        for (const char *name :
             {"jquery.js", "jquery.min.js", "quillora_core.js", "quillora_kept.js", "excanvas.js", "quillora_patch_ie8.js",
              "quillora_dialog.js", "quillora_form.js", "quillora_menu.js",
              "zu_blog/quillora_blog.js", "zu_gallery/quillora_gallery.js",
              "zu_market/quillora_market.js", "zu_market/quillora_market_products.js",
              "zu_market/quillora_market_windows.js", "zu_market/quillora_market_grid.js",
              "zu_market/quillora_market_order.js", "zu_market/quillora_market_checkout.js",
              "quillora_search.js", "zu_swfobject.js", "video.js",
              "jquery.mousewheel.js", "zu_fancybox/jquery.fancybox-1.3.4.css",
              "zu_fancybox/jquery.easing-1.3.pack.js", "zu_fancybox/jquery.fancybox-1.3.4.js",
              "quillora.css", "quillora_ie.css", "video-js.css", "quillora_tools.js"}) {
            FileReference file{QLatin1String(name)};
            file.setModificationId(QStringLiteral("v7"));
            project.staticFiles()->addFile(file);
        }
    }

    WebPageData *addPage(const QString &name, bool multilingual = true)
    {
        auto *page = new WebPageData(&project, name);
        MultilanguageSupportSetting setting;
        setting.setEnabled(multilingual);
        page->setMultilanguageSupport(setting);
        project.pageCache()->insert(name, page);
        return page;
    }

    static TestPageComponent *addComponent(WebPageData *page, const QRect &box, int z = 0,
                                           const QMap<QString, QString> &captions = {})
    {
        auto component = std::make_unique<TestPageComponent>();
        component->geometry.pos = box.topLeft();
        component->geometry.size = box.size();
        component->geometry.z = z;
        component->captions = captions;
        TestPageComponent *raw = component.get();
        page->components().append(std::move(component));
        return raw;
    }

    static void setPageTexts(WebPageData *page, const QString &language, const QString &title,
                             const QString &description = QString(),
                             const QString &keywords = QString())
    {
        auto *variant = static_cast<LanguageDependantDataPage *>(page->languageData(language, true));
        variant->setWebTitle(title);
        variant->setWebDescription(description);
        variant->setWebKeywords(keywords);
    }

    QTemporaryDir dir;
    WebProject project;
};

// One generation run over a PageSite: preview or publication, with or
// without the synchronisation status of a last publication.
struct PageRun
{
    PageRun(PageSite &site, bool preview, WebSiteSynchronizationStatus *status = nullptr)
        : run(&site.project, site.dir.path() + QStringLiteral("/out/"), preview, status)
        , generation(run.generation)
        , global(run.global)
    {
    }

    // A page context for the content language and the file's language.
    std::unique_ptr<HTMLGenerationContext> context(const QString &pageName,
                                                   const QString &language,
                                                   const QString &languageKey)
    {
        auto result = std::make_unique<HTMLGenerationContext>(&global, pageName);
        result->setLanguage(language, languageKey);
        return result;
    }

    GenerationRun run;
    ProjectGeneration &generation;
    GlobalHTMLGenerationContext &global;
};
