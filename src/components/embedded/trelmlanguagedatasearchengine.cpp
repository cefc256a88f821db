/*
 * Holds the search button's label and tooltip for one language and passes them to storage, copies
 * and the site's walks. Both walks handled here read the label alone, for the font glyph index or
 * the search index. Neither changes the record.
 */
#include "components/embedded/trelmlanguagedatasearchengine.h"

#include "model/fonts/fontglyphindex.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataSearchEngine);

TrelmLanguageDataSearchEngine::TrelmLanguageDataSearchEngine() = default;

TrelmLanguageDataSearchEngine::~TrelmLanguageDataSearchEngine() = default;

XmlMapping *TrelmLanguageDataSearchEngine::copyFrom(const XmlMapping *other)
{
    // The cast gives null for a null source or another type, and the record then stays as it is. A
    // copy takes the source's language too.
    if (const auto *source = dynamic_cast<const TrelmLanguageDataSearchEngine *>(other)) {
        lang = source->lang;
        tooltip = source->tooltip;
        label = source->label;
    }
    return this;
}

void TrelmLanguageDataSearchEngine::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("toolip"), &tooltip);
    mapString(ctx, QStringLiteral("label"), &label);
}

void TrelmLanguageDataSearchEngine::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH: {
        // The record has no text style of its own, so the walk's current element must be the
        // search box holding it; otherwise no glyphs are added.
        const auto *owner = dynamic_cast<const TrelmDataSearchEngine *>(operation->currentElement);
        if (owner && operation->fontGlyphIndex && TrelmDataGeneric::textVectorEnabled())
            operation->fontGlyphIndex->addStyledText(label, owner->button_graphics.textStyle());
        break;
    }
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (operation->searchIndex)
            operation->searchIndex->indexText(lang, label, QString(), 1);
        break;
    default:
        break;
    }
}

bool TrelmLanguageDataSearchEngine::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataSearchEngine *>(&source);
    if (!other)
        return false;
    // Both fills run before the results are joined: inside the || itself, a filled label would
    // skip the tooltip.
    const bool label = fillBlank(this->label, other->label);
    const bool tooltip = fillBlank(this->tooltip, other->tooltip);
    return label || tooltip;
}
