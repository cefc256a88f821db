/*
 * Exercises the title bar on real docks in shown main windows, along with its background strip,
 * its eliding label and the helper keepWidgetInside(). The dock tests share one course: create the
 * dock, give it the bar, add it to a window, show the window and wait until it is exposed, then
 * act on the dock or the bar and read the result. Showing comes first because button visibility
 * and window positions mean little before that. The label and the helper are also tested alone,
 * without a dock.
 */
#include "widgets/styled/widgetlayouthelpers.h"
#include "editor/panels/dockwidgettitlebar.h"
#include "editor/panels/dockwidgettitlebarbutton.h"
#include "editor/panels/dockwidgettitlebarlabel.h"

#include "support/testprogram.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

// The docks' title bar: it follows its dock's title and features, hides
// and floats the dock, and keeps a floating dock on the screen.
class tst_DockWidgetTitleBar : public QObject
{
    Q_OBJECT

private:
    // Gives null if the bar has no such label; the callers use the result unchecked.
    static DockWidgetTitleBarLabel *titleOf(DockWidgetTitleBar *bar)
    {
        return bar->findChild<DockWidgetTitleBarLabel *>();
    }

    // The visible buttons of the bar, close first.
    static QList<QToolButton *> buttonsOf(DockWidgetTitleBar *bar)
    {
        // isVisible() is false while a parent is hidden, so the window must be shown before this
        // is called, or the list comes back empty. Pending events run first, so that changes still
        // waiting in the queue are counted.
        QList<QToolButton *> shown;
        QApplication::processEvents();
        for (QToolButton *button : bar->findChildren<DockWidgetTitleBarButton *>()) {
            if (button->isVisible())
                shown.append(button);
        }
        return shown;
    }

private slots:
    void backgroundStrip_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("title bar") << 22;
        QTest::newRow("header") << 23;
    }

    void backgroundStrip()
    {
        QFETCH(int, height);
        const QImage strip = DockWidgetTitleBar::createBackgroundPixmap(height).toImage();
        QCOMPARE(strip.size(), QSize(1, height));
        QCOMPARE(strip.pixelColor(0, 0), QColor(QStringLiteral("#c5c5c5")));
        QCOMPARE(strip.pixelColor(0, height - 1), QColor(QStringLiteral("#000000")));
        // A lighter upper half over a hard edge just below the middle.
        const QColor upper = strip.pixelColor(0, height / 2 - 1);
        // Heights 22 and 23 both sample rows 10 and 12 (22 / 2 and 23 / 2 are both 11), one on
        // either side of row 11, which is left unchecked.
        const QColor lower = strip.pixelColor(0, height / 2 + 1);
        QVERIFY(upper.lightness() > lower.lightness() + 10);
        QVERIFY(strip.pixelColor(0, 1).lightness() > strip.pixelColor(0, height - 2).lightness());
    }

    void barFollowsTitleAndFeatures_data()
    {
        QTest::addColumn<int>("features");
        QTest::addColumn<int>("buttons");
        // Three features but two buttons: closing and floating bring one each, moving brings none.
        QTest::newRow("all") << int(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable
                                    | QDockWidget::DockWidgetMovable)
                             << 2;
        QTest::newRow("closable only") << int(QDockWidget::DockWidgetClosable) << 1;
        QTest::newRow("floatable only") << int(QDockWidget::DockWidgetFloatable) << 1;
        QTest::newRow("none") << int(QDockWidget::NoDockWidgetFeatures) << 0;
    }

    void barFollowsTitleAndFeatures()
    {
        QFETCH(int, features);
        QFETCH(int, buttons);
        QMainWindow window;
        // The window owns the dock, so the dock is destroyed with it at the end of the test.
        auto *dock = new QDockWidget(QStringLiteral("Pages"), &window);
        auto *bar = new DockWidgetTitleBar(dock);
        dock->setTitleBarWidget(bar);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(titleOf(bar)->text(), QStringLiteral("Pages"));
        QCOMPARE(bar->sizeHint().height(), 22);
        QVERIFY(!bar->isIconVisible());
        // Set after the bar was built and shown, so the bar must react to the change. A new
        // QDockWidget already has the three features of the "all" row, so that row checks the
        // starting state.
        dock->setFeatures(QDockWidget::DockWidgetFeatures(features));
        QCOMPARE(buttonsOf(bar).size(), buttons);
        dock->setWindowTitle(QStringLiteral("Templates and pages"));
        QCOMPARE(titleOf(bar)->text(), QStringLiteral("Templates and pages"));
    }

    void longTitlesAreElided()
    {
        DockWidgetTitleBarLabel label;
        QCOMPARE(label.sizeHint(), QSize(-1, -1));
        label.setText(QStringLiteral("A title far too long for the little bar it sits in"));
        // Makes sure the text does not fit into the 60 pixels set next; otherwise nothing would be
        // elided.
        QVERIFY(label.sizeHint().width() > 60);
        label.resize(60, 20);
        // The label is 60 wide but the text is cut to 58, so the drawing is expected to leave two
        // pixels unused.
        const QString elided = QFontMetrics(label.font())
                                   .elidedText(label.text(), Qt::ElideRight, 58);
        QVERIFY(elided.endsWith(QChar(0x2026)));
        // The bar draws exactly what a label holding the elided text draws.
        DockWidgetTitleBarLabel shortLabel(elided);
        shortLabel.resize(label.size());
        // A new QImage holds undefined pixels, so each image is filled before drawing; the same
        // black under both makes them comparable pixel by pixel.
        QImage drawn(label.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::black);
        label.render(&drawn);
        QImage expected(label.size(), QImage::Format_ARGB32);
        expected.fill(Qt::black);
        shortLabel.render(&expected);
        QCOMPARE(drawn, expected);
        QImage blank(label.size(), QImage::Format_ARGB32);
        blank.fill(Qt::black);
        // Two labels that drew nothing would also match each other, so the result must differ from
        // a plain black image.
        QVERIFY(drawn != blank);
    }

    void closeButtonHidesAndFloatButtonFloats()
    {
        QMainWindow window;
        auto *dock = new QDockWidget(QStringLiteral("Layers"), &window);
        auto *bar = new DockWidgetTitleBar(dock);
        dock->setTitleBarWidget(bar);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The slot is a toggle: the first call floats the dock, the second docks it again.
        bar->aFloat_triggered();
        QVERIFY(dock->isFloating());
        bar->aFloat_triggered();
        QVERIFY(!dock->isFloating());
        bar->aClose_triggered();
        QVERIFY(dock->isHidden());
        // Closing hides the dock without deleting it, so it can be shown again and still has the
        // same bar.
        dock->show();
        QCOMPARE(dock->titleBarWidget(), bar);
    }

    void floatingDockIsPulledBackInside_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("edge");
        // Each offset is applied to a dock lying flush with the named edge. With 300 pixels a
        // side, 200 leaves a strip of 100 inside, while -300 puts the dock wholly outside.
        QTest::newRow("past the right") << QPoint(200, 0) << "right";
        QTest::newRow("past the bottom") << QPoint(0, 200) << "bottom";
        QTest::newRow("above the top") << QPoint(0, -300) << "top";
        QTest::newRow("left of the left") << QPoint(-300, 0) << "left";
    }

    void floatingDockIsPulledBackInside()
    {
        QFETCH(QPoint, offset);
        QFETCH(QString, edge);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        QMainWindow window;
        auto *dock = new QDockWidget(QStringLiteral("Pages"), &window);
        dock->setTitleBarWidget(new DockWidgetTitleBar(dock));
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Floating comes before the resize and the move, because the main window's layout sets the
        // geometry of a docked dock.
        dock->setFloating(true);
        dock->resize(300, 300);
        QPoint start = area.center() - QPoint(150, 150);
        // QRect::right() is the last column inside, hence the + 1. With an area from 0 to 1919 the
        // dock starts at 1919 - 300 + 1 = 1620 and ends at 1919; the offset of 200 then moves it
        // to 1820.
        if (edge == QLatin1String("right"))
            start.setX(area.right() - 300 + 1);
        else if (edge == QLatin1String("bottom"))
            start.setY(area.bottom() - 300 + 1);
        else if (edge == QLatin1String("top"))
            start.setY(area.top());
        else
            start.setX(area.left());
        dock->move(start + offset);
        // Lets events queued by the move run before the frame is read.
        QApplication::processEvents();
        const QRect frame = dock->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        // Being inside is not enough: the frame must touch the edge it crossed, so the dock is
        // moved back no further than needed.
        if (edge == QLatin1String("right"))
            QCOMPARE(frame.right(), area.right());
        else if (edge == QLatin1String("bottom"))
            QCOMPARE(frame.bottom(), area.bottom());
        else if (edge == QLatin1String("top"))
            QCOMPARE(frame.top(), area.top());
        else
            QCOMPARE(frame.left(), area.left());
    }

    void keepWidgetInsideLeavesChildWidgets()
    {
        QWidget window;
        auto *child = new QWidget(&window);
        child->move(5000, 5000);
        // A widget that is not a window is refused: the result is false and its position stays,
        // however far out it lies.
        QVERIFY(!keepWidgetInside(child));
        QCOMPARE(child->pos(), QPoint(5000, 5000));
    }

    void anOversizedWindowEndsAtTheTopLeft()
    {
        QWidget reference;
        reference.setGeometry(100, 100, 200, 150);
        QWidget window;
        window.setGeometry(50, 400, 400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The 400 by 400 window cannot fit into the 200 by 150 reference, so no position satisfies
        // all four edges and the top left corner wins.
        QVERIFY(keepWidgetInside(&window, &reference));
        QCOMPARE(window.frameGeometry().topLeft(), reference.mapToGlobal(QPoint(0, 0)));
        // With the window already in place, the second call returns false: the result tells
        // whether the window was moved, and repeating the call does not shift it again.
        QVERIFY(!keepWidgetInside(&window, &reference));
    }
};

QUILLORA_TEST_MAIN(tst_DockWidgetTitleBar)
#include "tst_dockwidgettitlebar.moc"
