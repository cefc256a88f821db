/*
 * Drives the tax options dialog built from a CountryTax through its own widgets: the list of
 * types, the rate box and the panel around it. A table opens it on three starting types, a mouse
 * and keyboard session then shows that the clicked row sets the type and switches the rate panel
 * on or off, and a last test pushes the rate outside its range. Each test builds its own dialog,
 * so no state passes between them.
 */
#include "market/options/uitvaoptions.h"

#include "support/testprogram.h"

#include <QDoubleSpinBox>
#include <QListWidget>
#include <QWidget>
#include <QtTest>

class TestUITVAOptions : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheTreatment_data();
    void opensOnTheTreatment();
    void chosenRowDecides();
    void rateStaysWithinAPercentage();
};

void TestUITVAOptions::opensOnTheTreatment_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("rateEnabled");
    QTest::addColumn<QString>("rateText");
    QTest::newRow("no tax") << 0 << 0.0 << 0 << false << "0.00 %";
    QTest::newRow("own rate") << 1 << 19.6 << 1 << true << "19.60 %";
    // Type 2 has no row of its own: nothing is selected, yet type() still answers 2. The rate of
    // -1 reads 0.00 because the box does not go below zero.
    QTest::newRow("default tax") << 2 << -1.0 << -1 << false << "0.00 %";
}

void TestUITVAOptions::opensOnTheTreatment()
{
    QFETCH(int, type);
    QFETCH(double, rate);
    QFETCH(int, row);
    QFETCH(bool, rateEnabled);
    QFETCH(QString, rateText);
    UITVAOptions dialog(CountryTax{type, rate});
    QCOMPARE(dialog.ui.lwTypes->currentRow(), row);
    QCOMPARE(dialog.ui.wTVA->isEnabled(), rateEnabled);
    QCOMPARE(dialog.ui.dsbPersoTVA->text(), rateText);
    QCOMPARE(dialog.type(), type);
    QCOMPARE(dialog.size(), QSize(355, 145));
}

void TestUITVAOptions::chosenRowDecides()
{
    UITVAOptions dialog(CountryTax{2, -1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *types = dialog.ui.lwTypes;
    QTest::mouseClick(types->viewport(), Qt::LeftButton, Qt::NoModifier,
                      types->visualItemRect(types->item(1)).center());
    QCOMPARE(dialog.type(), 1);
    QVERIFY(dialog.ui.wTVA->isEnabled());
    // selectAll makes the typed 7 replace the old text instead of being added to it.
    dialog.ui.dsbPersoTVA->setFocus();
    dialog.ui.dsbPersoTVA->selectAll();
    QTest::keyClicks(dialog.ui.dsbPersoTVA, "7");
    QCOMPARE(dialog.rate(), 7.0);
    // Back to no tax: the rate box is switched off and keeps its value.
    QTest::mouseClick(types->viewport(), Qt::LeftButton, Qt::NoModifier,
                      types->visualItemRect(types->item(0)).center());
    QCOMPARE(dialog.type(), 0);
    QVERIFY(!dialog.ui.wTVA->isEnabled());
    QCOMPARE(dialog.rate(), 7.0);
}

void TestUITVAOptions::rateStaysWithinAPercentage()
{
    UITVAOptions dialog(CountryTax{1, 250});
    QCOMPARE(dialog.rate(), 100.0);
    // The box keeps two decimals, so 5.556 is rounded to 5.56.
    dialog.ui.dsbPersoTVA->setValue(5.556);
    QCOMPARE(dialog.rate(), 5.56);
    dialog.ui.dsbPersoTVA->setValue(-3);
    QCOMPARE(dialog.rate(), 0.0);
}

QUILLORA_TEST_MAIN(TestUITVAOptions)
#include "tst_uitvaoptions.moc"
