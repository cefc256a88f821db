/*
 * Runs one server for each protocol on a single account, so a test can act through the transport
 * and check the result directly on disk. startServers() comes first, as the connections need its
 * ports, its certificates and the recorded host key. The checks in the void steps are QtTest
 * macros: a failing one marks the test as failed but returns only from the step itself, and the
 * caller goes on.
 */
#include "support/vfscurlservers.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

void VfsCurlServers::addProtocolRows()
{
    // The numbers are cast to TransferProtocol and compared in connectionFor(), so the three
    // places have to agree.
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTP") << 0;
    QTest::newRow("FTPS explicit") << 2;
    QTest::newRow("FTPS implicit") << 3;
    QTest::newRow("SFTP") << 4;
}

void VfsCurlServers::startServers()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    // Needs the authority's file, which the certificates' create() makes in the step before.
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_implicitTls.start(m_account, VsftpdServer::Security::ImplicitTls, &m_certificates),
             qPrintable(m_implicitTls.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the server's key.
    QVERIFY(m_ssh.recordHostKey(m_local.filePath(QStringLiteral("known_hosts"))));
}

void VfsCurlServers::stopServers()
{
    // The servers' sessions end before their account goes.
    m_ssh.stop();
    m_implicitTls.stop();
    m_explicitTls.stop();
    m_ftp.stop();
    m_account.remove();
}

void VfsCurlServers::clearSite()
{
    QDir(sitePath()).removeRecursively();
    QDir(m_account.rootPath() + QStringLiteral("/outside")).removeRecursively();
    // The folder was just removed, and an empty result from makeFolder() counts as failure.
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
}

VFSConnectionInfo VfsCurlServers::connectionFor(int protocol) const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol(protocol));
    // Any number other than 2, 3 or 4 keeps the plain FTP port.
    quint16 port = m_ftp.port();
    if (protocol == 2)
        port = m_explicitTls.port();
    else if (protocol == 3)
        port = m_implicitTls.port();
    else if (protocol == 4)
        port = m_ssh.port();
    info.setHost(QStringLiteral("127.0.0.1"), port);
    // The path as the login sees it: the account's root is "/" there, while sitePath() gives the
    // same folder's path on disk.
    info.setPath(QStringLiteral("/site"));
    // The same file startServers() recorded the SSH server's key in.
    info.setKnownHostsFile(m_local.filePath(QStringLiteral("known_hosts")));
    return info;
}

std::unique_ptr<VFSCurl> VfsCurlServers::connected(int protocol) const
{
    auto vfs = std::make_unique<VFSCurl>();
    // A failed connection gives a null pointer, which the caller has to check for.
    if (!vfs->connectTo(connectionFor(protocol)))
        return nullptr;
    return vfs;
}

QString VfsCurlServers::sitePath(const QString &relative) const
{
    const QString site = m_account.rootPath() + QStringLiteral("/site");
    return relative.isEmpty() ? site : site + QLatin1Char('/') + relative;
}

QStringList VfsCurlServers::partFiles() const
{
    QStringList found;
    // Hidden has to be asked for, or names that begin with a dot would be missed.
    QDirIterator it(sitePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String(".quillora-part")))
            found << file;
    }
    return found;
}

QStringList VfsCurlServers::leftovers() const
{
    QStringList found;
    QDirIterator it(sitePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Unlike partFiles(), the paths are cut to the site: with the site at /home/t/site (12
        // characters), /home/t/site/a/b.quillora-old loses 13 and becomes a/b.quillora-old.
        const QString file = it.next();
        if (file.endsWith(QLatin1String(".quillora-part"))
            || file.endsWith(QLatin1String(".quillora-old")))
            found << file.mid(sitePath().size() + 1);
    }
    return found;
}

void VfsCurlServers::giveSiteToAccount() const
{
    // Leaves out the removal that clearSite() does first.
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
}
