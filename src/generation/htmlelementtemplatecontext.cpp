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
    if (!pageContext)
        return;
    m_language = pageContext->language();
    m_languageKey = pageContext->languageKey();
    m_pageName = pageContext->pageName();
    m_preview = pageContext->isPreview();
    m_positionOffset = pageContext->positionOffset();
}

HTMLElementTemplateContext::HTMLElementTemplateContext(HTMLGenerationContext *pageContext)
    : HTMLElementTemplateContext(static_cast<const HTMLGenerationContext *>(pageContext))
{
    m_cssTarget = pageContext;
}

void HTMLElementTemplateContext::appendCss(const QString &css)
{
    m_css += css;
    if (m_cssTarget)
        m_cssTarget->appendElementCss(css);
}

WebProject *HTMLElementTemplateContext::project() const
{
    return m_project ? m_project : WebProject::current();
}

void HTMLElementTemplateContext::setLanguage(const QString &language, const QString &languageKey)
{
    m_language = language;
    m_languageKey = languageKey;
}

void HTMLElementTemplateContext::replacePlaceholders(QString &text) const
{
    text.replace(QStringLiteral("$trelm.FTP_LOGIN"), m_ftpLogin);
    text.replace(QStringLiteral("$trelm.LANG"), m_language);
    text.replace(QStringLiteral("$zu_var.LANG"), m_language);
}
