#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

class AttributedTextPieces;

// The stored texts a generation run has read, by text: a text that stands
// on many pages (in a template, a footer) or in several languages alike is
// read once per run. Its page threads ask at once. Kept for the run only;
// it holds every text the run read.
class AttributedTextCache
{
public:
    AttributedTextCache();
    ~AttributedTextCache();

    AttributedTextCache(const AttributedTextCache &) = delete;
    AttributedTextCache &operator=(const AttributedTextCache &) = delete;

    // The pieces of text, read now unless read before.
    std::shared_ptr<const AttributedTextPieces> pieces(const QString &text);

private:
    QMutex m_mutex;
    QHash<QString, std::shared_ptr<const AttributedTextPieces>> m_texts;
};
