/*
 * Drives a real main window on test sites, then checks the result in memory, in the stored files,
 * in generated pages or in a second window that reopens the site. Modal dialogs and message boxes
 * are answered by helpers that must exist before the call that opens them, because that call
 * returns after the answer. The fixture base supplies the installation, the web space and the
 * opened site, and WebProject::current() gives the project behind the window last used. Pages pass
 * through loadPage(), so pointers are fetched again after a dialog has changed the site. Tests
 * that type or rely on focus show and activate their window first.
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

// Starts editing the text in place and types words at its end.
bool typeInto(WysiwygComponent *text, const QString &words)
{
    // Editing has to be on before the editor is looked for: the visibility check below depends on
    // it. A component that is no text, or an editor that stays hidden, gives false and nothing is
    // typed.
    text->setInPlaceEditing(true);
    auto *module = qobject_cast<TrelmModuleText *>(text->module());
    QTextEdit *editor = module ? module->textEdit() : nullptr;
    if (!editor || !editor->isVisible())
        return false;
    editor->setFocus();
    // Moving to the end makes repeated calls add up: "Fresh bread" followed by " and cakes" leaves
    // "Fresh bread and cakes". Anything selected before is deselected too, so typing replaces
    // nothing.
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, words);
    return true;
}

} // namespace

// The pages of the site open in the main window: saved, added, typed in,
// taking the site's languages, asked about before a change of page; the
// site's properties and its access file.
class tst_MainWindowPages : public QObject, public MainWindowSitesFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() and cleanupTestCase() once around the whole run, and init()
    // before each test function and each of its data rows. A slot ending in _data fills the table
    // for the slot of the same name.
    void initTestCase();
    void cleanupTestCase();
    void init();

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

private:
    // A text component inserted into the page being edited, as the user does.
    WysiwygComponent *insertText(MainWindow &window);
};

void tst_MainWindowPages::initTestCase()
{
    enterInstallation();
}

void tst_MainWindowPages::cleanupTestCase()
{
    leaveInstallation();
}

void tst_MainWindowPages::init()
{
    forgetWebSpace();
}

WysiwygComponent *tst_MainWindowPages::insertText(MainWindow &window)
{
    // The menu is filled with the window's own action table at hand; the entry is then triggered
    // from that table under the name of its data class, which goes through the same action as a
    // click in the menu.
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

void tst_MainWindowPages::saveWritesOnlyAModifiedPage()
{
    CurrentWebSpace &current = CurrentWebSpace::instance();
    // The web space and its site are chosen before the window is built and the site opened,
    // because the address checked below comes from the current entry.
    QVERIFY(current.assign("Bakery", webSpace(1)));
    QVERIFY(current.selectSite(0));
    MainWindow window;
    const QString root = openSite(window);
    QVERIFY(!root.isEmpty());
    const QString projectFile = root + "web_project.xml";
    // With the file deleted, its mere presence tells whether save() wrote anything; no contents or
    // file times need comparing.
    QFile::remove(projectFile);

    window.sites().save();
    QVERIFY(!QFile::exists(projectFile));
    // The site map's base address must match the web space even though this save wrote no project
    // file.
    QCOMPARE(WebProject::current()->siteMap()->base(), current.entry().siteUrlWithSlash());
    QVERIFY(current.entry().siteUrlWithSlash().startsWith("http://bakery.example/"));

    // The mark is set by hand in place of a real edit; it is the one difference between the two
    // calls to save().
    window.view()->setModified(true);
    window.sites().save();
    QVERIFY(QFile::exists(projectFile));
    QVERIFY(window.isProjectSaved());
}

void tst_MainWindowPages::formattingShortcutsWhileTyping_data()
{
    // The key travels as an int and is turned back into Qt::Key where it is pressed. The format is
    // a word that the test's lambda translates into a property of the text.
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
void tst_MainWindowPages::formattingShortcutsWhileTyping()
{
    QFETCH(int, key);
    QFETCH(QString, format);

    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    window.show();
    QApplication::setActiveWindow(&window);
    // Keyboard focus and shortcuts depend on the active window, and activation comes from the
    // window system some time after show(), so it has to be waited for.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WysiwygComponent *text = insertText(window);
    QVERIFY(text);
    QVERIFY(typeInto(text, "Fresh bread"));
    auto *editor = qobject_cast<TrelmModuleText *>(text->module())->textEdit();
    // Focus may arrive through the event loop, hence the retrying comparison. If it sat elsewhere,
    // the key presses below would prove nothing about typing.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
    QVERIFY(window.isActiveWindow());
    // New text is taken as left-aligned already, so this row starts from the right; otherwise the
    // check that the format is absent would fail before the key is pressed.
    if (format == QLatin1String("left"))
        editor->setAlignment(Qt::AlignRight);
    editor->selectAll();
    // Kept for the Ctrl+R row: the component's angle must be the same after the key, or the
    // window's rotation has answered instead of the text.
    const int rotation = text->geometry().rot;

    const auto formatted = [&]() {
        QTextCursor cursor(editor->document());
        // A cursor reports the format of the character before it, so position 1 reads the first
        // letter, the "F" of "Fresh bread". At position 0 there would be no character before it to
        // read.
        cursor.setPosition(1);
        const QTextCharFormat character = cursor.charFormat();
        // The mask drops the vertical flags, so that the alignment can be compared with one
        // horizontal value.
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
    // The format must be missing beforehand; otherwise the same check after the key would pass
    // even if the key did nothing.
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
    // The selection is made anew after the undo, so that the key again applies to the whole text
    // and not to whatever the undo left selected.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(formatted());

    // Leaving the text makes the whole editing one step of the page.
    WysiwygScene *scene = window.view()->scene();
    // Counted while the editor is still open. Typing, formatting, undoing and formatting again
    // were separate steps inside the text, yet the page's history may grow by one only, when the
    // editing ends.
    const int steps = scene->undoStack()->count();
    text->setInPlaceEditing(false);
    QCOMPARE(scene->undoStack()->count(), steps + 1);
}

void tst_MainWindowPages::newPagePublishedUnderItsName_data()
{
    // The two lists run in parallel: published.at(i) is the file expected for the page named
    // names.at(i), so they must have the same length.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("published");
    // Each name is that of a new page, in turn.
    QTest::newRow("accents and blanks") << QStringList{"Nos pâtisseries"}
                                        << QStringList{"nos-patisseries.html"};
    // Both names come down to "nos-pains" once the double blank and the exclamation mark are gone,
    // so the second page gets "-2" before the extension.
    QTest::newRow("a name taken gets a number")
        << QStringList{"Nos pains", "Nos  pains!"}
        << QStringList{"nos-pains.html", "nos-pains-2.html"};
    QTest::newRow("short name") << QStringList{"Bio"} << QStringList{"bio-page.html"};
    QTest::newRow("the home page's name is not taken")
        << QStringList{"Index"} << QStringList{"index-2.html"};
    // A star at the end of an expected name means that only the part before it is compared, as the
    // number is not fixed here.
    QTest::newRow("nothing to make a name of: the numbered name")
        << QStringList{"!!!"} << QStringList{"trelm_*"};
}

// "trelm_2.html" was every new page's published name unless the user typed
// one in the page's properties: a new page takes one made of the name the
// user gives it, and keeps it when renamed later (links and search engines
// know it).
void tst_MainWindowPages::newPagePublishedUnderItsName()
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
        // The new page becomes the current one, which is how the test learns its internal file
        // name; the tree and the project both know the page by it.
        const QString added = project->currentPageName();
        QVERIFY(!added.isEmpty());
        VirtualTreeViewItem *item = pages->findFileItem(added);
        QVERIFY(item);
        // What the name editor does once the user typed the name.
        item->setText(0, names.at(i));
        WebPageData *page = project->loadPage(added, true);
        QCOMPARE(page->virtualName(), names.at(i));
        const QString file = project->pageHtmlFileName(page, QString(), false);
        // For "trelm_*" the star is cut off and the file must start with "trelm_"; any other
        // expectation has to match in full.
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
    // Taken before the renaming and compared after it. The visible name must change while this one
    // stays, or links to the page would break.
    const QString kept = project->pageHtmlFileName(page, QString(), false);
    pages->findFileItem(last)->setText(0, QStringLiteral("Autre chose"));
    QCOMPARE(page->virtualName(), QStringLiteral("Autre chose"));
    QCOMPARE(project->pageHtmlFileName(page, QString(), false), kept);
    // A page of the site before, named now, keeps its numbered name too.
    WebPageData *home = project->loadPage("index.wpml", true);
    const QString homeFile = project->pageHtmlFileName(home, QString(), false);
    pages->findFileItem("index.wpml")->setText(0, QStringLiteral("Accueil"));
    QCOMPARE(project->pageHtmlFileName(home, QString(), false), homeFile);
    // An empty custom name shows that the renaming made none for the home page, so its file name
    // still comes from the earlier rule.
    QVERIFY(home->customPageName().isEmpty());
}

void tst_MainWindowPages::addedPageKeepsTheWork()
{
    // Declared outside the block because the site is opened again after the first window is
    // destroyed; what the second window shows can then come only from what was stored.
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
        // The key goes to the widget with the focus, the text editor itself, while the in-place
        // editing is still going on. Saving from there has to include the words not yet handed
        // back to the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // Retried for a while, in case the file is written after the key press has returned.
        QTRY_VERIFY(TestFiles::readText(root + "web_pages/" + added).contains("Fresh bread"));
        QVERIFY(window.isProjectSaved());

        // Makes the page differ from the file again, so that quitting has something to ask about.
        QVERIFY(typeInto(text, " and cakes"));
        // A cancelled question keeps the window and the work.
        MessageBoxAnswerer answerer{QDialogButtonBox::Cancel};
        window.ui->actionQuit->trigger();
        // The list of boxes is not cleared between the two attempts: it holds one after Cancel and
        // two after Yes, so each attempt to quit asked exactly once.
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
    // The home page and the added one, no more: neither the save nor the refused quit may leave an
    // extra page behind.
    QCOMPARE(names.size(), 2);
    bool found = false;
    for (const QString &name : names) {
        const QByteArray stored = TestFiles::readText(root + "web_pages/" + name);
        // Which of the two files holds the words is left open; they must be in one of them, in
        // full, the part typed after the first save included.
        found = found || stored.contains("Fresh bread and cakes");
        QVERIFY(reopened.pagesDock()->pagesTreeView()->findFileItem(name));
    }
    QVERIFY(found);
}

void tst_MainWindowPages::siteTakingLanguagesKeepsItsTexts()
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
    // Set on the page while the site itself still has a single language, so that the later change
    // of the site concerns this page.
    page->setMultilanguageSupport(multilingual);
    auto text = std::make_unique<TrelmDataRichText>();
    text->geometry.pos = QPoint(20, 20);
    text->geometry.size = QSize(300, 80);
    QTextDocument typed;
    typed.setPlainText("Old words");
    // The empty code is the entry for "no language", and true asks for it to be created, as the
    // component is new and has no texts yet. The markup is made from a document because that is
    // the form in which the text is stored.
    text->languageData(QString(), true)->text = markupFromDocument(typed);
    // The page takes over the component here; the local pointer is null afterwards and must not be
    // used.
    page->components().append(std::move(text));
    QVERIFY(page->save());
    // The component was put into the page's data directly, behind the view's back, so the view has
    // to load the page again to show it.
    window.pageView()->reloadCurrentPage();

    // The site takes two languages, French first.
    ModalDialogWatcher watcher;
    // Returning false tells the watcher that the dialog was not handled: this covers other dialogs
    // as well as a properties dialog whose expected widgets are not found.
    watcher.setHandler([](QWidget *dialog, const QString &description) {
        if (!description.startsWith("WebSitePropertiesDlg"))
            return false;
        auto *multilingual = dialog->findChild<QGroupBox *>("groubox_multilanguage_definition");
        auto *languages = dialog->findChild<QTreeWidget *>("list_languages");
        if (!multilingual || !languages)
            return false;
        multilingual->setChecked(true);
        // The list is rebuilt from nothing so that its order is known: "fr" comes first and
        // becomes the main language. The codes lie in the items' user data; no visible text is
        // set.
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
    // Asked with false this time, so that no empty French entry is created by the question itself;
    // null would mean that the text stayed under no language.
    const TrelmLanguageDataRichText *french = stored->languageData("fr", false);
    QVERIFY(french);
    QVERIFY(french->plainText().contains("Old words"));
    QVERIFY(TestFiles::readText(root + "web_pages/index.wpml").contains("fr"));
    QCOMPARE(window.view()->currentLanguage(), QStringLiteral("fr"));
    bool shown = false;
    const QList<QGraphicsItem *> items = window.view()->scene()->items();
    // Data and display are separate: the entry may be right in the page while the view still shows
    // an empty editor, so the visible editors are read too.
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
    // The published name depends on the language, so the French file is asked for by code before
    // it is read.
    const QString frenchPage = project->pageHtmlFileName(page, "fr", false);
    const QByteArray published = TestFiles::readText(run.generation.outputFilePath(frenchPage));
    // On failure the whole generated page is printed, which shows what was published in place of
    // the text.
    QVERIFY2(published.contains("Old words"), published.constData());
}

void tst_MainWindowPages::pageTakingLanguagesKeepsItsTexts()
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
    // An empty language is the view's state for a page outside the site's languages, even though
    // the site already has French as its main one.
    QCOMPARE(window.view()->currentLanguage(), QString());

    // Text typed there is kept under no language.
    WysiwygComponent *text = insertText(window);
    QVERIFY(text);
    // The in-place editing is deliberately not ended: the page's properties are opened with the
    // words still in the editor, and changing the page's languages must not lose them.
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
    // Runs the whole dialog, the handler above included, and returns once OK has been applied.
    window.pageView()->editPageProperties();
    page = project->loadPage("index.wpml", true);
    QVERIFY(page->isMultilanguage());

    // The first language shows the text...
    QCOMPARE(window.view()->currentLanguage(), QStringLiteral("fr"));
    // The flag gathers over all the text components, so one editor showing the words is enough.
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
    // Checked in memory here and in the page's file on the next line: the dialog alone has to have
    // stored the text, as the test calls no save.
    QVERIFY(french->plainText().contains("Fresh bread"));
    QVERIFY(TestFiles::readText(root + "web_pages/index.wpml").contains("Fresh bread"));

    // ...and publishes it on the French page.
    GenerationRun run(project, m_installation.filePath("published-page/"));
    QVERIFY(run.generation.generatePage(&run.global, "index.wpml", true));
    const QString frenchPage = project->pageHtmlFileName(page, "fr", false);
    const QByteArray published = TestFiles::readText(run.generation.outputFilePath(frenchPage));
    QVERIFY2(published.contains("Fresh bread"), published.constData());
}

void tst_MainWindowPages::changingPagesAsksOnlyAfterChanges()
{
    MainWindow window;
    const QString root = openSite(window, {"index.wpml", "other.wpml"});
    QVERIFY(!root.isEmpty());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WebProject *project = WebProject::current();
    // The checks below need page() and isModified() of this view class; the cast gives null if the
    // window shows another kind of view.
    auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
    QVERIFY(view);

    // The home page gets one component of every kind the menu offers.
    window.findChild<ComponentInsertionActions *>()->fillMenu(window.ui->menuInsertion, &window.mActions);
    const QList<QAction *> entries = window.mActions.group("components_class_v3");
    for (QAction *entry : entries)
        entry->trigger();
    const int components = view->scene()->componentsOfLayer(-1).size();
    // One entry may place no component: 20 entries, for example, need at least 19 components. The
    // number found is printed if it falls short.
    QVERIFY2(components >= entries.size() - 1, qPrintable(QString::number(components)));
    MessageBoxAnswerer answerer{QDialogButtonBox::Yes};
    QVERIFY(project->openPage("other.wpml", true));
    // Asked once, for the components just placed.
    QCOMPARE(answerer.boxes().size(), 1);
    // Emptied so that the checks after each change of page see just the boxes opened since.
    answerer.clear();

    // Back and forth without a change: no question.
    for (const char *name : {"index.wpml", "other.wpml", "index.wpml"}) {
        QVERIFY(project->openPage(name, true));
        QTRY_COMPARE(view->page()->fileName(), QString::fromLatin1(name));
        // Pending events are delivered before the checks, so that components reacting late to
        // being loaded have their chance to mark the page as modified.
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
    // Two insertions, then two undos: after the first undo one unsaved component remains and the
    // page is still modified; after the second it equals the stored page and the mark goes.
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
    // An empty history gives known steps: the button is step 1 and is saved there. Undoing to step
    // 0 departs from the saved page, so it counts as a change, and redoing to step 1 takes the
    // mark away again.
    view->scene()->undoStack()->clear();
    window.mActions.action("TrelmDataButton")->trigger();
    window.sites().save();
    QVERIFY(!view->isModified());
    view->scene()->undo();
    QVERIFY(view->isModified());
    view->scene()->redo();
    QVERIFY(!view->isModified());
    // Creating a layer marks the page by another way than the undo history, so a check of the
    // history alone would miss it.
    window.layersDock()->createNewLayer();
    QVERIFY(view->isModified());
    // No lets the change of page go ahead without saving, so openPage() still returns true; the
    // single box shows that the question was asked.
    answerer.setAnswer(QDialogButtonBox::No);
    QVERIFY(project->openPage("other.wpml", true));
    QCOMPARE(answerer.boxes().size(), 1);
}

void tst_MainWindowPages::protectionHelpNamesTheMenuEntry()
{
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    QString help;
    ModalDialogWatcher watcher;
    // The handler writes into a local of the test, which must therefore be declared before the
    // watcher and outlive it. Cancel closes the dialog without applying anything.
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
    // The entry must really be in that menu, or the help could name both correctly and still send
    // the user to the wrong place.
    QVERIFY(window.ui->menuWeb_site->actions().contains(window.findChild<QAction *>("actionSite_properties")));
    // An entry missing from the help has index -1, which cannot be greater than the menu's index,
    // so one comparison checks both presence and order.
    QVERIFY2(help.contains(menu) && help.indexOf(entry) > help.indexOf(menu),
             qPrintable(help + " / " + menu + " / " + entry));
}

void tst_MainWindowPages::sitePropertiesAppliedAndReopened()
{
    QString root;
    {
        MainWindow window;
        root = openSite(window, {"index.wpml", "secret.wpml"});
        QVERIFY(!root.isEmpty());
        WebProject *project = WebProject::current();
        // An earlier password and a protected page are needed first, so that the dialog changes a
        // password already in use.
        project->generalSettings()->setAccessPassword(QStringLiteral("old"));
        WebPageData *secret = project->loadPage("secret.wpml", true);
        QVERIFY(secret);
        secret->setProtectedPage(true);
        QVERIFY(secret->save());
        // The state before the dialog is noted here: the protected page's file and id, and the ids
        // of the search index and the site map.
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
            // Chosen by the item's data rather than its visible text, which may be translated. An
            // unknown prefix gives index -1 and is caught by the comparison after the dialog.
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
        // A new id marks the resource as changed. Both the search index and the site map have to
        // follow the new settings.
        QVERIFY(project->searchIndex()->modificationId() != searchBefore);
        QVERIFY(project->siteMap()->modificationId() != mapBefore);
        secret = project->loadPage("secret.wpml", true);
        // Either sign is enough: a new id in memory or other contents in the file both show that
        // the protected page was touched by the new password.
        QVERIFY(secret->modificationId() != secretIdBefore
                || TestFiles::readText(root + "web_pages/secret.wpml") != secretBefore);
    }
    // This test calls no save after the dialog, so the values found by the second window were
    // stored without the user asking for it.
    MainWindow reopened;
    QVERIFY(reopened.sites().open(root, false, false));
    WebProject *project = WebProject::current();
    QCOMPARE(project->generalSettings()->accessPassword(), QStringLiteral("n3w_pass"));
    QCOMPARE(project->generalSettings()->prefixe_page_filename, QStringLiteral("zu_"));
    QCOMPARE(project->languageSettings().languageCodes(), (QStringList{"de", "fr"}));
    QVERIFY(project->languageSettings().isMultilanguage());
    QVERIFY(project->loadPage("secret.wpml", true)->isPasswordProtected());
}

void tst_MainWindowPages::accessFileEditSurvivesCancel()
{
    QString root;
    {
        MainWindow window;
        root = openSite(window);
        QVERIFY(!root.isEmpty());
        window.show();
        QVERIFY(window.isProjectSaved());
        // Held by a pointer so that it can be ended in the middle of the test, before the message
        // box answerer takes over.
        auto watcher = std::make_unique<ModalDialogWatcher>();
        int siteDialogs = 0;
        watcher->setHandler([&siteDialogs](QWidget *dialog, const QString &description) {
            // Two dialogs are nested here: the click below opens the text editor while the site's
            // properties are still open, so this same handler is called again and must deal with
            // the editor first.
            if (auto *editor = qobject_cast<TextEditorDialog *>(dialog)) {
                editor->editor()->setPlainText("Options -Indexes\n");
                editor->accept();
                return true;
            }
            // The counter rises only for the site's dialog, thanks to the order of the two
            // conditions. Its first sight is handled; later ones, which can come while the click
            // is still waiting for the editor, are refused, so the button is not pressed twice.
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
        // The cast gives null both when the resource does not exist and when it is of another
        // type; either fails the next check.
        auto *record = dynamic_cast<ServerAccessFile *>(
            WebProject::current()->globalResource(QStringLiteral("_.htaccess")));
        QVERIFY(record);
        QCOMPARE(record->content(), QStringLiteral("Options -Indexes\n"));
        // Cancel gives up the properties but not the file accepted in its own editor: the new
        // content stays in the project, which now counts as unsaved.
        QVERIFY(!window.isProjectSaved());
        // Yes to the question at closing writes the project, and with it the access file that the
        // second window reads.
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

void tst_MainWindowPages::ensurePageSaved_data()
{
    // The answer is given beforehand, result is what askPageSaved() returns and boxes is the
    // number of questions. In the first row the answer No is never used, since no box opens.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("boxes");
    QTest::newRow("saved page: no question") << false << int(QDialogButtonBox::No) << true << 0;
    QTest::newRow("Save") << true << int(QDialogButtonBox::Save) << true << 1;
    // Among the answers tried here, No alone refuses the saving: a box closed without a choice
    // arrives as Cancel and is treated like Save.
    QTest::newRow("closed box saves too") << true << int(QDialogButtonBox::Cancel) << true << 1;
    QTest::newRow("No") << true << int(QDialogButtonBox::No) << false << 1;
}

void tst_MainWindowPages::ensurePageSaved()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(int, boxes);
    MainWindow window;
    QVERIFY(!openSite(window).isEmpty());
    window.view()->setModified(modified);
    MessageBoxAnswerer answerer{QDialogButtonBox::StandardButton(answer)};
    // The same expected value serves for the return and for the saved state below, because in all
    // four rows the page is saved exactly when true comes back.
    QCOMPARE(window.askPageSaved(), result);
    QCOMPARE(answerer.boxes().size(), boxes);
    // Saving clears the modified mark; No leaves it.
    QCOMPARE(window.isProjectSaved(), result);
}

void tst_MainWindowPages::refreshWebSite_data()
{
    // ask is the argument of refresh(), modified tells whether the page has unsaved work, and
    // answers holds at most one reply, given to whichever box opens.
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("regenerated");
    QTest::newRow("no question asked") << false << false << QList<int>{} << 0 << true;
    // The one box here is not the confirmation, which was switched off, but the question about the
    // unsaved page; answering No to it stops the refresh.
    QTest::newRow("no question, unsaved page kept")
        << false << true << QList<int>{int(QDialogButtonBox::No)} << 1 << false;
    QTest::newRow("confirmed") << true << false << QList<int>{int(QDialogButtonBox::Yes)} << 1
                               << true;
    QTest::newRow("cancelled") << true << false << QList<int>{int(QDialogButtonBox::Cancel)} << 1
                               << false;
}

void tst_MainWindowPages::refreshWebSite()
{
    QFETCH(bool, ask);
    QFETCH(bool, modified);
    QFETCH(QList<int>, answers);
    QFETCH(int, boxes);
    QFETCH(bool, regenerated);
    MainWindow window;
    const QString root = openSite(window);
    QVERIFY(!root.isEmpty());
    // An empty preview folder serves as a sign: it must be gone after a refresh that went through
    // and still be there after one that was stopped.
    QVERIFY(QDir().mkpath(root + "$preview"));
    const QString idBefore = WebProject::current()->modificationId();
    window.view()->setModified(modified);

    // With no answer in the row no box is expected. Should one open all the same, Cancel closes it
    // so that the test does not hang, and the count below fails.
    MessageBoxAnswerer answerer(answers.isEmpty() ? QDialogButtonBox::Cancel
                                                  : QDialogButtonBox::StandardButton(answers.first()));
    window.sites().refresh(ask);
    QCOMPARE(answerer.boxes().size(), boxes);
    QCOMPARE(WebProject::current()->modificationId() != idBefore, regenerated);
    QCOMPARE(!QFile::exists(root + "$preview"), regenerated);
    // Null means that no override cursor is left, in the stopped cases too; a waiting cursor not
    // restored would stay for the whole application.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MainWindowPages::updateProjectLangInfos_data()
{
    // edited is the language being edited before the update and expected the one after it; an
    // empty string stands for none.
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("expected");
    QTest::newRow("single language") << false << QStringList{"fr"} << "fr" << "";
    QTest::newRow("edited language kept") << true << QStringList{"fr", "en"} << "en" << "en";
    // "en" is no longer among "fr" and "de", so the editing falls back to the first of the list,
    // "fr".
    QTest::newRow("removed language: the main one")
        << true << QStringList{"fr", "de"} << "en" << "fr";
    QTest::newRow("none yet: the main one") << true << QStringList{"it", "fr"} << "" << "it";
    // "EN" is not taken for "en": codes are compared exactly, so the value counts as unknown and
    // the main language "fr" is used.
    QTest::newRow("letter case counts") << true << QStringList{"fr", "en"} << "EN" << "fr";
}

void tst_MainWindowPages::updateProjectLangInfos()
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
    // Set directly, which allows values such as "EN" that the site's own list does not contain.
    window.mEditedLanguage = edited;
    // Created after the settings are in place, so that it counts only what the following call
    // sends to the panel.
    QSignalSpy dockUpdated(window.pagesDock(), &WebPageSelectorControl::langGlobalSettingsChanged);
    window.updateProjectLangInfos();
    QCOMPARE(window.editedLanguage(), expected);
    // One signal in all the rows, even where the language stays the same: the panel still has to
    // learn of the new list of languages.
    QCOMPARE(dockUpdated.count(), 1);
}

QUILLORA_TEST_MAIN(tst_MainWindowPages)
#include "tst_mainwindowpages.moc"
