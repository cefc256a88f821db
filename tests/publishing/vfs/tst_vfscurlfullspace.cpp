#include "publishing/vfs/vfscurl.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "support/smallfilesystem.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

// A web space that runs out of room while a file is on its way, against
// real servers on 127.0.0.1 serving a small memory file system: vsftpd
// (FTP, FTPS) and OpenSSH's sshd (SFTP). Servers stop reading the upload
// and reset the connection that carries it; the failure is named for what
// it is, not for a lost connection.
class TestVfsCurlFullSpace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void uploadMeetsFullSpace_data();
    void uploadMeetsFullSpace();

private:
    TestAccount m_account;
    TestCertificates m_certificates;
    // The test's authority trusted as a user's machine trusts one.
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_explicitTls;
    SshServer m_ssh;
    QTemporaryDir m_local;
    std::unique_ptr<SmallFileSystem> m_site;
};

void TestVfsCurlFullSpace::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
}

void TestVfsCurlFullSpace::cleanupTestCase()
{
    m_ssh.stop();
    m_explicitTls.stop();
    m_ftp.stop();
    m_account.remove();
}

void TestVfsCurlFullSpace::init()
{
    // The site folder is a file system of 2 MB of its own.
    const QString site = m_account.makeFolder(QStringLiteral("site"));
    QVERIFY(!site.isEmpty());
    m_site = std::make_unique<SmallFileSystem>(2 << 20, site);
    QVERIFY2(m_site->mount(), qPrintable(m_site->errorString()));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
}

void TestVfsCurlFullSpace::cleanup()
{
    m_site.reset();
}

void TestVfsCurlFullSpace::uploadMeetsFullSpace_data()
{
    // A file a little larger than the room left may arrive in the server's
    // buffers before the server stops reading: its refusal is read. A much
    // larger one is still on its way: the connection is reset and the
    // refusal lost.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<QString>("message");

    const QString refused =
        "The web space on 127.0.0.1 is full: it refused to store site/media/gros fichier.bin "
        "(\"451 Failure writing to local file.\"). Remove files you no longer need from it, or "
        "ask your provider for more room, then publish again.";
    const QString noRoomLeft =
        "The web space on 127.0.0.1 is full: site/media/gros fichier.bin could not be stored "
        "whole, with 0 KB left free. Remove files you no longer need from it, or ask your "
        "provider for more room, then publish again.";
    for (const int megabytes : {3, 24}) {
        const QByteArray size = " " + QByteArray::number(megabytes) + " MB";
        QTest::newRow("FTP, vsftpd" + size) << 0 << megabytes << refused;
        QTest::newRow("FTPS explicit, vsftpd" + size) << 2 << megabytes << refused;
        QTest::newRow("SFTP, sshd" + size) << 4 << megabytes << noRoomLeft;
    }
}

void TestVfsCurlFullSpace::uploadMeetsFullSpace()
{
    QFETCH(int, protocol);
    QFETCH(int, megabytes);
    QFETCH(QString, message);

    // More than the file system holds, in bytes no compression shrinks.
    QByteArray bytes(megabytes << 20, Qt::Uninitialized);
    QRandomGenerator generator(157);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    const QString local = m_local.filePath(QStringLiteral("gros fichier.bin"));
    QVERIFY(TestFiles::writeText(local, bytes));

    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(protocol);
    info.setHost(QStringLiteral("127.0.0.1"), protocol == 0   ? m_ftp.port()
                                              : protocol == 2 ? m_explicitTls.port()
                                                              : m_ssh.port());
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(m_local.filePath(QStringLiteral("known_hosts")));
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    // A small file still fits.
    QVERIFY2(vfs.putData("small", QStringLiteral("site/media/small.txt"), true),
             qPrintable(vfs.errorString()));

    QVERIFY(!vfs.putFile(local, QStringLiteral("site/media/gros fichier.bin"), true));
    QCOMPARE(vfs.errorString(), message);
    // The server is there: the next file is tried as usual.
    QVERIFY(!vfs.hasConnectionError());
    // What the cut upload left is gone, the small file kept.
    QStringList files;
    QDirIterator it(m_site->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(m_site->path().size());
    QCOMPARE(files, QStringList{"media/small.txt"});
}

static int run_tst_vfscurlfullspace(int argc, char *argv[])
{
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    TestVfsCurlFullSpace test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_vfscurlfullspace)
#include "tst_vfscurlfullspace.moc"
