#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

#include "support/proftpdserver.h"
#include "support/pureftpdserver.h"
#include "support/smallfilesystem.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

// A web space that runs out of room while a file is on its way, against
// real servers on 127.0.0.1: vsftpd (FTP, FTPS) and OpenSSH's sshd (SFTP)
// serving a small memory file system, pure-ftpd and proftpd (FTP, FTPS,
// and proftpd's SFTP) keeping the account to a quota, or serving a small
// file system with room left in the quota. Servers stop reading the
// upload and reset the connection that carries it; the failure is named for what it is, not
// for a lost connection, by the library's transports and by the own FTP
// client.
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
    void cutUploadWithRoomInQuota_data();
    void cutUploadWithRoomInQuota();

private:
    TestAccount m_account;
    TestCertificates m_certificates;
    // The test's authority trusted as a user's machine trusts one.
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_explicitTls;
    SshServer m_ssh;
    // Started for each row with a quota nothing has used yet.
    PureFtpdServer m_pureFtpd;
    ProftpdServer m_proftpd;
    QTemporaryDir m_local;
    std::unique_ptr<SmallFileSystem> m_site;
    // The quota servers' home, where they meet a full disk.
    std::unique_ptr<SmallFileSystem> m_home;
};

void TestVfsCurlFullSpace::initTestCase()
{
    // The own client tries a failed write again, three times: a moment
    // apart here, not a user's seconds.
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "10");
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the server's key.
    QVERIFY(m_ssh.recordHostKey(m_local.filePath(QStringLiteral("known_hosts"))));
}

void TestVfsCurlFullSpace::cleanupTestCase()
{
    qunsetenv("QUILLORA_FTP_RETRY_MILLISECONDS");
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
    m_pureFtpd.stop();
    m_proftpd.stop();
    m_home.reset();
    m_site.reset();
}

void TestVfsCurlFullSpace::uploadMeetsFullSpace_data()
{
    // A file a little larger than the room left may arrive in the server's
    // buffers before the server stops reading: its refusal is read. A much
    // larger one is still on its way: the connection is reset and the
    // refusal lost; vsftpd's is read again, the quota servers' statement of
    // the quota is read instead, and the message then says how much room
    // the file needs and how much the quota leaves. Which one comes depends
    // on the machine's timing: the message is a pattern that takes either.
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("space");
    QTest::addColumn<bool>("ownClient");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<QString>("message");

    // The message with the server's reply, itself a pattern.
    const auto quoting = [](const QString &message, const QString &reply) {
        const QStringList around = message.split(QStringLiteral("%1"));
        return "^" + QRegularExpression::escape(around.at(0)) + "(" + reply + ")"
               + QRegularExpression::escape(around.at(1)) + "$";
    };
    const QString refused =
        "The web space on 127.0.0.1 is full: it refused to store site/media/gros fichier.bin "
        "(\"%1\"). Remove files you no longer need from it, or ask your provider for more room, "
        "then publish again.";
    const QString mayBeFull = "127.0.0.1 could not write site/media/gros fichier.bin (\"%1\"): its "
                              "web space may be full. Remove files you no longer need from it, or "
                              "ask your provider, then publish again.";
    // The quota the server states, against what the file needs: the quota
    // of 1 MB less the small file sent first, which proftpd counts in bytes
    // and pure-ftpd in whole kilobytes. The refused upload, removed, takes
    // none of it.
    const auto quotaLeft = [](int megabytes, const QString &server) {
        return "^" + QRegularExpression::escape(
                   QStringLiteral("The web space on 127.0.0.1 is full: site/media/gros fichier.bin "
                                  "needs %1 KB, and the account's quota leaves %2 KB. Remove "
                                  "files you no longer need from it, or ask your provider for "
                                  "more room, then publish again.")
                       .arg(megabytes * 1024)
                       .arg(server == QLatin1String("proftpd") ? 1023 : 1024))
               + "$";
    };
    const QString noRoomLeft =
        "^" + QRegularExpression::escape(
            "The web space on 127.0.0.1 is full: site/media/gros fichier.bin could not be stored "
            "whole, with 0 KB left free. Remove files you no longer need from it, or ask your "
            "provider for more room, then publish again.") + "$";
    const QString removedWhole =
        "^" + QRegularExpression::escape(
            "The web space on 127.0.0.1 removed site/media/gros fichier.bin once it was sent "
            "whole, as a server does with a file that passes the account's quota, though its "
            "disk has ") + "[1-9][0-9]* KB" + QRegularExpression::escape(
            " left free: the quota may be full. Remove files you no longer need from it, or ask "
            "your provider for more room, then publish again.") + "$";
    const QString vsftpd = QRegularExpression::escape("451 Failure writing to local file.");
    // The library's transport reads the last line of a refusal.
    // The part file named is the upload's own, under its mark.
    const QString pureFtpd = "552 Quota exceeded: \\[gros fichier\\.bin\\.[0-9a-f]{8}"
                             "\\.quillora-part\\] won't be saved";
    const QString proftpd = "552 STOR: notice: quota reached: 'gros fichier\\.bin\\.[0-9a-f]{8}"
                            "\\.quillora-part' removed";
    for (const int megabytes : {3, 24}) {
        const QByteArray size = " " + QByteArray::number(megabytes) + " MB";
        const QString pureFtpdQuota =
            quoting(refused, pureFtpd) + "|" + quotaLeft(megabytes, "pure-ftpd");
        const QString proftpdQuota =
            quoting(refused, proftpd) + "|" + quotaLeft(megabytes, "proftpd");
        QTest::newRow("FTP, vsftpd" + size)
            << "vsftpd" << "disk" << false << 0 << megabytes << quoting(refused, vsftpd);
        QTest::newRow("FTPS explicit, vsftpd" + size)
            << "vsftpd" << "disk" << false << 2 << megabytes << quoting(refused, vsftpd);
        QTest::newRow("SFTP, sshd" + size)
            << "sshd" << "disk" << false << 4 << megabytes << noRoomLeft;
        QTest::newRow("FTP, pure-ftpd" + size)
            << "pure-ftpd" << "quota" << false << 0 << megabytes << pureFtpdQuota;
        QTest::newRow("FTPS explicit, pure-ftpd" + size)
            << "pure-ftpd" << "quota" << false << 2 << megabytes << pureFtpdQuota;
        // The own client reads the whole refusal, the quota's statement in it.
        QTest::newRow("FTP own client, pure-ftpd" + size)
            << "pure-ftpd" << "quota" << true << 0 << megabytes
            << quotaLeft(megabytes, "pure-ftpd");
        QTest::newRow("FTP, proftpd" + size)
            << "proftpd" << "quota" << false << 0 << megabytes << proftpdQuota;
        QTest::newRow("FTPS explicit, proftpd" + size)
            << "proftpd" << "quota" << false << 2 << megabytes << proftpdQuota;
        // The own client asks again once the refused upload has gone: the
        // refusal counts it.
        QTest::newRow("FTP own client, proftpd" + size)
            << "proftpd" << "quota" << true << 0 << megabytes << quotaLeft(megabytes, "proftpd");
        // A quota server on a full disk, with room left in the quota.
        QTest::newRow("FTP, pure-ftpd, full disk" + size)
            << "pure-ftpd" << "disk" << false << 0 << megabytes
            << quoting(refused, "451 Transfer aborted");
        QTest::newRow("FTPS explicit, pure-ftpd, full disk" + size)
            << "pure-ftpd" << "disk" << false << 2 << megabytes
            << quoting(refused, "451 Transfer aborted");
        QTest::newRow("FTP, proftpd, full disk" + size)
            << "proftpd" << "disk" << false << 0 << megabytes
            << quoting(refused, "452 Transfer aborted\\. No space left on device");
        QTest::newRow("FTPS explicit, proftpd, full disk" + size)
            << "proftpd" << "disk" << false << 2 << megabytes
            << quoting(refused, "452 Transfer aborted\\. No space left on device");
        // Over SFTP proftpd's quota removes the whole file it took, and
        // says nothing: the message tells what the disk has left.
        QTest::newRow("SFTP, proftpd" + size)
            << "proftpd" << "quota" << false << 4 << megabytes << removedWhole;
        QTest::newRow("SFTP, proftpd, full disk" + size)
            << "proftpd" << "disk" << false << 4 << megabytes << noRoomLeft;
        // The own client asks nothing more: a failed write may be a full disk.
        QTest::newRow("FTP own client, vsftpd" + size)
            << "vsftpd" << "disk" << true << 0 << megabytes << quoting(mayBeFull, vsftpd);
        QTest::newRow("FTP own client, pure-ftpd, full disk" + size)
            << "pure-ftpd" << "disk" << true << 0 << megabytes
            << quoting(mayBeFull,
                       "451 Error during write to file\\n\\d+ Kbytes used \\(\\d+%\\) - "
                       "authorized: 102400 Kb\\nTransfer aborted");
        QTest::newRow("FTP own client, proftpd, full disk" + size)
            << "proftpd" << "disk" << true << 0 << megabytes
            << quoting(mayBeFull, "451 Transfer aborted\\. Input/output error");
    }
}

void TestVfsCurlFullSpace::uploadMeetsFullSpace()
{
    QFETCH(QString, server);
    QFETCH(QString, space);
    QFETCH(bool, ownClient);
    QFETCH(int, protocol);
    QFETCH(int, megabytes);
    QFETCH(QString, message);

    // More than the file system or the quota holds, in bytes no compression
    // shrinks.
    QByteArray bytes(megabytes << 20, Qt::Uninitialized);
    QRandomGenerator generator(157);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    const QString local = m_local.filePath(QStringLiteral("gros fichier.bin"));
    QVERIFY(TestFiles::writeText(local, bytes));

    quint16 port = protocol == 0   ? m_ftp.port()
                   : protocol == 2 ? m_explicitTls.port()
                                   : m_ssh.port();
    QString site = m_site->path();
    QString knownHosts = m_local.filePath(QStringLiteral("known_hosts"));
    if (server == QLatin1String("pure-ftpd") || server == QLatin1String("proftpd")) {
        // A home of the account's own, with 1 MB of quota in it.
        const QString missing = server == QLatin1String("pure-ftpd") ? PureFtpdServer::missing()
                                                                     : ProftpdServer::missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY(QDir(m_account.rootPath() + QStringLiteral("/quota")).removeRecursively());
        QString home = m_account.makeFolder(QStringLiteral("quota"));
        QVERIFY(!home.isEmpty());
        // Or a quota larger than a full disk of 2 MB.
        const int quota = space == QLatin1String("quota") ? 1 : 100;
        if (space == QLatin1String("disk")) {
            m_home = std::make_unique<SmallFileSystem>(2 << 20, home);
            QVERIFY2(m_home->mount(), qPrintable(m_home->errorString()));
            home = m_account.makeFolder(QStringLiteral("quota"));
        }
        QVERIFY(!m_account.makeFolder(QStringLiteral("quota/site")).isEmpty());
        site = home + QStringLiteral("/site/");
        if (server == QLatin1String("pure-ftpd")) {
            QVERIFY2(m_pureFtpd.start(m_account, home, quota,
                                      protocol == 2 ? PureFtpdServer::Security::ExplicitTls
                                                    : PureFtpdServer::Security::Plain,
                                      &m_certificates),
                     qPrintable(m_pureFtpd.errorString()));
            port = m_pureFtpd.port();
        } else {
            QVERIFY2(m_proftpd.start(m_account, home, quota,
                                     protocol == 2   ? ProftpdServer::Security::ExplicitTls
                                     : protocol == 4 ? ProftpdServer::Security::Sftp
                                                     : ProftpdServer::Security::Plain,
                                     &m_certificates),
                     qPrintable(m_proftpd.errorString()));
            port = m_proftpd.port();
            if (protocol == 4) {
                knownHosts = m_local.filePath(QStringLiteral("proftpd_known_hosts"));
                QVERIFY(m_proftpd.recordHostKey(knownHosts));
            }
        }
    }

    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(ownClient ? TransferProtocol::Ftp : TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), port);
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(knownHosts);
    std::unique_ptr<VirtualFileSystem> vfs;
    if (ownClient)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    QVERIFY(vfs->connectTo(info));
    // A small file still fits.
    QVERIFY2(vfs->putData("small", QStringLiteral("site/media/small.txt"), true),
             qPrintable(vfs->errorString()));

    if (ownClient)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QFtp::Put error "));
    QVERIFY(!vfs->putFile(local, QStringLiteral("site/media/gros fichier.bin"), true));
    QVERIFY2(QRegularExpression(message).match(vfs->errorString()).hasMatch(),
             qPrintable(vfs->errorString()));
    // The server is there: the next file is tried as usual.
    QVERIFY(!vfs->hasConnectionError());
    // What the cut upload left is gone, the small file kept.
    QStringList files;
    QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(site.size());
    QCOMPARE(files, QStringList{"media/small.txt"});
}

void TestVfsCurlFullSpace::cutUploadWithRoomInQuota_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("pure-ftpd") << "pure-ftpd";
    QTest::newRow("proftpd") << "proftpd";
}

// A quota server whose session ends while a file well within the quota is
// on its way: the quota it states leaves room, so the connection was lost,
// and no space is called full.
void TestVfsCurlFullSpace::cutUploadWithRoomInQuota()
{
    QFETCH(QString, server);
    const QString missing = server == QLatin1String("pure-ftpd") ? PureFtpdServer::missing()
                                                                 : ProftpdServer::missing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(QDir(m_account.rootPath() + QStringLiteral("/quota")).removeRecursively());
    const QString home = m_account.makeFolder(QStringLiteral("quota"));
    QVERIFY(!home.isEmpty());
    QVERIFY(!m_account.makeFolder(QStringLiteral("quota/site")).isEmpty());
    // 1 GB of quota; a file that takes a while to send.
    quint16 port = 0;
    if (server == QLatin1String("pure-ftpd")) {
        QVERIFY2(m_pureFtpd.start(m_account, home, 1024), qPrintable(m_pureFtpd.errorString()));
        port = m_pureFtpd.port();
    } else {
        QVERIFY2(m_proftpd.start(m_account, home, 1024), qPrintable(m_proftpd.errorString()));
        port = m_proftpd.port();
    }
    const QString local = m_local.filePath(QStringLiteral("gros fichier.bin"));
    QFile large(local);
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(200 << 20));
    large.close();

    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::CurlFtp);
    info.setHost(QStringLiteral("127.0.0.1"), port);
    info.setPath(QStringLiteral("/site"));
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putData("small", QStringLiteral("site/media/small.txt"), true),
             qPrintable(vfs.errorString()));
    bool ended = false;
    connect(&vfs, &VirtualFileSystem::progressUpload, this, [&](const QString &, qint64 sent) {
        if (sent > 0 && !std::exchange(ended, true))
            m_account.endSessions();
    });
    QVERIFY(!vfs.putFile(local, QStringLiteral("site/media/gros fichier.bin"), true));
    QVERIFY(ended);
    QCOMPARE(vfs.errorString(),
             QStringLiteral("The connection to 127.0.0.1 was lost while sending "
                            "site/media/gros fichier.bin: publish again once the server answers."));
    // The look into the failure left nothing of its own.
    const QStringList left = QDir(home + QStringLiteral("/site/media")).entryList(QDir::Files);
    QVERIFY2(left.filter(QStringLiteral(".probe")).isEmpty(), qPrintable(left.join(", ")));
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
