/*
 * Keeps one language's rich text and passes it through the point-size rewrite when reading and
 * when writing, so stored and loaded text carry the same short number form.
 */
#include "components/text/languagedependantdatatext.h"

#include "components/text/richtextconversion.h"
#include "core/serialization/xmlmappingcontext.h"

QUILLORA_XML_CLASS_NAME(LanguageDependantDataText);

LanguageDependantDataText::LanguageDependantDataText() = default;

LanguageDependantDataText::~LanguageDependantDataText() = default;

XmlMapping *LanguageDependantDataText::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const LanguageDependantDataText *>(other)) {
        setLanguage(source->language());
        m_text = source->m_text;
    }
    return this;
}

void LanguageDependantDataText::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    // When reading, the local starts empty, and m_text is replaced only if mapString returns true;
    // otherwise the former text stays.
    QString text = ctx->isWriting() ? normalisePointSizes(m_text) : QString();
    if (mapString(ctx, QStringLiteral("text"), &text) && ctx->isReading())
        m_text = normalisePointSizes(text);
}

bool LanguageDependantDataText::isEmpty() const
{
    return false;
}

int LanguageDependantDataText::compare(const LanguageDependantData *other) const
{
    Q_UNUSED(other)
    return -1;
}

void LanguageDependantDataText::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}

QString LanguageDependantDataText::normalisePointSizes(const QString &text)
{
    // Factor 1.0 keeps the size apart from rounding: "12.3456pt" becomes "12.35pt" and "12.00pt"
    // becomes "12pt".
    return rewriteFontSizesAsPoints(text, QStringLiteral("pt"), 1.0);
}
