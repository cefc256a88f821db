#pragma once

#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <set>
#include <typeindex>
#include <unordered_map>

class HTMLGenerationContext;
class ProjectGeneration;
class TrelmDataGeneric;
class WebProject;

// The context of one whole generation run: the site being generated, the
// run itself, and the script-library groups and component class names its
// pages recorded. The run makes one before it writes anything and hands it
// to every page and every site-wide file. Pages are written from several
// threads at once: what they record here may come from any of them.
class GlobalHTMLGenerationContext
{
public:
    GlobalHTMLGenerationContext(WebProject *project, ProjectGeneration *generation);

    GlobalHTMLGenerationContext(const GlobalHTMLGenerationContext &) = delete;
    GlobalHTMLGenerationContext &operator=(const GlobalHTMLGenerationContext &) = delete;

    WebProject *project() const { return m_project; }
    ProjectGeneration *generation() const { return m_generation; }
    // The run generates the local preview; false without a run.
    bool isPreview() const;

    // Records a non-empty name once for the run.
    void addLibraryGroup(const QString &name);
    bool hasLibraryGroup(const QString &name) const;
    // The recorded names in the order of their UTF-16 code units, so group
    // names ("ADMIN", "DIALOG") come before class names ("TrelmDataImage").
    QStringList libraryGroups() const;

    // Records in the page's groups, and through them in the run's, the
    // component's class name and every library group the component needs.
    static void collectLibraryGroups(HTMLGenerationContext *page, const TrelmDataGeneric *data);

    // The lock a writer of the component's markup holds. The components of
    // a template or a footer are written into every page that shows them,
    // from the run's page threads at once, and some writers keep state in
    // the component while they work: writers of one component take turns.
    QMutex *componentMutex(const void *component) const;

    // Makes the folders of path that are missing; a folder met before in
    // the run is not looked at again (the pages go into few folders). False
    // when path names no folder.
    bool makeFolderFor(const QString &path) const;

    // The date comment of a document written now; made once per second of
    // the run. See dateCommentAt().
    QString dateComment() const;
    // The date comment of a document written in that second: the local time
    // to the second, then 0 to 34 asterisks, as many as the first number of
    // a random generator seeded with the second, modulo 35.
    static QString dateCommentAt(qint64 secondsSinceEpoch);

    // What the writers of one kind of element keep for the whole run (a
    // text read once, for all the pages that show it), made on first use
    // and dropped with the context. The page threads share it: T guards
    // itself.
    template <class T>
    T &runCache() const
    {
        const QMutexLocker lock(&m_runCachesMutex);
        std::unique_ptr<RunCache> &slot = m_runCaches[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<RunCacheOf<T>>();
        return static_cast<RunCacheOf<T> &>(*slot).value;
    }

    // Set by the site search's writer when a written page holds a site
    // search: the run then writes the search index.
    std::atomic<bool> searchEngineUsed{false};

private:
    struct RunCache
    {
        virtual ~RunCache() = default;
    };
    template <class T>
    struct RunCacheOf : RunCache
    {
        T value;
    };

    ProjectGeneration *m_generation = nullptr;
    mutable QMutex m_libraryGroupsMutex;
    std::set<QString> m_libraryGroups;
    WebProject *m_project = nullptr;
    // Striped by the component's address: few enough to cost nothing,
    // enough that pages rarely wait on a component they do not share.
    mutable std::array<QMutex, 64> m_componentMutexes;
    mutable QMutex m_foldersMutex;
    mutable QSet<QString> m_folders;
    mutable QMutex m_dateCommentMutex;
    mutable qint64 m_dateCommentSecond = -1;
    mutable QString m_dateComment;
    mutable QMutex m_runCachesMutex;
    mutable std::unordered_map<std::type_index, std::unique_ptr<RunCache>> m_runCaches;
};
