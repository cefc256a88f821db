/*
 * Sends hand-made mouse events to a DraggableWidget and checks where its window ends up.
 * DragWindow holds the window and its strip, delivers the events and reads the position. One test
 * goes through presses that must leave the window in place, the other follows a single drag from
 * press to release and beyond. Both wait until the window is exposed before they note its starting
 * position.
 */
#include "editor/inspector/draggablewidget.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {

// A window with a draggable strip at (10, 10).
struct DragWindow
{
    DragWindow()
        : strip(new DraggableWidget(&window))
    {
        window.resize(200, 100);
        window.move(100, 100);
        strip->setGeometry(10, 10, 120, 20);
    }

    // The local point is in strip coordinates, and the global one is computed from where the strip
    // is now. Once the window has moved, the same local point therefore gives another global
    // position. sendEvent delivers at once, so the event can live on the stack.
    void send(QEvent::Type type, const QPoint &local, Qt::MouseButton button,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, local, strip->mapTo(&window, local), strip->mapToGlobal(local),
                          button, buttons, modifiers);
        QApplication::sendEvent(strip, &event);
    }

    // Takes the corner of the frame, the point that QWidget::move() places, and not that of the
    // client area.
    QPoint position() const { return window.frameGeometry().topLeft(); }

    // Must stay declared before strip: members are initialised in this order, and the strip's
    // initialiser takes the window's address.
    QWidget window;
    DraggableWidget *strip;
};

} // namespace

// Dragging a title strip moves its window, and only a plain left-button
// drag does.
class tst_DraggableWidget : public QObject
{
    Q_OBJECT

private slots:
    void pressThatStartsNoDrag_data();
    void pressThatStartsNoDrag();
    void leftDragMovesTheWindow_data();
    void leftDragMovesTheWindow();
};

// The button column is the one that caused the press, buttons the whole set held down. In the
// third row only the second column tells it from a plain left press. The values are stored as int
// and cast back when sent.
void tst_DraggableWidget::pressThatStartsNoDrag_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::RightButton) << 0;
    QTest::newRow("middle button") << int(Qt::MiddleButton) << int(Qt::MiddleButton) << 0;
    QTest::newRow("left with right held")
        << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton) << 0;
    QTest::newRow("left with Ctrl") << int(Qt::LeftButton) << int(Qt::LeftButton)
                                    << int(Qt::ControlModifier);
    QTest::newRow("left with Shift") << int(Qt::LeftButton) << int(Qt::LeftButton)
                                     << int(Qt::ShiftModifier);
}

void tst_DraggableWidget::pressThatStartsNoDrag()
{
    QFETCH(int, button);
    QFETCH(int, buttons);
    QFETCH(int, modifiers);

    DragWindow drag;
    drag.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drag.window));
    const QPoint start = drag.position();

    // A plain drag before leaves nothing behind.
    drag.send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // Released where it was pressed, so the window has not moved and the noted start still holds.
    drag.send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);

    drag.send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::MouseButton(button),
              Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));
    // The pointer goes from (5, 5) to (35, 15); a drag started by mistake would shift the window
    // by (30, 10).
    drag.send(QEvent::MouseMove, QPoint(35, 15), Qt::NoButton, Qt::MouseButtons(buttons),
              Qt::KeyboardModifiers(modifiers));
    // Nothing signals that a window stayed put, and a retrying comparison would pass at once, so a
    // late move gets 20 ms to show.
    QTest::qWait(20);
    QCOMPARE(drag.position(), start);
}

void tst_DraggableWidget::leftDragMovesTheWindow_data()
{
    QTest::addColumn<QPoint>("press");

    QTest::newRow("inside") << QPoint(5, 5);
    // QPoint(0, 0) is null in the sense of isNull(), so this row shows that a press there still
    // starts a drag.
    QTest::newRow("at the origin") << QPoint(0, 0);
}

void tst_DraggableWidget::leftDragMovesTheWindow()
{
    QFETCH(QPoint, press);

    DragWindow drag;
    drag.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drag.window));
    const QPoint start = drag.position();

    drag.send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    // The cursor travels 30 pixels to the right of the pressed point.
    drag.send(QEvent::MouseMove, press + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    // Retries because the window system may apply a move with a delay.
    QTRY_COMPARE(drag.position(), start + QPoint(30, 0));
    // The window followed: the cursor is on the pressed point again; a
    // further move of 10 pixels down moves it by that much.
    drag.send(QEvent::MouseMove, press + QPoint(0, 10), Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE(drag.position(), start + QPoint(30, 10));
    drag.send(QEvent::MouseButtonRelease, press + QPoint(0, 10), Qt::LeftButton, Qt::NoButton);

    // No button is held any more, so this move must not shift the window by (40, 40).
    drag.send(QEvent::MouseMove, press + QPoint(40, 40), Qt::NoButton, Qt::NoButton);
    QTest::qWait(20);
    QCOMPARE(drag.position(), start + QPoint(30, 10));
}

QUILLORA_TEST_MAIN(tst_DraggableWidget)
#include "tst_draggablewidget.moc"
