/*
 * Maps a product's texts to their stored keys and feeds them to two indexing passes, one for font
 * glyphs and one for search. Other operations leave the texts as they are. The language comes from
 * the caller and index is not among the mapped keys, so both must be right before the search pass
 * runs.
 */
#include "model/market/marketproducttexts.h"

#include "model/market/marketitemowner.h"
#include "model/fonts/fontglyphindex.h"
#include "core/serialization/escapedstringlist.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/trelmdatageneric.h"

MarketProductTexts::MarketProductTexts() = default;

MarketProductTexts::~MarketProductTexts() = default;

void MarketProductTexts::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("title"), &title);
    mapString(ctx, QStringLiteral("sub_title"), &sub_title);
    mapString(ctx, QStringLiteral("description"), &description);
    mapString(ctx, QStringLiteral("options_0_title"), &options_0_title);
    mapString(ctx, QStringLiteral("options_1_title"), &options_1_title);
    mapString(ctx, QStringLiteral("options_2_title"), &options_2_title);
    EscapedStringList::map(ctx, QStringLiteral("options_0"), &options_0);
    EscapedStringList::map(ctx, QStringLiteral("options_1"), &options_1);
    EscapedStringList::map(ctx, QStringLiteral("options_2"), &options_2);
}

void MarketProductTexts::applyOperation(const QString &language,
                                        ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    // Null when the current element is null or no MarketItemOwner. The glyph pass then adds
    // nothing, having no font family, while the search pass goes on with an empty id.
    const auto *holder = dynamic_cast<const MarketItemOwner *>(operation->currentElement);
    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
        if (holder && operation->fontGlyphIndex && TrelmDataGeneric::textVectorEnabled()) {
            const QString family = holder->productFontFamily();
            operation->fontGlyphIndex->addText(title, true, false, family, QString());
            operation->fontGlyphIndex->addText(sub_title, false, false, family, QString());
        }
        break;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (operation->searchIndex) {
            const QString unid = holder ? holder->marketOwnerId() : QString();
            // With owner name "shop", id "ab12" and index 3 this gives "shop/ab12-3", or "shop/-3"
            // without a holder. The three texts share it, so index is what tells products of one
            // holder apart.
            const QString location = operation->ownerName() + QLatin1Char('/') + unid
                                     + QLatin1Char('-') + QString::number(index);
            operation->searchIndex->indexText(language, title, location, 1);
            operation->searchIndex->indexText(language, sub_title, location, 1);
            operation->searchIndex->indexText(language, description, location, 1);
        }
        break;
    default:
        break;
    }
}
