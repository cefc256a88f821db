/*
 * Holds a page's texts for one language, maps them to the stored record and feeds them to the site
 * search. Keywords are normalised on the way in through the setter, while copying and reading take
 * the stored text as it stands. Of the operations that reach a page variant, only search indexing
 * has an effect, and it needs both a project and an index in the operation.
 */
#include "model/values/languagedependantdatapage.h"

#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include <QRegularExpression>

QUILLORA_XML_CLASS_NAME(LanguageDependantDataPage);

LanguageDependantDataPage::LanguageDependantDataPage() = default;

LanguageDependantDataPage::~LanguageDependantDataPage() = default;

XmlMapping *LanguageDependantDataPage::copyFrom(const XmlMapping *other)
{
    const auto *page = dynamic_cast<const LanguageDependantDataPage *>(other);
    // A source of another class is left to the base class, and a null source returns this object
    // unchanged.
    if (!page)
        return other ? XmlMapping::copyFrom(other) : this;
    setLanguage(page->language());
    m_webTitle = page->m_webTitle;
    m_webDescription = page->m_webDescription;
    m_webKeywords = page->m_webKeywords;
    m_alternativeLanguage = page->m_alternativeLanguage;
    return this;
}

void LanguageDependantDataPage::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("web_title"), &m_webTitle);
    mapString(ctx, QStringLiteral("web_description"), &m_webDescription);
    mapString(ctx, QStringLiteral("web_keywords"), &m_webKeywords);
    mapString(ctx, QStringLiteral("alternative_language"), &m_alternativeLanguage);
}

bool LanguageDependantDataPage::isEmpty() const
{
    return false;
}

// As a result, two LanguageDependantDataList objects holding page variants always differ, even
// with identical texts; only two empty lists come out equal.
int LanguageDependantDataPage::compare(const LanguageDependantData *other) const
{
    Q_UNUSED(other)
    return -1;
}

void LanguageDependantDataPage::applyOperation(ResourceReferenceOperation *operation)
{
    // The page's texts hold no references; they only feed the site search.
    if (!operation || operation->type() != ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE
        || !operation->project() || !operation->searchIndex)
        return;
    // The project's settings decide separately for title, keywords and description whether they
    // enter the index.
    const SearchIndexationSettings &settings =
        operation->project()->generalSettings()->search_indexation_settings;
    // Borrowed from the operation, which keeps the index while the variants add their texts to it.
    SearchIndexer *indexer = operation->searchIndex.get();
    if (settings.index_meta_page_title)
        indexer->indexText(language(), m_webTitle, QString(), 15);
    if (settings.index_meta_page_keywords)
        indexer->indexText(language(), m_webKeywords, QString(), 20);
    if (settings.index_meta_page_description)
        indexer->indexText(language(), m_webDescription, QString(), 10);
}

void LanguageDependantDataPage::setWebKeywords(const QString &keywords)
{
    m_webKeywords = normalizedKeywords(keywords);
}

// Runs of white space shrink to one space, the text is split at semicolons and commas, and empty
// parts are skipped. For example "a ;b,, c  d" splits into "a ", "b" and " c d", which gives "a,
// b, c d".
QString LanguageDependantDataPage::normalizedKeywords(const QString &keywords)
{
    // Static, so the expression is compiled once and not for each call.
    static const QRegularExpression separator(QStringLiteral("(;|,)"));
    QStringList parts = keywords.simplified().split(separator, Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    return parts.join(QStringLiteral(", "));
}
