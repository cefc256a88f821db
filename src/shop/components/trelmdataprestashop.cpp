/*
 * Turns a stored product selection into one address of the shop's renderer and into the HTML that
 * carries it. selectionValue() reduces the filter to a single string, rendererUrl() joins it with
 * the layout and page size, and generateHtml() writes the result into a hidden slider element with
 * no products in it. The editor object loads its preview from the same rendererUrl(). mapData()
 * and copyFrom() go through the same seven fields, so a new stored field has to be added to both.
 */
#include "shop/components/trelmdataprestashop.h"

#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/webproject.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmmoduleprestashop.h"
#include "shop/components/shopconnection.h"

#include <QRegularExpression>

QUILLORA_XML_CLASS_NAME(TrelmDataPrestaShop);

TrelmDataPrestaShop::TrelmDataPrestaShop()
{
    geometry.size = QSize(400, 300);
}

TrelmDataPrestaShop::~TrelmDataPrestaShop() = default;

XmlMapping *TrelmDataPrestaShop::copyFrom(const XmlMapping *other)
{
    // The cast gives null for a null argument and for any other component type; then, as for a
    // copy onto itself, the object stays as it was and the caller still gets this.
    const auto *source = dynamic_cast<const TrelmDataPrestaShop *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    filter_type = source->filter_type;
    category_id = source->category_id;
    brand_id = source->brand_id;
    layout_name = source->layout_name;
    layout_products = source->layout_products;
    products = source->products;
    crit_id_modif = source->crit_id_modif;
    return this;
}

WysiwygModuleGeneric *TrelmDataPrestaShop::createModule()
{
    return new TrelmModulePrestaShop;
}

void TrelmDataPrestaShop::mapData(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("filter_type"), &filter_type);
    mapInt(ctx, QStringLiteral("category_id"), &category_id);
    mapInt(ctx, QStringLiteral("brand_id"), &brand_id);
    mapString(ctx, QStringLiteral("layout_name"), &layout_name);
    mapInt(ctx, QStringLiteral("layout_products"), &layout_products);
    mapStringList(ctx, QStringLiteral("products"), &products);
    mapString(ctx, QStringLiteral("crit_id_modif"), &crit_id_modif);
}

void TrelmDataPrestaShop::touchGenerationResources()
{
    if (WebProject *project = WebProject::current())
        project->touchGlobalResource(QStringLiteral("zu_site_global_settings.js"));
}

// Only the field that belongs to the filter type is read. With products "12" and "7", type 0 gives
// "12,7"; type 1 with category_id 5 gives "5", and with the untouched default it gives "-1".
QString TrelmDataPrestaShop::selectionValue() const
{
    switch (filter_type) {
    case 0:
        return products.join(QLatin1Char(','));
    case 1:
        return QString::number(category_id);
    case 2:
        return QString::number(brand_id);
    default:
        return QString();
    }
}

QString TrelmDataPrestaShop::rendererUrl(const QString &lang, const WebProject *project) const
{
    const PrestaShopSynchronizer *synchronizer = ShopConnection::synchronizerOf(project);
    if (!synchronizer)
        return QString();
    return synchronizer->productRendererUrl(lang, filter_type, selectionValue(), 1, layout_products,
                                            layout_name);
}

QString TrelmDataPrestaShop::productListElementId() const
{
    return QStringLiteral("zu-presta-pr") + unid;
}

QString TrelmDataPrestaShop::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    const QString address = rendererUrl(context->translationLanguage(), context->project());
    QString allProducts = address;
    // The link in the element differs from data-zuurl only in its page size: a "ps=4" in the
    // address becomes "ps=100", whatever number stood there.
    allProducts.replace(QRegularExpression(QStringLiteral("ps=[0-9]+")), QStringLiteral("ps=100"));
    const QString style = sizeCss(context, geometry.z) + QStringLiteral("overflow:visible;display:none;");
    // The layout name comes from the shop: every attribute value is escaped.
    return QStringLiteral("<div id=\"%1\" style=\"%2\" data-zuurl=\"%3\" class=\"zu_contentslider\">"
                          "<a href=\"%4\"></a><div class=\"zu_wrapper\"><div class=\"zu_slider\">"
                          "</div></div></div>")
        .arg(productListElementId().toHtmlEscaped(), style.toHtmlEscaped(),
             address.toHtmlEscaped(), allProducts.toHtmlEscaped());
}

void TrelmDataPrestaShop::generateElement(HTMLGenerationContext *context, int zIndex)
{
    TrelmDataGeneric::generateElement(context, zIndex);
    appendPlacedHtml(context, zIndex);
}
