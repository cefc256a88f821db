#include "generation/htmlgenerationcontext.h"

#include "generation/globalhtmlgenerationcontext.h"

HTMLGenerationContext::HTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                             const QString &pageName, const QString &language,
                                             bool preview)
    : m_global(global)
    , m_pageName(pageName)
    , m_language(language)
    , m_languageKey(language)
    , m_preview(preview)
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
