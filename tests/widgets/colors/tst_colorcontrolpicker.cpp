/*
 * Exercises a colour button that holds either a plain QColor or a binding to a theme colour, given
 * as palette index, role and opacity in percent. Each test builds its own picker; the one state
 * they share is the global ColorPalette, which they only read. Two overloads of colorChanged are
 * watched separately: one carries a plain colour, the other a binding. setDynamicColor() is
 * expected to stay silent, while onColorChanged(), setDynamicColorAndSendSignal() and drops
 * announce.
 */
#include "widgets/colors/colorcontrolpicker.h"
#include "core/theme/colorpalette.h"

#include "support/testprogram.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

class tst_ColorControlPicker : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy records arguments by their meta type, so the role type has to be known before a
    // spy watches the binding overload.
    void initTestCase() { qRegisterMetaType<QPalette::ColorRole>(); }
    void startsTransparent();
    void alphaChoice_data();
    void alphaChoice();
    void themeColour();
    void themeColourDefaults();
    void choosingAnnouncesWhatIsShown();
    void alphaChoiceEndsBinding();
    void swatch();
    void themeColourChosen_data();
    void themeColourChosen();
    void droppedColours_data();
    void droppedColours();
    void dragWithoutColourIsRefused();
};

void tst_ColorControlPicker::startsTransparent()
{
    const ColorControlPicker picker(nullptr, QColor(), "bt");
    QVERIFY(picker.isTransparent());
    QVERIFY(!picker.color().isValid());
    QVERIFY(picker.hasAlphaChoice());
    QCOMPARE(picker.objectName(), QStringLiteral("bt"));

    const ColorControlPicker coloured(nullptr, QColor(1, 2, 3, 4));
    QVERIFY(!coloured.isTransparent());
    QCOMPARE(coloured.color(), QColor(1, 2, 3, 4));
}

void tst_ColorControlPicker::alphaChoice_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("shownAlpha");
    QTest::newRow("alpha allowed") << true << 128;
    QTest::newRow("alpha forbidden") << false << 255;
}

// The rows give what setColor() leaves of alpha 128: it stays when alpha is allowed and becomes
// 255 when it is not, with red, green and blue unchanged.
void tst_ColorControlPicker::alphaChoice()
{
    QFETCH(bool, allowed);
    QFETCH(int, shownAlpha);

    ColorControlPicker picker;
    picker.setHasAlphaChoice(allowed);
    picker.setColor(QColor(10, 20, 30, 128));
    QCOMPARE(picker.color(), QColor(10, 20, 30, shownAlpha));

    // Forbidding alpha makes the colour shown opaque at once.
    picker.setHasAlphaChoice(false);
    QCOMPARE(picker.color(), QColor(10, 20, 30, 255));
    // An invalid colour is not made opaque: it still means transparent with alpha forbidden.
    picker.setColor(QColor());
    QVERIFY(picker.isTransparent());
}

void tst_ColorControlPicker::themeColour()
{
    ColorControlPicker picker;
    QSignalSpy plain(&picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
    picker.setDynamicColor(2, QPalette::ColorRole(17), 50);
    QColor expected = ColorPalette::global().color(2, 17);
    // 50 percent of 255 is 127.5, which rounds up to 128.
    expected.setAlpha(128);
    QCOMPARE(picker.color(), expected);
    QVERIFY(!picker.isTransparent());
    // -2 differs from -1, the index read when there is no binding, so an output left unwritten
    // shows up.
    int index = -2;
    int role = -2;
    int alpha = -2;
    picker.dynamicColor(&index, &role, &alpha);
    QCOMPARE(index, 2);
    QCOMPARE(role, 17);
    QCOMPARE(alpha, 50);
    QCOMPARE(plain.count(), 0);

    // Bound, but theme colours are not offered yet.
    QVERIFY(!picker.isDynamicColor());
    picker.enableDynamicColorManagement(true);
    QVERIFY(picker.isDynamicColor());
    // A plain colour drops the binding, after which the index reads -1; outputs passed as null are
    // skipped.
    picker.setColor(Qt::red);
    QVERIFY(!picker.isDynamicColor());
    picker.dynamicColor(&index, nullptr, nullptr);
    QCOMPARE(index, -1);
}

void tst_ColorControlPicker::themeColourDefaults()
{
    ColorControlPicker picker;
    picker.enableDynamicColorManagement(true);
    picker.setDynamicColor(0);
    int role = -1;
    int alpha = -1;
    picker.dynamicColor(nullptr, &role, &alpha);
    QCOMPARE(role, int(QPalette::Light));
    QCOMPARE(alpha, 100);
    QCOMPARE(picker.color().alpha(), 255);
    // Both conversions round: 50 percent gives 127.5, hence 128, and 128 gives 50.2, hence 50.
    QCOMPARE(ColorControlPicker::percentToAlpha(50), 128);
    QCOMPARE(ColorControlPicker::alphaToPercent(128), 50);
}

// A chosen colour passes through the alpha rule before it is announced: alpha 100 goes out as 255,
// so the listener gets what the button shows. An invalid colour goes out as invalid.
void tst_ColorControlPicker::choosingAnnouncesWhatIsShown()
{
    ColorControlPicker picker;
    picker.setHasAlphaChoice(false);
    picker.enableDynamicColorManagement(true);
    picker.setDynamicColor(1);
    QSignalSpy plain(&picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));

    picker.onColorChanged(QColor(9, 8, 7, 100));
    QCOMPARE(plain.count(), 1);
    QCOMPARE(plain.takeFirst().at(0).value<QColor>(), QColor(9, 8, 7, 255));
    QVERIFY(!picker.isDynamicColor());

    picker.onColorChanged(QColor());
    QCOMPARE(plain.count(), 1);
    QVERIFY(!plain.takeFirst().at(0).value<QColor>().isValid());
    QVERIFY(picker.isTransparent());
}

void tst_ColorControlPicker::alphaChoiceEndsBinding()
{
    ColorControlPicker picker;
    picker.enableDynamicColorManagement(true);
    picker.setDynamicColor(3, QPalette::Dark, 40);
    const QColor resolved = picker.color();
    // Alpha was allowed from the start, so the call changes no setting, yet it ends the binding;
    // the colour it resolved to stays as a plain one.
    picker.setHasAlphaChoice(true);
    QVERIFY(!picker.isDynamicColor());
    QCOMPARE(picker.color(), resolved);
}

void tst_ColorControlPicker::swatch()
{
    ColorControlPicker picker(nullptr, QColor(Qt::red));
    picker.resize(22, 22);
    const QPoint centre(11, 11);
    QCOMPARE(picker.grab().toImage().pixelColor(centre), QColor(Qt::red));

    // No colour: the transparency pattern shows through.
    picker.setColor(QColor());
    const QColor pattern = picker.grab().toImage().pixelColor(3 + 2, 3 + 12);
    QVERIFY(pattern != QColor(Qt::red));
    // Equal red and blue mean a grey or similar tone, not the red fill, where they are 255 and 0.
    QCOMPARE(pattern.red(), pattern.blue());

    // A disabled button shows no swatch at all.
    picker.setColor(Qt::red);
    picker.setEnabled(false);
    QVERIFY(picker.grab().toImage().pixelColor(centre) != QColor(Qt::red));
}

void tst_ColorControlPicker::themeColourChosen_data()
{
    QTest::addColumn<bool>("managed");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("announced");
    // Without theme colours the palette colour keeps its own alpha.
    QTest::newRow("theme colours off") << false << false << 255 << 0;
    // 10 percent of 255 is 25.5, rounded to 26.
    QTest::newRow("theme colours on") << true << true << 26 << 1;
}

// With management off, the call leaves a plain opaque palette colour, ignoring the 10 percent and
// telling neither spy.
void tst_ColorControlPicker::themeColourChosen()
{
    QFETCH(bool, managed);
    QFETCH(bool, bound);
    QFETCH(int, alpha);
    QFETCH(int, announced);
    ColorControlPicker picker(nullptr, QColor(Qt::red));
    picker.enableDynamicColorManagement(managed);
    QSignalSpy plain(&picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
    QSignalSpy theme(&picker, qOverload<int, QPalette::ColorRole, int>(
                                  &ColorControlPicker::colorChanged));
    picker.setDynamicColorAndSendSignal(1, QPalette::NoRole, 10);
    QColor expected = ColorPalette::global().color(1, 17);
    expected.setAlpha(alpha);
    QCOMPARE(picker.color(), expected);
    QCOMPARE(picker.isDynamicColor(), bound);
    QCOMPARE(plain.count(), 0);
    QCOMPARE(theme.count(), announced);
    if (announced) {
        QCOMPARE(theme.at(0).at(0).toInt(), 1);
        QCOMPARE(theme.at(0).at(1).toInt(), 17);
        QCOMPARE(theme.at(0).at(2).toInt(), 10);
    }
}

void tst_ColorControlPicker::droppedColours_data()
{
    QTest::addColumn<bool>("alphaChoice");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QColor>("announced");
    QTest::newRow("alpha kept") << true << QVariant(QColor(10, 20, 30, 128)) << QColor(10, 20, 30, 128);
    QTest::newRow("made opaque") << false << QVariant(QColor(10, 20, 30, 128)) << QColor(10, 20, 30);
    // The data has the colour format, but its string converts to an invalid QColor, so the drop is
    // taken and makes the button transparent.
    QTest::newRow("no colour in the data") << true << QVariant(QStringLiteral("not a colour")) << QColor();
}

void tst_ColorControlPicker::droppedColours()
{
    QFETCH(bool, alphaChoice);
    QFETCH(QVariant, data);
    QFETCH(QColor, announced);
    ColorControlPicker picker(nullptr, QColor(Qt::red));
    QVERIFY(picker.acceptDrops());
    picker.enableDynamicColorManagement(true);
    picker.setHasAlphaChoice(alphaChoice);
    // Bound last, because setHasAlphaChoice() ends a binding; the drop then has one to end.
    picker.setDynamicColor(2);
    QSignalSpy plain(&picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));

    QMimeData mime;
    mime.setColorData(data);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &enter);
    QVERIFY(enter.isAccepted());
    // QApplication delivers a drop to the widget that accepted the drag, so the enter event has to
    // come first.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &drop);
    QCOMPARE(plain.count(), 1);
    QCOMPARE(plain.at(0).at(0).value<QColor>(), announced);
    QVERIFY(!picker.isDynamicColor());
    QCOMPARE(picker.isTransparent(), !announced.isValid());
}

void tst_ColorControlPicker::dragWithoutColourIsRefused()
{
    ColorControlPicker picker(nullptr, QColor(Qt::red));
    QSignalSpy plain(&picker, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
    QMimeData mime;
    // Text that names a colour is still plain text, which QMimeData does not count as colour data.
    mime.setText(QStringLiteral("#00ff00"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Set to refused first, so that only an explicit accept by the picker could change it.
    enter.ignore();
    QCoreApplication::sendEvent(&picker, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &drop);
    QCOMPARE(plain.count(), 0);
    QCOMPARE(picker.color(), QColor(Qt::red));
}

QUILLORA_TEST_MAIN(tst_ColorControlPicker)
#include "tst_colorcontrolpicker.moc"
