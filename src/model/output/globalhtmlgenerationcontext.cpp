#include "model/output/globalhtmlgenerationcontext.h"

#include "core/foundation/filesystemutil.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/componentkinds.h"
#include "model/site/platformscripts.h"
#include "model/site/trelmdatageneric.h"

#include <QDateTime>
#include <QRandomGenerator>

GlobalHTMLGenerationContext::GlobalHTMLGenerationContext(WebProject *project,
                                                         ProjectGeneration *generation)
    : m_generation(generation)
    , m_project(project)
{
}

bool GlobalHTMLGenerationContext::isPreview() const
{
    return m_generation && m_generation->isPreview();
}

void GlobalHTMLGenerationContext::addLibraryGroup(const QString &name)
{
    if (name.isEmpty())
        return;
    const QMutexLocker lock(&m_libraryGroupsMutex);
    m_libraryGroups.insert(name);
}

bool GlobalHTMLGenerationContext::hasLibraryGroup(const QString &name) const
{
    const QMutexLocker lock(&m_libraryGroupsMutex);
    return m_libraryGroups.count(name) > 0;
}

QMutex *GlobalHTMLGenerationContext::componentMutex(const void *component) const
{
    const quintptr address = reinterpret_cast<quintptr>(component);
    // Objects lie at least 8 bytes apart.
    return &m_componentMutexes[(address >> 4) % m_componentMutexes.size()];
}

bool GlobalHTMLGenerationContext::makeFolderFor(const QString &path) const
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return FileSystemUtil::createPathForFile(path);
    const QString folder = path.left(slash + 1);
    {
        const QMutexLocker lock(&m_foldersMutex);
        if (m_folders.contains(folder))
            return true;
    }
    if (!FileSystemUtil::createPathForFile(path))
        return false;
    const QMutexLocker lock(&m_foldersMutex);
    m_folders.insert(folder);
    return true;
}

QString GlobalHTMLGenerationContext::dateComment() const
{
    // Every page asks: the comment is made again when the second changes.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QMutexLocker lock(&m_dateCommentMutex);
    if (now != m_dateCommentSecond) {
        m_dateComment = dateCommentAt(now);
        m_dateCommentSecond = now;
    }
    return m_dateComment;
}

QString GlobalHTMLGenerationContext::dateCommentAt(qint64 secondsSinceEpoch)
{
    QRandomGenerator stars(static_cast<quint32>(secondsSinceEpoch));
    return QStringLiteral("<!-- ")
           + QDateTime::fromSecsSinceEpoch(secondsSinceEpoch)
                 .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
           + QLatin1Char(' ') + QString(int(stars.generate() % 35), QLatin1Char('*'))
           + QStringLiteral("-->\n");
}

QStringList GlobalHTMLGenerationContext::libraryGroups() const
{
    const QMutexLocker lock(&m_libraryGroupsMutex);
    QStringList names;
    names.reserve(int(m_libraryGroups.size()));
    for (const QString &name : m_libraryGroups)
        names.append(name);
    return names;
}

namespace {

// What a platform group or a family's group needs besides itself.
QStringList neededGroups(const QString &name)
{
    if (const PlatformScripts::Group *platform = PlatformScripts::group(name))
        return platform->needs;
    if (const ComponentKinds::ScriptGroup *family = ComponentKinds::scriptGroup(name))
        return ScriptGroupName::toStrings(family->needs);
    return QStringList();
}

} // namespace

void GlobalHTMLGenerationContext::collectLibraryGroups(HTMLGenerationContext *page,
                                                       const TrelmDataGeneric *data)
{
    if (!page || !data)
        return;
    const QString className = data->className();
    page->addLibraryGroup(className);

    std::set<QString> groups;
    // What a component's kind needs its family declares; what depends on
    // the component's own settings (the lightbox of an image, a link to the
    // shop's cart or to the blog) the component tells itself.
    QStringList pending = ComponentKinds::scriptGroupsOf(data, page) + data->libraryGroups();
    // Then what each group needs, and what that needs in turn: each name
    // is taken once, so that the walk ends.
    while (!pending.isEmpty()) {
        const QString group = pending.takeLast();
        if (group.isEmpty() || !groups.insert(group).second)
            continue;
        pending += neededGroups(group);
    }

    for (const QString &group : groups)
        page->addLibraryGroup(group);
}
