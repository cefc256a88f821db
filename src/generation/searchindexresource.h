#pragma once

#include <QString>

class SearchIndexCollector;

// The site search index.
//
// Only the indexing of texts into a collector is here so far.
class SearchIndexResource
{
public:
    // Splits text into words and adds them to collector's index of language
    // with weight. With a location each word is lower-cased, kept only when
    // it reaches the collector's minimum length, and stored as
    // word + "@" + location. An empty text adds nothing.
    static void indexText(SearchIndexCollector *collector, const QString &language,
                          const QString &text, const QString &location, int weight);
};
