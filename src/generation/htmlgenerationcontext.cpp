#include "generation/htmlgenerationcontext.h"

HTMLGenerationContext::HTMLGenerationContext(WebProject *project, ProjectGeneration *generation,
                                             const QString &language, bool preview)
    : m_project(project)
    , m_generation(generation)
    , m_language(language)
    , m_preview(preview)
{
}
