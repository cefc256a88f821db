/*
 * Copies, stores and fills in the tooltip that an image carries for one language, on top of what
 * the base record keeps.
 */
#include "components/image/trelmlanguagedataimage.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataImage);

TrelmLanguageDataImage::TrelmLanguageDataImage() = default;

TrelmLanguageDataImage::~TrelmLanguageDataImage() = default;

XmlMapping *TrelmLanguageDataImage::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataImage *>(other)) {
        lang = source->lang;
        tooltip = source->tooltip;
    }
    return this;
}

void TrelmLanguageDataImage::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("toolip"), &tooltip);
}

bool TrelmLanguageDataImage::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataImage *>(&source);
    // A record of another type yields false before fillBlank is reached, so the tooltip stays as
    // it was.
    return other && fillBlank(tooltip, other->tooltip);
}
