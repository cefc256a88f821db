/*
 * Gives the per-language records their neutral defaults, the language they fall back to, and the
 * two helpers with which subclasses fill blank texts without touching typed ones.
 */
#include "model/site/trelmlanguagedatageneric.h"

#include "model/site/webproject.h"

TrelmLanguageDataGeneric::TrelmLanguageDataGeneric() = default;

TrelmLanguageDataGeneric::~TrelmLanguageDataGeneric() = default;

void TrelmLanguageDataGeneric::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}

QString TrelmLanguageDataGeneric::effectiveLanguage() const
{
    if (!lang.isEmpty())
        return lang;
    if (const WebProject *project = WebProject::current())
        return project->messageLanguage();
    return QString();
}

bool TrelmLanguageDataGeneric::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    Q_UNUSED(source)
    return false;
}

bool TrelmLanguageDataGeneric::fillBlank(QString &text, const QString &source)
{
    // Spaces alone count as blank on both sides, so a source of spaces is not taken either.
    if (!text.trimmed().isEmpty() || source.trimmed().isEmpty())
        return false;
    text = source;
    return true;
}

bool TrelmLanguageDataGeneric::fillBlanks(QStringList &texts, const QStringList &source)
{
    bool taken = false;
    for (int i = 0; i < source.size(); ++i) {
        if (i >= texts.size())
            texts.append(QString());
        // fillBlank() stands before the ||, so it runs for every entry: {"a", "b"} over {"x"}
        // gives {"x", "b"} and true.
        taken = fillBlank(texts[i], source.at(i)) || taken;
    }
    return taken;
}
