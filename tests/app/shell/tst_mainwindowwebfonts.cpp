/*
 * Starts a MainWindow against a throwaway home, a throwaway data folder and a local HTTP server,
 * then checks how often the web-font description is requested and which missing families a message
 * box names. initTestCase sets what the whole run shares, init replaces the home and data folders
 * before each test, and makeWebSpace fills the data folder with a site that records the families
 * under test. ApplicationSettings and CurrentWebSpace are singletons of the process, so init and
 * cleanup reset them between tests. The tests wait after startApplication, because the request and
 * the opening of the site need the event loop.
 */
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "app/shell/mainwindow.h"
#include "model/resources/currentwebspace.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "model/publication/customconnexionsettings.h"
#include "support/localhttpserver.h"
#include "support/modaldialogwatcher.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "core/foundation/applicationlinks.h"

#include <QMessageBox>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Has to match the "resources" link set in initTestCase, which ends in "/resources/", plus the
// catalogue's place below it. Requests are counted under exactly this path; with another one the
// count would stay at 0.
const QByteArray DescriptionPath = "/resources/webfonts/webfonts.xml";

// A site whose home page records characters in the given families.
void makeWebFontSite(const QString &root, const QStringList &families)
{
    QByteArray items;
    // One OBJECT per family: {"lobster"} gives a single entry for lobster with the glyphs Hi, and
    // an empty list leaves the items element empty. Names go in as they are, so they must not hold
    // characters special to XML.
    for (const QString &family : families)
        items += "<OBJECT><family val=\"" + family.toUtf8() + "\"/><glyphs val=\"Hi\"/></OBJECT>";
    const QString more = QStringLiteral("  <fonts_glyphs><items>%1</items></fonts_glyphs>\n"
                                        "  <version val=\"4.1\"/>\n")
                             .arg(QString::fromUtf8(items));
    // Paths are joined by plain concatenation, so root must end in a slash.
    TestFiles::writeText(root + "web_pages/index.wpml",
                         SiteFiles::pageText(QStringLiteral("index.wpml"), more));
    TestFiles::writeText(root + "web_project.xml", SiteFiles::currentProjectText());
}

} // namespace

// What the main window's start does about web fonts: the catalogue check
// and the list of web fonts the opened site lacks.
class tst_MainWindowWebFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startChecksTheCatalogueOnceWithAWebSpace();
    void startChecksNothingWithoutAWebSpace();
    void loaderListsTheMissingWebFonts_data();
    void loaderListsTheMissingWebFonts();

private:
    // Points into m_data and so is valid only once init has run. Callers rely on the slash at the
    // end.
    QString data() const { return m_data->path() + "/data/"; }
    void makeWebSpace(const QString &name, const QStringList &families);

    // Stays for the whole run, since XDG_CONFIG_HOME is set once. The two folders below are
    // pointers so that init can replace them, which deletes the previous folder with its contents.
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_data;
    LocalHttpServer m_server;
};

void tst_MainWindowWebFonts::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    // The installation data of this build: the shipped web-font catalogue.
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));
    QVERIFY(QFile::exists(ApplicationSettings::webFontsFolder() + "google.json"));
    QCoreApplication::setApplicationName("Quillora4");
    setApplicationLink("version", "http://127.0.0.1:9/version.xml");
    // The published description names no new catalogue.
    m_server.route(DescriptionPath, LocalHttpServer::text(404, "Not Found", QByteArray()));
    setApplicationLink("resources", m_server.url("/resources/").toString());
}

void tst_MainWindowWebFonts::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    // The documents folder is looked up below HOME, so the variable has to be set before that
    // folder is made.
    qputenv("HOME", m_home->path().toLocal8Bit());
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(data()));
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setCustomDataFolder(data());
    // Comes after the data folder is set and before the values below, so that nothing loaded can
    // replace them.
    settings.load();
    settings.setRecentUser(QString());
    settings.showWelcomeDialogAtStartup = false;
    // A check that has just succeeded keeps the update check out of the start.
    settings.setLastSuccessfulCheckingUpdate(QDateTime::currentDateTime());
    CurrentWebSpace::instance().clear();
}

void tst_MainWindowWebFonts::cleanup()
{
    // init deletes the old data folder before it reaches its own clear, so the web space is let go
    // here first.
    CurrentWebSpace::instance().clear();
}

void tst_MainWindowWebFonts::makeWebSpace(const QString &name, const QStringList &families)
{
    UserSettings *settings = ApplicationSettings::instance().userSettings(name, true);
    settings->setPublicationSettings(CustomConnexionSettings());
    // A failing QVERIFY leaves only this helper; the calling test runs on, already marked as
    // failed.
    QVERIFY(settings->save());
    makeWebFontSite(data() + name + "/web_sites/site_1/", families);
    ApplicationSettings::instance().setRecentUser(name);
}

void tst_MainWindowWebFonts::startChecksTheCatalogueOnceWithAWebSpace()
{
    makeWebSpace("Shop", {});
    // The server and its counts live through all tests, so only the difference counts.
    const int before = m_server.requestCount(DescriptionPath);
    MainWindow window;
    ModalDialogWatcher watcher;
    window.startApplication();
    QTRY_COMPARE(m_server.requestCount(DescriptionPath), before + 1);
    // The wait above ends with the first request. This pause gives a second one time to arrive, so
    // that "once" is really tested.
    QTest::qWait(200);
    QCOMPARE(m_server.requestCount(DescriptionPath), before + 1);
    // The check is silent.
    for (const QString &dialog : watcher.seen())
        QVERIFY2(dialog.startsWith("ProjectLoaderDialog"), qPrintable(dialog));
}

void tst_MainWindowWebFonts::startChecksNothingWithoutAWebSpace()
{
    // A first start without web spaces: the chooser is cancelled.
    ApplicationSettings::instance().showWelcomeDialogAtStartup = true;
    const int before = m_server.requestCount(DescriptionPath);
    auto *window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MainWindow> guard(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Without a handler the watcher dismisses what opens, which cancels the chooser.
    ModalDialogWatcher watcher;
    window->startApplication();
    // WA_DeleteOnClose deletes the window later, from the event loop, so the guard is polled.
    QTRY_VERIFY(!guard);
    QTest::qWait(200);
    QCOMPARE(m_server.requestCount(DescriptionPath), before);
}

void tst_MainWindowWebFonts::loaderListsTheMissingWebFonts_data()
{
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<QString>("listed");
    // The listed name is the catalogue's spelling: "lobster" and "Lobster" both give "Lobster". An
    // empty one means that no box may appear.
    QTest::newRow("web font not installed") << QStringList{"lobster"} << "Lobster";
    QTest::newRow("stored with capitals") << QStringList{"Lobster"} << "Lobster";
    QTest::newRow("installed or no web font") << QStringList{"dejavu sans", "arial"} << "";
}

void tst_MainWindowWebFonts::loaderListsTheMissingWebFonts()
{
    QFETCH(QStringList, recorded);
    QFETCH(QString, listed);
    makeWebSpace("Shop", recorded);
    MainWindow window;
    ModalDialogWatcher watcher;
    QStringList boxes;
    // True leaves a dialog alone, as the loader closes by itself; false lets the watcher dismiss
    // it. Box texts are kept before that.
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        if (description.startsWith("ProjectLoaderDialog"))
            return true;
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            boxes << box->text();
        return false;
    });
    window.startApplication();
    // The site opens once the window's event loop runs.
    QTRY_VERIFY(WebProject::current()
                && !WebProject::current()->projectContext().rootFolder().isEmpty());
    QCoreApplication::processEvents();
    if (listed.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        return;
    }
    QVERIFY2(boxes.size() == 1, qPrintable(watcher.seen().join('\n')));
    // The list follows a blank line at the end of the text, so this also proves that nothing else
    // is listed after or before the family.
    QVERIFY2(boxes.first().endsWith("\n\n" + listed), qPrintable(boxes.first()));
}

QUILLORA_TEST_MAIN(tst_MainWindowWebFonts)
#include "tst_mainwindowwebfonts.moc"
