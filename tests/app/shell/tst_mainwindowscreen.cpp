/*
 * Starts a private X server, runs the application on it and checks the main window both by its
 * widgets and by the pixels grabbed from the screen. The display has to be up before the
 * application object exists, and the English translator is installed before the first window
 * builds its texts. Tests that need a page write a site, close that project and let the window
 * open the folder again. The screenshots land in the binary directory, and only some of them are
 * also checked by code.
 */
#include "app/shell/sitesession.h"
#include "support/editorsite.h"

#include "model/settings/applicationsettings.h"
#include "app/shell/mainwindow.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "support/imageprobe.h"
#include "support/testprogram.h"
#include "support/xvfbdisplay.h"
#include "testpaths.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <memory>

// The main window on a real X desktop (a private Xvfb server), in English,
// with a site opened through the loader: the screenshot shows the menus,
// the tool bar and the page.
class tst_MainWindowScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
        // Installing a translator does not hand over ownership, so it is a member of the fixture
        // and outlives every window made in the tests.
        QVERIFY(m_english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
        QCoreApplication::installTranslator(&m_english);
    }

    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_english); }

    void firstGeometry_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // Nine tenths of each side, centred: 1920 gives 1728 and leaves 96 on the left, 1080 gives
        // 972 and leaves 54 at the top.
        QTest::newRow("large screen: nine tenths")
            << QRect(0, 0, 1920, 1080) << QRect(96, 54, 1728, 972);
        // The offset of the available area is kept: 1053 of 1170 leaves 117, half of that is 58 in
        // whole pixels, and the 30 above makes 88.
        QTest::newRow("screen below a panel")
            << QRect(0, 30, 1600, 1170) << QRect(80, 88, 1440, 1053);
        // Nine tenths of 1366 would be 1229, so the width is raised to 1280 and centred at 43. The
        // height takes all 768, since nine tenths of it would be only 691.
        QTest::newRow("laptop: at least 1280 wide where it allows")
            << QRect(0, 0, 1366, 768) << QRect(43, 0, 1280, 768);
        QTest::newRow("small screen: all of it") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    }

    void firstGeometry()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(MainWindow::firstGeometry(available), expected);
    }

    // Nothing kept from an earlier run: the window fills most of the
    // screen, at least 1280 by 800 here.
    void firstWindowFitsTheScreen()
    {
        // The precondition of this test: with a stored geometry the window would not be opening
        // for the first time, and the size checks below would say nothing about the default.
        QVERIFY(ApplicationSettings::instance().appWindowGeometry().isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(available.contains(window.frameGeometry()));
        // The width depends on the display size chosen in the run function: nine tenths of 1280 is
        // 1152, so only the lower limit brings it to the full 1280.
        QVERIFY2(window.width() >= 1280 && window.height() >= 800,
                 qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
        QCoreApplication::processEvents();
        const QImage shot = window.screen()->grabWindow(0).toImage();
        QVERIFY(shot.save(QString::fromLatin1(TestPaths::BinaryDir) + "/first-window-screenshot.png"));
    }

    void openedSiteIsDrawnUnderEnglishMenus()
    {
        // Written by a project of its own; the window opens it through the loader.
        EditorSite site;
        QVERIFY(site.opened);
        // The writing project is closed first, so that the current project asked for below is the
        // one the window has opened.
        QVERIFY(site.project.close(0));

        MainWindow window;
        window.setGeometry(20, 20, 1200, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.sites().open(site.root, false, false));
        QCOMPARE(WebProject::current()->currentPageName(), QStringLiteral("index.wpml"));
        auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
        QVERIFY(view);
        QVERIFY(view->page());

        // An exposed window may not have painted the newly opened page yet; the pause runs the
        // event loop so the grab shows the finished drawing.
        QTest::qWait(300);
        QCoreApplication::processEvents();
        // Grabs this window alone, not the whole screen, and converts to a format without alpha so
        // the colour searches below work on plain RGB pixels.
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
        QVERIFY(!shot.isNull());
        const QString file = QString::fromLatin1(TestPaths::BinaryDir) + "/mainwindow-screenshot.png";
        QVERIFY(shot.save(file));

        // The page's red box and the template's blue one are drawn.
        QVERIFY(!colourExtent(shot, QColor(255, 0, 0)).isEmpty());
        QVERIFY(!colourExtent(shot, QColor(0, 0, 255)).isEmpty());

        // Menus and tool bar in words, not keys.
        const QRegularExpression key("^(menu|toolbar|tooltip)_");
        // A text without a translation would still show its key, which starts with one of these
        // prefixes.
        for (QAction *menu : window.menuBar()->actions())
            QVERIFY2(!key.match(menu->text()).hasMatch(), qPrintable(menu->text()));
        QVERIFY(window.ui->mainToolBar->isVisible());
        QCOMPARE(window.ui->actionSave_page->iconText(), QStringLiteral("Save"));
        // The view's top left corner is mapped into window coordinates, the same system as the
        // tool bar's geometry, so the two can be compared although the view may be nested deeper.
        QVERIFY(window.ui->mainToolBar->geometry().bottom() < window.view()->mapTo(&window, QPoint()).y());
    }

    // The contact form's buttons side by side in its rendering, the map's
    // drawn placeholder with its address, and the text and button
    // inspector pages' group titles: screenshots to look at.
    void newComponentsAndTheirPagesAreDrawn()
    {
        EditorSite site;
        QVERIFY(site.opened);
        QVERIFY(site.project.close(0));
        MainWindow window;
        window.setGeometry(0, 0, 1280, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.sites().open(site.root, false, false));
        auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
        QVERIFY(view && view->page());

        WysiwygDataGeneric *form = view->insertComponent(QStringLiteral("TrelmDataContactForm"), QString());
        QVERIFY(form);
        WysiwygComponent *formItem = view->scene()->selectedComponents().value(0);
        auto *formModule = formItem ? qobject_cast<TrelmModuleGeneric *>(formItem->module()) : nullptr;
        QVERIFY(formModule);
        // A spy records only what is emitted after its creation, and its wait needs a new signal
        // while it is waiting. Keep event processing out of the lines between here and the wait,
        // or the rendering could finish unnoticed and the wait run its full 20 seconds.
        QSignalSpy rendered(formModule, &TrelmModuleGeneric::webkitContentLoaded);
        auto *map = dynamic_cast<TrelmDataGoogleMap *>(
            view->insertComponent(QStringLiteral("TrelmDataGoogleMap"), QString()));
        QVERIFY(map);
        map->adress = QStringLiteral("Acme Bakery & Sons\n12 rue du Pain, 75011 Paris");
        QVERIFY(rendered.wait(20000));
        view->insertComponent(QStringLiteral("TrelmDataButton"), QString());

        const QString folder = QString::fromLatin1(TestPaths::BinaryDir);
        for (const char *kind : {"TrelmDataRichText", "TrelmDataButton"}) {
            WysiwygDataGeneric *data = view->insertComponent(QString::fromLatin1(kind), QString());
            QVERIFY(data);
            view->showInspector();
            WysiwygInspector *inspector = view->inspector();
            QVERIFY(inspector);
            QTRY_VERIFY(inspector->isVisible());
            // The pages with the group titles: the text's formatting while
            // it is typed, the button's text.
            WysiwygComponent *item = view->scene()->selectedComponents().value(0);
            QVERIFY(item);
            // The text component has to be in editing for its formatting pages to show, while the
            // button's page is looked up by class name and brought to the front.
            if (qstrcmp(kind, "TrelmDataRichText") == 0) {
                item->setInPlaceEditing(true);
            } else {
                QWidget *page = inspector->sheetByClassName(QStringLiteral("InspectorButton_text"));
                QVERIFY(page);
                inspector->toolBar()->setCurrentWidget(page);
            }
            const QList<QGroupBox *> groups = inspector->findChildren<QGroupBox *>();
            // The search is recursive and includes hidden pages, so titles on sheets not in front
            // are checked too. A single "&" before a letter yields a shortcut and fails; a doubled
            // one yields none.
            for (QGroupBox *group : groups) {
                // An "&" in a title is shown, not taken for a shortcut.
                QVERIFY2(QKeySequence::mnemonic(group->title()).isEmpty(), qPrintable(group->title()));
            }
            QCoreApplication::processEvents();
            const QImage shot = window.screen()->grabWindow(0).toImage();
            QVERIFY(shot.save(folder + QStringLiteral("/components-%1-screenshot.png").arg(QLatin1String(kind))));
            const QImage pages = inspector->grab().toImage();
            QVERIFY(pages.save(folder + QStringLiteral("/inspector-%1-screenshot.png").arg(QLatin1String(kind))));
        }
    }

private:
    QTranslator m_english;
};

static int run_tst_mainwindowscreen(int argc, char *argv[])
{
    // Declared before the application so that it is destroyed after it: the application needs its
    // X connection until its own end. A display that does not start ends the run with 1 before any
    // test.
    XvfbDisplay display;
    if (!display.start(1280, 1024)) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quillora4");
    tst_MainWindowScreen test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_mainwindowscreen)

#include "tst_mainwindowscreen.moc"
