#include "generation/htmlgenerationcontext.h"

#include "generation/globalhtmlgenerationcontext.h"

HTMLGenerationContext::HTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                             const QString &pageName)
    : m_global(global)
    , m_pageName(pageName)
{
}

WebProject *HTMLGenerationContext::project() const
{
    return m_global ? m_global->project() : nullptr;
}
