/*
 * Checks that an integer combo box lists the values from a first number up to but not including an
 * end, and that value() is read from the text shown, whether picked or typed.
 */
#include "widgets/editors/comboboxinteger.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_ComboBoxInteger : public QObject
{
    Q_OBJECT

private slots:
    void listsTheRange_data();
    void listsTheRange();
    void valueReadsTheText();
};

void tst_ComboBoxInteger::listsTheRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("end not listed") << 0 << 10 << 5 << QStringList{"0", "5"};
    QTest::newRow("end past a step") << 0 << 11 << 5 << QStringList{"0", "5", "10"};
    QTest::newRow("negative start") << -2 << 1 << 1 << QStringList{"-2", "-1", "0"};
    QTest::newRow("empty range") << 5 << 5 << 1 << QStringList{};
    // A step of zero or below lists nothing, even where the end lies below the start as in the
    // next row, so filling cannot run on without reaching the end.
    QTest::newRow("zero step") << 0 << 10 << 0 << QStringList{};
    QTest::newRow("negative step") << 10 << 0 << -5 << QStringList{};
    // 2147483645 + 4 does not fit in an int, so the fill has to stop after the first entry without
    // relying on that sum.
    QTest::newRow("range at the top of int")
        << 2147483645 << 2147483647 << 4 << QStringList{"2147483645"};
}

void tst_ComboBoxInteger::listsTheRange()
{
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(int, step);
    QFETCH(QStringList, entries);

    QWidget parent;
    ComboBoxInteger combo(&parent, "cb_size", first, first, end, step);
    QCOMPARE(combo.objectName(), QStringLiteral("cb_size"));
    QStringList listed;
    for (int i = 0; i < combo.count(); ++i) {
        listed << combo.itemText(i);
        // Entries carry no item data, so the number can be had from the text alone.
        QVERIFY(!combo.itemData(i).isValid());
    }
    QCOMPARE(listed, entries);
    QVERIFY(!combo.isHidden());
}

void tst_ComboBoxInteger::valueReadsTheText()
{
    QWidget parent;
    ComboBoxInteger combo(&parent, nullptr, 0, 0, 50, 10);
    // Index 3 is 0 + 3 * 10, hence 30.
    combo.setCurrentIndex(3);
    QCOMPARE(combo.value(), 30);

    ComboBoxInteger editable(&parent, nullptr, 0, 0, 50, 10);
    editable.setEditable(true);
    editable.setEditText(QStringLiteral("17"));
    QCOMPARE(editable.value(), 17);
    // Text that is no number reads as 0.
    editable.setEditText(QStringLiteral("wide"));
    QCOMPARE(editable.value(), 0);
}

QUILLORA_TEST_MAIN(tst_ComboBoxInteger)
#include "tst_comboboxinteger.moc"
