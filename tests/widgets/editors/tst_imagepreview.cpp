/*
 * Drives an ImagePreview through files written to a temporary folder, then reads back its reported
 * source size and the pixels it paints. Loading may finish after setImage() returns, so the tests
 * poll sourceImageSize() until the expected size appears before they grab the widget. Most use a
 * 111 x 91 widget, on which the expected pixel positions depend. Solid red or blue pictures make
 * it possible to tell picture, frame and background apart by colour alone.
 */
#include "widgets/editors/imagepreview.h"
#include "model/resources/imagetransformation.h"

#include "support/testprogram.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty string when saving fails, so a caller can check the path. The file lives only
// as long as dir, which removes its folder when destroyed.
QString savePreviewPicture(const QTemporaryDir &dir, const QString &name, const QSize &size,
                    const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// The thresholds leave room for slight colour shifts from scaling or drawing.
bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

class ClickReceiver : public QObject
{
    Q_OBJECT

public:
    int clicks = 0;

public slots:
    void chooseFooter() { ++clicks; }
};

class tst_ImagePreview : public QObject
{
    Q_OBJECT

private slots:
    void drawnCentredWithFrame_data();
    void drawnCentredWithFrame();
    void emptyPathClears();
    void secondOfTwoQuickCallsWins();
    void rotationTurnsTheImage();
    void sizeHintFollowsPreferredSize();
    void clickReachesReceiver();
};

// The rectangles follow from a margin of 4 on each side, leaving 103 x 83. 1000 x 500 scales to
// 103 x 51 and is centred at ((111 - 103) / 2, (91 - 51) / 2) = (4, 20). 1 x 1 grows to 83 x 83 at
// (14, 4). 2000 x 10 would be less than a pixel high, so it is drawn 5 high at y = 43.
void tst_ImagePreview::drawnCentredWithFrame_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("1000 x 500") << QSize(1000, 500) << QRect(4, 20, 103, 51);
    QTest::newRow("1 x 1 enlarged") << QSize(1, 1) << QRect(14, 4, 83, 83);
    QTest::newRow("2000 x 10, height raised to 5") << QSize(2000, 10) << QRect(4, 43, 103, 5);
}

void tst_ImagePreview::drawnCentredWithFrame()
{
    QFETCH(QSize, source);
    QFETCH(QRect, drawn);
    QTemporaryDir dir;
    const QString path = savePreviewPicture(dir, QStringLiteral("a.png"), source, Qt::red);
    QVERIFY(!path.isEmpty());

    ImagePreview preview(nullptr, "footer_preview");
    QCOMPARE(preview.objectName(), QStringLiteral("footer_preview"));
    preview.setPreferredSize(QSize(111, 91));
    preview.resize(111, 91);
    QCOMPARE(preview.sourceImageSize(), QSize(-1, -1));
    preview.setImage(path, nullptr);
    QTRY_COMPARE(preview.sourceImageSize(), source);

    const QImage shot = preview.grab().toImage();
    QCOMPARE(shot.size(), QSize(111, 91));
    const int middleY = drawn.top() + drawn.height() / 2;
    const int middleX = drawn.left() + drawn.width() / 2;
    // The frame's left and top edges, with nothing of it just outside.
    QVERIFY(isBlack(shot.pixel(drawn.left(), middleY)));
    QVERIFY(isBlack(shot.pixel(middleX, drawn.top())));
    QVERIFY(!isBlack(shot.pixel(drawn.left() - 1, middleY)));
    QVERIFY(!isBlack(shot.pixel(middleX, drawn.top() - 1)));
    QVERIFY(!isRed(shot.pixel(drawn.left() - 1, middleY)));
    if (drawn.height() > 4)
        QVERIFY(isRed(shot.pixel(middleX, drawn.top() + 2)) || drawn.height() <= 5);
    // Thin drawings are left out, since there the frame and smoothing take up much of the height:
    // 103 x 51 is checked, 103 x 5 is not.
    if (drawn.width() > 10 && drawn.height() > 10)
        QVERIFY(isRed(shot.pixel(middleX, middleY)));
}

void tst_ImagePreview::emptyPathClears()
{
    QTemporaryDir dir;
    const QString path = savePreviewPicture(dir, QStringLiteral("a.png"), QSize(50, 40), Qt::red);
    ImagePreview preview(nullptr, nullptr);
    QCOMPARE(preview.objectName(), QString());
    preview.resize(111, 91);
    preview.setImage(path, nullptr);
    QTRY_COMPARE(preview.sourceImageSize(), QSize(50, 40));
    preview.setImage(QString(), nullptr);
    // Compared without polling: clearing has to take effect before setImage() returns.
    QCOMPARE(preview.sourceImageSize(), QSize(-1, -1));
    const QImage shot = preview.grab().toImage();
    QVERIFY(!isRed(shot.pixel(55, 45)));
    // Gives a late result of the earlier load time to arrive; it must not bring the size back.
    QTest::qWait(100);
    QCOMPARE(preview.sourceImageSize(), QSize(-1, -1));

    preview.setImage(dir.filePath(QStringLiteral("missing.png")), nullptr);
    QTest::qWait(100);
    // Column 4 in the middle row is where the frame of a full-width picture would be, so a file
    // that cannot be read must leave no frame.
    QVERIFY(!isBlack(preview.grab().toImage().pixel(4, 45)));
}

// The first picture is much larger, so its load may well finish last. The wait after the size is
// right would expose a stale result replacing the newer one.
void tst_ImagePreview::secondOfTwoQuickCallsWins()
{
    QTemporaryDir dir;
    const QString first = savePreviewPicture(dir, QStringLiteral("first.png"), QSize(900, 700), Qt::red);
    const QString second = savePreviewPicture(dir, QStringLiteral("second.png"), QSize(30, 20), Qt::blue);
    ImagePreview preview(nullptr, nullptr);
    preview.resize(111, 91);
    preview.setImage(first, nullptr);
    preview.setImage(second, nullptr);
    QTRY_COMPARE(preview.sourceImageSize(), QSize(30, 20));
    QTest::qWait(200);
    QCOMPARE(preview.sourceImageSize(), QSize(30, 20));
    const QRgb centre = preview.grab().toImage().pixel(55, 45);
    QVERIFY(qBlue(centre) > 200 && qRed(centre) < 60);
}

// Turned, 20 x 100 becomes 100 x 20 and fills about rows 35 to 55, so (15, 45) is red and (55, 10)
// is background. Unturned it would be a column about 16 wide in the middle, and both checks would
// fail. The reported source size stays that of the file.
void tst_ImagePreview::rotationTurnsTheImage()
{
    QTemporaryDir dir;
    const QString path = savePreviewPicture(dir, QStringLiteral("tall.png"), QSize(20, 100), Qt::red);
    ImageTransformation turn;
    turn.setRotation(90);
    ImagePreview preview(nullptr, nullptr);
    preview.resize(111, 91);
    preview.setImage(path, &turn);
    QTRY_COMPARE(preview.sourceImageSize(), QSize(20, 100));
    // Turned, the picture lies wide: red at the sides of the middle row.
    const QImage shot = preview.grab().toImage();
    QVERIFY(isRed(shot.pixel(15, 45)));
    QVERIFY(!isRed(shot.pixel(55, 10)));
}

void tst_ImagePreview::sizeHintFollowsPreferredSize()
{
    ImagePreview preview(nullptr, nullptr);
    QCOMPARE(preview.sizeHint(), QSize(-1, -1));
    preview.setPreferredSize(QSize(111, 91));
    QCOMPARE(preview.sizeHint(), QSize(111, 91));
    preview.setPreferredSize(QSize(0, 0));
    // The qualified call bypasses the override, so a preferred size of 0 x 0 must fall back to the
    // base class hint.
    QCOMPARE(preview.sizeHint(), preview.QWidget::sizeHint());
}

void tst_ImagePreview::clickReachesReceiver()
{
    ClickReceiver receiver;
    ImagePreview preview(nullptr, "preview");
    connect(&preview, &ImagePreview::clicked, &receiver, &ClickReceiver::chooseFooter);
    preview.resize(111, 91);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QCOMPARE(receiver.clicks, 1);
}

QUILLORA_TEST_MAIN(tst_ImagePreview)
#include "tst_imagepreview.moc"
