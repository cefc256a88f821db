/*
 * Sets the context pointer on construction and nulls it in clear() or on destruction; info may be
 * null, else it must outlive the slot.
 */
#include "model/output/generationcontextslot.h"

#include "model/publication/publisherinformations.h"

GenerationContextSlot::GenerationContextSlot(PublisherInformations *info,
                                             GlobalHTMLGenerationContext *context)
    : m_info(info)
{
    if (m_info)
        m_info->mGenerationContext = context;
}

GenerationContextSlot::~GenerationContextSlot()
{
    clear();
}

void GenerationContextSlot::clear()
{
    if (m_info)
        m_info->mGenerationContext = nullptr;
}
