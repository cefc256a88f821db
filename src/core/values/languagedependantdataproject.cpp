/*
 * Normalises, copies, compares and maps to XML the texts of one language. Separators are unified
 * only in setKeywords; copyFrom and XML reading fill the same members directly, taking the text as
 * it stands. A record of another class is handled apart in both copyFrom and compare.
 */
#include "core/values/languagedependantdataproject.h"

#include <QRegularExpression>

QUILLORA_XML_CLASS_NAME(LanguageDependantDataProject);

LanguageDependantDataProject::LanguageDependantDataProject() = default;

LanguageDependantDataProject::~LanguageDependantDataProject() = default;

void LanguageDependantDataProject::setKeywords(const QString &keywords)
{
    // Parts lose their outer spaces before joining, so "art; music,film" is stored as "art, music,
    // film".
    static const QRegularExpression separators(QStringLiteral("(;|,)"));
    QStringList parts = keywords.simplified().split(separators, Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    m_keywords = parts.join(QStringLiteral(", "));
}

// A null pointer or the object itself leaves the values unchanged.
XmlMapping *LanguageDependantDataProject::copyFrom(const XmlMapping *other)
{
    if (!other || other == this)
        return this;
    const auto *texts = dynamic_cast<const LanguageDependantDataProject *>(other);
    if (!texts)
        return XmlMapping::copyFrom(other);
    setLanguage(texts->language());
    m_title = texts->m_title;
    m_description = texts->m_description;
    m_keywords = texts->m_keywords;
    return this;
}

void LanguageDependantDataProject::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("title"), &m_title);
    mapString(ctx, QStringLiteral("description"), &m_description);
    mapString(ctx, QStringLiteral("web_keywords"), &m_keywords);
}

// Gives 0 for equal and 1 for different, so it cannot serve as a sort order; a null or foreign
// record counts as different.
int LanguageDependantDataProject::compare(const LanguageDependantData *other) const
{
    // QString equality already holds null and empty texts equal.
    const auto *texts = dynamic_cast<const LanguageDependantDataProject *>(other);
    if (!texts)
        return 1;
    return m_title == texts->m_title && m_description == texts->m_description
                   && m_keywords == texts->m_keywords
               ? 0
               : 1;
}

void LanguageDependantDataProject::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}
