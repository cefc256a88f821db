#include "support/editorsite.h"

#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"

#include "support/imageprobe.h"
#include "support/testprogram.h"
#include "support/xvfbdisplay.h"
#include "testpaths.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <memory>

// The page editor on a real X desktop (a private Xvfb server): a
// screenshot of its window shows the page's components where they are.
class tst_WysiwygTrelmaticViewScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EditorSite> site;
    std::unique_ptr<QWidget> window;
    WysiwygTrelmaticView *view = nullptr;
    QString language = QStringLiteral("en");

    // The rectangle of the scene rectangle r in the window's pixels.
    QRect inWindow(const QRectF &r) const
    {
        const QPolygon area = view->mapFromScene(r);
        return QRect(view->viewport()->mapTo(window.get(), area.boundingRect().topLeft()),
                     area.boundingRect().size() - QSize(1, 1));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
        site = std::make_unique<EditorSite>();
        QVERIFY(site->opened);
        window = std::make_unique<QWidget>();
        window->setGeometry(50, 50, 1000, 760);
        view = new WysiwygTrelmaticView(window.get());
        view->setGeometry(0, 0, 1000, 760);
        view->attachToMainWindow(window.get());
        view->setLanguageSource(&language);
        connect(&site->project, &WebProject::sig_reading_page, view,
                &WysiwygTrelmaticView::onWebProject_reading_page);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
        QVERIFY(view->page());
    }

    void cleanupTestCase()
    {
        window.reset();
        site.reset();
    }

    void screenshotShowsTheComponentsWhereTheyAre()
    {
        QTest::qWait(100);
        QCoreApplication::processEvents();
        const QImage shot = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
        QVERIFY(!shot.isNull());

        // The page's own red box and the template's blue one, each exactly
        // over its rectangle.
        QCOMPARE(colourExtent(shot, QColor(255, 0, 0)), inWindow(QRectF(20, 20, 100, 50)));
        QCOMPARE(colourExtent(shot, QColor(0, 0, 255)), inWindow(QRectF(500, 300, 60, 60)));
        // The template's component in a hidden layer is not drawn.
        QVERIFY(colourExtent(shot, QColor(0, 255, 0)).isEmpty());
        // Around them the page's white background.
        const QPoint beside = inWindow(QRectF(200, 205, 1, 1)).topLeft();
        QCOMPARE(shot.pixelColor(beside), QColor(Qt::white));
    }
};

static int run_tst_wysiwygtrelmaticviewscreen(int argc, char *argv[])
{
    XvfbDisplay display;
    if (!display.start(1280, 1024)) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QApplication app(argc, argv);
    tst_WysiwygTrelmaticViewScreen test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_wysiwygtrelmaticviewscreen)

#include "tst_wysiwygtrelmaticviewscreen.moc"
