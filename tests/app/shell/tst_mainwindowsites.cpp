/*
 * Opens, replaces and switches sites in a real MainWindow, and checks the titles, the insertion
 * menu, the tool bar and the keys typed into the window. Sites are made on disk, opened through
 * window.sites() or asked for by index through window.webSpaces(), then read back from
 * WebProject::current() and from the folder. Opening and creating can raise modal dialogs, so a
 * watcher answers them from a callback while the call is still running and records what it saw.
 * The current web space is shared by the whole process, which is why it is forgotten before every
 * test.
 */
#include "app/dialogs/sitepropertiesactions.h"
#include "app/shell/sitesession.h"
#include "generation/recordskeyfile.h"
#include "model/settings/applicationsettings.h"
#include "core/theme/colorpalette.h"
#include "app/settings/webspaceactions.h"
#include "editor/framework/componentinsertionactions.h"
#include "app/shell/mainwindow.h"
#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "components/text/richtextconversion.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "components/text/windowstextedit.h"
#include "editor/panels/layermanagerwidget.h"
#include "model/settings/usersettings.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/currentwebspace.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "core/values/multilanguagesupportsetting.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/resources/webspacedescriptor.h"
#include "model/publication/customconnexionsettings.h"
#include "support/messageboxanswerer.h"
#include "support/mainwindowsitesfixture.h"
#include "support/generationrun.h"
#include "support/modaldialogwatcher.h"
#include "editor/panels/texteditor.h"
#include "editor/panels/texteditordialog.h"
#include "model/search/searchindexresource.h"
#include "generation/serveraccessfile.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>
#include <QUndoStack>
#include <QTreeWidget>
#include <QGroupBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Drops the entries of the loading dialog, which say nothing about the questions put to the user.
// The order of the others is kept, because the tests compare it.
QStringList withoutLoader(const QStringList &seen)
{
    QStringList dialogs;
    for (const QString &entry : seen) {
        if (!entry.startsWith("ProjectLoaderDialog"))
            dialogs << entry;
    }
    return dialogs;
}

// The page and template files of a site folder.
QStringList sitePageFiles(const QString &root)
{
    // Sorted by name, so the result can be compared with a fixed list. Pages set aside under a
    // $corrupted_ name keep their extension and are listed as well; a missing folder gives an
    // empty list.
    return QDir(root + "web_pages").entryList({"*.wpml", "*.wtml"}, QDir::Files, QDir::Name);
}

// Leaves out separators and entries that open a sub menu. What remains can be triggered, and stays
// in menu order.
QList<QAction *> componentEntries(const QList<QAction *> &actions)
{
    QList<QAction *> entries;
    for (QAction *action : actions) {
        if (!action->isSeparator() && !action->menu())
            entries << action;
    }
    return entries;
}

// Stricter than componentEntries(): an entry must also carry a class name in its data to count.
int componentActions(const QList<QAction *> &actions)
{
    int count = 0;
    // The whole condition is a bool, so each action adds either 0 or 1.
    for (QAction *action : actions)
        count += !action->isSeparator() && !action->menu() && !action->data().toString().isEmpty();
    return count;
}

} // namespace

// The main window's sites: opened, made from a model, switched among the
// web space's; its insertion menu and tool bar.
class tst_MainWindowSites : public QObject, public MainWindowSitesFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loadProject_data();
    void loadProject();
    void newProject_data();
    void newProject();
    void newProjectWritesNothingOutside();
    void missingWebFontsText();
    void loadProjectTakesTheSitePalette();

    void title();
    void changeWebSiteClampsTheIndex_data();
    void changeWebSiteClampsTheIndex();
    void choosingTheOpenSiteAgainLoadsNothing();

    void insertionMenuOutsideADevelopmentTree();
    void refillReusesTheActions();
    void everyEntryIsTranslated();
    void everyMenuHasItsOwnAltLetter();
    void toolBarButtonsTakeTheModuleLabels();
    void menuAndToolBarPushTheSameUndoText();
    void actionWithoutClassInsertsNothing();

    void typedAccessCodeOpensTheExtendedEditor_data();
    void typedAccessCodeOpensTheExtendedEditor();
    void toolBarFilterConsumesNothing();

private:
    // The first site of the web space Bakery in use, made afresh with the
    // one page "shop.wpml"; its folder, empty where it could not be chosen.
    QString freshShopSite();
};

void tst_MainWindowSites::initTestCase()
{
    enterInstallation();
}

void tst_MainWindowSites::cleanupTestCase()
{
    leaveInstallation();
}

void tst_MainWindowSites::init()
{
    // Runs before every data row too, so a web space assigned by one test, such as the Bakery with
    // three sites, is not current in the next.
    forgetWebSpace();
}

// Each row describes a site folder, how its dialogs are answered and what must be left. An answer
// of 0 leaves all dialogs to the watcher, Ok accepts the model chooser, and Yes or Cancel is
// clicked on message boxes that have such a button. questions lists the expected dialogs in order,
// and filesAfter is the sorted list from sitePageFiles().
void tst_MainWindowSites::loadProject_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("filesAfter");

    const QStringList none;
    // Beginnings only: loadProject() matches them with startsWith(), so the rest of a dialog's
    // text may vary.
    const QString confirm = "StylizedMessageBox: Create the web site from this model?";
    const QString unread = "StylizedMessageBox: These pages of the site could not be read.";
    const QString chooser = "WebSiteChooserDlg: Create a new web site";
    // The home page gone.wpml is not among the files, so the first page by name is opened:
    // about.wpml comes before news.wpml, although it was listed second. The template frame.wtml is
    // not a candidate.
    QTest::newRow("home page missing: first page of the list")
        << QStringList{"news.wpml", "about.wpml", "frame.wtml"} << "gone.wpml" << 0 << true
        << "about.wpml" << none << QStringList{"about.wpml", "frame.wtml", "news.wpml"};
    // The unreadable site file is set aside and the user is told so.
    QTest::newRow("unreadable project file with pages")
        << QStringList{"index.wpml"} << "unreadable" << 0 << true << "index.wpml"
        << QStringList{"StylizedMessageBox: The site file "}
        << QStringList{"index.wpml"};
    QTest::newRow("no project file, with pages")
        << QStringList{"shop.wpml"} << "" << 0 << true << "shop.wpml" << none
        << QStringList{"shop.wpml"};
    // With neither pages nor templates there is nothing to lose, so no confirmation is asked. Even
    // a cancelled chooser ends with an open site holding index.wpml.
    QTest::newRow("no pages, no templates: chooser without question, Cancel gives empty")
        << QStringList{} << "index.wpml" << 0 << true << "index.wpml" << QStringList{chooser}
        << QStringList{"index.wpml"};
    QTest::newRow("no pages, no templates: chosen model")
        << QStringList{} << "index.wpml" << int(QDialogButtonBox::Ok) << true << "index.wpml"
        << QStringList{chooser} << QStringList{"index.wpml"};
    // A template alone is already content worth a question. Refusing leaves frame.wtml in place
    // and the site closed, unlike the cancelled chooser above, which still gives an open site.
    QTest::newRow("templates only: question, Cancel keeps them")
        << QStringList{"frame.wtml"} << "index.wpml" << int(QDialogButtonBox::Cancel) << false
        << "" << QStringList{confirm} << QStringList{"frame.wtml"};
    QTest::newRow("templates only: question, closed keeps them")
        << QStringList{"frame.wtml"} << "index.wpml" << 0 << false << ""
        << QStringList{confirm} << QStringList{"frame.wtml"};
    // An unreadable page is set aside, not deleted without a word: the
    // owner is told which and why.
    QTest::newRow("unreadable page only: question, Cancel keeps it")
        << QStringList{"broken.wpml"} << "index.wpml" << int(QDialogButtonBox::Cancel) << false
        << "" << QStringList{unread, confirm} << QStringList{"$corrupted_broken.wpml"};
    // The opening reads pages until one reads and leaves the rest to the
    // loader: an unreadable page is set aside by whichever reads it.
    QTest::newRow("unreadable first page, readable next: opens it")
        << QStringList{"broken.wpml", "index.wpml"} << "index.wpml" << 0 << true << "index.wpml"
        << QStringList{unread} << QStringList{"$corrupted_broken.wpml", "index.wpml"};
    QTest::newRow("readable first page, unreadable next: set aside by the loader")
        << QStringList{"about.wpml", "broken.wpml"} << "about.wpml" << 0 << true << "about.wpml"
        << QStringList{unread} << QStringList{"$corrupted_broken.wpml", "about.wpml"};
    // A link that leads out of the site is left as it is, and said so.
    QTest::newRow("page linked out of the site: told, the others open")
        << QStringList{"index.wpml", "linked.wpml"} << "index.wpml" << 0 << true << "index.wpml"
        << QStringList{unread} << QStringList{"index.wpml", "linked.wpml"};
    // What it holds lies elsewhere: no model ever replaces it.
    QTest::newRow("pages folder linked out of the site: told, not opened")
        << QStringList{"web_pages linked out"} << "index.wpml" << int(QDialogButtonBox::Yes)
        << false << "" << QStringList{unread} << QStringList{"index.wpml"};
    // The one row that meets both the question and the chooser. Yes answers the first; for the
    // chooser the callback returns false, so the watcher deals with it. index.wpml ends up in the
    // folder and frame.wtml is gone.
    QTest::newRow("templates only: question, Yes fills from the model")
        << QStringList{"frame.wtml"} << "index.wpml" << int(QDialogButtonBox::Yes) << true
        << "index.wpml" << QStringList{confirm, chooser} << QStringList{"index.wpml"};
}

void tst_MainWindowSites::loadProject()
{
    QFETCH(QStringList, files);
    QFETCH(QString, projectFile);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(QString, page);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, filesAfter);

    // The counter goes up before it is used and becomes part of the path, so each row has a folder
    // of its own and finds no files of an earlier one.
    const QString root = makeSwitchedSite(
        m_installation.filePath(QStringLiteral("sites/%1/").arg(++m_siteCounter)), files,
        projectFile);
    MainWindow window;
    // The callback returns true when it has dealt with the dialog and false to leave it to the
    // watcher. It copies answer, so it does not depend on the life of that local.
    ModalDialogWatcher *watcher = watch(&window, [answer](QWidget *dialog, const QString &) {
        if (answer == QDialogButtonBox::Ok && dialog->inherits("WebSiteChooserDlg")) {
            static_cast<QDialog *>(dialog)->accept();
            return true;
        }
        // The cast gives nullptr for a dialog that is no message box, such as the chooser in the
        // rows answered with Yes or Cancel.
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box || !answer || answer == QDialogButtonBox::Ok)
            return false;
        // A box that only tells is closed as any other.
        QAbstractButton *button =
            box->buttonBox()->button(QDialogButtonBox::StandardButton(answer));
        // The row with the linked pages folder comes here: its answer is Yes, but the box only
        // informs and has no such button, so button() gives nullptr.
        if (!button)
            return false;
        button->click();
        return true;
    });

    // The dialogs are answered while open() runs, so the watcher's list can be read as soon as it
    // returns.
    QCOMPARE(window.sites().open(root, false, false), opened);
    // Each dialog seen begins with the expected class and text.
    const QStringList seen = withoutLoader(watcher->seen());
    // The sizes are compared first because the loop below uses one index for both lists. A
    // mismatch prints all the dialogs seen.
    QVERIFY2(seen.size() == questions.size(), qPrintable(seen.join(QLatin1String(" | "))));
    for (int i = 0; i < seen.size(); ++i)
        QVERIFY2(seen.at(i).startsWith(questions.at(i)), qPrintable(seen.at(i)));
    WebProject *project = WebProject::current();
    QCOMPARE(project->isOpen(), opened);
    QCOMPARE(project->currentPageName(), page);
    // The menu bar follows the project: a site that was not opened leaves it disabled.
    QCOMPARE(window.menuBar()->isEnabled(), opened);
    QCOMPARE(sitePageFiles(root), filesAfter);
}

QString tst_MainWindowSites::freshShopSite()
{
    CurrentWebSpace &current = CurrentWebSpace::instance();
    // The web space has to be assigned before a site can be selected in it, and a failed
    // assignment skips the selection. Site indices start at 0 while the folders are numbered from
    // 1, so index 0 is web_sites/site_1/.
    if (!current.assign("Bakery", webSpace(1)) || !current.selectSite(0))
        return QString();
    const QString root = current.folder() + "web_sites/site_1/";
    // The folder is the same at every call, so what an earlier row left there, such as index.wpml
    // after Yes, has to go first.
    QDir(root).removeRecursively();
    makeSwitchedSite(root, {"shop.wpml"}, "shop.wpml");
    return root;
}

// chosen tells whether the model chooser is accepted, answer how the question after it is left,
// and replaced whether the model takes the place of the site. Only Yes replaces; Cancel, Escape
// and closing the box all count as a refusal.
void tst_MainWindowSites::newProject_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("chooser cancelled") << false << "" << false;
    QTest::newRow("Cancel") << true << "Cancel" << false;
    QTest::newRow("Escape") << true << "Escape" << false;
    QTest::newRow("closed") << true << "close" << false;
    QTest::newRow("Yes") << true << "Yes" << true;
}

void tst_MainWindowSites::newProject()
{
    QFETCH(bool, chosen);
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    const QString root = freshShopSite();
    QVERIFY(!root.isEmpty());

    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));
    WebProject *project = WebProject::current();
    project->setShopInstallName("boutique");
    // One token belongs to the installed shop and one to another name, so losing the second would
    // be noticed as well.
    project->setShopSecurityTokens({{"boutique", "token-1"}, {"other", "token-2"}});
    // Read before the replacement, to be compared afterwards with the key of the open project and
    // with that of a project loaded from disk.
    const QString key = RecordsKeyFile::of(*project)->key();
    QVERIFY(RecordsKeyFile::isKey(key));
    // Puts the shop's name and tokens into the site file before createSite() runs, so the
    // replacement starts from a site that already has them on disk.
    QVERIFY(project->save());

    ModalDialogWatcher *watcher =
        watch(&window, [chosen, answer](QWidget *dialog, const QString &) {
            if (dialog->inherits("WebSiteChooserDlg")) {
                if (!chosen)
                    return false;
                static_cast<QDialog *>(dialog)->accept();
                return true;
            }
            // Three ways to leave the question: a key press, closing the window, or a click on the
            // button of that name. For a click, the result of clickButton() becomes the callback's
            // own.
            if (answer == QLatin1String("Escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (answer == QLatin1String("close"))
                dialog->close();
            else
                return ModalDialogWatcher::clickButton(dialog, answer);
            return true;
        });
    window.sites().createSite();

    QStringList expected{"WebSiteChooserDlg: Create a new web site"};
    if (chosen)
        expected << "StylizedMessageBox: Create the web site from this model?";
    QCOMPARE(withoutLoader(watcher->seen()), expected);
    // A refusal must leave shop.wpml untouched, and a replacement must leave only the model's
    // index.wpml, with no page of the old site beside it.
    QCOMPARE(sitePageFiles(root),
             replaced ? QStringList{"index.wpml"} : QStringList{"shop.wpml"});
    QVERIFY(project->isOpen());
    QCOMPARE(project->currentPageName(),
             replaced ? QStringLiteral("index.wpml") : QStringLiteral("shop.wpml"));
    // The shop belongs to the site, whatever its content.
    QCOMPARE(project->shopInstallName(), QStringLiteral("boutique"));
    QCOMPARE(project->shopSecurityTokens(),
             (QMap<QString, QString>{{"boutique", "token-1"}, {"other", "token-2"}}));
    // ...and its project file keeps them.
    WebProject stored;
    // A second project object reads the same folder, so the values compared come from the file and
    // not from the memory of the open project.
    QVERIFY(stored.load(root, false));
    QCOMPARE(stored.shopInstallName(), QStringLiteral("boutique"));
    QCOMPARE(stored.shopSecurityTokens(), project->shopSecurityTokens());
    // So does the records key, which names what the site's scripts keep
    // on the server.
    QCOMPARE(RecordsKeyFile::of(*project)->key(), key);
    QCOMPARE(RecordsKeyFile::of(stored)->key(), key);
    stored.close(0);
}

// A site replaced by a model is written inside its folder only: its site
// file a link to a file of the owner's elsewhere (a site copied, or shared
// with another account), the model's site file is not written through it,
// and the owner hears which file could not be copied and why.
void tst_MainWindowSites::newProjectWritesNothingOutside()
{
    const QString root = freshShopSite();
    QVERIFY(!root.isEmpty());
    // The next tests find no link for the site's file.
    const auto removeLink = qScopeGuard([root] { QFile::remove(root + "web_project.xml"); });
    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));

    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.xml");
    QVERIFY(TestFiles::writeText(victim, "the owner's own"));
    // The link takes the place of the site file only once the site is open. Opening thus meets a
    // regular file, and the replacement alone has to deal with the link.
    QVERIFY(QFile::remove(root + "web_project.xml"));
    QVERIFY(QFile::link(victim, root + "web_project.xml"));

    QString told;
    ModalDialogWatcher *watcher = watch(&window, [&told](QWidget *dialog, const QString &description) {
        if (dialog->inherits("WebSiteChooserDlg")) {
            static_cast<QDialog *>(dialog)->accept();
            return true;
        }
        // Keeps the report's text as the box passes by, since the box is closed just after.
        if (description.contains("These files of the model could not be copied into the site"))
            told = description;
        // OK is tried only where no Yes button could be clicked, so questions are accepted and
        // boxes that merely inform are closed.
        return ModalDialogWatcher::clickButton(dialog, "Yes") || ModalDialogWatcher::clickButton(dialog, "OK");
    });
    window.sites().createSite();

    QCOMPARE(TestFiles::readText(victim), QByteArray("the owner's own"));
    // The message has to name the file by its path inside the site and give the reason. On failure
    // the list of dialogs seen is printed, which shows whether the box came up at all.
    QVERIFY2(told.contains(root + "web_project.xml") && told.contains("leads out of the site's folder"),
             qPrintable(watcher->seen().join('\n') + '\n' + told));
    // The rest of the model is there.
    QCOMPARE(sitePageFiles(root), QStringList{"index.wpml"});
}

void tst_MainWindowSites::missingWebFontsText()
{
    const QString text = SiteSession::missingWebFontsText({"Lobster", "Open Sans"});
    QVERIFY2(text.endsWith(":\n\nLobster\nOpen Sans"), qPrintable(text));
    QVERIFY(text.contains("install"));
    // The ending checked above holds three of the four line breaks: two before the list and one
    // between the names. Exactly one more therefore lies in the text ahead of it.
    QCOMPARE(text.count('\n'), 4);
}

void tst_MainWindowSites::loadProjectTakesTheSitePalette()
{
    MainWindow window;
    const QString root = openSite(window);
    QVERIFY(!root.isEmpty());
    // A site without theme colours receives the default ones.
    auto *settings = dynamic_cast<SiteGlobalSettingsResource *>(
        WebProject::current()->globalSettingsContainer());
    QVERIFY(settings);
    QVERIFY(settings->harmony().mPalette.count() > 0);
    QVERIFY(settings->harmony().mPalette == ColorPalette::global());

    // A site's own colours become the ones the editors offer.
    ColorPalette own;
    // Two colours of the site's own, so that this palette differs from the default one received
    // above.
    own.setColors({QColor("#102030"), QColor("#a0b0c0")});
    settings->setPalette(own);
    QVERIFY(WebProject::current()->save());
    // Emptied so that the last comparison can only succeed if opening the site sets the global
    // palette again.
    ColorPalette::setGlobal(ColorPalette());
    QVERIFY(window.sites().open(root, false, false));
    QVERIFY(ColorPalette::global() == own);
}

void tst_MainWindowSites::title()
{
    MainWindow window;
    CurrentWebSpace &current = CurrentWebSpace::instance();
    QVERIFY(current.assign("Bakery", webSpace(3)));
    QVERIFY(current.selectSite(2));
    window.updateWindowTitle();
    // The marker at the front is where Qt shows that a window is modified. Titles count sites from
    // 1, so index 2 reads as site 3.
    QCOMPARE(window.windowTitle(), QStringLiteral("[*]Maker site n°3 ( Bakery )"));
    QCOMPARE(window.pagesDock()->windowTitle(), QStringLiteral("Site N°3 ( Bakery )"));
    // Qt gives a dock's toggle action the dock's window title, so this fixed text has to hold
    // although the title has just changed.
    QCOMPARE(window.pagesDock()->toggleViewAction()->text(), QStringLiteral("Pages panel"));

    // No site selected: the application name alone, the web space on the dock.
    QVERIFY(!current.selectSite(7));
    // The refused index 7 also clears the earlier choice: the title falls back to the bare name
    // instead of staying at site 3.
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("Maker"));
    QCOMPARE(window.pagesDock()->windowTitle(), QStringLiteral("Bakery"));

    // After a close, only the modified mark and the application name.
    QVERIFY(!openSite(window).isEmpty());
    QVERIFY(window.sites().close());
    QCOMPARE(window.windowTitle(), QStringLiteral("[*]Maker"));
    QCOMPARE(window.pagesDock()->windowTitle(), QString());
}

// Three sites make 0 to 2 the valid indices. Anything outside becomes 0, also when it is too
// large: 3 and 40 do not end at the last site.
void tst_MainWindowSites::changeWebSiteClampsTheIndex_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("chosen");
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("site count") << 3 << 0;
    QTest::newRow("beyond") << 40 << 0;
    QTest::newRow("last") << 2 << 2;
    QTest::newRow("second") << 1 << 1;
}

void tst_MainWindowSites::changeWebSiteClampsTheIndex()
{
    QFETCH(int, asked);
    QFETCH(int, chosen);
    CurrentWebSpace &current = CurrentWebSpace::instance();
    QVERIFY(current.assign("Bakery", webSpace(3)));
    // Each site has a page named after its own number, so the name of the open page alone tells
    // which site was loaded.
    for (int n = 1; n <= 3; ++n)
        makeSwitchedSite(current.folder() + QStringLiteral("web_sites/site_%1/").arg(n),
                 {QStringLiteral("page%1.wpml").arg(n)}, QStringLiteral("page%1.wpml").arg(n));

    MainWindow window;
    window.webSpaces().changeSite(asked);
    // changeSite() only notes the request, and the switch follows from the event loop. Asked for
    // 40, the pending index is 0 right after the call; later the site number becomes 0 and
    // page1.wpml is open.
    QCOMPARE(window.findChild<WebSpaceActions *>()->pendingSiteIndex(), chosen);
    QVERIFY(window.findChild<WebSpaceActions *>()->isSiteChangePending());
    QTRY_COMPARE(current.siteNumber(), chosen);
    QTRY_COMPARE(WebProject::current()->currentPageName(),
                 QStringLiteral("page%1.wpml").arg(chosen + 1));
    // The settings remember the index after clamping, not the one asked for.
    QCOMPARE(ApplicationSettings::instance().userSettings("Bakery", false)->recentWebsiteIndex(),
             chosen);
    QCOMPARE(window.windowTitle(),
             QStringLiteral("[*]Maker site n°%1 ( Bakery )").arg(chosen + 1));
    QVERIFY(window.findChild<QAction *>("actionVisit_website")->toolTip().contains("http://bakery.example/"));
}

void tst_MainWindowSites::choosingTheOpenSiteAgainLoadsNothing()
{
    CurrentWebSpace &current = CurrentWebSpace::instance();
    QVERIFY(current.assign("Bakery", webSpace(2)));
    for (int n = 1; n <= 2; ++n)
        makeSwitchedSite(current.folder() + QStringLiteral("web_sites/site_%1/").arg(n), {"index.wpml"},
                 "index.wpml");
    MainWindow window;
    // The project object is taken once and stays the same across the switches, so a single spy
    // counts all the loads.
    QSignalSpy loaded(WebProject::current(), &WebProject::sig_project_loaded);
    window.webSpaces().changeSite(1);
    // The first switch has to be complete before the same site is asked for again, since the next
    // check is about a site that is already open.
    QTRY_COMPARE(loaded.count(), 1);
    window.webSpaces().changeSite(1);
    QVERIFY(!window.findChild<WebSpaceActions *>()->isSiteChangePending());
    // Several requests before the switch: only the last one counts.
    window.webSpaces().changeSite(0);
    window.webSpaces().changeSite(1);
    window.webSpaces().changeSite(0);
    QTRY_COMPARE(current.siteNumber(), 0);
    // The three requests were made without a return to the event loop, so they end in one switch
    // to the last index. The count goes from 1 to 2, not to 4.
    QTRY_COMPARE(loaded.count(), 2);
    // The count has already reached 2; the pause gives a wrong further load the time to show.
    QTest::qWait(50);
    QCOMPARE(loaded.count(), 2);
}

void tst_MainWindowSites::insertionMenuOutsideADevelopmentTree()
{
    MainWindow window;
    QMenu *menu = window.ui->menuInsertion;
    window.findChild<ComponentInsertionActions *>()->fillMenu(menu, &window.mActions);
    const QList<QAction *> entries = menu->actions();
    // These 17 entries of the menu itself and the 2 of the sub menu make up the 19 actions of the
    // group checked at the end.
    QCOMPARE(componentActions(entries), 17);
    int separators = 0;
    QMenu *subMenu = nullptr;
    for (QAction *action : entries) {
        separators += action->isSeparator();
        if (action->menu())
            subMenu = action->menu();
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        // The shop's components must not appear among these entries, which agrees with the empty
        // shop menu checked last.
        QVERIFY(!action->data().toString().startsWith("TrelmDataPrestaShop"));
        QVERIFY(action->data().toString() != QLatin1String("TrelmDataContactForm5"));
    }
    QCOMPARE(separators, 4);
    QVERIFY(subMenu);
    QCOMPARE(subMenu->title(), QStringLiteral("ZU3 Components"));
    QCOMPARE(subMenu->actions().size(), 2);
    QCOMPARE(subMenu->actions().at(0)->data().toString(), QStringLiteral("TrelmDataForm"));
    QCOMPARE(subMenu->actions().at(1)->data().toString(), QStringLiteral("TrelmDataVideo"));
    QCOMPARE(entries.first()->data().toString(), QStringLiteral("TrelmDataImage"));
    QVERIFY(entries.at(7)->isSeparator());
    QCOMPARE(window.mActions.group("components_class_v3").size(), 19);
    QVERIFY(window.findChild<ComponentInsertionActions *>()->shopMenu()->actions().isEmpty());
}

void tst_MainWindowSites::refillReusesTheActions()
{
    MainWindow window;
    QMenu *menu = window.ui->menuInsertion;
    window.findChild<ComponentInsertionActions *>()->fillMenu(menu, &window.mActions);
    // Lists of pointers: the refill has to give back the very same QAction objects, not new ones
    // with equal texts.
    const QList<QAction *> first = window.mActions.group("components_class_v3");
    const QList<QAction *> firstEntries = componentEntries(menu->actions());
    const int firstSize = menu->actions().size();
    window.findChild<ComponentInsertionActions *>()->fillMenu(menu, &window.mActions);
    QCOMPARE(window.mActions.group("components_class_v3"), first);
    QCOMPARE(menu->actions().size(), firstSize);
    // Separators and sub menus are left out of this comparison; for them only the total number of
    // entries is checked.
    QCOMPARE(componentEntries(menu->actions()), firstEntries);
    // One connection per action: a trigger inserts one component.
    QVERIFY(!openSite(window).isEmpty());
    // The undo stack belongs to the scene of the open page, so a site has to be open before it is
    // fetched.
    QUndoStack &undo = *window.view()->scene()->undoStack();
    const int before = undo.count();
    window.mActions.action("TrelmDataImage")->trigger();
    // If the second fill had connected the action again, one trigger would push two commands and
    // give before + 2.
    QCOMPARE(undo.count(), before + 1);
}

void tst_MainWindowSites::everyEntryIsTranslated()
{
    MainWindow window;
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    for (QAction *action : window.mActions.group("components_class_v3")) {
        QVERIFY2(!action->text().contains("untranslated"), qPrintable(action->text()));
        QCOMPARE(action->toolTip(), QStringLiteral("Add %1").arg(action->text()));
        // QCOMPARE needs both sides to have the same type, hence the cast of the window's address
        // to QObject.
        QCOMPARE(action->parent(), static_cast<QObject *>(&window));
    }
    QCOMPARE(window.mActions.action("TrelmDataRichText")->text(), QStringLiteral("Text"));

    // Without any translation the class name shows through.
    QCoreApplication::removeTranslator(&m_english);
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    const QString image = window.mActions.action("TrelmDataImage")->text();
    // Put back before the comparison: a failing QCOMPARE leaves the function at once, and the
    // later tests would then run without the English texts.
    QCoreApplication::installTranslator(&m_english);
    QCOMPARE(image, QStringLiteral("*TrelmDataImage* (untranslated)"));
}

void tst_MainWindowSites::everyMenuHasItsOwnAltLetter()
{
    MainWindow window;
    QSet<QChar> letters;
    for (QAction *action : window.menuBar()->actions()) {
        const QString text = action->text();
        const int mark = text.indexOf(QLatin1Char('&'));
        // A text without a mark, or with the mark at its very end, is refused before the character
        // after it is read. A doubled ampersand fails too, since the second one is no letter.
        QVERIFY2(mark >= 0 && mark + 1 < text.size() && text.at(mark + 1).isLetter(),
                 qPrintable(text));
        // Alt shortcuts take no notice of case, so the letters are compared in lower case.
        const QChar letter = text.at(mark + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters.insert(letter);
    }
    // Every menu adds a letter not seen before, so this number is also the number of menus in the
    // bar.
    QCOMPARE(letters.size(), 9);
}

void tst_MainWindowSites::toolBarButtonsTakeTheModuleLabels()
{
    MainWindow window;
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    // The menu is filled first because the tool bar buttons take their label, tip and class name
    // from the same component data as the menu's actions.
    window.findChild<ComponentInsertionActions *>()->connectToolBar();
    QAction *text = window.ui->actionTrelmDataRichText;
    QCOMPARE(text->text(), QStringLiteral("Text"));
    QCOMPARE(text->iconText(), QStringLiteral("Text"));
    QCOMPARE(text->toolTip(), window.mActions.action("TrelmDataRichText")->toolTip());
    QCOMPARE(text->data().toString(), QStringLiteral("TrelmDataRichText"));
    QCOMPARE(window.ui->actionTrelmDataImage->text(), QStringLiteral("Image"));
    QCOMPARE(window.ui->actionTrelmDataColorZone->data().toString(),
             QStringLiteral("TrelmDataColorZone"));
    // This button stands for no single component class, so it must carry no class name.
    QVERIFY(window.ui->actionAddComponent->data().toString().isEmpty());
}

void tst_MainWindowSites::menuAndToolBarPushTheSameUndoText()
{
    MainWindow window;
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    window.findChild<ComponentInsertionActions *>()->connectToolBar();
    // Wiring twice still inserts once per trigger.
    window.findChild<ComponentInsertionActions *>()->connectToolBar();
    QVERIFY(!openSite(window).isEmpty());
    QUndoStack &undo = *window.view()->scene()->undoStack();
    const int before = undo.count();

    window.mActions.action("TrelmDataImage")->trigger();
    window.ui->actionTrelmDataImage->trigger();
    // One command from the menu and one from the tool bar. A doubled connection of the button
    // would make it three.
    QCOMPARE(undo.count(), before + 2);
    const QString expected = window.mActions.action("TrelmDataImage")->toolTip();
    QCOMPARE(expected, QStringLiteral("Add Image"));
    // The stack counts commands from 0, so index before is the one pushed by the menu and before +
    // 1 the one pushed by the tool bar button.
    QCOMPARE(undo.text(before), expected);
    QCOMPARE(undo.text(before + 1), expected);
}

void tst_MainWindowSites::actionWithoutClassInsertsNothing()
{
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    QUndoStack &undo = *window.view()->scene()->undoStack();
    const int before = undo.count();
    // The first of two calls that name no component: a triggered action whose data was never set.
    // The second is a direct call with no signal behind it.
    QAction noClass(&window);
    auto *insertion = window.findChild<ComponentInsertionActions *>();
    connect(&noClass, &QAction::triggered, insertion, &ComponentInsertionActions::insertComponent);
    noClass.trigger();
    insertion->insertComponent();
    QCOMPARE(undo.count(), before);
}

// Case does not matter, and after a match the search begins anew, so the word typed twice opens
// the dialog twice. An extra first letter spoils the attempt: in qquintal the second q does not
// count as a fresh start, and nothing opens.
void tst_MainWindowSites::typedAccessCodeOpensTheExtendedEditor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("opened");
    QTest::newRow("mixed case") << "QuInTaL" << 1;
    QTest::newRow("first letter twice") << "qquintal" << 0;
    QTest::newRow("twice") << "quintalquintal" << 2;
}

void tst_MainWindowSites::typedAccessCodeOpensTheExtendedEditor()
{
    QFETCH(QString, typed);
    QFETCH(int, opened);
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    // Without a callback the watcher handles the dialogs alone; the test needs only its record of
    // them.
    ModalDialogWatcher *watcher = watch(&window, nullptr);
    QTest::keyClicks(&window, typed);
    QTest::qWait(50);
    // count() compares whole entries, so the dialog is recorded with its class name and no text
    // after the colon.
    QCOMPARE(withoutLoader(watcher->seen()).count("ExtendedPropertiesDialog: "), opened);
}

void tst_MainWindowSites::toolBarFilterConsumesNothing()
{
    MainWindow window;
    QToolBar *toolBar = window.ui->mainToolBar;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // An event filter that returns true keeps the event from its target, so both results must be
    // false. The events are built by hand and passed straight to the filter, which needs no event
    // loop; the key is the first letter of the word typed in the test above.
    QVERIFY(!window.eventFilter(toolBar, &press));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    QVERIFY(!window.eventFilter(toolBar, &key));
}

QUILLORA_TEST_MAIN(tst_MainWindowSites)
#include "tst_mainwindowsites.moc"
