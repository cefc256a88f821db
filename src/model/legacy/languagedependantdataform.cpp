/*
 * Stores one language's form labels as a single text joined by semicolons and splits it again on
 * reading. The labels "Name", "" and "Mail" are written as "Name;;Mail" and come back as three, so
 * "Mail" still belongs to the third field.
 */
#include "model/legacy/languagedependantdataform.h"

#include "core/serialization/xmlmappingcontext.h"

QUILLORA_XML_CLASS_NAME(LanguageDependantDataForm);

LanguageDependantDataForm::LanguageDependantDataForm() = default;

LanguageDependantDataForm::~LanguageDependantDataForm() = default;

XmlMapping *LanguageDependantDataForm::copyFrom(const XmlMapping *other)
{
    const auto *form = dynamic_cast<const LanguageDependantDataForm *>(other);
    if (form && form != this) {
        setLanguage(form->language());
        m_labels = form->m_labels;
    }
    return this;
}

void LanguageDependantDataForm::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    QString joined = m_labels.join(QLatin1Char(';'));
    // When reading, the stored text replaces the joined one; the labels change only if the mapping
    // reports success.
    if (mapString(ctx, QStringLiteral("labels"), &joined) && ctx->isReading())
        m_labels = joined.isEmpty() ? QStringList() : joined.split(QLatin1Char(';'));
}

bool LanguageDependantDataForm::isEmpty() const
{
    return false;
}

int LanguageDependantDataForm::compare(const LanguageDependantData *other) const
{
    Q_UNUSED(other)
    return -1;
}

void LanguageDependantDataForm::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}
