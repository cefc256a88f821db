#include "model/output/htmlelementtemplatecontext.h"

#include "model/output/htmlgenerationcontext.h"
#include "model/site/webproject.h"

#include <QRegularExpression>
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
    const QString closing = QStringLiteral(")#");
    if (!text.contains(opening))
        return;
    const QRegularExpression marker(QRegularExpression::escape(opening)
                                    + QStringLiteral("(-?[0-9]+)")
                                    + QRegularExpression::escape(closing));
    QStringList numbers;
    auto matches = marker.globalMatch(text);
    while (matches.hasNext()) {
        const QString number = matches.next().captured(1);
        if (!numbers.contains(number))
            numbers.append(number);
    }
    for (const QString &number : qAsConst(numbers)) {
        const QString replacement = integerMode
            ? QString::number(value)
            : QString::number(double(number.toFloat() + float(value)), 'g', 6);
        text.replace(opening + number + closing, replacement, Qt::CaseSensitive);
    }
}
