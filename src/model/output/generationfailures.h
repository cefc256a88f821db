#pragma once

#include "core/foundation/containedfile.h"
#include "model/output/imagebuildtask.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class WebProject;

// What one generation run could not read, build or write of what the site
// lists, each with why, and the looks that find what it cannot read: the
// site's pages and masters, the files its pages and its shop link to, its
// pictures, each opened as ContainedFile opens it, once a run, whether the
// run writes anything of it or not. A run with anything here is not
// published and removes nothing (see Publisher). May be told from any
// thread.
class GenerationFailures
{
    Q_DECLARE_TR_FUNCTIONS(GenerationFailures)

public:
    GenerationFailures() = default;
    GenerationFailures(const GenerationFailures &) = delete;
    GenerationFailures &operator=(const GenerationFailures &) = delete;

    // Forgets everything, for a run over site.
    void start(WebProject *site);

    // Makes the output folder where it lies inside bound; false, noted,
    // where it does not.
    bool makeOutputFolder(const ContainedFile::Folder &bound, const QString &folder);
    // The pages and masters of the site that can be read, in name order.
    // Those that cannot are noted, with a pages folder that leads out of
    // the site and the page files set aside as unreadable, which the site
    // still holds.
    QStringList readablePages();
    // Notes a file of the site's files folder, named as a page or the shop
    // names it, that cannot be read.
    void checkLinkedFile(const QString &name);
    // Notes the pictures of the site's images folder the run offers to
    // publish that cannot be read: those it builds again are looked at as
    // they are built, the others here.
    void checkPictures(const QList<ImageBuildTask> &offered, const QVector<ImageBuildTask> &built);
    // The names too long to be written beside a temporary file, which could
    // be published once at most; each is noted.
    QStringList checkNames(const QStringList &names);

    // Notes what (a file of the site) the run could not read, and why.
    void noteUnreadable(const QString &what, const QString &why);
    // Notes why the generated file name could not be built or written;
    // the first reason told stays.
    void noteFailure(const QString &name, const QString &why);

    bool hasUnreadable() const;
    // "what: why" for each file that could not be read, in the order
    // found.
    QStringList unreadable() const;
    // Those, then "name: why" (or the name alone where no reason was told)
    // for each generated file of failed.
    QStringList lines(const QStringList &failed) const;

private:
    // Opens the file at path as ContainedFile does; false, noted as what,
    // when it cannot be read. Each path is looked at once.
    bool check(const QString &path, const QString &what);

    WebProject *m_site = nullptr;
    QString m_root;
    mutable QMutex m_mutex;
    QStringList m_unreadable;
    QSet<QString> m_looked;
    QHash<QString, QString> m_reasons;
};
