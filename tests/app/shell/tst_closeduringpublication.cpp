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

#include <QAction>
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
// window: the close is neither lost nor does it cut the run short. The run
// goes on to its own end; then its dialog closes, and the window closes as
// it would have, with the site given back to it first.
class tst_CloseDuringPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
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

void tst_CloseDuringPublication::closeAskedDuringARunIsDoneWhenItEnds()
{
    const ServerSilenceSetting silence(SilenceBound);
    // An FTP server that takes the login, then answers no upload.
    ScriptedFtpServer server;
    server.setListsWhatItKeeps(true);
    server.setAnswers("STOR", {ScriptedFtpServer::Silence});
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
    QVERIFY(window.sites().open(siteRoot() + "web_project.xml", false, false));
    QVERIFY(WebProject::currentIfOpen());

    // Once the server has fallen silent on an upload, the window is closed,
    // as its close button closes it; what follows is seen from the run's
    // own loop.
    bool asked = false;
    bool closedAtOnce = true;
    bool shownAfter = false;
    int statusAfter = -1;
    int statusAtTheEnd = -1;
    QString logAtTheEnd;
    QPointer<UIPublisher> dialog;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!dialog)
            dialog = window.findChild<UIPublisher *>();
        if (!dialog)
            return;
        if (!asked && !server.commands().filter(QStringLiteral("STOR")).isEmpty()) {
            asked = true;
            closedAtOnce = window.close();
            shownAfter = window.isVisible() && dialog->isVisible();
            statusAfter = dialog->publisherThread()->publisherStatus();
            connect(dialog->publisherThread()->publisher(), &Publisher::busyChanged, this,
                    [&](bool busy) {
                        if (!busy)
                            statusAtTheEnd = dialog->publisherThread()->publisherStatus();
                    });
        }
        if (asked && dialog->publisherThread()->isRunFinished())
            logAtTheEnd = dialog->findChild<QTextEdit *>("teConsole")->toPlainText();
    });
    watch.start();
    window.findChild<QAction *>("actionPublish_Website")->trigger();
    QVERIFY(QTest::qWaitFor([&] { return asked && !window.isVisible(); }, 60000));
    watch.stop();

    // The close waited for the run, which was not stopped, and went to its
    // own end, the silent server's: failed.
    QVERIFY(!closedAtOnce);
    QVERIFY(shownAfter);
    QCOMPARE(statusAfter, int(Publisher::Undecided));
    QCOMPARE(statusAtTheEnd, int(Publisher::Failed));
    QVERIFY2(logAtTheEnd.contains(QLatin1String("Quillora closes once this run has ended.")),
             qPrintable(logAtTheEnd));
    // The dialog went, then the window, the site closed with it.
    QVERIFY(!dialog);
    QVERIFY(!WebProject::currentIfOpen());
}

QUILLORA_TEST_MAIN(tst_CloseDuringPublication)
#include "tst_closeduringpublication.moc"
