/*
 * Checks that PickerDropShadowWidget keeps a bound DropShadowValue, its XML reports and its
 * visible controls in agreement. Values go in through bind() or setXmlValue(), or through the
 * child controls as a user would change them. They come out in the bound value and in the changed
 * and valueXmlChanged signals. The tests reach the controls by object name and convert values with
 * a pair of XML helpers that share one root name.
 */
#include "support/changereceiver.h"
#include "support/testprogram.h"
#include "widgets/editors/pickerdropshadowwidget.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "core/values/dropshadowvalue.h"
#include "widgets/styled/wheelspinbox.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString dump(const DropShadowValue &value)
{
    return value.toXmlString(QStringLiteral("dump"), true);
}

// Must name the same root as dump(), because the text is read by root name.
DropShadowValue fromDump(const QString &xml)
{
    DropShadowValue value;
    value.fromXmlString(xml, QStringLiteral("dump"));
    return value;
}

// Name and type must both match, otherwise findChild() gives null. Renaming a control in the
// widget means changing the name here too.
template<class T>
T *control(PickerDropShadowWidget &picker, const char *name)
{
    return picker.findChild<T *>(QLatin1String(name));
}

} // namespace

class tst_PickerDropShadowWidget : public QObject
{
    Q_OBJECT

private slots:
    void shownValueIsWrittenBack_data();
    void shownValueIsWrittenBack();
    void switchingOff();
    void userEdits();
    void unreadableTextChangesNothing();
    void bindToOneReceiver();
};

void tst_PickerDropShadowWidget::shownValueIsWrittenBack_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("shown");

    // Offset and strength stop at the limits of their boxes: 12 becomes 10, and an offset of 0
    // becomes 1.
    QTest::newRow("offset above the range") << "offset" << 12 << 10;
    QTest::newRow("offset below the range") << "offset" << 0 << 1;
    QTest::newRow("blur above the range") << "strength" << 15 << 10;
    // Angles wrap round instead of stopping: 400 - 360 = 40 and -90 + 360 = 270.
    QTest::newRow("angle over a turn") << "angle" << 400 << 40;
    QTest::newRow("negative angle") << "angle" << -90 << 270;
}

void tst_PickerDropShadowWidget::shownValueIsWrittenBack()
{
    QFETCH(QString, field);
    QFETCH(int, given);
    QFETCH(int, shown);

    PickerDropShadowWidget picker;
    DropShadowValue edited;
    picker.bind(&edited);
    // Starts the controls from a known default, with offset 2, before the value under test is set.
    picker.setXmlValue(dump(DropShadowValue()));
    QCOMPARE(control<QDoubleSpinBox>(picker, "edit_offset")->value(), 2.0);

    DropShadowValue value;
    value.mEnabled = true;
    // A pointer to member picks the one number the row is about, so a single body can write and
    // compare offset, strength or angle.
    int DropShadowValue::*member = field == QLatin1String("offset")   ? &DropShadowValue::mOffset
                                   : field == QLatin1String("strength") ? &DropShadowValue::mStrength
                                                                      : &DropShadowValue::mAngle;
    value.*member = given;
    QSignalSpy reported(&picker, &PickerDropShadowWidget::valueXmlChanged);
    picker.setXmlValue(dump(value));

    QCOMPARE(edited.*member, shown);
    QVERIFY(!reported.isEmpty());
    // Several reports may arrive while the controls are being filled. The last one has to carry
    // the corrected number.
    QCOMPARE(fromDump(reported.last().at(0).toString()).*member, shown);
    const int displayed = field == QLatin1String("offset")
        ? int(control<QDoubleSpinBox>(picker, "edit_offset")->value())
        : field == QLatin1String("strength")
        ? int(control<QDoubleSpinBox>(picker, "edit_strength")->value())
        : control<WheelSpinBox>(picker, "shadow_rotation")->value();
    QCOMPARE(displayed, shown);
}

void tst_PickerDropShadowWidget::switchingOff()
{
    PickerDropShadowWidget picker;
    DropShadowValue on;
    on.mEnabled = true;
    // Switched on before the signals are connected, so that the recorded order holds only what
    // unchecking the box causes.
    picker.setXmlValue(dump(on));

    QStringList order;
    QString reported;
    connect(&picker, &PickerDropShadowWidget::changed, this, [&] { order << "changed"; });
    connect(&picker, &PickerDropShadowWidget::valueXmlChanged, this, [&](const QString &xml) {
        order << "xml";
        reported = xml;
    });
    auto *group = control<QGroupBox>(picker, "groupBox");
    group->setChecked(false);

    // Comparing the whole list fixes the order and also the count: one changed, then one report of
    // the XML.
    QCOMPARE(order, (QStringList{"changed", "xml"}));
    QVERIFY(!fromDump(reported).mEnabled);
    QVERIFY(!control<QDoubleSpinBox>(picker, "edit_offset")->isEnabled());
    QVERIFY(!control<WheelSpinBox>(picker, "shadow_rotation")->isEnabled());
}

void tst_PickerDropShadowWidget::userEdits()
{
    PickerDropShadowWidget picker;
    DropShadowValue edited;
    edited.mEnabled = true;
    picker.bind(&edited);
    QSignalSpy changed(&picker, &PickerDropShadowWidget::changed);

    // The strength is not set here, so the expected 7 depends on the default strength and on the
    // step of the spin box.
    control<QDoubleSpinBox>(picker, "edit_strength")->stepUp();
    QCOMPARE(edited.mStrength, 7);
    control<WheelSpinBox>(picker, "shadow_rotation")->setValue(135);
    QCOMPARE(edited.mAngle, 135);
    // The button gives no alpha choice: the chosen colour is made opaque.
    control<ColorControlPicker>(picker, "bt_color")->onColorChanged(QColor(255, 0, 0, 60));
    QCOMPARE(edited.mColor, QColor(Qt::red));
    // One report for each of the three edits. The spy is created after bind(), so signals sent
    // while binding are not counted.
    QCOMPARE(changed.count(), 3);
}

void tst_PickerDropShadowWidget::unreadableTextChangesNothing()
{
    PickerDropShadowWidget picker;
    DropShadowValue edited;
    edited.mOffset = 5;
    picker.bind(&edited);
    QSignalSpy reported(&picker, &PickerDropShadowWidget::valueXmlChanged);

    // Three kinds of text that cannot be used: an empty one, one under another root and one that
    // breaks off. The 9 in the second would show up in the bound value if the root were ignored.
    picker.setXmlValue(QString());
    picker.setXmlValue(QStringLiteral("<shadow><offset val=\"9\"/></shadow>"));
    picker.setXmlValue(QStringLiteral("<dump><offset val="));
    QCOMPARE(edited.mOffset, 5);
    QCOMPARE(reported.count(), 0);
}

void tst_PickerDropShadowWidget::bindToOneReceiver()
{
    PickerDropShadowWidget picker;
    int earlier = 0;
    connect(&picker, &PickerDropShadowWidget::changed, this, [&] { ++earlier; });
    ChangeReceiver receiver;
    DropShadowValue bound;
    bound.mOffset = 4;
    picker.bind(&bound, &receiver, &ChangeReceiver::onChanged);
    QCOMPARE(control<QDoubleSpinBox>(picker, "edit_offset")->value(), 4.0);
    // Earlier connections of changed() are dropped.
    const int earlierAtBind = earlier;

    // Counted from here because binding may itself have called the receiver; only the step that
    // follows must add 1.
    const int before = receiver.calls;
    control<QDoubleSpinBox>(picker, "edit_offset")->stepUp();
    QCOMPARE(bound.mOffset, 5);
    QCOMPARE(receiver.calls, before + 1);

    // Binding again keeps one connection.
    picker.bind(nullptr, &receiver, &ChangeReceiver::onChanged);
    const int again = receiver.calls;
    control<QDoubleSpinBox>(picker, "edit_offset")->stepUp();
    QCOMPARE(receiver.calls, again + 1);
    // Binding a null value leaves the earlier one attached, so its offset goes on from 5 to 6.
    QCOMPARE(bound.mOffset, 6);
    QCOMPARE(earlier, earlierAtBind);
}

QUILLORA_TEST_MAIN(tst_PickerDropShadowWidget)
#include "tst_pickerdropshadowwidget.moc"
