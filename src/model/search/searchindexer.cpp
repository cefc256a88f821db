/*
 * Splits texts into words and adds up their weights in one sorted map per language. indexText()
 * cuts the text and attaches the location, then hands over to addWords(), which gets or creates
 * the language's map through wordMap(). entries() and languages() read the result back as text.
 */
#include "model/search/searchindexer.h"

#include "model/search/searchwordrule.h"

namespace {

const QString EmptyLanguageKey = QStringLiteral("#");

} // namespace

QString SearchIndexer::key(const QString &language)
{
    return language.isEmpty() ? EmptyLanguageKey : language;
}

void SearchIndexer::addWords(const QString &language, const QStringList &words, int weight)
{
    WordMap &index = *wordMap(language, true);
    // An absent word starts at 0, so one met twice with weight 5 ends at 10; a word listed twice
    // in the same call counts twice.
    for (const QString &word : words) {
        if (!word.isEmpty())
            index[word] += weight;
    }
}

SearchIndexer::WordMap *SearchIndexer::wordMap(const QString &language, bool create)
{
    const QString languageKey = key(language);
    if (create)
        return &m_words[languageKey];
    const auto it = m_words.find(languageKey);
    return it == m_words.end() ? nullptr : &it.value();
}

QStringList SearchIndexer::entries(const QString &language) const
{
    QStringList result;
    // value() gives an empty map for an unknown language, so asking for entries doesn't create
    // one.
    const WordMap index = m_words.value(key(language));
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        result.append(it.key() + QLatin1Char(':') + QString::number(it.value()));
    return result;
}

QStringList SearchIndexer::languages() const
{
    QStringList result;
    for (const QString &language : m_words.keys())
        result.append(language == EmptyLanguageKey ? QString() : language);
    return result;
}

void SearchIndexer::indexText(const QString &language, const QString &text,
                              const QString &location, int weight)
{
    if (text.isEmpty())
        return;
    QStringList words = SearchWordRule::words(text);
    if (!location.isEmpty()) {
        for (QString &word : words)
            word += QLatin1Char('@') + location;
    }
    addWords(language, words, weight);
}
