#include "editor/editorsitefixture.h"

#include "app/shell/mainwindow.h"
#include "editor/inspector/wysiwygtrelmaticview.h"
#include "support/imageprobe.h"
#include "support/testprogram.h"
#include "support/xvfbdisplay.h"
#include "testpaths.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QScreen>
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
        QVERIFY(m_english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
        QCoreApplication::installTranslator(&m_english);
    }

    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_english); }

    void openedSiteIsDrawnUnderEnglishMenus()
    {
        // Written by a project of its own; the window opens it through the loader.
        EditorSite site;
        QVERIFY(site.opened);
        QVERIFY(site.project.close(0));

        MainWindow window;
        window.setGeometry(20, 20, 1200, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.loadProject(site.root, false, false));
        QCOMPARE(WebProject::current()->currentPageName(), QStringLiteral("index.wpml"));
        auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
        QVERIFY(view);
        QVERIFY(view->page());

        QTest::qWait(300);
        QCoreApplication::processEvents();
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
        for (QAction *menu : window.menuBar()->actions())
            QVERIFY2(!key.match(menu->text()).hasMatch(), qPrintable(menu->text()));
        QVERIFY(window.ui->mainToolBar->isVisible());
        QCOMPARE(window.ui->actionSave_page->iconText(), QStringLiteral("Save"));
        QVERIFY(window.ui->mainToolBar->geometry().bottom() < window.view()->mapTo(&window, QPoint()).y());
    }

private:
    QTranslator m_english;
};

static int run_tst_mainwindowscreen(int argc, char *argv[])
{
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
