#include "generation/globalhtmlgenerationcontext.h"

#include "generation/projectgeneration.h"

GlobalHTMLGenerationContext::GlobalHTMLGenerationContext(WebProject *project,
                                                         ProjectGeneration *generation)
    : m_project(project)
    , m_generation(generation)
{
}

bool GlobalHTMLGenerationContext::isPreview() const
{
    return m_generation && m_generation->isPreview();
}

void GlobalHTMLGenerationContext::addLibraryGroup(const QString &name)
{
    if (!name.isEmpty() && !m_libraryGroups.contains(name))
        m_libraryGroups.append(name);
}
