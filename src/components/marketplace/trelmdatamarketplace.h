#pragma once

#include "components/marketitems/marketproductlayout.h"
#include "components/marketplace/marketdefinitionscript.h"
#include "components/marketplace/marketitemlist.h"
#include "editor/scene/trelmdatageneric.h"

#include <QRect>
#include <QString>

class TrelmLanguageDataMarketPlace;

// The data of the market place component: the site's products with their
// prices and options, shown in a grid of product blocks. The products'
// texts are in the per-language records, one entry per product.
//
// The stored form, the products' texts and the listing of the products
// are here so far; the editor object, the inspector pages and the
// generated element come with the market place component.
class TrelmDataMarketPlace : public TrelmDataGeneric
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
    // The base's visit, then the products with their positions, then the
    // definition record, which follows the market folder.
    void applyOperation(ResourceReferenceOperation *operation) override;
    bool hasBackground() const override;

    // The record of language, created when the component has none.
    TrelmLanguageDataMarketPlace *languageData(const QString &language);
    // "zu_" + page file name + "/market_" + unid + "/", with ".wpml" made
    // "_p" and ".wtml" made "_t".
    QString marketFolder() const;
    QString marketFolderWithoutSlash() const;

    // The component's inner rectangle, in its own coordinates.
    QRect contentRect() const;

    MarketItemList market_items;
    MarketProductLayout design;
    MarketDefinitionScript xml_definition;
    QString crit_id_modif;
    int img_max_resolution = 600;
};
