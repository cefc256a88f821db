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

// A site folder with the given page and template files (those named
// "broken…" unreadable); projectFile "unreadable" writes a project file
// that is not XML, an empty one none.
// The pages are written as named: "broken..." does not parse, "linked..."
// is a link to a page outside the site, and "web_pages linked out" makes
// the pages folder a link to a folder outside holding "index.wpml".
QString makeSwitchedSite(const QString &root, const QStringList &files, const QString &projectFile)
{
    const QString outside = QDir::cleanPath(root) + "_outside/";
    if (files == QStringList{"web_pages linked out"}) {
        TestFiles::writeText(outside + "index.wpml", SiteFiles::pageText("index.wpml"));
        QDir().mkpath(root);
        QFile::link(outside, root + "web_pages");
    } else {
        QDir().mkpath(root + "web_pages");
    }
    for (const QString &file : files) {
        if (file == QLatin1String("web_pages linked out"))
            continue;
        if (file.startsWith("linked")) {
            TestFiles::writeText(outside + file, SiteFiles::pageText(file));
            QFile::link(outside + file, root + "web_pages/" + file);
            continue;
        }
        TestFiles::writeText(root + "web_pages/" + file,
                             file.startsWith("broken") ? QByteArray("<web_page><unclosed")
                                                       : SiteFiles::pageText(file));
    }
    if (projectFile == QLatin1String("unreadable"))
        TestFiles::writeText(root + "web_project.xml", "<web_project><unclosed");
    else if (!projectFile.isEmpty())
        TestFiles::writeText(root + "web_project.xml", SiteFiles::currentProjectText(projectFile));
    return root;
}

// Leaves the site loader alone (it closes itself) and answers every other
// dialog through answer; records what it saw.
ModalDialogWatcher *watch(QObject *parent,
                          std::function<bool(QWidget *, const QString &)> answer)
{
    auto *watcher = new ModalDialogWatcher(parent);
    watcher->setHandler([answer](QWidget *dialog, const QString &description) {
        if (description.startsWith("ProjectLoaderDialog"))
            return true;
        return answer ? answer(dialog, description) : false;
    });
    return watcher;
}

QStringList withoutLoader(const QStringList &seen)
{
    QStringList dialogs;
    for (const QString &entry : seen) {
        if (!entry.startsWith("ProjectLoaderDialog"))
            dialogs << entry;
    }
    return dialogs;
}

WebSpaceDescriptor webSpace(int siteCount)
{
    UserSettings settings("Bakery");
    CustomConnexionSettings &publication = settings.publicationSettings();
    publication.setHostCode("custom");
    publication.setInternetAdress("http://bakery.example");
    publication.setEnabledMultisite(true);
    publication.setNbSites(siteCount);
    publication.setExtendedSitePath("site(x)");
    WebSpaceDescriptor descriptor;
    descriptor.load("Bakery", publication);
    return descriptor;
}

// The page and template files of a site folder.
QStringList sitePageFiles(const QString &root)
{
    return QDir(root + "web_pages").entryList({"*.wpml", "*.wtml"}, QDir::Files, QDir::Name);
}

QString root(const WebProject *project)
{
    return project->projectContext().rootFolder();
}

QList<QAction *> componentEntries(const QList<QAction *> &actions)
{
    QList<QAction *> entries;
    for (QAction *action : actions) {
        if (!action->isSeparator() && !action->menu())
            entries << action;
    }
    return entries;
}

int componentActions(const QList<QAction *> &actions)
{
    int count = 0;
    for (QAction *action : actions)
        count += !action->isSeparator() && !action->menu() && !action->data().toString().isEmpty();
    return count;
}

// Starts editing the text in place and types words at its end.
bool typeInto(WysiwygComponent *text, const QString &words)
{
    text->setInPlaceEditing(true);
    auto *module = qobject_cast<TrelmModuleText *>(text->module());
    QTextEdit *editor = module ? module->textEdit() : nullptr;
    if (!editor || !editor->isVisible())
        return false;
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, words);
    return true;
}

} // namespace

class tst_MainWindowSites : public QObject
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

    void saveWritesOnlyAModifiedPage();
    void addedPageKeepsTheWork();
    void newPagePublishedUnderItsName_data();
    void newPagePublishedUnderItsName();
    void formattingShortcutsWhileTyping_data();
    void formattingShortcutsWhileTyping();
    void siteTakingLanguagesKeepsItsTexts();
    void pageTakingLanguagesKeepsItsTexts();
    void protectionHelpNamesTheMenuEntry();
    void changingPagesAsksOnlyAfterChanges();
    void sitePropertiesAppliedAndReopened();
    void accessFileEditSurvivesCancel();
    void ensurePageSaved_data();
    void ensurePageSaved();
    void refreshWebSite_data();
    void refreshWebSite();
    void updateProjectLangInfos_data();
    void updateProjectLangInfos();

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
    // A window with the fixture site open.
    QString openSite(MainWindow &window, const QStringList &pages = {"index.wpml"});
    // A text component inserted into the page being edited, as the user does.
    WysiwygComponent *insertText(MainWindow &window);

    QTemporaryDir m_installation;
    QTranslator m_english;
    int m_siteCounter = 0;
};

void tst_MainWindowSites::initTestCase()
{
    QVERIFY(m_installation.isValid());
    qputenv("XDG_CONFIG_HOME", m_installation.filePath("config").toLocal8Bit());
    // The site models are read from the working folder, as installed.
    QVERIFY(QDir::setCurrent(m_installation.path()));
    const QString models = ApplicationSettings::siteModelsFolder();
    QVERIFY(QDir().mkpath(models));
    const QString installedEmpty =
        QString::fromLatin1(TestPaths::DatasDir) + "/library_project/biblio_sites/projects/empty/";
    QVERIFY(QFile::exists(installedEmpty + "web_project.xml"));
    QVERIFY(QFile::exists(installedEmpty + "web_pages/index.wpml"));
    QVERIFY(TestFiles::writeText(models + "empty/web_project.xml",
                                 TestFiles::readText(installedEmpty + "web_project.xml")));
    QVERIFY(TestFiles::writeText(models + "empty/web_pages/index.wpml",
                                 TestFiles::readText(installedEmpty + "web_pages/index.wpml")));
    for (const char *language : {"en", "fr"}) {
        const QString catalogue = QStringLiteral("$virtual_dir_projects_%1.xml").arg(language);
        QVERIFY(TestFiles::writeText(models + catalogue,
                                     TestFiles::readText(installedEmpty + "../" + catalogue)));
    }
    ApplicationSettings::instance().setCustomDataFolder(m_installation.path() + "/data/");

    QVERIFY(m_english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    QCoreApplication::installTranslator(&m_english);
    QCoreApplication::setApplicationName("Maker");
}

void tst_MainWindowSites::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void tst_MainWindowSites::init()
{
    CurrentWebSpace::instance().clear();
}

QString tst_MainWindowSites::openSite(MainWindow &window, const QStringList &pages)
{
    const QString root = makeSwitchedSite(
        m_installation.filePath(QStringLiteral("sites/%1/").arg(++m_siteCounter)), pages,
        pages.first());
    if (!window.sites().open(root, false, false))
        return QString();
    return root;
}

WysiwygComponent *tst_MainWindowSites::insertText(MainWindow &window)
{
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    window.mActions.action("TrelmDataRichText")->trigger();
    const QList<QGraphicsItem *> items = window.view()->scene()->items();
    for (QGraphicsItem *item : items) {
        auto *component = dynamic_cast<WysiwygComponent *>(item);
        if (component && qobject_cast<TrelmModuleText *>(component->module()))
            return component;
    }
    return nullptr;
}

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
    const QString confirm = "StylizedMessageBox: Create the web site from this model?";
    const QString unread = "StylizedMessageBox: These pages of the site could not be read.";
    const QString chooser = "WebSiteChooserDlg: Create a new web site";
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
    QTest::newRow("no pages, no templates: chooser without question, Cancel gives empty")
        << QStringList{} << "index.wpml" << 0 << true << "index.wpml" << QStringList{chooser}
        << QStringList{"index.wpml"};
    QTest::newRow("no pages, no templates: chosen model")
        << QStringList{} << "index.wpml" << int(QDialogButtonBox::Ok) << true << "index.wpml"
        << QStringList{chooser} << QStringList{"index.wpml"};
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

    const QString root = makeSwitchedSite(
        m_installation.filePath(QStringLiteral("sites/%1/").arg(++m_siteCounter)), files,
        projectFile);
    MainWindow window;
    ModalDialogWatcher *watcher = watch(&window, [answer](QWidget *dialog, const QString &) {
        if (answer == QDialogButtonBox::Ok && dialog->inherits("WebSiteChooserDlg")) {
            static_cast<QDialog *>(dialog)->accept();
            return true;
        }
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box || !answer || answer == QDialogButtonBox::Ok)
            return false;
        // A box that only tells is closed as any other.
        QAbstractButton *button =
            box->buttonBox()->button(QDialogButtonBox::StandardButton(answer));
        if (!button)
            return false;
        button->click();
        return true;
    });

    QCOMPARE(window.sites().open(root, false, false), opened);
    // Each dialog seen begins with the expected class and text.
    const QStringList seen = withoutLoader(watcher->seen());
    QVERIFY2(seen.size() == questions.size(), qPrintable(seen.join(QLatin1String(" | "))));
    for (int i = 0; i < seen.size(); ++i)
        QVERIFY2(seen.at(i).startsWith(questions.at(i)), qPrintable(seen.at(i)));
    WebProject *project = WebProject::current();
    QCOMPARE(project->isOpen(), opened);
    QCOMPARE(project->currentPageName(), page);
    QCOMPARE(window.menuBar()->isEnabled(), opened);
    QCOMPARE(sitePageFiles(root), filesAfter);
}

QString tst_MainWindowSites::freshShopSite()
{
    CurrentWebSpace &current = CurrentWebSpace::instance();
    if (!current.assign("Bakery", webSpace(1)) || !current.selectSite(0))
        return QString();
    const QString root = current.folder() + "web_sites/site_1/";
    QDir(root).removeRecursively();
    makeSwitchedSite(root, {"shop.wpml"}, "shop.wpml");
    return root;
}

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
    project->setShopSecurityTokens({{"boutique", "token-1"}, {"other", "token-2"}});
    const QString key = RecordsKeyFile::of(*project)->key();
    QVERIFY(RecordsKeyFile::isKey(key));
    QVERIFY(project->save());

    ModalDialogWatcher *watcher =
        watch(&window, [chosen, answer](QWidget *dialog, const QString &) {
            if (dialog->inherits("WebSiteChooserDlg")) {
                if (!chosen)
                    return false;
                static_cast<QDialog *>(dialog)->accept();
                return true;
            }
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
    QVERIFY(QFile::remove(root + "web_project.xml"));
    QVERIFY(QFile::link(victim, root + "web_project.xml"));

    QString told;
    ModalDialogWatcher *watcher = watch(&window, [&told](QWidget *dialog, const QString &description) {
        if (dialog->inherits("WebSiteChooserDlg")) {
            static_cast<QDialog *>(dialog)->accept();
            return true;
        }
        if (description.contains("These files of the model could not be copied into the site"))
            told = description;
        return ModalDialogWatcher::clickButton(dialog, "Yes") || ModalDialogWatcher::clickButton(dialog, "OK");
    });
    window.sites().createSite();

    QCOMPARE(TestFiles::readText(victim), QByteArray("the owner's own"));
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
    own.setColors({QColor("#102030"), QColor("#a0b0c0")});
    settings->setPalette(own);
    QVERIFY(WebProject::current()->save());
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
    QCOMPARE(window.windowTitle(), QStringLiteral("[*]Maker site n°3 ( Bakery )"));
    QCOMPARE(window.pagesDock()->windowTitle(), QStringLiteral("Site N°3 ( Bakery )"));
    QCOMPARE(window.pagesDock()->toggleViewAction()->text(), QStringLiteral("Pages panel"));

    // No site selected: the application name alone, the web space on the dock.
    QVERIFY(!current.selectSite(7));
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("Maker"));
    QCOMPARE(window.pagesDock()->windowTitle(), QStringLiteral("Bakery"));

    // After a close, only the modified mark and the application name.
    QVERIFY(!openSite(window).isEmpty());
    QVERIFY(window.sites().close());
    QCOMPARE(window.windowTitle(), QStringLiteral("[*]Maker"));
    QCOMPARE(window.pagesDock()->windowTitle(), QString());
}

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
    for (int n = 1; n <= 3; ++n)
        makeSwitchedSite(current.folder() + QStringLiteral("web_sites/site_%1/").arg(n),
                 {QStringLiteral("page%1.wpml").arg(n)}, QStringLiteral("page%1.wpml").arg(n));

    MainWindow window;
    window.webSpaces().changeSite(asked);
    QCOMPARE(window.findChild<WebSpaceActions *>()->pendingSiteIndex(), chosen);
    QVERIFY(window.findChild<WebSpaceActions *>()->isSiteChangePending());
    QTRY_COMPARE(current.siteNumber(), chosen);
    QTRY_COMPARE(WebProject::current()->currentPageName(),
                 QStringLiteral("page%1.wpml").arg(chosen + 1));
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
    QSignalSpy loaded(WebProject::current(), &WebProject::sig_project_loaded);
    window.webSpaces().changeSite(1);
    QTRY_COMPARE(loaded.count(), 1);
    window.webSpaces().changeSite(1);
    QVERIFY(!window.findChild<WebSpaceActions *>()->isSiteChangePending());
    // Several requests before the switch: only the last one counts.
    window.webSpaces().changeSite(0);
    window.webSpaces().changeSite(1);
    window.webSpaces().changeSite(0);
    QTRY_COMPARE(current.siteNumber(), 0);
    QTRY_COMPARE(loaded.count(), 2);
    QTest::qWait(50);
    QCOMPARE(loaded.count(), 2);
}

void tst_MainWindowSites::saveWritesOnlyAModifiedPage()
{
    CurrentWebSpace &current = CurrentWebSpace::instance();
    QVERIFY(current.assign("Bakery", webSpace(1)));
    QVERIFY(current.selectSite(0));
    MainWindow window;
    const QString root = openSite(window);
    QVERIFY(!root.isEmpty());
    const QString projectFile = root + "web_project.xml";
    QFile::remove(projectFile);

    window.sites().save();
    QVERIFY(!QFile::exists(projectFile));
    QCOMPARE(WebProject::current()->siteMap()->base(), current.entry().siteUrlWithSlash());
    QVERIFY(current.entry().siteUrlWithSlash().startsWith("http://bakery.example/"));

    window.view()->setModified(true);
    window.sites().save();
    QVERIFY(QFile::exists(projectFile));
    QVERIFY(window.isProjectSaved());
}

void tst_MainWindowSites::formattingShortcutsWhileTyping_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("format");

    QTest::newRow("Ctrl+B: bold") << int(Qt::Key_B) << "bold";
    QTest::newRow("Ctrl+I: italic") << int(Qt::Key_I) << "italic";
    QTest::newRow("Ctrl+U: underline") << int(Qt::Key_U) << "underline";
    QTest::newRow("Ctrl+E: centred") << int(Qt::Key_E) << "centred";
    QTest::newRow("Ctrl+J: justified") << int(Qt::Key_J) << "justified";
    // The window's Ctrl+R turns the selected component: while typing, the
    // key belongs to the text's button.
    QTest::newRow("Ctrl+R: right") << int(Qt::Key_R) << "right";
    QTest::newRow("Ctrl+L: left") << int(Qt::Key_L) << "left";
}

// The keys the formatting page's buttons show in their tool tips work
// where the user types: in the main window, while the buttons lie in the
// floating inspector.
void tst_MainWindowSites::formattingShortcutsWhileTyping()
{
    QFETCH(int, key);
    QFETCH(QString, format);

    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WysiwygComponent *text = insertText(window);
    QVERIFY(text);
    QVERIFY(typeInto(text, "Fresh bread"));
    auto *editor = qobject_cast<TrelmModuleText *>(text->module())->textEdit();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    QVERIFY(window.isActiveWindow());
    if (format == QLatin1String("left"))
        editor->setAlignment(Qt::AlignRight);
    editor->selectAll();
    const int rotation = text->geometry().rot;

    const auto formatted = [&]() {
        QTextCursor cursor(editor->document());
        cursor.setPosition(1);
        const QTextCharFormat character = cursor.charFormat();
        const Qt::Alignment alignment = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (format == QLatin1String("bold"))
            return character.font().bold();
        if (format == QLatin1String("italic"))
            return character.font().italic();
        if (format == QLatin1String("underline"))
            return character.font().underline();
        if (format == QLatin1String("centred"))
            return alignment == Qt::AlignHCenter;
        if (format == QLatin1String("justified"))
            return alignment == Qt::AlignJustify;
        if (format == QLatin1String("right"))
            return alignment == Qt::AlignRight;
        return alignment == Qt::AlignLeft || alignment == Qt::AlignLeading;
    };
    QVERIFY(!formatted());
    // Nothing of the window answers the key either (its Ctrl+I opens the
    // images explorer).
    ModalDialogWatcher *dialogs = watch(&window, nullptr);
    QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(formatted());
    QCOMPARE(text->geometry().rot, rotation);
    QCOMPARE(dialogs->seen(), QStringList());
    QCOMPARE(editor->toPlainText(), QStringLiteral("Fresh bread"));

    // One step of the text's undo, as the button's click is.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!formatted());
    QCOMPARE(editor->toPlainText(), QStringLiteral("Fresh bread"));
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(formatted());

    // Leaving the text makes the whole editing one step of the page.
    WysiwygScene *scene = window.view()->scene();
    const int steps = scene->undoStack()->count();
    text->setInPlaceEditing(false);
    QCOMPARE(scene->undoStack()->count(), steps + 1);
}

void tst_MainWindowSites::newPagePublishedUnderItsName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("published");
    // Each name is that of a new page, in turn.
    QTest::newRow("accents and blanks") << QStringList{"Nos pâtisseries"}
                                        << QStringList{"nos-patisseries.html"};
    QTest::newRow("a name taken gets a number")
        << QStringList{"Nos pains", "Nos  pains!"}
        << QStringList{"nos-pains.html", "nos-pains-2.html"};
    QTest::newRow("short name") << QStringList{"Bio"} << QStringList{"bio-page.html"};
    QTest::newRow("the home page's name is not taken")
        << QStringList{"Index"} << QStringList{"index-2.html"};
    QTest::newRow("nothing to make a name of: the numbered name")
        << QStringList{"!!!"} << QStringList{"trelm_*"};
}

// "trelm_2.html" was every new page's published name unless the user typed
// one in the page's properties: a new page takes one made of the name the
// user gives it, and keeps it when renamed later (links and search engines
// know it).
void tst_MainWindowSites::newPagePublishedUnderItsName()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, published);
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WebProject *project = WebProject::current();
    ResourcesPagesTreeView *pages = window.pagesDock()->pagesTreeView();

    QString last;
    for (int i = 0; i < names.size(); ++i) {
        window.pagesDock()->newPageAction()->trigger();
        const QString added = project->currentPageName();
        QVERIFY(!added.isEmpty());
        VirtualTreeViewItem *item = pages->findFileItem(added);
        QVERIFY(item);
        // What the name editor does once the user typed the name.
        item->setText(0, names.at(i));
        WebPageData *page = project->loadPage(added, true);
        QCOMPARE(page->virtualName(), names.at(i));
        const QString file = project->pageHtmlFileName(page, QString(), false);
        if (published.at(i).endsWith(QLatin1Char('*')))
            QVERIFY2(file.startsWith(published.at(i).chopped(1)), qPrintable(file));
        else
            QCOMPARE(file, published.at(i));
        // Stored with the page.
        QVERIFY(TestFiles::readText(root(project) + "web_pages/" + added)
                    .contains(page->customPageName().toUtf8()));
        last = added;
    }
    // Renamed later, the page keeps its published name.
    WebPageData *page = project->loadPage(last, true);
    const QString kept = project->pageHtmlFileName(page, QString(), false);
    pages->findFileItem(last)->setText(0, QStringLiteral("Autre chose"));
    QCOMPARE(page->virtualName(), QStringLiteral("Autre chose"));
    QCOMPARE(project->pageHtmlFileName(page, QString(), false), kept);
    // A page of the site before, named now, keeps its numbered name too.
    WebPageData *home = project->loadPage("index.wpml", true);
    const QString homeFile = project->pageHtmlFileName(home, QString(), false);
    pages->findFileItem("index.wpml")->setText(0, QStringLiteral("Accueil"));
    QCOMPARE(project->pageHtmlFileName(home, QString(), false), homeFile);
    QVERIFY(home->customPageName().isEmpty());
}

void tst_MainWindowSites::addedPageKeepsTheWork()
{
    QString root;
    {
        MainWindow window;
        root = openSite(window);
        QVERIFY(!root.isEmpty());
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WebProject *project = WebProject::current();
        const QString home = project->currentPageName();

        window.pagesDock()->newPageAction()->trigger();
        const QString added = project->currentPageName();
        QVERIFY(!added.isEmpty() && added != home);
        ResourcesPagesTreeView *pages = window.pagesDock()->pagesTreeView();
        QVERIFY(pages->findFileItem(added));
        QVERIFY(pages->findFileItem(home));

        WysiwygComponent *text = insertText(window);
        QVERIFY(text);
        QVERIFY(typeInto(text, "Fresh bread"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(TestFiles::readText(root + "web_pages/" + added).contains("Fresh bread"));
        QVERIFY(window.isProjectSaved());

        QVERIFY(typeInto(text, " and cakes"));
        // A cancelled question keeps the window and the work.
        MessageBoxAnswerer answerer{QDialogButtonBox::Cancel};
        window.ui->actionQuit->trigger();
        QCOMPARE(answerer.boxes().size(), 1);
        QVERIFY(window.isVisible());
        answerer.setAnswer(QDialogButtonBox::Yes);
        window.ui->actionQuit->trigger();
        QCOMPARE(answerer.boxes().size(), 2);
        QVERIFY(!window.isVisible());
    }
    MainWindow reopened;
    QVERIFY(reopened.sites().open(root, false, false));
    WebProject *project = WebProject::current();
    const QStringList names = project->pageFileNames(WebProject::Pages);
    QCOMPARE(names.size(), 2);
    bool found = false;
    for (const QString &name : names) {
        const QByteArray stored = TestFiles::readText(root + "web_pages/" + name);
        found = found || stored.contains("Fresh bread and cakes");
        QVERIFY(reopened.pagesDock()->pagesTreeView()->findFileItem(name));
    }
    QVERIFY(found);
}

void tst_MainWindowSites::siteTakingLanguagesKeepsItsTexts()
{
    MainWindow window;
    const QString root = openSite(window);
    QVERIFY(!root.isEmpty());
    WebProject *project = WebProject::current();
    QVERIFY(!project->languageSettings().isMultilanguage());
    // A page of the one-language site, with a text typed there: kept under
    // no language. The page itself takes part in the site's languages.
    WebPageData *page = project->loadPage("index.wpml", true);
    QVERIFY(page);
    MultilanguageSupportSetting multilingual;
    multilingual.setEnabled(true);
    page->setMultilanguageSupport(multilingual);
    auto text = std::make_unique<TrelmDataRichText>();
    text->geometry.pos = QPoint(20, 20);
    text->geometry.size = QSize(300, 80);
    QTextDocument typed;
    typed.setPlainText("Old words");
    text->languageData(QString(), true)->text = markupFromDocument(typed);
    page->components().append(std::move(text));
    QVERIFY(page->save());
    window.pageView()->reloadCurrentPage();

    // The site takes two languages, French first.
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &description) {
        if (!description.startsWith("WebSitePropertiesDlg"))
            return false;
        auto *multilingual = dialog->findChild<QGroupBox *>("groubox_multilanguage_definition");
        auto *languages = dialog->findChild<QTreeWidget *>("list_languages");
        if (!multilingual || !languages)
            return false;
        multilingual->setChecked(true);
        languages->clear();
        for (const char *code : {"fr", "en"}) {
            auto *item = new QTreeWidgetItem(languages);
            item->setData(0, Qt::UserRole, QString::fromLatin1(code));
        }
        return ModalDialogWatcher::clickButton(dialog, "OK");
    });
    window.siteProperties().editSiteProperties(QString());
    QCOMPARE(project->languageSettings().mainLanguage(), QStringLiteral("fr"));

    // Kept for French, stored so, and shown in the French view of the page.
    page = project->loadPage("index.wpml", true);
    auto *stored = dynamic_cast<TrelmDataRichText *>(page->components().at(0));
    QVERIFY(stored);
    const TrelmLanguageDataRichText *french = stored->languageData("fr", false);
    QVERIFY(french);
    QVERIFY(french->plainText().contains("Old words"));
    QVERIFY(TestFiles::readText(root + "web_pages/index.wpml").contains("fr"));
    QCOMPARE(window.view()->currentLanguage(), QStringLiteral("fr"));
    bool shown = false;
    const QList<QGraphicsItem *> items = window.view()->scene()->items();
    for (QGraphicsItem *item : items) {
        auto *component = dynamic_cast<WysiwygComponent *>(item);
        auto *module = component ? qobject_cast<TrelmModuleText *>(component->module()) : nullptr;
        if (module && module->textEdit())
            shown = shown || module->textEdit()->toPlainText().contains("Old words");
    }
    QVERIFY(shown);

    // And published on the French page.
    GenerationRun run(project, m_installation.filePath("published/"));
    QVERIFY(run.generation.generatePage(&run.global, "index.wpml", true));
    const QString frenchPage = project->pageHtmlFileName(page, "fr", false);
    const QByteArray published = TestFiles::readText(run.generation.outputFilePath(frenchPage));
    QVERIFY2(published.contains("Old words"), published.constData());
}

void tst_MainWindowSites::pageTakingLanguagesKeepsItsTexts()
{
    MainWindow window;
    const QString root = openSite(window);
    QVERIFY(!root.isEmpty());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WebProject *project = WebProject::current();
    // The site takes two languages, French first; its home page stays
    // outside them, as a new site's does.
    {
        ModalDialogWatcher watcher;
        watcher.setHandler([](QWidget *dialog, const QString &description) {
            if (!description.startsWith("WebSitePropertiesDlg"))
                return false;
            auto *multilingual = dialog->findChild<QGroupBox *>("groubox_multilanguage_definition");
            auto *languages = dialog->findChild<QTreeWidget *>("list_languages");
            if (!multilingual || !languages)
                return false;
            multilingual->setChecked(true);
            languages->clear();
            for (const char *code : {"fr", "en"}) {
                auto *item = new QTreeWidgetItem(languages);
                item->setData(0, Qt::UserRole, QString::fromLatin1(code));
            }
            return ModalDialogWatcher::clickButton(dialog, "OK");
        });
        window.siteProperties().editSiteProperties(QString());
    }
    QCOMPARE(project->languageSettings().mainLanguage(), QStringLiteral("fr"));
    WebPageData *page = project->loadPage("index.wpml", true);
    QVERIFY(page && !page->isMultilanguage());
    QCOMPARE(window.view()->currentLanguage(), QString());

    // Text typed there is kept under no language.
    WysiwygComponent *text = insertText(window);
    QVERIFY(text);
    QVERIFY(typeInto(text, "Fresh bread"));

    // "Activate the site's languages on this page" in the page's properties.
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &description) {
        if (!description.startsWith("WebPagePropertiesDlg"))
            return false;
        auto *languagesBox = dialog->findChild<QCheckBox *>("checkBox_multilangage");
        if (!languagesBox)
            return false;
        languagesBox->setChecked(true);
        return ModalDialogWatcher::clickButton(dialog, "OK");
    });
    window.pageView()->editPageProperties();
    page = project->loadPage("index.wpml", true);
    QVERIFY(page->isMultilanguage());

    // The first language shows the text...
    QCOMPARE(window.view()->currentLanguage(), QStringLiteral("fr"));
    bool shown = false;
    const QList<QGraphicsItem *> items = window.view()->scene()->items();
    for (QGraphicsItem *item : items) {
        auto *component = dynamic_cast<WysiwygComponent *>(item);
        auto *module = component ? qobject_cast<TrelmModuleText *>(component->module()) : nullptr;
        if (module && module->textEdit())
            shown = shown || module->textEdit()->toPlainText().contains("Fresh bread");
    }
    QVERIFY(shown);
    // ...stores it...
    auto *stored = dynamic_cast<TrelmDataRichText *>(page->components().at(0));
    QVERIFY(stored);
    const TrelmLanguageDataRichText *french = stored->languageData("fr", false);
    QVERIFY(french);
    QVERIFY(french->plainText().contains("Fresh bread"));
    QVERIFY(TestFiles::readText(root + "web_pages/index.wpml").contains("Fresh bread"));

    // ...and publishes it on the French page.
    GenerationRun run(project, m_installation.filePath("published-page/"));
    QVERIFY(run.generation.generatePage(&run.global, "index.wpml", true));
    const QString frenchPage = project->pageHtmlFileName(page, "fr", false);
    const QByteArray published = TestFiles::readText(run.generation.outputFilePath(frenchPage));
    QVERIFY2(published.contains("Fresh bread"), published.constData());
}

void tst_MainWindowSites::changingPagesAsksOnlyAfterChanges()
{
    MainWindow window;
    const QString root = openSite(window, {"index.wpml", "other.wpml"});
    QVERIFY(!root.isEmpty());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WebProject *project = WebProject::current();
    auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
    QVERIFY(view);

    // The home page gets one component of every kind the menu offers.
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    const QList<QAction *> entries = window.mActions.group("components_class_v3");
    for (QAction *entry : entries)
        entry->trigger();
    const int components = view->scene()->componentsOfLayer(-1).size();
    QVERIFY2(components >= entries.size() - 1, qPrintable(QString::number(components)));
    MessageBoxAnswerer answerer{QDialogButtonBox::Yes};
    QVERIFY(project->openPage("other.wpml", true));
    // Asked once, for the components just placed.
    QCOMPARE(answerer.boxes().size(), 1);
    answerer.clear();

    // Back and forth without a change: no question.
    for (const char *name : {"index.wpml", "other.wpml", "index.wpml"}) {
        QVERIFY(project->openPage(name, true));
        QTRY_COMPARE(view->page()->fileName(), QString::fromLatin1(name));
        QCoreApplication::processEvents();
        QVERIFY2(answerer.boxes().isEmpty(),
                 qPrintable(QString::fromLatin1(name) + ": " + answerer.boxes().join(" / ")));
        QVERIFY2(!view->isModified(), name);
    }
    // A change undone back to the saved page leaves nothing to save.
    QVERIFY(project->openPage("other.wpml", true));
    QTRY_COMPARE(view->page()->fileName(), QStringLiteral("other.wpml"));
    window.mActions.action("TrelmDataRichText")->trigger();
    QVERIFY(view->isModified());
    window.mActions.action("TrelmDataButton")->trigger();
    view->scene()->undo();
    QVERIFY(view->isModified());
    view->scene()->undo();
    QVERIFY(!view->isModified());
    QVERIFY(project->openPage("index.wpml", true));
    QCOMPARE(answerer.boxes(), QStringList());

    // Undone past what was saved, or changed outside the history (a layer):
    // asked.
    QTRY_COMPARE(view->page()->fileName(), QStringLiteral("index.wpml"));
    view->scene()->undoStack()->clear();
    window.mActions.action("TrelmDataButton")->trigger();
    window.sites().save();
    QVERIFY(!view->isModified());
    view->scene()->undo();
    QVERIFY(view->isModified());
    view->scene()->redo();
    QVERIFY(!view->isModified());
    window.layersDock()->createNewLayer();
    QVERIFY(view->isModified());
    answerer.setAnswer(QDialogButtonBox::No);
    QVERIFY(project->openPage("other.wpml", true));
    QCOMPARE(answerer.boxes().size(), 1);
}

void tst_MainWindowSites::protectionHelpNamesTheMenuEntry()
{
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    QString help;
    ModalDialogWatcher watcher;
    watcher.setHandler([&help](QWidget *dialog, const QString &description) {
        if (!description.startsWith("WebPagePropertiesDlg"))
            return false;
        auto *label = dialog->findChild<QLabel *>("lPasswordTop");
        if (!label)
            return false;
        help = label->text();
        return ModalDialogWatcher::clickButton(dialog, "Cancel");
    });
    window.pageView()->editPageProperties();
    QVERIFY(!help.isEmpty());

    // The menu and its entry as the menu bar shows them, in the order to
    // follow.
    const auto shown = [](QString text) {
        text.remove(QLatin1Char('&'));
        if (text.endsWith(QLatin1String("...")))
            text.chop(3);
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    const QString menu = shown(window.ui->menuWeb_site->title());
    const QString entry = shown(window.findChild<QAction *>("actionSite_properties")->text());
    QVERIFY(window.ui->menuWeb_site->actions().contains(window.findChild<QAction *>("actionSite_properties")));
    QVERIFY2(help.contains(menu) && help.indexOf(entry) > help.indexOf(menu),
             qPrintable(help + " / " + menu + " / " + entry));
}

void tst_MainWindowSites::sitePropertiesAppliedAndReopened()
{
    QString root;
    {
        MainWindow window;
        root = openSite(window, {"index.wpml", "secret.wpml"});
        QVERIFY(!root.isEmpty());
        WebProject *project = WebProject::current();
        project->generalSettings()->setAccessPassword(QStringLiteral("old"));
        WebPageData *secret = project->loadPage("secret.wpml", true);
        QVERIFY(secret);
        secret->setProtectedPage(true);
        QVERIFY(secret->save());
        const QByteArray secretBefore = TestFiles::readText(root + "web_pages/secret.wpml");
        const QString secretIdBefore = secret->modificationId();
        const QString searchBefore = project->searchIndex()->modificationId();
        const QString mapBefore = project->siteMap()->modificationId();

        ModalDialogWatcher watcher;
        watcher.setHandler([](QWidget *dialog, const QString &description) {
            if (!description.startsWith("WebSitePropertiesDlg"))
                return false;
            auto *password = dialog->findChild<QLineEdit *>("edit_protection_password");
            auto *prefix = dialog->findChild<QComboBox *>("cb_page_name_prefixe");
            auto *multilingual =
                dialog->findChild<QGroupBox *>("groubox_multilanguage_definition");
            auto *languages = dialog->findChild<QTreeWidget *>("list_languages");
            if (!password || !prefix || !multilingual || !languages)
                return false;
            password->setText("n3w_pass");
            prefix->setCurrentIndex(prefix->findData(QStringLiteral("zu_")));
            multilingual->setChecked(true);
            languages->clear();
            for (const char *code : {"de", "fr"}) {
                auto *item = new QTreeWidgetItem(languages);
                item->setData(0, Qt::UserRole, QString::fromLatin1(code));
            }
            return ModalDialogWatcher::clickButton(dialog, "OK");
        });
        window.siteProperties().editSiteProperties(QString());

        QCOMPARE(project->generalSettings()->accessPassword(), QStringLiteral("n3w_pass"));
        QCOMPARE(project->generalSettings()->prefixe_page_filename, QStringLiteral("zu_"));
        QCOMPARE(project->languageSettings().languageCodes(), (QStringList{"de", "fr"}));
        QVERIFY(project->languageSettings().isMultilanguage());
        QVERIFY(project->searchIndex()->modificationId() != searchBefore);
        QVERIFY(project->siteMap()->modificationId() != mapBefore);
        secret = project->loadPage("secret.wpml", true);
        QVERIFY(secret->modificationId() != secretIdBefore
                || TestFiles::readText(root + "web_pages/secret.wpml") != secretBefore);
    }
    MainWindow reopened;
    QVERIFY(reopened.sites().open(root, false, false));
    WebProject *project = WebProject::current();
    QCOMPARE(project->generalSettings()->accessPassword(), QStringLiteral("n3w_pass"));
    QCOMPARE(project->generalSettings()->prefixe_page_filename, QStringLiteral("zu_"));
    QCOMPARE(project->languageSettings().languageCodes(), (QStringList{"de", "fr"}));
    QVERIFY(project->languageSettings().isMultilanguage());
    QVERIFY(project->loadPage("secret.wpml", true)->isPasswordProtected());
}

void tst_MainWindowSites::accessFileEditSurvivesCancel()
{
    QString root;
    {
        MainWindow window;
        root = openSite(window);
        QVERIFY(!root.isEmpty());
        window.show();
        QVERIFY(window.isProjectSaved());
        auto watcher = std::make_unique<ModalDialogWatcher>();
        int siteDialogs = 0;
        watcher->setHandler([&siteDialogs](QWidget *dialog, const QString &description) {
            if (auto *editor = qobject_cast<TextEditorDialog *>(dialog)) {
                editor->editor()->setPlainText("Options -Indexes\n");
                editor->accept();
                return true;
            }
            if (!description.startsWith("WebSitePropertiesDlg") || siteDialogs++ > 0)
                return false;
            auto *button = dialog->findChild<QPushButton *>("bt_edit_htaccess");
            if (!button)
                return false;
            button->click();
            return ModalDialogWatcher::clickButton(dialog, "Cancel");
        });
        window.siteProperties().editSiteProperties(QString());
        watcher.reset();
        auto *record = dynamic_cast<ServerAccessFile *>(
            WebProject::current()->globalResource(QStringLiteral("_.htaccess")));
        QVERIFY(record);
        QCOMPARE(record->content(), QStringLiteral("Options -Indexes\n"));
        QVERIFY(!window.isProjectSaved());
        MessageBoxAnswerer answerer(QDialogButtonBox::Yes);
        window.ui->actionQuit->trigger();
        QVERIFY(!window.isVisible());
    }
    MainWindow reopened;
    QVERIFY(reopened.sites().open(root, false, false));
    auto *record = dynamic_cast<ServerAccessFile *>(
        WebProject::current()->globalResource(QStringLiteral("_.htaccess")));
    QVERIFY(record);
    QCOMPARE(record->content(), QStringLiteral("Options -Indexes\n"));
    QVERIFY(record->isContentValid());
}

void tst_MainWindowSites::ensurePageSaved_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("boxes");
    QTest::newRow("saved page: no question") << false << int(QDialogButtonBox::No) << true << 0;
    QTest::newRow("Save") << true << int(QDialogButtonBox::Save) << true << 1;
    QTest::newRow("closed box saves too") << true << int(QDialogButtonBox::Cancel) << true << 1;
    QTest::newRow("No") << true << int(QDialogButtonBox::No) << false << 1;
}

void tst_MainWindowSites::ensurePageSaved()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(int, boxes);
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    window.view()->setModified(modified);
    MessageBoxAnswerer answerer{QDialogButtonBox::StandardButton(answer)};
    QCOMPARE(window.askPageSaved(), result);
    QCOMPARE(answerer.boxes().size(), boxes);
    // Saving clears the modified mark; No leaves it.
    QCOMPARE(window.isProjectSaved(), result);
}

void tst_MainWindowSites::refreshWebSite_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("regenerated");
    QTest::newRow("no question asked") << false << false << QList<int>{} << 0 << true;
    QTest::newRow("no question, unsaved page kept")
        << false << true << QList<int>{int(QDialogButtonBox::No)} << 1 << false;
    QTest::newRow("confirmed") << true << false << QList<int>{int(QDialogButtonBox::Yes)} << 1
                               << true;
    QTest::newRow("cancelled") << true << false << QList<int>{int(QDialogButtonBox::Cancel)} << 1
                               << false;
}

void tst_MainWindowSites::refreshWebSite()
{
    QFETCH(bool, ask);
    QFETCH(bool, modified);
    QFETCH(QList<int>, answers);
    QFETCH(int, boxes);
    QFETCH(bool, regenerated);
    MainWindow window;
    const QString root = openSite(window);
    QVERIFY(!root.isEmpty());
    QVERIFY(QDir().mkpath(root + "$preview"));
    const QString idBefore = WebProject::current()->modificationId();
    window.view()->setModified(modified);

    MessageBoxAnswerer answerer(answers.isEmpty() ? QDialogButtonBox::Cancel
                                                  : QDialogButtonBox::StandardButton(answers.first()));
    window.sites().refresh(ask);
    QCOMPARE(answerer.boxes().size(), boxes);
    QCOMPARE(WebProject::current()->modificationId() != idBefore, regenerated);
    QCOMPARE(!QFile::exists(root + "$preview"), regenerated);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MainWindowSites::updateProjectLangInfos_data()
{
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("expected");
    QTest::newRow("single language") << false << QStringList{"fr"} << "fr" << "";
    QTest::newRow("edited language kept") << true << QStringList{"fr", "en"} << "en" << "en";
    QTest::newRow("removed language: the main one")
        << true << QStringList{"fr", "de"} << "en" << "fr";
    QTest::newRow("none yet: the main one") << true << QStringList{"it", "fr"} << "" << "it";
    QTest::newRow("letter case counts") << true << QStringList{"fr", "en"} << "EN" << "fr";
}

void tst_MainWindowSites::updateProjectLangInfos()
{
    QFETCH(bool, multilanguage);
    QFETCH(QStringList, languages);
    QFETCH(QString, edited);
    QFETCH(QString, expected);
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    SiteLanguageSettings settings;
    settings.setMultilanguage(multilanguage);
    settings.setLanguages(languages);
    WebProject::current()->setLanguageSettings(settings);
    window.mEditedLanguage = edited;
    QSignalSpy dockUpdated(window.pagesDock(), &WebPageSelectorControl::langGlobalSettingsChanged);
    window.updateProjectLangInfos();
    QCOMPARE(window.editedLanguage(), expected);
    QCOMPARE(dockUpdated.count(), 1);
}

void tst_MainWindowSites::insertionMenuOutsideADevelopmentTree()
{
    MainWindow window;
    QMenu *menu = window.ui->menuInsertion;
    window.findChild<ComponentInsertionActions *>()->fillMenu(menu, &window.mActions);
    const QList<QAction *> entries = menu->actions();
    QCOMPARE(componentActions(entries), 17);
    int separators = 0;
    QMenu *subMenu = nullptr;
    for (QAction *action : entries) {
        separators += action->isSeparator();
        if (action->menu())
            subMenu = action->menu();
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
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
    const QList<QAction *> first = window.mActions.group("components_class_v3");
    const QList<QAction *> firstEntries = componentEntries(menu->actions());
    const int firstSize = menu->actions().size();
    window.findChild<ComponentInsertionActions *>()->fillMenu(menu, &window.mActions);
    QCOMPARE(window.mActions.group("components_class_v3"), first);
    QCOMPARE(menu->actions().size(), firstSize);
    QCOMPARE(componentEntries(menu->actions()), firstEntries);
    // One connection per action: a trigger inserts one component.
    QVERIFY(!openSite(window).isEmpty());
    QUndoStack &undo = *window.view()->scene()->undoStack();
    const int before = undo.count();
    window.mActions.action("TrelmDataImage")->trigger();
    QCOMPARE(undo.count(), before + 1);
}

void tst_MainWindowSites::everyEntryIsTranslated()
{
    MainWindow window;
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    for (QAction *action : window.mActions.group("components_class_v3")) {
        QVERIFY2(!action->text().contains("untranslated"), qPrintable(action->text()));
        QCOMPARE(action->toolTip(), QStringLiteral("Add %1").arg(action->text()));
        QCOMPARE(action->parent(), static_cast<QObject *>(&window));
    }
    QCOMPARE(window.mActions.action("TrelmDataRichText")->text(), QStringLiteral("Text"));

    // Without any translation the class name shows through.
    QCoreApplication::removeTranslator(&m_english);
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    const QString image = window.mActions.action("TrelmDataImage")->text();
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
        QVERIFY2(mark >= 0 && mark + 1 < text.size() && text.at(mark + 1).isLetter(),
                 qPrintable(text));
        const QChar letter = text.at(mark + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters.insert(letter);
    }
    QCOMPARE(letters.size(), 9);
}

void tst_MainWindowSites::toolBarButtonsTakeTheModuleLabels()
{
    MainWindow window;
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    window.findChild<ComponentInsertionActions *>()->connectToolBar();
    QAction *text = window.ui->actionTrelmDataRichText;
    QCOMPARE(text->text(), QStringLiteral("Text"));
    QCOMPARE(text->iconText(), QStringLiteral("Text"));
    QCOMPARE(text->toolTip(), window.mActions.action("TrelmDataRichText")->toolTip());
    QCOMPARE(text->data().toString(), QStringLiteral("TrelmDataRichText"));
    QCOMPARE(window.ui->actionTrelmDataImage->text(), QStringLiteral("Image"));
    QCOMPARE(window.ui->actionTrelmDataColorZone->data().toString(),
             QStringLiteral("TrelmDataColorZone"));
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
    QCOMPARE(undo.count(), before + 2);
    const QString expected = window.mActions.action("TrelmDataImage")->toolTip();
    QCOMPARE(expected, QStringLiteral("Add Image"));
    QCOMPARE(undo.text(before), expected);
    QCOMPARE(undo.text(before + 1), expected);
}

void tst_MainWindowSites::actionWithoutClassInsertsNothing()
{
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    QUndoStack &undo = *window.view()->scene()->undoStack();
    const int before = undo.count();
    QAction noClass(&window);
    auto *insertion = window.findChild<ComponentInsertionActions *>();
    connect(&noClass, &QAction::triggered, insertion, &ComponentInsertionActions::insertComponent);
    noClass.trigger();
    insertion->insertComponent();
    QCOMPARE(undo.count(), before);
}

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
    ModalDialogWatcher *watcher = watch(&window, nullptr);
    QTest::keyClicks(&window, typed);
    QTest::qWait(50);
    QCOMPARE(withoutLoader(watcher->seen()).count("ExtendedPropertiesDialog: "), opened);
}

void tst_MainWindowSites::toolBarFilterConsumesNothing()
{
    MainWindow window;
    QToolBar *toolBar = window.ui->mainToolBar;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QVERIFY(!window.eventFilter(toolBar, &press));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    QVERIFY(!window.eventFilter(toolBar, &key));
}

QUILLORA_TEST_MAIN(tst_MainWindowSites)
#include "tst_mainwindowsites.moc"
