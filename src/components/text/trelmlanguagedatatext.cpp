/*
 * Keeps one language's markup and image reference of the older text component usable until
 * conversion: it copies and maps them, names the image after the owning component, and passes
 * image, links, glyphs or words to a resource operation. The operation supplies the owner through
 * its current element, as the record holds no pointer to it.
 */
#include "components/text/trelmlanguagedatatext.h"

#include "components/text/richtextglyphcollector.h"
#include "components/text/richtextlinkrewriter.h"
#include "components/text/richtextplaintextwriter.h"
#include "model/site/trelmdatageneric.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataText);

TrelmLanguageDataText::TrelmLanguageDataText() = default;

TrelmLanguageDataText::~TrelmLanguageDataText() = default;

XmlMapping *TrelmLanguageDataText::copyFrom(const XmlMapping *other)
{
    // A null or a record of another class leaves this one unchanged.
    if (const auto *source = dynamic_cast<const TrelmLanguageDataText *>(other)) {
        lang = source->lang;
        text = source->text;
        img_text = source->img_text;
    }
    return this;
}

void TrelmLanguageDataText::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("text"), &text);
    mapObject(ctx, QStringLiteral("img_text"), &img_text);
}

QString TrelmLanguageDataText::imageFileName(const TrelmDataGeneric *owner) const
{
    if (!owner)
        return QString();
    // The same pattern as in the current text record: unid "AB12" and language "fr" give
    // "zu_AB12_fr_text.png".
    QString name = QStringLiteral("zu_") + owner->unid + QLatin1Char('_');
    if (!lang.isEmpty())
        name += lang + QLatin1Char('_');
    return name + QStringLiteral("text.png");
}

QString TrelmLanguageDataText::plainText() const
{
    RichTextPlainTextWriter writer(text);
    writer.parse();
    return writer.output();
}

void TrelmLanguageDataText::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    // If the current element is no component, the cast gives null, the name comes back empty and
    // the image keeps the name it has.
    const QString name =
        imageFileName(dynamic_cast<const TrelmDataGeneric *>(operation->currentElement));
    if (!name.isEmpty() && name != img_text.imageName())
        img_text.setImageName(name);
    // Handed over whatever the operation's type, before the type decides what is done with the
    // text.
    if (img_text.hasImage())
        operation->visitImage(img_text, operation->ownerName());

    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
        if (operation->fontGlyphIndex) {
            RichTextGlyphCollector collector(text, operation->fontGlyphIndex.get());
            collector.parse();
        }
        break;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (operation->searchIndex)
            operation->searchIndex->indexText(lang, plainText(), QString(), 1);
        break;
    default: {
        RichTextLinkRewriter rewriter(operation, text);
        rewriter.run();
        // A pass that changes no link, or that does not rewrite markup, leaves the stored text as
        // it is.
        if (rewriter.isChanged() && rewriter.rewritesMarkup())
            text = rewriter.output();
        break;
    }
    }
}
