#pragma once

#include "publishing/vfs/curlreply.h"
#include "publishing/vfs/vfsconnectioninfo.h"

#include <QString>

#include <functional>

class SshLoginSetup;

// What a failed request of the libcurl transport tells: in the user's
// words, with the server's own answer where there is one, whether the
// connection went wrong or the server refused what was asked, and the
// technical account the log keeps. Made for one failure, from what the
// transport knew of it.
class CurlFailureReport
{
public:
    // What a request was for, as a failure names it.
    enum class Action { LookUp, Send, MakeFolder, Remove, List, Receive, SetMode };

    // A failure for the user, with the transport's error code (see
    // VirtualFileSystem); no message when the failure is not of its kind.
    struct Failure
    {
        int errorCode = 1;
        QString message;
        // The connection was made, then lost.
        bool lost = false;
        // Lost to a server that stopped answering, with nothing of the
        // request's still on its way: it took everything, and said nothing.
        bool unanswered = false;
        // Lost to a silence, of the server or of the link.
        bool silent = false;
    };

    // reachedServer: a request of the session reached the server before;
    // sessionBefore: the run took a session of the server's before, on this
    // connection or on one it made earlier; sending: the file an upload
    // under way sends, empty for none; placing: the upload's file, sent
    // whole, is being put in its place.
    CurlFailureReport(const VFSConnectionInfo &info, const CurlReply &reply,
                      const SshLoginSetup &sshLogin, bool reachedServer, bool sessionBefore,
                      const QString &sending, bool placing = false);

    // The failure of a request made for action on the object as one of a
    // connection that went wrong (a refused login, a server never reached,
    // a connection lost, named with the step it was lost at: logging in,
    // making a folder, sending a file, putting it in its place, or the
    // request's own action); no message when the connection was not at
    // fault.
    // sessionSurvived tells, over SFTP, whether the session is still open.
    Failure connectionFailure(int code, Action action, const QString &object,
                              const std::function<bool()> &sessionSurvived) const;
    // The same as a request the server refused; empty when it did not refuse it.
    QString refusal(int code, Action action, const QString &object) const;
    // What the server answered to the request that failed with code, for the user.
    QString serverAnswer(int code) const;
    // The technical account of the failure, for the log.
    QString details(int code) const;

private:
    bool isSftp() const;
    // A path as the messages name it (see TransportMessages::shownPath()).
    QString shown(const QString &path) const;
    // The step the connection was lost at, for the action on subject.
    QString stepLost(Action action, const QString &subject) const;

    VFSConnectionInfo m_info;
    CurlReply m_reply;
    const SshLoginSetup &m_sshLogin;
    bool m_reachedServer;
    bool m_sessionBefore;
    QString m_sending;
    bool m_placing;
};
