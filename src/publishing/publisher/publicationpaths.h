#pragma once

#include "core/foundation/containedfile.h"
#include "model/publication/transportkind.h"

#include <QString>

class ProjectGeneration;
struct PublisherInformations;

// Where the files of one preview or publication lie: each generated file's
// local source, and the folder it must lie in; the name it has on the
// server and its target there; the web space's folder of the site; the
// local copy of what the web space received last.
class PublicationPaths
{
public:
    // info and generator are not owned and must outlive the paths; kind
    // is the run's transport.
    PublicationPaths(const PublisherInformations *info, const ProjectGeneration *generator,
                     TransportKind kind);

    // See Publisher::publishedName().
    QString publishedName(const QString &name) const;
    // See Publisher::sourcePath() and Publisher::sourceFolder().
    QString sourcePath(const QString &name) const;
    ContainedFile::Folder sourceFolder(const QString &name) const;
    // Where the file of the output folder's name goes below root, as the
    // transport of kind takes it; the shop's configuration file goes into
    // the shop's folder. Empty where a stored name would lead out.
    QString targetPath(const QString &name, const QString &root, TransportKind kind) const;
    // The web space's folder of the site, as the transport takes paths.
    QString remoteRoot() const;
    // Whether the site's folder below the web space's folder, as its record
    // names it, leads out of the web space's folder, read by its letters.
    bool siteFolderLeadsOut() const;
    // See Publisher::synchronizationCopyPath().
    QString synchronizationCopyPath() const;

private:
    const PublisherInformations *m_info;
    const ProjectGeneration *m_generator;
    TransportKind m_kind;
};
