#pragma once

#include <QString>

// A system account for tests that log in to real servers on 127.0.0.1 (FTP,
// SSH), with a random password and a root folder of its own. Tests run as
// root, whom the servers refuse. The account and its folder are removed with
// the object; accounts left by a test that crashed are removed by the next
// one made.
class TestAccount
{
public:
    TestAccount() = default;
    ~TestAccount();
    TestAccount(const TestAccount &) = delete;
    TestAccount &operator=(const TestAccount &) = delete;

    // False, with the reason in errorString(), when the account could not be made.
    bool create();
    void remove();

    QString name() const { return m_name; }
    // The account's user and group ids; 0 before it is made.
    uint uid() const;
    uint gid() const;
    QString password() const { return m_password; }
    // Owned by root and closed to other writers, so that a server may confine
    // the account to it; the account writes in the folders made by makeFolder().
    QString rootPath() const { return m_root; }
    // Creates the folder (relative to the root, parents included) and gives it
    // to the account; answers its absolute path, or an empty one on failure.
    QString makeFolder(const QString &relativePath) const;
    // Kills (SIGKILL) every process running as the account: the sessions
    // servers opened for its logins, which outlive a stopped server, in a
    // session of their own. Safe from any thread.
    void endSessions() const;

    QString errorString() const { return m_error; }

private:
    QString m_name;
    QString m_password;
    QString m_root;
    QString m_error;
};
