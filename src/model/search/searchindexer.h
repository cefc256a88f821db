#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The words gathered for the site search while a site's records are
// visited: per language, every word with the sum of the weights of the
// texts it occurred in. The empty language is kept under "#"; "all" holds
// the words that belong to every language.
//
// An entry leaves the indexer as word + ":" + weight; a word of an item of
// a component (an album image, a product) carries its location first:
// word + "@" + location + ":" + weight. Since "@" separates words, only
// located entries hold it.
class SearchIndexer
{
public:
    using WordMap = QMap<QString, int>;

    // Adds the words of text (SearchWordRule) to the index of language
    // with weight; with a location, each as word + "@" + location. An
    // empty text adds nothing.
    void indexText(const QString &language, const QString &text, const QString &location,
                   int weight);

    // Adds each word as it is given; a word already held gets the weight
    // added. The language's index exists afterwards even when nothing was
    // added.
    void addWords(const QString &language, const QStringList &words, int weight);

    // The words of language; with create a missing language gets an empty
    // map, without it a missing language gives null. The pointer stays
    // valid until the indexer is destroyed or copied.
    WordMap *wordMap(const QString &language, bool create);

    // The language's words as "word:weight", in ascending word order.
    QStringList entries(const QString &language) const;
    // The languages indexed, in ascending order ("#" given back as empty).
    QStringList languages() const;

private:
    static QString key(const QString &language);

    QMap<QString, WordMap> m_words;
};
