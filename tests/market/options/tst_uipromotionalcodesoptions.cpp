#include "market/options/uipromotionalcodesoptions.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"
#include "widgets/styled/stylizedbutton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {

QStringList listTexts(const UIPromotionalCodesOptions &dialog)
{
    QStringList texts;
    for (int row = 0; row < dialog.ui.lwCodes->count(); ++row)
        texts << dialog.ui.lwCodes->item(row)->text();
    return texts;
}

void showAndSelect(UIPromotionalCodesOptions &dialog, int row)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.ui.lwCodes;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->currentRow(), row);
}

// Replaces the spin box's text as typed.
void typeValue(QDoubleSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

} // namespace

class TestUIPromotionalCodesOptions : public QObject
{
    Q_OBJECT

private slots:
    void loadedLines_data();
    void loadedLines();
    void emptyListOpensDisabled();
    void newCodesAreNumberedAcrossRuns();
    void percentageToggles();
    void typedValuesKeepTheirDigits_data();
    void typedValuesKeepTheirDigits();
    void codeFieldTakesNamesOnly();
    void refusedNames_data();
    void refusedNames();
    void removingClearsTheEditor();
};

void TestUIPromotionalCodesOptions::loadedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("returned");
    QTest::newRow("percentage kept as written") << "PROMO_1=12.50%" << "PROMO_1 (12.50%)"
                                                << "PROMO_1=12.50%";
    QTest::newRow("amount") << "SALE=7.5" << "SALE (7.50)" << "SALE=7.5";
    QTest::newRow("no value") << "ABC" << "ABC (0.00)" << "ABC=";
    QTest::newRow("extra part dropped") << "A=B=C" << "A (0.00)" << "A=B";
    QTest::newRow("empty code dropped") << "=5" << "5 (0.00)" << "5=";
    QTest::newRow("percentage above the whole price") << "BIG=150%" << "BIG (100.00%)"
                                                       << "BIG=100%";
}

void TestUIPromotionalCodesOptions::loadedLines()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QString, returned);
    UIPromotionalCodesOptions dialog({line});
    QCOMPARE(listTexts(dialog), QStringList{shown});
    QVERIFY(dialog.ui.lwCodes->selectedItems().isEmpty());
    QCOMPARE(dialog.promotionalCodes(), QStringList{returned});
}

void TestUIPromotionalCodesOptions::emptyListOpensDisabled()
{
    UIPromotionalCodesOptions dialog({});
    QVERIFY(dialog.sbAdd->isEnabled());
    for (QWidget *control : {static_cast<QWidget *>(dialog.sbRemove),
                             static_cast<QWidget *>(dialog.ui.leCode),
                             static_cast<QWidget *>(dialog.ui.dsbValue),
                             static_cast<QWidget *>(dialog.ui.cbPercent)})
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    dialog.show();
    dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.promotionalCodes(), QStringList());
}

void TestUIPromotionalCodesOptions::newCodesAreNumberedAcrossRuns()
{
    int first = -1;
    {
        UIPromotionalCodesOptions dialog({"PROMO_0=1"});
        dialog.show();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(dialog.sbAdd, Qt::LeftButton);
        const QStringList codes = dialog.promotionalCodes();
        QCOMPARE(codes.size(), 4);
        first = codes.at(1).section('_', 1).section('=', 0, 0).toInt();
        QCOMPARE(codes.mid(1), QStringList({QString("PROMO_%1=0.00").arg(first),
                                            QString("PROMO_%1=0.00").arg(first + 1),
                                            QString("PROMO_%1=0.00").arg(first + 2)}));
        QCOMPARE(listTexts(dialog).last(), QString("PROMO_%1 (0.00)").arg(first + 2));
        // The new entry is the one edited.
        QCOMPARE(dialog.ui.lwCodes->currentRow(), 3);
        QCOMPARE(dialog.ui.leCode->text(), QString("PROMO_%1").arg(first + 2));
        QVERIFY(dialog.ui.leCode->isEnabled());
        QCOMPARE(dialog.ui.dsbValue->value(), 0.0);
        QCOMPARE(dialog.ui.dsbValue->suffix(), QString());
        QVERIFY(!dialog.ui.cbPercent->isChecked());
    }
    UIPromotionalCodesOptions again({});
    QTest::mouseClick(again.sbAdd, Qt::LeftButton);
    QCOMPARE(again.promotionalCodes(), QStringList{QString("PROMO_%1=0.00").arg(first + 3)});
}

void TestUIPromotionalCodesOptions::percentageToggles()
{
    UIPromotionalCodesOptions dialog({"P=5"});
    showAndSelect(dialog, 0);
    QCOMPARE(dialog.ui.dsbValue->value(), 5.0);
    QTest::mouseClick(dialog.ui.cbPercent, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QVERIFY(dialog.ui.cbPercent->isChecked());
    QCOMPARE(dialog.promotionalCodes(), QStringList{"P=5%"});
    QCOMPARE(listTexts(dialog), QStringList{"P (5.00%)"});
    QCOMPARE(dialog.ui.dsbValue->suffix(), QStringLiteral("%"));
    QCOMPARE(dialog.ui.dsbValue->value(), 5.0);
    QTest::mouseClick(dialog.ui.cbPercent, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCOMPARE(dialog.promotionalCodes(), QStringList{"P=5"});
    QCOMPARE(dialog.ui.dsbValue->suffix(), QString());
}

void TestUIPromotionalCodesOptions::typedValuesKeepTheirDigits_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("returned");
    QTest::newRow("amount") << "P=1" << "12345.67" << "P (12345.67)" << "P=12345.67";
    QTest::newRow("largest amount") << "P=1" << "6400000" << "P (6400000.00)" << "P=6400000";
    QTest::newRow("percentage above 100") << "P=1%" << "150" << "P (100.00%)" << "P=100%";
}

void TestUIPromotionalCodesOptions::typedValuesKeepTheirDigits()
{
    QFETCH(QString, line);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, returned);
    UIPromotionalCodesOptions dialog({line});
    showAndSelect(dialog, 0);
    typeValue(dialog.ui.dsbValue, typed);
    QCOMPARE(listTexts(dialog), QStringList{shown});
    QCOMPARE(dialog.promotionalCodes(), QStringList{returned});
}

void TestUIPromotionalCodesOptions::codeFieldTakesNamesOnly()
{
    UIPromotionalCodesOptions dialog({"OLD=2"});
    showAndSelect(dialog, 0);
    QLineEdit *code = dialog.ui.leCode;
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, "Spring 20% off_-");
    QCOMPARE(code->text(), QStringLiteral("Spring20off_-"));
    QCOMPARE(listTexts(dialog), QStringList{"Spring20off_- (2.00)"});
}

void TestUIPromotionalCodesOptions::refusedNames_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("emptied");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("selected");
    QTest::newRow("same name, other case") << QStringList{"PROMO_1=1", "X=2", "promo_1=3"} << -1
                                           << "The codes can't have the same name." << 2;
    QTest::newRow("emptied name") << QStringList{"A=1", "B=2"} << 1 << "A code can't be empty."
                                  << 1;
}

void TestUIPromotionalCodesOptions::refusedNames()
{
    QFETCH(QStringList, lines);
    QFETCH(int, emptied);
    QFETCH(QString, message);
    QFETCH(int, selected);
    UIPromotionalCodesOptions dialog(lines);
    if (emptied >= 0) {
        showAndSelect(dialog, emptied);
        dialog.ui.leCode->setFocus();
        dialog.ui.leCode->selectAll();
        QTest::keyClick(dialog.ui.leCode, Qt::Key_Backspace);
        QVERIFY(dialog.ui.leCode->text().isEmpty());
        dialog.ui.lwCodes->clearSelection();
    }
    dialog.show();
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.seen().first().contains(message), qPrintable(watcher.seen().first()));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.ui.lwCodes->currentRow(), selected);
    QCOMPARE(dialog.ui.lwCodes->count(), lines.size());
}

void TestUIPromotionalCodesOptions::removingClearsTheEditor()
{
    UIPromotionalCodesOptions dialog({"A=1", "B=2"});
    showAndSelect(dialog, 1);
    QVERIFY(dialog.sbRemove->isEnabled());
    QTest::mouseClick(dialog.sbRemove, Qt::LeftButton);
    QCOMPARE(dialog.promotionalCodes(), QStringList{"A=1"});
    QVERIFY(dialog.ui.lwCodes->selectedItems().isEmpty());
    QVERIFY(!dialog.sbRemove->isEnabled());
    QVERIFY(!dialog.ui.leCode->isEnabled());
    QVERIFY(dialog.ui.leCode->text().isEmpty());
}

QUILLORA_TEST_MAIN(TestUIPromotionalCodesOptions)
#include "tst_uipromotionalcodesoptions.moc"
