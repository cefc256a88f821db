/*
 * Checks that the opacity slider, its spin box and its label agree, whichever of them a change
 * comes from, and that a picker can be bound to an integer. Values are percentages from 0 to 100,
 * with -1 standing for an undetermined one. Signal spies are read through announcedOnly(), which
 * accepts repeated announcements of one value but no other value. FieldReader serves the binding
 * test by recording what the bound integer holds at the moment the signal arrives.
 */
#include "widgets/colors/pickertransparencysliderwidget.h"
#include "widgets/colors/transparencyslider.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

namespace {

// Every announcement carries value, and there is at least one.
bool announcedOnly(const QSignalSpy &spy, int value)
{
    // Without this check the loop would accept a spy that recorded nothing.
    if (spy.isEmpty())
        return false;
    for (const QList<QVariant> &arguments : spy) {
        if (arguments.at(0).toInt() != value)
            return false;
    }
    return true;
}

// Checks the field as the receiver of changed() sees it.
class FieldReader : public QObject
{
    Q_OBJECT

public:
    // Not owned, and it must be set before read() runs, which dereferences it.
    const int *field = nullptr;
    QList<int> seen;

public slots:
    // Copies the value at the time of the call, so a field written only after the signal would
    // show up here as the old value.
    void read() { seen.append(*field); }
};

} // namespace

class tst_TransparencySlider : public QObject
{
    Q_OBJECT

private slots:
    void labelModes_data();
    void labelModes();
    void newSlider();
    void orientation_data();
    void orientation();
    void undeterminedValue();
    void userEditsStayInStep();
    void valueAndAttribute();
    void boundPicker();
};

void tst_TransparencySlider::labelModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("labelShown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("hasPicture");

    QTest::newRow("text") << 0 << true << "Opacity" << "" << false;
    QTest::newRow("icon") << 1 << true << "" << "Opacity" << true;
    QTest::newRow("none") << 2 << false << "" << "" << false;
    // An unknown mode is kept and leaves the icon of mode 1 on screen.
    QTest::newRow("unknown") << 5 << true << "" << "Opacity" << true;
}

void tst_TransparencySlider::labelModes()
{
    QFETCH(int, mode);
    QFETCH(bool, labelShown);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(bool, hasPicture);

    TransparencySlider slider;
    // Every row starts from the icon mode, which gives the unknown mode 5 a known state to leave
    // in place.
    slider.setLabelMode(1);
    slider.setLabelMode(mode);
    QCOMPARE(slider.labelMode(), mode);
    auto *label = slider.findChild<QLabel *>();
    QVERIFY(label);
    // The slider is never shown, so isVisible() would be false in every row; isHidden() tells
    // whether the label itself was hidden.
    QCOMPARE(!label->isHidden(), labelShown);
    // For a hidden label the text, tool tip and picture columns are not compared.
    if (!labelShown)
        return;
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
    QCOMPARE(!label->pixmap(Qt::ReturnByValue).isNull(), hasPicture);
}

void tst_TransparencySlider::newSlider()
{
    TransparencySlider slider;
    QCOMPARE(slider.value(), 0);
    QCOMPARE(slider.spinBox()->value(), 0);
    QCOMPARE(slider.spinBox()->suffix(), QStringLiteral("%"));
    QCOMPARE(slider.spinBox()->prefix(), QString());
    QCOMPARE(slider.findChild<QLabel *>()->text(), QStringLiteral("Opacity"));
    QCOMPARE(slider.orientation(), int(Qt::Horizontal));
    QVERIFY(slider.minimumSizeHint().height() >= 25);
    // This holds although the widget is not on screen, so it reports the setting and not actual
    // visibility.
    QVERIFY(slider.isSliderVisible());
    slider.setSliderVisible(false);
    QVERIFY(!slider.isSliderVisible());
}

void tst_TransparencySlider::orientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("reported");
    QTest::addColumn<bool>("labelBeside");
    // The numbers are those of Qt::Orientation: 1 is horizontal, 2 is vertical. The 3 further down
    // is neither and leaves the initial 1 in force.
    QTest::newRow("beside") << 1 << Qt::LeftToRight << 1 << true;
    QTest::newRow("beside, right to left") << 1 << Qt::RightToLeft << 1 << true;
    QTest::newRow("above") << 2 << Qt::LeftToRight << 2 << false;
    QTest::newRow("unknown keeps beside") << 3 << Qt::LeftToRight << 1 << true;
}

void tst_TransparencySlider::orientation()
{
    QFETCH(int, orientation);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, reported);
    QFETCH(bool, labelBeside);

    // Set before the slider is built, because the label's side is settled during construction and
    // setOrientation(). The right-to-left row still expects the label on the right after the
    // direction is put back.
    QApplication::setLayoutDirection(direction);
    TransparencySlider slider;
    slider.setOrientation(orientation);
    // Restored before the first check, since a failing QCOMPARE returns at once and would leave
    // the direction changed for later tests.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(slider.orientation(), reported);

    slider.resize(300, 80);
    slider.show();
    // The geometries below are meaningful only once the layout has been applied to a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    const QRect label = slider.findChild<QLabel *>()->geometry();
    const QRect bar = slider.slider()->geometry();
    if (!labelBeside) {
        QVERIFY(label.bottom() < bar.top());
    } else if (direction == Qt::LeftToRight) {
        QVERIFY(label.right() < bar.left());
    } else {
        QVERIFY(label.left() > bar.right());
    }
}

void tst_TransparencySlider::undeterminedValue()
{
    TransparencySlider slider;
    QSignalSpy changed(&slider, &TransparencySlider::valueChanged);
    slider.setValue(-1);
    // The # prefix without a percent sign marks the undetermined state. Both value() calls then
    // give 100, so the number alone cannot be told from a real 100.
    QCOMPARE(slider.spinBox()->prefix(), QStringLiteral("#"));
    QCOMPARE(slider.spinBox()->suffix(), QString());
    QCOMPARE(slider.spinBox()->value(), 100);
    QCOMPARE(slider.value(), 100);
    // Entering the undetermined state is silent, so listeners do not take the 100 for a choice.
    QCOMPARE(changed.count(), 0);

    slider.setValue(30);
    QCOMPARE(slider.spinBox()->prefix(), QString());
    QCOMPARE(slider.spinBox()->suffix(), QStringLiteral("%"));
    QCOMPARE(slider.spinBox()->value(), 30);
    // The spy was not cleared, so this also shows that the 100 was never announced on the way to
    // 30.
    QVERIFY(announcedOnly(changed, 30));
}

void tst_TransparencySlider::userEditsStayInStep()
{
    TransparencySlider slider;
    QSignalSpy changed(&slider, &TransparencySlider::valueChanged);
    slider.slider()->setValue(40);
    QCOMPARE(slider.spinBox()->value(), 40);
    QVERIFY(announcedOnly(changed, 40));

    // The spin box counts a typed value only once it is confirmed.
    changed.clear();
    slider.show();
    slider.spinBox()->setFocus();
    // With the old text selected, the typed digits replace it instead of being added to 40.
    slider.spinBox()->selectAll();
    QTest::keyClicks(slider.spinBox(), QStringLiteral("65"));
    // If each keystroke counted, the first digit would already have announced 6.
    QCOMPARE(changed.count(), 0);
    QTest::keyClick(slider.spinBox(), Qt::Key_Return);
    QCOMPARE(slider.value(), 65);
    QVERIFY(announcedOnly(changed, 65));
}

void tst_TransparencySlider::valueAndAttribute()
{
    TransparencySlider slider;
    QSignalSpy changed(&slider, &TransparencySlider::valueChanged);
    slider.setValue(40);
    QCOMPARE(slider.value(), 40);
    QVERIFY(announcedOnly(changed, 40));
    slider.setValue(140);
    // Values above the range are clamped, so 140 becomes 100.
    QCOMPARE(slider.value(), 100);

    slider.setWidgetAttribute(Qt::WA_MacSmallSize, true);
    QVERIFY(slider.testAttribute(Qt::WA_MacSmallSize));
    // The attribute has to reach the inner slider as well, since setting it on the outer widget
    // alone does not pass it on to children.
    QVERIFY(slider.slider()->testAttribute(Qt::WA_MacSmallSize));
}

void tst_TransparencySlider::boundPicker()
{
    PickerTransparencySliderWidget picker;
    QCOMPARE(picker.orientation(), int(Qt::Vertical));
    int field = 70;
    FieldReader reader;
    reader.field = &field;
    QSignalSpy changed(&picker, &PickerTransparencySliderWidget::changed);
    // The picker keeps the address and writes through it later, so the integer must live as long
    // as the binding is used.
    picker.bind(&field, &reader, &FieldReader::read);
    QCOMPARE(picker.value(), 70);
    // Loading the 70 from the field is not an edit and is not announced.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(field, 70);

    picker.slider()->setValue(55);
    QCOMPARE(field, 55);
    QVERIFY(!reader.seen.isEmpty());
    // The first call already sees 55, which shows that the field is written before the receiver is
    // told.
    QCOMPARE(reader.seen.first(), 55);

    // An undetermined field stays so until the user picks a value.
    int mixed = -1;
    // Binding again moves the picker to the new integer. The former field keeps its 55, and the -1
    // is not overwritten by the number the spin box displays.
    picker.bind(&mixed);
    QCOMPARE(picker.spinBox()->prefix(), QStringLiteral("#"));
    QCOMPARE(mixed, -1);
    QCOMPARE(field, 55);
}

QUILLORA_TEST_MAIN(tst_TransparencySlider)
#include "tst_transparencyslider.moc"
