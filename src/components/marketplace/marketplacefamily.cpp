// The market place family: the product catalogue with its per-language
// texts.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/marketplace/marketplacefamily.h"

#include "components/marketplace/inspectormarketplace_design.h"
#include "components/marketplace/inspectormarketplace_general.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/marketplace/trelmmodulemarketplace.h"
#include "editor/inspector/inspectordialogcustomization.h"
#include "editor/inspector/inspectorgeometry.h"
#include "model/market/marketoptions.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/resources/generationresource.h"
#include "model/resources/librariesresource.h"
#include "model/site/webproject.h"

#include <QStringList>

namespace {

// A shop paid in Brazilian reals offers PagSeguro, whose library its pages
// then publish.
QList<ScriptGroupName> paymentGroups(const TrelmDataGeneric *, const HTMLGenerationContext *page)
{
    // A copy: pages are written outside the GUI thread.
    if (page && MarketOptions::sharedCopy(page->project()).currencyCode() == QLatin1String("BRL"))
        return {MarketPlaceFamily::PagSeguroGroup};
    return {};
}

// The files of the order and of its form, in their order: a page fetches
// them once the visitor opens the checkout.
const QStringList CheckoutFiles = {QStringLiteral("zu_market/quillora_market_order.js"),
                                   QStringLiteral("zu_market/quillora_market_checkout.js")};

// Where the page finds the checkout's files, with their versions
// (ZU_marketCheckoutFiles): before them, the order's texts and the
// countries in the page's language, under the version of the site's
// messages.
QString checkoutFilesDeclaration(const HTMLGenerationContext *page, const WebProject *site)
{
    const LibrariesResource *libraries = site ? site->staticFiles() : nullptr;
    if (!libraries)
        return QString();
    QStringList files;
    for (const QString &file : CheckoutFiles) {
        const QString address = libraries->libraryFileUrl(file);
        if (!address.isEmpty())
            files << HtmlCssHelpers::escapeJavaScriptString(address);
    }
    if (!files.isEmpty()) {
        const GenerationResource *messages =
            site->globalResource(QStringLiteral("zu_common_messages.js"));
        const QString language =
            page && !page->language().isEmpty() ? page->language() : site->messageLanguage();
        files.prepend(HtmlCssHelpers::escapeJavaScriptString(
            MarketPlaceFamily::orderMessagesFile(language) + QStringLiteral("?v=")
            + (messages ? messages->versionMark() : QString())));
    }
    const QString list = files.isEmpty() ? QString()
                                         : QLatin1Char('"') + files.join(QStringLiteral("\",\""))
                                               + QLatin1Char('"');
    return QStringLiteral("<script type=\"text/javascript\">\nvar ZU_marketCheckoutFiles=[") + list
           + QStringLiteral("];\n</script>\n");
}

} // namespace

const QString &MarketPlaceFamily::orderMessagesFileName()
{
    static const QString name = QStringLiteral("zu_market_order_messages.js");
    return name;
}

QString MarketPlaceFamily::orderMessagesFile(const QString &language)
{
    return QString(orderMessagesFileName())
        .replace(QStringLiteral(".js"), QLatin1Char('_') + language + QStringLiteral(".js"));
}

ComponentFamily MarketPlaceFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("market place");
    family.storedClasses = {
        XmlMapping::kind<TrelmDataMarketPlace>(),
        XmlMapping::kind<TrelmLanguageDataMarketPlace>(),
    };

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataMarketPlace, TrelmModuleMarketPlace>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Interactive, 2),
        {ComponentRegistry::page<InspectorMarketPlace_general>(),
         ComponentRegistry::page<InspectorMarketPlace_design>(),
         ComponentRegistry::page<InspectorDialogCustomization>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    // The shop's script: the product windows in the lightbox, the cart and
    // the order in dialogs, the order sent through the site's PHP.
    ComponentKinds::ScriptGroup market(MarketGroup);
    // With the figures of the printed order (zu_market_print_form.php)
    // beside it.
    market.files = QStringList{QStringLiteral("zu_market/"),
                               QStringLiteral("zu_market_order_rules.php")};
    // In this order: each file builds on those before it. The checkout's
    // come once it opens.
    market.headFiles = QStringList{QStringLiteral("zu_market/quillora_market.js"),
                                   QStringLiteral("zu_market/quillora_market_products.js"),
                                   QStringLiteral("zu_market/quillora_market_windows.js"),
                                   QStringLiteral("zu_market/quillora_market_grid.js")};
    market.place = {ComponentKinds::HeadPlace::After, PlatformScripts::Blog};
    market.loading = ComponentKinds::ScriptLoading::AfterFirstPaint;
    market.needs = {PlatformScripts::Dialog, PlatformScripts::FancyBox,
                    PlatformScripts::CriticalPhp};
    ComponentKinds::ScriptGroup pagSeguro(PagSeguroGroup);
    pagSeguro.files = QStringList{QStringLiteral("zu_market/3rd_libraries/PagSeguroLibrary/")};
    // The installation ships no PagSeguro library.
    pagSeguro.notShipped = pagSeguro.files;
    family.scriptGroups = {market, pagSeguro};
    family.kindScripts.append(
        {TrelmDataMarketPlace::registeredName, {MarketGroup}, &paymentGroups});
    family.headCodes.append({MarketGroup, &checkoutFilesDeclaration});
    // A hit in a product's texts leads to the product.
    family.searchItems.append(
        {TrelmDataMarketPlace::registeredName, ComponentKinds::SearchItem::MarketItem});
    return family;
}
