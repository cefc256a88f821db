/*
 * Drives the extra shipping dialog and the single-amount dialog on their own, without the settings
 * dialog around them. The extra shipping tests build the dialog from a basis number, a pair of
 * units and a list of steps, act on its widgets, then read the outcome from the dialog itself.
 * Adding a step opens a further modal editor, so that test installs a watcher handler before it
 * clicks.
 */
#include "market/options/uiextrashippingedit.h"
#include "market/options/uiprogressivevalueeditor.h"
#include "market/options/uishippingedit.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include "widgets/styled/stylizedbutton.h"
#include <QtTest>

using Steps = ProgressiveValuePairList;

class TestUIExtraShippingEdit : public QObject
{
    Q_OBJECT

private slots:
    void wordedForTheBasis_data();
    void wordedForTheBasis();
    void stepsComeBackSorted();
    void removingEveryStepGivesNone();
    void singleAmountStaysPositive();
    void namesItsCountries_data();
    void namesItsCountries();
};

void TestUIExtraShippingEdit::namesItsCountries_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");
    QTest::newRow("one country") << QStringList{"Belgium"} << "Extra shipping for Belgium"
                                 << "The extra shipping of Belgium:";
    QTest::newRow("several")
        << QStringList{"Belgium", "France"} << "Extra shipping for Belgium, France"
        << "The extra shipping of each of Belgium, France:";
}

void TestUIExtraShippingEdit::namesItsCountries()
{
    QFETCH(QStringList, names);
    QFETCH(QString, title);
    QFETCH(QString, said);
    UIExtraShippingEdit dialog(1, qMakePair(QStringLiteral("$"), QStringLiteral("$")), Steps());
    dialog.setCountries(names);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.ui.lCountries->text(), said);
    // The dialog has not been shown at this point, so isVisible would be false; isVisibleTo asks
    // whether the label would appear along with its dialog.
    QVERIFY(dialog.ui.lCountries->isVisibleTo(&dialog));
}

void TestUIExtraShippingEdit::wordedForTheBasis_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("decimals");
    QTest::newRow("per price") << 1 << QString(QChar(0x20AC)) << 2;
    QTest::newRow("per weight") << 2 << "Kg" << 3;
}

void TestUIExtraShippingEdit::wordedForTheBasis()
{
    QFETCH(int, mode);
    QFETCH(QString, unit);
    QFETCH(int, decimals);
    // The first unit of the pair belongs to the threshold and the second to the amount, so "Kg"
    // must turn up in the suffix of dsbMore.
    UIExtraShippingEdit dialog(mode, qMakePair(unit, QString(QChar(0x20AC))), Steps());
    QCOMPARE(dialog.ui.pveValues->ui.lwValues->count(), 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // No spin box has -1 decimals, so the comparison below fails if the handler never met the step
    // editor.
    int shownDecimals = -1;
    QString suffix;
    // Declared after the two locals its handler writes to, so it is destroyed before them.
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *shown, const QString &) {
        auto *step = qobject_cast<UIProgressiveValueEditor *>(shown);
        if (!step)
            return false;
        shownDecimals = step->ui.dsbMore->decimals();
        suffix = step->ui.dsbMore->suffix();
        step->ui.dsbMore->setValue(1.25);
        step->ui.dsbValue->setValue(4);
        step->accept();
        return true;
    });
    QTest::mouseClick(dialog.ui.pveValues->ui.sbAdd, Qt::LeftButton);
    QCOMPARE(shownDecimals, decimals);
    QVERIFY2(suffix.contains(unit), qPrintable(suffix));
    QCOMPARE(dialog.values().size(), 1);
    QCOMPARE(dialog.values().first().second, 4.0);
}

void TestUIExtraShippingEdit::stepsComeBackSorted()
{
    UIExtraShippingEdit dialog(1, qMakePair(QStringLiteral("$"), QStringLiteral("$")),
                               Steps{{100, 2}, {0, 5}, {50, 3}});
    // The steps went in as 100, 0, 50 and are expected back by rising threshold.
    QCOMPARE(dialog.values(), Steps({{0, 5}, {50, 3}, {100, 2}}));
}

void TestUIExtraShippingEdit::removingEveryStepGivesNone()
{
    UIExtraShippingEdit dialog(2, qMakePair(QStringLiteral("Lb"), QStringLiteral("$")),
                               Steps{{0, 5}, {10, 3}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.ui.pveValues->ui.lwValues;
    // The loop relies on each click taking the current row away; with two steps it runs twice.
    while (list->count() > 0) {
        list->setCurrentRow(0);
        QTest::mouseClick(dialog.ui.pveValues->ui.sbRemove, Qt::LeftButton);
    }
    dialog.ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.values(), Steps());
}

void TestUIExtraShippingEdit::singleAmountStaysPositive()
{
    // A negative amount is raised to zero: -4 reads back as 0.0, while 12.5 below passes
    // unchanged.
    UIShippingEdit negative(-4, QStringLiteral("$"));
    QCOMPARE(negative.amount(), 0.0);
    QCOMPARE(negative.ui.dsbShipping->suffix(), QStringLiteral(" $"));
    UIShippingEdit amount(12.5, QStringLiteral("$"));
    QCOMPARE(amount.amount(), 12.5);
}

QUILLORA_TEST_MAIN(TestUIExtraShippingEdit)
#include "tst_uiextrashippingedit.moc"
