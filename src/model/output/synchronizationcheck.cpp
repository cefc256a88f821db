/*
 * Puts a run's questions about already published files to the synchronisation status, one thread
 * at a time. The methods share one mutex that is not recursive, so none may call another while it
 * holds the lock. The pointer to the status is const and may be tested before locking. Most
 * comparisons of ids are left to the status; the holds() that takes an id looks the record up and
 * compares here.
 */
#include "model/output/synchronizationcheck.h"

#include "model/output/generatorstamp.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "model/resources/modificationstamp.h"
#include "model/resources/resourcereference.h"

#include <QByteArray>
#include <QFile>
#include <QMutexLocker>

SynchronizationCheck::SynchronizationCheck(WebSiteSynchronizationStatus *status)
    : m_status(status)
{
}

bool SynchronizationCheck::isStampUnchanged(ModificationStamp *stamp)
{
    // Taken before the stamp is looked at, so that two threads asking about the same stamp cannot
    // both find its id empty and touch it.
    const QMutexLocker lock(&m_mutex);
    // Without an id the file could never be found unchanged, and the
    // publication would take it for a file gone from the site.
    if (stamp->modificationId().isEmpty())
        stamp->touch();
    // Tested only after the touch: the stamp leaves here touched if its id was empty, even when
    // there is no status to ask.
    if (!m_status)
        return false;
    return m_status->checkElement(stamp->fileName(), stamp->modificationId(), true);
}

bool SynchronizationCheck::isFileUnchanged(const QString &name, const QString &id, int stamp)
{
    if (!m_status || id.isEmpty())
        return false;
    const QMutexLocker lock(&m_mutex);
    // Zero or a negative stamp means none, and the id alone is then compared.
    if (stamp > 0)
        return m_status->checkStampedElement(name, id, stamp);
    return m_status->checkElement(name, id, true);
}

bool SynchronizationCheck::isPageFileUnchanged(const QString &name, const QString &id)
{
    if (!m_status || id.isEmpty())
        return false;
    const QMutexLocker lock(&m_mutex);
    return m_status->checkGeneratedElement(name, id, GeneratorStamp::Current);
}

bool SynchronizationCheck::isElementUnchanged(const QString *language,
                                              const ResourceReference *element,
                                              const QString &name, WebProject *site,
                                              const QString &siteId, int stamp)
{
    if (!m_status || !element)
        return false;
    // An empty name falls back to the published id; with both empty there is nothing to look up,
    // and the element counts as changed.
    if ((name.isEmpty() ? element->publishedId() : name).isEmpty())
        return false;
    // A picture follows the default quality it was built at, if any.
    if (element->isImageKind() && stamp > 0) {
        // This branch returns before the language is looked at: a picture with a stamp is asked
        // for by name, id and stamp alone.
        const QMutexLocker lock(&m_mutex);
        return m_status->checkStampedElement(name.isEmpty() ? element->publishedId() : name,
                                             element->modificationId(), stamp);
    }
    // What a page writes, pictures aside, follows the program that writes it.
    const int generator = language && !element->isImageKind() ? GeneratorStamp::Current : 0;
    const QMutexLocker lock(&m_mutex);
    // An image or a file shared by every language is one element whatever
    // page or language asks for it.
    if (element->isLanguageDependent() && language)
        return m_status->checkReferenceElement(QString(), element, site, siteId, *language, name,
                                               generator);
    // Also reached by a language-dependent element when language is null, which then has generator
    // 0 as well.
    return m_status->checkReferenceElement(QString(), element, site, QString(), QString(), name,
                                           generator);
}

bool SynchronizationCheck::keepsOutputOfOtherGenerator(const QString &name, const QString &path,
                                                       const QByteArray &bytes)
{
    if (!m_status)
        return false;
    {
        // Held for this question only, so that other threads can ask theirs while the file below
        // is read and compared.
        const QMutexLocker lock(&m_mutex);
        if (!m_status->isRewrittenForGenerator(name))
            return false;
    }
    QFile kept(path);
    // The size is tested before reading, so a file far larger than the new output is refused
    // unread: for 1000 bytes the limit is 4 * 1000 + 4096 = 8096. A file that cannot be opened is
    // simply written again.
    if (!kept.open(QIODevice::ReadOnly) || kept.size() > 4 * bytes.size() + 4096
        || !GeneratorStamp::sameOutput(kept.readAll(), bytes))
        return false;
    // Locked anew, since other threads may have used the status during the reading; its answer now
    // is the result.
    const QMutexLocker lock(&m_mutex);
    return m_status->keepOutputOfOtherGenerator(name);
}

bool SynchronizationCheck::isRewrittenForStamp(const QString &name)
{
    const QMutexLocker lock(&m_mutex);
    return m_status && m_status->isRewrittenForGenerator(name);
}

bool SynchronizationCheck::holds(const QString &name)
{
    const QMutexLocker lock(&m_mutex);
    return m_status && m_status->contains(name);
}

bool SynchronizationCheck::holds(const QString &name, const QString &id, int stamp)
{
    const QMutexLocker lock(&m_mutex);
    SynchroElement element;
    if (!m_status || !m_status->lookupElement(name, element))
        return false;
    // With stamp 80, a record of generator 80 must also match the id through recordIdOf(), one of
    // generator 90 fails whatever its id, and one of generator 0 goes on to the plain comparison
    // below.
    if (stamp > 0 && element.generator() != 0)
        return element.generator() == stamp && GeneratorStamp::recordIdOf(element.id()) == id;
    return element.id() == id;
}

QStringList SynchronizationCheck::namesStartingWith(const QString &prefix)
{
    const QMutexLocker lock(&m_mutex);
    if (!m_status)
        return {};
    QStringList found;
    const QStringList names = m_status->names();
    for (const QString &name : names) {
        // The case of letters counts.
        if (name.startsWith(prefix))
            found.append(name);
    }
    return found;
}

void SynchronizationCheck::discard(const QString &name)
{
    const QMutexLocker lock(&m_mutex);
    if (m_status)
        m_status->discardElement(name);
}

void SynchronizationCheck::forget(const QString &name)
{
    const QMutexLocker lock(&m_mutex);
    if (m_status)
        m_status->removeElement(name);
}
