#include "components/forms/trelmlanguagedatacontactform.h"

QUILLORA_REGISTER_XML_CLASS(TrelmLanguageDataContactForm);

TrelmLanguageDataContactForm::TrelmLanguageDataContactForm() = default;

TrelmLanguageDataContactForm::~TrelmLanguageDataContactForm() = default;

void TrelmLanguageDataContactForm::xmlSerialize(XmlMappingContext *ctx)
{
    WysiwygLanguageData::xmlSerialize(ctx);
    mapStringList(ctx, QStringLiteral("labels"), &m_labels);
    mapStringList(ctx, QStringLiteral("default_vals"), &m_defaultValues);
    mapStringList(ctx, QStringLiteral("vals"), &m_values);
}
