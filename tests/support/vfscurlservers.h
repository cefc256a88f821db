#pragma once

#include "publishing/vfs/vfscurl.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Real servers on 127.0.0.1 for the transport's tests: vsftpd without TLS,
// with explicit and with implicit TLS (as vsftpd comes: every data
// connection must resume the control connection's TLS session), and
// OpenSSH's SFTP. The test account is confined to its root folder on every
// server, which is where the login starts; the web space is "site". A test
// class derives from it and calls its steps from its own initTestCase(),
// init() and cleanupTestCase().
class VfsCurlServers
{
protected:
    void startServers();
    void stopServers();
    // An empty web space, and nothing outside it.
    void clearSite();

    // The rows "FTP", "FTPS explicit", "FTPS implicit", "SFTP" of the column
    // "protocol".
    static void addProtocolRows();
    VFSConnectionInfo connectionFor(int protocol) const;
    // A transport connected to the server of the protocol.
    std::unique_ptr<VFSCurl> connected(int protocol) const;
    QString sitePath(const QString &relative = QString()) const;
    // A path of the site folder as the transport takes it: below the folder
    // the login starts in (the account's root).
    static QString remote(const QString &relative) { return QStringLiteral("site/") + relative; }
    QString local(const QString &relative) const { return m_local.filePath(relative); }
    QStringList partFiles() const;
    // The part files and the old files stepped aside.
    QStringList leftovers() const;
    void giveSiteToAccount() const;

    TestAccount m_account;
    TestCertificates m_certificates;
    // The computer's authorities and the test's, as a user trusts their server's.
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_explicitTls;
    VsftpdServer m_implicitTls;
    SshServer m_ssh;
    QTemporaryDir m_local;
};
