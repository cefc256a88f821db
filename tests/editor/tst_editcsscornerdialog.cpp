/*
 * Tests the radius combo box of EditCssCornerDialog through two static functions: fillComboBox
 * appends the presets, and selectComboValue makes a list of radii the current entry. One radius
 * picks a preset, while four radii get an extra entry of their own, which the next binding
 * replaces or removes. The tests check the entry count along with the current text, because the
 * count shows whether that extra entry is present.
 */
#include "editor/editcsscornerdialog.h"

#include <QComboBox>
#include <QtTest>

class tst_EditCssCornerDialog : public QObject
{
    Q_OBJECT

private slots:
    void fillsThePresets();
    void selectComboValue_data();
    void selectComboValue();
    void rebindingReplacesTheCustomEntry();
};

void tst_EditCssCornerDialog::fillsThePresets()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("kept"));
    EditCssCornerDialog::fillComboBox(&combo);
    // The 33 presets follow the entry already there, so a preset's index is shifted by one: "15"
    // at index 12 is preset 11.
    QCOMPARE(combo.count(), 34);
    QCOMPARE(combo.itemText(0), QStringLiteral("kept"));
    QCOMPARE(combo.itemText(1), QStringLiteral("0"));
    QCOMPARE(combo.itemText(12), QStringLiteral("15"));
    QCOMPARE(combo.itemText(20), QStringLiteral("60"));
    QCOMPARE(combo.itemText(33), QStringLiteral("190"));
    QCOMPARE(combo.itemData(33).toString(), QStringLiteral("190"));
}

void tst_EditCssCornerDialog::selectComboValue_data()
{
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<QString>("currentText");
    QTest::addColumn<int>("count");

    QTest::newRow("one preset radius") << QList<int>{25} << "25" << 33;
    QTest::newRow("no radius is 0") << QList<int>{} << "0" << 33;
    QTest::newRow("four radii") << QList<int>{8, 0, 8, 0} << "8, 0, 8, 0" << 34;
    QTest::newRow("four equal radii") << QList<int>{5, 5, 5, 5} << "5, 5, 5, 5" << 34;
    QTest::newRow("radius not listed keeps the entry") << QList<int>{13} << "4" << 33;
    QTest::newRow("two radii use the first") << QList<int>{9, 3} << "9" << 33;
}

void tst_EditCssCornerDialog::selectComboValue()
{
    QFETCH(QList<int>, radii);
    QFETCH(QString, currentText);
    QFETCH(int, count);

    QComboBox combo;
    EditCssCornerDialog::fillComboBox(&combo);
    // Starts away from the first entry, so that the row with 13, which is no preset, can show that
    // "4" stays current.
    combo.setCurrentIndex(4);
    EditCssCornerDialog::selectComboValue(nullptr, &combo, radii);
    QCOMPARE(combo.currentText(), currentText);
    QCOMPARE(combo.count(), count);
}

void tst_EditCssCornerDialog::rebindingReplacesTheCustomEntry()
{
    QComboBox combo;
    EditCssCornerDialog::fillComboBox(&combo);
    EditCssCornerDialog::selectComboValue(nullptr, &combo, {1, 2, 3, 4});
    EditCssCornerDialog::selectComboValue(nullptr, &combo, {4, 3, 2, 1});
    QCOMPARE(combo.count(), 34);
    QCOMPARE(combo.currentText(), QStringLiteral("4, 3, 2, 1"));
    // The text joins the radii with ", " but the data joins them with ";".
    QCOMPARE(combo.currentData().toString(), QStringLiteral("4;3;2;1"));

    EditCssCornerDialog::selectComboValue(nullptr, &combo, {10});
    QCOMPARE(combo.count(), 33);
    QCOMPARE(combo.currentText(), QStringLiteral("10"));
}

QTEST_MAIN(tst_EditCssCornerDialog)
#include "tst_editcsscornerdialog.moc"
