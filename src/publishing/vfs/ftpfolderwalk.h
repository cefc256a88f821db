#pragma once

#include <QString>

class FtpCommanderItem;

// Where the own FTP client stands on the server, in the forms of
// FtpFolderPaths ("a/b/" from the root, "~/a/" below a login folder PWD
// did not name), the login's home folder, and the way from there to a
// record's folder: the change into it, and where an upload's folder is
// missing, the folders on the way to make, one at a time from the first
// one missing down. It sends nothing: FtpCommander does, as it says.
class FtpFolderWalk
{
public:
    // A new connection: neither where the client stands nor the home
    // folder is known.
    void reset();
    // Learns the home folder from the answer to PWD. False when it is the
    // root, which the client is yet to change to.
    bool takeHome(int code, const QString &pwdReply);
    // The login's home folder, as "/a/b/"; empty until known, and when it is the server's root.
    QString homePath() const { return m_homePath; }
    bool isHomeKnown() const { return m_homeKnown; }

    // Where the client stands: "a/b/", empty for the root.
    QString current() const { return m_current; }
    // The folder a record acts in, in the form of current().
    QString target(const FtpCommanderItem &record) const;
    // The folder the last change or creation asked for, in the same form.
    QString entering() const { return m_entering; }
    // The argument of the change into folder from where the client stands;
    // empty where only a new login leads there. By its whole path from the
    // root; below a login folder PWD did not name, down from where the
    // client stands.
    QString enter(const QString &folder);
    // The name to make, in the folder the client stands in, its parent.
    QString make(const QString &folder);
    // The change asked for succeeded; target is the record's folder, below
    // a folder just made missing too.
    void entered(const QString &target);
    // The client went into folder by a change of its own.
    void movedInto(const QString &folder) { m_current = folder; }
    // The change into an upload's folder failed: the missing folders on
    // its way are made from the one being entered. False where none can
    // be (the root, the login's folder).
    bool startMaking();
    void stopMaking() { m_making = false; }
    // The missing folder to make next, where the client stands in its
    // parent; empty when none is.
    QString folderToMake() const;

    // The folder as the user knows it: its whole path, or its path from
    // the login's folder.
    static QString shown(const QString &folder);

private:
    QString m_current;
    QString m_entering;
    // The current upload's folder could not be entered: the missing
    // folders on its way are made from m_missing, the first one known to
    // be missing, down.
    bool m_making = false;
    QString m_missing;
    QString m_homePath;
    bool m_homeKnown = false;
    // PWD named the home folder; else relative paths go from the login's
    // folder, in the form "~/a/".
    bool m_homeNamed = true;
};
