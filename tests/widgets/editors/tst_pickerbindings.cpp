/*
 * Tests the picker widgets that are bound to a variable: bind() shows its value, and later changes
 * are written back and reported through changed() or a receiver's slot. Binding itself must
 * neither write the field nor report. After that the kinds differ: the combo boxes write only what
 * the user activates, while the line edit and the spin box also write changes made by the program.
 * Each field is a local variable reached by pointer, so it has to be alive whenever its widget
 * writes.
 */
#include "support/changereceiver.h"
#include "support/testprogram.h"
#include "widgets/editors/pickerboolbuttonwidget.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "widgets/editors/pickercombolistintwidget.h"
#include "widgets/editors/pickercomboliststringwidget.h"
#include "widgets/editors/pickereditstringwidget.h"
#include "widgets/editors/pickerspinboxintwidget.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One bool picker behind a common face: the kind, its check state and a
// user's toggle.
struct BoolPicker
{
    // Owns the widget. The functions below hold a plain pointer to it, so they may only be called
    // while this struct is alive; moving the struct leaves the pointer valid.
    std::unique_ptr<QWidget> widget;
    // Binds the field, and the receiver when given.
    std::function<void(bool *, ChangeReceiver *)> bind;
    // The widget's changed().
    QMetaMethod changedSignal;
    // For the push button this needs both the checked and the pressed-down state, so a button that
    // only looks half right counts as off.
    std::function<bool()> isOn;
    std::function<void()> userToggle;
};

// Any kind other than "button" and "check" gives a group box. The typed pointers are captured
// because bind() and changed() belong to the separate classes and cannot be reached through
// QWidget.
BoolPicker makeBoolPicker(const QString &kind)
{
    BoolPicker picker;
    if (kind == QLatin1String("button")) {
        auto *button = new PickerBoolButtonWidget;
        picker.widget.reset(button);
        // A null receiver selects the form of bind() that only ties the field.
        picker.bind = [button](bool *f, ChangeReceiver *r) {
            r ? button->bind(f, r, &ChangeReceiver::onChanged) : button->bind(f);
        };
        picker.changedSignal = QMetaMethod::fromSignal(&PickerBoolButtonWidget::changed);
        picker.isOn = [button] { return button->isChecked() && button->isDown(); };
        picker.userToggle = [button] { QTest::mouseClick(button, Qt::LeftButton); };
    } else if (kind == QLatin1String("check")) {
        auto *check = new PickerBoolCheckWidget;
        picker.widget.reset(check);
        picker.bind = [check](bool *f, ChangeReceiver *r) {
            r ? check->bind(f, r, &ChangeReceiver::onChanged) : check->bind(f);
        };
        picker.changedSignal = QMetaMethod::fromSignal(&PickerBoolCheckWidget::changed);
        picker.isOn = [check] { return check->isChecked(); };
        picker.userToggle = [check] { check->click(); };
    } else {
        auto *group = new PickerBoolGroupWidget;
        // A group box that is not checkable always reports itself as unchecked.
        group->setCheckable(true);
        picker.widget.reset(group);
        picker.bind = [group](bool *f, ChangeReceiver *r) {
            r ? group->bind(f, r, &ChangeReceiver::onChanged) : group->bind(f);
        };
        picker.changedSignal = QMetaMethod::fromSignal(&PickerBoolGroupWidget::changed);
        picker.isOn = [group] { return group->isChecked(); };
        // Toggled by call, since a click in the middle of a group box would miss its check box.
        picker.userToggle = [group] { group->setChecked(!group->isChecked()); };
    }
    picker.widget->resize(80, 30);
    return picker;
}

// The numbers are the entries' user data: index 0 carries 10, index 1 carries 20 and index 2
// carries 30.
void fillNumbers(QComboBox &combo)
{
    combo.addItem(QStringLiteral("Ten"), 10);
    combo.addItem(QStringLiteral("Twenty"), 20);
    combo.addItem(QStringLiteral("Thirty"), 30);
}

} // namespace

class tst_PickerBindings : public QObject
{
    Q_OBJECT

private slots:
    void boolPickers_data();
    void boolPickers();
    void rebindingWritesTheNewFieldOnce_data();
    void rebindingWritesTheNewFieldOnce();
    void comboIntShowsTheEntryOfTheValue_data();
    void comboIntShowsTheEntryOfTheValue();
    void comboIntWritesOnlyTheUsersChoice();
    void comboStringMatchesCase();
    void lineEditWithoutField();
    void lineEditAndSpinBoxWriteProgramChanges();
    void unboundPickersOnlyReport();
};

void tst_PickerBindings::boolPickers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("initial");

    for (const char *kind : {"button", "check", "group"}) {
        QTest::addRow("%s on", kind) << QString::fromLatin1(kind) << true;
        QTest::addRow("%s off", kind) << QString::fromLatin1(kind) << false;
    }
}

void tst_PickerBindings::boolPickers()
{
    QFETCH(QString, kind);
    QFETCH(bool, initial);

    BoolPicker picker = makeBoolPicker(kind);
    picker.widget->show();
    // The widget starts in the other state, so showing the value is a real
    // change of the widget.
    bool other = !initial;
    picker.bind(&other, nullptr);
    bool field = initial;
    ChangeReceiver receiver;
    picker.bind(&field, &receiver);

    QCOMPARE(picker.isOn(), initial);
    QCOMPARE(field, initial);
    // Showing the new field has just flipped the widget. Had the first binding still been live,
    // that flip would have been written here.
    QCOMPARE(other, !initial);
    QCOMPARE(receiver.calls, 0);

    picker.userToggle();
    QCOMPARE(field, !initial);
    QCOMPARE(other, !initial);
    // One toggle gives one call; the flip caused by binding was not reported.
    QCOMPARE(receiver.calls, 1);
}

void tst_PickerBindings::rebindingWritesTheNewFieldOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("button") << "button";
    QTest::newRow("check") << "check";
    QTest::newRow("group") << "group";
}

// Both binds use the same receiver, so a connection left over from the first would show as a
// second call. The fields hold opposite values, which makes the second bind change the widget from
// off to on, and even that must stay silent.
void tst_PickerBindings::rebindingWritesTheNewFieldOnce()
{
    QFETCH(QString, kind);

    BoolPicker picker = makeBoolPicker(kind);
    picker.widget->show();
    ChangeReceiver receiver;
    // The signal is passed as a QMetaMethod because the three kinds share no base class that
    // declares changed().
    QSignalSpy changed(picker.widget.get(), picker.changedSignal);
    bool first = false;
    bool second = true;
    picker.bind(&first, &receiver);
    picker.bind(&second, &receiver);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(first, false);

    picker.userToggle();
    QCOMPARE(second, false);
    QCOMPARE(first, false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(receiver.calls, 1);
}

void tst_PickerBindings::comboIntShowsTheEntryOfTheValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shownIndex");

    QTest::newRow("value of the last entry") << 30 << 2;
    QTest::newRow("value of the first entry") << 10 << 0;
    // No entry carries 25, so the combo stays on index 0, current since the first entry was added,
    // and the field keeps 25 instead of taking 10.
    QTest::newRow("value no entry carries") << 25 << 0;
}

void tst_PickerBindings::comboIntShowsTheEntryOfTheValue()
{
    QFETCH(int, value);
    QFETCH(int, shownIndex);

    PickerComboListIntWidget combo;
    fillNumbers(combo);
    QSignalSpy changed(&combo, &PickerComboListIntWidget::changed);
    int field = value;
    combo.bind(&field);

    QCOMPARE(combo.currentIndex(), shownIndex);
    QCOMPARE(field, value);
    QCOMPARE(changed.count(), 0);
}

void tst_PickerBindings::comboIntWritesOnlyTheUsersChoice()
{
    PickerComboListIntWidget combo;
    fillNumbers(combo);
    int field = 20;
    ChangeReceiver receiver;
    combo.bind(&field, &receiver, &ChangeReceiver::onChanged);

    // A change made by the program is no choice.
    combo.setCurrentIndex(2);
    QCOMPARE(field, 20);
    QCOMPARE(receiver.calls, 0);

    // Choosing the entry that is already current still writes it.
    field = 99;
    // activated() is the signal a combo box sends for a user's choice, even when the index does
    // not change. Index 2 carries 30, which replaces the 99.
    emit combo.activated(2);
    QCOMPARE(field, 30);
    QCOMPARE(receiver.calls, 1);

    // The keyboard moves to the next entry: a user's choice.
    combo.setCurrentIndex(0);
    combo.show();
    // From index 0 the key moves to index 1, so 20 is written.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(field, 20);
    QCOMPARE(receiver.calls, 2);

    // Index -1 means no entry: nothing is written and nobody is told.
    emit combo.activated(-1);
    QCOMPARE(field, 20);
    QCOMPARE(receiver.calls, 2);
}

// The value is compared with the entries' data, case included: "DARK" selects index 2, not the
// "dark" at index 1. "Light" equals a label but no data, so the selection stays at 2.
void tst_PickerBindings::comboStringMatchesCase()
{
    PickerComboListStringWidget combo;
    combo.addItem(QStringLiteral("Light"), QStringLiteral("light"));
    combo.addItem(QStringLiteral("Dark"), QStringLiteral("dark"));
    combo.addItem(QStringLiteral("Dark (upper)"), QStringLiteral("DARK"));

    QString field = QStringLiteral("DARK");
    combo.bind(&field);
    QCOMPARE(combo.currentIndex(), 2);

    QString other = QStringLiteral("Light");
    combo.bind(&other);
    QCOMPARE(combo.currentIndex(), 2);

    QSignalSpy changed(&combo, &PickerComboListStringWidget::changed);
    emit combo.activated(1);
    QCOMPARE(other, QStringLiteral("dark"));
    // The first field is no longer bound and keeps its value.
    QCOMPARE(field, QStringLiteral("DARK"));
    QCOMPARE(changed.count(), 1);
}

// Binding null leaves the text alone and typing still works, but changed() stays silent. A spin
// box or combo box without a field does report.
void tst_PickerBindings::lineEditWithoutField()
{
    PickerEditStringWidget edit;
    edit.setText(QStringLiteral("before"));
    QSignalSpy changed(&edit, &PickerEditStringWidget::changed);
    edit.bind(nullptr);
    QCOMPARE(edit.text(), QStringLiteral("before"));

    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("x"));
    QCOMPARE(edit.text(), QStringLiteral("beforex"));
    QCOMPARE(changed.count(), 0);
}

void tst_PickerBindings::lineEditAndSpinBoxWriteProgramChanges()
{
    PickerEditStringWidget edit;
    QString text = QStringLiteral("title");
    QSignalSpy textChanged(&edit, &PickerEditStringWidget::changed);
    edit.bind(&text);
    QCOMPARE(edit.text(), QStringLiteral("title"));
    QCOMPARE(textChanged.count(), 0);
    // Unlike setCurrentIndex() on a combo box, a change made by the program counts here: it is
    // written and reported once.
    edit.setText(QStringLiteral("other"));
    QCOMPARE(text, QStringLiteral("other"));
    QCOMPARE(textChanged.count(), 1);

    PickerSpinBoxIntWidget spin;
    spin.setRange(0, 100);
    int value = 40;
    QSignalSpy valueChanged(&spin, &PickerSpinBoxIntWidget::changed);
    spin.bind(&value);
    QCOMPARE(spin.value(), 40);
    QCOMPARE(valueChanged.count(), 0);
    spin.setValue(55);
    QCOMPARE(value, 55);
    QCOMPARE(valueChanged.count(), 1);
}

// Without a field there is nothing to write, yet the change is still announced. The spin box
// starts at 0, so 7 is a real change and gives one signal.
void tst_PickerBindings::unboundPickersOnlyReport()
{
    PickerSpinBoxIntWidget spin;
    PickerComboListIntWidget combo;
    fillNumbers(combo);
    QSignalSpy spinChanged(&spin, &PickerSpinBoxIntWidget::changed);
    QSignalSpy comboChanged(&combo, &PickerComboListIntWidget::changed);
    spin.bind(nullptr);
    combo.bind(nullptr);

    spin.setValue(7);
    emit combo.activated(1);
    QCOMPARE(spinChanged.count(), 1);
    QCOMPARE(comboChanged.count(), 1);
}

QUILLORA_TEST_MAIN(tst_PickerBindings)
#include "tst_pickerbindings.moc"
