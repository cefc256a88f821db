/*
 * Writes the JSON object that describes one market place to a page in one language. writeContent()
 * supplies the braces and the crop flag, and writeProducts() fills in the members before it on the
 * same stream, so the two must agree on the commas.
 */
#include "components/marketplace/marketdefinitionscript.h"

#include "model/site/publishedtexts.h"
#include "model/market/marketproducttexts.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/htmlelementtemplatecontext.h"

#include <QIODevice>
#include <QTextCodec>
#include <QTextStream>

MarketDefinitionScript::MarketDefinitionScript()
{
    setDefinitionFile(QStringLiteral("market-definition.js"));
    setVersion(18);
}

MarketDefinitionScript::~MarketDefinitionScript() = default;

bool MarketDefinitionScript::isMultilingual() const
{
    return true;
}

// A null file or an owner that is not a market place writes nothing.
void MarketDefinitionScript::writeContent(HTMLElementTemplateContext *context, QIODevice *file,
                                          TrelmDataGeneric *owner)
{
    auto *marketPlace = dynamic_cast<TrelmDataMarketPlace *>(owner);
    if (!file || !marketPlace)
        return;
    // The stream buffers its text and flushes it to the file at the latest when it is destroyed on
    // return.
    QTextStream out(file);
    // The shop's scripts read the file as UTF-8 whatever the locale.
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    out << '{';
    writeProducts(context, marketPlace, out);
    // writeProducts() ends without a comma, so the separator before the last member belongs here.
    out << ',';
    out << "\"crop_thumb\":" << (marketPlace->design.cropThumbnail() ? 1 : 0);
    out << '}';
}

void MarketDefinitionScript::writeProducts(HTMLElementTemplateContext *context,
                                           TrelmDataMarketPlace *marketPlace, QTextStream &out)
{
    if (!marketPlace)
        return;
    // As the page shows them: the first language's where this one has none.
    const PublishedTexts published(marketPlace, context,
                                   TrelmLanguageDataMarketPlace::registeredName);
    const auto *texts = published.as<TrelmLanguageDataMarketPlace>();

    out << "\"critical_id_modif\":\""
        << HtmlCssHelpers::escapeJavaScriptString(marketPlace->critIdModif()) << "\",\n";
    // One trailing slash is dropped, so "a/b/" is written as "a/b".
    QString folderName = folder();
    if (folderName.endsWith(QLatin1Char('/')))
        folderName.chop(1);
    out << "\"folder\":\"" << HtmlCssHelpers::escapeJavaScriptString(folderName) << "\",\n";
    out << "\"products\":[\n";
    const MarketItemList &items = marketPlace->market_items;
    for (int i = 0; i < items.count(); ++i) {
        // The comma precedes each product but the first, so an empty list still gives a valid
        // array.
        if (i > 0)
            out << ',';
        // Without a text record the product is still written, with empty texts.
        items.items.at(i).writeJson(context, out,
                                    texts ? texts->productTexts(i) : MarketProductTexts());
    }
    out << ']';
}
