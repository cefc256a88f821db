#pragma once

#include "publishing/vfs/serversilencewatch.h"
#include "publishing/vfs/vfsconnectioninfo.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

// OpenSSH's replacing rename ("posix-rename@openssh.com"), which puts a file
// in the place of another in one step, over an SFTP session of its own; the
// same session looks through links for the modes of what they lead to.
// libcurl's SFTP rename only renames onto a free name, so that a
// replacement made of its commands has a moment without the file.
//
// The session is made at the first rename, over a connection libcurl opens
// as it opens the transport's (through the same proxy), and kept until
// close(), a new record or the object's end. The server must show a host
// key recorded for it in the record's known hosts file: the transport's own
// requests record a key met for the first time, this session only checks.
// It logs in as the transport does: with the record's key file, the user's
// SSH agent, the user's key files, then the record's password. One thread at a time makes the
// calls; interrupt() may come from any other. The owner keeps libcurl's
// process-wide set-up, which is libssh2's too, while the object lives.
class SftpRenameSession
{
public:
    enum class Outcome {
        Renamed,
        // The server does not offer the rename, or no session could be made
        // before anything was asked (one the server ended once it let it in
        // among them: it takes one session at a time): this connection
        // replaces by other means.
        NotOffered,
        // The server answered with a refusal (errorString() tells); the file
        // was not renamed.
        Refused,
        // The session broke, ran out of time or was interrupted with the
        // request on its way: the server may or may not have renamed. (A
        // session that was kept open and found closed is made again, and
        // tells.)
        Lost,
        // The server refused the new session's login, with the connection
        // whole: the password or the keys it takes changed since the
        // transport logged in. Nothing was renamed.
        LoginRefused,
    };

    SftpRenameSession();
    ~SftpRenameSession();
    SftpRenameSession(const SftpRenameSession &) = delete;
    SftpRenameSession &operator=(const SftpRenameSession &) = delete;

    // Closes the session of another record.
    void setConnectionInfo(const VFSConnectionInfo &info);
    // Renames from onto to, replacing to where it exists. Paths are the
    // transport's: absolute ones from the server's root, relative ones from
    // the login's folder.
    Outcome rename(const QString &from, const QString &to);
    void close();
    // The mode of what path names, a link followed (the stat libcurl's
    // listings, which show a link's own mode, do not make); -1 where the
    // server does not tell or no session could be made.
    int followedMode(const QString &path);
    // The last look's session broke or fell silent (silence() tells which),
    // on a session opened anew too: the server is lost to the run.
    bool lookLost() const { return m_lookLost; }
    // The last look could make no session, nor lost one, and nothing
    // refused it: nothing was asked of the server, as where the host takes
    // no more sessions of the account than the transport's.
    bool lookMadeNoSession() const
    {
        return !m_lookOpened && !m_lookLost && !m_loginRefused && !m_lostAtPassword
               && !m_hostKeyChanged;
    }
    // Ends the call under way, or the next one, as Lost.
    void interrupt();

    // What went wrong in the last call that did not rename, for the log;
    // after Refused, the server's own words.
    QString errorString() const { return m_error; }
    // Of a rename Lost: what the session waited for when the server let the
    // bound pass without an answer (see ServerSilenceWatch::Silence); None
    // when the session broke or was interrupted.
    ServerSilenceWatch::Silence silence() const { return m_silence; }
    // The server showed another key than the one recorded for it: this
    // key, as "SHA256:" and its digest in base 64.
    bool hostKeyChanged() const { return m_hostKeyChanged; }
    QString refusedKeyFingerprint() const { return m_refusedKeyFingerprint; }
    // The last session made, for a rename or a look, met a refused login
    // (see Outcome::LoginRefused): the ways the server offered ("publickey,
    // password") and those tried, as the transport's login names them.
    bool loginRefused() const { return m_loginRefused; }
    // The last session made lost its connection once its login had sent
    // the password: a server that ends the connection at a refused one
    // tells no refusal.
    bool lostAtPassword() const { return m_lostAtPassword; }
    QString offeredLogins() const { return m_offeredLogins; }
    QStringList triedLogins() const { return m_triedLogins; }

private:
    enum class Presence { Present, Absent, Unknown };

    bool isInterrupted();
    // Makes a new session; none when it is ready and offers the rename,
    // else what the rename comes to.
    std::optional<Outcome> start();
    Outcome renameOnce(const QString &from, const QString &to);
    Presence presence(const QString &path);
    // Closes the session and makes a new one, for a look.
    bool openForLook();
    // After a failed open(): a server that let the bound pass on the way
    // fell silent (see fellSilent()).
    void noteSilenceAtOpen();
    // One look at path's mode (see followedMode()); lost, once the session
    // failed on the way.
    int lookOnce(const QString &path, bool *lost);
    // The answer to the request of id, or an empty packet when the session failed.
    QByteArray exchange(const QByteArray &request, quint32 id);
    bool open();
    bool checkHostKey();
    // Logs in as the transport does (see SshLoginSetup).
    bool logIn();
    bool logInWithKeyFile(const QString &keyFile);
    // With each key the user's SSH agent holds, when one runs.
    bool logInWithAgent();
    bool startSftp();
    // Sets the library's wait to what is left of the bound for the step
    // under way; false, the session broken, once nothing is.
    bool giveStepTimeLeft();
    // The server let the bound pass: the session is broken, and silence()
    // tells whether bytes of the session's were still on their way.
    void fellSilent();
    bool writePacket(const QByteArray &payload);
    // The next packet's payload, within the bound of a reply; empty when
    // the session failed.
    QByteArray readPacket();
    bool readExactly(char *buffer, int size);
    void preferRecordedKeyType();

    VFSConnectionInfo m_info{QString(), QString()};
    // The libcurl handle that holds the connection (a CURL *), the SSH
    // session (LIBSSH2_SESSION *) and its SFTP channel (LIBSSH2_CHANNEL *).
    void *m_connection = nullptr;
    void *m_session = nullptr;
    void *m_channel = nullptr;
    bool m_offered = true;
    // The connection failed in the last exchange.
    bool m_broken = false;
    // The last open() found no connection within the bound.
    bool m_connectTimedOut = false;
    // A look's session found none: the run's looks go by the listing.
    bool m_looksWithoutSession = false;
    bool m_lookLost = false;
    bool m_lookOpened = false;
    quint32 m_nextId = 1;
    // Since the step under way began: a request sent and its answer read.
    QElapsedTimer m_stepStarted;
    QString m_error;
    ServerSilenceWatch::Silence m_silence = ServerSilenceWatch::Silence::None;
    bool m_hostKeyChanged = false;
    QString m_refusedKeyFingerprint;
    bool m_loginRefused = false;
    bool m_lostAtPassword = false;
    // The last session made got past its login.
    bool m_loggedIn = false;
    QString m_offeredLogins;
    QStringList m_triedLogins;
    // Guards the socket against interrupt() while the session closes it.
    QMutex m_socketMutex;
    long long m_socket = -1;
    bool m_interrupted = false;
};
