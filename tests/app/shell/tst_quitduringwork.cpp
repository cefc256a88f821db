/*
 * Starts the program in child processes and quits each at a random moment while it indexes help,
 * loads pictures, waits for a download and publishes. One executable plays both parts:
 * run_tst_quitduringwork looks at its arguments and becomes either the child, through
 * runQuitChild, or the test that starts the children. initTestCase builds a single installation in
 * a temporary folder and the children use it one after another, so what one quit leaves on disk is
 * what the next child opens. The child answers through its exit code, 0 for a clean end, and the
 * parent then reads the site back from disk.
 */
#include "app/shell/sitesession.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "app/shell/application.h"
#include "app/shell/mainwindow.h"
#include "model/fonts/webfontversionmanager.h"
#include "core/foundation/asyncurldownload.h"
#include "help/helpenginereaper.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacedescriptor.h"
#include "model/publication/customconnexionsettings.h"
#include "support/everycomponentsite.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "core/foundation/applicationlinks.h"
#include "testpaths.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <cstring>

namespace {

// Child mode: "--quit-child INSTALLATION DELAY PORT" runs the program's
// window over the installation's site as the program does, starts the
// help's indexing, the loading of the page's pictures, the web-font
// download (from 127.0.0.1:PORT, which never answers) and a publication,
// and quits DELAY ms later (again every 100 ms while a dialog refuses).
constexpr char QuitChildFlag[] = "--quit-child";
// The number of quits; a run by hand asks for more.
constexpr char QuitsVariable[] = "QUILLORA_QUITS";
constexpr int DefaultQuits = 4;
// The quits fall anywhere in the first seconds of the work.
constexpr int LongestDelayMs = 2500;
constexpr int Pictures = 24;
constexpr int HelpPages = 600;

// Serves as the folder under data, the user name given to the settings and the name of the web
// space, so the three must stay the same.
const QString QuitWebSpaceName = QStringLiteral("space");

// For "/tmp/a" this gives "/tmp/a/data/space/web_sites/site_1/". The closing slash is needed, as
// runQuitChild appends the project's file name directly.
QString siteRoot(const QString &installation)
{
    return installation + QStringLiteral("/data/") + QuitWebSpaceName
           + QStringLiteral("/web_sites/site_1/");
}

// Starts from the parent's environment, so that what the child needs to run at all is kept, and
// then moves the home and XDG folders into the installation, away from the settings of whoever
// runs the test.
QProcessEnvironment childEnvironment(const QString &installation)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), installation + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), installation + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), installation + QStringLiteral("/share"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), installation + QStringLiteral("/runtime"));
    return environment;
}

// The descriptor is loaded first, then made the current web space, and only then is its site 0
// selected, since the selection applies to whatever space is current. The local path is the
// "published" folder that initTestCase creates.
void useLocalWebSpace(const QString &installation)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(QStringLiteral("http://example.test/"));
    settings.setTypePublication(1);
    settings.setLocalPath(installation + QStringLiteral("/published/"));
    WebSpaceDescriptor descriptor;
    descriptor.load(QuitWebSpaceName, settings);
    CurrentWebSpace::instance().assign(QuitWebSpaceName, descriptor);
    CurrentWebSpace::instance().selectSite(0);
}

// Each way to fail has its own code, which the parent prints: 4 for missing user settings, 5 for a
// site that does not open, 6 to 8 for work still alive after the event loop. Otherwise the event
// loop's own result is returned.
int runQuitChild(const QString &installation, int delayMs, int fontPort)
{
    setApplicationLink(QStringLiteral("resources"),
                       QStringLiteral("http://127.0.0.1:%1/").arg(fontPort));
    // Relative paths now resolve inside the installation, where initTestCase put the "datas"
    // folder.
    QDir::setCurrent(installation);
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setCustomDataFolder(installation + QStringLiteral("/data"));
    settings.load();
    if (!settings.userSettings(QuitWebSpaceName, true))
        return 4;
    settings.setRecentUser(QuitWebSpaceName);
    useLocalWebSpace(installation);

    // Declared outside the block because the window is destroyed at the closing brace, before the
    // return. A crash while the window goes therefore still shows in how the process ends.
    int result = 0;
    {
        MainWindow window;
        window.show();
        if (!window.sites().open(siteRoot(installation) + QStringLiteral("web_project.xml"), false,
                                false))
            return 5;
        // The help indexes its pages, the home page loads its pictures, the
        // web fonts are asked for, the site is published into a folder.
        window.findChild<QAction *>("aHelpSystem")->trigger();
        WebFontVersionManager::checkForUpdate();
        window.findChild<QAction *>("actionPublish_Website")->trigger();

        // Started by the first quit and stopped by nothing but the end of the block. Its ticks are
        // also delivered in the nested event loop of a modal dialog, so a quit can be tried again
        // while one is open.
        QTimer quitAgain;
        quitAgain.setInterval(100);
        QObject::connect(&quitAgain, &QTimer::timeout, window.ui->actionQuit, &QAction::trigger);
        // The delay counts from here, after the work has been asked for. The lambda may hold
        // quitAgain by reference, since the timer lives until exec() has returned.
        QTimer::singleShot(delayMs, &window, [&] {
            quitAgain.start();
            window.ui->actionQuit->trigger();
        });
        result = QApplication::exec();

        // The event loop has ended; the objects have not gone yet. Nothing
        // may still work then.
        if (!qApp->findChildren<HelpEngineReaper *>().isEmpty())
            return 6;
        if (!WebFontVersionManager::instance()->findChildren<AsyncUrlDownload *>().isEmpty())
            return 7;
        // Counts the threads of Qt's shared pool that are running a task. Such a task could still
        // use objects that the closing brace is about to destroy.
        if (QThreadPool::globalInstance()->activeThreadCount() != 0)
            return 8;
    }
    return result;
}

// A help of many pages, whose indexing takes a while.
bool writeLargeHelp(const QString &folder)
{
    // Both lists grow in the loop that writes the pages, so a page on disk is also registered as a
    // file and as a section, under the same path relative to folder.
    QByteArray files;
    QByteArray sections;
    // The phrase is 47 bytes long, so forty of them make 1880 bytes a page, or about 1.1 MB of
    // text over 600 pages.
    const QByteArray words = QByteArray("publish page picture shop menu form album text ").repeated(40);
    for (int i = 0; i < HelpPages; ++i) {
        const QByteArray name = "page" + QByteArray::number(i) + ".html";
        if (!TestFiles::writeText(folder + QStringLiteral("/en/") + QString::fromLatin1(name),
                                  "<html><head><title>Page " + QByteArray::number(i)
                                      + "</title></head><body><p>" + words + QByteArray::number(i)
                                      + "</p></body></html>\n"))
            return false;
        files += "<file>en/" + name + "</file>";
        sections += "<section title=\"Page " + QByteArray::number(i) + "\" ref=\"en/" + name + "\"/>";
    }
    const QByteArray project =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QtHelpProject version=\"1.0\">\n"
        "<namespace>org.quillora.help.en</namespace>\n<virtualFolder>doc</virtualFolder>\n"
        "<customFilter name=\"Quillora en\"><filterAttribute>en</filterAttribute></customFilter>\n"
        "<filterSection><filterAttribute>en</filterAttribute>\n<toc>"
        + sections + "</toc>\n<keywords/>\n<files>" + files + "</files>\n</filterSection>\n"
        "</QtHelpProject>\n";
    // Refers to en.qch by its bare name, so that file has to exist beside the collection before
    // the collection is generated.
    const QByteArray collection =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<QHelpCollectionProject version=\"1.0\">"
        "<docFiles><register><file>en.qch</file></register></docFiles></QHelpCollectionProject>\n";
    if (!TestFiles::writeText(folder + QStringLiteral("/en.qhp"), project)
        || !TestFiles::writeText(folder + QStringLiteral("/manual.qhcp"), collection))
        return false;
    // The generator of the Qt in use is preferred; if it is not there, the bare name leaves the
    // search to PATH.
    QString generator = QLibraryInfo::location(QLibraryInfo::BinariesPath)
                        + QStringLiteral("/qhelpgenerator");
    if (!QFileInfo(generator).isExecutable())
        generator = QStringLiteral("qhelpgenerator");
    // The order matters: the first run makes en.qch, which the second one registers in manual.qhc.
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("en.qhp"), QStringLiteral("-o"), QStringLiteral("en.qch")},
          QStringList{QStringLiteral("manual.qhcp"), QStringLiteral("-o"),
                      QStringLiteral("manual.qhc")}}) {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(generator, arguments);
        // A generator that could not be started also ends here, because waitForFinished() returns
        // false for a process that is not running.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0)
            return false;
    }
    return true;
}

} // namespace

// Quitting the program at any moment while it works ends it cleanly: the
// help's indexing, the loading of pictures and a publication are cancelled
// or waited for before the objects they use go, and the site's files stay
// whole. QUILLORA_QUITS sets the number of quits (the suite's run is short;
// a run by hand asks for 50).
class tst_QuitDuringWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quitAtRandomMoments();

private:
    QTemporaryDir m_installation;
    // Takes connections (the system does, in its queue) and never answers.
    QTcpServer m_silentServer;
};

void tst_QuitDuringWork::initTestCase()
{
    QVERIFY(m_installation.isValid());
    // No port is named, so the system picks a free one; serverPort() later hands it to the
    // children.
    QVERIFY(m_silentServer.listen(QHostAddress::LocalHost));
    const QString root = m_installation.path();
    // These are the folders that childEnvironment and useLocalWebSpace point to.
    for (const char *folder : {"home", "config", "share", "runtime", "published"})
        QVERIFY(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder)));
    // The XDG runtime folder must be open to its owner alone (0700), and Qt checks this.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(TestFiles::writeText(
        root + QStringLiteral("/datas/products/version_changes/trelmatic4-version.xml"),
        "<?xml version=\"1.0\"?><trelmatic_version><version_list>"
        "<v><os val=\"\"/><number val=\"4.5.2\"/>"
        "<auto_notification val=\"false\"/><url val=\"\"/>"
        "</v></version_list></trelmatic_version>"));
    QVERIFY(QFile::copy(QString::fromLatin1(TestPaths::SourceDir)
                            + QStringLiteral("/tests/publishing/data/publisher.xml"),
                        root + QStringLiteral("/datas/products/host_config.xml")));
    for (const char *name : {"jquery.js", "quillora_core.js"})
        QVERIFY(TestFiles::writeText(root + QStringLiteral("/datas/resources_project/file_resources/")
                                         + QLatin1String(name),
                                     "var x;"));
    QVERIFY(writeLargeHelp(root + QStringLiteral("/datas/doc")));
    // At 2000 by 1500 a picture has 3 million pixels, so loading them gives the quit something to
    // interrupt.
    QVERIFY(EveryComponentSite::write(siteRoot(root), Pictures, QSize(2000, 1500)));
}

void tst_QuitDuringWork::quitAtRandomMoments()
{
    bool set = false;
    // Unset, unreadable, zero and negative values all lead to DefaultQuits: "50" gives 50 quits,
    // "0" or "many" gives 4.
    const int quits = qEnvironmentVariableIntValue(QuitsVariable, &set);
    const int count = set && quits > 0 ? quits : DefaultQuits;
    QRandomGenerator random(QRandomGenerator::global()->generate());
    int crashes = 0;
    QStringList failures;
    QElapsedTimer wall;
    wall.start();
    for (int quit = 0; quit < count; ++quit) {
        // The upper bound is excluded, so the delay runs from 0 to 2499 ms. It differs from run to
        // run, which is why a failure message names it.
        const int delay = int(random.bounded(LongestDelayMs));
        QProcess child;
        child.setProcessEnvironment(childEnvironment(m_installation.path()));
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The child is this same executable. run_tst_quitduringwork reads the flag, the
        // installation, the delay and the port in this order.
        child.start(QCoreApplication::applicationFilePath(),
                    TestProgram::childArguments({QString::fromLatin1(QuitChildFlag),
                                                 m_installation.path(), QString::number(delay),
                                                 QString::number(m_silentServer.serverPort())}));
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(120000);
        // A child still running after two minutes counts as hung. The second wait lets the killed
        // process really end before its output is read and the next child opens the same site.
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QByteArray output = child.readAll();
        if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            // Counts hung children and nonzero exit codes as well as crashes. The loop goes on, so
            // that one run can report several bad quits.
            ++crashes;
            failures << QStringLiteral("quit %1 after %2 ms: %3, exit code %4\n%5")
                            .arg(quit)
                            .arg(delay)
                            .arg(!ended ? QStringLiteral("hung")
                                        : child.exitStatus() == QProcess::CrashExit
                                              ? QStringLiteral("crashed")
                                              : QStringLiteral("ended"))
                            .arg(child.exitCode())
                            .arg(QString::fromLocal8Bit(output.right(3000)));
        }
        // Checked after every quit, also a clean one. A broken site stops the test at once, as
        // later children would start from the damaged files.
        const QString broken = EveryComponentSite::checkReadsBack(siteRoot(m_installation.path()));
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("after quit %1: %2").arg(quit).arg(broken)));
    }
    qInfo("%d quits during help indexing, picture loading and publication: %d did not end "
          "cleanly, in %lld ms",
          count, crashes, wall.elapsed());
    QVERIFY2(crashes == 0, qPrintable(failures.join(QLatin1Char('\n'))));
}

static int run_tst_quitduringwork(int argc, char *argv[])
{
    // The child branch must come before the QApplication below, since a process can have only one
    // application object. More than four arguments means that argv[1] to argv[4] exist.
    if (argc > 4 && std::strcmp(argv[1], QuitChildFlag) == 0) {
        // As the program starts.
        QApplication::setOrganizationName(QStringLiteral("Brennmark"));
        // Both names are set before the application object is made, because Qt builds the default
        // places of settings and data from them.
        QApplication::setApplicationName(QStringLiteral("Quillora4"));
        Application application(Application::singleInstanceId(), argc, argv);
        return runQuitChild(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                            std::atoi(argv[4]));
    }
    QApplication app(argc, argv);
    tst_QuitDuringWork test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_quitduringwork)
#include "tst_quitduringwork.moc"
