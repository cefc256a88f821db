/*
 * Keeps one language's button text exactly as stored; loading, saving and copying all work on the
 * raw string, and nothing is decoded here.
 */
#include "components/button/languagedependantdatabutton.h"

QUILLORA_XML_CLASS_NAME(LanguageDependantDataButton);

LanguageDependantDataButton::LanguageDependantDataButton() = default;

LanguageDependantDataButton::~LanguageDependantDataButton() = default;

XmlMapping *LanguageDependantDataButton::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const LanguageDependantDataButton *>(other)) {
        setLanguage(source->language());
        m_text = source->m_text;
    }
    return this;
}

void LanguageDependantDataButton::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("text"), &m_text);
}

// A record whose text is empty still counts as filled.
bool LanguageDependantDataButton::isEmpty() const
{
    return false;
}

// The answer is -1 even for the object itself, so it cannot serve to find duplicates.
int LanguageDependantDataButton::compare(const LanguageDependantData *other) const
{
    Q_UNUSED(other)
    return -1;
}

void LanguageDependantDataButton::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}
