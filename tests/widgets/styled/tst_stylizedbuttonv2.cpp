/*
 * Checks a themed button together with the registry that reads theme folders into images keyed by
 * style and state. A file name gives the key, a lookup falls back to simpler states when an image
 * is missing, and a source image that does not fit the button is composed from two ends and a
 * repeated middle, then kept in QPixmapCache. Styles are 0 single, 1 left, 2 center and 4 right;
 * states are the flags 1 hovered, 2 pressed, 4 focused and 8 disabled. The pixmap cache is cleared
 * before each run, but loaded themes stay registered, so tests write their own folders.
 */
#include "widgets/styled/buttonthemeregistry.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString DefaultTheme = QStringLiteral(":/StylizedButtonV2");

// The format is given explicitly, so a name such as right-hovered.txt still gets real PNG data and
// only its extension differs. A failed QVERIFY leaves just this helper: the test is marked as
// failed but its caller goes on.
void writeImage(const QString &path, const QSize &size, const QColor &color = Qt::red)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QVERIFY(image.save(path, "PNG"));
}

// Grey means equal red, green and blue in each pixel; alpha is ignored, and an image without
// pixels passes.
bool isGrey(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    return true;
}

// Must match the key that createPixmap() builds, or the cache lookups say nothing. Style 0, state
// 1, the default theme and 80 by 17 give the literal key used in composedImageIsCached(). Passing
// the strings to one arg() call keeps a "%" in the path from being replaced in turn.
QString composeKey(int style, int state, const QString &path, const QSize &size)
{
    return QStringLiteral("%1-%2-%3-%4-%5:StylizedButtonV2::createPixmap")
        .arg(QString::number(style), QString::number(state), path,
             QString::number(size.width()), QString::number(size.height()));
}

} // namespace

class tst_StylizedButtonV2 : public QObject
{
    Q_OBJECT

private:
    // Holds the theme folders and removes them when the test object is destroyed.
    QTemporaryDir m_dir;
    // Number of folders made so far, which gives each new one its own name.
    int m_folders = 0;

    // A new theme folder holding empty images of the given names and sizes.
    QString makeTheme(const QList<QPair<QString, QSize>> &files)
    {
        // The registry remembers themes by path, so a path used twice could return the images of
        // an earlier test. The counter goes up first, so the names start at theme1.
        const QString path = m_dir.filePath(QStringLiteral("theme%1").arg(++m_folders));
        QDir().mkpath(path);
        for (const auto &file : files)
            writeImage(path + QLatin1Char('/') + file.first, file.second);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // QtTest calls init() before each data row, so a key found in the cache was put there by
        // that row.
        QPixmapCache::clear();
    }

    // Words are split at dashes, without regard to case, and unknown or empty ones are skipped.
    // State words add up, so hovered and focused give 1 + 4 = 5, while style words replace each
    // other: left-right gives 4 and not 1 + 4.
    void fileNameKeys_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");

        QTest::newRow("left released") << "left-released.png" << 1 << 0;
        QTest::newRow("upper case") << "SINGLE-Hovered.png" << 0 << 1;
        QTest::newRow("base name ends at first dot") << "single-hovered.2x.png" << 0 << 1;
        QTest::newRow("empty pieces dropped") << "foo--left-.png" << 1 << 0;
        QTest::newRow("in is center") << "in-hovered-focused.png" << 2 << 5;
        QTest::newRow("right disabled") << "right-disabled.png" << 4 << 8;
        QTest::newRow("later style wins") << "left-right.png" << 4 << 0;
        QTest::newRow("no words") << "blue.png" << 0 << 0;
        QTest::newRow("normal adds nothing") << "center-normal-pressed.png" << 2 << 2;
    }

    void fileNameKeys()
    {
        QFETCH(QString, fileName);
        QFETCH(int, style);
        QFETCH(int, state);

        const ButtonThemeRegistry::Key key = ButtonThemeRegistry::keyForFileName(fileName);
        QCOMPARE(key.style, style);
        QCOMPARE(key.state, state);
    }

    void loadingReadsOnlyImageFiles()
    {
        const QString path = makeTheme({{"single-released.png", QSize(5, 5)},
                                        {"SINGLE-Hovered.png", QSize(6, 6)},
                                        {"foo--left-.png", QSize(7, 7)},
                                        {"Center-Pressed.PNG", QSize(8, 8)}});
        // A folder named like an image and a file of no image type are skipped.
        QVERIFY(QDir(path).mkdir("right-released.png"));
        // Valid image data under a wrong extension: the name decides, not the content.
        writeImage(path + "/right-hovered.txt", QSize(9, 9));
        QVERIFY(ButtonThemeRegistry::load(path));

        // Sizes serve as labels here. Each file has its own, so a match shows which file ended up
        // under which key.
        const struct {
            StylizedButtonV2::Style style;
            int state;
            QSize size;
        } expected[] = {{StylizedButtonV2::Single, 0, QSize(5, 5)},
                        {StylizedButtonV2::Single, 1, QSize(6, 6)},
                        {StylizedButtonV2::Left, 0, QSize(7, 7)},
                        {StylizedButtonV2::Center, 2, QSize(8, 8)}};
        for (const auto &entry : expected) {
            bool found = false;
            const QPixmap *image = StylizedButtonV2::themePixmap(
                entry.style, StylizedButtonV2::States(entry.state), path, &found);
            QVERIFY(found);
            QCOMPARE(image->size(), entry.size);
        }
        // Starts as true, so the lookup must write false itself. The theme has no right image in
        // any state to fall back to, so the result is null. The flag is optional and left out of
        // the next call.
        bool found = true;
        QVERIFY(!StylizedButtonV2::themePixmap(StylizedButtonV2::Right, {}, path, &found));
        QVERIFY(!found);
        QVERIFY(!StylizedButtonV2::themePixmap(StylizedButtonV2::Right,
                                               StylizedButtonV2::Hovered, path));
    }

    // A released image of one end alone is not enough, nor is a single image in another state. The
    // themes accepted elsewhere have a released single image, or released left and right images
    // together.
    void invalidThemes_data()
    {
        QTest::addColumn<QStringList>("files");

        QTest::newRow("left normal alone") << QStringList{"left-normal.png"};
        QTest::newRow("right normal alone") << QStringList{"right-released.png"};
        QTest::newRow("empty folder") << QStringList{};
        QTest::newRow("no image extension") << QStringList{"single-normal.txt"};
        QTest::newRow("single hovered only") << QStringList{"single-hovered.png"};
    }

    void invalidThemes()
    {
        QFETCH(QStringList, files);
        QList<QPair<QString, QSize>> images;
        for (const QString &file : files)
            images.append({file, QSize(4, 4)});
        const QString path = makeTheme(images);

        StylizedButtonV2 button;
        const QByteArray warning = "Invalid theme \"" + path.toUtf8() + '"';
        // The expected warning must be announced before the call that prints it, and the test
        // fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QVERIFY(!button.setThemePath(path));
        // A refused theme leaves the button with the one it had.
        QCOMPARE(button.themePath(), DefaultTheme);
        QVERIFY(!ButtonThemeRegistry::contains(path));

        // Not registered, so read and refused again.
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QVERIFY(!button.setThemePath(path));
    }

    void missingFolderIsRefusedSilently()
    {
        StylizedButtonV2 button;
        QVERIFY(!button.setThemePath(QStringLiteral("/nonexistent")));
        QCOMPARE(button.themePath(), DefaultTheme);
    }

    // Left and right images make the theme valid although the button is single and finds nothing
    // to draw. The hint is then the invalid size (-1, -1) and painting only warns. Once the button
    // becomes the right one, the 21 by 10 image gives the hint.
    void themeWithoutStyleImage()
    {
        const QString path = makeTheme({{"left-released.png", QSize(20, 10)},
                                        {"right-released.png", QSize(21, 10)}});
        StylizedButtonV2 button;
        QVERIFY(button.setThemePath(path));
        QCOMPARE(button.themePath(), path);
        QCOMPARE(button.sizeHint(), QSize(-1, -1));

        button.resize(30, 10);
        QTest::ignoreMessage(QtWarningMsg, "Can't found pixmap");
        button.grab();

        button.setGroupPosition(StylizedButtonV2::Right);
        QCOMPARE(button.sizeHint(), QSize(21, 10));
    }

    // The theme has only released and hovered images, and loading derives a disabled one. Hovered
    // with focused (5) drops the focus and shows 1. Hovered with pressed (3) looks for a pressed
    // image, not a hovered one, and ends at 0. Whatever is combined with disabled shows 8. The
    // last column says whether the state itself had an image, which holds for the derived one too.
    void fallback_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("exact");

        QTest::newRow("normal") << 0 << 0 << true;
        QTest::newRow("hovered") << 1 << 1 << true;
        QTest::newRow("hovered focused") << 5 << 1 << false;
        QTest::newRow("hovered pressed") << 3 << 0 << false;
        QTest::newRow("pressed") << 2 << 0 << false;
        QTest::newRow("derived disabled") << 8 << 8 << true;
        QTest::newRow("disabled hovered") << 9 << 8 << false;
        QTest::newRow("disabled pressed") << 10 << 8 << false;
        QTest::newRow("disabled focused") << 12 << 8 << false;
    }

    void fallback()
    {
        QFETCH(int, state);
        QFETCH(int, shown);
        QFETCH(bool, exact);

        // Static, because this function runs once per row: the folder is written and loaded the
        // first time and reused afterwards.
        static const QString path = makeTheme({{"single-released.png", QSize(10, 10)},
                                               {"single-hovered.png", QSize(11, 11)}});
        static const bool loaded = ButtonThemeRegistry::load(path);
        QVERIFY(loaded);

        // Starts as the opposite of the expected value, so a lookup that leaves it untouched
        // fails.
        bool found = !exact;
        const QPixmap *image = StylizedButtonV2::themePixmap(
            StylizedButtonV2::Single, StylizedButtonV2::States(state), path, &found);
        QVERIFY(image);
        // Compares pointers, so it must be the registered image itself and not a copy of it.
        QCOMPARE(image, ButtonThemeRegistry::image(path, StylizedButtonV2::Single, shown));
        QCOMPARE(found, exact);
    }

    void defaultThemeDisabledImagesAreGreyCopies()
    {
        // The lookups below need the default theme registered, whichever test runs first.
        StylizedButtonV2 button; // loads the default theme
        for (const auto style : {StylizedButtonV2::Single, StylizedButtonV2::Left,
                                 StylizedButtonV2::Center, StylizedButtonV2::Right}) {
            const QPixmap *released = StylizedButtonV2::themePixmap(style, {}, DefaultTheme);
            const QPixmap *disabled = StylizedButtonV2::themePixmap(
                style, StylizedButtonV2::Disabled, DefaultTheme);
            // Ends the test before the pointers are used if either is null.
            QVERIFY(released && disabled && released != disabled);
            QCOMPARE(disabled->size(), released->size());
            QVERIFY(!isGrey(released->toImage()));
            QVERIFY(isGrey(disabled->toImage()));
        }
        // No hovered or focused images: those states show the released one.
        QCOMPARE(StylizedButtonV2::themePixmap(StylizedButtonV2::Single,
                                               StylizedButtonV2::Hovered
                                                   | StylizedButtonV2::Focused,
                                               DefaultTheme),
                 StylizedButtonV2::themePixmap(StylizedButtonV2::Single, {}, DefaultTheme));
        // With hovered and pressed together, pressed wins here as well.
        QCOMPARE(StylizedButtonV2::themePixmap(StylizedButtonV2::Single,
                                               StylizedButtonV2::Hovered
                                                   | StylizedButtonV2::Pressed,
                                               DefaultTheme),
                 StylizedButtonV2::themePixmap(StylizedButtonV2::Single,
                                               StylizedButtonV2::Pressed, DefaultTheme));
    }

    void trailingSlashIsAnotherEntry()
    {
        StylizedButtonV2 button;
        // Holds only as long as no earlier test loads this spelling, since entries stay for the
        // whole program.
        QVERIFY(!ButtonThemeRegistry::contains(DefaultTheme + '/'));
        QVERIFY(button.setThemePath(DefaultTheme + '/'));
        QVERIFY(ButtonThemeRegistry::contains(DefaultTheme + '/'));
        // Paths are taken letter by letter, so the same folder is loaded twice and each entry has
        // its own images.
        QVERIFY(StylizedButtonV2::themePixmap(StylizedButtonV2::Single, {}, DefaultTheme + '/')
                != StylizedButtonV2::themePixmap(StylizedButtonV2::Single, {}, DefaultTheme));
    }

    void composedImageIsCached()
    {
        StylizedButtonV2 button;
        // There is no hovered image, so this is the released one. The cache key still carries
        // state 1, the state passed to createPixmap().
        const QPixmap *source = StylizedButtonV2::themePixmap(StylizedButtonV2::Single,
                                                              StylizedButtonV2::Hovered,
                                                              DefaultTheme);
        QVERIFY(source);
        const QPixmap composed = button.createPixmap(StylizedButtonV2::Single,
                                                     StylizedButtonV2::Hovered, DefaultTheme,
                                                     QSize(80, 17), *source);
        QCOMPARE(composed.size(), QSize(80, 17));

        QPixmap cached;
        QVERIFY(QPixmapCache::find(
            "0-1-:/StylizedButtonV2-80-17:StylizedButtonV2::createPixmap", &cached));
        // Equal cache keys mean the same pixmap data, so the cache holds exactly what was
        // returned.
        QCOMPARE(cached.cacheKey(), composed.cacheKey());

        // A second composition of the same inputs is the cached image, even
        // from another source.
        const QPixmap again = button.createPixmap(StylizedButtonV2::Single,
                                                  StylizedButtonV2::Hovered, DefaultTheme,
                                                  QSize(80, 17), QPixmap(5, 5));
        QCOMPARE(again.cacheKey(), composed.cacheKey());
    }

    // The ends are scaled by the height ratio. From 17 to 34 the factor is 2, so each 15 pixel end
    // becomes 30 wide: the left one fills 0 to 29, the right one starts at 100 - 30 = 70, and the
    // two middle columns make a tile 4 wide. At a width of 50 the ends overlap: the right one
    // keeps its 30 columns from 20 on, and the left one shows only 0 to 19.
    void composedSlices_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<int>("leftEnd");   // last column of the left end
        QTest::addColumn<int>("rightEnd");  // first column of the right end
        QTest::addColumn<int>("tile");      // width of one middle tile, 0: no band

        QTest::newRow("stretched") << QSize(32, 17) << QSize(100, 34) << 29 << 70 << 4;
        QTest::newRow("same height") << QSize(32, 17) << QSize(60, 17) << 14 << 45 << 2;
        QTest::newRow("narrower than both ends") << QSize(32, 17) << QSize(50, 34) << 19 << 20
                                                 << 0;
    }

    // Source columns: the left end red, the two middle columns green then
    // blue, the right end yellow.
    void composedSlices()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(int, leftEnd);
        QFETCH(int, rightEnd);
        QFETCH(int, tile);

        QImage image(source, QImage::Format_ARGB32);
        image.fill(Qt::yellow);
        QPainter painter(&image);
        // Columns 0 to 14 form the left end, 15 and 16 the middle, 17 to 31 the right end. Middle
        // columns of different colours make the repeated tile visible.
        painter.fillRect(0, 0, 15, source.height(), Qt::red);
        painter.fillRect(15, 0, 1, source.height(), Qt::green);
        painter.fillRect(16, 0, 1, source.height(), Qt::blue);
        painter.end();

        StylizedButtonV2 button;
        // The numbers in the data rows hold only for this border width.
        QCOMPARE(button.borderWidth(), 15);
        // The data tag takes the place of the theme path, so each row gets a cache key of its own.
        const QImage composed = button.createPixmap(StylizedButtonV2::Single, {},
                                                    QTest::currentDataTag(), target,
                                                    QPixmap::fromImage(image))
                                    .toImage();
        QCOMPARE(composed.size(), target);

        // One row is enough, as the source has the same colours from top to bottom; the middle
        // keeps clear of the edges.
        const int y = target.height() / 2;
        for (int x = 0; x <= leftEnd; ++x)
            QCOMPARE(QColor(composed.pixel(x, y)), QColor(Qt::red));
        for (int x = rightEnd; x < target.width(); ++x)
            QCOMPARE(QColor(composed.pixel(x, y)), QColor(Qt::yellow));
        // The ends meet, so there is no band to check.
        if (tile == 0)
            return;
        // The band between the ends repeats the scaled middle columns.
        QCOMPARE(rightEnd - leftEnd - 1, target.width() - 2 * (leftEnd + 1));
        // Compared by which colour is stronger, because scaling may mix the two middle columns
        // where they meet.
        const QColor first(composed.pixel(leftEnd + 1, y));
        QVERIFY(first.green() > first.blue());
        const QColor last(composed.pixel(leftEnd + tile, y));
        QVERIFY(last.blue() > last.green());
        // Each pixel must equal the one a tile further on. For the stretched row x runs from 30 to
        // 65, so both pixels stay inside the band from 30 to 69.
        for (int x = leftEnd + 1; x + tile < rightEnd; ++x)
            QCOMPARE(composed.pixel(x, y), composed.pixel(x + tile, y));
    }

    // The hint is the size of the released image for the group position, with width and height
    // swapped for a vertical button. The center image is 31 wide against 32 for the single one.
    void newButtonHints()
    {
        StylizedButtonV2 button;
        QCOMPARE(button.themePath(), DefaultTheme);
        QCOMPARE(button.groupPosition(), StylizedButtonV2::Single);
        QCOMPARE(button.focusPolicy(), Qt::TabFocus);
        QCOMPARE(button.sizeHint(), QSize(32, 17));
        QCOMPARE(button.minimumSizeHint(), QSize(32, 17));
        button.setOrientation(Qt::Vertical);
        QCOMPARE(button.sizeHint(), QSize(17, 32));
        button.setOrientation(Qt::Horizontal);
        button.setGroupPosition(StylizedButtonV2::Center);
        QCOMPARE(button.sizeHint(), QSize(31, 17));
    }

    void visibleTextWidensHint()
    {
        StylizedButtonV2 button;
        button.setText(QStringLiteral("A rather long caption"));
        QCOMPARE(button.sizeHint(), QSize(32, 17)); // text hidden
        button.setTextVisible(true);
        const QFontMetrics metrics(button.font());
        const QSize hint = button.sizeHint();
        // The text must fit between the two borders of 15 pixels, hence 30. These are lower
        // bounds, since the font depends on the platform.
        QVERIFY(hint.width() >= metrics.horizontalAdvance(button.text()) + 30);
        QVERIFY(hint.height() >= metrics.height() + 4);
        button.setOrientation(Qt::Vertical);
        QCOMPARE(button.sizeHint(), hint.transposed());
    }

    void disabledFocusedButtonIsGrey()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new QLineEdit(&window);
        auto *button = new StylizedButtonV2(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        window.show();
        // Keyboard focus needs an active window, so the test waits until the window is active
        // before it moves the focus.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Done after show(), because the layout sets its own size then. At 32 by 17 the button has
        // the size of its image.
        button->resize(32, 17);
        QVERIFY(!isGrey(button->grab().toImage()));
        QCOMPARE(int(button->state()), 0);

        // A disabled button can hold the focus through its proxy.
        button->setEnabled(false);
        button->setFocusProxy(edit);
        edit->setFocus();
        // hasFocus() also answers for the focus proxy, so the button reports focus while the line
        // edit has it.
        QVERIFY(button->hasFocus());
        const QImage image = button->grab().toImage();
        QCOMPARE(int(button->state()), int(StylizedButtonV2::Disabled | StylizedButtonV2::Focused));
        // State 8 + 4 = 12 has no image of its own and falls back to the disabled one, which is
        // grey.
        QVERIFY(isGrey(image));
    }

    // A composition leaves an entry in the pixmap cache, so the cache tells which way the button
    // was drawn. At exactly 32 by 17 the image is used as it is; one more pixel needs a composed
    // one.
    void imageSizedButtonDrawsUncomposed_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("composed");
        QTest::newRow("image size") << 32 << false;
        QTest::newRow("one pixel wider") << 33 << true;
    }

    void imageSizedButtonDrawsUncomposed()
    {
        QFETCH(int, width);
        QFETCH(bool, composed);

        StylizedButtonV2 button;
        button.resize(width, 17);
        button.grab();
        QPixmap cached;
        QCOMPARE(QPixmapCache::find(composeKey(0, 0, DefaultTheme, QSize(width, 17)), &cached),
                 composed);
    }

    void verticalButtonTurnsImage()
    {
        // Left half red, right half blue, top rows green.
        QImage image(32, 17, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        painter.fillRect(0, 0, 16, 17, Qt::red);
        painter.fillRect(0, 0, 32, 3, Qt::green);
        painter.end();
        // An empty folder; the image drawn above is saved into it before the theme is loaded.
        const QString path = makeTheme({});
        QVERIFY(image.save(path + "/single-released.png"));

        StylizedButtonV2 button;
        QVERIFY(button.setThemePath(path));
        button.setOrientation(Qt::Vertical);
        button.resize(17, 32);
        const QImage shown = button.grab().toImage();
        // The image is turned clockwise, so its left half lands at the top and its top rows at the
        // right. Shown pixel (2, 4) comes from source pixel (4, 14), which is red, and (16, 4)
        // comes from (4, 0), which is green.
        QCOMPARE(QColor(shown.pixel(2, 4)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(2, 28)), QColor(Qt::blue));
        QCOMPARE(QColor(shown.pixel(16, 4)), QColor(Qt::green));
        QCOMPARE(QColor(shown.pixel(16, 28)), QColor(Qt::green));
        // Before the turn, the button's 17 by 32 is the image's own 32 by 17, so nothing had to be
        // composed.
        QVERIFY(!QPixmapCache::find(composeKey(0, 0, path, QSize(32, 17)), nullptr));
    }

    void iconPlacement_data()
    {
        QTest::addColumn<bool>("useIconSize");
        QTest::addColumn<int>("left");
        // The cached icon sits in the content box, which keeps 4 pixels for
        // the empty text; the self-painted icon is centred on the button.
        QTest::newRow("cached icon") << true << 10;
        QTest::newRow("icon paints itself") << false << 12;
    }

    void iconPlacement()
    {
        QFETCH(bool, useIconSize);
        QFETCH(int, left);

        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::magenta);
        StylizedButtonV2 button;
        button.setIcon(QIcon(pixmap));
        button.setIconSize(QSize(16, 16));
        button.setUseIconSize(useIconSize);
        button.resize(40, 17);
        const QImage shown = button.grab().toImage();

        // Stays at -1 if the icon is not drawn at all, so the comparison below fails in that case.
        int first = -1;
        int last = -1;
        for (int x = 0; x < shown.width(); ++x) {
            // Row 8 is the middle of the 17 rows and crosses the icon wherever it sits.
            if (QColor(shown.pixel(x, 8)) == QColor(Qt::magenta)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        QCOMPARE(first, left);
        QCOMPARE(last, left + 15);
    }

    void keysClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("return") << int(Qt::Key_Return) << 1;
        QTest::newRow("enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("space") << int(Qt::Key_Space) << 1;
        QTest::newRow("letter") << int(Qt::Key_A) << 0;
    }

    void keysClick()
    {
        QFETCH(int, key);
        QFETCH(int, clicks);

        StylizedButtonV2 button;
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        // Sends a press and a release, and the pair must count as one click, whichever of the two
        // triggers it.
        QTest::keyClick(&button, Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);
    }

    // A state without a colour of its own takes that of a simpler one: pressed before hovered,
    // hovered before focused, and disabled before focused. A colour set for the exact combination
    // comes first.
    void textColourFallback_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("ownColourFor3");
        QTest::addColumn<int>("expectedFrom"); // state whose colour is expected, -1: own
        QTest::addColumn<bool>("exact");

        QTest::newRow("hovered pressed, no own colour") << 3 << false << 2 << false;
        QTest::newRow("hovered pressed, own colour") << 3 << true << -1 << true;
        QTest::newRow("focused hovered") << 5 << false << 1 << false;
        QTest::newRow("disabled focused") << 12 << false << 8 << false;
        QTest::newRow("pressed") << 2 << false << 2 << true;
    }

    void textColourFallback()
    {
        QFETCH(int, state);
        QFETCH(bool, ownColourFor3);
        QFETCH(int, expectedFrom);
        QFETCH(bool, exact);

        StylizedButtonV2 button;
        // Distinct colours, so that every fallback step shows.
        for (const int flags : {0, 1, 2, 4, 8})
            button.setTextColor(StylizedButtonV2::States(flags), QColor(10 + flags, 0, 0));
        const QColor own(0, 0, 200);
        if (ownColourFor3)
            button.setTextColor(StylizedButtonV2::Hovered | StylizedButtonV2::Pressed, own);

        // Starts with the wrong answer, so the call has to set it.
        bool found = !exact;
        const QColor colour = button.effectiveTextColor(StylizedButtonV2::States(state), &found);
        QCOMPARE(colour, expectedFrom < 0 ? own
                                          : button.textColor(StylizedButtonV2::States(expectedFrom)));
        QCOMPARE(found, exact);
    }

    // A new button takes its colours from its palette. Focused uses the ordinary button text,
    // pressed the alternate base, and disabled comes from the disabled colour group.
    void defaultTextColours()
    {
        StylizedButtonV2 button;
        const QPalette pal = button.palette();
        QCOMPARE(button.textColors().size(), 5);
        QCOMPARE(button.textColor(StylizedButtonV2::Pressed),
                 pal.color(QPalette::Active, QPalette::AlternateBase));
        QCOMPARE(button.textColor(StylizedButtonV2::Focused),
                 pal.color(QPalette::Active, QPalette::ButtonText));
        QCOMPARE(button.textColor(StylizedButtonV2::Disabled),
                 pal.color(QPalette::Disabled, QPalette::ButtonText));

        button.setTextColors({});
        bool found = true;
        // With no colours at all the fallback finds nothing and returns an invalid QColor, so
        // callers must be ready for one.
        QVERIFY(!button.effectiveTextColor(StylizedButtonV2::Hovered, &found).isValid());
        QVERIFY(!found);
    }
};

QUILLORA_TEST_MAIN(tst_StylizedButtonV2)
#include "tst_stylizedbuttonv2.moc"
