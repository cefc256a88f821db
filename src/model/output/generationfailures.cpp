/*
 * Gathers what a generation run could not read or write and turns it into lines of text. start()
 * binds the site and empties the records, so it comes before the checks. Problems with the site's
 * own files go to m_unreadable as finished lines, while reasons for single output names go to
 * m_reasons and show only when lines() is asked for those names. A mutex guards the records
 * wherever they are noted or read.
 */
#include "model/output/generationfailures.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/containedpath.h"
#include "model/site/pagestore.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QMutexLocker>

namespace {

const QString SetAsidePrefix = QStringLiteral("$corrupted_");

// Without a slash, lastIndexOf() gives -1 and the whole path is returned.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

void GenerationFailures::start(WebProject *site)
{
    const QMutexLocker lock(&m_mutex);
    m_site = site;
    // A null site leaves the root empty, which makes check() accept every path.
    m_root = site ? site->projectContext().rootFolder() : QString();
    m_unreadable.clear();
    m_looked.clear();
    m_reasons.clear();
}

bool GenerationFailures::makeOutputFolder(const ContainedFile::Folder &bound, const QString &folder)
{
    ContainedFile output(bound, folder);
    if (output.makeFolder())
        return true;
    noteUnreadable(folder, output.errorString());
    return false;
}

// Tries to load every listed page and template and returns those that loaded, in the listed order;
// the rest are noted with the loader's error.
QStringList GenerationFailures::readablePages()
{
    QStringList pages;
    if (!m_site)
        return pages;
    PageStore &store = m_site->pageStore();
    const QString folder = m_site->projectContext().pagesFolder();
    const QStringList listed = store.files(WebProject::PagesAndTemplates);
    QSet<QString> failed;
    for (const QString &name : listed) {
        QString error;
        if (m_site->loadPage(name, true, QString(), &error)) {
            pages.append(name);
        } else {
            failed.insert(name);
            noteUnreadable(folder + name, error);
        }
    }
    // A pages folder that leads out is not listed at all.
    const QMap<QString, QString> unlisted = store.unreadablePages();
    for (auto it = unlisted.cbegin(); it != unlisted.cend(); ++it) {
        // Only keys that end in a slash, which stand for a folder, are noted here.
        if (it.key().endsWith(QLatin1Char('/')))
            noteUnreadable(folder, it.value());
    }
    for (const QString &name : store.setAsideFiles()) {
        // Keeps a page from being reported twice: if "home.wpml" failed above,
        // "$corrupted_home.wpml" is skipped, since cutting the prefix gives the same name.
        if (failed.contains(name.mid(SetAsidePrefix.size())))
            continue;
        noteUnreadable(folder + name,
                       tr("a page file that could not be read, kept aside: mend it and give it "
                          "its name again (without \"%1\"), or remove it")
                           .arg(SetAsidePrefix));
    }
    return pages;
}

bool GenerationFailures::check(const QString &path, const QString &what)
{
    {
        // The lock ends with this block: noteUnreadable() takes the same mutex, and other threads
        // need not wait while the file is opened. The path is entered before the opening, so two
        // threads never both look at it. True for a path seen before means only that there is
        // nothing new to report.
        const QMutexLocker lock(&m_mutex);
        if (m_root.isEmpty() || m_looked.contains(path))
            return true;
        m_looked.insert(path);
    }
    ContainedFile file(m_root, path);
    if (file.openForReading())
        return true;
    noteUnreadable(what, file.errorString());
    return false;
}

void GenerationFailures::checkLinkedFile(const QString &name)
{
    if (!m_site)
        return;
    const QString path = m_site->projectContext().trelmaticFilesFolder() + fileNameOf(name);
    check(path, path);
}

void GenerationFailures::checkPictures(const QList<ImageBuildTask> &offered,
                                       const QVector<ImageBuildTask> &built)
{
    if (!m_site)
        return;
    // Opens just the offered pictures that no task in built has as its source; a source used by
    // several tasks is looked at once.
    QSet<QString> building;
    for (const ImageBuildTask &task : built)
        building.insert(task.sourceName());
    for (const ImageBuildTask &task : offered) {
        const QString name = task.sourceName();
        if (name.isEmpty() || building.contains(name))
            continue;
        const QString path = m_site->projectContext().imagesFolder() + name;
        check(path, path);
    }
}

QStringList GenerationFailures::checkNames(const QStringList &names)
{
    QStringList tooLong;
    for (const QString &name : names) {
        if (ContainedPath::fitsPublication(name))
            continue;
        tooLong.append(name);
        // Goes to m_reasons, so the text appears only if the caller passes the returned names on
        // to lines().
        noteFailure(name, tr("its name is longer than %1 bytes, the most a published file's "
                             "name may hold")
                              .arg(ContainedPath::LongestPublishedPart));
    }
    return tooLong;
}

void GenerationFailures::noteUnreadable(const QString &what, const QString &why)
{
    const QMutexLocker lock(&m_mutex);
    const QString line = why.isEmpty() ? what : what + QStringLiteral(": ") + why;
    // Whole lines are compared: one file with two different reasons gives two lines.
    if (!m_unreadable.contains(line))
        m_unreadable.append(line);
}

void GenerationFailures::noteFailure(const QString &name, const QString &why)
{
    if (name.isEmpty() || why.isEmpty())
        return;
    const QMutexLocker lock(&m_mutex);
    // The first reason for a name stays; later ones are dropped.
    if (!m_reasons.contains(name))
        m_reasons.insert(name, why);
}

bool GenerationFailures::hasUnreadable() const
{
    const QMutexLocker lock(&m_mutex);
    return !m_unreadable.isEmpty();
}

QStringList GenerationFailures::unreadable() const
{
    const QMutexLocker lock(&m_mutex);
    return m_unreadable;
}

QStringList GenerationFailures::lines(const QStringList &failed) const
{
    const QMutexLocker lock(&m_mutex);
    // Unreadable files come first, then the failed names in the order given. A name with a reason
    // reads "name: reason", one without stands alone.
    QStringList lines = m_unreadable;
    for (const QString &name : failed) {
        const QString why = m_reasons.value(name);
        lines.append(why.isEmpty() ? name : name + QStringLiteral(": ") + why);
    }
    return lines;
}
