/*
 * Maps each language to its list of search entries and converts that map to and from a list of
 * items for the page file. The empty language is held under "#": key() makes this translation on
 * the way in, while languages() and the writing branch undo it on the way out. fromIndexer()
 * copies a filled indexer into a new record, which thereby carries the current word rule version.
 */
#include "model/search/pagesearchindex.h"

#include "core/serialization/xmlmappingcontext.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/search/pagesearchindexitem.h"
#include "model/search/searchindexer.h"
#include "model/search/searchwordrule.h"

namespace {

// The map key of the entries that belong to no language.
const QString NoLanguageKey = QStringLiteral("#");

} // namespace

PageSearchIndex::PageSearchIndex()
    : m_wordRule(SearchWordRule::Version)
{
}

PageSearchIndex::~PageSearchIndex() = default;

QString PageSearchIndex::key(const QString &language)
{
    return language.isEmpty() ? NoLanguageKey : language;
}

void PageSearchIndex::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    // The items exist only while the field list runs.
    XmlMappingVector<PageSearchIndexItem> items;
    if (ctx->isWriting()) {
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            // The internal "#" stays out of the file: the item gets an empty lang, which key()
            // turns back into "#" on reading.
            const QString language = it.key() == NoLanguageKey ? QString() : it.key();
            items.append(PageSearchIndexItem(language, it.value()));
        }
        mapObject(ctx, QStringLiteral("items"), &items);
    } else if (mapObject(ctx, QStringLiteral("items"), &items)) {
        // The entries held are dropped only once "items" has been mapped. A language listed twice
        // keeps its last item, since insert() overwrites.
        m_entries.clear();
        for (const PageSearchIndexItem &item : qAsConst(items))
            m_entries.insert(key(item.lang), item.words);
    }
    mapBool(ctx, QStringLiteral("search_eng"), &search_eng);
    // Words stored before the rule had a version are of the first rule.
    if (ctx->isReading())
        m_wordRule = 0;
    // The version read here decides whether the search script writer uses the stored words or has
    // the page build them again.
    mapInt(ctx, QStringLiteral("word_rule"), &m_wordRule);
}

bool PageSearchIndex::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}

QStringList PageSearchIndex::words(const QString &language) const
{
    return m_entries.value(key(language));
}

void PageSearchIndex::setWords(const QString &language, const QStringList &entries)
{
    m_entries.insert(key(language), entries);
}

QStringList PageSearchIndex::languages() const
{
    QStringList result;
    for (const QString &language : m_entries.keys())
        result << (language == NoLanguageKey ? QString() : language);
    return result;
}

PageSearchIndex PageSearchIndex::fromIndexer(const SearchIndexer &indexer)
{
    PageSearchIndex index;
    for (const QString &language : indexer.languages())
        index.setWords(language, indexer.entries(language));
    return index;
}
