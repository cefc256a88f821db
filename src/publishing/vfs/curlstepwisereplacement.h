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
    // CURLE_ABORTED_BY_CALLBACK where a stop was asked before the steps.
    int replace(const QString &partFile, const QString &target, bool sftp);
    bool isStepping() const { return m_stepping; }
    // The user's stop: whether it waits, for the steps or for putBack() of
    // an old file standing aside. Both read from any thread.
    bool askStop();
    bool isStopAsked() const { return m_stopAsked; }
    bool hasLeftAside() const { return m_hasLeftAside; }
    // Whether the stop asked still waits, the request under way quiet
    // milliseconds without progress: a moment from the stop and from the
    // server's last answer, however many it keeps giving; putBack() up to
    // the server's silence, as only it brings the page back.
    bool holdsStop(qint64 quiet) const;
    // The old file a replacement lost on the way left aside goes back to
    // its name, where the name is free.
    void putBack(bool sftp);

private:
    CommandRun m_run;
    Look m_exists;
    std::atomic<bool> m_stepping{false};
    std::atomic<bool> m_stopAsked{false};
    // When the stop was asked, on a steady clock (milliseconds).
    std::atomic<qint64> m_stopAskedAt{0};
    std::atomic<bool> m_puttingBack{false};
    // The target whose old file a lost replacement may have left aside.
    QString m_leftAside;
    std::atomic<bool> m_hasLeftAside{false};
    void setLeftAside(const QString &target);
};
