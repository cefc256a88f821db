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

ProjectGeneration *HTMLGenerationContext::generation() const
{
    return m_global ? m_global->generation() : nullptr;
}

void HTMLGenerationContext::setLanguage(const QString &language, const QString &languageKey)
{
    m_language = language;
    m_languageKey = languageKey;
}
