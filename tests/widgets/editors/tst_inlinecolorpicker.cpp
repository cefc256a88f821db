/*
 * Exercises an InlineColorPicker from both of its sides, the line edit and the colour button, and
 * checks that each change reaches color() and the text alike. The later tests cover when alpha is
 * kept and when the picker is told that it lost focus. That last point depends on which window
 * owns the newly active one, so the test uses real, activated windows.
 */
#include "widgets/editors/inlinecolorpicker.h"
#include "widgets/editors/pickercolorwidget.h"

#include "support/testprogram.h"

#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// The colour editor of item views: typed hexadecimal text beside a colour
// button.
class TestInlineColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void typedText_data();
    void typedText();
    void setColorShowsBothParts();
    void alphaNeedsItsChoice();
    void chosenColourReachesTheText();
    void focusIntoAnotherWindow();
};

namespace {

// Counts the focus-out events the picker itself receives.
class FocusOutCounter : public QObject
{
public:
    int count = 0;

protected:
    // Returning false lets the event go on to the picker, so counting does not change its
    // behaviour.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ++count;
        return false;
    }
};

} // namespace

// Missing digits are filled with zeros at the end: "f" becomes "#f00000" and "#abc" becomes
// "#abc000", not the doubled "#aabbcc" of web colours. Text without digits gives no colour, shown
// as an empty string.
void TestInlineColorPicker::typedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("colour");
    QTest::newRow("full") << "#12AbEf" << "#12abef";
    QTest::newRow("no hash") << "00ff00" << "#00ff00";
    QTest::newRow("one digit") << "f" << "#f00000";
    QTest::newRow("short form is padded") << "#abc" << "#abc000";
    QTest::newRow("lone hash") << "#" << "";
    QTest::newRow("empty") << "" << "";
}

void TestInlineColorPicker::typedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, colour);
    InlineColorPicker picker;
    // Starting from blue shows that empty text really removes the old colour instead of leaving
    // it.
    picker.setColor(QColor(Qt::blue));
    picker.lineEdit()->setText(typed);
    // Called directly, because setText() does not make a line edit report that editing has
    // finished.
    picker.editingFinished();
    QCOMPARE(picker.color().isValid() ? picker.color().name() : QString(), colour);
    QCOMPARE(picker.lineEdit()->text(), colour);
    // The validator refuses what is no colour text.
    picker.lineEdit()->clear();
    // Key clicks pass through the validator one by one: both "z" are dropped, and so are the
    // digits after the sixth.
    QTest::keyClicks(picker.lineEdit(), QStringLiteral("#zz12345678"));
    QCOMPARE(picker.lineEdit()->text(), QStringLiteral("#123456"));
}

void TestInlineColorPicker::setColorShowsBothParts()
{
    InlineColorPicker picker;
    QSignalSpy changed(picker.colorButton(), &PickerColorWidget::changed);
    picker.setColor(QColor(255, 0, 0));
    QCOMPARE(picker.lineEdit()->text(), QStringLiteral("#ff0000"));
    QCOMPARE(picker.color(), QColor(255, 0, 0));
    QCOMPARE(changed.count(), 1);
    // Already shown: nothing happens.
    picker.setColor(QColor(255, 0, 0));
    QCOMPARE(changed.count(), 1);
    picker.setColor(QColor());
    QVERIFY(!picker.color().isValid());
    QVERIFY(picker.lineEdit()->text().isEmpty());
    QCOMPARE(picker.focusProxy(), picker.lineEdit());
    QCOMPARE(picker.focusPolicy(), Qt::StrongFocus);
}

void TestInlineColorPicker::alphaNeedsItsChoice()
{
    InlineColorPicker picker;
    QVERIFY(!picker.hasAlphaChoice());
    picker.setColor(QColor(10, 20, 30, 100));
    QCOMPARE(picker.color().alpha(), 255);
    picker.setHasAlphaChoice(true);
    QVERIFY(picker.hasAlphaChoice());
    // Blue goes from 30 to 31 so that the colour differs from the shown one in more than alpha; an
    // equal colour would be skipped as already shown.
    picker.setColor(QColor(10, 20, 31, 100));
    QCOMPARE(picker.color().alpha(), 100);
    // The text never carries the alpha.
    QCOMPARE(picker.lineEdit()->text(), QStringLiteral("#0a141f"));
}

void TestInlineColorPicker::chosenColourReachesTheText()
{
    InlineColorPicker picker;
    // Emitting the button's signal stands in for a choice made in the colour dialog, which never
    // has to open.
    emit picker.colorButton()->colorChanged(QColor(Qt::green));
    QCOMPARE(picker.lineEdit()->text(), QStringLiteral("#00ff00"));
    QCOMPARE(picker.color(), QColor(Qt::green));
}

void TestInlineColorPicker::focusIntoAnotherWindow()
{
    QWidget host;
    auto *picker = new InlineColorPicker(&host);
    FocusOutCounter counter;
    // The filter sits on the picker, not on its line edit, so the line edit's own focus losses are
    // not counted.
    picker->installEventFilter(&counter);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    picker->lineEdit()->setFocus();
    QTRY_VERIFY(picker->lineEdit()->hasFocus());

    // A window of its own over the host's window (as the colour chooser
    // opens) keeps the editor open.
    QDialog chooser(&host);
    // Declared after its parent so that it is destroyed first; otherwise the dialog would try to
    // delete an object on the stack.
    QLineEdit chooserEdit(&chooser);
    chooser.show();
    chooser.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&chooser));
    chooserEdit.setFocus();
    QTRY_VERIFY(chooserEdit.hasFocus());
    QCOMPARE(counter.count, 0);
    chooser.close();

    // A window owned by another window: the picker is told it lost focus.
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // The editor needs the focus again, or the next window would have nothing to take from it.
    picker->lineEdit()->setFocus();
    QTRY_VERIFY(picker->lineEdit()->hasFocus());
    // Never shown; it only serves as an owner unrelated to host, which is what sets this dialog
    // apart from the first.
    QWidget elsewhere;
    QDialog other(&elsewhere);
    QLineEdit otherEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherEdit.setFocus();
    QTRY_COMPARE(counter.count, 1);
}

QUILLORA_TEST_MAIN(TestInlineColorPicker)
#include "tst_inlinecolorpicker.moc"
