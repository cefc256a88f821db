#include "model/search/searchindexer.h"

#include <QRegularExpression>

namespace {

const QString EmptyLanguageKey = QStringLiteral("#");

} // namespace

const QRegularExpression &SearchIndexer::splitPattern()
{
    // Blanks, punctuation and "@" separate words; hyphens, underscores,
    // "#", "&", tabs and line breaks stay inside them. "@" marks the
    // location of an entry, so an e-mail address is indexed as its parts.
    static const QRegularExpression pattern(QStringLiteral("[ ,;+()'|\"\\\\<>:?!/.@]+"));
    return pattern;
}

QString SearchIndexer::normalisedWord(const QString &word)
{
    return word.normalized(QString::NormalizationForm_C).toLower().simplified();
}

QString SearchIndexer::key(const QString &language)
{
    return language.isEmpty() ? EmptyLanguageKey : language;
}

void SearchIndexer::addWords(const QString &language, const QStringList &words, int weight)
{
    WordMap &index = *wordMap(language, true);
    for (const QString &word : words) {
        const QString normalised = normalisedWord(word);
        if (normalised.size() < minWordLength)
            continue;
        index[normalised] += weight;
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
    const QStringList parts = text.split(splitPattern(), Qt::SkipEmptyParts);
    if (location.isEmpty()) {
        addWords(language, parts, weight);
        return;
    }
    QStringList located;
    for (const QString &part : parts) {
        const QString word = normalisedWord(part);
        if (word.size() >= minWordLength)
            located.append(word + QLatin1Char('@') + location);
    }
    addWords(language, located, weight);
}
