/*
 * Drives the web-space dialog mainly against a local FTP server and compares the rows it shows,
 * the signals of its AsyncVFS worker and the files left on disk. The account and the server are
 * set up once and shared, while init() rebuilds the folder tree before each test, so a test may
 * delete what it likes. Tests that start from a finished listing get an idle dialog from
 * openedDialog(); those that need a silent server suspend it and resume it through a scope guard.
 * Commands finish asynchronously, so results are read after waiting for a signal or for isBusy()
 * to turn false.
 */
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/messageboxanswerer.h"
#include "support/serversilencesetting.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/resources/webspacedescriptor.h"
#include "model/site/webpagedata.h"
#include "publishing/hosting/asyncvfs.h"
#include "publishing/hosting/webspacemanagementdialog.h"
#include "publishing/hosting/webspacemanagementtreeitem.h"
#include "publishing/hosting/webspacemanagementtreeview.h"
#include "model/publication/customconnexionsettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

// The web-space manager on a real FTP server: listing, grouping of the
// generated files, removal of what is selected, abort and closing.
class TestWebSpaceManagementDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void listing();
    void removal_data();
    void removal();
    void nothingRemovedWithoutYes();
    void deleteWhileBusyRemovesNothing();
    void fileBeforeFolderAndOneRelisting();
    void openFolderAndGoBackUp();
    void abortDuringListing();
    void closingRefusedWhileBusy();
    void deletedWhileTheServerIsSilent_data();
    void deletedWhileTheServerIsSilent();
    void localFolder();
    void indexPageContent_data();
    void indexPageContent();

private:
    // Uses the port and the login of the running fixture, so it gives a usable connection only
    // after initTestCase() has started the server.
    WebSpaceDescriptor descriptor(const QString &folder,
                                  TransferProtocol protocol = TransferProtocol::Ftp) const;
    // A dialog on /www/ that has shown its first listing.
    std::unique_ptr<WebSpaceManagementDialog> openedDialog();
    // The labels of column 1 from top to bottom, which is the form the tests compare and select
    // rows by.
    static QStringList rows(const WebSpaceManagementDialog &dialog);
    // The view is looked up by its object name, so renaming the widget in the dialog breaks the
    // helpers and tests built on this. The dialog may be const and the view still be changed
    // through the returned pointer.
    static WebSpaceManagementTreeView *list(const WebSpaceManagementDialog &dialog)
    {
        return dialog.findChild<WebSpaceManagementTreeView *>(QStringLiteral("list_widget_box"));
    }
    // Waits until the dialog is busy with its first listing.
    static bool listingStarted(const WebSpaceManagementDialog &dialog)
    {
        // The spy sees only commands that begin after this line, so the helper has to be called
        // straight after show(), before the event loop gets another turn.
        QSignalSpy begun(dialog.findChild<AsyncVFS *>(), &AsyncVFS::commandBegin);
        return QTest::qWaitFor(
            [&] {
                // Busy alone is not enough, since another command may run before the listing; the
                // first argument of the last commandBegin must be the verb "list".
                return dialog.isBusy() && !begun.isEmpty()
                       && begun.last().first().toString() == QLatin1String("list");
            },
            10000);
    }
    // Replaces the selection by the rows with these labels and tells whether as many rows as
    // labels were found. The current item stays where it was.
    static bool select(const WebSpaceManagementDialog &dialog, const QStringList &labels);
    // One string per line of text, not per message: a message with a line break inside counts as
    // several strings here.
    static QStringList logLines(const WebSpaceManagementDialog &dialog)
    {
        return dialog.findChild<QTextBrowser *>(QStringLiteral("edit_log"))
            ->toPlainText()
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The path on disk of what the server shows as /www/ followed by the relative name.
    QString web(const QString &relative = QString()) const
    {
        return m_account.rootPath() + QStringLiteral("/www/") + relative;
    }
    // Reads the disk directly instead of asking the server, so it can contradict what the dialog
    // claims. Hidden and System are included so that dot files and dangling links would be seen as
    // well.
    QStringList webEntries() const
    {
        return QDir(web()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden
                                         | QDir::System,
                                     QDir::Name);
    }

    QTemporaryDir m_dir;
    // The working folder to return to at the end, as handed back by enterPublishingInstallation().
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
};

// The order matters: the server is started for an account that must already exist, and every later
// test relies on both.
void TestWebSpaceManagementDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
}

void TestWebSpaceManagementDialog::cleanupTestCase()
{
    // A test may have ended with the server suspended, so it is resumed before it is told to stop.
    m_ftp.setSuspended(false);
    m_ftp.stop();
    m_account.remove();
    // Leaves the temporary installation before m_dir is destroyed and removes its folder.
    QDir::setCurrent(m_previousFolder);
}

// Builds ten entries in www: one folder, one link and eight files. Both folders are deleted first
// so that nothing a former test left or removed can influence the next one.
void TestWebSpaceManagementDialog::init()
{
    QDir(web()).removeRecursively();
    QDir(m_account.rootPath() + QStringLiteral("/outside")).removeRecursively();
    // Creates www along with zu_files, as the line above has removed www itself. An empty result
    // means failure.
    QVERIFY(!m_account.makeFolder("www/zu_files").isEmpty());
    QVERIFY(!m_account.makeFolder("outside").isEmpty());
    QVERIFY(TestFiles::writeText(m_account.rootPath() + "/outside/kept.txt", "kept"));
    QVERIFY(TestFiles::writeText(web("zu_files/style.css"), "css"));
    // Each file holds just its own name as text. So trelm_a.html and _.htaccess end up in the
    // generated group without any marker in their content, and index.html stays a plain row.
    for (const char *name : {"photo.jpg", "Photo.JPG", "index.html", "trelm_a.html", "_.htaccess",
                             "a|b.txt", "a", "b.txt"})
        QVERIFY(TestFiles::writeText(web(name), name));
    QVERIFY(QFile::link(QStringLiteral("../outside"), web("sub")));
}

WebSpaceDescriptor TestWebSpaceManagementDialog::descriptor(const QString &folder,
                                                            TransferProtocol protocol) const
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings.vfsProtocol = protocol;
    settings.ftpSettings.host = QStringLiteral("127.0.0.1");
    settings.ftpSettings.port = m_ftp.port();
    settings.ftpSettings.path = folder;
    settings.ftpSettings.login = m_account.name();
    settings.ftpSettings.password.setText(m_account.password());
    WebSpaceDescriptor descriptor;
    descriptor.load(QStringLiteral("space"), settings);
    return descriptor;
}

std::unique_ptr<WebSpaceManagementDialog> TestWebSpaceManagementDialog::openedDialog()
{
    auto dialog = std::make_unique<WebSpaceManagementDialog>(nullptr, descriptor("/www/"));
    dialog->show();
    // QSignalSpy::wait() reports only signals that arrive while it waits, so nothing may run the
    // event loop between show() and the wait.
    QSignalSpy listed(dialog->findChild<AsyncVFS *>(), &AsyncVFS::listReceived);
    if (!listed.wait(20000))
        return nullptr;
    // The listing can be received while the dialog still counts as busy; a test that clicked at
    // that moment would have its request refused. A timeout in either wait gives null, which the
    // callers turn into a failure with QVERIFY(dialog).
    if (!QTest::qWaitFor([&dialog] { return !dialog->isBusy(); }, 20000))
        return nullptr;
    return dialog;
}

QStringList TestWebSpaceManagementDialog::rows(const WebSpaceManagementDialog &dialog)
{
    QStringList labels;
    const WebSpaceManagementTreeView *view = list(dialog);
    // Only top-level rows are read, so the members of a group do not appear; they are reached
    // through groupMembers().
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        labels << view->topLevelItem(i)->text(1);
    return labels;
}

bool TestWebSpaceManagementDialog::select(const WebSpaceManagementDialog &dialog,
                                          const QStringList &labels)
{
    WebSpaceManagementTreeView *view = list(dialog);
    // Without this, rows selected earlier would be removed along with the wanted ones. An empty
    // label list therefore just clears the selection and returns true, as 0 equals 0.
    view->clearSelection();
    int found = 0;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = view->topLevelItem(i);
        if (labels.contains(item->text(1))) {
            item->setSelected(true);
            ++found;
        }
    }
    // A missing label makes the count too small and a label shared by two rows makes it too large;
    // both give false.
    return found == labels.size();
}

void TestWebSpaceManagementDialog::listing()
{
    const auto dialog = openedDialog();
    QVERIFY(dialog);
    // Folders first, then the group of the generated files, then the plain
    // files by code point; the user's pictures are plain rows.
    // The link is listed as itself, a file row.
    QCOMPARE(rows(*dialog), QStringList({"zu_files", "group of 2 trelmatic files", "Photo.JPG",
                                         "a", "a|b.txt", "b.txt", "index.html", "photo.jpg",
                                         "sub"}));
    // The second row is the group because a single folder precedes it.
    auto *group = static_cast<WebSpaceManagementTreeItem *>(list(*dialog)->topLevelItem(1));
    QVERIFY(group->isGroup());
    QStringList members;
    for (const UrlInfo &member : group->groupMembers())
        members << member.group();
    // Sorted so that the order in which the server named the files does not matter; the underscore
    // comes before the letter t.
    members.sort();
    QCOMPARE(members, QStringList({"/www/_.htaccess", "/www/trelm_a.html"}));
    // After a listing the first row is the current one, so the keyboard works without a click.
    QCOMPARE(list(*dialog)->currentItem(), list(*dialog)->topLevelItem(0));
    QCOMPARE(dialog->currentFolder(), QStringLiteral("/www/"));
    // At the connection's folder there is no way up.
    QVERIFY(!rows(*dialog).contains(".."));
}

// Each row names the labels to select and the files that must vanish from the disk. These differ
// for the group: one selected label stands for two files.
void TestWebSpaceManagementDialog::removal_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("gone");
    QTest::newRow("group row") << QStringList{"group of 2 trelmatic files"}
                               << QStringList{"_.htaccess", "trelm_a.html"};
    QTest::newRow("link to a folder outside") << QStringList{"sub"} << QStringList{"sub"};
    // The fixture also holds files named a and b.txt. If the name were split at the bar, those two
    // would disappear instead and the comparison of the disk would fail.
    QTest::newRow("name with a bar") << QStringList{"a|b.txt"} << QStringList{"a|b.txt"};
}

void TestWebSpaceManagementDialog::removal()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, gone);
    const auto dialog = openedDialog();
    QVERIFY(dialog);
    // Taken from the disk before the removal, so the later comparison catches a file deleted by
    // mistake as well as one left behind.
    QStringList expected = webEntries();
    for (const QString &name : gone)
        expected.removeAll(name);

    QVERIFY(select(*dialog, selected));
    // Has to exist before the click, because the question comes up during click() and would
    // otherwise wait for a person to answer.
    MessageBoxAnswerer answerer(QDialogButtonBox::Yes);
    QSignalSpy listed(dialog->findChild<AsyncVFS *>(), &AsyncVFS::listReceived);
    dialog->findChild<QPushButton *>(QStringLiteral("but_remove"))->click();
    QCOMPARE(answerer.boxes().size(), 1);
    // The removal is followed by a fresh listing, and its arrival shows that the deletion has been
    // carried out.
    QVERIFY(listed.wait(20000));
    QTRY_VERIFY(!dialog->isBusy());

    QCOMPARE(webEntries(), expected);
    // Proves that deleting the link sub did not reach into the folder it points to.
    QCOMPARE(TestFiles::readText(m_account.rootPath() + "/outside/kept.txt"), QByteArray("kept"));
    for (const QString &name : gone)
        QVERIFY(!rows(*dialog).contains(name));
    // One log line per deleted file, so the group row has to give two.
    QCOMPARE(logLines(*dialog).filter("Removed").size(), gone.size());
}

void TestWebSpaceManagementDialog::nothingRemovedWithoutYes()
{
    const auto dialog = openedDialog();
    QVERIFY(dialog);
    const QStringList before = webEntries();
    QVERIFY(select(*dialog, {"b.txt", "zu_files"}));
    MessageBoxAnswerer answerer(QDialogButtonBox::Cancel);
    QSignalSpy begun(dialog->findChild<AsyncVFS *>(), &AsyncVFS::commandBegin);
    QTest::keyClick(list(*dialog), Qt::Key_Delete);
    QCOMPARE(answerer.boxes().size(), 1);
    // That nothing happens cannot be waited for by a signal, so a fixed pause gives a wrongly
    // started command time to show up in the spy.
    QTest::qWait(300);
    QCOMPARE(begun.count(), 0);
    QCOMPARE(webEntries(), before);

    // Only the way up, or nothing, is selected: not even a question.
    QVERIFY(select(*dialog, {}));
    QTest::keyClick(list(*dialog), Qt::Key_Delete);
    // The answerer counts boxes over its whole life, so 1 still means the box of the first key
    // press and no new one.
    QCOMPARE(answerer.boxes().size(), 1);
}

void TestWebSpaceManagementDialog::deleteWhileBusyRemovesNothing()
{
    const auto dialog = openedDialog();
    QVERIFY(dialog);
    const QStringList before = webEntries();
    QVERIFY(select(*dialog, {"b.txt"}));
    // A stopped server keeps the refresh of the folder running.
    m_ftp.setSuspended(true);
    // Runs also when a failed check returns early, as later tests would hang on a suspended
    // server. It is declared after the dialog and thus resumes the server before the dialog is
    // destroyed.
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    dialog->findChild<QPushButton *>(QStringLiteral("but_open_dir"))->click();
    QVERIFY(select(*dialog, {"zu_files"}));
    QTest::keyClick(list(*dialog), Qt::Key_Return);
    QTRY_VERIFY(dialog->isBusy());
    MessageBoxAnswerer answerer(QDialogButtonBox::Yes);
    // Calls the slot by name, past the button and the keys, so the refusal has to come from the
    // slot itself. The call is direct within one thread, so the number of boxes can be checked on
    // the next line.
    QMetaObject::invokeMethod(dialog.get(), "onRemoveItem");
    QCOMPARE(answerer.boxes().size(), 0);
    dialog->findChild<QPushButton *>(QStringLiteral("pbAbort"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isBusy(), 10000);
    m_ftp.setSuspended(false);
    QCOMPARE(webEntries(), before);
}

void TestWebSpaceManagementDialog::fileBeforeFolderAndOneRelisting()
{
    const auto dialog = openedDialog();
    QVERIFY(dialog);
    // The folder is listed first, yet the file goes first.
    QVERIFY(select(*dialog, {"zu_files", "b.txt"}));
    auto *worker = dialog->findChild<AsyncVFS *>();
    QStringList commands;
    // With the test object as context, the lambda runs in the test's thread whichever thread emits
    // the signal, so the list needs no lock.
    connect(worker, &AsyncVFS::commandBegin, this,
            [&commands](const QString &verb) { commands << verb; });
    QSignalSpy removed(worker, &AsyncVFS::resourceRemoved);
    MessageBoxAnswerer answerer(QDialogButtonBox::Yes);
    QTest::keyClick(list(*dialog), Qt::Key_Delete);
    QCOMPARE(answerer.boxes().size(), 1);
    // Two removals and one listing are expected; zu_files still holds style.css, yet its removal
    // counts as a single command.
    QTRY_COMPARE_WITH_TIMEOUT(commands.size(), 3, 20000);
    QTRY_VERIFY(!dialog->isBusy());
    // The third command has come, but a needless second listing would follow only later; this
    // pause lets it show up in the next comparison.
    QTest::qWait(400);
    QCOMPARE(commands, QStringList({"removeResource", "removeResource", "list"}));
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.at(0).first().toString(), QStringLiteral("/www/b.txt"));
    // A folder is reported with a closing slash, a file without one, while the log shows the bare
    // name for both.
    QCOMPARE(removed.at(1).first().toString(), QStringLiteral("/www/zu_files/"));
    QVERIFY(!webEntries().contains("zu_files"));
    QCOMPARE(logLines(*dialog).filter("Removed"),
             QStringList({"Resource 'b.txt' Removed !", "Resource 'zu_files' Removed !"}));
}

void TestWebSpaceManagementDialog::openFolderAndGoBackUp()
{
    const auto dialog = openedDialog();
    QVERIFY(dialog);
    auto *worker = dialog->findChild<AsyncVFS *>();
    QSignalSpy listed(worker, &AsyncVFS::listReceived);
    // A file is not opened.
    QVERIFY(select(*dialog, {"b.txt"}));
    // select() does not move the current item, which is still zu_files. Without this line the
    // Return key could open that folder and the test would not be about a file.
    list(*dialog)->setCurrentItem(list(*dialog)->selectedItems().first());
    QTest::keyClick(list(*dialog), Qt::Key_Return);
    QTest::qWait(200);
    QCOMPARE(listed.count(), 0);

    list(*dialog)->setCurrentItem(list(*dialog)->topLevelItem(0));
    QCOMPARE(list(*dialog)->currentItem()->text(1), QStringLiteral("zu_files"));
    QTest::keyClick(list(*dialog), Qt::Key_Return);
    QVERIFY(listed.wait(20000));
    QTRY_VERIFY(!dialog->isBusy());
    QCOMPARE(dialog->currentFolder(), QStringLiteral("/www/zu_files/"));
    // Below the connection's folder the way up is the first row, which is why row 0 is used to go
    // back.
    QCOMPARE(rows(*dialog), QStringList({"..", "style.css"}));

    list(*dialog)->setCurrentItem(list(*dialog)->topLevelItem(0));
    dialog->findChild<QPushButton *>(QStringLiteral("but_open_dir"))->click();
    // wait() needs a new signal, so the listing of zu_files already held by the spy does not
    // satisfy it.
    QVERIFY(listed.wait(20000));
    QTRY_VERIFY(!dialog->isBusy());
    QCOMPARE(dialog->currentFolder(), QStringLiteral("/www/"));
    // Ten entries on disk, two of them merged into one group row, give nine rows.
    QCOMPARE(rows(*dialog).size(), 9);
}

void TestWebSpaceManagementDialog::abortDuringListing()
{
    // The server takes the connection but never answers: the first listing
    // hangs until the user aborts.
    m_ftp.setSuspended(true);
    // Declared before the dialog, so the dialog is destroyed while the server is still silent, and
    // the server resumes afterwards.
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    // openedDialog() is no use here, since it waits for a listing that cannot arrive.
    WebSpaceManagementDialog dialog(nullptr, descriptor("/www/"));
    dialog.show();
    QVERIFY(listingStarted(dialog));
    QTest::qWait(200);
    auto *abort = dialog.findChild<QPushButton *>(QStringLiteral("pbAbort"));
    QVERIFY(abort->isEnabled());
    abort->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 10000);
    // Read once the dialog is idle, when both the transport's error and the abort have been
    // logged.
    const QStringList lines = logLines(dialog);
    // Two entries: the transport's error (which may span lines), then the abort.
    QCOMPARE(lines.filter(QRegularExpression("^ERROR :")).size(), 2);
    QVERIFY(lines.first().startsWith("ERROR :"));
    QCOMPARE(lines.last(), QStringLiteral("ERROR :Abort by user"));
    QVERIFY(!abort->isEnabled());
    // The aborted listing must leave no rows behind.
    QCOMPARE(list(dialog)->topLevelItemCount(), 0);
}

void TestWebSpaceManagementDialog::closingRefusedWhileBusy()
{
    m_ftp.setSuspended(true);
    auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    WebSpaceManagementDialog dialog(nullptr, descriptor("/www/"));
    dialog.show();
    QVERIFY(listingStarted(dialog));
    // Escape makes a QDialog call reject(), so the key and the direct call test the same refusal
    // by two ways.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();
    QVERIFY(dialog.isVisible());
    // Once the listing has come, the same request closes the dialog.
    m_ftp.setSuspended(false);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), 20000);
    dialog.reject();
    QVERIFY(!dialog.isVisible());
}

void TestWebSpaceManagementDialog::deletedWhileTheServerIsSilent_data()
{
    QTest::addColumn<int>("protocol");
    // The protocol travels as int, a type the test data tables know without registration, and is
    // cast back in the test.
    QTest::newRow("FTP") << int(TransferProtocol::Ftp);
    QTest::newRow("FTP Optimized") << int(TransferProtocol::CurlFtp);
}

// The server falls silent with the session open, while the dialog lists a
// folder; the dialog goes (its site is closed, the program quits) without
// waiting for the server.
void TestWebSpaceManagementDialog::deletedWhileTheServerIsSilent()
{
    QFETCH(int, protocol);
    // Longer than the test lasts: only the dialog's end ends the wait.
    const ServerSilenceSetting silence(30);
    // Built here because openedDialog() is tied to the default protocol. The first listing runs
    // normally, so the session is open before the server falls silent.
    auto dialog = std::make_unique<WebSpaceManagementDialog>(
        nullptr, descriptor("/www/", TransferProtocol(protocol)));
    dialog->show();
    QSignalSpy listed(dialog->findChild<AsyncVFS *>(), &AsyncVFS::listReceived);
    QVERIFY(listed.wait(20000));
    QTRY_VERIFY(!dialog->isBusy());
    m_ftp.setSuspended(true);
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    const int folder = rows(*dialog).indexOf(QStringLiteral("zu_files"));
    // indexOf() gives -1 for a missing label, and topLevelItem(-1) would be null.
    QVERIFY(folder >= 0);
    list(*dialog)->setCurrentItem(list(*dialog)->topLevelItem(folder));
    QTest::keyClick(list(*dialog), Qt::Key_Return);
    QTRY_VERIFY(dialog->isBusy());
    // The listing waits for the server's answer.
    QTest::qWait(300);
    QVERIFY(dialog->isBusy());
    QElapsedTimer deleting;
    deleting.start();
    // Destroys the dialog while the server is still suspended; the guard resumes it only at the
    // end of the function.
    dialog.reset();
    // The limit is in milliseconds, and the measured time is printed when it is exceeded.
    QVERIFY2(deleting.elapsed() < 200, qPrintable(QString::number(deleting.elapsed())));
}

void TestWebSpaceManagementDialog::localFolder()
{
    // A web space published into a folder of this machine.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir().mkpath(folder.filePath("zu_files")));
    for (const char *name : {"trelm_a.html", "_.htaccess", "photo.jpg"})
        QVERIFY(TestFiles::writeText(folder.filePath(name), name));
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setTypePublication(1);
    settings.setLocalPath(folder.path());
    WebSpaceDescriptor local;
    QVERIFY(local.load(QStringLiteral("space"), settings));

    WebSpaceManagementDialog dialog(nullptr, local);
    dialog.show();
    // Not being busy is also true before the listing has begun, so rows must be present too.
    QTRY_VERIFY_WITH_TIMEOUT(list(dialog)->topLevelItemCount() > 0 && !dialog.isBusy(), 10000);
    QCOMPARE(rows(dialog),
             QStringList({"zu_files", "group of 2 trelmatic files", "photo.jpg"}));
    QVERIFY(select(dialog, {"group of 2 trelmatic files"}));
    MessageBoxAnswerer answerer(QDialogButtonBox::Yes);
    QTest::keyClick(list(dialog), Qt::Key_Delete);
    // Waits until the rows themselves have changed; the disk is compared only after that.
    QTRY_COMPARE_WITH_TIMEOUT(rows(dialog), QStringList({"zu_files", "photo.jpg"}), 10000);
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden,
                                           QDir::Name),
             QStringList({"photo.jpg", "zu_files"}));
}

void TestWebSpaceManagementDialog::indexPageContent_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("generated");
    QTest::addColumn<QString>("owner");
    // The phrase is recognised whatever its case, and the address after URL= is appended to the
    // owner: en/home.html gives trelmatic@en/home.html.
    QTest::newRow("phrase with redirect")
        << QByteArray("<html><!-- Generated By TRELMATIC --><meta http-equiv=\"refresh\" "
                      "CONTENT=\"0;URL=en/home.html\"></html>")
        << true << "trelmatic@en/home.html";
    // Without a redirect the owner is the bare tag, with no @.
    QTest::newRow("our marker among the page")
        << (QByteArray("<html><head>") + WebPageData::generatedMarker().toUtf8()
            + "</head></html>")
        << true << "trelmatic";
    QTest::newRow("a user's page") << QByteArray("<html>mine</html>") << false << "";
    // The explicit length keeps the bytes behind the zero; a QByteArray made from the plain
    // literal would end after <html>, and the row would test nothing.
    QTest::newRow("text after a zero byte is not read")
        << QByteArray("<html>\0generated by trelmatic</html>", 37) << false << "";
}

void TestWebSpaceManagementDialog::indexPageContent()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, generated);
    QFETCH(QString, owner);
    const auto dialog = openedDialog();
    QVERIFY(dialog);
    const int rowsBefore = list(*dialog)->topLevelItemCount();
    const int entriesBefore = dialog->entries().size();
    UrlInfo index;
    index.setName(QStringLiteral("index.html"));
    index.setGroup(QStringLiteral("/www/index.html"));
    index.setFile(true);
    // Starts with the wrong answer, so a call that never writes its result fails the comparison.
    bool result = !generated;
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "postAnalyzeIndexFile",
                                      Q_RETURN_ARG(bool, result), Q_ARG(UrlInfo, index),
                                      Q_ARG(QByteArray, page)));
    QCOMPARE(result, generated);
    // The analysed page is added to the entries, but no row is built for it yet: the row count
    // stays as it was.
    QCOMPARE(dialog->entries().size(), entriesBefore + 1);
    QCOMPARE(dialog->entries().last().owner(), owner);
    QCOMPARE(list(*dialog)->topLevelItemCount(), rowsBefore);
}

// The .moc file included next is needed because the Q_OBJECT class is defined in this source file,
// and it must come after the class.
QUILLORA_TEST_MAIN(TestWebSpaceManagementDialog)
#include "tst_webspacemanagementdialog.moc"
