/*
 * Runs VFSCurl and CertificateTrust against a local vsftpd that shows certificates made for the
 * test, and checks when a server is refused, what the user is told and what the record file holds
 * afterwards. initTestCase makes the account and the certificates once; init then gives each data
 * row an empty site folder and a record path of its own. A server test starts vsftpd, builds the
 * connection from its port, marks the log and tries a transfer, then reads the error, the
 * untrusted server and the logged commands. An untrusted certificate shows at the first transfer,
 * after connectTo has succeeded, whereas an unsound record file already makes connectTo fail.
 */
#include "publishing/vfs/certificatetrust.h"

#include "publishing/vfs/vfscurl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

// A server certificate this computer does not trust, accepted by the user
// for one web space: vsftpd on 127.0.0.1 shows certificates signed by an
// authority that no store of the computer holds, as a self-signed one is.
class TestCertificateTrust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void refusedUntilAccepted_data();
    void refusedUntilAccepted();
    void changedCertificateRefused_data();
    void changedCertificateRefused();
    void acceptedForAnotherName_data();
    void acceptedForAnotherName();
    void otherCertificateNeedsTheName_data();
    void otherCertificateNeedsTheName();
    void recordsOneCertificatePerServer_data();
    void recordsOneCertificatePerServer();
    void oversizedFileIsNotRead();
    void oversizedCertificateIsNamed_data();
    void oversizedCertificateIsNamed();
    void unsoundRecordIsRefused_data();
    void unsoundRecordIsRefused();

private:
    // Gives a data function the protocol column and one row for each TLS mode.
    static void addTlsRows();
    VFSConnectionInfo connectionFor(int protocol, const VsftpdServer &server) const;
    // Path on this computer of what the server offers below /site, so that a test can look at the
    // result without going through FTP.
    QString sitePath(const QString &relative) const
    {
        return m_account.rootPath() + QStringLiteral("/site/") + relative;
    }
    // Tells whether a login was begun, which means that the name or the password left the program.
    static bool loggedIn(const QStringList &commands);
    // The permission bits of a file.
    static mode_t modeOf(const QString &path);

    // The account the server logs in to; its root folder holds the site folder that init empties.
    TestAccount m_account;
    TestCertificates m_certificates;
    // A second one for the same host, shown where the server must differ from what was accepted.
    TestCertificates m_otherCertificates;
    // Made out to another name than 127.0.0.1, as a stock server's own
    // certificate is made out to the server machine's name: two, of
    // authorities no store holds, and one of an authority the test's store
    // holds, which also signed one for 127.0.0.1.
    TestCertificates m_otherName;
    TestCertificates m_otherNameAgain;
    TestCertificates m_trustedOtherName;
    TestCertificates m_trustedLocal;
    // Path of a PEM file with the authorities of the two trusted certificates, which tests install
    // as the computer's store.
    QString m_trustedAuthorities;
    // Holds the records and the local files to publish, and is deleted with the test object.
    QTemporaryDir m_local;
    // Set by init for each row. The file does not exist at that point; a test or the code under
    // test creates it.
    QString m_acceptedFile;
};

// Gives 0 when the file cannot be examined, so a missing file fails a comparison with 0600. It
// follows links.
mode_t TestCertificateTrust::modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // Drops the file type and keeps the permission bits: 0100600 becomes 0600.
    return status.st_mode & 07777;
}

// The numbers are cast to TransferProtocol by connectionFor, and the tests choose the server's TLS
// mode by comparing with 2. Both uses have to agree with these rows.
void TestCertificateTrust::addTlsRows()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTPS explicit") << 2;
    QTest::newRow("FTPS implicit") << 3;
}

// When a check fails here Qt Test runs none of the test functions, so they can rely on the account
// and certificates being there.
void TestCertificateTrust::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_otherCertificates.create(), qPrintable(m_otherCertificates.errorString()));
    // The tests of a changed certificate would prove nothing if both had the same fingerprint.
    QVERIFY(m_certificates.serverFingerprint() != m_otherCertificates.serverFingerprint());
    const QString otherName = QStringLiteral("other.example");
    for (TestCertificates *certificates : {&m_otherName, &m_otherNameAgain, &m_trustedOtherName})
        QVERIFY2(certificates->create(otherName), qPrintable(certificates->errorString()));
    QVERIFY2(m_trustedLocal.create(), qPrintable(m_trustedLocal.errorString()));
    // These two share the name other.example, so only the fingerprint can tell them apart.
    QVERIFY(m_otherName.serverFingerprint() != m_otherNameAgain.serverFingerprint());
    // The store's authorities: those of the two trusted certificates.
    m_trustedAuthorities = m_local.filePath(QStringLiteral("trusted_authorities.pem"));
    // A PEM file may hold several certificates one after the other, so joining the two texts makes
    // one store.
    QVERIFY(TestFiles::writeText(m_trustedAuthorities,
                                 TestFiles::readText(m_trustedOtherName.caFile())
                                     + TestFiles::readText(m_trustedLocal.caFile())));
}

// The account serves the whole run, so it is removed here and not after each row.
void TestCertificateTrust::cleanupTestCase()
{
    m_account.remove();
}

// Qt Test calls this before each data row, not just once for each test function.
void TestCertificateTrust::init()
{
    // A file left by an earlier row would upset the checks that nothing was uploaded.
    QDir(m_account.rootPath() + QStringLiteral("/site")).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    // Function name and row tag make the path unique, for example
    // "refusedUntilAccepted/accepted_certificatesFTPS explicit". A certificate accepted in one row
    // is thus unknown in the next. A function without rows has no tag and uses the bare name.
    m_acceptedFile = m_local.filePath(QStringLiteral("%1/accepted_certificates")
                                          .arg(QTest::currentTestFunction())
                                      + QString::fromLatin1(QTest::currentDataTag()));
    // Creates only the folder of the record; mkpath also succeeds when an earlier row has made it.
    QVERIFY(QDir().mkpath(QFileInfo(m_acceptedFile).path()));
}

// The server has to be started first, since its port goes into the connection, and init must have
// set the record path. The path /site is the folder that init empties.
VFSConnectionInfo TestCertificateTrust::connectionFor(int protocol,
                                                      const VsftpdServer &server) const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(m_local.filePath(QStringLiteral("known_hosts")));
    info.setAcceptedCertificatesFile(m_acceptedFile);
    return info;
}

// FTP command names may come in either case, so they are compared without regard to it. One USER
// is enough, because it is sent before the password.
bool TestCertificateTrust::loggedIn(const QStringList &commands)
{
    for (const QString &command : commands) {
        if (command.startsWith(QStringLiteral("USER"), Qt::CaseInsensitive)
            || command.startsWith(QStringLiteral("PASS"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void TestCertificateTrust::refusedUntilAccepted_data()
{
    addTlsRows();
}

// Takes one server through three stages: nothing accepted, accepted for a neighbouring port,
// accepted for this port. Each stage uses a new VFSCurl, so nothing learned by an earlier one can
// decide the outcome.
void TestCertificateTrust::refusedUntilAccepted()
{
    QFETCH(int, protocol);
    VsftpdServer server;
    QVERIFY2(server.start(m_account,
                          protocol == 2 ? VsftpdServer::Security::ExplicitTls
                                        : VsftpdServer::Security::ImplicitTls,
                          &m_certificates, VsftpdServer::ProtocolLog),
             qPrintable(server.errorString()));
    // Serves all three transports. It carries the path of the record and not its content, so what
    // is accepted later counts without building another connection.
    const VFSConnectionInfo info = connectionFor(protocol, server);
    const QString fingerprint = m_certificates.serverFingerprint();

    // The first meeting: refused, the fingerprint shown, and the password
    // not sent.
    server.markLog();
    VFSCurl first;
    // Succeeds although the certificate will be refused: the refusal comes with the first
    // transfer.
    QVERIFY(first.connectTo(info));
    QVERIFY(!first.putData("x", QStringLiteral("site/x.txt"), true));
    QVERIFY(first.hasConnectionError());
    // Only the beginning is compared, as the message may go on after the fingerprint.
    QVERIFY2(first.errorString().startsWith(
                 QStringLiteral("The certificate of 127.0.0.1 is not trusted (unable to get local "
                                "issuer certificate). Its SHA-256 fingerprint is %1.")
                     .arg(fingerprint)),
             qPrintable(first.errorString()));
    const UntrustedServer asked = first.untrustedServer();
    QCOMPARE(int(asked.kind), int(UntrustedServer::Kind::Certificate));
    QCOMPARE(asked.fingerprint, fingerprint);
    QCOMPARE(asked.port, server.port());
    // Nothing was accepted before, so this is a first meeting and not a change.
    QVERIFY(!asked.hasChanged());
    // Made out to the host: no names to show.
    QCOMPARE(asked.names, QStringList());
    QVERIFY2(!loggedIn(server.loggedCommands()),
             qPrintable(server.loggedCommands().join(QStringLiteral(", "))));
    QVERIFY(!QFileInfo::exists(sitePath(QStringLiteral("x.txt"))));
    // A refusal alone must leave no record; only accept writes one.
    QVERIFY(!QFileInfo::exists(m_acceptedFile));

    // Accepted for another port of the host, it is still not trusted here.
    CertificateTrust trust(m_acceptedFile);
    // If the server listens on 2121, the record is made for 2122. Host and fingerprint are right
    // and only the port differs.
    QVERIFY2(trust.accept(QStringLiteral("127.0.0.1"), quint16(server.port() + 1), fingerprint),
             qPrintable(trust.errorString()));
    VFSCurl otherPort;
    QVERIFY(otherPort.connectTo(info));
    QVERIFY(!otherPort.putData("x", QStringLiteral("site/x.txt"), true));
    QCOMPARE(otherPort.untrustedServer().fingerprint, fingerprint);
    // A record for another port is not an earlier certificate of this server, so no change is
    // reported.
    QVERIFY(!otherPort.untrustedServer().hasChanged());

    // Once accepted for this server, a publication goes through, over
    // every data connection it opens.
    QVERIFY2(trust.accept(QStringLiteral("127.0.0.1"), server.port(), fingerprint),
             qPrintable(trust.errorString()));
    // The record decides which servers are trusted, so only its owner may read or write it.
    // unsoundRecordIsRefused shows that a file the group can write is turned down.
    QCOMPARE(modeOf(m_acceptedFile), mode_t(0600));
    const QString localFile = m_local.filePath(QStringLiteral("page.html"));
    QVERIFY(TestFiles::writeText(localFile, "<p>accepted</p>"));
    server.markLog();
    VFSCurl accepted;
    QVERIFY(accepted.connectTo(info));
    // init leaves the site folder empty, so the upload also has to create the folder "a".
    QVERIFY2(accepted.putFile(localFile, QStringLiteral("site/a/page.html"), true),
             qPrintable(accepted.errorString()));
    // Sent through the same object as the file before, so the acceptance has to hold beyond the
    // first transfer.
    QVERIFY2(accepted.putData("y", QStringLiteral("site/y.txt"), true),
             qPrintable(accepted.errorString()));
    QCOMPARE(TestFiles::readText(sitePath(QStringLiteral("a/page.html"))),
             QByteArray("<p>accepted</p>"));
    QCOMPARE(TestFiles::readText(sitePath(QStringLiteral("y.txt"))), QByteArray("y"));
    QVERIFY(!accepted.untrustedServer().isValid());
    // The log shows logins: the first refusal's was no blind spot of it.
    QVERIFY(loggedIn(server.loggedCommands()));
}

void TestCertificateTrust::changedCertificateRefused_data()
{
    addTlsRows();
}

// A record for this host and port with another fingerprint must lead to the message about a
// change, not to the one for a first meeting, and must outlast the refusal.
void TestCertificateTrust::changedCertificateRefused()
{
    QFETCH(int, protocol);
    // The server now shows another certificate than the one accepted for
    // its host and port.
    VsftpdServer server;
    QVERIFY2(server.start(m_account,
                          protocol == 2 ? VsftpdServer::Security::ExplicitTls
                                        : VsftpdServer::Security::ImplicitTls,
                          &m_otherCertificates, VsftpdServer::ProtocolLog),
             qPrintable(server.errorString()));
    const QString accepted = m_certificates.serverFingerprint();
    const QString shown = m_otherCertificates.serverFingerprint();
    CertificateTrust trust(m_acceptedFile);
    // Stores the fingerprint of a certificate that this server never shows, which stands for one
    // accepted earlier.
    QVERIFY2(trust.accept(QStringLiteral("127.0.0.1"), server.port(), accepted),
             qPrintable(trust.errorString()));
    // Kept byte for byte, to show later that the refused connection did not rewrite the record.
    const QByteArray recorded = TestFiles::readText(m_acceptedFile);

    server.markLog();
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(connectionFor(protocol, server)));
    QVERIFY(!vfs.putData("x", QStringLiteral("site/x.txt"), true));
    QCOMPARE(vfs.errorCode(), 1);
    QVERIFY(vfs.hasConnectionError());
    // The order of the arguments matters: first the accepted fingerprint, then the one shown now.
    // Swapped, the user would compare the wrong one with the provider's.
    QCOMPARE(vfs.errorString(),
             QStringLiteral("The certificate of 127.0.0.1 has changed: it was accepted with the "
                            "fingerprint %1, the server now shows %2. Accept the new one only if "
                            "your provider gives this very fingerprint for your server; otherwise "
                            "do not publish: another machine may be answering in its place.")
                 .arg(accepted, shown));
    // The user may be asked about the new one, with both fingerprints;
    // nothing was sent, the record is kept.
    const UntrustedServer asked = vfs.untrustedServer();
    QCOMPARE(int(asked.kind), int(UntrustedServer::Kind::Certificate));
    QCOMPARE(asked.fingerprint, shown);
    QCOMPARE(asked.acceptedFingerprint, accepted);
    QCOMPARE(asked.port, server.port());
    QVERIFY2(!loggedIn(server.loggedCommands()),
             qPrintable(server.loggedCommands().join(QStringLiteral(", "))));
    QVERIFY(!QFileInfo::exists(sitePath(QStringLiteral("x.txt"))));
    QCOMPARE(TestFiles::readText(m_acceptedFile), recorded);
    // A new object has to get its answer from the file, so this checks what a later run would
    // find.
    QCOMPARE(CertificateTrust(m_acceptedFile).acceptedFingerprint(QStringLiteral("127.0.0.1"),
                                                                  server.port()),
             accepted);
}

// The first refusal depends on the chain: without a trusted authority the issuer is named as the
// reason, with one only the wrong name remains. Both can be settled by accepting the fingerprint.
void TestCertificateTrust::acceptedForAnotherName_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("trustedChain");
    QTest::addColumn<QString>("refusal");
    const QString untrusted =
        QStringLiteral("The certificate of 127.0.0.1 is not trusted (unable to get local issuer "
                       "certificate). Its SHA-256 fingerprint is %1.");
    const QString misnamed =
        QStringLiteral("The certificate of 127.0.0.1 is made out to other.example, not to "
                       "127.0.0.1.");
    QTest::newRow("self-signed, explicit TLS") << 2 << false << untrusted;
    QTest::newRow("self-signed, implicit TLS") << 3 << false << untrusted;
    QTest::newRow("trusted chain, explicit TLS") << 2 << true << misnamed;
    QTest::newRow("trusted chain, implicit TLS") << 3 << true << misnamed;
}

// Checks that accepting a fingerprint covers the wrong name too, for a certificate from an unknown
// authority as well as for one with a trusted chain.
void TestCertificateTrust::acceptedForAnotherName()
{
    QFETCH(int, protocol);
    QFETCH(bool, trustedChain);
    QFETCH(QString, refusal);
    TrustedStore store;
    // The store holds the authority of m_trustedOtherName but not that of m_otherName, and this is
    // what separates the two kinds of row.
    QVERIFY2(store.install(m_trustedAuthorities), qPrintable(store.errorString()));
    const TestCertificates &certificates = trustedChain ? m_trustedOtherName : m_otherName;
    VsftpdServer server;
    QVERIFY2(server.start(m_account,
                          protocol == 2 ? VsftpdServer::Security::ExplicitTls
                                        : VsftpdServer::Security::ImplicitTls,
                          &certificates, VsftpdServer::ProtocolLog),
             qPrintable(server.errorString()));
    const VFSConnectionInfo info = connectionFor(protocol, server);
    const QString fingerprint = certificates.serverFingerprint();

    // Refused first, offered for acceptance, the password not sent.
    server.markLog();
    VFSCurl first;
    QVERIFY(first.connectTo(info));
    QVERIFY(!first.putData("x", QStringLiteral("site/x.txt"), true));
    QVERIFY(first.hasConnectionError());
    QVERIFY2(first.errorString().startsWith(refusal.arg(fingerprint)),
             qPrintable(first.errorString()));
    // The text for a trusted chain has no place for the fingerprint in its opening, so the
    // comparison above does not cover it on those rows.
    QVERIFY2(first.errorString().contains(fingerprint), qPrintable(first.errorString()));
    QCOMPARE(first.untrustedServer().fingerprint, fingerprint);
    // The names are handed over because they differ from the host, so that the user can be shown
    // whom the certificate belongs to.
    QCOMPARE(first.untrustedServer().names, QStringList{QStringLiteral("other.example")});
    QVERIFY2(!loggedIn(server.loggedCommands()),
             qPrintable(server.loggedCommands().join(QStringLiteral(", "))));

    // Accepted, it holds for the host the user typed, whatever name it
    // bears, over the control and every data connection.
    QVERIFY(CertificateTrust(m_acceptedFile)
                .accept(QStringLiteral("127.0.0.1"), server.port(), fingerprint));
    const QString localFile = m_local.filePath(QStringLiteral("named.html"));
    QVERIFY(TestFiles::writeText(localFile, "<p>named</p>"));
    VFSCurl accepted;
    QVERIFY(accepted.connectTo(info));
    QVERIFY2(accepted.putFile(localFile, QStringLiteral("site/b/named.html"), true),
             qPrintable(accepted.errorString()));
    QVERIFY2(accepted.putData("z", QStringLiteral("site/z.txt"), true),
             qPrintable(accepted.errorString()));
    QCOMPARE(TestFiles::readText(sitePath(QStringLiteral("b/named.html"))),
             QByteArray("<p>named</p>"));
    QCOMPARE(TestFiles::readText(sitePath(QStringLiteral("z.txt"))), QByteArray("z"));
    QVERIFY(!accepted.untrustedServer().isValid());
}

// The rows separate two ways to be let in: being the very certificate accepted, or having a
// trusted chain and the right name. A certificate that does neither is refused, even if it bears
// the same name as the accepted one.
void TestCertificateTrust::otherCertificateNeedsTheName_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("published");
    // Which certificate the server shows, while the one accepted for it is
    // m_otherName.
    enum { OtherNameAgain, TrustedLocal, TrustedOtherName };
    // Same name as the accepted certificate but another fingerprint. The acceptance belongs to the
    // fingerprint, so it does not carry over.
    QTest::newRow("another for the same name") << 2 << int(OtherNameAgain) << false;
    QTest::newRow("another for the same name, implicit TLS")
        << 3 << int(OtherNameAgain) << false;
    // Let in although the record holds another fingerprint, because this certificate passes the
    // ordinary checks of chain and name without the record.
    QTest::newRow("renewed, trusted, for the host") << 2 << int(TrustedLocal) << true;
    QTest::newRow("renewed, trusted, for the host, implicit TLS")
        << 3 << int(TrustedLocal) << true;
    // The chain is good but the name is not, and the fingerprint is not the accepted one, so
    // neither way applies.
    QTest::newRow("trusted, for another name") << 2 << int(TrustedOtherName) << false;
    QTest::newRow("trusted, for another name, implicit TLS")
        << 3 << int(TrustedOtherName) << false;
}

void TestCertificateTrust::otherCertificateNeedsTheName()
{
    QFETCH(int, protocol);
    QFETCH(int, shown);
    QFETCH(bool, published);
    TrustedStore store;
    QVERIFY2(store.install(m_trustedAuthorities), qPrintable(store.errorString()));
    // Indexed by the row's "shown" value, so the order must follow the enum of the data function:
    // 0 is m_otherNameAgain, 1 m_trustedLocal, 2 m_trustedOtherName.
    const TestCertificates *const certificates[] = {&m_otherNameAgain, &m_trustedLocal,
                                                    &m_trustedOtherName};
    const TestCertificates &showing = *certificates[shown];
    VsftpdServer server;
    QVERIFY2(server.start(m_account,
                          protocol == 2 ? VsftpdServer::Security::ExplicitTls
                                        : VsftpdServer::Security::ImplicitTls,
                          &showing, VsftpdServer::ProtocolLog),
             qPrintable(server.errorString()));
    // The record always names m_otherName, which none of the rows makes the server show.
    const QString accepted = m_otherName.serverFingerprint();
    QVERIFY(CertificateTrust(m_acceptedFile)
                .accept(QStringLiteral("127.0.0.1"), server.port(), accepted));

    server.markLog();
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(connectionFor(protocol, server)));
    // Kept in a variable because the expected outcome depends on the row.
    const bool sent = vfs.putData("x", QStringLiteral("site/x.txt"), true);
    if (published) {
        QVERIFY(!vfs.untrustedServer().isValid());
        QVERIFY2(sent, qPrintable(vfs.errorString()));
        QCOMPARE(TestFiles::readText(sitePath(QStringLiteral("x.txt"))), QByteArray("x"));
        return;
    }
    QVERIFY(!sent);
    QVERIFY(vfs.hasConnectionError());
    // Since a record exists, the change is reported even where the chain is trusted and only the
    // name is wrong; without a record that case gives the message about the name.
    QCOMPARE(vfs.errorString(),
             QStringLiteral("The certificate of 127.0.0.1 has changed: it was accepted with the "
                            "fingerprint %1, the server now shows %2. Accept the new one only if "
                            "your provider gives this very fingerprint for your server; otherwise "
                            "do not publish: another machine may be answering in its place.")
                 .arg(accepted, showing.serverFingerprint()));
    QCOMPARE(vfs.untrustedServer().fingerprint, showing.serverFingerprint());
    QCOMPARE(vfs.untrustedServer().acceptedFingerprint, accepted);
    QVERIFY2(!loggedIn(server.loggedCommands()),
             qPrintable(server.loggedCommands().join(QStringLiteral(", "))));
    QVERIFY(!QFileInfo::exists(sitePath(QStringLiteral("x.txt"))));
}

// Each row gives the file before, one call of accept on port 21, and the exact file after. A line
// reads "host:port fingerprint", and a rejected call must leave the file as it was.
void TestCertificateTrust::recordsOneCertificatePerServer_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("after");

    // A SHA-256 fingerprint has 32 bytes: one pair and 31 more with a colon make 2 + 31 * 3 = 95
    // characters.
    const QString a = QStringLiteral("AA") + QStringLiteral(":AA").repeated(31);
    const QString b = QStringLiteral("0B") + QStringLiteral(":0B").repeated(31);
    const QByteArray lineA = "ftp.example.org:21 " + a.toLatin1() + '\n';
    QTest::newRow("first") << QByteArray() << "ftp.example.org" << a << true << lineA;
    // Host and fingerprint are given in the other case. The host must match the existing line,
    // which is replaced and not doubled, and the new line has a small-letter host and a
    // capital-letter fingerprint.
    QTest::newRow("replaces the server's own")
        << lineA << "FTP.example.org" << b.toLower() << true
        << QByteArray("ftp.example.org:21 " + b.toLatin1() + '\n');
    // Another server's line stays in front and the new one is added after it.
    QTest::newRow("keeps the others")
        << QByteArray("other.example.org:990 " + b.toLatin1() + '\n') << "ftp.example.org" << a
        << true << QByteArray("other.example.org:990 " + b.toLatin1() + '\n' + lineA);
    // The brackets keep the colons of the address apart from the one before the port.
    QTest::newRow("IPv6 address")
        << QByteArray() << "::1" << a << true << QByteArray("[::1]:21 " + a.toLatin1() + '\n');
    // Cutting three characters leaves 92, that is 31 pairs, one byte short of a fingerprint.
    QTest::newRow("not a fingerprint")
        << lineA << "ftp.example.org" << a.left(a.size() - 3) << false << lineA;
    QTest::newRow("no host") << lineA << QString() << b << false << lineA;
}

void TestCertificateTrust::recordsOneCertificatePerServer()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, host);
    QFETCH(QString, fingerprint);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, after);
    // A null array means that no file exists at first, so accept has to create it.
    if (!before.isNull())
        QVERIFY(TestFiles::writeText(m_acceptedFile, before));
    CertificateTrust trust(m_acceptedFile);
    QCOMPARE(trust.accept(host, 21, fingerprint), accepted);
    // An error text must be there exactly when the call was rejected.
    QCOMPARE(trust.errorString().isEmpty(), accepted);
    QCOMPARE(TestFiles::readText(m_acceptedFile), after);
    if (accepted) {
        QCOMPARE(modeOf(m_acceptedFile), mode_t(0600));
        // Asked with the host as the row spells it, so "FTP.example.org" must find its line in
        // small letters. The answer comes in capitals.
        QCOMPARE(trust.acceptedFingerprint(host, 21), fingerprint.toUpper());
        // Port 990 was not accepted for this host. In the row that keeps the others, a line for
        // 990 exists, but it belongs to another host.
        QVERIFY(trust.acceptedFingerprint(host, 990).isEmpty());
    }
}

// A record past the size limit counts as unreadable: nothing is looked up in it, and accept
// refuses to write, since writing would lose the lines it could not read.
void TestCertificateTrust::oversizedFileIsNotRead()
{
    const QString a = QStringLiteral("AA") + QStringLiteral(":AA").repeated(31);
    const QByteArray line = "ftp.example.org:21 " + a.toLatin1() + '\n';
    // The valid line comes first and 131072 filler bytes follow. A reader that merely stopped at a
    // limit would still find the server, and this must not happen.
    QVERIFY(TestFiles::writeText(m_acceptedFile, line + QByteArray(128 * 1024, '#')));
    CertificateTrust trust(m_acceptedFile);
    QVERIFY(trust.acceptedFingerprint(QStringLiteral("ftp.example.org"), 21).isEmpty());
    QVERIFY2(trust.errorString().contains(QStringLiteral("is larger than")),
             qPrintable(trust.errorString()));
    // Nor is it replaced by a file without what it held.
    QVERIFY(!trust.accept(QStringLiteral("other.example.org"), 21, a));
    QVERIFY(TestFiles::readText(m_acceptedFile).startsWith(line));
}

namespace {

// Runs work in a thread of its own and waits ten seconds at most for it; false
// when it did not end then. A reader blocked on the pipe at path is then let
// go, so that the thread can be joined.
bool endsInTime(const std::function<void()> &work, const QString &path)
{
    // Written by the worker and read by the waiting thread, so it has to be atomic. It turns true
    // only after work has returned.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    // Checks the flag repeatedly and handles events meanwhile, for at most 10000 ms.
    const bool inTime = QTest::qWaitFor([&done] { return done.load(); }, 10000);
    if (!inTime) {
        // Opening a pipe for reading blocks until someone opens it for writing. This open releases
        // such a reader, and the close then gives it the end of the file.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        if (writer >= 0)
            ::close(writer);
    }
    // Needed in both cases: destroying a thread that was not joined ends the program, and the
    // worker uses variables of this function and of its caller.
    worker.join();
    return inTime;
}

} // namespace

void TestCertificateTrust::oversizedCertificateIsNamed_data()
{
    // A certificate far larger than any server's, signed by an authority
    // the computer trusts: one made out to 10,000 names, or to one name of
    // 1 MB.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QStringList>("names");
    QStringList many;
    // The names have 17 to 20 characters, from host0.example.org to host9999.example.org, about
    // 199,000 in all, so they alone exceed the 100 KB named in the refusal.
    for (int i = 0; i < 10000; ++i)
        many << QStringLiteral("host%1.example.org").arg(i);
    // 1 << 20 is 1,048,576 characters in a single name, so the size is reached here without a
    // large number of names.
    const QStringList huge{QString(1 << 20, QLatin1Char('a'))};
    QTest::newRow("FTPS explicit, 10,000 names") << 2 << many;
    QTest::newRow("FTPS implicit, 10,000 names") << 3 << many;
    QTest::newRow("FTPS explicit, a name of 1 MB") << 2 << huge;
    QTest::newRow("FTPS implicit, a name of 1 MB") << 3 << huge;
}

// The handshake stops reading the certificate past the bound of one; the
// refusal says so, not that the protocol or the port may be wrong, and
// offers nothing to accept. The password is not sent.
void TestCertificateTrust::oversizedCertificateIsNamed()
{
    QFETCH(int, protocol);
    QFETCH(QStringList, names);
    TestCertificates oversized;
    QVERIFY2(oversized.createForNames(names), qPrintable(oversized.errorString()));
    TrustedStore trusted;
    // With its authority in the store, the certificate cannot be refused for an unknown issuer,
    // which would hide the reason tested here.
    QVERIFY2(trusted.install(oversized.caFile()), qPrintable(trusted.errorString()));
    VsftpdServer server;
    QVERIFY2(server.start(m_account,
                          protocol == 2 ? VsftpdServer::Security::ExplicitTls
                                        : VsftpdServer::Security::ImplicitTls,
                          &oversized, VsftpdServer::ProtocolLog),
             qPrintable(server.errorString()));

    VFSCurl transport;
    QVERIFY(transport.connectTo(connectionFor(protocol, server)));
    QVERIFY(!transport.putData("x", QStringLiteral("site/x.txt"), true));
    QVERIFY(transport.hasConnectionError());
    QCOMPARE(transport.errorString(),
             QStringLiteral("The certificate of 127.0.0.1 is larger than the 100 KB a "
                            "certificate may take here (a server's is a few KB): ask your "
                            "provider for a certificate of the usual size; until then do not "
                            "publish."));
    // Without an untrusted server to show, the user cannot be asked to accept this certificate.
    QVERIFY(!transport.untrustedServer().isValid());
    QVERIFY2(!loggedIn(server.loggedCommands()),
             qPrintable(server.loggedCommands().join(QStringLiteral(", "))));
    QVERIFY(!QFileInfo::exists(sitePath(QStringLiteral("x.txt"))));
}

void TestCertificateTrust::unsoundRecordIsRefused_data()
{
    // Which record the row spoils (the accepted certificates or the host
    // keys), into what, and what the refusal says of it.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QStringList records{QStringLiteral("certificates"), QStringLiteral("host keys")};
    // The same six kinds are tried on both records, which gives twelve rows with tags such as
    // "certificates, pipe".
    for (const QString &record : records) {
        // The kind goes into the tag and also into a column, where the test compares it to decide
        // what to create. A new kind therefore needs a branch there too, or it ends up as a plain
        // file with mode 0600.
        const auto row = [&record](const char *kind, const char *reason) {
            QTest::addRow("%s, %s", qPrintable(record), kind)
                << record << QString::fromLatin1(kind) << QString::fromLatin1(reason);
        };
        row("pipe", "it is a pipe");
        row("link", "it is a link to another file");
        row("too large", "it is larger than 65536 bytes");
        row("folder", "it is a folder");
        // The message gives the mode in octal digits, matching the 0620 that the test sets.
        row("group-writable", "other users may change it (its mode is 620)");
        row("another user's", "it belongs to another user");
    }
}

// Puts something other than a sound private file where the record belongs, then checks that
// reading, accepting and connecting all refuse it with the same message, do not block and leave it
// as it was. No server is started, so connectTo has to fail on the record itself.
void TestCertificateTrust::unsoundRecordIsRefused()
{
    QFETCH(QString, record);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const bool certificates = record == QLatin1String("certificates");
    // Built on the row's own path, so the host key file is also new for each row.
    const QString file = certificates ? m_acceptedFile : m_acceptedFile + QStringLiteral(".known_hosts");
    const QByteArray name = QFile::encodeName(file);
    const QString fingerprint = m_certificates.serverFingerprint();
    // The certificate line matches the host, port and fingerprint used below, so a lookup that
    // took the file's content would find the server and fail the test.
    const QByteArray line = certificates ? "127.0.0.1:21 " + fingerprint.toLatin1() + '\n'
                                         : QByteArray("127.0.0.1 ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIH\n");
    const QString target = file + QStringLiteral(".target");
    if (kind == QLatin1String("pipe")) {
        // A pipe without a writer blocks whoever opens it for reading in the usual way, which is
        // why the calls below run under endsInTime.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(TestFiles::writeText(target, line));
        // The target is given the proper mode, which leaves the link as the only reason for a
        // refusal.
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
        QVERIFY(QFile::link(target, file));
    } else if (kind == QLatin1String("too large")) {
        // 70 * 1024 is 71680 bytes, already above the limit of 65536 without the line in front.
        QVERIFY(TestFiles::writeText(file, line + QByteArray(70 * 1024, '#')));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else {
        QVERIFY(TestFiles::writeText(file, line));
        // Set explicitly because the mode of a new file depends on the umask. The file for another
        // user gets 0600, so its owner is the only thing wrong with it; changing the owner usually
        // takes root, and the row is skipped where it fails.
        QCOMPARE(::chmod(name.constData(), kind == QLatin1String("group-writable") ? 0620 : 0600), 0);
        // Nobody's: an owner other than the user running the program.
        if (kind == QLatin1String("another user's") && ::chown(name.constData(), 65534, 65534) != 0)
            QSKIP("Only root gives a file to another user");
    }
    const QString expected = QStringLiteral("%1 is not read as a record of the servers you trust: "
                                            "%2. Remove it; the program then asks again about "
                                            "each server.")
                                 .arg(file, reason);

    // Looking the server up neither hangs nor takes what the file holds.
    if (certificates) {
        QString accepted;
        QString error;
        // The worker only collects the results and the checks follow here, because a failing
        // QVERIFY inside the lambda would leave the lambda and not the test.
        QVERIFY2(endsInTime(
                     [&] {
                         const CertificateTrust trust(file);
                         accepted = trust.acceptedFingerprint(QStringLiteral("127.0.0.1"), 21);
                         error = trust.errorString();
                     },
                     file),
                 "reading the record hangs");
        QCOMPARE(accepted, QString());
        // The lookup must say why it found nothing; an empty answer alone would look like a server
        // not yet accepted.
        QCOMPARE(error, expected);
        // Nor does accepting a certificate write into it, or through it.
        CertificateTrust trust(file);
        QVERIFY(!trust.accept(QStringLiteral("127.0.0.1"), 21, fingerprint));
        QCOMPARE(trust.errorString(), expected);
    }
    // The transport says why before it sends anything.
    VFSConnectionInfo info(m_account.name(), m_account.password());
    // The protocol decides which record matters: accepted certificates for FTPS, host keys for
    // SFTP.
    info.setProtocol(certificates ? TransferProtocol::ExplicitFtps : TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), 21);
    // Only one of the two paths leads to the spoiled file; the other is one this row creates
    // nothing at, so it cannot cause the refusal.
    info.setAcceptedCertificatesFile(certificates ? file : m_acceptedFile);
    info.setKnownHostsFile(certificates ? m_local.filePath(QStringLiteral("known_hosts")) : file);
    // Starts as true so that the check below passes only if connectTo really returned false.
    bool connected = true;
    QString error;
    QVERIFY2(endsInTime(
                 [&] {
                     VFSCurl vfs;
                     connected = vfs.connectTo(info);
                     error = vfs.errorString();
                 },
                 file),
             "connecting hangs");
    QVERIFY(!connected);
    // The message is the same as the one from CertificateTrust, and host keys get it word for word
    // as well.
    QCOMPARE(error, expected);

    // What was there stays as it was.
    const QFileInfo after(file);
    if (kind == QLatin1String("pipe")) {
        struct stat status {};
        // lstat examines the entry itself without opening it. The content is not read here, since
        // reading a pipe could block.
        QCOMPARE(::lstat(name.constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(after.isSymLink());
        // The link is still there and the target unchanged, so nothing was written through it.
        QCOMPARE(TestFiles::readText(target), line);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(after.isDir());
    } else {
        // Covers the oversized file and the two with a wrong mode or owner. Only the beginning is
        // compared because the oversized one has filler after the line.
        QVERIFY(TestFiles::readText(file).startsWith(line));
    }
}

QUILLORA_TEST_GUILESS_MAIN(TestCertificateTrust)
#include "tst_certificatetrust.moc"
