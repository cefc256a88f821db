#include "generation/globalhtmlgenerationcontext.h"

GlobalHTMLGenerationContext::GlobalHTMLGenerationContext(WebProject *project,
                                                         ProjectGeneration *generation)
    : m_project(project)
    , m_generation(generation)
{
}
