/*
 * Exercises the two ways of opening help: a shared, non-modal window that is made once and reused,
 * and a private modal window for a single topic. Compiled help collections are built in a
 * temporary folder, and the current directory decides which installation the program reads. The
 * language and the shared window are global state, so init resets the first and cleanup destroys
 * the second around every test. The modal tests depend on a timer set up beforehand, because
 * opening a topic blocks until its window closes.
 */
#include "help/helplauncher.h"
#include "core/language/languagesupport.h"
#include "help/helpwindow.h"
#include "support/helpcollectionfixture.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

namespace {

// The main window's side of the help window's announcements.
class HelpParent : public QWidget
{
    Q_OBJECT

public:
    // One entry for each showing, in order; true marks the first showing of a window.
    QList<bool> shown;
    int hidden = 0;

public slots:
    void help_aboutToShow(bool firstShow) { shown.append(firstShow); }
    void help_aboutToHide() { ++hidden; }
};

// What the modal help window showed before it was closed.
struct ModalHelp
{
    // Copied out while the window is open, since the window no longer exists when the test
    // compares these values.
    QString source;
    QString filter;
    Qt::WindowFlags flags;
    bool seen = false;
};

// Closes the modal help window once it shows a page.
void closeModalHelpWhenShown(ModalHelp *result)
{
    // The timer has no parent and deletes itself once its work is done. The result is written
    // through a plain pointer, so it must outlive the timer.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, result] {
        auto *window = qobject_cast<HelpWindow *>(QApplication::activeModalWidget());
        // Not open yet, or no page yet: wait for the next tick.
        if (!window || window->findChild<QWebView *>()->url().isEmpty())
            return;
        result->seen = true;
        result->source = window->findChild<QWebView *>()->url().toString();
        result->filter = window->currentFilter();
        result->flags = window->windowFlags();
        // Rejecting the dialog ends its modal loop, which lets the blocked showHelpTopic call
        // return to the test.
        window->reject();
        timer->deleteLater();
    });
    // The ticks are delivered by the modal window's own event loop, so polling goes on while the
    // test function is blocked.
    timer->start(20);
    // Never leave the test waiting on a window that shows nothing.
    QTimer::singleShot(20000, timer, [timer] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        timer->deleteLater();
    });
}

} // namespace

class TestHelpLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void filterName();
    void windowFollowsTheInterfaceLanguage_data();
    void windowFollowsTheInterfaceLanguage();
    void secondCommandMakesNoSecondWindow();
    void commandShowsTheContentsAndEscapeCloses();
    void languageFallsBackToTheFirstHelp();
    void languageWithoutWindowDoesNothing();
    void topicOpensModally_data();
    void topicOpensModally();
    // Last: it installs another help collection.
    void topicWindowStopsAtTheEnglishHelp();

private:
    QTemporaryDir m_dir;
};

void TestHelpLauncher::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    // Together with test mode, which moves the standard paths to a test folder under the home
    // directory, this keeps the private help copy and any settings out of the user's own files.
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // An installed program: the compiled help lies under the installation's
    // "datas/doc" and is read from a private copy.
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("install/datas/doc")),
                                         QStringLiteral("quillora4"),
                                         {QStringLiteral("en"), QStringLiteral("de")}));
    // Lies outside the installation and is opened by its path in the fallback test.
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("deonly")),
                                         QStringLiteral("quillora4"), {QStringLiteral("de")}));
    // The launcher finds datas/doc through the current directory, so changing directory is how a
    // test chooses the installation.
    QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("install"))));
}

void TestHelpLauncher::init()
{
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
}

void TestHelpLauncher::cleanup()
{
    // The parent windows are local to their tests and already destroyed here, so the launcher must
    // forget them before the next test. destroyHelpWindow is also reached when no shared window
    // was ever made, and has to accept that.
    setHelpParentWindow(nullptr);
    destroyHelpWindow();
    QVERIFY(!HelpWindow::hasInstance());
}

void TestHelpLauncher::filterName()
{
    QCOMPARE(helpFilterName(QStringLiteral("fr")), QStringLiteral("quillora4 fr"));
}

void TestHelpLauncher::windowFollowsTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("filter");
    QTest::newRow("own help") << "de" << "quillora4 de";
    // The installed collection holds English and German, so French has no filter of its own.
    QTest::newRow("English help for a language without help") << "fr" << "quillora4 en";
    QTest::newRow("English") << "en" << "quillora4 en";
}

void TestHelpLauncher::windowFollowsTheInterfaceLanguage()
{
    QFETCH(QString, language);
    LanguageSupport::setCurrentLanguage(language);
    showHelpWindow();
    // Checked before instance is called, because instance makes a window when there is none and
    // would hide a failure.
    QVERIFY(HelpWindow::hasInstance());
    HelpWindow *window = HelpWindow::instance(QString(), nullptr);
    QTEST(window->currentFilter(), "filter");
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
}

void TestHelpLauncher::secondCommandMakesNoSecondWindow()
{
    HelpParent parent;
    setHelpParentWindow(&parent, &HelpParent::help_aboutToShow,
                        &HelpParent::help_aboutToHide);
    showHelpWindow();
    QVERIFY(HelpWindow::hasInstance());
    HelpWindow *window = HelpWindow::instance(QString(), nullptr);
    QCOMPARE(window->parentWidget(), &parent);
    QVERIFY(window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(window->width() >= 850);
    QCOMPARE(parent.shown, QList<bool>{true});

    // Closing only hides the window, so the pointer stays valid for the checks that follow.
    closeHelpWindow();
    QVERIFY(!window->isVisible());
    QCOMPARE(parent.hidden, 1);

    // The help switches to the new interface language on the next command.
    LanguageSupport::setCurrentLanguage(QStringLiteral("de"));
    showHelpWindow();
    QCOMPARE(HelpWindow::instance(QString(), nullptr), window);
    QCOMPARE(parent.findChildren<HelpWindow *>().size(), 1);
    // The second showing reports false because the same window came back.
    QCOMPARE(parent.shown, QList<bool>({true, false}));
    QCOMPARE(window->currentFilter(), QStringLiteral("quillora4 de"));

    destroyHelpWindow();
    QVERIFY(!HelpWindow::hasInstance());
    // No events are processed after destroyHelpWindow, so the window must leave its parent at once
    // and not through a delayed deletion.
    QVERIFY(parent.findChildren<HelpWindow *>().isEmpty());
}

void TestHelpLauncher::commandShowsTheContentsAndEscapeCloses()
{
    HelpParent parent;
    // The parent is shown and made active first, so that the later focus check proves a real move
    // of the keyboard to the help window.
    parent.show();
    QApplication::setActiveWindow(&parent);
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    setHelpParentWindow(&parent, &HelpParent::help_aboutToShow,
                        &HelpParent::help_aboutToHide);
    showHelpWindow();
    HelpWindow *window = HelpWindow::instance(QString(), nullptr);
    // Not an empty pane: the first page of the contents.
    QTRY_VERIFY(!window->homeUrl().isEmpty());
    const QWebView *viewer = window->findChild<QWebView *>();
    QVERIFY(viewer);
    QTRY_COMPARE(viewer->url(), window->homeUrl());
    // The address can be set before the page has loaded, so the text is polled separately.
    QTRY_VERIFY(viewer->page()->mainFrame()->toPlainText().contains(QStringLiteral("Home en")));

    // The keyboard went to the help window, so Escape closes it.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(window));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && focused->window() == window);
    // The key goes to the widget that has the focus, as real typing would, so Escape must have its
    // effect from there and not just on the window itself.
    QTest::keyClick(focused, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(parent.hidden, 1);
}

void TestHelpLauncher::languageFallsBackToTheFirstHelp()
{
    // Makes the shared window on a collection that has German only. French is missing and so is
    // English, which leaves the first help present.
    HelpWindow::instance(m_dir.filePath(QStringLiteral("deonly/manual.qhc")), nullptr);
    setHelpLanguage(QStringLiteral("fr"));
    QCOMPARE(HelpWindow::instance(QString(), nullptr)->currentFilter(),
             QStringLiteral("quillora4 de"));
}

void TestHelpLauncher::languageWithoutWindowDoesNothing()
{
    setHelpLanguage(QStringLiteral("de"));
    QVERIFY(!HelpWindow::hasInstance());
}

void TestHelpLauncher::topicOpensModally_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("filter");
    // The suffix goes before the anchor: a#b opens a.html#b and not a#b.html.
    QTest::newRow("anchor") << "en" << "a#b" << "qthelp://org.quillora.help.en/doc/en/a.html#b"
                            << "quillora4 en";
    QTest::newRow("English help for a language without help")
        << "fr" << "a" << "qthelp://org.quillora.help.en/doc/en/a.html" << "quillora4 en";
    QTest::newRow("own help") << "de" << "a" << "qthelp://org.quillora.help.de/doc/de/a.html"
                              << "quillora4 de";
}

void TestHelpLauncher::topicOpensModally()
{
    QFETCH(QString, language);
    QFETCH(QString, topic);
    LanguageSupport::setCurrentLanguage(language);
    ModalHelp modal;
    // Must come before showHelpTopic, which does not return while the modal window is open.
    closeModalHelpWhenShown(&modal);
    QVERIFY(showHelpTopic(topic));
    QVERIFY(modal.seen);
    QTEST(modal.source, "source");
    QTEST(modal.filter, "filter");
    QVERIFY(modal.flags.testFlag(Qt::WindowStaysOnTopHint));
    // The private window is gone and the shared one was never made.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<HelpWindow *>(widget));
    QVERIFY(!HelpWindow::hasInstance());
}

void TestHelpLauncher::topicWindowStopsAtTheEnglishHelp()
{
    // An installation whose help exists in German only.
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("install2/datas/doc")),
                                         QStringLiteral("quillora4"), {QStringLiteral("de")}));
    // The change of directory lasts for the rest of the program, so a test run after this one
    // would find German help only.
    QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("install2"))));
    LanguageSupport::setCurrentLanguage(QStringLiteral("fr"));
    ModalHelp modal;
    closeModalHelpWhenShown(&modal);
    QVERIFY(showHelpTopic(QStringLiteral("a")));
    QVERIFY(modal.seen);
    // The private window goes from French to English and no further, so the filter names a help
    // that is not installed, while the page still comes from the German one. The shared window, by
    // contrast, falls back to "quillora4 de".
    QCOMPARE(modal.filter, QStringLiteral("quillora4 en"));
    QCOMPARE(modal.source, QStringLiteral("qthelp://org.quillora.help.de/doc/de/a.html"));
}

QUILLORA_TEST_MAIN(TestHelpLauncher)
#include "tst_helplauncher.moc"
