/*
 * Answers repeated look-ups of one run from two hash tables behind a single mutex. Both methods
 * search their table first and fill it on a miss, but only the resource look-up keeps the mutex
 * while it works.
 */
#include "model/site/pageruntimeparts.h"

#include "model/site/pageloaderscript.h"
#include "model/site/webproject.h"

#include <QMutexLocker>

GenerationResource *PageRuntimeParts::resource(const WebProject *site, const QString &name)
{
    const QPair<const WebProject *, QString> key(site, name);
    const QMutexLocker lock(&m_mutex);
    const auto found = m_resources.constFind(key);
    if (found != m_resources.cend())
        return found.value();
    // A null result is stored too, so a name the site lacks is searched for only once.
    GenerationResource *resource = site ? site->globalResource(name) : nullptr;
    m_resources.insert(key, resource);
    return resource;
}

QString PageRuntimeParts::loaderElement(const QStringList &files, const QString &fileLanguage)
{
    const QPair<QStringList, QString> key(files, fileLanguage);
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_loaderElements.constFind(key);
        if (found != m_loaderElements.cend())
            return found.value();
    }
    // Made outside the lock: another thread may make the same, which is
    // the same text.
    const QString element = PageLoaderScript::element(files, fileLanguage);
    const QMutexLocker lock(&m_mutex);
    // If another thread got here first, this replaces its entry with an equal text.
    m_loaderElements.insert(key, element);
    return element;
}
