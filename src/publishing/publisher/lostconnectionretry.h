#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class VirtualFileSystem;

// Sends the files of one publication over its transport, each once more on
// a new connection when its connection was lost on the way (the
// transport's lostConnection(): a server fell silent, a NAT forgot the
// connection), and on a few more while each new one breaks rather than
// falls silent (lostToSilence()), as the program's own FTP client makes
// its connection again for a file by itself; as long as no file was lost
// on its new connections too: a server that loses one there loses the
// next as well, which ends the run once no new connection reaches it, or
// once it stopped answering with the file taken whole
// (lostToUnansweringServer()), which every file would meet.
// Keeps the files so lost and the account of the first one's loss.
class LostConnectionRetry
{
    Q_DECLARE_TR_FUNCTIONS(LostConnectionRetry)

public:
    enum class Outcome {
        Sent,
        // Not sent, for a reason of its own: the transport's error tells.
        Failed,
        // Lost twice; the new connection had reached the server, which
        // answers: the run may go on with the files left.
        Lost,
        // Lost, and no file is tried again: the run ends.
        LostForGood
    };

    // A new run: every file may be tried once more.
    void start();
    // The run left so many files for the next publication after a file
    // was lost, as they may need it.
    void setLeftForNextRun(int files) { m_left = files; }
    // Sends source to target; log receives the loss a new connection takes
    // up, and that it does (the failure that ends the file is the caller's
    // to tell); aborted, looked at before each try, tells of a run stopped.
    Outcome send(VirtualFileSystem &transport, const QString &source, const QString &target,
                 const std::function<bool()> &aborted,
                 const std::function<void(const QString &)> &log);

    // The targets not sent after their connection was lost, in order.
    QStringList lost() const { return m_lost; }
    // The transport's account of the loss of the first file not sent.
    QString firstLoss() const { return m_firstLoss; }
    // What the run tells of the files it could not send (UnsentFilesNotice).
    QString notice() const;

private:
    QStringList m_lost;
    QString m_firstLoss;
    bool m_triesAgain = true;
    // The new connections the first file lost was sent on, and whether
    // the own FTP client took them, which makes its own again by itself.
    int m_newConnections = 0;
    bool m_ownClient = false;
    int m_left = 0;
};
