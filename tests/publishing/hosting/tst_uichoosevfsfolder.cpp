#include "support/messageboxanswerer.h"
#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "publishing/hosting/asyncvfs.h"
#include "publishing/hosting/uichoosevfsfolder.h"
#include "publishing/vfs/vfsconnectioninfo.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The remote folder chooser browsing a real FTP server.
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
    void closingWaitsForAbort();
    void noTransport();

private:
    VFSConnectionInfo connection() const;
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
    static bool idle(const UIChooseVFSFolder &chooser)
    {
        return chooser.findChild<QPushButton *>(QStringLiteral("pbOpen"))->isEnabled();
    }

    TestAccount m_account;
    VsftpdServer m_ftp;
};

void TestUIChooseVFSFolder::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
}

void TestUIChooseVFSFolder::cleanupTestCase()
{
    m_ftp.setSuspended(false);
    m_ftp.stop();
    m_account.remove();
}

void TestUIChooseVFSFolder::init()
{
    for (const char *name : {"www", "WWW", "logs"})
        QDir(m_account.rootPath() + QLatin1Char('/') + name).removeRecursively();
    QVERIFY(!m_account.makeFolder("www/img").isEmpty());
    QVERIFY(!m_account.makeFolder("WWW").isEmpty());
    QVERIFY(!m_account.makeFolder("logs").isEmpty());
    QFile file(m_account.rootPath() + "/www/index.html");
    QVERIFY(file.open(QIODevice::WriteOnly));
}

VFSConnectionInfo TestUIChooseVFSFolder::connection() const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
    // Browsing starts at the root whatever folder the record names.
    info.setPath(QStringLiteral("/www/"));
    return info;
}

std::unique_ptr<UIChooseVFSFolder> TestUIChooseVFSFolder::listedChooser()
{
    auto chooser =
        std::make_unique<UIChooseVFSFolder>(nullptr, TransportKind::FtpClient, connection());
    chooser->setSpecialFolders(
        QStringLiteral("www,httpdocs,htdocs,public_html,html,public,web").split(QLatin1Char(',')));
    chooser->show();
    QSignalSpy listed(chooser->findChild<AsyncVFS *>(), &AsyncVFS::listReceived);
    if (!listed.wait(20000)
        || !QTest::qWaitFor([&chooser] { return idle(*chooser); }, 20000))
        return nullptr;
    return chooser;
}

QStringList TestUIChooseVFSFolder::labels(const UIChooseVFSFolder &chooser)
{
    QStringList texts;
    const QTreeWidget *view = folders(chooser);
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        texts << view->topLevelItem(i)->text(1);
    return texts;
}

QTreeWidgetItem *TestUIChooseVFSFolder::row(const UIChooseVFSFolder &chooser,
                                            const QString &label)
{
    const QList<QTreeWidgetItem *> found =
        folders(chooser)->findItems(label, Qt::MatchExactly | Qt::MatchCaseSensitive, 1);
    return found.value(0);
}

bool TestUIChooseVFSFolder::open(UIChooseVFSFolder &chooser, const QString &label)
{
    QTreeWidgetItem *item = row(chooser, label);
    if (!item)
        return false;
    folders(chooser)->clearSelection();
    item->setSelected(true);
    QSignalSpy finished(chooser.findChild<AsyncVFS *>(), &AsyncVFS::commandFinished);
    chooser.findChild<QPushButton *>(QStringLiteral("pbOpen"))->click();
    return finished.wait(20000) && QTest::qWaitFor([&chooser] { return idle(chooser); }, 5000);
}

void TestUIChooseVFSFolder::rootListing()
{
    const auto chooser = listedChooser();
    QVERIFY(chooser);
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
    QCOMPARE(chooser->selectedFolder(), QString());
    row(*chooser, "www")->setSelected(true);
    QCOMPARE(chooser->selectedFolder(), QStringLiteral("/www/"));

    // Open without a selection does nothing.
    folders(*chooser)->clearSelection();
    QSignalSpy begun(chooser->findChild<AsyncVFS *>(), &AsyncVFS::commandBegin);
    chooser->findChild<QPushButton *>(QStringLiteral("pbOpen"))->click();
    QTest::qWait(200);
    QCOMPARE(begun.count(), 0);
}

void TestUIChooseVFSFolder::openAndGoBackUp()
{
    const auto chooser = listedChooser();
    QVERIFY(chooser);
    QVERIFY(open(*chooser, "www"));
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
    QVERIFY(QDir(m_account.rootPath() + "/logs").removeRecursively());
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    QVERIFY(open(*chooser, "logs"));
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(labels(*chooser), before);
    folders(*chooser)->clearSelection();
    QCOMPARE(chooser->selectedFolder(), QStringLiteral("/logs/"));
}

void TestUIChooseVFSFolder::closingWaitsForAbort()
{
    // The server takes the connection but never greets: the root listing
    // hangs until the user aborts.
    m_ftp.setSuspended(true);
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    UIChooseVFSFolder chooser(nullptr, TransportKind::FtpClient, connection());
    chooser.show();
    QSignalSpy begun(chooser.findChild<AsyncVFS *>(), &AsyncVFS::commandBegin);
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !idle(chooser) && !begun.isEmpty()
                   && begun.last().first().toString() == QLatin1String("listRemote");
        },
        10000));
    chooser.reject();
    QTest::keyClick(&chooser, Qt::Key_Escape);
    chooser.accept();
    QVERIFY(chooser.isVisible());
    auto *abort = chooser.findChild<QPushButton *>(QStringLiteral("pbAbort"));
    QVERIFY(abort->isEnabled());
    abort->click();
    QTRY_VERIFY_WITH_TIMEOUT(idle(chooser), 10000);
    // The failure is told, with the abort.
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY2(answerer.boxes().first().contains("Abort by user."), qPrintable(answerer.boxes().first()));
    QVERIFY(!abort->isEnabled());
    chooser.reject();
    QVERIFY(!chooser.isVisible());
}

void TestUIChooseVFSFolder::noTransport()
{
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    UIChooseVFSFolder chooser(nullptr, TransportKind(7), connection());
    chooser.show();
    QTRY_COMPARE(answerer.boxes().size(), 1);
    QTest::qWait(100);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(folders(chooser)->topLevelItemCount(), 0);
    chooser.reject();
    QVERIFY(!chooser.isVisible());
}

QUILLORA_TEST_MAIN(TestUIChooseVFSFolder)
#include "tst_uichoosevfsfolder.moc"
