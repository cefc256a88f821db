/*
 * Carries one language's label texts through copying and through the stored form, and answers the
 * rest of the record interface with fixed results. Reading and writing both go through the entry
 * mapping of TrelmLanguageDataForm, so that function alone decides how the labels look when
 * stored.
 */
#include "components/forms/languagedependantdataformv3.h"

#include "components/forms/trelmlanguagedataform.h"

QUILLORA_XML_CLASS_NAME(LanguageDependantDataFormV3);

LanguageDependantDataFormV3::LanguageDependantDataFormV3() = default;

LanguageDependantDataFormV3::~LanguageDependantDataFormV3() = default;

XmlMapping *LanguageDependantDataFormV3::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const LanguageDependantDataFormV3 *>(other)) {
        setLanguage(source->language());
        m_labels = source->m_labels;
    }
    return this;
}

void LanguageDependantDataFormV3::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    TrelmLanguageDataForm::mapEntries(ctx, QStringLiteral("labels"), &m_labels);
}

bool LanguageDependantDataFormV3::isEmpty() const
{
    return false;
}

int LanguageDependantDataFormV3::compare(const LanguageDependantData *other) const
{
    Q_UNUSED(other)
    return -1;
}

void LanguageDependantDataFormV3::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}

void LanguageDependantDataFormV3::setLabels(const QStringList &labels)
{
    m_labels.clear();
    // Each label is taken by value, so the caller's list stays as it was; "First\nname" is kept as
    // "Firstname", with no blank put in.
    for (QString label : labels)
        m_labels << label.remove(QLatin1Char('\n'));
}
