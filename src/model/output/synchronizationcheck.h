#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

class ModificationStamp;
class QByteArray;
class ResourceReference;
class WebProject;
class WebSiteSynchronizationStatus;

// What a generation run asks of the synchronisation status, the record of
// what the last publication sent: whether an element is unchanged since
// then (a new or changed id is recorded as it answers), and what the run
// takes back of a file it could not write. The pages are written by
// several threads at once: every question is asked under a lock. Without a
// status every element counts as changed.
class SynchronizationCheck
{
public:
    // status is not owned; it outlives the check.
    explicit SynchronizationCheck(WebSiteSynchronizationStatus *status);

    SynchronizationCheck(const SynchronizationCheck &) = delete;
    SynchronizationCheck &operator=(const SynchronizationCheck &) = delete;

    // Whether the last publication holds the stamp's file with the stamp's
    // current id.
    bool isStampUnchanged(ModificationStamp *stamp);
    // Whether the last publication holds the file with id; false without
    // an id. With a stamp (a picture's default quality, see
    // ImageBuildTask::defaultQualityStamp()), only when it was built with
    // that stamp too.
    bool isFileUnchanged(const QString &name, const QString &id, int stamp = 0);
    // The same for a file a page writes from a record of id: found
    // unchanged only when written from that record by a program of this
    // GeneratorStamp (see WebSiteSynchronizationStatus::checkGeneratedElement()).
    bool isPageFileUnchanged(const QString &name, const QString &id);
    // Whether the element (named name, or its published id when name is
    // empty) of site is unchanged; with a page's language (null without
    // page), a page's id holds the language and siteId.
    // A picture's stamp, as isFileUnchanged() takes it.
    bool isElementUnchanged(const QString *language, const ResourceReference *element,
                            const QString &name, WebProject *site, const QString &siteId,
                            int stamp = 0);
    // Whether the file name at path, which the run writes with bytes only
    // because an earlier program wrote it (or a picture's stamp changed),
    // holds what it would get; its record is then kept.
    bool keepsOutputOfOtherGenerator(const QString &name, const QString &path,
                                     const QByteArray &bytes);
    // Whether the run writes the file name only because its program or
    // stamp changed, the record it is written from being the same.
    bool isRewrittenForStamp(const QString &name);
    // Whether the last publication holds the file; with id, whether it
    // holds it with that id, and with a picture's stamp too, built from
    // that record at that stamp (or by an earlier version, which kept none).
    bool holds(const QString &name);
    bool holds(const QString &name, const QString &id, int stamp = 0);
    // The names of the files the last publication holds that start with
    // prefix.
    QStringList namesStartingWith(const QString &prefix);
    // Takes back what the run recorded for the file: the next run writes
    // it again.
    void discard(const QString &name);
    // Takes the element out of the synchronisation status: no file of that
    // name is published.
    void forget(const QString &name);

private:
    WebSiteSynchronizationStatus *const m_status;
    QMutex m_mutex;
};
