#include "generation/htmlelementtemplatecontext.h"

#include "generation/htmlgenerationcontext.h"
#include "model/webproject.h"

HTMLElementTemplateContext::HTMLElementTemplateContext(WebProject *project)
    : m_project(project)
{
}

HTMLElementTemplateContext::HTMLElementTemplateContext(const HTMLGenerationContext *pageContext)
    : m_project(pageContext ? pageContext->project() : nullptr)
    , m_pageContext(pageContext)
{
}

WebProject *HTMLElementTemplateContext::project() const
{
    return m_project ? m_project : WebProject::current();
}
