#pragma once

#include "model/site/trelmdatageneric.h"

#include <QString>
#include <QStringList>

class WebProject;

// The stored side of the shop product list: how products are chosen (the
// hand-made list, one category or one brand), the shop's list layout and
// the page size. The products themselves stay in the shop: the editor and
// the published page both fetch the rendered list from it.
class TrelmDataPrestaShop : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataPrestaShop();
    ~TrelmDataPrestaShop() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapData(XmlMappingContext *ctx) override;
    // The site's global settings script is written again at the next
    // publication.
    void touchGenerationResources() override;
    bool hasBackground() const override { return true; }
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The address of the shop's product renderer for this selection, page 1;
    // empty without a project or shop.
    QString rendererUrl(const QString &lang, const WebProject *project) const;
    // What the renderer's "q" carries for the filter type: the products
    // joined by ",", the category or brand id, or nothing.
    QString selectionValue() const;
    // "zu-presta-pr" followed by the unid.
    QString productListElementId() const;

    int filter_type = 0;
    int category_id = -1;
    int brand_id = -1;
    QString layout_name;
    int layout_products = 4;
    QStringList products;
    QString crit_id_modif;
};
