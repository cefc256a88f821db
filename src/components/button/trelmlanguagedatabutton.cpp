#include "components/button/trelmlanguagedatabutton.h"

QUILLORA_REGISTER_XML_CLASS(TrelmLanguageDataButton);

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
    mapString(ctx, QStringLiteral("toolip"), &tooltip);
    mapString(ctx, QStringLiteral("label"), &label);
}
