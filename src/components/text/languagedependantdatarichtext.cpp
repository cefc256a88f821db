/*
 * Copies, serialises and compares one language's rich text, and passes its links to resource
 * operations.
 */
#include "components/text/languagedependantdatarichtext.h"

#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(LanguageDependantDataRichText);

LanguageDependantDataRichText::LanguageDependantDataRichText() = default;

LanguageDependantDataRichText::~LanguageDependantDataRichText() = default;

XmlMapping *LanguageDependantDataRichText::copyFrom(const XmlMapping *other)
{
    // The cast also gives null for a null source, so both cases fall through to the return with
    // this object unchanged.
    if (const auto *source = dynamic_cast<const LanguageDependantDataRichText *>(other)) {
        setLanguage(source->language());
        m_markupData = source->m_markupData;
    }
    return this;
}

void LanguageDependantDataRichText::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("rt_data"), &m_markupData);
}

bool LanguageDependantDataRichText::isEmpty() const
{
    return m_markupData.text().isEmpty();
}

// The result is -1 even for the object itself, so it cannot serve as an ordering or an equality
// test.
int LanguageDependantDataRichText::compare(const LanguageDependantData *other) const
{
    Q_UNUSED(other)
    return -1;
}

void LanguageDependantDataRichText::applyOperation(ResourceReferenceOperation *operation)
{
    // A null operation leaves before links() is called, so the table is not detached needlessly.
    if (!operation)
        return;
    // Non-const access detaches the table from copies sharing it.
    RichTextLinkList &links = m_markupData.links();
    for (int i = 0; i < links.size(); ++i)
        operation->visitHyperLink(links[i], operation->ownerName());
}
