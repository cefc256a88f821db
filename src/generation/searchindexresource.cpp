#include "generation/searchindexresource.h"

#include "generation/searchindexcollector.h"

#include <QRegularExpression>

void SearchIndexResource::indexText(SearchIndexCollector *collector, const QString &language,
                                    const QString &text, const QString &location, int weight)
{
    if (!collector || text.isEmpty())
        return;
    // Blanks and punctuation separate words; hyphens, underscores, "@",
    // "#", "&", tabs and line breaks stay inside them.
    static const QRegularExpression separators(QStringLiteral("[ ,;+()'|\"\\\\<>:?!/.]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (location.isEmpty()) {
        collector->addWords(language, parts, weight);
        return;
    }
    QStringList located;
    for (const QString &part : parts) {
        const QString word = part.toLower().simplified();
        if (word.size() >= collector->minWordLength)
            located.append(word + QLatin1Char('@') + location);
    }
    collector->addWords(language, located, weight);
}
