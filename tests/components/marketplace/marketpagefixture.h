/*
 * Sets up, in this order, a site on disk, a view with its inspector pages and a scene, and then
 * lets a test place market places and read them back. MarketSite writes a project with one
 * WebProject, loads it with another and makes that one current until it is destroyed.
 * MarketPageFixture owns the site and the window. A component has two records to look at: data
 * returns what it stores, edited returns its module's reference data.
 */
#pragma once

// A page scene of an open site whose inspector holds the market place's
// general and design pages, edited in the first of the site's languages. The site
// holds the shop's stock script and print form, so that the commands that
// renew them find them.

#include "components/marketplace/inspectormarketplace_design.h"
#include "components/marketplace/inspectormarketplace_general.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "editor/view/wysiwygview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "market/options/marketprintform.h"
#include "market/payments/marketstockscript.h"
#include "model/resources/generationresource.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

class MarketPageView : public WysiwygView
{
public:
    using WysiwygView::WysiwygView;
    using WysiwygView::resetEditor;

    // The view answers from a plain member, so the edited language is whatever the fixture put
    // there before attaching the scene.
    QString currentLanguage() const override { return language; }

    QString language;
    InspectorMarketPlace_general *general = nullptr;
    InspectorMarketPlace_design *design = nullptr;

protected:
    // general and design stay null until this hook has run. The tests reach both pages through
    // these pointers.
    void createInspectorSheets() override
    {
        general = new InspectorMarketPlace_general(inspector());
        inspector()->addSheet(general);
        design = new InspectorMarketPlace_design(inspector());
        inspector()->addSheet(design);
    }
};

struct MarketSite
{
    explicit MarketSite(const QStringList &languages)
    {
        const QString root = dir.path() + QStringLiteral("/site/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        QDir().mkpath(root + QStringLiteral("resources/images"));
        {
            // The writer lives in a block of its own, so it is gone before project loads the same
            // folder: project knows only what was saved to disk.
            WebProject writer;
            writer.projectContext().setRootFolder(root);
            writer.projectFileName() = QStringLiteral("web_project.xml");
            SiteLanguageSettings settings;
            // One language makes a site that is not multilingual; {"fr", "en"} makes one that is.
            settings.setMultilanguage(languages.size() > 1);
            settings.setLanguages(languages);
            writer.setLanguageSettings(settings);
            writer.projectContext().setHomePage(QStringLiteral("index.wpml"));
            writer.save();
        }
        opened = project.load(root, false);
        project.registerGlobalResource(new MarketStockScript);
        project.registerGlobalResource(new MarketPrintForm);
        WebProject::setCurrent(&project);
    }
    // The current site is one pointer for the whole process, and it is set to null whichever site
    // it names. Two MarketSite objects must not overlap: the end of the older one would leave the
    // newer one without a current site.
    ~MarketSite() { WebProject::setCurrent(nullptr); }

    // Tests compare this id before and after a command to see whether the stock script was
    // renewed. It is empty if the project holds no such script.
    QString stockScriptId() const
    {
        const GenerationResource *script =
            project.globalResource(QStringLiteral("zu_global_market_stock.js"));
        return script ? script->modificationId() : QString();
    }

    // Declared before project and so destroyed after it: the folder stays on disk for as long as
    // the project exists.
    QTemporaryDir dir;
    WebProject project;
    bool opened = false;
};

struct MarketPageFixture
{
    // No languages: no site is open.
    explicit MarketPageFixture(const QStringList &languages = {QStringLiteral("fr")})
    {
        if (!languages.isEmpty())
            site = std::make_unique<MarketSite>(languages);
        view = new MarketPageView(&window);
        // value(0) gives an empty string for an empty list, where at(0) would fail. A fixture
        // without a site therefore has no edited language.
        view->language = languages.value(0);
        view->setInspectorParent(&window);
        view->attachScene(new WysiwygScene(view));
        scene = view->scene();
        scene->setSceneRect(0, 0, 1000, 1000);
        view->resetEditor();
        window.show();
    }

    // A market place made from base, new (with sample content) or read.
    WysiwygComponent *place(const TrelmDataMarketPlace &base, bool isNew = false)
    {
        // base is handed over as XML, so the component gets data of its own, and later changes to
        // base do not reach it.
        const QString id = scene->createComponent(QStringLiteral("TrelmDataMarketPlace"),
                                                  base.toXmlString(QStringLiteral("dump"), true),
                                                  true, QString(), isNew);
        return scene->componentById(id);
    }

    // The market place's stored data.
    static TrelmDataMarketPlace *data(WysiwygComponent *item)
    {
        // Null for a missing component and for one whose data is of another type.
        return item ? dynamic_cast<TrelmDataMarketPlace *>(item->componentData()) : nullptr;
    }

    // The copy the inspector pages edit.
    static TrelmDataMarketPlace *edited(WysiwygComponent *item)
    {
        return item && item->module()
                   ? dynamic_cast<TrelmDataMarketPlace *>(item->module()->referenceData())
                   : nullptr;
    }

    // A language without a record gives an empty list, the same as a record without texts.
    static QStringList titles(TrelmDataMarketPlace *market, const QString &language)
    {
        QStringList result;
        TrelmLanguageDataMarketPlace *record = market->existingLanguageData(language);
        if (record) {
            for (const MarketProductTexts &texts : record->productTexts())
                result << texts.title;
        }
        return result;
    }

    // Declared before window, so it is destroyed last: the window goes while the site is still
    // current.
    std::unique_ptr<MarketSite> site;
    QWidget window;
    MarketPageView *view = nullptr;
    WysiwygScene *scene = nullptr;
};
