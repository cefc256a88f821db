/*
 * Runs the screen pipette against real pixels: one window shows a known colour, and a second holds
 * the button that opens the chooser. Each test gets fresh windows from init(), calls
 * openAndStartPicking() to click through to picking mode, and then feeds the frame moves, clicks
 * and keys. The results are read from the preview, from the button's colorChanged signal and from
 * Qt's current mouse grabber. The X server has to be up before the QApplication is created, which
 * is why the program has its own run function.
 */
#include "widgets/colors/colorcontrolpicker.h"
#include "widgets/colors/colorctrlframe.h"
#include "widgets/colors/colordisplayer.h"
#include "support/testprogram.h"
#include "support/xvfbdisplay.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>
#include <memory>

// The chooser's screen pipette on a real X desktop (a private Xvfb server):
// it reads the pixels other windows show.
class tst_ColorPipette : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_painted;
    // Owns the button and, through it, the chooser frames, which are looked up among its
    // descendants.
    std::unique_ptr<QWidget> m_holder;
    // Owned by m_holder, so it is valid only between init() and cleanup().
    ColorControlPicker *m_button = nullptr;

    // Returns null when no frame becomes visible and exposed, so callers verify the result before
    // using it.
    ColorCtrlFrame *openAndStartPicking()
    {
        m_button->click();
        ColorCtrlFrame *frame = nullptr;
        // A closed frame exists until its deferred deletion runs, so the visible one is picked
        // rather than the first one found.
        for (ColorCtrlFrame *candidate : m_holder->findChildren<ColorCtrlFrame *>()) {
            if (candidate->isVisible())
                frame = candidate;
        }
        if (!frame || !QTest::qWaitForWindowExposed(frame))
            return nullptr;
        QTest::mouseClick(frame->findChild<QWidget *>(QStringLiteral("butGrabColor")),
                          Qt::LeftButton);
        return frame;
    }

    // The pointer moves to global with nothing held.
    static void hover(ColorCtrlFrame *frame, const QPoint &global,
                      Qt::MouseButtons held = Qt::NoButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The real pointer is moved as well as the event sent, so the cursor position and the
        // event's global position agree.
        QCursor::setPos(global);
        // A move has no button that caused it, so held goes into the set of pressed buttons. The
        // local position may lie outside the frame, as it does under a mouse grab.
        QMouseEvent move(QEvent::MouseMove, frame->mapFromGlobal(global), global, Qt::NoButton,
                         held, modifiers);
        QCoreApplication::sendEvent(frame, &move);
    }

    static QColor shown(ColorCtrlFrame *frame)
    {
        return frame->findChild<ColorDisplayer *>(QStringLiteral("color_preview"))->color();
    }

private slots:
    void init()
    {
        m_painted = std::make_unique<QWidget>();
        QPalette palette;
        palette.setColor(QPalette::Window, QColor("#123456"));
        m_painted->setPalette(palette);
        m_painted->setAutoFillBackground(true);
        // Covers (0, 0) to (299, 299), which includes the sampled points (150, 150) and (40, 250).
        // The holder starts at x = 500 and leaves them uncovered.
        m_painted->setGeometry(0, 0, 300, 300);
        m_painted->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_painted.get()));

        m_holder = std::make_unique<QWidget>();
        m_holder->setGeometry(500, 100, 200, 100);
        m_button = new ColorControlPicker(m_holder.get(), QColor(Qt::white));
        m_button->setGeometry(10, 10, 22, 22);
        m_holder->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_holder.get()));
        // An exposed window has not necessarily been painted on the screen yet, and the pipette
        // reads the screen, so some time is left for that.
        QTest::qWait(100);
    }

    void cleanup()
    {
        m_holder.reset();
        m_painted.reset();
    }

    void samplesTheScreen()
    {
        QSignalSpy chosen(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        // Choosing closes the frame and may lead to its deletion, so it is held by a QPointer.
        QPointer<ColorCtrlFrame> frame = openAndStartPicking();
        QVERIFY(frame);
        QCOMPARE(QWidget::mouseGrabber(), frame.data());
        QCOMPARE(frame->cursor().shape(), Qt::BitmapCursor);

        // Nothing sampled yet: neither a click nor a key chooses anything.
        QTest::keyClick(frame, Qt::Key_A);
        QMouseEvent early(QEvent::MouseButtonPress, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &early);
        QVERIFY(frame->isVisible());
        QCOMPARE(chosen.count(), 0);

        // A move with a button or a modifier held samples nothing.
        hover(frame, QPoint(150, 150), Qt::LeftButton);
        hover(frame, QPoint(150, 150), Qt::NoButton, Qt::ShiftModifier);
        // White is the colour the button was created with, so the preview has not changed.
        QCOMPARE(shown(frame), QColor(Qt::white));

        hover(frame, QPoint(150, 150));
        QCOMPARE(shown(frame), QColor("#123456"));

        // A right click is ignored; a plain left click chooses.
        QMouseEvent right(QEvent::MouseButtonPress, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &right);
        QVERIFY(frame->isVisible());
        QMouseEvent left(QEvent::MouseButtonPress, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &left);
        QVERIFY(!frame->isVisible());
        // Exactly one signal for the whole session: sampling itself announces nothing, only the
        // choice does.
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).value<QColor>(), QColor("#123456"));
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void keyChoosesTheSample()
    {
        QSignalSpy chosen(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        ColorCtrlFrame *frame = openAndStartPicking();
        QVERIFY(frame);
        // Without this sample the key would choose nothing, as samplesTheScreen() shows.
        hover(frame, QPoint(40, 250));
        QTest::keyClick(frame, Qt::Key_Space);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).value<QColor>(), QColor("#123456"));
    }

    void escapeReleasesMouseAndCursor()
    {
        QSignalSpy chosen(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        QPointer<ColorCtrlFrame> frame = openAndStartPicking();
        QVERIFY(frame);
        hover(frame, QPoint(150, 150));
        QCOMPARE(QWidget::mouseGrabber(), frame.data());
        // While picking, the frame's content lets mouse events through; the check after Escape
        // shows that this is undone.
        QVERIFY(frame->findChild<QWidget *>(QStringLiteral("fTop"))
                    ->testAttribute(Qt::WA_TransparentForMouseEvents));

        QTest::keyClick(frame, Qt::Key_Escape);
        // Escape hides the frame but does not destroy it at once, so its restored state can still
        // be examined.
        QVERIFY(!frame.isNull());
        QVERIFY(!frame->isVisible());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!frame->findChild<QWidget *>(QStringLiteral("fTop"))
                     ->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(chosen.count(), 0);
        // The colour sampled before Escape is dropped and the button keeps its own.
        QCOMPARE(m_button->color(), QColor(Qt::white));
        // Deferred deletion takes effect only when its event is delivered. Delivering it here
        // shows that the closed frame is really destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(frame.isNull());
    }
};

static int run_tst_colorpipette(int argc, char *argv[])
{
    // QApplication connects to the display in its constructor, so the server starts first.
    // Declared first, it is also destroyed last, after the application.
    XvfbDisplay display;
    if (!display.start(1024, 768)) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QApplication app(argc, argv);
    tst_ColorPipette test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_colorpipette)

#include "tst_colorpipette.moc"
