/*
 * Runs the remote folder chooser against local FTP and SSH servers that serve a test account, so
 * listings, timeouts, aborts and host key questions come from real connections. The servers start
 * once in initTestCase, while init rebuilds the account's folders before each test function and
 * data row. The chooser works asynchronously through its AsyncVFS child: the tests watch that
 * child's signals and take the Open button being enabled as the sign that the chooser is idle.
 * Message boxes are answered by a MessageBoxAnswerer, which must exist before the box appears and
 * also keeps the texts shown.
 */
#include "support/messageboxanswerer.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/hosting/asyncvfs.h"
#include "publishing/hosting/uichoosevfsfolder.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/vfsconnectioninfo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// Lets these enumerations be used as data columns and read back with QFETCH.
Q_DECLARE_METATYPE(TransportKind)
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButton)

// The remote folder chooser browsing a real FTP server, and an SFTP one met
// for the first time.
class TestUIChooseVFSFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void rootListing();
    void openAndGoBackUp();
    void failedListingKeepsTheRows();
    void silentServerIsWaitedForOnce_data();
    void silentServerIsWaitedForOnce();
    void closingWaitsForAbort_data();
    void closingWaitsForAbort();
    void unknownHostKeyIsOffered_data();
    void unknownHostKeyIsOffered();
    void noTransport();

private:
    // The FTP server's record, for the own client or libcurl's.
    VFSConnectionInfo connection(TransportKind kind = TransportKind::FtpClient) const;
    // A chooser that has shown its first listing.
    std::unique_ptr<UIChooseVFSFolder> listedChooser();
    static QTreeWidget *folders(const UIChooseVFSFolder &chooser)
    {
        return chooser.findChild<QTreeWidget *>(QStringLiteral("twFolders"));
    }
    static QStringList labels(const UIChooseVFSFolder &chooser);
    static QTreeWidgetItem *row(const UIChooseVFSFolder &chooser, const QString &label);
    // Opens the row and waits until the chooser is idle again.
    static bool open(UIChooseVFSFolder &chooser, const QString &label);
    // The chooser disables Open while a command runs, so the button's state serves as its busy
    // flag.
    static bool idle(const UIChooseVFSFolder &chooser)
    {
        return chooser.findChild<QPushButton *>(QStringLiteral("pbOpen"))->isEnabled();
    }

    QTemporaryDir m_data;
    // Declared before the servers that use it, so it is destroyed after them.
    TestAccount m_account;
    VsftpdServer m_ftp;
    SshServer m_ssh;
};

void TestUIChooseVFSFolder::initTestCase()
{
    // The web spaces' records of the servers the user trusts.
    QVERIFY(m_data.isValid());
    // Set before the folder of the web space "space" is asked for and created, so that the records
    // go into the temporary folder.
    ApplicationSettings::instance().setCustomDataFolder(m_data.path());
    QVERIFY(QDir().mkpath(UserSettings::folderPath(QStringLiteral("space"))));
    // The account comes first because both servers are started with it.
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ssh.start(m_account, SshServer::Confinement::NotConfined),
             qPrintable(m_ssh.errorString()));
}

// Undoes the setup in reverse: the FTP server is resumed so that stop meets a running one, and the
// account goes last, once no server uses it.
void TestUIChooseVFSFolder::cleanupTestCase()
{
    m_ftp.setSuspended(false);
    m_ftp.stop();
    m_ssh.stop();
    m_account.remove();
}

void TestUIChooseVFSFolder::init()
{
    // Starts from nothing, since failedListingKeepsTheRows deletes "logs". "www" and "WWW" are two
    // different folders, which needs a case-sensitive file system.
    for (const char *name : {"www", "WWW", "logs"})
        QDir(m_account.rootPath() + QLatin1Char('/') + name).removeRecursively();
    QVERIFY(!m_account.makeFolder("www/img").isEmpty());
    QVERIFY(!m_account.makeFolder("WWW").isEmpty());
    QVERIFY(!m_account.makeFolder("logs").isEmpty());
    // Opening the file for writing is enough to create it, empty. It lies beside "img" so that
    // openAndGoBackUp can show that files are left out of the list.
    QFile file(m_account.rootPath() + "/www/index.html");
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Any kind other than Curl gives the plain FTP protocol. The port is read from the running server,
// so this can be called only after initTestCase.
VFSConnectionInfo TestUIChooseVFSFolder::connection(TransportKind kind) const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(kind == TransportKind::Curl ? TransferProtocol::CurlFtp
                                                 : TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
    // Browsing starts at the root whatever folder the record names.
    info.setPath(QStringLiteral("/www/"));
    return info;
}

// Returns null when the listing does not arrive or the chooser does not become idle, each within
// 20 seconds. Callers have to check the pointer before using it.
std::unique_ptr<UIChooseVFSFolder> TestUIChooseVFSFolder::listedChooser()
{
    auto chooser =
        std::make_unique<UIChooseVFSFolder>(nullptr, TransportKind::FtpClient, connection());
    // Given before the dialog is shown, so the names are known when the first listing is filled in
    // and matching rows are marked.
    chooser->setSpecialFolders(
        QStringLiteral("www,httpdocs,htdocs,public_html,html,public,web").split(QLatin1Char(',')));
    chooser->show();
    QSignalSpy listed(chooser->findChild<AsyncVFS *>(), &AsyncVFS::listReceived);
    // Two waits are needed: the list can arrive before the command has ended, and until then Open
    // is still disabled.
    if (!listed.wait(20000)
        || !QTest::qWaitFor([&chooser] { return idle(*chooser); }, 20000))
        return nullptr;
    return chooser;
}

// Takes the names from column 1 in the order of the view. rootListing sorts them itself and so
// does not depend on that order.
QStringList TestUIChooseVFSFolder::labels(const UIChooseVFSFolder &chooser)
{
    QStringList texts;
    const QTreeWidget *view = folders(chooser);
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        texts << view->topLevelItem(i)->text(1);
    return texts;
}

// Matches the case exactly, since "www" and "WWW" stand side by side at the root. Gives null if no
// row has the label.
QTreeWidgetItem *TestUIChooseVFSFolder::row(const UIChooseVFSFolder &chooser,
                                            const QString &label)
{
    const QList<QTreeWidgetItem *> found =
        folders(chooser)->findItems(label, Qt::MatchExactly | Qt::MatchCaseSensitive, 1);
    return found.value(0);
}

// True means that the command ended and the chooser is idle again, not that the folder could be
// listed: failedListingKeepsTheRows gets true for a folder that is gone. A missing row or a
// timeout gives false.
bool TestUIChooseVFSFolder::open(UIChooseVFSFolder &chooser, const QString &label)
{
    QTreeWidgetItem *item = row(chooser, label);
    if (!item)
        return false;
    folders(chooser)->clearSelection();
    item->setSelected(true);
    // Created before the click, so the end of the command cannot be missed.
    QSignalSpy finished(chooser.findChild<AsyncVFS *>(), &AsyncVFS::commandFinished);
    chooser.findChild<QPushButton *>(QStringLiteral("pbOpen"))->click();
    return finished.wait(20000) && QTest::qWaitFor([&chooser] { return idle(chooser); }, 5000);
}

void TestUIChooseVFSFolder::rootListing()
{
    const auto chooser = listedChooser();
    QVERIFY(chooser);
    // Sorted because the server's order is not fixed. Upper case comes before lower case, hence
    // "WWW", "logs", "www".
    QStringList shown = labels(*chooser);
    shown.sort();
    QCOMPARE(shown, QStringList({"WWW", "logs", "www"}));
    // Only folders, no way up at the root, and only the exact name marked.
    QCOMPARE(row(*chooser, "www")->background(1).color(), QColor(Qt::red));
    QCOMPARE(row(*chooser, "www")->background(0).color(), QColor(Qt::red));
    QCOMPARE(row(*chooser, "WWW")->background(1).style(), Qt::NoBrush);
    QCOMPARE(row(*chooser, "logs")->background(1).style(), Qt::NoBrush);
    QCOMPARE(chooser->currentFolder(), QStringLiteral("/"));
    QCOMPARE(chooser->findChild<QLineEdit *>(QStringLiteral("leCurrentFolder"))->text(),
             QStringLiteral("/"));

    folders(*chooser)->clearSelection();
    // At the root, no selection gives an empty string and not "/". Inside a folder, no selection
    // gives that folder, as openAndGoBackUp checks.
    QCOMPARE(chooser->selectedFolder(), QString());
    row(*chooser, "www")->setSelected(true);
    QCOMPARE(chooser->selectedFolder(), QStringLiteral("/www/"));

    // Open without a selection does nothing.
    folders(*chooser)->clearSelection();
    QSignalSpy begun(chooser->findChild<AsyncVFS *>(), &AsyncVFS::commandBegin);
    chooser->findChild<QPushButton *>(QStringLiteral("pbOpen"))->click();
    // Gives a command that was started by mistake the time to announce itself. Checking the count
    // right after the click could miss one that begins later.
    QTest::qWait(200);
    QCOMPARE(begun.count(), 0);
}

// Goes from "/" to "/www/" and "/www/img/" and back up twice. The row ".." stands for the parent
// folder: selected in "/www/" it gives the empty string, because the parent is the root, and in
// "/www/img/" it gives "/www/".
void TestUIChooseVFSFolder::openAndGoBackUp()
{
    const auto chooser = listedChooser();
    QVERIFY(chooser);
    QVERIFY(open(*chooser, "www"));
    // "index.html" lies in the same folder but is not listed.
    QCOMPARE(labels(*chooser), QStringList({"..", "img"}));
    QCOMPARE(chooser->currentFolder(), QStringLiteral("/www/"));
    folders(*chooser)->clearSelection();
    QCOMPARE(chooser->selectedFolder(), QStringLiteral("/www/"));
    row(*chooser, "..")->setSelected(true);
    QCOMPARE(chooser->selectedFolder(), QString());

    QVERIFY(open(*chooser, "img"));
    QCOMPARE(labels(*chooser), QStringList({".."}));
    folders(*chooser)->clearSelection();
    row(*chooser, "..")->setSelected(true);
    QCOMPARE(chooser->selectedFolder(), QStringLiteral("/www/"));

    QVERIFY(open(*chooser, ".."));
    QVERIFY(open(*chooser, ".."));
    QCOMPARE(chooser->currentFolder(), QStringLiteral("/"));
    QCOMPARE(labels(*chooser).size(), 3);
    QVERIFY(!labels(*chooser).contains(".."));
}

void TestUIChooseVFSFolder::failedListingKeepsTheRows()
{
    const auto chooser = listedChooser();
    QVERIFY(chooser);
    const QStringList before = labels(*chooser);
    // Deleted on the server while its row is still on display, so opening that row makes the
    // listing fail.
    QVERIFY(QDir(m_account.rootPath() + "/logs").removeRecursively());
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    QVERIFY(open(*chooser, "logs"));
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(labels(*chooser), before);
    folders(*chooser)->clearSelection();
    // The rows still show the root, but without a selection the chooser already answers with the
    // folder it tried to open.
    QCOMPARE(chooser->selectedFolder(), QStringLiteral("/logs/"));
}

void TestUIChooseVFSFolder::silentServerIsWaitedForOnce_data()
{
    QTest::addColumn<TransportKind>("kind");
    QTest::newRow("FTP") << TransportKind::FtpClient;
    QTest::newRow("FTP Optimized") << TransportKind::Curl;
}

// The server takes the connection but never greets: the chooser tells so
// once the bound of a silent server passed, not twice (the look at what
// answers on the port takes some seconds of its own, within the bound).
void TestUIChooseVFSFolder::silentServerIsWaitedForOnce()
{
    QFETCH(TransportKind, kind);
    constexpr int Seconds = 8;
    // Shortens the bound to 8 seconds, so that the test need not sit through a longer wait.
    const ServerSilenceSetting silence(Seconds);
    m_ftp.setSuspended(true);
    // Resumes the server on every way out, including a check that fails and returns early.
    // Otherwise the tests that follow would meet a silent server.
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    QElapsedTimer clock;
    clock.start();
    UIChooseVFSFolder chooser(nullptr, kind, connection(kind));
    chooser.show();
    // Waits up to 8000 * 8 ms, that is 64 seconds. This is far more than allowed, so a late
    // message is still measured and reported by the check below instead of ending in a bare
    // timeout.
    QVERIFY(QTest::qWaitFor([&] { return !answerer.boxes().isEmpty(); }, 8000 * Seconds));
    const qint64 told = clock.elapsed();
    qInfo("Told %lld ms after the chooser opened", told);
    // The limit is 2000 * 8 - 1000 = 15000 ms. One wait of 8 seconds plus the look at the port
    // fits, while two full waits would take at least 16000 ms and fail.
    QVERIFY2(told < 2000 * Seconds - 1000, qPrintable(QString::number(told)));
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY2(answerer.boxes().first().contains(
                 QStringLiteral("127.0.0.1 does not answer on port %1").arg(m_ftp.port())),
             qPrintable(answerer.boxes().first()));
    chooser.reject();
}

void TestUIChooseVFSFolder::closingWaitsForAbort_data()
{
    QTest::addColumn<TransportKind>("kind");
    QTest::newRow("FTP") << TransportKind::FtpClient;
    QTest::newRow("FTP Optimized") << TransportKind::Curl;
}

void TestUIChooseVFSFolder::closingWaitsForAbort()
{
    QFETCH(TransportKind, kind);
    // The server takes the connection but never greets: the root listing
    // hangs until the user aborts.
    m_ftp.setSuspended(true);
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    UIChooseVFSFolder chooser(nullptr, kind, connection(kind));
    chooser.show();
    QSignalSpy begun(chooser.findChild<AsyncVFS *>(), &AsyncVFS::commandBegin);
    // Closing is tried only when the root listing is under way. The last command begun must be
    // "listRemote", because an earlier command could end by itself and leave the chooser free to
    // close.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !idle(chooser) && !begun.isEmpty()
                   && begun.last().first().toString() == QLatin1String("listRemote");
        },
        10000));
    // Three ways to close the dialog: rejecting it, the Escape key and accepting it. None may hide
    // it while the command is running.
    chooser.reject();
    QTest::keyClick(&chooser, Qt::Key_Escape);
    chooser.accept();
    QVERIFY(chooser.isVisible());
    auto *abort = chooser.findChild<QPushButton *>(QStringLiteral("pbAbort"));
    QVERIFY(abort->isEnabled());
    abort->click();
    // The abort takes effect asynchronously, so the chooser needs some time to become idle after
    // the click.
    QTRY_VERIFY_WITH_TIMEOUT(idle(chooser), 10000);
    // The abort is told, in the program's words, not the library's.
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY2(answerer.boxes().first().contains("Abort by user."), qPrintable(answerer.boxes().first()));
    QVERIFY2(!answerer.boxes().first().contains("Error #"), qPrintable(answerer.boxes().first()));
    QVERIFY(!abort->isEnabled());
    // The same call that was ignored during the listing closes the dialog now that nothing is
    // running.
    chooser.reject();
    QVERIFY(!chooser.isVisible());
}

void TestUIChooseVFSFolder::unknownHostKeyIsOffered_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("answer");
    QTest::newRow("accepted") << QDialogButtonBox::Yes;
    QTest::newRow("refused") << QDialogButtonBox::No;
}

// An SFTP server whose host key the web space has not recorded: the
// chooser asks, as a publication does; accepted, the key is recorded and
// the folders shown, refused, nothing is.
void TestUIChooseVFSFolder::unknownHostKeyIsOffered()
{
    QFETCH(QDialogButtonBox::StandardButton, answer);
    const QString knownHosts = WebSpaceConnection::knownHostsFile(QStringLiteral("space"));
    // The row "accepted" records the key in this file. If it stayed, the next row would find the
    // server already known and no question would be asked.
    QFile::remove(knownHosts);
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_ssh.port());
    info.setKnownHostsFile(knownHosts);
    MessageBoxAnswerer answerer(answer);
    // What each box's wrapped title shows, as it stands.
    QStringList titlesShown;
    // Runs while the box is still open, the last moment at which its title label can be read. One
    // text is added for each box that has such a label.
    answerer.setBeforeAnswer([&titlesShown] {
        if (const QWidget *box = QApplication::activeModalWidget())
            if (const auto *title = box->findChild<QLabel *>(QStringLiteral("title")))
                titlesShown << title->text();
    });
    UIChooseVFSFolder chooser(nullptr, TransportKind::Curl, info);
    chooser.setWebSpaceName(QStringLiteral("space"));
    chooser.show();
    QVERIFY(QTest::qWaitFor([&] { return !answerer.boxes().isEmpty(); }, 20000));
    QVERIFY2(answerer.boxes().first().contains(QStringLiteral("SSH server 127.0.0.1")),
             qPrintable(answerer.boxes().first()));
    // Accepting leads to one box and a listing. Refusing leads to two boxes, the question and the
    // notice of the refusal.
    if (answer == QDialogButtonBox::Yes) {
        QVERIFY(QTest::qWaitFor([&] { return labels(chooser).contains("www"); }, 20000));
        QCOMPARE(answerer.boxes().size(), 1);
        QFile recorded(knownHosts);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        // A public key line has the key type, a blank and then the key in base64. The second field
        // is looked for, since a known hosts entry contains it whatever host name precedes it.
        QVERIFY(recorded.readAll().contains(m_ssh.publicHostKey().split(' ').value(1)));
    } else {
        // The refusal is told, and nothing listed. Its fingerprint is whole
        // on the box's line that can be selected and copied, and where the
        // text names it, it is broken at no character of its digest.
        QVERIFY(QTest::qWaitFor([&] { return answerer.boxes().size() == 2; }, 20000));
        // Built the way OpenSSH shows it: the SHA-256 digest of the decoded key, in base64 without
        // padding. The digest's 32 bytes give 44 characters, and 43 remain once the final "=" is
        // dropped.
        const QString fingerprint =
            QStringLiteral("SHA256:")
            + QString::fromLatin1(QCryptographicHash::hash(
                                      QByteArray::fromBase64(m_ssh.publicHostKey().split(' ').value(1)),
                                      QCryptographicHash::Sha256)
                                      .toBase64(QByteArray::OmitTrailingEquals));
        QVERIFY2(answerer.boxes().at(1).endsWith(QLatin1Char('|') + fingerprint),
                 qPrintable(answerer.boxes().at(1)));
        QCOMPARE(titlesShown.size(), 2);
        // Looks for the part after "SHA256:" alone, so a line break right after the colon is
        // accepted, but one inside the digest makes the search fail.
        QVERIFY2(titlesShown.at(1).contains(fingerprint.mid(fingerprint.indexOf(QLatin1Char(':')) + 1)),
                 qPrintable(titlesShown.at(1)));
        QVERIFY(labels(chooser).isEmpty());
        // A missing file and an empty one both mean that the refused key was not recorded.
        QVERIFY(!QFile(knownHosts).exists() || QFile(knownHosts).size() == 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(idle(chooser), 10000);
    chooser.reject();
}

// Uses a kind for which the chooser has no transport. It must say so once, show no rows and still
// be closable, since no command is running that could hold it open.
void TestUIChooseVFSFolder::noTransport()
{
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    UIChooseVFSFolder chooser(nullptr, TransportKind(7), connection());
    chooser.show();
    QTRY_COMPARE(answerer.boxes().size(), 1);
    // Leaves time for a second box to appear, which the repeated count would then reveal.
    QTest::qWait(100);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(folders(chooser)->topLevelItemCount(), 0);
    chooser.reject();
    QVERIFY(!chooser.isVisible());
}

// The moc output is included below because the class with Q_OBJECT is declared in a source file
// and not in a header.
QUILLORA_TEST_MAIN(TestUIChooseVFSFolder)
#include "tst_uichoosevfsfolder.moc"
