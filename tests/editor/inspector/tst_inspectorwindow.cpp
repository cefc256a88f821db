/*
 * Runs the inspector as a real top-level window and checks where it ends up after synthetic mouse
 * drags and after being hidden and shown again. The runner starts a virtual X server, then the
 * application, then the test object. Before each test a fresh main window, view and scene are
 * built and the inspector is parked at (200, 150), the position the tests start from. Window moves
 * reach the X server asynchronously, so positions are polled rather than compared once.
 */
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/inspector/wysiwygtitlebar.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygview.h"
#include "support/testprogram.h"
#include "support/xvfbdisplay.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// Re-exports resetEditor so that init() can call it from outside the view.
class WindowPageView : public WysiwygView
{
public:
    using WysiwygView::WysiwygView;
    using WysiwygView::resetEditor;

protected:
    // Left empty so that this hook adds no pages; the tests concern only the window itself.
    void createInspectorSheets() override {}
};

// Delivers the event synchronously, straight to the widget. The real pointer never moves, so the
// caller must supply local and global positions that agree.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local, const QPoint &global,
               Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, local, global, button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// The inspector window on a real X desktop (a private Xvfb server): its
// title bar drags it, and it comes back onto the screen when it appears.
class tst_InspectorWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> mainWindow;
    // Owned by mainWindow through the Qt parent link, so it dangles between cleanup() and the next
    // init().
    WindowPageView *view = nullptr;

    WysiwygInspector *inspector() const { return view->inspector(); }

private slots:
    void initTestCase()
    {
        // A failure here stops QTest from running any of the test functions, so none runs on
        // another platform plugin.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void init()
    {
        mainWindow = std::make_unique<QWidget>();
        view = new WindowPageView(mainWindow.get());
        view->setInspectorParent(mainWindow.get());
        view->attachScene(new WysiwygScene(view));
        view->resetEditor();
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        inspector()->appear();
        QVERIFY(QTest::qWaitForWindowExposed(inspector()));
        inspector()->move(200, 150);
        // Polled until the move has taken effect; a drag begun earlier could read a stale start
        // position.
        QTRY_COMPARE(inspector()->pos(), QPoint(200, 150));
    }
    void cleanup() { mainWindow.reset(); }

    void titleBarDragMovesTheWindow_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left button") << int(Qt::LeftButton) << int(Qt::LeftButton) << 0 << true;
        QTest::newRow("with Ctrl") << int(Qt::LeftButton) << int(Qt::LeftButton)
                                   << int(Qt::ControlModifier) << false;
        QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::RightButton) << 0 << false;
        // The pressed button is the left one, as in the first row; only the set of held buttons
        // differs, and that alone must prevent the drag.
        QTest::newRow("left while middle held")
            << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::MiddleButton) << 0 << false;
    }

    void titleBarDragMovesTheWindow()
    {
        QFETCH(int, button);
        QFETCH(int, buttons);
        QFETCH(int, modifiers);
        QFETCH(bool, moves);

        WysiwygTitleBar *bar = inspector()->toolBar()->titleBar();
        const QPoint start = inspector()->pos();
        const QPoint press(20, 5);
        const QPoint globalPress = bar->mapToGlobal(press);
        const QPoint travel(30, 15);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        sendMouse(bar, QEvent::MouseButtonPress, press, globalPress, Qt::MouseButton(button),
                  Qt::MouseButtons(buttons), keys);
        sendMouse(bar, QEvent::MouseMove, press + travel, globalPress + travel, Qt::NoButton,
                  Qt::MouseButtons(buttons), keys);
        sendMouse(bar, QEvent::MouseButtonRelease, press + travel, globalPress + travel,
                  Qt::MouseButton(button), Qt::NoButton, keys);

        // With the start at (200, 150), a drag that moves ends at (230, 165).
        const QPoint expected = moves ? start + travel : start;
        QTRY_COMPARE(inspector()->pos(), expected);
        // The window remembers where the user put it.
        QCOMPARE(inspector()->savedPosition(), expected);

        // After the release, moving the mouse moves nothing.
        const QPoint after = bar->mapToGlobal(press);
        sendMouse(bar, QEvent::MouseMove, press + travel, after + travel, Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
        // A polled comparison passes at once while the window is still in place, so this pause
        // gives an unwanted late move time to show up.
        QTest::qWait(50);
        QCOMPARE(inspector()->pos(), expected);
    }

    void appearingPullsTheWindowBackOntoTheScreen()
    {
        const QRect area = inspector()->screen()->availableGeometry();
        // QRect::right() and bottom() are the last pixels inside. If the area is the full
        // 1280x1024 screen, this is (1249, 1018), and the expected top edge below is 1023 - 20 =
        // 1003.
        inspector()->move(area.right() - 30, area.bottom() - 5);
        QTRY_COMPARE(inspector()->pos(), QPoint(area.right() - 30, area.bottom() - 5));
        inspector()->fadeOut(true);
        QVERIFY(inspector()->isHidden());

        inspector()->appear();
        // The whole width is inside; of the height only the top 20 pixels
        // need be above the bottom edge.
        const QPoint expected(area.right() - inspector()->width(), area.bottom() - 20);
        QTRY_COMPARE(inspector()->pos(), expected);
        QVERIFY(inspector()->isVisible());
    }

    void appearingKeepsAWindowThatIsOnScreen()
    {
        inspector()->fadeOut(true);
        inspector()->appear();
        QTRY_COMPARE(inspector()->pos(), QPoint(200, 150));
    }
};

} // namespace

static int run_tst_inspectorwindow(int argc, char *argv[])
{
    // Declared before the application so that it is destroyed after it; QApplication connects to
    // the display in its constructor and needs the server until it is gone.
    XvfbDisplay display;
    if (!display.start(1280, 1024)) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QApplication app(argc, argv);
    tst_InspectorWindow test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_inspectorwindow)

#include "tst_inspectorwindow.moc"
