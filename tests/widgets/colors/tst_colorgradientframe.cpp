/*
 * Drives a ColorGradientFrame with synthetic mouse events and checks its pictures, cell arithmetic
 * and colour searches against fixed numbers. basicField() supplies the basic-colour field at a
 * size where a widget coordinate is also a pixel of the picture, so expected colours can be read
 * back from image() at the event's position. Cells are 10 by 10 pixels, 27 across and 9 down,
 * indexed row by row from 0. The static helpers for pictures, custom colours and theme colours are
 * called without a widget.
 */
#include "widgets/colors/colorgradientframe.h"
#include "core/theme/colorpalette.h"

#include "support/testprogram.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QtTest>

// The swatch field on the basic-colour picture, at its size hint.
class tst_ColorGradientFrame : public QObject
{
    Q_OBJECT

    ColorGradientFrame *basicField(QWidget *parent)
    {
        // The parent owns the field, so the pointer is valid only while the caller's window lives.
        // No layout manages the field, hence the explicit resize.
        auto *field = new ColorGradientFrame(ColorGradientFrame::gradientGridSize(), parent);
        field->setImage(ColorGradientFrame::gradientImage());
        field->resize(field->sizeHint());
        return field;
    }

private slots:
    void picture()
    {
        const QImage image = ColorGradientFrame::gradientImage();
        // Each cell takes 10 pixels and one last line closes the grid: 27 * 10 + 1 = 271 and 9 *
        // 10 + 1 = 91.
        QCOMPARE(image.size(), QSize(271, 91));
        // Grey ramp in the first column, pure hues in the fifth row.
        QCOMPARE(QColor(image.pixel(5, 5)), QColor("#ffffff"));
        QCOMPARE(QColor(image.pixel(5, 85)), QColor("#000000"));
        QCOMPARE(QColor(image.pixel(145, 45)), QColor("#f33428"));
        // Column 1 starts at x = 10, and the first pixel column of a cell is its grid line, so
        // this is black in a row of hues.
        QCOMPARE(QColor(image.pixel(10, 45)), QColor(Qt::black));
    }

    void click_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("emitted");
        // 15 / 10 = 1 and 25 / 10 = 2. A row must not use (0, 0), because Qt Test takes a null
        // point as the widget's centre.
        QTest::newRow("cell (1, 2)") << QPoint(15, 25) << true;
        QTest::newRow("first pixel column") << QPoint(0, 40) << false;
        // 270 / 10 = 27 would be a column past the last one, 26.
        QTest::newRow("last pixel column") << QPoint(270, 40) << false;
    }

    void click()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, emitted);
        QWidget window;
        ColorGradientFrame *field = basicField(&window);
        QCOMPARE(field->size(), QSize(271, 91));
        QSignalSpy clicked(field, qOverload<const QColor &>(&ColorGradientFrame::colorClicked));
        QSignalSpy pressed(field, qOverload<const QColor &>(&ColorGradientFrame::colorPressed));
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, point);
        // mouseClick() sends a press and a release, so a hit gives one signal of each kind and a
        // miss gives neither.
        QCOMPARE(clicked.count(), emitted ? 1 : 0);
        QCOMPARE(pressed.count(), emitted ? 1 : 0);
        if (emitted) {
            QCOMPARE(field->cellRect(point, true), QRect(10, 20, 10, 10));
            QCOMPARE(clicked.at(0).at(0).value<QColor>(), QColor(field->image().pixel(point)));
        }
    }

    void rightButtonRelease()
    {
        QWidget window;
        ColorGradientFrame *field = basicField(&window);
        QList<Qt::MouseButton> buttons;
        QList<Qt::KeyboardModifiers> modifiers;
        // The lambda writes to locals by reference. That holds because the click is delivered
        // before this function continues, and the connection ends when the field dies with window.
        connect(field,
                qOverload<const QColor &, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers>(
                    &ColorGradientFrame::colorClicked),
                this,
                [&](const QColor &, Qt::MouseButton button, Qt::MouseButtons,
                    Qt::KeyboardModifiers held) {
                    buttons << button;
                    modifiers << held;
                });
        QSignalSpy plain(field, qOverload<const QColor &>(&ColorGradientFrame::colorClicked));
        QTest::mouseClick(field, Qt::RightButton, Qt::ShiftModifier, QPoint(25, 25));
        QCOMPARE(plain.count(), 1);
        QCOMPARE(buttons, QList<Qt::MouseButton>{Qt::RightButton});
        QCOMPARE(modifiers, QList<Qt::KeyboardModifiers>{Qt::ShiftModifier});
    }

    void highlighting()
    {
        QWidget window;
        ColorGradientFrame *field = basicField(&window);
        QSignalSpy highlighted(field, &ColorGradientFrame::colorHighlighted);
        QMouseEvent move(QEvent::MouseMove, QPoint(15, 25), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(field, &move);
        QCOMPARE(highlighted.count(), 1);
        QCOMPARE(highlighted.at(0).at(0).value<QColor>(), QColor(field->image().pixel(15, 25)));

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(field, &leave);
        QCOMPARE(highlighted.count(), 2);
        // Leaving is announced as an invalid colour, so receivers have to check isValid() before
        // using it.
        QVERIFY(!highlighted.at(1).at(0).value<QColor>().isValid());

        // Back onto the same cell: the colour under the mouse did not change.
        QMouseEvent again(QEvent::MouseMove, QPoint(16, 24), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        // (16, 24) lies in cell (1, 2) just as (15, 25) did, and the leave in between does not
        // make the field announce it anew.
        QCoreApplication::sendEvent(field, &again);
        QCOMPARE(highlighted.count(), 2);
    }

    void cells()
    {
        QWidget window;
        ColorGradientFrame *field = basicField(&window);
        QCOMPARE(field->cellCenter(-1), QPoint(-1, -1));
        // Valid indexes run from 0 to 27 * 9 - 1 = 242; the neighbours on both sides give (-1,
        // -1).
        QCOMPARE(field->cellCenter(27 * 9), QPoint(-1, -1));
        QCOMPARE(field->cellCenter(0), QPoint(4, 4));
        // 28 = 27 + 1 is column 1, row 1. The middle of pixels 10 to 19 rounds down to 14.
        QCOMPARE(field->cellCenter(28), QPoint(14, 14));
        const QColor hue(field->image().pixel(145, 45));
        QRect cell;
        // Pixel (145, 45) lies in column 14, row 4, which makes index 122.
        QCOMPARE(field->indexOfColor(hue, &cell), 14 + 27 * 4);
        QCOMPARE(cell, QRect(140, 40, 10, 10));
        // Not in the picture, or translucent: no cell.
        QCOMPARE(field->indexOfColor(QColor("#123456"), &cell), -1);
        // The rectangle still held the previous hit, so this shows that a failed search resets it.
        QVERIFY(cell.isNull());
        QColor translucent = hue;
        translucent.setAlpha(128);
        QCOMPARE(field->indexOfColor(translucent), -1);

        // Without a picture no cell exists.
        ColorGradientFrame empty(QSize(5, 1));
        QVERIFY(!empty.colorAt(QPoint(3, 3), true).isValid());
        QCOMPARE(empty.indexOfColor(Qt::white), -1);
    }

    void swatches()
    {
        // Five cells of 40 by 10 pixels give 5 * 40 + 1 by 10 + 1. Two colours are passed, which
        // leaves cells 2 to 4 without one.
        const QImage image = ColorGradientFrame::swatchGridImage({Qt::red, QColor(0, 0, 255, 0)},
                                                                 QSize(5, 1), QSize(40, 10));
        QCOMPARE(image.size(), QSize(201, 11));
        QCOMPARE(QColor(image.pixel(20, 5)), QColor(Qt::red));
        // A transparent colour and a missing one leave the cell white.
        QCOMPARE(QColor(image.pixel(60, 5)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(180, 5)), QColor(Qt::white));
        for (const QPoint &line : {QPoint(0, 5), QPoint(40, 5), QPoint(200, 5), QPoint(100, 0),
                                   QPoint(100, 10)})
            QCOMPARE(QColor(image.pixel(line)), QColor(Qt::black));
    }

    void customColours()
    {
        // QColorDialog keeps custom colours for the whole process, so this entry outlives the
        // test.
        QColorDialog::setCustomColor(0, QColor(10, 20, 30));
        QCOMPARE(QColorDialog::customCount(), 16);
        // The argument is an upper limit: 60 is cut to the 16 that exist, while 3 gives 3.
        QCOMPARE(ColorGradientFrame::customColors(60).size(), 16);
        QCOMPARE(ColorGradientFrame::customColors(3).size(), 3);
        QCOMPARE(ColorGradientFrame::customColors(60).first(), QColor(10, 20, 30));
        const QImage image = ColorGradientFrame::customColorsImage(QSize(20, 3), QSize(10, 10));
        QCOMPARE(QColor(image.pixel(5, 5)), QColor(10, 20, 30));
        // x = 175 is column 17 of the first row, beyond the 16 colours, so it stays white.
        QCOMPARE(QColor(image.pixel(5 + 10 * 17, 5)), QColor(Qt::white));
    }

    void themeColour_data()
    {
        const ColorPalette palette = ColorPalette::global();
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QColor translucent("#feaf3f");
        translucent.setAlpha(128);
        QTest::newRow("theme colour") << QColor("#feaf3f") << true << 2 << 17;
        QTest::newRow("translucent") << translucent << true << -1 << 17;
        // The same shade is found as index 3 with the role of QPalette::Dark, 4, only while plain
        // is false. Rows that match no shade expect role 17.
        QTest::newRow("shade") << palette.color(3, QPalette::Dark) << false << 3 << 4;
        QTest::newRow("shade among colours") << palette.color(3, QPalette::Dark) << true << -1 << 17;
        QTest::newRow("no theme colour") << QColor("#123456") << false << -1 << 17;
    }

    void themeColour()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, plain);
        QFETCH(int, index);
        QFETCH(int, role);
        // No row expects 99, so an output left unwritten fails the comparison.
        int foundIndex = 99;
        int foundRole = 99;
        ColorGradientFrame::findThemeColor(colour, ColorPalette::global(), plain, &foundIndex,
                                           &foundRole);
        QCOMPARE(foundIndex, index);
        QCOMPARE(foundRole, role);
    }

    void firstEqualThemeColourWins()
    {
        ColorPalette palette;
        palette.setColors({Qt::red, Qt::blue, Qt::red});
        int index = -1;
        // Red stands at 0 and 2 and the lower index is returned. The role pointer may be null.
        ColorGradientFrame::findThemeColor(Qt::red, palette, true, &index, nullptr);
        QCOMPARE(index, 0);
        // The same in another colour model is the same colour.
        ColorGradientFrame::findThemeColor(QColor(Qt::blue).toHsv(), palette, true, &index,
                                           nullptr);
        // QColor's own == also compares the colour model, so it would not match this HSV blue with
        // the stored RGB one.
        QCOMPARE(index, 1);
    }
};

QUILLORA_TEST_MAIN(tst_ColorGradientFrame)
#include "tst_colorgradientframe.moc"
