/*
 * Keeps one language's two button texts and hands them on. Copying and XML mapping cover both
 * texts, while the resource operation passes on the label alone, as neither of its cases reads the
 * tooltip. A label may span several lines; singleLineLabel() works on a copy, so the stored text
 * keeps its breaks.
 */
#include "components/button/trelmlanguagedatabutton.h"

#include "model/fonts/fontglyphindex.h"
#include "components/button/trelmdatabutton.h"
#include "core/values/richtextstyle.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataButton);

TrelmLanguageDataButton::TrelmLanguageDataButton() = default;

TrelmLanguageDataButton::~TrelmLanguageDataButton() = default;

XmlMapping *TrelmLanguageDataButton::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataButton *>(other)) {
        lang = source->lang;
        tooltip = source->tooltip;
        label = source->label;
    }
    return this;
}

void TrelmLanguageDataButton::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    // Reading and writing share this key, so another spelling would leave the tooltips of stored
    // pages unread.
    mapString(ctx, QStringLiteral("toolip"), &tooltip);
    mapString(ctx, QStringLiteral("label"), &label);
}

void TrelmLanguageDataButton::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH: {
        const auto *owner = dynamic_cast<const TrelmDataButton *>(operation->currentElement);
        if (!owner || !operation->fontGlyphIndex)
            break;
        // The font style lives in the owning button's look, not in this record, so nothing is
        // collected unless the current element is a TrelmDataButton.
        const RichTextStyle &style = owner->graphic_props.textStyle();
        // The digits are added on their own because the label need not contain them.
        if (owner->graphic_props.link.isMarketCardLink()) {
            operation->fontGlyphIndex->addText(QStringLiteral("0123456789"), style.isBold(),
                                               style.isItalic(), style.family(), QString());
        }
        operation->fontGlyphIndex->addText(label, style.isBold(), style.isItalic(),
                                           style.family(), QString());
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

QString TrelmLanguageDataButton::singleLineLabel() const
{
    QString line = label;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

bool TrelmLanguageDataButton::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataButton *>(&source);
    if (!other)
        return false;
    // Both fills run before the || is evaluated; inside one expression, a filled label would skip
    // the tooltip.
    const bool label = fillBlank(this->label, other->label);
    const bool tooltip = fillBlank(this->tooltip, other->tooltip);
    return label || tooltip;
}
