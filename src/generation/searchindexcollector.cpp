/*
 * Adds up word weights per language and lists them as "word:weight" entries. Languages go through
 * key, which stores the empty one as "#", and languages turns it back.
 */
#include "generation/searchindexcollector.h"

namespace {

const QString EmptyLanguageKey = QStringLiteral("#");

} // namespace

QString SearchIndexCollector::key(const QString &language)
{
    return language.isEmpty() ? EmptyLanguageKey : language;
}

void SearchIndexCollector::addWords(const QString &language, const QStringList &words,
                                    int weight)
{
    // Creates the language's entry even when no word is kept, so languages will list it.
    QMap<QString, int> &index = m_words[key(language)];
    for (const QString &word : words) {
        const QString normalised = word.toLower().simplified();
        if (normalised.size() < minWordLength)
            continue;
        // A new word starts at 0: "Shop" and "shop", each added with weight 2, yield "shop:4" if
        // long enough.
        index[normalised] += weight;
    }
}

QStringList SearchIndexCollector::entries(const QString &language) const
{
    QStringList result;
    const QMap<QString, int> index = m_words.value(key(language));
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        result.append(it.key() + QLatin1Char(':') + QString::number(it.value()));
    return result;
}

QStringList SearchIndexCollector::languages() const
{
    QStringList result;
    for (const QString &language : m_words.keys())
        result.append(language == EmptyLanguageKey ? QString() : language);
    return result;
}
