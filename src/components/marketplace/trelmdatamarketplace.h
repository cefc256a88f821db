#pragma once

#include "components/marketitems/marketproductlayout.h"
#include "components/marketplace/marketdefinitionscript.h"
#include "components/marketplace/marketitemlist.h"
#include "model/market/marketitemowner.h"
#include "model/site/trelmdatageneric.h"

#include <QRect>
#include <QString>

class GenerationLayoutMetrics;
class MarketProductTexts;
class TrelmLanguageDataMarketPlace;

// The data of the market place component: the site's products with their
// prices and options, shown in a grid of product blocks. The products'
// texts are in the per-language records, one entry per product. A page
// that shows the component gets the grid's HTML and, per page language,
// the "market-definition.js" the shop's scripts read the products from.
class TrelmDataMarketPlace : public TrelmDataGeneric, public MarketItemOwner
{
    QUILLORA_XML_CLASS

public:
    TrelmDataMarketPlace();
    ~TrelmDataMarketPlace() override;

    // Every field, the inherited ones and the page file name included.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "market_items", "design", "xml_definition", "crit_id_modif" and
    // "img_max_resolution"; the box style is not stored.
    void mapData(XmlMappingContext *ctx) override;
    // A new unid, and a new identifier for every product; the critical
    // modification id stays.
    void renewIdentity() override;
    WysiwygModuleGeneric *createModule() override;
    // The base's visit, then the products with their positions, then the
    // definition record, which follows the market folder. The products'
    // image transformations are recomputed before their published names
    // are given and after every id was reset; glyph collection adds the
    // currency pattern.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The site's settings script, then the definition file.
    void touchGenerationResources() override;
    bool hasBackground() const override;

    // The container, the cart line and the product blocks. The editor's
    // and the local preview's contexts show local images and the cart
    // count 0; a published page leaves "%" for the site's scripts.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    // Queues the products' images, writes the definition file of the
    // page's language, then the HTML when the page's output is on.
    void generateElement(HTMLGenerationContext *context, int zIndex) override;
    QStringList libraryGroups() const override;

    // The record of language, created when the component has none.
    TrelmLanguageDataMarketPlace *languageData(const QString &language);
    // The record of language, or null; never creates one, so that a
    // generation thread leaves the page's data alone.
    TrelmLanguageDataMarketPlace *existingLanguageData(const QString &language);
    // The unid.
    QString marketOwnerId() const override;
    // "zu_" + page file name + "/market_" + unid + "/", with ".wpml" made
    // "_p" and ".wtml" made "_t".
    QString marketFolder() const override;
    QString marketFolderWithoutSlash() const override;
    MarketProductTexts listedProductTexts(const QString &language, int index) override;
    QString productFontFamily() const override;
    bool cropsThumbnails() const override;
    int bigImageResolution() const override;

    QString critIdModif() const { return crit_id_modif; }
    // A new critical id, and the site's stock script to be rebuilt: the
    // products were added, removed or moved.
    void renewCritIdModif();
    // The definition file is written and published again.
    void refreshDefinitionFile();
    // The current site's currency pattern.
    QString currencyPattern() const;
    // The application's default image quality.
    int imageQuality() const override;
    // A copy of the product at index; a default product outside the list.
    MarketItem marketItem(int index) const;

    // The product grid for the component's size, design and products.
    void computeLayout(GenerationLayoutMetrics *metrics) const;
    // One product's block; productRect is in the content's coordinates.
    // Overwrites the zones of metrics.
    QString productBlockHtml(HTMLElementTemplateContext *context, int index,
                             const QRect &productRect, GenerationLayoutMetrics *metrics,
                             const MarketItem &item, const MarketProductTexts &texts);

    MarketItemList market_items;
    MarketProductLayout design;
    MarketDefinitionScript xml_definition;
    QString crit_id_modif;
    int img_max_resolution = 600;
};
