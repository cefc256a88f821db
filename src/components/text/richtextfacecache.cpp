/*
 * Looks a face up under the mutex, works a missing one out unlocked and takes the mutex again to
 * store it.
 */
#include "components/text/richtextfacecache.h"

#include "core/values/richtextstyle.h"

RichTextFaceCache::RichTextFaceCache() = default;

RichTextFaceCache::~RichTextFaceCache() = default;

RichTextFaceCache::Face RichTextFaceCache::face(const QString &name, bool quoted)
{
    QHash<QString, Face> &faces = m_faces[quoted ? 1 : 0];
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = faces.constFind(name);
        if (found != faces.cend())
            return *found;
    }
    // Worked out outside the lock: the other page threads go on meanwhile.
    const Face worked = faceOf(name, quoted);
    const QMutexLocker lock(&m_mutex);
    // Two threads that miss the same name both work it out; the later insert just replaces an
    // equal entry.
    faces.insert(name, worked);
    return worked;
}

RichTextFaceCache::Face RichTextFaceCache::faceOf(const QString &name, bool quoted)
{
    Face face;
    face.css = RichTextStyle::cssFontFamily(name, &face.bold, &face.italic, quoted);
    return face;
}
