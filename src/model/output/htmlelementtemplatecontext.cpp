#include "model/output/htmlelementtemplatecontext.h"

#include "model/output/htmlgenerationcontext.h"
#include "model/site/webproject.h"

#include <QStringList>

HTMLElementTemplateContext::HTMLElementTemplateContext(WebProject *project)
    : m_project(project)
{
}

HTMLElementTemplateContext::HTMLElementTemplateContext(const HTMLGenerationContext *pageContext)
{
    if (!pageContext)
        return;
    m_language = pageContext->language();
    m_languageKey = pageContext->languageKey();
    m_internalPreview = false;
    m_preview = pageContext->isPreview();
    m_pageName = pageContext->pageName();
    m_project = pageContext->project();
    m_positionOffset = pageContext->positionOffset();
    m_translationLanguage = pageContext->translationLanguage();
    m_pageContext = pageContext;
}

HTMLElementTemplateContext::HTMLElementTemplateContext(HTMLGenerationContext *pageContext)
    : HTMLElementTemplateContext(static_cast<const HTMLGenerationContext *>(pageContext))
{
    m_cssTarget = pageContext;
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

void HTMLElementTemplateContext::addCss(const QString &css)
{
    if (m_cssTarget)
        m_cssTarget->pageCss += css;
}

void HTMLElementTemplateContext::replacePlaceholders(QString &text) const
{
    text.replace(QStringLiteral("$trelm.FTP_LOGIN"), m_ftpLogin, Qt::CaseSensitive);
    text.replace(QStringLiteral("$trelm.LANG"), m_language, Qt::CaseSensitive);
    text.replace(QStringLiteral("$zu_var.LANG"), m_language, Qt::CaseSensitive);
}

void HTMLElementTemplateContext::replaceNumericPlaceholders(const QString &name, QString &text,
                                                            int value, bool integerMode)
{
    const QString opening = QStringLiteral("#_") + name + QStringLiteral("_(");
    const QLatin1String closing(")#");
    int from = text.indexOf(opening);
    if (from < 0)
        return;
    // The numbers of the markers, each once, in the order of their first
    // marker. Called for every component written: a hand-made scan costs
    // far less than a pattern compiled per call.
    QStringList numbers;
    while (from >= 0) {
        const int start = from + opening.size();
        int end = start;
        if (end < text.size() && text.at(end) == QLatin1Char('-'))
            ++end;
        const int digits = end;
        while (end < text.size() && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('9'))
            ++end;
        if (end > digits && QStringRef(&text, end, closing.size()) == closing) {
            const QString number = text.mid(start, end - start);
            if (!numbers.contains(number))
                numbers.append(number);
            from = text.indexOf(opening, end + closing.size());
        } else {
            from = text.indexOf(opening, from + 1);
        }
    }
    for (const QString &number : qAsConst(numbers)) {
        const QString replacement = integerMode
            ? QString::number(value)
            : QString::number(double(number.toFloat() + float(value)), 'g', 6);
        text.replace(opening + number + closing, replacement, Qt::CaseSensitive);
    }
}
