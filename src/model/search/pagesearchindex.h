#pragma once

#include "model/resources/generationresource.h"

#include <QMap>
#include <QString>
#include <QStringList>

class SearchIndexer;

// The site-search entries of one page, per language, kept in the page file
// under "search_index" and rebuilt whenever the page is saved. Each entry
// is a word (with "@" and a location for words of a component's item),
// then ":" and its weight. It is never generated as a file of its own.
class PageSearchIndex : public GenerationResource
{
public:
    PageSearchIndex();
    ~PageSearchIndex() override;

    // The base's elements, "items" (one "OBJECT" per language, in ascending
    // order, no language written as an empty "lang"), "search_eng" and
    // "word_rule".
    void xmlSerialize(XmlMappingContext *ctx) override;
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;

    // The entries of language; empty when it has none.
    QStringList words(const QString &language) const;
    // Replaces the entries of language.
    void setWords(const QString &language, const QStringList &entries);
    // The languages held, in ascending order, no language as empty text.
    QStringList languages() const;

    // A record holding every language the indexer gathered, with its entries.
    static PageSearchIndex fromIndexer(const SearchIndexer &indexer);

    bool search_eng = false;

    // The version of the word rule (SearchWordRule) the words were made by:
    // the current one for an index made here, 0 for one read from a page
    // file of before.
    int wordRule() const { return m_wordRule; }

private:
    static QString key(const QString &language);

    QMap<QString, QStringList> m_entries;
    int m_wordRule;
};
