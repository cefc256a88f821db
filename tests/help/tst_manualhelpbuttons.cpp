#include "app/settings/apppreferencesdialog.h"
#include "help/helplauncher.h"
#include "app/shell/mainwindow.h"
#include "help/helpenginereaper.h"
#include "help/helpwindow.h"
#include "support/testprogram.h"

#include "testpaths.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebView>
#include <QtTest>

namespace {

QWebView *viewer(QWidget *helpWindow)
{
    return helpWindow->findChild<QWebView *>();
}

} // namespace

// The help commands of the program open the built manual on their page:
// the main window's Help > Documentation, and a dialog's Help button.
class TestManualHelpButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentationShowsTheWelcomePage();
    void preferencesHelpShowsItsPage();
    void cleanupTestCase();

private:
    QTemporaryDir m_home;
};

void TestManualHelpButtons::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    // The program keeps its copy of the manual, and its settings, in a home
    // of the test's own.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    // The program runs from the build folder, beside its installation data.
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));
}

void TestManualHelpButtons::documentationShowsTheWelcomePage()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *documentation = window.findChild<QAction *>(QStringLiteral("aHelpSystem"));
    QVERIFY(documentation);
    documentation->trigger();

    QVERIFY(HelpWindow::hasInstance());
    HelpWindow *help = HelpWindow::instance(QString(), nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(help->hasManual());
    QTRY_COMPARE_WITH_TIMEOUT(viewer(help)->title(),
                              QStringLiteral("Welcome to the Quillora manual"), 20000);
    QVERIFY(viewer(help)->url().toString().endsWith(QLatin1String("/welcome.html")));
    destroyHelpWindow();
}

void TestManualHelpButtons::preferencesHelpShowsItsPage()
{
    AppPreferencesDialog preferences(nullptr);
    preferences.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preferences));
    auto *buttons = preferences.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    QVERIFY(buttons);
    QPushButton *helpButton = buttons->button(QDialogButtonBox::Help);
    QVERIFY(helpButton);

    // The help runs modally: it is read, then closed, from inside its loop.
    QString shownTitle;
    QString shownPage;
    int polls = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *help = qobject_cast<HelpWindow *>(QApplication::activeModalWidget());
        if (!help)
            return;
        QWebView *view = viewer(help);
        // A help that never shows its page is closed, and the test fails on
        // the title.
        if (view->title().isEmpty() && ++polls < 1000)
            return;
        shownTitle = view->title();
        shownPage = view->url().fileName();
        help->reject();
    });
    poll.start(20);
    helpButton->click();
    poll.stop();

    QCOMPARE(shownTitle, QStringLiteral("Preferences"));
    QCOMPARE(shownPage, QStringLiteral("trelmatic_settings.html"));
}

void TestManualHelpButtons::cleanupTestCase()
{
    // A closed help window leaves its engine to settle; the program must not
    // end while the engine's indexing thread still works.
    QTRY_VERIFY_WITH_TIMEOUT(qApp->findChildren<HelpEngineReaper *>().isEmpty(), 10000);
}

QUILLORA_TEST_MAIN(TestManualHelpButtons)
#include "tst_manualhelpbuttons.moc"
