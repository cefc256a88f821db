/*
 * Writes the hidden element of a shop block, leaving the variable parts to virtual methods.
 * generateHtml() finds the shop of the context's project, asks the subclass for the address and
 * fills its template. Without a shop the element is still written, with an empty address.
 */
#include "shop/components/trelmdataprestashopblock.h"

#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/webproject.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/shopconnection.h"

TrelmDataPrestaShopBlock::TrelmDataPrestaShopBlock()
{
    geometry.size = QSize(100, 30);
}

TrelmDataPrestaShopBlock::~TrelmDataPrestaShopBlock() = default;

// The class names must match because the subclasses share this base: a cart does not take over the
// record of an account block.
XmlMapping *TrelmDataPrestaShopBlock::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataGeneric *>(other);
    if (!source || source == this || source->className() != className())
        return this;
    static_cast<TrelmDataGeneric &>(*this) = *source;
    return this;
}

void TrelmDataPrestaShopBlock::mapData(XmlMappingContext *ctx)
{
    // The shared record only; no box style either.
    Q_UNUSED(ctx)
}

// An override must keep all three markers. generateHtml() fills them in a single arg() call, so a
// percent sequence inside an address is not mistaken for a marker.
QString TrelmDataPrestaShopBlock::elementTemplate() const
{
    return QStringLiteral("<div id=\"%1\" style=\"%2;display:none;\" data-zuurl=\"%3\"></div>");
}

QString TrelmDataPrestaShopBlock::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    const WebProject *project = context->project();
    const PrestaShopSynchronizer *synchronizer = ShopConnection::synchronizerOf(project);
    const QString address =
        synchronizer ? rendererUrl(synchronizer, context->translationLanguage()) : QString();
    // Values are escaped although none should hold markup: the address
    // comes from the shop's settings.
    return elementTemplate().arg((elementIdPrefix() + unid).toHtmlEscaped(),
                                 sizeCss(context, geometry.z).toHtmlEscaped(),
                                 address.toHtmlEscaped());
}

void TrelmDataPrestaShopBlock::generateElement(HTMLGenerationContext *context, int zIndex)
{
    TrelmDataGeneric::generateElement(context, zIndex);
    appendPlacedHtml(context, zIndex);
}
