#include "app/shell/mainwindow.h"
#include "app/shell/sitesession.h"
#include "model/publication/customconnexionsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacedescriptor.h"
#include "model/settings/applicationsettings.h"
#include "model/site/webproject.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/sitefiles.h"
#include "support/testinstallation.h"
#include "support/testprogram.h"
#include "support/windowmanagerclose.h"
#include "support/xvfbdisplay.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

const QString ClosingWebSpace = QStringLiteral("space");

// The seconds the transports wait for the server that falls silent.
constexpr int SilenceBound = 2;

} // namespace

// The main window closed while a publication runs, its dialog over the
// window, as its title bar's close button closes it on a real X desktop (a
// private Xvfb server), or as a call closes it: the close is neither lost
// nor does it cut the run short. The run goes on to its own end; then its
// dialog closes, and the window closes as it would have, with the site
// given back to it first. A run that failed keeps both open, its failure
// shown, until the owner closes again.
class tst_CloseDuringPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closeAskedDuringARunIsDoneWhenItEnds_data();
    void closeAskedDuringARunIsDoneWhenItEnds();

private:
    QString siteRoot() const;

    // The build's installation data, and the user's folders.
    TestInstallation m_installation;
    QTemporaryDir m_home;
};

void tst_CloseDuringPublication::initTestCase()
{
    QVERIFY(m_installation.isValid() && m_home.isValid());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(m_home.filePath("data"));
    QVERIFY(ApplicationSettings::instance().userSettings(ClosingWebSpace, true));
    ApplicationSettings::instance().setRecentUser(ClosingWebSpace);
    QVERIFY(!SiteFiles::writeCurrentSite(siteRoot(), {QStringLiteral("index.wpml")}).isEmpty());
}

QString tst_CloseDuringPublication::siteRoot() const
{
    return ApplicationSettings::instance().dataFolder() + ClosingWebSpace + "/web_sites/site_1/";
}

void tst_CloseDuringPublication::closeAskedDuringARunIsDoneWhenItEnds_data()
{
    // How the close is asked (twice, as an impatient owner does), the
    // server's answers to the uploads, whether the owner aborts the run
    // then, how the run ends, and whether the owner, once he has read a
    // failure, closes again by the main window's close button rather than
    // by the dialog's.
    QTest::addColumn<bool>("byWindowManager");
    QTest::addColumn<QList<QByteArray>>("uploads");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("againByWindowManager");
    // The first upload falls silent; sent again on a new connection, it
    // goes, or falls silent again.
    const QList<QByteArray> goesAtLast{ScriptedFtpServer::Silence, ScriptedFtpServer::Transfer};
    const QList<QByteArray> silent{ScriptedFtpServer::Silence};
    const int failed = int(Publisher::Failed);
    QTest::newRow("close button, published")
        << true << goesAtLast << false << int(Publisher::Published) << false;
    QTest::newRow("close button, failed") << true << silent << false << failed << false;
    QTest::newRow("close button, failed, close button again")
        << true << silent << false << failed << true;
    QTest::newRow("close button, then Abort")
        << true << silent << true << int(Publisher::Aborted) << false;
    QTest::newRow("closed by a call, published")
        << false << goesAtLast << false << int(Publisher::Published) << false;
    QTest::newRow("closed by a call, failed") << false << silent << false << failed << false;
    QTest::newRow("closed by a call, failed, close button again")
        << false << silent << false << failed << true;
}

void tst_CloseDuringPublication::closeAskedDuringARunIsDoneWhenItEnds()
{
    QFETCH(bool, byWindowManager);
    QFETCH(QList<QByteArray>, uploads);
    QFETCH(bool, aborted);
    QFETCH(int, status);
    QFETCH(bool, againByWindowManager);
    const ServerSilenceSetting silence(SilenceBound);
    ScriptedFtpServer server;
    server.setListsWhatItKeeps(true);
    server.setAnswers("STOR", uploads);
    QVERIFY(server.listen());
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(QStringLiteral("http://example.test/"));
    settings.ftpSettings.vfsProtocol = TransferProtocol::Ftp;
    settings.ftpSettings.host = QStringLiteral("127.0.0.1");
    settings.ftpSettings.port = server.port();
    settings.ftpSettings.login = QStringLiteral("user");
    settings.ftpSettings.password.setText(QStringLiteral("secret"));
    settings.ftpSettings.path = QStringLiteral("/site/");
    settings.ftpSettings.passiveMode = true;
    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load(ClosingWebSpace, settings));
    QVERIFY(CurrentWebSpace::instance().assign(ClosingWebSpace, descriptor));
    QVERIFY(CurrentWebSpace::instance().selectSite(0));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.sites().open(siteRoot() + "web_project.xml", false, false));
    QVERIFY(WebProject::currentIfOpen());

    // Once the server has fallen silent on an upload, the window is closed;
    // what follows is seen from the run's own loop.
    bool asked = false;
    bool sent = true;
    bool shownAfter = false;
    int statusAfter = -1;
    int statusAtTheEnd = -1;
    QString logAtTheEnd;
    QPointer<UIPublisher> dialog;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!dialog) {
            dialog = window.findChild<UIPublisher *>();
            // The log as the dialog closes, however soon after the run.
            if (dialog)
                connect(dialog, &QDialog::finished, this, [&] {
                    logAtTheEnd = dialog->findChild<QTextEdit *>("teConsole")->toPlainText();
                });
        }
        if (!dialog || asked || server.commands().filter(QStringLiteral("STOR")).isEmpty())
            return;
        asked = true;
        // The dialog is the active modal window: the main window is blocked.
        sent = QApplication::activeModalWidget() == dialog;
        for (int time = 0; time < 2; ++time) {
            if (byWindowManager)
                sent = askWindowManagerClose(&window) && sent;
            else
                sent = !window.close() && sent;
        }
        connect(dialog->publisherThread()->publisher(), &Publisher::busyChanged, this,
                [&](bool busy) {
                    if (!busy)
                        statusAtTheEnd = dialog->publisherThread()->publisherStatus();
                });
        if (aborted) {
            // The window manager's request comes first.
            QTimer::singleShot(300, dialog, [&] {
                QTest::mouseClick(
                    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Abort),
                    Qt::LeftButton);
            });
        }
    });
    watch.start();
    // Checked once the close was asked: the run was not stopped by it.
    QTimer check;
    check.setInterval(200);
    connect(&check, &QTimer::timeout, this, [&] {
        if (asked && dialog && statusAfter < 0) {
            shownAfter = window.isVisible() && dialog->isVisible();
            statusAfter = dialog->publisherThread()->publisherStatus();
        }
    });
    check.start();
    // Where the run ends, the dialog waits for the owner: he closes it once
    // a tick of the run's loop went by, which a close of its own would
    // have taken.
    bool endSeen = false;
    bool failureShown = false;
    QTimer owner;
    owner.setInterval(50);
    connect(&owner, &QTimer::timeout, this, [&] {
        QPushButton *close = dialog ? dialog->findChild<QDialogButtonBox *>()->button(
                                          QDialogButtonBox::Close)
                                    : nullptr;
        if (!close || !close->isEnabled() || !dialog->publisherThread()->isRunFinished())
            return;
        if (!endSeen) {
            endSeen = true;
            return;
        }
        if (failureShown)
            return;
        failureShown = dialog->isVisible() && window.isVisible();
        // The main window's close button, the dialog still over it, closes
        // both.
        if (againByWindowManager)
            sent = askWindowManagerClose(&window) && sent;
        else
            QTest::mouseClick(close, Qt::LeftButton);
    });
    owner.start();
    window.findChild<QAction *>("actionPublish_Website")->trigger();
    if (status != int(Publisher::Failed) || againByWindowManager)
        QVERIFY(QTest::qWaitFor([&] { return asked && !window.isVisible(); }, 60000));
    else
        QVERIFY(QTest::qWaitFor([&] { return asked && failureShown && !dialog; }, 60000));
    owner.stop();
    watch.stop();
    check.stop();

    QVERIFY(sent);
    QVERIFY(shownAfter);
    if (!aborted)
        QCOMPARE(statusAfter, int(Publisher::Undecided));
    QCOMPARE(statusAtTheEnd, status);
    QCOMPARE(logAtTheEnd.count(QLatin1String("Quillora closes once this run has ended.")), 1);
    QCOMPARE(logAtTheEnd.contains(QLatin1String("Quillora stays open")),
             status == int(Publisher::Failed));
    QVERIFY(!dialog);
    QCOMPARE(failureShown, status == int(Publisher::Failed));
    if (status != int(Publisher::Failed) || againByWindowManager) {
        // The dialog went, then the window, the site closed with it.
        QVERIFY(!WebProject::currentIfOpen());
        return;
    }
    // The window stays, the site its own again; closed again, it closes.
    QCoreApplication::processEvents();
    QVERIFY(window.isVisible());
    QVERIFY(WebProject::currentIfOpen());
    QVERIFY(window.close());
    QVERIFY(!WebProject::currentIfOpen());
}

static int run_tst_closeduringpublication(int argc, char *argv[])
{
    XvfbDisplay display;
    if (!display.start()) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quillora4");
    tst_CloseDuringPublication test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_closeduringpublication)

#include "tst_closeduringpublication.moc"
