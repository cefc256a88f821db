#pragma once

class GlobalHTMLGenerationContext;
struct PublisherInformations;

// Points the publication information at the run's global context while
// it lives.
class GenerationContextSlot
{
public:
    GenerationContextSlot(PublisherInformations *info, GlobalHTMLGenerationContext *context);
    ~GenerationContextSlot();

    GenerationContextSlot(const GenerationContextSlot &) = delete;
    GenerationContextSlot &operator=(const GenerationContextSlot &) = delete;

    void clear();

private:
    PublisherInformations *m_info;
};
