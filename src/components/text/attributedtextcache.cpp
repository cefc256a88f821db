#include "components/text/attributedtextcache.h"

#include "components/text/attributedtextpieces.h"

AttributedTextCache::AttributedTextCache() = default;

AttributedTextCache::~AttributedTextCache() = default;

std::shared_ptr<const AttributedTextPieces> AttributedTextCache::pieces(const QString &text)
{
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_texts.constFind(text);
        if (found != m_texts.cend())
            return *found;
    }
    // Read outside the lock: the other page threads go on meanwhile. A
    // text two of them read at once is kept once.
    auto read = std::make_shared<const AttributedTextPieces>(text);
    const QMutexLocker lock(&m_mutex);
    const auto found = m_texts.constFind(text);
    if (found != m_texts.cend())
        return *found;
    m_texts.insert(text, read);
    return read;
}
