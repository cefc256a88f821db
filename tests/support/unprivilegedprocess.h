#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Tests run as root, where permission failures cannot happen. Operations that
// must fail for lack of rights run in a child process under the unprivileged
// user "nobody" instead.
class UnprivilegedProcess
{
public:
    static constexpr int NobodyId = 65534;

    UnprivilegedProcess() = default;
    // A child that runs as another account than "nobody", of no group but
    // its own: another user of the host.
    UnprivilegedProcess(uint uid, uint gid)
        : m_uid(uid)
        , m_gid(gid)
    {
    }

    // The supplementary groups the child holds besides its own (none
    // unless set): an account that is also of a group it shares.
    void setGroups(const QList<uint> &groups) { m_groups = groups; }

    // Runs program with arguments as uid/gid 65534 (or the account given)
    // and waits for it.
    // Returns false when the child could not be started or did not finish.
    bool run(const QString &program, const QStringList &arguments, int timeoutMs = 60000);

    int exitCode() const { return m_exitCode; }
    QByteArray standardOutput() const { return m_stdout; }
    QByteArray standardError() const { return m_stderr; }

    // Gives "nobody" ownership of path (and what is below it) so that the child
    // can work there; the parent folders must be traversable by others.
    static bool handOver(const QString &path);

private:
    uint m_uid = NobodyId;
    uint m_gid = NobodyId;
    QList<uint> m_groups;
    int m_exitCode = -1;
    QByteArray m_stdout;
    QByteArray m_stderr;
};
