/*
 * Drives HelpWindow as a user would, through its actions, tabs, find bar and web page, and checks
 * what it shows. initTestCase builds two collections in a shared temporary folder, one with
 * English and French help and one with French only; the tests then make their own windows on
 * these, on missing files or on no file. Tests that need a loaded page go through openWindow()
 * first and load() after it. Pages, index and search answer through the event loop, so their
 * results are polled for with a time limit, while plain window state is read at once.
 */
#include "core/language/languagesupport.h"
#include "help/helpwindow.h"
#include "support/helpcollectionfixture.h"
#include "support/interfacetexts.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"

#include "testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHelpContentWidget>
#include <QHelpEngineCore>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace {

// Expected addresses are built from this English folder. The French help has a namespace and
// folder of its own, so tests that use the French filter spell out the address.
const QString HelpPageFolder = QStringLiteral("qthelp://org.quillora.help.en/doc/en/");
// How long a page, the index or the window's state may take to follow an
// action: QtTest's own 5 s is short for a web page's load on a busy machine.
constexpr int LoadMs = 30000;

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void filtersOfTheCollection();
    void relativeTopicOpensBesideTheHomePage_data();
    void relativeTopicOpensBesideTheHomePage();
    void opensOnTheHomePage();
    void escapeCloses();
    void missingCollectionIsNotCreated();
    void windowWithoutManualSaysSo_data();
    void windowWithoutManualSaysSo();
    // QtTest runs the slots in the order they are declared. This test and the next both begin by
    // requiring that no shared window exists, so a test that makes one has to delete it again.
    void sharedWindowIsMadeOnce();
    void minimalTopicNeedsTheSharedWindow();
    void views();
    void languageChangeSelectsAFilter_data();
    void languageChangeSelectsAFilter();
    void secondCollectionKeepsThreeTabs();
    void compileNeedsTheSourcesFolder_data();
    void compileNeedsTheSourcesFolder();
    void showAndHideAreAnnounced();
    void generatedHelpFolderIsMade();
    void textsAreTranslated();

    void searchLooksForPrefixes();
    void windowGoesDuringASearch();
    void keywords();
    void topicButtons();
    void find();
    void parentTopicButton();
    void pageScriptsReachOnlyTheParentTopic();
    void printsToAPdfFile();

private:
    QString collection() const { return m_dir.filePath(QStringLiteral("help/manual.qhc")); }
    // A shown window on the English help, once its home page is loaded.
    void openWindow(HelpWindow *window);
    // Finds the first web view below the window by its type. The tests keep to one web view per
    // window, and the result is used without a null check.
    static QWebView *viewer(HelpWindow *window) { return window->findChild<QWebView *>(); }
    static void load(HelpWindow *window, const QString &page);
    template<typename T>
    static T *child(HelpWindow *window, const char *name)
    {
        // Looks the object up by both its type and its object name, and gives null when either
        // does not match. Renaming an action or a widget in the window therefore breaks these
        // tests at run time and not when they are compiled.
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    // Shared by the tests, which add to it: "empty", "out/doc" and "printed.pdf" appear as they
    // run. "none" and "nowhere" stand for paths that do not exist, so no test may create them.
    QTemporaryDir m_dir;
};

void TestHelpWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    QVERIFY(m_dir.isValid());
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("help")),
                                         QStringLiteral("quillora4"),
                                         {QStringLiteral("en"), QStringLiteral("fr")}));
    // The collection without English serves the tests that need a last-resort filter or a second
    // collection to change to.
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("french")),
                                         QStringLiteral("quillora4"), {QStringLiteral("fr")}));
}

void TestHelpWindow::openWindow(HelpWindow *window)
{
    // The filter decides which language's home page opens, so it is set before the window is
    // shown.
    window->setCurrentFilter(QStringLiteral("quillora4 en"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The address can change before the page has any content, so the text is waited for separately
    // below. Tests that read the page right after this call depend on both waits.
    QTRY_COMPARE_WITH_TIMEOUT(viewer(window)->url().toString(), HelpPageFolder + "index.html",
                              LoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(!viewer(window)->page()->mainFrame()->toPlainText().isEmpty(), LoadMs);
}

void TestHelpWindow::load(HelpWindow *window, const QString &page)
{
    QWebView *view = viewer(window);
    // Connected before the page is asked for, since a load may end inside setSource(). The page
    // must contain some text, or the wait below runs out.
    QSignalSpy loaded(view, &QWebView::loadFinished);
    window->setSource(QUrl(HelpPageFolder + page));
    // The end of an earlier load may still arrive: wait for this page's.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && view->url().toString() == HelpPageFolder + page
                                 && !view->page()->mainFrame()->toPlainText().isEmpty(),
                             5000);
}

void TestHelpWindow::filtersOfTheCollection()
{
    HelpWindow window(collection(), nullptr);
    QStringList filters = window.customFilters();
    // Sorted so that the comparison does not depend on the order in which the collection lists its
    // filters.
    filters.sort();
    QCOMPARE(filters, QStringList({"quillora4 en", "quillora4 fr"}));
    QVERIFY(window.hasManual());
    window.setCurrentFilter(QStringLiteral("quillora4 fr"));
    QCOMPARE(window.currentFilter(), QStringLiteral("quillora4 fr"));
}

void TestHelpWindow::relativeTopicOpensBesideTheHomePage_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("shown");
    QTest::newRow("anchor") << "quillora4 en" << "a.html#b" << HelpPageFolder + "a.html#b";
    QTest::newRow("other language")
        << "quillora4 fr" << "a.html" << "qthelp://org.quillora.help.fr/doc/fr/a.html";
}

void TestHelpWindow::relativeTopicOpensBesideTheHomePage()
{
    QFETCH(QString, filter);
    QFETCH(QString, topic);
    QFETCH(QString, shown);
    HelpWindow window(collection(), nullptr);
    // The topic is resolved against the home page of the current filter, so the filter has to come
    // first: with "quillora4 fr", "a.html" becomes the page in doc/fr and not the one in doc/en.
    window.setCurrentFilter(filter);
    window.showHelp(QUrl(topic));
    QTRY_COMPARE_WITH_TIMEOUT(viewer(&window)->url().toString(), shown, LoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(viewer(&window)->page()->mainFrame()->toPlainText().contains("Top"),
                             LoadMs);
    // Back starts from the page asked for.
    QVERIFY(!child<QAction>(&window, "aPrevious")->isEnabled());
}

void TestHelpWindow::opensOnTheHomePage()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    QVERIFY(viewer(&window)->page()->mainFrame()->toPlainText().contains("Home en"));
}

void TestHelpWindow::escapeCloses()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    viewer(&window)->setFocus();
    // The key goes to the web view and not to the window, because the view has the focus while
    // someone reads. Escape must close the window from there too.
    QTest::keyClick(viewer(&window), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), LoadMs);
    // Closing keeps the window, its engine and its page.
    QCOMPARE(viewer(&window)->url().toString(), HelpPageFolder + "index.html");
    QVERIFY(!window.customFilters().isEmpty());
}

void TestHelpWindow::missingCollectionIsNotCreated()
{
    const QString missing = m_dir.filePath(QStringLiteral("none/manual.qhc"));
    HelpWindow window(missing, nullptr);
    QVERIFY(window.customFilters().isEmpty());
    // A named but missing collection still gets its three tabs, while an empty name gives none, as
    // the second window below shows.
    QCOMPARE(child<QTabWidget>(&window, "twDocks")->count(), 3);
    // Asking for a topic must not create the file either, so its absence is checked after this
    // call.
    window.showHelp(QUrl(QStringLiteral("a.html")));
    QVERIFY(!QFile::exists(missing));

    HelpWindow without(QString(), nullptr);
    QCOMPARE(child<QTabWidget>(&without, "twDocks")->count(), 0);
    QVERIFY(without.customFilters().isEmpty());
    QVERIFY(without.currentFilter().isEmpty());
    QVERIFY(without.homeUrl().isEmpty());
}

void TestHelpWindow::windowWithoutManualSaysSo_data()
{
    QTest::addColumn<QString>("collectionFile");
    QTest::newRow("no collection named") << QString();
    QTest::newRow("missing collection") << QStringLiteral("none/manual.qhc");
    // A collection that registers no help file.
    QTest::newRow("empty collection") << QStringLiteral("empty/manual.qhc");
}

void TestHelpWindow::windowWithoutManualSaysSo()
{
    QFETCH(QString, collectionFile);
    if (collectionFile.startsWith(QLatin1String("empty/"))) {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("empty"))));
        // QHelpEngineCore creates a collection file that is not there yet, which gives one with no
        // help registered. The folder has to exist first, hence the mkpath() above.
        QHelpEngineCore empty(m_dir.filePath(collectionFile));
        QVERIFY(empty.setupData());
    }
    // An empty name stays empty here. Passed through filePath() it would become the path of the
    // temporary folder, and the row would no longer test a window without a collection.
    const QString path = collectionFile.isEmpty() ? QString() : m_dir.filePath(collectionFile);
    HelpWindow window(path, nullptr);
    QVERIFY(!window.hasManual());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWebFrame *frame = viewer(&window)->page()->mainFrame();
    QTRY_COMPARE_WITH_TIMEOUT(viewer(&window)->title(), QStringLiteral("No manual is installed"),
                              LoadMs);
    QVERIFY(frame->toPlainText().contains(QStringLiteral("has no pages to show")));
    // When a collection was named, the message gives its path with the platform's own separators,
    // so the expected text is converted in the same way.
    if (!path.isEmpty())
        QVERIFY(frame->toPlainText().contains(QDir::toNativeSeparators(path)));

    // A topic asked for keeps the message rather than an empty pane.
    window.showHelp(QUrl(QStringLiteral("trelmatic_settings.html")));
    QCOMPARE(viewer(&window)->title(), QStringLiteral("No manual is installed"));
}

void TestHelpWindow::sharedWindowIsMadeOnce()
{
    QVERIFY(!HelpWindow::hasInstance());
    HelpWindow *first = HelpWindow::instance(collection(), nullptr);
    QVERIFY(HelpWindow::hasInstance());
    // The file name matters only to the call that makes the window. This second call passes an
    // empty one, yet returns the same window with its filters still in place.
    QCOMPARE(HelpWindow::instance(QString(), nullptr), first);
    QVERIFY(!first->customFilters().isEmpty());
    // Deleting the window is enough to clear the shared instance. The next test relies on that.
    delete first;
    QVERIFY(!HelpWindow::hasInstance());
}

void TestHelpWindow::minimalTopicNeedsTheSharedWindow()
{
    QVERIFY(!HelpWindow::hasInstance());
    // Without a shared window the call returns false and, as the next line checks, does not make
    // one.
    QVERIFY(!HelpWindow::showMinimalTopic(QStringLiteral("a")));
    QVERIFY(!HelpWindow::hasInstance());

    HelpWindow *shared = HelpWindow::instance(collection(), nullptr);
    shared->setCurrentFilter(QStringLiteral("quillora4 en"));
    // The topic is given without its extension, which goes in front of the anchor: "a#b" opens
    // a.html#b.
    QVERIFY(HelpWindow::showMinimalTopic(QStringLiteral("a#b")));
    QVERIFY(!shared->isFullView());
    QTRY_COMPARE_WITH_TIMEOUT(viewer(shared)->url().toString(), HelpPageFolder + "a.html#b",
                              LoadMs);
    // instance() was given no parent, so the test deletes the window itself and leaves
    // hasInstance() false.
    delete shared;
}

void TestHelpWindow::views()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    auto *docks = child<QTabWidget>(&window, "twDocks");
    auto *splitter = child<QSplitter>(&window, "splitter");
    window.showMinimalHelp(QUrl(QStringLiteral("b.html")));
    QVERIFY(!window.isFullView());
    QVERIFY(!child<QAction>(&window, "aToggleView")->isChecked());
    QVERIFY(!docks->isVisible());
    QVERIFY(!child<QAction>(&window, "aHome")->isVisible());
    QVERIFY(child<QAction>(&window, "aPrevious")->isVisible());
    // Hiding the tabs is not enough: the first pane of the splitter must give up its width as
    // well, or an empty strip would stay beside the page.
    QCOMPARE(splitter->sizes().value(0), 0);

    window.showHelp(QUrl(QStringLiteral("a.html")));
    QVERIFY(window.isFullView());
    QVERIFY(docks->isVisible());
    QVERIFY(child<QAction>(&window, "aHome")->isVisible());
    // showHelp() brings back the full view with a fixed size, measured with the window frame, and
    // a first pane of 250 pixels in place of the 0 above.
    QCOMPARE(window.frameGeometry().size(), QSize(850, 540));
    QCOMPARE(splitter->sizes().value(0), 250);
    QTRY_COMPARE_WITH_TIMEOUT(viewer(&window)->url().toString(), HelpPageFolder + "a.html", LoadMs);
}

void TestHelpWindow::languageChangeSelectsAFilter_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("filter");
    QTest::newRow("own filter") << "help/manual.qhc" << "fr" << "quillora4 fr";
    // The choice goes from the language's own filter to the English one, then to the first there
    // is. German has no help here, so it gets "quillora4 en" from the first collection, "quillora4
    // fr" from the French one, and an empty filter when the collection is missing.
    QTest::newRow("English instead") << "help/manual.qhc" << "de" << "quillora4 en";
    QTest::newRow("first instead") << "french/manual.qhc" << "de" << "quillora4 fr";
    QTest::newRow("no filters") << "none/manual.qhc" << "de" << "";
}

void TestHelpWindow::languageChangeSelectsAFilter()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QString, filter);
    const QString previous = LanguageSupport::currentLanguage();
    LanguageSupport::setCurrentLanguage(language);
    HelpWindow window(m_dir.filePath(file), nullptr);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the window has already chosen its
    // filter when the language is put back on the next line.
    QCoreApplication::sendEvent(&window, &change);
    // Put back before the comparison, because a failing QCOMPARE leaves the function and later
    // tests would run in the wrong language. An empty previous language is replaced by English.
    LanguageSupport::setCurrentLanguage(previous.isEmpty() ? QStringLiteral("en") : previous);
    QCOMPARE(window.currentFilter(), filter);
}

void TestHelpWindow::secondCollectionKeepsThreeTabs()
{
    HelpWindow window(collection(), nullptr);
    window.setCollectionFile(m_dir.filePath(QStringLiteral("french/manual.qhc")));
    auto *docks = child<QTabWidget>(&window, "twDocks");
    // The tabs of the first collection are replaced and not added to: a second set on top of the
    // first would make six.
    QCOMPARE(docks->count(), 3);
    QCOMPARE(docks->tabText(0), QStringLiteral("Summary"));
    QCOMPARE(docks->tabText(2), QStringLiteral("Search"));
    QCOMPARE(window.customFilters(), QStringList({"quillora4 fr"}));
    window.setCollectionFile(QString());
    QCOMPARE(docks->count(), 0);
}

void TestHelpWindow::compileNeedsTheSourcesFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("offered");
    // The rows can use m_dir because QtTest calls initTestCase before any data function.
    QTest::newRow("existing") << m_dir.path() << true;
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("nowhere")) << false;
    QTest::newRow("empty") << QString() << false;
}

void TestHelpWindow::compileNeedsTheSourcesFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, offered);
    HelpWindow window(collection(), nullptr);
    window.setHelpSourcesFolder(folder);
    auto *compile = child<QAction>(&window, "aCompile");
    QCOMPARE(compile->isVisible(), offered);
    // Changing views hides and shows actions. Returning to the full view must not bring out the
    // compile action when the folder is missing.
    window.setFullView(false);
    window.setFullView(true);
    QCOMPARE(compile->isVisible(), offered);
}

void TestHelpWindow::showAndHideAreAnnounced()
{
    HelpWindow window(collection(), nullptr);
    QSignalSpy shown(&window, &HelpWindow::aboutToShow);
    QSignalSpy hidden(&window, &HelpWindow::aboutToHide);
    window.show();
    window.hide();
    window.show();
    QCOMPARE(shown.count(), 2);
    // The argument is true for the first showing of a window and false for later ones, so a
    // receiver can tell them apart.
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
    QCOMPARE(hidden.count(), 1);
}

void TestHelpWindow::generatedHelpFolderIsMade()
{
    HelpWindow window(collection(), nullptr);
    // Neither "out" nor "doc" exists yet, so both levels have to be made. The final slash must
    // come back unchanged from generatedHelpFolder().
    const QString folder = m_dir.filePath(QStringLiteral("out/doc/"));
    window.setGeneratedHelpFolder(folder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(window.generatedHelpFolder(), folder);
}

void TestHelpWindow::textsAreTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    // Installed before the window is made, so that the texts it sets while being built already go
    // through the translator.
    QCoreApplication::installTranslator(&english);
    HelpWindow window(collection(), nullptr);
    const QStringList wrong = InterfaceTexts::untranslated(&window);
    // Removed before the check, which leaves the function when it fails. The message then lists
    // the texts found, one to a line.
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestHelpWindow::searchLooksForPrefixes()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    auto *docks = child<QTabWidget>(&window, "twDocks");
    // The search tab must be the current one, or its line and button are not visible and cannot be
    // used as a user would.
    docks->setCurrentIndex(2);
    QWidget *searchTab = docks->widget(2);
    auto *line = searchTab->findChild<QLineEdit *>();
    auto *button = searchTab->findChild<QPushButton *>();
    QVERIFY(line && button);
    QVERIFY(line->isVisible() && button->isVisible());
    QTest::keyClicks(line, QStringLiteral("foo bar* ba*z"));
    QTest::mouseClick(button, Qt::LeftButton);
    auto *engine = window.findChild<QHelpSearchEngine *>();
    QVERIFY(engine);
    // A word without an asterisk gets one at its end, so "foo" becomes "foo*". "bar*" and "ba*z"
    // already contain one and stay as typed.
    QCOMPARE(engine->searchInput(), QStringLiteral("foo* bar* ba*z"));
    // The override cursor belongs to the whole application, so one left behind by the search would
    // carry over into later tests.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), LoadMs);
}

void TestHelpWindow::windowGoesDuringASearch()
{
    // The engine's search runs on a thread of its own: the window going
    // at once after a search is started must neither crash nor hang.
    for (int round = 0; round < 5; ++round) {
        auto window = std::make_unique<HelpWindow>(collection(), nullptr);
        openWindow(window.get());
        auto *docks = child<QTabWidget>(window.get(), "twDocks");
        docks->setCurrentIndex(2);
        QWidget *searchTab = docks->widget(2);
        auto *line = searchTab->findChild<QLineEdit *>();
        auto *button = searchTab->findChild<QPushButton *>();
        QVERIFY(line && button);
        QTest::keyClicks(line, QStringLiteral("alpha"));
        QTest::mouseClick(button, Qt::LeftButton);
        // Destroys the window straight after the click, without returning to the event loop, so
        // that the search has had little time to finish.
        window.reset();
    }
    // The cursor has to be restored even though the window that started the search is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), LoadMs);
}

void TestHelpWindow::keywords()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    auto *docks = child<QTabWidget>(&window, "twDocks");
    docks->setCurrentIndex(1);
    auto *index = window.findChild<QHelpIndexWidget *>();
    auto *filterLine = docks->widget(1)->findChild<QLineEdit *>();
    // The index is filled after the window opens. Typing a filter before it has its keywords could
    // leave the row counts below without meaning.
    QTRY_VERIFY_WITH_TIMEOUT(index->model()->rowCount() >= 2, LoadMs);

    // One page: shown at once.
    QTest::keyClicks(filterLine, QStringLiteral("alpha"));
    QTRY_COMPARE_WITH_TIMEOUT(index->model()->rowCount(), 1, LoadMs);
    // Return acts on the current entry, so the only row left by the filter is made current first.
    index->setCurrentIndex(index->model()->index(0, 0));
    QTest::keyClick(index, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(viewer(&window)->url().toString(), HelpPageFolder + "a.html", LoadMs);
    // Moves away from a.html, so that the later checks can tell a page that was kept from one that
    // was opened.
    load(&window, QStringLiteral("second.html"));

    // Two pages: the chooser asks; Close shows nothing.
    ModalDialogWatcher watcher;
    QString asked;
    // Keeps the dialog's description and its label text for the checks below, then clicks Close.
    // The captured string has to outlive the handler, so it is a local of the test.
    watcher.setHandler([&asked](QWidget *dialog, const QString &description) {
        asked = description + QLatin1Char('|')
                + dialog->findChild<QLabel *>(QStringLiteral("lInformations"))->text();
        return ModalDialogWatcher::clickButton(dialog, QStringLiteral("Close"));
    });
    filterLine->clear();
    QTest::keyClicks(filterLine, QStringLiteral("shared"));
    QTRY_COMPARE_WITH_TIMEOUT(index->model()->rowCount(), 1, LoadMs);
    index->setCurrentIndex(index->model()->index(0, 0));
    QTest::keyClick(index, Qt::Key_Return);
    // The chooser may open only after the key press has been handled, so the test waits until the
    // handler has run.
    QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), LoadMs);
    QVERIFY2(asked.startsWith(QLatin1String("UITopicChooser")), qPrintable(asked));
    QVERIFY(asked.endsWith(QLatin1String("<b>shared</b>:")));
    // Leaves time for a page wrongly opened by Close to load. Without the pause the address could
    // still look right.
    QTest::qWait(200);
    QCOMPARE(viewer(&window)->url().toString(), HelpPageFolder + "second.html");

    // Display shows the first title's page.
    watcher.setHandler([](QWidget *dialog, const QString &) {
        return ModalDialogWatcher::clickButton(dialog, QStringLiteral("Display"));
    });
    // The filter and the current entry are still those for "shared", so the same key opens the
    // chooser again, this time with the handler that clicks Display.
    QTest::keyClick(index, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(viewer(&window)->url().toString(), HelpPageFolder + "a.html", LoadMs);
}

void TestHelpWindow::topicButtons()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    auto *previous = child<QPushButton>(&window, "pbPreviousTopic");
    auto *next = child<QPushButton>(&window, "pbNextTopic");
    // The buttons depend on the contents, which may be ready later than the page, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(next->isEnabled(), LoadMs);
    QVERIFY(!previous->isEnabled());

    load(&window, QStringLiteral("a.html"));
    // index.html is the parent of a.html in the contents, not a topic beside it, so it does not
    // count as the previous one.
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    // Next leads to b.html on the same level and passes over deep.html, which lies below a.html.
    QTRY_COMPARE_WITH_TIMEOUT(viewer(&window)->url().toString(), HelpPageFolder + "b.html", LoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(previous->isEnabled(), LoadMs);
    QVERIFY(!next->isEnabled());
    // The button is disabled now, so the click must do nothing. The short wait gives a page opened
    // by mistake time to appear.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(viewer(&window)->url().toString(), HelpPageFolder + "b.html");

    // A page that is not in the contents.
    load(&window, QStringLiteral("style.css"));
    QVERIFY(!previous->isEnabled());
    QVERIFY(!next->isEnabled());
}

void TestHelpWindow::find()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    load(&window, QStringLiteral("a.html"));
    auto *findBar = child<QWidget>(&window, "wFind");
    auto *line = child<QLineEdit>(&window, "leFind");
    auto *wrapped = child<QLabel>(&window, "lFind");
    QVERIFY(!findBar->isVisible());
    // Sent to the web view, since the shortcut has to work while the page has the focus.
    QTest::keyClick(viewer(&window), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(findBar->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(line->hasFocus(), LoadMs);

    line->setText(QStringLiteral("filler"));
    QVERIFY(!wrapped->isVisible());
    // The colour of the line tells the result: white for a match, and the red of 255, 102, 102 for
    // none.
    QCOMPARE(line->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));

    // One step from the match below it.
    line->setText(QStringLiteral("wrapword"));
    // The search goes on from the match of "filler". "wrapword" stands above that, so it is
    // reached only by starting again at the top, and the label says so.
    QVERIFY(wrapped->isVisible());
    QCOMPARE(line->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    QVERIFY(viewer(&window)->selectedText().contains(QStringLiteral("wrapword")));

    line->clear();
    // Typed key by key, so a search may run for each beginning of the word. The colour read below
    // is that of the whole word.
    QTest::keyClicks(line, QStringLiteral("nowherez"));
    QCOMPARE(line->palette().color(QPalette::Active, QPalette::Base), QColor(255, 102, 102));

    // Case sensitive: another case is not found.
    line->clear();
    // The box is ticked before typing. The page has the word only in small letters, so the same
    // word in capitals must give the red line.
    child<QCheckBox>(&window, "cbFindCaseSensitive")->setChecked(true);
    QTest::keyClicks(line, QStringLiteral("WRAPWORD"));
    QCOMPARE(line->palette().color(QPalette::Active, QPalette::Base), QColor(255, 102, 102));

    QTest::mouseClick(child<QToolButton>(&window, "tbFindClose"), Qt::LeftButton);
    QVERIFY(!findBar->isVisible());
}

void TestHelpWindow::parentTopicButton()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    // The main frame stays the same object while the page's contents are replaced, so the pointer
    // and the lambda below can be used across loads.
    QWebFrame *frame = viewer(&window)->page()->mainFrame();
    // Reads the computed style, which takes in what style sheets and scripts have set, and not
    // just the element's own attribute.
    const auto upShown = [frame]() {
        return frame->findFirstElement(QStringLiteral("#up")).styleProperty(
                   QStringLiteral("display"), QWebElement::ComputedStyle)
               != QLatin1String("none");
    };
    QVERIFY(!upShown());

    load(&window, QStringLiteral("a.html"));
    // The page may show its button a little after its text has arrived, so this is polled although
    // load() has returned.
    QTRY_VERIFY_WITH_TIMEOUT(upShown(), LoadMs);
    // The page's own click handler.
    const QPoint centre =
        frame->findFirstElement(QStringLiteral("#upButton")).geometry().center();
    Q_UNUSED(centre)
    frame->evaluateJavaScript(QStringLiteral("document.getElementById('upButton').onclick();"));
    QTRY_COMPARE_WITH_TIMEOUT(viewer(&window)->url().toString(), HelpPageFolder + "index.html",
                              LoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(frame->toPlainText().contains(QStringLiteral("Home en")), LoadMs);
    // The home page is at the top of the contents, so the button must be hidden again after going
    // up to it.
    QVERIFY(!upShown());

    // Third level: up leads to the second.
    load(&window, QStringLiteral("deep.html"));
    QTRY_VERIFY_WITH_TIMEOUT(upShown(), LoadMs);
    // Calls the method the page has at its disposal without going through the button. deep.html
    // leads to a.html and not straight to the home page.
    frame->evaluateJavaScript(QStringLiteral("helpWindow.goToParentNode();"));
    QTRY_COMPARE_WITH_TIMEOUT(viewer(&window)->url().toString(), HelpPageFolder + "a.html", LoadMs);
}

void TestHelpWindow::pageScriptsReachOnlyTheParentTopic()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    load(&window, QStringLiteral("a.html"));
    QWebFrame *frame = viewer(&window)->page()->mainFrame();
    // Shows that the object is there with its one wanted method. Without this, the undefined names
    // below would prove nothing.
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof helpWindow.hasParentNode"))
                 .toString(),
             QStringLiteral("function"));
    for (const char *name : {"setCollectionFile", "showHelp", "setSource", "findNext",
                             "on_aPrint_triggered", "close"}) {
        const QString script =
            QStringLiteral("typeof helpWindow.%1").arg(QString::fromLatin1(name));
        // The names cover public methods as well as slots, which Qt would make callable from a
        // script if the window itself were given to the page.
        QVERIFY2(frame->evaluateJavaScript(script).toString() == QLatin1String("undefined"), name);
    }
    // A script's value is that of its last expression: 'called' if the method ran, the other text
    // if calling it threw an error.
    const QVariant thrown = frame->evaluateJavaScript(QStringLiteral(
        "try { helpWindow.setCollectionFile(''); 'called' } catch (e) { 'no such method' }"));
    QCOMPARE(thrown.toString(), QStringLiteral("no such method"));
    // An empty collection name would have taken the tabs down to 0, as
    // secondCollectionKeepsThreeTabs shows, so three tabs mean that the call had no effect.
    QCOMPARE(child<QTabWidget>(&window, "twDocks")->count(), 3);
    QVERIFY(!window.customFilters().isEmpty());

    // A script that throws the bridge away leaves the next page its own.
    frame->evaluateJavaScript(QStringLiteral("helpWindow.deleteLater();"));
    // deleteLater() takes effect only once the event loop runs. Without this wait the next page
    // could still find the old object.
    QTest::qWait(50);
    load(&window, QStringLiteral("deep.html"));
    // deep.html lies below a.html, so true is the answer of a working object made for this page.
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("helpWindow.hasParentNode()")).toBool(),
             true);
}

void TestHelpWindow::printsToAPdfFile()
{
    HelpWindow window(collection(), nullptr);
    openWindow(&window);
    load(&window, QStringLiteral("a.html"));
    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    ModalDialogWatcher watcher;
    QString title;
    // Catches the title by reference and sets the file name, both while trigger() below is still
    // waiting for the dialog to close.
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        // No printer here: the dialog offers printing to a file.
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        // Any other dialog, or a print dialog without a field for the file name, is refused, and
        // the checks after the trigger then fail.
        if (!dialog->inherits("QPrintDialog") || !fileName)
            return false;
        title = dialog->windowTitle();
        fileName->setText(pdf);
        return ModalDialogWatcher::clickButton(dialog, QStringLiteral("Print"));
    });
    child<QAction>(&window, "aPrint")->trigger();
    // The action returns only when its dialog is done, so the title and the file can be read
    // without polling.
    QCOMPARE(title, QStringLiteral("Print Document"));
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    const QByteArray data = printed.readAll();
    QVERIFY(data.startsWith("%PDF"));
    // A file with little more than a header would also begin with %PDF, so the size is checked
    // too.
    QVERIFY(data.size() > 1000);

    // Cancelled: nothing printed.
    QFile::remove(pdf);
    // The first file was removed just above, so one found after this trigger could only come from
    // the cancelled print.
    watcher.setHandler([](QWidget *, const QString &) { return false; });
    child<QAction>(&window, "aPrint")->trigger();
    QVERIFY(!QFile::exists(pdf));
}

QUILLORA_TEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
