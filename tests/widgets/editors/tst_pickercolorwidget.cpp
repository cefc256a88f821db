/*
 * Checks how PickerColorWidget edits a colour that belongs to the caller. bind() and
 * bindTrelmColor() hand the picker a pointer to a QColor or a TrelmColor; the tests then act
 * through setColor(), onColorChanged() or the colorChanged signal. Afterwards they compare the
 * field, the colour the picker shows and the number of reports, counted by a ChangeReceiver or a
 * QSignalSpy. Field and picker may differ on purpose, since alpha can live in the field while the
 * button shows an opaque colour.
 */
#include "support/changereceiver.h"
#include "support/testprogram.h"
#include "widgets/editors/pickercolorwidget.h"

#include "core/theme/colorpalette.h"
#include "core/values/trelmcolor.h"

#include <QSignalSpy>
#include <QtTest>

class tst_PickerColorWidget : public QObject
{
    Q_OBJECT

private slots:
    void bindShowsWithoutReporting();
    void setColorInitDoesNotReport_data();
    void setColorInitDoesNotReport();
    void opaqueButtonKeepsTheFieldsAlpha();
    void themeColourThenPlainColour();
    void userThemeChoiceReachesTheField();
    void rebindingWritesTheNewFieldOnce();
    void valueWithoutField();
};

void tst_PickerColorWidget::bindShowsWithoutReporting()
{
    PickerColorWidget picker;
    picker.setText(QStringLiteral("Colour"));
    ChangeReceiver receiver;
    QColor field(10, 20, 30);
    picker.bind(&field, &receiver, &ChangeReceiver::onChanged);

    QVERIFY(picker.text().isEmpty());
    QCOMPARE(picker.color(), QColor(10, 20, 30));
    QCOMPARE(field, QColor(10, 20, 30));
    // Binding shows the field's colour without counting as a change. The count of 1 after the
    // user's choice therefore belongs to that choice alone.
    QCOMPARE(receiver.calls, 0);

    // The user's choice in the colour dialog.
    picker.onColorChanged(QColor(Qt::red));
    QCOMPARE(field, QColor(Qt::red));
    QCOMPARE(receiver.calls, 1);
}

void tst_PickerColorWidget::setColorInitDoesNotReport_data()
{
    QTest::addColumn<bool>("init");
    QTest::addColumn<int>("reports");
    QTest::newRow("from the program") << false << 1;
    QTest::newRow("initial value") << true << 0;
}

void tst_PickerColorWidget::setColorInitDoesNotReport()
{
    QFETCH(bool, init);
    QFETCH(int, reports);

    PickerColorWidget picker;
    QColor field(Qt::white);
    picker.bind(&field);
    QSignalSpy changed(&picker, &PickerColorWidget::changed);
    // The init flag only silences changed(): the field and the shown colour become blue in both
    // rows.
    picker.setColor(QColor(Qt::blue), init);
    QCOMPARE(field, QColor(Qt::blue));
    QCOMPARE(picker.color(), QColor(Qt::blue));
    QCOMPARE(changed.count(), reports);

    // The one-argument slot, as the properties manager calls it by name.
    QVERIFY(QMetaObject::invokeMethod(&picker, "setColor", Q_ARG(QColor, QColor(Qt::green))));
    QCOMPARE(field, QColor(Qt::green));
    // The spy is not cleared, so the slot call adds to the earlier count: 1 + 1 = 2 in the first
    // row, 0 + 1 = 1 in the second.
    QCOMPARE(changed.count(), reports + 1);
}

void tst_PickerColorWidget::opaqueButtonKeepsTheFieldsAlpha()
{
    PickerColorWidget picker;
    QColor field(200, 100, 50, 128);
    picker.bind(&field);
    QCOMPARE(picker.color().alpha(), 255);
    QCOMPARE(field.alpha(), 128);
    // An alpha of 128 out of 255 is 50.2 percent, and value() holds it as the whole percentage 50.
    QCOMPARE(picker.value().alphaPercent(), 50);

    picker.setColor(QColor(1, 2, 3, 64));
    // The alpha of 64 is written to the field although the button shows the same colour with alpha
    // 255.
    QCOMPARE(field, QColor(1, 2, 3, 64));
    QCOMPARE(picker.color(), QColor(1, 2, 3));

    picker.setHasAlphaChoice(true);
    picker.setColor(QColor(1, 2, 3, 64));
    QCOMPARE(picker.color(), QColor(1, 2, 3, 64));
}

void tst_PickerColorWidget::themeColourThenPlainColour()
{
    PickerColorWidget picker;
    TrelmColor field(2, QPalette::Dark, 100);
    picker.bindTrelmColor(&field);
    QVERIFY(picker.isDynamicColor());
    // Compared with the palette entry instead of fixed numbers, so the test holds whatever colours
    // the theme has.
    QCOMPARE(picker.color(), ColorPalette::global().color(2, QPalette::Dark));
    QVERIFY(field.isThemeColor());

    picker.onColorChanged(QColor(Qt::yellow));
    QVERIFY(!field.isThemeColor());
    QCOMPARE(field.color(), QColor(Qt::yellow));
    QVERIFY(!picker.isDynamicColor());

    // A plain colour field is not touched by a theme colour.
    QColor plain(Qt::black);
    picker.bind(&plain);
    // After bind() the picker has let go of the TrelmColor, so this call must leave both fields as
    // they were: the plain one black, the earlier one yellow.
    picker.setColor(TrelmColor(1, QPalette::Light, 100));
    QCOMPARE(plain, QColor(Qt::black));
    QCOMPARE(field.color(), QColor(Qt::yellow));
}

void tst_PickerColorWidget::userThemeChoiceReachesTheField()
{
    PickerColorWidget picker;
    TrelmColor field{QColor(Qt::red)};
    ChangeReceiver receiver;
    picker.bindTrelmColor(&field, &receiver, &ChangeReceiver::onChanged);

    // Emitting the picker's own signal plays the part of a theme choice by the user: index, role
    // and alpha percentage.
    emit picker.colorChanged(3, QPalette::Light, 40);
    QVERIFY(field.isThemeColor());
    QCOMPARE(field.themeIndex(), 3);
    QCOMPARE(field.paletteRole(), int(QPalette::Light));
    QCOMPARE(field.alphaPercent(), 40);
    QCOMPARE(receiver.calls, 1);
    QCOMPARE(picker.value().themeIndex(), 3);
}

void tst_PickerColorWidget::rebindingWritesTheNewFieldOnce()
{
    PickerColorWidget picker;
    ChangeReceiver receiver;
    QColor first(Qt::white);
    QColor second(Qt::black);
    picker.bind(&first, &receiver, &ChangeReceiver::onChanged);
    picker.bind(&second, &receiver, &ChangeReceiver::onChanged);
    QCOMPARE(picker.color(), QColor(Qt::black));
    QCOMPARE(receiver.calls, 0);

    picker.onColorChanged(QColor(Qt::cyan));
    QCOMPARE(second, QColor(Qt::cyan));
    QCOMPARE(first, QColor(Qt::white));
    // If the first binding's connection to the receiver had survived, this one choice would be
    // counted twice.
    QCOMPARE(receiver.calls, 1);
}

void tst_PickerColorWidget::valueWithoutField()
{
    PickerColorWidget picker;
    QVERIFY(!picker.value().isValid());
    // With no field bound the picker still keeps the colour itself, so value() can be read back.
    picker.setColor(QColor(Qt::magenta));
    QCOMPARE(picker.value().color(), QColor(Qt::magenta));
}

QUILLORA_TEST_MAIN(tst_PickerColorWidget)
#include "tst_pickercolorwidget.moc"
