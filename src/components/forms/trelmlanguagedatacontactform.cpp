/*
 * Holds one language's labels, default values and values for a contact form, and hands the
 * serializing, indexing and gap filling of the three lists to static helpers of
 * TrelmLanguageDataForm. That class is not a base of this one: the helpers get the lists as
 * arguments, so a change to a helper reaches both kinds of record.
 */
#include "components/forms/trelmlanguagedatacontactform.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "core/foundation/textutils.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataContactForm);

TrelmLanguageDataContactForm::TrelmLanguageDataContactForm() = default;

TrelmLanguageDataContactForm::~TrelmLanguageDataContactForm() = default;

// A source of another class fails the cast just as null does and leaves this record as it was. The
// return value is this object either way, so it does not tell whether anything was copied.
XmlMapping *TrelmLanguageDataContactForm::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataContactForm *>(other)) {
        lang = source->lang;
        m_labels = source->m_labels;
        m_defaultVals = source->m_defaultVals;
        m_vals = source->m_vals;
    }
    return this;
}

void TrelmLanguageDataContactForm::setDefaultVals(const QStringList &values)
{
    m_defaultVals = TextUtils::withoutLineFeeds(values);
}

void TrelmLanguageDataContactForm::setVals(const QStringList &values)
{
    m_vals = TextUtils::withoutLineFeeds(values);
}

void TrelmLanguageDataContactForm::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    TrelmLanguageDataForm::mapEntries(ctx, QStringLiteral("labels"), &m_labels);
    TrelmLanguageDataForm::mapEntries(ctx, QStringLiteral("default_vals"), &m_defaultVals);
    TrelmLanguageDataForm::mapEntries(ctx, QStringLiteral("vals"), &m_vals);
}

void TrelmLanguageDataContactForm::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    // The record has no pointer to its form, so the operation must carry the owning form as
    // currentElement; with another element nothing is indexed.
    const auto *form = dynamic_cast<const TrelmDataContactForm *>(operation->currentElement);
    if (!form)
        return;
    // The captions are looked up under effectiveLanguage(), while the search words are filed under
    // the stored lang.
    const QString language = effectiveLanguage();
    TrelmLanguageDataForm::indexFormTexts(operation, lang, m_labels, form->validateText(language),
                                          form->resetText(language), form->field_text_style,
                                          form->form_button_props.textStyle());
}

bool TrelmLanguageDataContactForm::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataContactForm *>(&source);
    if (!other)
        return false;
    return TrelmLanguageDataForm::takeMissingFieldTexts(m_labels, m_defaultVals, m_vals,
                                                        other->m_labels, other->m_defaultVals,
                                                        other->m_vals);
}
