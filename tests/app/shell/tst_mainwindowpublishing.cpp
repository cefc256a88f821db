/*
 * Drives a real MainWindow through its menu actions and checks what reaches disk, the browser and
 * the site's resources. A case usually picks a web space, then builds the window and opens the
 * site, then places a DialogDriver that answers modal dialogs and records boxes, dialogs and
 * publisher runs for the checks. Publications end asynchronously, so they are awaited with
 * timeouts, while editor dialogs block the triggering call and can be checked as soon as it
 * returns. Change detection rests on snapshots taken before the action: page bytes, modification
 * ids or folder listings. The current project, the application settings, the language list and the
 * URL handlers are shared by the whole process, so a case that alters them relies on a scope guard
 * or on the fixture.
 */
#include "app/dialogs/sitepropertiesactions.h"
#include "app/shell/sitesession.h"
#include "app/themes/themeactions.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/mainwindow.h"
#include "model/settings/usersettings.h"
#include "model/settings/imagesettings.h"
#include "app/themes/webthemeeditor.h"
#include "app/dialogs/websitepropertiesdlg.h"
#include "core/language/languagesupport.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/site/trelmdatageneric.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/search/searchindexresource.h"
#include "model/resources/sitemapresource.h"
#include "model/market/marketitem.h"
#include "market/payments/marketstockdialog.h"
#include "components/marketitems/simplemarketstockitemeditor.h"
#include "publishing/publisher/publicationactions.h"
#include "publishing/publisher/publisher.h"
#include "widgets/styled/stylizedbutton.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/generationresource.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "model/resources/webspacedescriptor.h"
#include "publishing/hosting/webspacemanagementdialog.h"
#include "publishing/hosting/webspacemanagementtreeitem.h"
#include "publishing/hosting/webspacemanagementtreeview.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/prestashopstepinstalled.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/shopactions.h"
#include "editor/framework/applicationwindow.h"
#include "shop/components/shopconnection.h"
#include "shop/components/prestashopcustomizationinspector.h"
#include "shop/components/trelmdataprestashop.h"
#include "shop/look/pscustomizationdialog.h"
#include "shop/look/pscustomizationpageproduct.h"
#include "shop/look/psexposablepropertygrouplistmodel.h"
#include "shop/look/pscustomizationpage.h"
#include "editor/rendermodule.h"
#include "support/dialogdriver.h"
#include "support/generationrun.h"
#include "support/modaldialogwatcher.h"
#include "support/mainwindowpublishingfixture.h"
#include "support/phpwebserver.h"
#include "support/publishedurlcatcher.h"
#include "support/sitefiles.h"
#include "support/standinprogram.h"
#include "support/testfiles.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "testpaths.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>
#include <QSpinBox>
#include <QTreeView>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QWebPage>
#include <QtTest>

#include <unistd.h>

#include <functional>
#include <vector>

namespace {

// The stored pages, by file name.
QMap<QString, QByteArray> pageFiles(const QString &siteRoot)
{
    // Keyed by file name so that two snapshots can be compared page by page. Templates ending in
    // .wtml do not match the filter, and a file that cannot be opened simply gets no entry.
    QMap<QString, QByteArray> files;
    const QDir folder(siteRoot + "web_pages/");
    for (const QString &name : folder.entryList({"*.wpml"}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

// Counts the pages of the later snapshot whose bytes differ from the earlier one. A new page
// counts too, because value() gives an empty array for a missing key, but a removed page does not.
// With {a:1, b:2} before and {a:1, b:3, c:4} after, the result is 2.
int rewrittenPages(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    int count = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        count += before.value(it.key()) != it.value() ? 1 : 0;
    return count;
}

// Runs the window's publication once, answered by driver, and waits for
// its end: the publisher's outcome, -1 for a run that did not end.
int publishOnce(MainWindow &window, DialogDriver &driver)
{
    // The driver's counter grows over its whole life, so the end of this run is recognised by an
    // increase and not by a fixed number: a second call starts at 1 and waits for 2. It must be
    // read before the trigger.
    const int ended = driver.runsEnded;
    window.findChild<QAction *>("actionPublish_Website")->trigger();
    // qWaitFor keeps the event loop turning, which the publication and the driver's answers need.
    // After 60 seconds without an end the caller gets -1 and its comparison with a publisher
    // status fails.
    if (!QTest::qWaitFor([&driver, ended] { return driver.runsEnded > ended; }, 60000))
        return -1;
    // The run that has just ended is the last one recorded, as callers start one publication at a
    // time.
    return driver.runs.last().status;
}

// An empty folder to publish into.
QString emptyFolder(const QString &path)
{
    // Files of an earlier row or case would otherwise still be there. mkpath() also creates
    // missing parents, and the null string returned on its failure is what callers test with
    // isEmpty().
    QDir(path).removeRecursively();
    return QDir().mkpath(path) ? path : QString();
}

} // namespace

// The main window's publications and previews, and the site's editors whose
// changes they publish: properties, stock, theme, blog comments, web spaces.
class tst_MainWindowPublishing : public QObject, public MainWindowPublishingFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so every row of a table starts with the site written anew.
    void init();
    void cleanup();

    // A slot whose name ends in _data is not a test: Qt Test calls it first to fill the table,
    // then runs the slot of the same name once for each row.
    void hostCheck_data();
    void hostCheck();
    void publicationWithoutHostRunsNothing();
    void passwordTheStoreDidNotGiveIsAskedFirst_data();
    void passwordTheStoreDidNotGiveIsAskedFirst();
    void previewThenPublicationRunsOnePublication();
    void unchangedRepublishSendsNothing_data();
    void unchangedRepublishSendsNothing();
    void imagePreferenceSendsNothingItDoesNotChange_data();
    void imagePreferenceSendsNothingItDoesNotChange();
    void publicationThenPreviewRunsOnePreviewAndShowsIt();
    void visitedSiteOpensInTheBrowser_data();
    void visitedSiteOpensInTheBrowser();
    void previewWithARefusingBrowserShowsTheAddress_data();
    void previewWithARefusingBrowserShowsTheAddress();

    void siteProperties_data();
    void siteProperties();
    void stockSavesEachChangedPageOnce();
    void stockEditsReachTheSavedPages();
    void themeEditor_data();
    void themeEditor();
    void blogCommentsWithoutSiteRunsTheHostCheck_data();
    void blogCommentsWithoutSiteRunsTheHostCheck();
    void webSpaceManagerRemovesTheSiteGroupOnly();
};

void tst_MainWindowPublishing::initTestCase()
{
    enterInstallation();
}

void tst_MainWindowPublishing::cleanupTestCase()
{
    leaveInstallation();
}

void tst_MainWindowPublishing::init()
{
    // Cases change the site's files, for instance the stored password element in web_project.xml
    // or the pages saved by the editors, so the site is written before each row.
    writeSite();
}

void tst_MainWindowPublishing::cleanup()
{
    // Handlers registered with QDesktopServices are global to the process. Cleaning them here, and
    // not at the end of the case that set them, also covers a case left early by a failed check.
    forgetUrlHandlers();
}

void tst_MainWindowPublishing::hostCheck_data()
{
    QTest::addColumn<Host>("host");
    QTest::addColumn<bool>("passes");
    QTest::newRow("no host") << Host::None << false;
    // Nothing else is checked: the custom host has no server nor login.
    QTest::newRow("custom") << Host::Custom << true;
}

// No site is opened here: the check depends on the web space alone. The driver exists before the
// call because the refusal is a modal box that needs an answer, and it records the box as one
// string with the two texts joined by a bar.
void tst_MainWindowPublishing::hostCheck()
{
    QFETCH(Host, host);
    QFETCH(bool, passes);
    useWebSpace(host);
    MainWindow window;
    DialogDriver driver;
    QCOMPARE(window.publication().hostCheck(), passes);
    const QStringList expected =
        passes ? QStringList()
               : QStringList{"Can't do this operation,Host is not set|"
                             "Try setting a host for your web space."};
    QCOMPARE(driver.boxes, expected);
}

void tst_MainWindowPublishing::publicationWithoutHostRunsNothing()
{
    useWebSpace(Host::None);
    MainWindow window;
    QVERIFY(openSite(window));
    WebProject *project = WebProject::current();
    DialogDriver driver;
    driver.project = project;
    window.findChild<QAction *>("actionPublish_Website")->trigger();
    // The box may come after trigger() has returned, so it is awaited and not compared at once.
    QTRY_COMPARE(driver.boxes.size(), 1);
    // The absence of a run cannot be awaited, so the event loop gets 50 ms in which a run started
    // by mistake would show up in the driver's list.
    QTest::qWait(50);
    QVERIFY(driver.runs.isEmpty());
    // A run detaches the site and blocks its signals while it lasts. A refused publication must
    // leave the site current and its signals flowing, or the window would be cut off from its
    // project.
    QCOMPARE(WebProject::current(), project);
    QVERIFY(!project->signalsBlocked());
}

void tst_MainWindowPublishing::passwordTheStoreDidNotGiveIsAskedFirst_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed") << true;
    QTest::newRow("cancelled") << false;
}

// The site comes from a computer whose secret store kept its protected
// pages' password (the tests run no store): the publication asks for it
// first, and does not start without it.
void tst_MainWindowPublishing::passwordTheStoreDidNotGiveIsAskedFirst()
{
    QFETCH(bool, typed);
    QString project = QString::fromUtf8(TestFiles::readText(siteRoot() + "web_project.xml"));
    // The closing root tag is replaced by the new element followed by the same tag, which keeps
    // the document well formed. The element holds only a reference into the secret store, not the
    // password. The file is changed before openSite() so that the project is loaded with it.
    project.replace("</web_project>", "  <general_settings><access_password secret=\"access_password/9d\"/>"
                                      "</general_settings>\n</web_project>");
    QVERIFY(TestFiles::writeText(siteRoot() + "web_project.xml", project.toUtf8()));
    const QString localFolder = m_installation.path() + "/published-asked/";
    QVERIFY(QDir().mkpath(localFolder));
    useWebSpace(Host::LocalFolder, localFolder);
    MainWindow window;
    QVERIFY(openSite(window));
    WebProject *site = WebProject::current();
    // Proves that the edited file was understood: without a missing password no dialog would be
    // due, and the case would test nothing.
    QVERIFY(site->generalSettings()->isAccessPasswordMissing());
    DialogDriver driver;
    driver.project = site;
    // Returning false leaves the dialog to the driver's own answer, which is how the cancelled row
    // ends; returning true means that it has been dealt with here. The class is matched by name
    // through inherits(), so its header is not needed.
    driver.handler = [typed](QDialog *dialog) {
        if (!typed || !dialog->inherits("MissingPasswordsDialog"))
            return false;
        // Real key events are sent to the dialog's line edit, so the text takes the same path as a
        // user's typing before OK is clicked.
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("typed again"));
        return ModalDialogWatcher::clickButton(dialog, QStringLiteral("OK"));
    };

    window.findChild<QAction *>("actionPublish_Website")->trigger();
    // The comparison is with the whole list: this dialog must be asked once, and no other may have
    // come before it.
    QTRY_COMPARE(driver.dialogs, QStringList{"MissingPasswordsDialog"});
    if (typed) {
        // The run's end is awaited before the site is looked at, because the site is detached
        // while the run lasts.
        QTRY_COMPARE_WITH_TIMEOUT(driver.runsEnded, 1, 60000);
        QCOMPARE(site->generalSettings()->accessPassword(), QStringLiteral("typed again"));
    } else {
        // As nothing signals that a publication was given up, the case waits 300 ms and then
        // checks that no run was recorded and that the password still counts as missing.
        QTest::qWait(300);
        QVERIFY(driver.runs.isEmpty());
        QVERIFY(site->generalSettings()->isAccessPasswordMissing());
    }
    QCOMPARE(WebProject::current(), site);
    QVERIFY(!site->signalsBlocked());
}

// Two requests made back to back must give a single run, and the later request decides its kind.
// The opposite order is covered by publicationThenPreviewRunsOnePreviewAndShowsIt().
void tst_MainWindowPublishing::previewThenPublicationRunsOnePublication()
{
    const QString localFolder = m_installation.path() + "/published/";
    QVERIFY(QDir().mkpath(localFolder));
    useWebSpace(Host::LocalFolder, localFolder);
    MainWindow window;
    QVERIFY(openSite(window));
    WebProject *project = WebProject::current();
    DialogDriver driver;
    driver.project = project;

    // The preview is asked for first and the publication straight after, with no wait between
    // them, so the second request arrives before the first one has produced a run.
    window.findChild<QAction *>("actionTest_website")->trigger();
    window.findChild<QAction *>("actionPublish_Website")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(driver.runsEnded, 1, 60000);
    // The list of runs is checked besides the number of ended ones: a second run that had started
    // but not finished would appear only here.
    QCOMPARE(driver.runs.size(), 1);

    const DialogDriver::Run run = driver.runs.first();
    QVERIFY(!run.preview);
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    // The expected address is computed from the web space's own settings. The next check ties it
    // to the folder chosen above, so that a wrong setting cannot make both sides agree by chance.
    const QString homePage = webSpace.publication().localHomePath(webSpace.entry());
    QVERIFY(homePage.startsWith(localFolder));
    QCOMPARE(run.siteAddress, homePage);
    QCOMPARE(run.webSpaceAddress, homePage);
    // A publication is generated in $distant/ under the site's root and a preview in $preview/, so
    // the folder also shows which kind of generation took place.
    QCOMPARE(run.outputFolder, siteRoot() + "$distant/");
    // During the run the site is detached; afterwards it is back.
    QVERIFY(!run.projectCurrent);
    // These values were recorded by the driver during the run. The two checks that follow look at
    // the project as it is now, and so show that the state was put back.
    QVERIFY(run.projectSignalsBlocked);
    QCOMPARE(WebProject::current(), project);
    QVERIFY(!project->signalsBlocked());
    QVERIFY(driver.boxes.isEmpty());
}

void tst_MainWindowPublishing::unchangedRepublishSendsNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "http://example.test/";
    // Addresses the site map writes otherwise than they were typed.
    QTest::newRow("blank and accent")
        << QString::fromUtf8("https://example.org/pensione citt\xc3\xa0/");
    // The bytes c3 a0 are the UTF-8 form of an accented a, written as escapes to keep the source
    // in ASCII. The character after the escape must not be a hexadecimal digit, or the compiler
    // would read it as part of the escape; here it is a dot.
    QTest::newRow("accented host") << QString::fromUtf8("https://citt\xc3\xa0.example/");
    QTest::newRow("capitals") << "HTTPS://Example.ORG/Rooms/";
}

// The owner publishes twice without changing anything: the second run
// sends nothing, whatever form the public address was typed in.
void tst_MainWindowPublishing::unchangedRepublishSendsNothing()
{
    QFETCH(QString, address);
    // The folder is emptied for each row, so the site map read below was written by this row's
    // first publication and not left by the row before.
    const QString localFolder = emptyFolder(m_installation.path() + "/published-twice/");
    QVERIFY(!localFolder.isEmpty());
    useWebSpace(Host::LocalFolder, localFolder, address);
    MainWindow window;
    QVERIFY(openSite(window));
    DialogDriver driver;
    driver.project = WebProject::current();
    // The status is compared as an int because publishOnce() can also return -1, which is no
    // publisher status.
    QCOMPARE(publishOnce(window, driver), int(Publisher::Published));
    const QString map = readAll(localFolder + "sitemap.xml");
    QVERIFY(!map.isEmpty());

    QCOMPARE(publishOnce(window, driver), int(Publisher::NothingToPublish));
    // The outcome alone would not show a file written again with other contents, so the site map
    // must also be identical byte for byte.
    QCOMPARE(readAll(localFolder + "sitemap.xml"), map);
    QVERIFY(driver.boxes.isEmpty());
}

void tst_MainWindowPublishing::imagePreferenceSendsNothingItDoesNotChange_data()
{
    // The column holds the object name of a widget in the preferences dialog. The rows name
    // widgets of three different classes: a combo box, a check box and a slider.
    QTest::addColumn<QString>("preference");
    QTest::newRow("import limit") << "cbImageSurface";
    QTest::newRow("dropped pictures ask their format") << "cbImageAlwaysShowDialog";
    // The site's pages show no picture.
    QTest::newRow("default quality") << "sQuality";
}

// The owner changes an image preference between two publications: the
// second one sends nothing the preference did not change.
void tst_MainWindowPublishing::imagePreferenceSendsNothingItDoesNotChange()
{
    QFETCH(QString, preference);
    ImageSettings *images = ApplicationSettings::instance().imageSettings();
    // The settings belong to the whole application, so a copy of their value is kept and the guard
    // puts it back. It does so on any exit, including the early return of a failed QVERIFY or
    // QCOMPARE, and later cases do not inherit the change.
    const ImageSettings previous = *images;
    const auto restore = qScopeGuard([images, previous] { *images = previous; });
    const QString localFolder = emptyFolder(m_installation.path() + "/published-preferences/");
    QVERIFY(!localFolder.isEmpty());
    useWebSpace(Host::LocalFolder, localFolder);
    MainWindow window;
    QVERIFY(openSite(window));
    DialogDriver driver;
    driver.project = WebProject::current();
    QCOMPARE(publishOnce(window, driver), int(Publisher::Published));

    // The three lookups use the same object name with different classes, and findChild() gives
    // null when the class does not match, so the row's name decides which block acts. Other
    // dialogs fall through to the driver's own answer.
    driver.handler = [&](QDialog *dialog) {
        if (!dialog->inherits("AppPreferencesDialog"))
            return false;
        // The step to the next entry wraps around: with three entries and the last one current, (2
        // + 1) % 3 selects the first. Whatever the stored preference is, a list of at least two
        // entries ends on another one.
        if (auto *limit = dialog->findChild<QComboBox *>(preference))
            limit->setCurrentIndex((limit->currentIndex() + 1) % limit->count());
        if (auto *ask = dialog->findChild<QCheckBox *>(preference))
            ask->setChecked(!ask->isChecked());
        // The value moves to 50, or to 60 if it is 50 already, so the slider always receives a
        // value other than its current one.
        if (auto *quality = dialog->findChild<QSlider *>(preference))
            quality->setValue(quality->value() == 50 ? 60 : 50);
        dialog->accept();
        return true;
    };
    const ImageSettings before = *images;
    window.findChild<QAction *>("action_Preferences")->trigger();
    QCOMPARE(driver.dialogs, QStringList{"AppPreferencesDialog"});
    // Guards the meaning of the case: had the dialog changed no setting, the second publication
    // would have nothing to send for a trivial reason.
    QVERIFY(!images->isEqual(before));

    QCOMPARE(publishOnce(window, driver), int(Publisher::NothingToPublish));
    QVERIFY(driver.boxes.isEmpty());
}

// The reverse order of previewThenPublicationRunsOnePublication(): the publication is asked for
// first and the preview must take its place before the publication's host check can show its
// refusal.
void tst_MainWindowPublishing::publicationThenPreviewRunsOnePreviewAndShowsIt()
{
    // Without a host a publication is refused, a preview never.
    useWebSpace(Host::None);
    MainWindow window;
    QVERIFY(openSite(window));
    WebProject *project = WebProject::current();
    DialogDriver driver;
    driver.project = project;

    window.findChild<QAction *>("actionPublish_Website")->trigger();
    window.findChild<QAction *>("actionTest_website")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(driver.runsEnded, 1, 60000);
    QCOMPARE(driver.runs.size(), 1);
    const DialogDriver::Run run = driver.runs.first();
    QVERIFY(run.preview);
    QCOMPARE(run.outputFolder, siteRoot() + "$preview/");
    QCOMPARE(run.siteAddress, siteRoot() + "$preview/index.html");
    QVERIFY(!run.projectCurrent);
    // With no host, a publication by itself shows one box, as publicationWithoutHostRunsNothing()
    // checks. No box here means that the replaced request was dropped without being tried.
    QVERIFY(driver.boxes.isEmpty());
    QCOMPARE(WebProject::current(), project);

    // The page being edited opens in the browser, served on the loopback
    // interface from the preview folder.
    auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
    // The expected file depends on the page shown in the editor and on the language being edited,
    // so both the view and its page must exist before the name is computed.
    QVERIFY(view && view->shownPage());
    const QString file = project->pageHtmlFileName(view->shownPage(), window.editedLanguage(), true);
    // The browser is a separate program that writes the address it was given to a log, so the log
    // fills some time after the run has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!readAll(m_browserLog).isEmpty(), 10000);
    const QString address = readAll(m_browserLog);
    // The port is not known in advance. Only the loopback prefix and the file name at the end are
    // compared.
    QVERIFY2(address.startsWith("http://127.0.0.1:"), qPrintable(address));
    QVERIFY2(address.endsWith('/' + file), qPrintable(address));

    // Fetching the address shows that the server is really answering. Comparing the body with the
    // generated file then shows that it serves the preview folder and the right page.
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(address)));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QFile generated(siteRoot() + "$preview/" + file);
    QVERIFY(generated.open(QIODevice::ReadOnly));
    QCOMPARE(reply->readAll(), generated.readAll());
    delete reply;
}

void tst_MainWindowPublishing::visitedSiteOpensInTheBrowser_data()
{
    QTest::addColumn<Host>("host");
    QTest::addColumn<QString>("browser");
    // Tells which log must receive the address: the one of the default browser or the one of the
    // browser set in the preferences.
    QTest::addColumn<bool>("defaultBrowser");
    QTest::addColumn<QString>("prefix");
    // A chosen browser that does not exist gives way to the default one,
    // without a word.
    QTest::newRow("missing browser") << Host::Custom << "/nonexistent/browser" << true
                                     << "http://example.test/index.html";
    QTest::newRow("local folder") << Host::LocalFolder << QString() << false
                                  << "http://127.0.0.1:";
}

void tst_MainWindowPublishing::visitedSiteOpensInTheBrowser()
{
    QFETCH(Host, host);
    QFETCH(QString, browser);
    QFETCH(bool, defaultBrowser);
    QFETCH(QString, prefix);
    const QString localFolder = m_installation.path() + "/published/";
    QVERIFY(QDir().mkpath(localFolder));
    useWebSpace(host, localFolder);
    // A null browser, as in the local folder row, leaves the preference as the fixture set it.
    if (!browser.isNull())
        ApplicationSettings::instance().setInternetBrowser(browser);
    MainWindow window;
    QVERIFY(openSite(window));
    DialogDriver driver;

    window.findChild<QAction *>("actionVisit_website")->trigger();
    // The two browsers write to separate logs, so waiting on the expected one also shows which of
    // them was started.
    const QString log = defaultBrowser ? m_defaultBrowserLog : m_browserLog;
    QTRY_VERIFY_WITH_TIMEOUT(!readAll(log).isEmpty(), 10000);
    const QString address = readAll(log);
    QVERIFY2(address.startsWith(prefix), qPrintable(address));
    // Both rows must end on the home page. For the local folder the part between the prefix and
    // this ending holds a port that changes from run to run, so it is not compared.
    QVERIFY2(address.endsWith("/index.html"), qPrintable(address));
    QVERIFY(driver.boxes.isEmpty());
}

void tst_MainWindowPublishing::previewWithARefusingBrowserShowsTheAddress_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("said");
    const QString refusal = QStringLiteral("Running as root without --no-sandbox is not supported.");
    // Only the path is composed here. Qt Test calls this function before the test itself, which
    // writes the program at that path.
    QTest::newRow("browser refusing the user")
        << m_installation.path() + "/bin/refusing-browser" << refusal;
    QTest::newRow("browser failing without a word")
        << m_installation.path() + "/bin/silent-browser" << "silent-browser ended with the code 3.";
    // The real one, which refuses to run for root as the tests do.
    if (::geteuid() == 0 && QFileInfo(QStringLiteral("/usr/bin/chromium")).isExecutable())
        QTest::newRow("Chromium as root") << "/usr/bin/chromium" << refusal;
}

void tst_MainWindowPublishing::previewWithARefusingBrowserShowsTheAddress()
{
    QFETCH(QString, browser);
    QFETCH(QString, said);
    // The script prints its message on the error output after a bracketed log prefix and ends with
    // 1. The expected text is the part without the prefix, which is why the box is searched with
    // contains() and not compared whole.
    QVERIFY(writeStandInProgram(m_installation.path() + "/bin/refusing-browser",
                                "echo '[1:1:ERROR:zygote_host_impl_linux.cc(100)] Running as root "
                                "without --no-sandbox is not supported.' >&2\nexit 1\n"));
    // This one prints nothing and ends with 3, so the program has only the exit code to report,
    // and the row expects that number in the box.
    QVERIFY(writeStandInProgram(m_installation.path() + "/bin/silent-browser", "exit 3\n"));
    ApplicationSettings::instance().setInternetBrowser(browser);
    useWebSpace(Host::None);
    MainWindow window;
    QVERIFY(openSite(window));
    DialogDriver driver;
    driver.project = WebProject::current();

    window.findChild<QAction *>("actionTest_website")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(driver.runsEnded, 1, 60000);
    // The page is served all the same: the user is told where, and why no
    // browser shows it.
    QTRY_COMPARE_WITH_TIMEOUT(driver.boxes.size(), 1, 20000);
    const QString box = driver.boxes.first();
    QVERIFY2(box.contains(QLatin1String("Open this address in a browser: http://127.0.0.1:")),
             qPrintable(box));
    QVERIFY2(box.contains(QLatin1String("The browser said: ")) && box.contains(said),
             qPrintable(box));
    // Comparing two booleans checks both directions: the mention of root must be there when the
    // tests run as root and must be absent otherwise.
    QCOMPARE(box.contains(QLatin1String("(root)")), ::geteuid() == 0);
    const QRegularExpression served(QStringLiteral("(http://127\\.0\\.0\\.1:\\S+)"));
    const QString address = served.match(box).captured(1);
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(address)));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    delete reply;
}

void tst_MainWindowPublishing::siteProperties_data()
{
    // The field is the object name of the widget to change, and the value is its new text or a
    // comma-separated list of codes. The flags tell which resources must get a new modification
    // id. The page count is 2 when both pages of the site are rewritten.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("searchIndexRenewed");
    QTest::addColumn<bool>("messagesRenewed");
    QTest::addColumn<bool>("siteMapRenewed");
    QTest::addColumn<int>("pagesSaved");
    // The program's interface languages, which complete the site's list.
    QTest::addColumn<QStringList>("interfaceLanguages");
    QTest::addColumn<QStringList>("siteLanguages");
    // OK alone changes nothing: no page is saved again, so the next
    // publication sends none of them.
    QTest::newRow("OK alone") << QString() << QString() << false << false << false << 0
                              << QStringList() << QStringList();
    // The site, of one language, lists none: the dialog completes the list,
    // which is kept, and no page sees it.
    QTest::newRow("OK alone, list completed")
        << QString() << QString() << false << false << false << 0
        << QStringList{"fr", "en", "de"} << QStringList{"en", "fr"};
    // A new protection password renews the search index and rewrites both pages, but leaves the
    // shared messages and the site map alone. A change of languages, in the next row, touches all
    // of them.
    QTest::newRow("password") << "edit_protection_password"
                              << "secret" << true << false << false << 2 << QStringList()
                              << QStringList();
    QTest::newRow("languages") << "list_languages"
                               << "en,fr" << true << true << true << 2 << QStringList()
                               << QStringList{"en", "fr"};
}

void tst_MainWindowPublishing::siteProperties()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, searchIndexRenewed);
    QFETCH(bool, messagesRenewed);
    QFETCH(bool, siteMapRenewed);
    QFETCH(int, pagesSaved);
    QFETCH(QStringList, interfaceLanguages);
    QFETCH(QStringList, siteLanguages);
    // The list of interface languages is shared by the process. The guard refers to this copy,
    // which must be declared before it so that it is still alive when the guard runs.
    const QStringList previousLanguages = LanguageSupport::availableLanguages();
    LanguageSupport::setAvailableLanguages(interfaceLanguages);
    const auto restoreLanguages = qScopeGuard(
        [&previousLanguages] { LanguageSupport::setAvailableLanguages(previousLanguages); });
    useWebSpace(Host::Custom);
    MainWindow window;
    QVERIFY(openSite(window));
    WebProject *project = WebProject::current();
    // The site must start without a language list, or the list compared at the end could have come
    // from the file and not from the dialog.
    QVERIFY(project->languageSettings().languageCodes().isEmpty());
    GenerationResource *messages = project->globalResource("zu_common_messages.js");
    QVERIFY(messages);
    // The ids are copied before the dialog opens, together with the page bytes. Each later check
    // only asks whether an id differs from its copy, since the new value cannot be foreseen.
    const QString messagesId = messages->modificationId();
    const QString searchId = project->searchIndex()->modificationId();
    const QString siteMapId = project->siteMap()->modificationId();
    const QMap<QString, QByteArray> pagesBefore = pageFiles(siteRoot());

    DialogDriver driver;
    driver.handler = [&](QDialog *dialog) {
        if (!qobject_cast<WebSitePropertiesDlg *>(dialog))
            return false;
        // Without a field, any widget would answer to the empty name.
        if (field.isEmpty()) {
            dialog->accept();
            return true;
        }
        // A line edit and a tree are looked up under the same name, and the one of the wrong class
        // comes back null. The password row thus reaches only the edit and the languages row only
        // the tree.
        if (auto *edit = dialog->findChild<QLineEdit *>(field))
            edit->setText(value);
        if (auto *list = dialog->findChild<QTreeWidget *>(field)) {
            // The rows are replaced and not added to. Each new item is appended to the tree, which
            // owns it, and carries its code as user data in column 0: "en,fr" gives two items in
            // that order.
            list->clear();
            for (const QString &code : value.split(QLatin1Char(','))) {
                auto *item = new QTreeWidgetItem(list);
                item->setData(0, Qt::UserRole, code);
            }
        }
        dialog->accept();
        return true;
    };
    // The call returns once the dialog is closed, so the checks below need no waiting.
    window.siteProperties().editSiteProperties(QString());
    QCOMPARE(driver.dialogs, QStringList{"WebSitePropertiesDlg"});
    QCOMPARE(project->searchIndex()->modificationId() != searchId, searchIndexRenewed);
    QCOMPARE(messages->modificationId() != messagesId, messagesRenewed);
    QCOMPARE(project->siteMap()->modificationId() != siteMapId, siteMapRenewed);
    QCOMPARE(rewrittenPages(pagesBefore, pageFiles(siteRoot())), pagesSaved);
    // In the row that completes the list, the interface offers fr, en and de, and the site ends
    // with en and fr only.
    QCOMPARE(project->languageSettings().languageCodes(), siteLanguages);
}

void tst_MainWindowPublishing::stockSavesEachChangedPageOnce()
{
    useWebSpace(Host::Custom);
    MainWindow window;
    QVERIFY(openSite(window));
    WebProject *project = WebProject::current();
    // Every site has the stock script; OK in the stock manager builds it
    // again even when no row changed, and no page is saved for it.
    const GenerationResource *stockScript = project->globalResource("zu_global_market_stock.js");
    QVERIFY(stockScript);
    const QString stockId = stockScript->modificationId();
    // The spy is created after the site is open, so it counts only the saves caused by the stock
    // manager.
    QSignalSpy saved(project, &WebProject::sig_page_saved);

    DialogDriver driver;
    driver.handler = [](QDialog *dialog) {
        if (!qobject_cast<MarketStockDialog *>(dialog))
            return false;
        dialog->accept();
        return true;
    };
    window.command(WindowCommands::StockManager)->trigger();
    // The dialog was accepted before trigger() returned, so saves made on acceptance are already
    // counted. None may happen, whereas the script's id must have changed.
    QCOMPARE(saved.count(), 0);
    QVERIFY(stockScript->modificationId() != stockId);
}

void tst_MainWindowPublishing::stockEditsReachTheSavedPages()
{
    // The shop fixture's pages join the site: three products on a.wpml
    // (the second with stock per option), two on the template b.wtml.
    for (const QString &page : {QStringLiteral("a.wpml"), QStringLiteral("b.wtml")}) {
        // QFile::copy() refuses to overwrite an existing file, so a page left under the same name
        // is removed first. The copies are made before openSite() so that the project loads them
        // with its own pages.
        QFile::remove(siteRoot() + "web_pages/" + page);
        QVERIFY(QFile::copy(QFINDTESTDATA("../../market/data/shopsite/web_pages/" + page),
                            siteRoot() + "web_pages/" + page));
    }
    // The other cases keep their two-page site.
    const auto removeShopPages = qScopeGuard([this] {
        QFile::remove(siteRoot() + "web_pages/a.wpml");
        QFile::remove(siteRoot() + "web_pages/b.wtml");
    });
    useWebSpace(Host::Custom);
    MainWindow window;
    QVERIFY(openSite(window));
    WebProject *project = WebProject::current();
    const GenerationResource *stockScript = project->globalResource("zu_global_market_stock.js");
    QVERIFY(stockScript);
    const QString stockId = stockScript->modificationId();
    QSignalSpy saved(project, &WebProject::sig_page_saved);

    // Every product with a plain quantity gets 6 in stock.
    int edited = 0;
    // The driver's own timer does not fire again while it runs the stock
    // manager, so each stock editor is answered by a timer of its own.
    const auto answerEditor = [&edited] {
        // The topmost modal widget is the product's editor, which lies over the stock manager. A
        // failed check inside this lambda leaves only the lambda, though the test is still marked
        // as failed.
        auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        if (auto *simple = qobject_cast<SimpleMarketStockItemEditor *>(editor)) {
            simple->findChild<QGroupBox *>("gbEnableStock")->setChecked(true);
            simple->findChild<QSpinBox *>("sbStock")->setValue(6);
            ++edited;
            simple->accept();
        } else {
            // The editor for stock per option is cancelled. It has to be closed in any case,
            // because the click that opened it is waiting for its end.
            editor->reject();
        }
    };
    DialogDriver driver;
    driver.handler = [&answerEditor](QDialog *dialog) {
        auto *stock = qobject_cast<MarketStockDialog *>(dialog);
        if (!stock)
            return false;
        auto *view = stock->findChild<QTreeView *>("tvItems");
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            view->setCurrentIndex(view->model()->index(row, 2));
            // The timer must be set before the click: click() does not return until the editor is
            // closed, and the timer fires inside the editor's own event loop. Set afterwards, it
            // would come too late and the loop would wait for an answer.
            QTimer::singleShot(0, answerEditor);
            stock->findChild<StylizedButton *>("tbEdit")->click();
        }
        stock->accept();
        return true;
    };
    window.command(WindowCommands::StockManager)->trigger();
    QCOMPARE(edited, 4);
    // Two products were changed on each of the two pages, yet each page may be saved only once: 4
    // edits, 2 saves.
    QCOMPARE(saved.count(), 2);
    // The signal's first argument is the page's file name. The names are sorted because the order
    // of the saves is not part of what is checked.
    QStringList pages{saved.at(0).at(0).toString(), saved.at(1).at(0).toString()};
    pages.sort();
    QCOMPARE(pages, (QStringList{"a.wpml", "b.wtml"}));
    QVERIFY(stockScript->modificationId() != stockId);
    for (const QString &page : {QStringLiteral("a.wpml"), QStringLiteral("b.wtml")}) {
        const QString text = QString::fromUtf8(TestFiles::readText(siteRoot() + "web_pages/" + page));
        // Each page has two products with a plain quantity: on a.wpml the second of three was
        // cancelled, and b.wtml has just two. Both files must therefore contain the new value
        // twice.
        QCOMPARE(text.count(QStringLiteral("<info_quantity val=\"6\"/>")), 2);
    }

    // A preview generated now publishes the new quantities.
    QTemporaryDir preview;
    QVERIFY(preview.isValid());
    {
        // The two generation steps run in this order on one object, and the block ends its life
        // before the generated file is read.
        GenerationRun run(project, preview.path() + QLatin1Char('/'), true);
        run.generation.generate_1();
        QVERIFY(run.generation.generate_2());
    }
    const QString stockFile =
        QString::fromUtf8(TestFiles::readText(preview.path() + "/zu_global_market_stock.js"));
    // The script gathers the stock of the whole site, so the two products of each page add up to 4
    // entries with the new quantity.
    QCOMPARE(stockFile.count(QStringLiteral("\"q\":\"6\"}")), 4);
}

void tst_MainWindowPublishing::themeEditor_data()
{
    QTest::addColumn<bool>("siteOpen");
    QTest::addColumn<bool>("accept");
    // Gives both the expected return value of editTheme() and whether the settings script, the
    // style sheet and the pages are renewed.
    QTest::addColumn<bool>("changed");
    // Accepted unchanged, the theme is still built and sent again.
    QTest::newRow("accepted") << true << true << true;
    QTest::newRow("cancelled") << true << false << false;
    QTest::newRow("no site") << false << true << false;
}

void tst_MainWindowPublishing::themeEditor()
{
    QFETCH(bool, siteOpen);
    QFETCH(bool, accept);
    QFETCH(bool, changed);
    useWebSpace(Host::Custom);
    MainWindow window;
    if (siteOpen)
        QVERIFY(openSite(window));
    DialogDriver driver;
    QString title;
    driver.handler = [&](QDialog *dialog) {
        if (!qobject_cast<WebThemeEditor *>(dialog))
            return false;
        title = dialog->windowTitle();
        accept ? dialog->accept() : dialog->reject();
        return true;
    };
    WebProject *project = WebProject::current();
    GenerationResource *settings = project->globalResource("zu_site_global_settings.js");
    GenerationResource *style = project->globalResource("zu_global_style.css");
    // Without a site these resources may not exist, so their ids are read only if they do. The
    // checks further down use the pointers directly because the row without a site has returned by
    // then.
    const QString settingsId = settings ? settings->modificationId() : QString();
    const QString styleId = style ? style->modificationId() : QString();
    const QMap<QString, QByteArray> pagesBefore = pageFiles(siteRoot());

    // The action gets a text that the program does not use itself. Finding it again as the
    // editor's title shows that the title is taken from the action and not from a fixed string.
    window.findChild<QAction *>("actionThemeEditor")->setText(QStringLiteral("Colour harmony"));
    const bool result = window.themes().editTheme();
    QCOMPARE(result, changed);
    // Without a site, the editor must not even open: editTheme() has returned false and the driver
    // saw no dialog.
    if (!siteOpen) {
        QVERIFY(driver.dialogs.isEmpty());
        return;
    }
    QCOMPARE(title, QStringLiteral("Colour harmony"));
    QCOMPARE(settings->modificationId() != settingsId, changed);
    QCOMPARE(style->modificationId() != styleId, changed);
    // An accepted theme rewrites both pages of the site, even though nothing was changed in the
    // editor; a cancelled one leaves their bytes as they were.
    QCOMPARE(rewrittenPages(pagesBefore, pageFiles(siteRoot())), changed ? 2 : 0);
}

void tst_MainWindowPublishing::blogCommentsWithoutSiteRunsTheHostCheck_data()
{
    QTest::addColumn<Host>("host");
    QTest::addColumn<int>("warnings");
    QTest::newRow("no host") << Host::None << 1;
    QTest::newRow("custom") << Host::Custom << 0;
}

void tst_MainWindowPublishing::blogCommentsWithoutSiteRunsTheHostCheck()
{
    QFETCH(Host, host);
    QFETCH(int, warnings);
    useWebSpace(host);
    PublishedUrlCatcher catcher;
    // From here on, http addresses opened through QDesktopServices go to the catcher's open() slot
    // and not to a browser. The handler must be in place before the action is triggered; cleanup()
    // takes it away.
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    MainWindow window;
    DialogDriver driver;
    window.findChild<QAction *>("actionBlogs_comment_management")->trigger();
    QCOMPARE(driver.boxes.size(), warnings);
    // This holds for both rows: even when the host passes the check, no address is opened while
    // there is no site.
    QVERIFY(catcher.urls.isEmpty());
}

void tst_MainWindowPublishing::webSpaceManagerRemovesTheSiteGroupOnly()
{
    const QString localFolder = m_installation.path() + "/managed/";
    QDir(localFolder).removeRecursively();
    QVERIFY(QDir().mkpath(localFolder));
    useWebSpace(Host::LocalFolder, localFolder);
    MainWindow window;
    QVERIFY(openSite(window));
    // The driver answers message boxes with Yes, which the confirmation of the deletion needs.
    DialogDriver driver(QDialogButtonBox::Yes);
    driver.project = WebProject::current();
    window.findChild<QAction *>("actionPublish_Website")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(driver.runsEnded, 1, 60000);
    // The user's own files beside the published site.
    QVERIFY(TestFiles::writeText(localFolder + "photo.jpg", "mine"));
    QVERIFY(TestFiles::writeText(localFolder + "notes.txt", "mine"));
    // Hidden and system files are listed too, so that a deletion or a leftover among them is
    // noticed. The list holds the user's two files as well as the published ones.
    const QStringList published =
        QDir(localFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);

    QStringList groupMembers;
    QStringList rowsAfter;
    // Follows the dialog through the driver's turns: 0 waits for the site's group, 1 means that
    // its deletion was asked for, 2 that the group is gone, and 3 that the list had rows but no
    // group. Only 2 passes the check at the end.
    int step = 0;
    driver.handler = [&](QDialog *dialog) {
        auto *manager = qobject_cast<WebSpaceManagementDialog *>(dialog);
        if (!manager)
            return false;
        auto *view = manager->findChild<WebSpaceManagementTreeView *>("list_widget_box");
        // The list is filled and emptied while the dialog works. Until it is idle and has rows,
        // the handler does nothing but claim the dialog, so that the driver neither closes it nor
        // answers it, and looks again at its next turn.
        if (manager->isBusy() || view->topLevelItemCount() == 0)
            return true;
        // The row is looked up afresh at each turn and never kept between turns, since the list
        // can be rebuilt after the deletion.
        WebSpaceManagementTreeItem *group = nullptr;
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            auto *row = static_cast<WebSpaceManagementTreeItem *>(view->topLevelItem(i));
            if (row->isGroup())
                group = row;
        }
        if (step == 0 && group) {
            for (const UrlInfo &member : group->groupMembers())
                groupMembers << member.name();
            view->clearSelection();
            group->setSelected(true);
            // Set before the key is pressed, so that the next turn does not ask for the deletion
            // again. While the group is still shown at step 1, none of the branches applies and
            // the handler just waits.
            step = 1;
            // Pressed once the driver's turn has ended, so that it answers
            // the confirmation with Yes.
            QTimer::singleShot(0, view, [view] { QTest::keyClick(view, Qt::Key_Delete); });
        } else if (step == 1 && !group) {
            for (int i = 0; i < view->topLevelItemCount(); ++i)
                rowsAfter << view->topLevelItem(i)->text(1);
            step = 2;
            manager->reject();
        } else if (step == 0) {
            // Rows without a group mean that there is nothing to delete. The dialog is closed all
            // the same, as the trigger below would otherwise never return, and step 3 makes the
            // case fail.
            step = 3;
            manager->reject();
        }
        return true;
    };
    // Blocks until the handler closes the manager, so all the values it collected are complete on
    // the next line.
    window.findChild<QAction *>("actionWeb_space_management")->trigger();
    QCOMPARE(step, 2);
    // A group of several files is needed: with none or one, the deletion of a group as a whole
    // would not be shown.
    QVERIFY(groupMembers.size() >= 2);
    QVERIFY(!groupMembers.contains("photo.jpg"));
    QVERIFY(rowsAfter.contains("photo.jpg"));
    QVERIFY(rowsAfter.contains("notes.txt"));
    QCOMPARE(TestFiles::readText(localFolder + "photo.jpg"), QByteArray("mine"));
    QCOMPARE(TestFiles::readText(localFolder + "notes.txt"), QByteArray("mine"));
    // What must remain is the earlier listing without the group's members. If it held index.html,
    // notes.txt, photo.jpg and sitemap.xml and the group was index.html and sitemap.xml, then
    // notes.txt and photo.jpg are left. Both listings are sorted by name, so they can be compared
    // directly.
    QStringList expected = published;
    for (const QString &name : qAsConst(groupMembers))
        expected.removeAll(name);
    QCOMPARE(QDir(localFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             expected);
}

QUILLORA_TEST_MAIN(tst_MainWindowPublishing)
#include "tst_mainwindowpublishing.moc"
