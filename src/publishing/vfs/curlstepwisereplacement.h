#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The replacement of a file on a server whose rename does not replace: the
// old file steps aside, the new one takes its name, then the old one goes
// (see CurlCommands::replacement()). Until the new one took the name the
// site lacks the file: a stop waits for the steps (isStepping()), and a
// connection lost on the way leaves the old file to be put back at its name
// by the next upload, before that upload's own bytes go (putBack()), so
// that the name holds a file whatever the later connections come to.
class CurlStepwiseReplacement
{
public:
    // Has the library send commands after an empty request on target's
    // folder; the library's code.
    using CommandRun = std::function<int(const QString &target, const QStringList &commands)>;
    // Whether path names something on the server ("/" ended: a folder).
    using Look = std::function<bool(const QString &path)>;

    CurlStepwiseReplacement(CommandRun run, Look exists);

    // Puts partFile in target's place, in steps; the library's code, or
    // CURLE_ABORTED_BY_CALLBACK where stopAsked() held before the steps.
    int replace(const QString &partFile, const QString &target, bool sftp,
                const std::function<bool()> &stopAsked);
    bool isStepping() const { return m_stepping; }
    // putBack() is under way, which a stop waits for up to the server's
    // silence.
    bool isPuttingBack() const { return m_puttingBack; }
    // An old file stands aside for putBack(): a stop waits for it. Read
    // from any thread.
    bool hasLeftAside() const { return m_hasLeftAside; }
    // The old file a replacement lost on the way left aside goes back to
    // its name, where the name is free.
    void putBack(bool sftp);

private:
    CommandRun m_run;
    Look m_exists;
    std::atomic<bool> m_stepping{false};
    std::atomic<bool> m_puttingBack{false};
    // The target whose old file a lost replacement may have left aside.
    QString m_leftAside;
    std::atomic<bool> m_hasLeftAside{false};
    void setLeftAside(const QString &target);
};
