#include "model/output/htmlelementtemplatecontext.h"

#include "model/output/htmlgenerationcontext.h"
#include "model/site/webproject.h"

#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>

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

bool HTMLElementTemplateContext::addStartCode(const QString &code)
{
    if (!m_cssTarget)
        return false;
    m_cssTarget->startCode += code;
    return true;
}

bool HTMLElementTemplateContext::scriptsMayWait() const
{
    return m_pageContext && m_pageContext->scriptsMayWait();
}

void HTMLElementTemplateContext::replacePlaceholders(QString &text) const
{
    text.replace(QStringLiteral("$trelm.FTP_LOGIN"), m_ftpLogin, Qt::CaseSensitive);
    text.replace(QStringLiteral("$trelm.LANG"), m_language, Qt::CaseSensitive);
    text.replace(QStringLiteral("$zu_var.LANG"), m_language, Qt::CaseSensitive);
}

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether a marker of name opens at position: "#_" + name + "_(".
bool opensAt(QStringView text, int position, const QString &name)
{
    const int nameStart = position + 2;
    const int nameEnd = nameStart + name.size();
    return nameEnd + 2 <= text.size() && text.at(position) == QLatin1Char('#')
           && text.at(position + 1) == QLatin1Char('_') && text.mid(nameStart, name.size()) == name
           && text.at(nameEnd) == QLatin1Char('_') && text.at(nameEnd + 1) == QLatin1Char('(');
}

// Where the whole marker of name that opens at position ends (after its
// ")#"), its number an integer, perhaps negative; -1 when no whole one
// opens there.
int markerEnd(QStringView text, int position, const QString &name)
{
    if (!opensAt(text, position, name))
        return -1;
    int end = position + name.size() + 4;
    if (end < text.size() && text.at(end) == QLatin1Char('-'))
        ++end;
    const int digits = end;
    while (end < text.size() && isDigit(text.at(end)))
        ++end;
    if (end == digits || text.mid(end, 2) != QLatin1String(")#"))
        return -1;
    return end + 2;
}

} // namespace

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

void HTMLElementTemplateContext::replaceNumericPlaceholders(
    QString &text, const QVector<NumericPlaceholder> &placeholders)
{
    // Replaced one name after the other, each name's markers replaced as
    // found in the text before, a replaced number could make a marker with
    // what stands around it ("#_B_(" before it, ")#" after it), and of two
    // markers that share a '#' the one replaced first takes it. Where the
    // text gives neither a chance, the markers are replaced in one read.
    struct Marker
    {
        int start;
        int end;
        int placeholder;
    };
    QVarLengthArray<Marker, 16> markers;
    const QStringView view(text);
    bool oneRead = true;
    for (int at = text.indexOf(QLatin1Char('#')); at >= 0 && oneRead;) {
        int end = -1;
        int found = 0;
        // Most '#' of a component's markup start a colour.
        if (at + 1 < text.size() && text.at(at + 1) == QLatin1Char('_')) {
            for (; found < placeholders.size() && end < 0; ++found)
                end = markerEnd(view, at, placeholders.at(found).name);
        }
        if (end < 0) {
            at = text.indexOf(QLatin1Char('#'), at + 1);
            continue;
        }
        const bool sharesItsEnd = std::any_of(
            placeholders.cbegin(), placeholders.cend(),
            [&](const NumericPlaceholder &other) { return opensAt(view, end - 1, other.name); });
        // A marker that a replaced number makes goes on after it with the
        // rest of its digits, or its ")#".
        const bool numberGoesOn =
            end < text.size() && (isDigit(text.at(end)) || text.at(end) == QLatin1Char(')'));
        oneRead = !sharesItsEnd && !numberGoesOn;
        markers.append({at, end, found - 1});
        at = text.indexOf(QLatin1Char('#'), end);
    }
    if (!oneRead) {
        for (const NumericPlaceholder &placeholder : placeholders)
            replaceNumericPlaceholders(placeholder.name, text, placeholder.value,
                                       placeholder.integerMode);
        return;
    }
    if (markers.isEmpty())
        return;
    QString replaced;
    replaced.reserve(text.size());
    int copied = 0;
    for (const Marker &marker : markers) {
        const NumericPlaceholder &placeholder = placeholders.at(marker.placeholder);
        replaced.append(text.constData() + copied, marker.start - copied);
        if (placeholder.integerMode) {
            replaced += QString::number(placeholder.value);
        } else {
            const int numberStart = marker.start + placeholder.name.size() + 4;
            const QStringRef number(&text, numberStart, marker.end - 2 - numberStart);
            replaced += QString::number(double(number.toFloat() + float(placeholder.value)), 'g', 6);
        }
        copied = marker.end;
    }
    replaced.append(text.constData() + copied, text.size() - copied);
    text = std::move(replaced);
}
