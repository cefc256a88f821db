/*
 * Checks a button drawn from image parts: two end caps, a tiled centre between them, an icon in
 * the middle and a light line along the bottom row. The drawing tests set up a button, grab it
 * into an image and compare pixels, either with the part files themselves or through the bounds of
 * one flat icon colour. Group flags and orientation are plain integers here: flag 1 marks the
 * first button of a row and flag 2 the last, so 3 is a lone button. The tests share no widgets,
 * only the folder path and the helpers.
 */
#include "widgets/styled/stylizedbutton.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QtTest>

namespace {

const QString Folder = QStringLiteral(":/styled_button");

// A missing file ends the program through qFatal, because drawnAt() would accept a null image
// without looking at a single pixel. The ARGB32 format keeps the alpha channel that drawnAt()
// reads.
QImage part(const QString &name)
{
    const QImage image(Folder + QLatin1Char('/') + name);
    if (image.isNull())
        qFatal("missing part %s", qPrintable(name));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Whether the opaque pixels of the part show unchanged at the offset.
bool drawnAt(const QImage &shown, const QImage &part, int dx, int dy)
{
    // An empty part has no rows, so the answer is true; partsDrawn() relies on this when there is
    // no left part. The caller must keep the shifted part inside the shown image.
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const QRgb pixel = part.pixel(x, y);
            // Translucent pixels are blended with whatever lies under them, so only opaque ones
            // can be compared exactly.
            if (qAlpha(pixel) == 255 && shown.pixel(x + dx, y + dy) != pixel)
                return false;
        }
    return true;
}

// Smallest rectangle around the pixels of exactly this colour, or a null rectangle if there are
// none. A stray pixel would widen it, so a match also shows that the colour appears nowhere else.
// The QColor is built from the RGB value alone, so alpha does not count.
QRect colourBounds(const QImage &image, const QColor &colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QPixmap filled(const QSize &size, const QColor &colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class tst_StylizedButton : public QObject
{
    Q_OBJECT

private slots:
    // The length depends on the ends: 28 for a lone button, 27 for a first one, 26 for a middle or
    // last one. The thickness stays 23. Orientation 2 swaps the two, so 28 by 23 becomes 23 by 28.
    void sizeHints_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("hint");

        QTest::newRow("lone") << 3 << 1 << QSize(28, 23);
        QTest::newRow("first") << 1 << 1 << QSize(27, 23);
        QTest::newRow("middle") << 0 << 1 << QSize(26, 23);
        QTest::newRow("last") << 2 << 1 << QSize(26, 23);
        QTest::newRow("vertical lone") << 3 << 2 << QSize(23, 28);
        QTest::newRow("vertical last") << 2 << 2 << QSize(23, 26);
        // Orientation 0 is neither direction and gives the invalid size (-1, -1).
        QTest::newRow("no orientation") << 3 << 0 << QSize(-1, -1);
    }

    void sizeHints()
    {
        QFETCH(int, flags);
        QFETCH(int, orientation);
        QFETCH(QSize, hint);

        // No reloadImages() here: the hints must follow from the flags and the orientation alone.
        StylizedButton button;
        button.setGroupFlags(flags);
        button.setOrientation(orientation);
        QCOMPARE(button.sizeHint(), hint);
        QCOMPARE(button.minimumSizeHint(), hint);
    }

    void newButton()
    {
        StylizedButton button;
        QCOMPARE(button.imagePath(), Folder);
        QCOMPARE(button.orientation(), 1);
        QCOMPARE(button.groupFlags(), 3);
        QVERIFY(button.isFirst() && button.isLast());
        QVERIFY(button.testAttribute(Qt::WA_Hover));

        // One plain style for every button.
        StylizedButton other;
        // Comparing pointers shows that both buttons use one style object, not two of the same
        // kind.
        QCOMPARE(button.style(), other.style());
        QVERIFY(button.style() != QApplication::style());
        QCOMPARE(button.style()->objectName().toLower(), QStringLiteral("windows"));
    }

    // Parts ending in 1 belong to the released button, those ending in 2 to the pressed or checked
    // one. Flag 1 puts left_border at the left end and flag 2 puts its mirror image at the right
    // end; without flag 2 the right end is right_border. The released middle button draws nothing
    // on its left, while the pressed one shows the mirrored right_border there.
    void partsDrawn_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("left");  // empty: none; "~" prefix: mirrored
        QTest::addColumn<QString>("center");
        QTest::addColumn<QString>("right");

        QTest::newRow("lone") << 3 << false << false << "left_border1" << "center1"
                              << "~left_border1";
        QTest::newRow("first") << 1 << false << false << "left_border1" << "center1"
                               << "right_border1";
        QTest::newRow("middle") << 0 << false << false << "" << "center1" << "right_border1";
        QTest::newRow("middle pressed") << 0 << true << false << "~right_border2" << "center2"
                                        << "right_border2";
        QTest::newRow("last checked") << 2 << false << true << "~right_border2" << "center2"
                                      << "~left_border2";
        QTest::newRow("lone pressed") << 3 << true << false << "left_border2" << "center2"
                                      << "~left_border2";
    }

    void partsDrawn()
    {
        QFETCH(int, flags);
        QFETCH(bool, down);
        QFETCH(bool, checked);
        QFETCH(QString, left);
        QFETCH(QString, center);
        QFETCH(QString, right);

        // A leading "~" is cut off before loading and asks for a left-right flip, so
        // "~left_border1" is left_border1.png mirrored.
        const auto load = [](const QString &name) {
            if (name.isEmpty())
                return QImage();
            return name.startsWith('~') ? part(name.mid(1) + ".png").mirrored(true, false)
                                        : part(name + ".png");
        };
        const QImage leftImage = load(left);
        const QImage centerImage = load(center);
        const QImage rightImage = load(right);

        StylizedButton button;
        button.setGroupFlags(flags);
        // The flags decide which parts are used, so they are set before the reload and the reload
        // comes before drawing.
        button.reloadImages();
        // setChecked() has no effect on a button that is not checkable, so this must come first.
        button.setCheckable(checked);
        button.setChecked(checked);
        button.setDown(down);
        button.resize(button.sizeHint());
        const QImage shown = button.grab().toImage();

        // Without a left part the width is 0: the first check holds trivially and the centre tile
        // starts at column 0. With the 4 pixel left_border1 it starts at column 4, and column x
        // shows tile column (x - 4) modulo the tile width.
        const int x0 = leftImage.width();
        QVERIFY(drawnAt(shown, leftImage, 0, 0));
        QVERIFY(drawnAt(shown, rightImage, button.width() - rightImage.width(), 0));
        // The centre tile fills the columns in between, rows 0 to 21.
        for (int x = x0; x < button.width() - rightImage.width(); ++x)
            QVERIFY2(drawnAt(shown, centerImage.copy((x - x0) % centerImage.width(), 0, 1, 22),
                             x, 0),
                     qPrintable(QString::number(x)));
    }

    void iconCentredAndHighlightOnBottomRow()
    {
        StylizedButton button;
        button.setIcon(QIcon(filled(QSize(16, 16), Qt::magenta)));
        button.resize(28, 23);
        const QImage shown = button.grab().toImage();
        // Two 4 pixel caps leave a centre area 20 pixels wide, so the 16 pixel icon starts at 4 +
        // 2 = 6.
        QCOMPARE(colourBounds(shown, Qt::magenta), QRect(6, 3, 16, 16));

        // The light line runs from x 2 to x 26 on the bottom row.
        const int bottom = 22;
        // Column 1 lies just left of the line and is the reference. Column 27, just past the right
        // end, must have the very same colour.
        const QColor outside(shown.pixel(1, bottom));
        for (const int x : {2, 14, 26})
            QVERIFY(QColor(shown.pixel(x, bottom)).lightness() > outside.lightness());
        QCOMPARE(QColor(shown.pixel(27, bottom)), outside);
    }

    // A zero or invalid icon size falls back to 16 by 16.
    void iconSizes_data()
    {
        QTest::addColumn<QSize>("iconSize");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("zero") << QSize(0, 0) << QSize(16, 16);
        QTest::newRow("invalid") << QSize(-1, -1) << QSize(16, 16);
        QTest::newRow("small") << QSize(8, 8) << QSize(8, 8);
    }

    void iconSizes()
    {
        QFETCH(QSize, iconSize);
        QFETCH(QSize, drawn);

        StylizedButton button;
        // The source is larger than the expected sizes and QIcon does not scale pixmaps up, so the
        // bounds show the size the button asked for.
        button.setIcon(QIcon(filled(QSize(32, 32), Qt::magenta)));
        button.setIconSize(iconSize);
        button.resize(40, 23);
        QCOMPARE(colourBounds(button.grab().toImage(), Qt::magenta).size(), drawn);
    }

    void iconModes_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("normal") << true << false << false << QColor(Qt::magenta);
        QTest::newRow("checked") << true << true << false << QColor(Qt::blue);
        QTest::newRow("disabled") << false << false << false << QColor(Qt::cyan);
        QTest::newRow("hovered") << true << false << true << QColor(Qt::yellow);
    }

    void iconModes()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(bool, hovered);
        QFETCH(QColor, colour);

        QIcon icon;
        // Each colour stands for one mode and state, so a single pixel tells which pixmap was
        // used. Mind the direction: the enabled unchecked button takes an On pixmap and the
        // checked one the Off pixmap, while the disabled unchecked button takes Off.
        icon.addPixmap(filled(QSize(16, 16), Qt::magenta), QIcon::Normal, QIcon::On);
        icon.addPixmap(filled(QSize(16, 16), Qt::blue), QIcon::Normal, QIcon::Off);
        icon.addPixmap(filled(QSize(16, 16), Qt::cyan), QIcon::Disabled, QIcon::Off);
        icon.addPixmap(filled(QSize(16, 16), Qt::yellow), QIcon::Active, QIcon::On);

        QWidget window;
        auto *button = new StylizedButton(&window);
        button->setIcon(icon);
        button->setEnabled(enabled);
        button->setCheckable(true);
        button->setChecked(checked);
        button->setGeometry(10, 10, 28, 23);
        window.resize(60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (hovered) {
            // Point (20, 20) of the window is (10, 10) of the button. The move arrives as an
            // event, so the test polls until the button counts as under the mouse.
            QTest::mouseMove(&window, QPoint(20, 20));
            QTRY_VERIFY(button->underMouse());
        }
        // The icon covers columns 6 to 21 and rows 3 to 18, so (13, 10) lies inside it.
        QCOMPARE(QColor(button->grab().toImage().pixel(13, 10)), colour);
    }

    void verticalImagesTurned()
    {
        StylizedButton button;
        button.setOrientation(2);
        button.reloadImages();
        QCOMPARE(button.sizeHint(), QSize(23, 28));
        button.resize(23, 28);
        const QImage shown = button.grab().toImage();

        // In Qt's downward y axis this is a clockwise turn: the left end of a part becomes its
        // top.
        const QTransform quarterTurn = QTransform().rotate(90);
        const QImage left = part("left_border1.png").transformed(quarterTurn);
        // Mirror first, then turn. In the other order the cap would be flipped across its
        // thickness instead of along the button.
        const QImage right = part("left_border1.png").mirrored(true, false).transformed(quarterTurn);
        const QImage center = part("center1.png").transformed(quarterTurn);
        QCOMPARE(left.size(), QSize(22, 4));
        QVERIFY(drawnAt(shown, left, 0, 0));
        // The light line keeps to the bottom row, over the end cap.
        QVERIFY(drawnAt(shown, right.copy(0, 0, 22, right.height() - 1), 0, 28 - right.height()));
        // The centre area is 22 pixels wide and tiled down from row 4.
        for (int y = 4; y < 28 - right.height(); ++y)
            QVERIFY(drawnAt(shown, center.copy(0, (y - 4) % center.height(), 22, 1), 0, y));
    }

    void setImagePathReloads()
    {
        StylizedButton button;
        // No reloadImages() follows, so the setter itself has to load the new parts.
        button.setImagePath(QStringLiteral(":/styled_button-new"));
        QCOMPARE(button.sizeHint(), QSize(28, 23)); // the hint ignores the images
        button.resize(28, 23);
        const QImage shown = button.grab().toImage();
        const QImage left(QStringLiteral(":/styled_button-new/left_border1.png"));
        // The cap of this folder is 7 pixels wide against 4 in the default folder, so the two
        // cannot be confused.
        QCOMPARE(left.width(), 7);
        QVERIFY(drawnAt(shown, left.convertToFormat(QImage::Format_ARGB32), 0, 0));
    }

    void missingFolderDrawsNothing()
    {
        StylizedButton button;
        button.setImagePath(QStringLiteral("/nonexistent"));
        button.setIcon(QIcon(filled(QSize(16, 16), Qt::magenta)));
        button.resize(28, 23);
        // With no parts the whole button is the centre area.
        QCOMPARE(colourBounds(button.grab().toImage(), Qt::magenta), QRect(6, 3, 16, 16));
    }

    void embossedIcon()
    {
        QPixmap source(16, 16);
        source.fill(Qt::transparent);
        QPainter painter(&source);
        // The square covers pixels 4 to 11 of the source and must appear at 5 to 12 of the result,
        // which is one pixel larger each way.
        painter.fillRect(4, 4, 8, 8, Qt::red);
        painter.end();

        StylizedButton button;
        setEmbossedButtonIcon(&button, source);
        const QList<QSize> sizes = button.icon().availableSizes();
        QCOMPARE(sizes, QList<QSize>{QSize(17, 17)});

        // Asking for the one size the icon holds avoids scaling, which would blur the exact pixels
        // checked below.
        const QImage icon = button.icon().pixmap(QSize(17, 17)).toImage();
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(qAlpha(icon.pixel(i, 0)), 0);
            QCOMPARE(qAlpha(icon.pixel(0, i)), 0);
        }
        // The source moved by one pixel, a white edge below it.
        QCOMPARE(icon.pixel(5, 5), qRgba(255, 0, 0, 255));
        QCOMPARE(icon.pixel(12, 12), qRgba(255, 0, 0, 255));
        // Column 4 was red in the source, so a clear pixel here shows that no unshifted copy is
        // left.
        QCOMPARE(qAlpha(icon.pixel(4, 8)), 0);
        // Row 13 is the first one under the moved square, where the light edge shows.
        const QColor below(icon.pixel(8, 13));
        QVERIFY(below.alpha() > 0);
        QVERIFY(below.lightness() > 200);
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it.
QUILLORA_TEST_MAIN(tst_StylizedButton)
#include "tst_stylizedbutton.moc"
