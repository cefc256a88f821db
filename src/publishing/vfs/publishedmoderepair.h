#pragma once

#include <QString>
#include <QStringList>

class VirtualFileSystem;

// Puts right the modes of a publication already on the server: every
// published file, and every folder that holds one, that a web server
// running as another user could not read (a file without read rights for
// others, a folder without read and search rights for them) gets the
// published mode, without being sent again. Such modes come from an earlier
// run onto a server whose umask keeps new files to their owner. The
// listings tell the modes: each folder that holds a published file is
// listed once; a listing without modes leaves its entries as they are, and
// so do links. What is not published (the owner's own files) and the
// publication's folder itself are never touched.
class PublishedModeRepair
{
public:
    explicit PublishedModeRepair(VirtualFileSystem &transport);

    // root is the publication's folder as the transport takes paths, with
    // its "/" (or empty for the login's folder); names are the published
    // files below it ("a/b.html"). Stops at the first mode the server
    // refuses, as it would refuse the others, and at a lost connection or
    // an abort; false then, with the transport's error.
    bool repair(const QString &root, const QStringList &names);
    // The paths whose mode was put right, as the transport took them.
    QStringList repaired() const { return m_repaired; }

private:
    VirtualFileSystem &m_transport;
    QStringList m_repaired;
};
