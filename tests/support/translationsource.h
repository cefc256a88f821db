#pragma once

#include <QList>
#include <QString>

// The messages of a translation source (a ".ts" file), as the toolkit's
// tools read them.
namespace TranslationSource {

struct Message
{
    QString context;
    QString source;
    QString translation;
    // Not marked unfinished (nor obsolete).
    bool finished = false;
    // A text with a count ("%n file(s)"), which has a form for each number.
    bool counted = false;

    // "context|source": what tells messages apart.
    QString key() const { return context + QLatin1Char('|') + source; }
};

// In file order; empty when the file cannot be read.
QList<Message> read(const QString &path);

} // namespace TranslationSource
