#include "widgets/styled/widgetlayouthelpers.h"

#include "support/testprogram.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class tst_WidgetLayoutHelpers : public QObject
{
    Q_OBJECT

private slots:
    void fontPixelSize_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("expectedWeight");
        QTest::newRow("light stays light") << int(QFont::Light) << false << int(QFont::Light);
        QTest::newRow("demi-bold stays") << int(QFont::DemiBold) << false << int(QFont::DemiBold);
        QTest::newRow("made bold") << int(QFont::Normal) << true << int(QFont::Bold);
    }

    void fontPixelSize()
    {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        QFETCH(int, expectedWeight);
        QLabel label;
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSize(15);
        font.setWeight(weight);
        font.setItalic(true);
        label.setFont(font);

        setWidgetFontPixelSize(&label, 11, bold);
        QCOMPARE(label.font().pixelSize(), 11);
        QCOMPARE(label.font().weight(), expectedWeight);
        QCOMPARE(label.font().family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(label.font().italic());
    }

    void keepInside_data()
    {
        QTest::addColumn<bool>("fromTopLeft");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QPoint>("correction");
        QTest::newRow("30 px past the right edge") << false << QPoint(30, 0) << QPoint(-30, 0);
        QTest::newRow("past the bottom edge") << false << QPoint(0, 12) << QPoint(0, -12);
        QTest::newRow("before the top left corner") << true << QPoint(-5, -7) << QPoint(5, 7);
        QTest::newRow("inside") << false << QPoint(-100, -100) << QPoint(0, 0);
    }

    // A 400 x 300 window (its frame included) placed by offset from the available area's top-left
    // corner, or from the place where it would touch the bottom-right corner.
    void keepInside()
    {
        QFETCH(bool, fromTopLeft);
        QFETCH(QPoint, offset);
        QFETCH(QPoint, correction);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize frameSize = window.frameGeometry().size();
        const QPoint origin = fromTopLeft ? area.topLeft()
                                          : QPoint(area.right() + 1 - frameSize.width(),
                                                   area.bottom() + 1 - frameSize.height());
        window.move(origin + offset);
        const QPoint frame = window.frameGeometry().topLeft();
        QCOMPARE(keepWidgetInside(&window), correction != QPoint(0, 0));
        QCOMPARE(window.frameGeometry().topLeft(), frame + correction);
    }

    void keepInsideAnArea()
    {
        QWidget area;
        area.setGeometry(100, 100, 300, 200);
        area.show();
        QWidget window;
        window.setGeometry(350, 120, 100, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(keepWidgetInside(&window, &area));
        QCOMPARE(window.frameGeometry().right(), area.mapToGlobal(QPoint(299, 0)).x());

        // A widget inside a window is no window of its own.
        auto *child = new QWidget(&window);
        child->move(500, 500);
        QVERIFY(!keepWidgetInside(child));
        QCOMPARE(child->pos(), QPoint(500, 500));
    }

    void fixedSize()
    {
        QDialog dialog;
        dialog.resize(320, 240);
        const Qt::WindowFlags flags = dialog.windowFlags();
        fixWidgetSize(&dialog);
        QCOMPARE(dialog.windowFlags(), flags);
        QCOMPARE(dialog.minimumSize(), QSize(320, 240));
        QCOMPARE(dialog.maximumSize(), QSize(320, 240));

        QWidget parent;
        auto *panel = new QWidget(&parent);
        panel->resize(100, 80);
        fixWidgetSize(panel);
        QCOMPARE(panel->windowType(), Qt::Tool);
        QCOMPARE(panel->maximumSize(), QSize(100, 80));
    }
};

QUILLORA_TEST_MAIN(tst_WidgetLayoutHelpers)
#include "tst_widgetlayouthelpers.moc"
