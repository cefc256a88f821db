#pragma once

#include "model/publication/transferprotocol.h"
#include "publishing/vfs/serversilence.h"

#include <QString>

// How a transport reaches a web space. Callers and transports read the fields
// directly and write them through the setters.
class VFSConnectionInfo
{
public:
    VFSConnectionInfo(const QString &login, const QString &password);

    void setProtocol(TransferProtocol code) { protocol = code; }
    void setLogin(const QString &name) { login = name; }
    void setPassword(const QString &secret) { password = secret; }
    // Keeps only the server name of a host typed as an FTP address:
    // "ftp://myhost/sub" and "ftp:/myhost" give "myhost".
    void setHost(const QString &hostName, quint16 portNumber);
    void setPath(const QString &folder) { path = folder; }
    void setPassiveMode(bool passive) { passiveMode = passive; }
    void setKnownHostsFile(const QString &file) { knownHostsFile = file; }
    void setAcceptedCertificatesFile(const QString &file) { acceptedCertificatesFile = file; }
    void setSshKeyFile(const QString &file) { sshKeyFile = file; }

    // What the connection is for: its failures say what to do again, and a
    // test's never name the file it writes.
    enum class Use { Publication, ConnectionTest, FolderChoice };
    void setUse(Use purpose) { use = purpose; }

    static quint16 defaultPort(TransferProtocol protocol);

    bool operator==(const VFSConnectionInfo &other) const;
    bool operator!=(const VFSConnectionInfo &other) const { return !(*this == other); }

    TransferProtocol protocol = TransferProtocol::Ftp;
    QString login;
    QString password;
    QString host;
    quint16 port = 0;
    // The remote folder of the publication: a relative one lies below the
    // folder the login starts in, an absolute one is read from the server's
    // root. Transports take it as part of the paths they are given.
    QString path;
    bool passiveMode = true;
    // The SSH host keys recorded for this web space; SFTP is refused without it.
    QString knownHostsFile;
    // The untrusted TLS certificates the user accepted for this web space
    // (see CertificateTrust); none are accepted without it.
    QString acceptedCertificatesFile;
    // SFTP: the private key file the web space's settings name, tried
    // before the SSH agent and the user's own keys; empty for none.
    QString sshKeyFile;
    // How long a server may take to greet a new FTP connection before the
    // transport looks whether the port waits for TLS instead.
    int greetingLookMilliseconds = ServerSilence::GreetingLookMilliseconds;
    Use use = Use::Publication;
};
