/*
 * Runs a table of cases through KnownHosts::accept, each with a starting file, a host, a port and
 * a key, and compares the return value, the error text and the whole resulting file byte for byte.
 * The keys are built in memory, so no server or key file is needed. A refused case must leave the
 * file as it was.
 */
#include "publishing/vfs/knownhosts.h"

#include <QDataStream>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "support/testfiles.h"
#include "support/testprogram.h"

namespace {

// An ed25519 public key as a known_hosts line holds it after the name.
QByteArray ed25519Key(char filler)
{
    // writeBytes puts a big-endian 32-bit length before the bytes, which is how SSH encodes
    // strings, so the blob is 4 + 11 + 4 + 32 = 51 bytes, or 68 base64 characters without padding.
    QByteArray key;
    QDataStream blob(&key, QIODevice::WriteOnly);
    blob.writeBytes("ssh-ed25519", 11);
    blob.writeBytes(QByteArray(32, filler).constData(), 32);
    return "ssh-ed25519 " + key.toBase64();
}

} // namespace

// The host keys a user accepted for a web space, written as OpenSSH writes
// known_hosts: one record per server, the new one in place of the earlier
// ones of the server (with or without its port), owner-only.
class TestKnownHosts : public QObject
{
    Q_OBJECT

private slots:
    void acceptReplacesTheServersRecords_data();
    void acceptReplacesTheServersRecords();

private:
    QTemporaryDir m_dir;
};

void TestKnownHosts::acceptReplacesTheServersRecords_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("after");
    const QByteArray a = ed25519Key('a');
    const QByteArray b = ed25519Key('b');
    const QByteArray other = "[other.example]:2222 " + a + '\n';
    // The host is expected in lower case, and in brackets with its port since that is not 22.
    QTest::newRow("first record, another port")
        << QByteArray() << "Ftp.Example.org" << 2222 << a << true
        << "[ftp.example.org]:2222 " + a + '\n';
    QTest::newRow("first record, port 22") << QByteArray() << "ftp.example.org" << 22 << a
                                           << true << "ftp.example.org " + a + '\n';
    QTest::newRow("replaces the server's record")
        << other + "[ftp.example.org]:2222 " + a + '\n' << "ftp.example.org" << 2222 << b << true
        << other + "[ftp.example.org]:2222 " + b + '\n';
    // The other server's record moves to the front here: the old record is dropped and the new one
    // appended, not written in its place.
    QTest::newRow("replaces a record written without the port")
        << "ftp.example.org " + a + '\n' + other << "ftp.example.org" << 2222 << b << true
        << other + "[ftp.example.org]:2222 " + b + '\n';
    QTest::newRow("keeps the other ports of the host")
        << "[ftp.example.org]:2200 " + a + '\n' << "ftp.example.org" << 2222 << b << true
        << "[ftp.example.org]:2200 " + a + "\n[ftp.example.org]:2222 " + b + '\n';
    QTest::newRow("not a key") << other << "ftp.example.org" << 2222
                               << QByteArray("ssh-ed25519 bm90IGEga2V5") << false << other;
    // mid(12) cuts "ssh-ed25519 " off, so the line says ssh-rsa while the blob still names
    // ssh-ed25519.
    QTest::newRow("a key of another type than it says")
        << other << "ftp.example.org" << 2222 << QByteArray("ssh-rsa " + a.mid(12)) << false
        << other;
    QTest::newRow("no host") << other << QString() << 2222 << a << false << other;
}

void TestKnownHosts::acceptReplacesTheServersRecords()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QByteArray, key);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, after);
    // The row's name is the file's name, which keeps rows apart in the shared folder; a name must
    // therefore hold no slash.
    const QString file = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    // A null before means no file at all, so accept has to create it.
    if (!before.isNull()) {
        QVERIFY(TestFiles::writeText(file, before));
        // Starting from 0644 makes the later check for 0600 prove that accept narrows an existing
        // file's mode.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    }
    KnownHosts hosts(file);
    QCOMPARE(hosts.accept(host, quint16(port), key), accepted);
    QCOMPARE(hosts.errorString().isEmpty(), accepted);
    QCOMPARE(TestFiles::readText(file), after);
    if (accepted) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
    }
}

QUILLORA_TEST_GUILESS_MAIN(TestKnownHosts)
#include "tst_knownhosts.moc"
