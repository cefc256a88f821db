#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <curl/curl.h>

#include <functional>

class VFSConnectionInfo;

// How libcurl logs in to an SSH server: with the key file the web space's
// settings name, then in the order OpenSSH's client follows: through the
// user's SSH agent (SSH_AUTH_SOCK), then with each of the user's key files
// (~/.ssh/id_ed25519, id_ecdsa, id_rsa), then with the password of the web
// space. A key file protected by a passphrase is not tried: libcurl would
// need the passphrase, which the settings do not hold; such a key logs in
// through the agent, and the refusal says so.
//
// libcurl takes one key file per connection and tries, within one
// connection, a key file before the password and the password before the
// agent. So each step that would come out of that order is an attempt of
// its own, on a connection of its own: the agent, then each key file, the
// last one together with the password. A login refused moves on to the next
// attempt within the same request; the attempt that logged in stays for the
// connections made after it. An attempt whose methods the server did not
// offer is skipped, so a server that offers passwords only costs one
// refusal. At most five attempts per request.
//
// libcurl reports which methods the server offered in its informational
// lines only: the object reads them through the handle's debug callback,
// bounded in length, while logging in.
//
// One thread at a time uses the object: the one that runs the handle's
// requests.
class SshLoginSetup
{
    Q_DECLARE_TR_FUNCTIONS(SshLoginSetup)

public:
    // Sets the first attempt on a libcurl easy handle (a CURL *) for the
    // web space of info; a transport other than SFTP gets nothing.
    void apply(void *handle, const VFSConnectionInfo &info);
    // Runs the handle's request through run (the transport's transfer
    // loop), logging in again with the next attempt each time the login is
    // refused. Answers the request's CURLcode.
    int perform(void *handle, const std::function<int(void *)> &run);

    // After a refused login: the methods the server offered ("publickey,
    // password"), empty when it named none.
    QString offeredMethods() const { return m_offered; }
    // What the last request tried to log in with, for the user: "the SSH
    // agent", "the key /home/me/.ssh/id_ed25519", "the password".
    QStringList tried() const { return m_tried; }
    // The last request's login went as far as the password.
    bool triedPassword() const { return m_triedPassword; }
    // An RSA key was tried while this computer's SSH library signs with RSA
    // keys in SHA-1 only, which OpenSSH refuses since its version 8.8.
    bool triedRsaWithSha1Only() const { return m_triedRsaWithSha1; }
    // Why libcurl found the keys tried unusable, for the log; empty when it
    // said nothing.
    QString keyFailures() const { return m_keyFailures.join(QStringLiteral("; ")); }
    // Why the key file of the settings was not tried (missing, unreadable,
    // protected by a passphrase), for the user; empty when it was, or when
    // the settings name none.
    QString keyFileProblem() const { return m_keyFileProblem; }

    // The user's own key files that exist, in the order they are tried.
    static QStringList userKeyFiles();
    // Whether a key file the settings name can be tried; when not, why, for
    // the user, in problem.
    static bool isUsableKeyFile(const QString &keyFile, QString *problem);

    // The CURLOPT_DEBUGFUNCTION callback; data is the SshLoginSetup.
    static int debugCallback(CURL *curl, curl_infotype type, char *text, size_t size, void *data);

private:
    struct Attempt
    {
        long methods = 0; // CURLSSH_AUTH_* bits
        QString keyFile;
    };

    void setAttempt(void *handle, int index);
    // Whether the server offered any method of the attempt; true while it
    // named none.
    bool isOffered(const Attempt &attempt) const;
    void noteTried(const Attempt &attempt);
    void readInformation(const char *text, size_t size);

    QVector<Attempt> m_attempts;
    int m_current = 0;
    QString m_offered;
    QStringList m_tried;
    QStringList m_keyFailures;
    QString m_keyFileProblem;
    bool m_triedRsaWithSha1 = false;
    bool m_triedPassword = false;
};
