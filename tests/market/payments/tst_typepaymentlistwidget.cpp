/*
 * Exercises the payment list widget through its public keys, its rows and its buttons. Most cases
 * start from a fresh widget, whose seven rows run check, wire, paypal, pagseguro and three custom
 * scripts, so a literal row number such as 3 for pagseguro relies on that order. Signal spies are
 * attached after the setup steps, so their counts cover just the action being tested. The cases
 * that open a dialog start a polling timer first, because the click or tick that opens it returns
 * only once the dialog has closed.
 */
#include "model/market/marketoptions.h"
#include "market/payments/typepayment_generic_dialog.h"
#include "market/payments/typepaymentlistwidget.h"
#include "market/payments/typepaymentlistwidgetform.h"
#include "widgets/styled/stylizedbutton.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads the texts in display order, so one comparison checks both the wording and the position of
// the rows.
QStringList labels(const TypePaymentListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.ui->lwAcceptedPayment->item(row)->text();
    return texts;
}

// Takes the expected wording from the widget class itself, so the row tests check order without
// repeating the payment type names.
QString label(const char *key)
{
    return TypePaymentListWidget::paymentTypeLabel(QLatin1String(key));
}

// What the shop settings dialog does with its stored "list_type_payment".
void rebuild(TypePaymentListWidget &list, const QStringList &stored)
{
    // Resetting comes first because ticks and positions left from earlier use would otherwise mix
    // with the stored ones.
    list.resetItems();
    for (int i = 0; i < stored.size(); ++i) {
        // The position is the index in the stored list, not a count of the known keys. With
        // {"custom", "wire"}, wire is sent to row 1 although "custom" matched no row.
        list.setPaymentPosition(stored.at(i), i);
        list.setAccepted(stored.at(i), true);
    }
}

} // namespace

// The list in which the shop's accepted payment types are ticked and ordered.
class TestTypePaymentListWidget : public QObject
{
    Q_OBJECT

private slots:
    void freshOrder();
    void labelOfKey_data();
    void labelOfKey();
    void keysIgnoreCaseAndBlanks();
    void rebuildFromStored_data();
    void rebuildFromStored();
    void disabledRowKeepsCheckState();
    void moveSelectedRowsUp();
    void buttonStates_data();
    void buttonStates();
    void openingRowsAndCancelling_data();
    void openingRowsAndCancelling();
    void tickingAsksForMissingDetails_data();
    void tickingAsksForMissingDetails();
};

void TestTypePaymentListWidget::freshOrder()
{
    TypePaymentListWidget list;
    // Created after the widget, so it covers the reads that follow: listing the rows and asking
    // for the accepted types must not signal a change.
    QSignalSpy changed(&list, &TypePaymentListWidget::paymentChanged);
    const QStringList fresh{label("check"),    label("wire"), label("paypal"), label("pagseguro"),
                            "Custom Script 1", "Custom Script 2", "Custom Script 3"};
    QCOMPARE(labels(list), fresh);
    QVERIFY(list.acceptedPayments().isEmpty());
    QVERIFY(changed.isEmpty());
    // A tick set from code signals once, just as a change in the settings should.
    list.setAccepted(QStringLiteral("wire"), true);
    QCOMPARE(changed.size(), 1);
    list.resetItems();
    QCOMPARE(labels(list), fresh);
    QVERIFY(list.acceptedPayments().isEmpty());
    // Buttons are addressed by index: 0 is edit, 1 is up and 2 is down. An index past these gives
    // null, which callers have to expect.
    QCOMPARE(list.button(3), nullptr);
    QCOMPARE(list.button(1), static_cast<QWidget *>(list.ui->sbPaymentListUp));
}

void TestTypePaymentListWidget::labelOfKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    // A bare number counts from zero while the label counts from one, so "2" gives script 3. Text
    // that is no number is treated as index 0 and gives script 1.
    QTest::newRow("index") << "2" << "Custom Script 3";
    QTest::newRow("not a number") << "x" << "Custom Script 1";
    QTest::newRow("empty") << "" << TypePaymentListWidget::paymentTypeLabel(QString());
}

void TestTypePaymentListWidget::labelOfKey()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QCOMPARE(TypePaymentListWidget::paymentTypeLabel(key), label);
    QVERIFY(!label.isEmpty());
}

void TestTypePaymentListWidget::keysIgnoreCaseAndBlanks()
{
    TypePaymentListWidget list;
    // The key is trimmed and lowered before the lookup, and acceptedPayments() returns it in that
    // plain form, not as it was passed in.
    list.setAccepted(QStringLiteral(" PayPal "), true);
    QVERIFY(list.isAccepted(QStringLiteral("paypal")));
    QCOMPARE(list.acceptedPayments(), QStringList{"paypal"});
    // A key without a row is dropped quietly: it is neither accepted nor enabled, and the paypal
    // tick set before stays the single result.
    list.setAccepted(QStringLiteral("bitcoin"), true);
    QVERIFY(!list.isAccepted(QStringLiteral("bitcoin")));
    QVERIFY(!list.isPaymentEnabled(QStringLiteral("bitcoin")));
    QCOMPARE(list.acceptedPayments(), QStringList{"paypal"});
}

void TestTypePaymentListWidget::rebuildFromStored_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("accepted");
    // paypal goes from row 2 to row 0, then custom_script_0 from row 4 to row 1. The untouched
    // rows keep their relative order below them.
    QTest::newRow("paypal and a script")
        << QStringList{"paypal", "custom_script_0"}
        << QStringList{label("paypal"), "Custom Script 1", label("check"), label("wire"),
                       label("pagseguro"), "Custom Script 2", "Custom Script 3"}
        << QStringList{"paypal", "custom_script_0"};
    // An unknown key still uses up its place: cheque stays above wire.
    QTest::newRow("older custom key")
        << QStringList{"custom", "wire"}
        << QStringList{label("check"), label("wire"), label("paypal"), label("pagseguro"),
                       "Custom Script 1", "Custom Script 2", "Custom Script 3"}
        << QStringList{"wire"};
}

void TestTypePaymentListWidget::rebuildFromStored()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, accepted);
    TypePaymentListWidget list;
    // Neither stored list holds pagseguro, so this tick has to disappear in the rebuild for the
    // accepted list to match.
    list.setAccepted(QStringLiteral("pagseguro"), true);
    rebuild(list, stored);
    QCOMPARE(labels(list), rows);
    QCOMPARE(list.acceptedPayments(), accepted);
}

void TestTypePaymentListWidget::disabledRowKeepsCheckState()
{
    TypePaymentListWidget list;
    list.setAccepted(QStringLiteral("pagseguro"), true);
    QSignalSpy changed(&list, &TypePaymentListWidget::paymentChanged);
    // Enabling and ticking are separate states. Disabling signals one change but leaves the tick
    // in place, so the choice is still there if the type is enabled again.
    list.setPaymentEnabled(QStringLiteral("pagseguro"), false);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!list.isPaymentEnabled(QStringLiteral("pagseguro")));
    QVERIFY(list.isAccepted(QStringLiteral("pagseguro")));
    // A disabled row can still be selected and ticked by the user, so the disabled state must not
    // be expressed by removing these flags.
    const Qt::ItemFlags flags = list.ui->lwAcceptedPayment->item(3)->flags();
    QVERIFY(flags.testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(flags.testFlag(Qt::ItemIsSelectable));
}

void TestTypePaymentListWidget::moveSelectedRowsUp()
{
    TypePaymentListWidget list;
    // The tick lets the test see that a moved row carries its check state along.
    list.setAccepted(QStringLiteral("paypal"), true);
    list.show();
    QListWidget *rows = list.ui->lwAcceptedPayment;
    // Rows 2 and 4 are not neighbours, and each moves up by one: paypal to row 1 and the first
    // script to row 3. They do not close up into one block.
    rows->item(2)->setSelected(true);
    rows->item(4)->setSelected(true);
    QSignalSpy changed(&list, &TypePaymentListWidget::paymentChanged);
    // The button has to be enabled first, since a click on a disabled button does nothing. It is
    // enabled here because row 0 is not selected.
    QVERIFY(list.ui->sbPaymentListUp->isEnabled());
    QTest::mouseClick(list.ui->sbPaymentListUp, Qt::LeftButton);
    QCOMPARE(rows->item(1)->text(), label("paypal"));
    QCOMPARE(rows->item(3)->text(), QStringLiteral("Custom Script 1"));
    QVERIFY(rows->item(1)->isSelected());
    QVERIFY(rows->item(3)->isSelected());
    QCOMPARE(rows->selectedItems().size(), 2);
    QCOMPARE(list.acceptedPayments(), QStringList{"paypal"});
    // Reordering alone does not emit paymentChanged, so code that has to save the order cannot
    // rely on that signal.
    QVERIFY(changed.isEmpty());
}

void TestTypePaymentListWidget::buttonStates_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    // Edit needs a selection. Up is off as soon as row 0 is selected and down as soon as row 6 is,
    // even when other selected rows could still move.
    QTest::newRow("none") << QList<int>{} << false << false << false;
    QTest::newRow("first among them") << QList<int>{0, 3} << true << false << true;
    QTest::newRow("last among them") << QList<int>{2, 6} << true << true << false;
    QTest::newRow("middle") << QList<int>{4} << true << true << true;
}

void TestTypePaymentListWidget::buttonStates()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, edit);
    QFETCH(bool, up);
    QFETCH(bool, down);
    TypePaymentListWidget list;
    // Selecting and clearing first makes the "none" case check that the buttons are switched off
    // again, not merely that they start disabled.
    list.ui->lwAcceptedPayment->item(1)->setSelected(true);
    list.ui->lwAcceptedPayment->clearSelection();
    for (int row : selected)
        list.ui->lwAcceptedPayment->item(row)->setSelected(true);
    QCOMPARE(list.button(0)->isEnabled(), edit);
    QCOMPARE(list.button(1)->isEnabled(), up);
    QCOMPARE(list.button(2)->isEnabled(), down);
}

void TestTypePaymentListWidget::openingRowsAndCancelling_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("dialogClass");
    // The row numbers follow the fresh order. The script rows start at 4, so row 6 belongs to
    // custom_scripts[2], the slot filled in the test.
    QTest::newRow("cheque") << 0 << "TypePayment_Check_Dialog";
    QTest::newRow("wire") << 1 << "TypePayment_Wire_Dialog";
    QTest::newRow("paypal") << 2 << "TypePayment_Paypal_Dialog";
    QTest::newRow("pagseguro") << 3 << "TypePayment_Pagseguro_Dialog";
    QTest::newRow("custom script 3") << 6 << "TypePayment_Script_Dialog";
}

void TestTypePaymentListWidget::openingRowsAndCancelling()
{
    QFETCH(int, row);
    QFETCH(QString, dialogClass);
    MarketOptions options;
    options.custom_scripts[2].payment_script = QStringLiteral("<?php ?>");
    QMap<int, QVariant> parameters{{TypePayment_generic_Dialog::SellerAddressKey, QStringLiteral("Jo")}};
    // A copy to compare with after the cancel; later writes to the original map do not reach it.
    const QMap<int, QVariant> before = parameters;
    TypePaymentListWidget list;
    list.setMarketOptions(&options, &parameters);
    list.setAccepted(QStringLiteral("wire"), true);
    list.show();
    QListWidgetItem *item = list.ui->lwAcceptedPayment->item(row);
    item->setSelected(true);
    QSignalSpy changed(&list, &TypePaymentListWidget::paymentChanged);

    QString opened;
    QString title;
    QTimer cancel;
    // The click below blocks until the dialog closes, so the timer must already be running. It
    // polls until a modal dialog is active, stops itself, notes the class and title, then rejects
    // the dialog.
    connect(&cancel, &QTimer::timeout, &list, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            cancel.stop();
            opened = QString::fromLatin1(dialog->metaObject()->className());
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    cancel.start(10);
    QTest::mouseClick(list.ui->sbPaymentListEdit, Qt::LeftButton);
    QCOMPARE(opened, dialogClass);
    QCOMPARE(title, item->text());
    QCOMPARE(parameters, before);
    QCOMPARE(options.custom_scripts[2].payment_script, QStringLiteral("<?php ?>"));
    QCOMPARE(list.acceptedPayments(), QStringList{"wire"});
    // The item itself must be the same object, which shows that a cancelled edit does not rebuild
    // the row.
    QCOMPARE(list.ui->lwAcceptedPayment->item(row), item);
    QVERIFY(changed.isEmpty());
}

void TestTypePaymentListWidget::tickingAsksForMissingDetails_data()
{
    // "details" is the message expected in the dialog. Left empty, it means that no dialog should
    // open, and the test then supplies the seller address beforehand.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("details");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("cheque, filled in")
        << 0 << "Fill in the seller address: visitors who pay by cheque send their cheque there."
        << true << true;
    QTest::newRow("cheque, cancelled")
        << 0 << "Fill in the seller address: visitors who pay by cheque send their cheque there."
        << false << false;
    QTest::newRow("wire, filled in")
        << 1 << "Fill in the bank account information: visitors who pay by wire transfer need it."
        << true << true;
    // Details already there: nothing asked.
    QTest::newRow("cheque with its address") << 0 << "" << false << true;
}

// Ticking a payment type asks for its details in its dialog at once,
// instead of an error box once the shop settings are accepted.
void TestTypePaymentListWidget::tickingAsksForMissingDetails()
{
    QFETCH(int, row);
    QFETCH(QString, details);
    QFETCH(bool, fill);
    QFETCH(bool, ticked);
    MarketOptions options;
    QMap<int, QVariant> parameters;
    if (details.isEmpty())
        parameters.insert(TypePayment_generic_Dialog::SellerAddressKey, QStringLiteral("Jo"));
    TypePaymentListWidget list;
    list.setMarketOptions(&options, &parameters);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QString said;
    bool asked = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, &list, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The dialog may not be up at the first timeout. Returning without stopping the timer lets
        // the next one look again.
        if (!dialog)
            return;
        answer.stop();
        asked = true;
        // The text is noted only when the label is shown, so a hidden label with leftover text
        // counts as saying nothing.
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("lMissingDetails")))
            said = label->isVisibleTo(dialog) ? label->text() : QString();
        if (!fill) {
            dialog->reject();
            return;
        }
        // Row 1 is the wire transfer and gets bank details on two lines; the cheque row gets a
        // name for the seller address.
        dialog->findChild<QPlainTextEdit *>()->setPlainText(
            row == 1 ? QStringLiteral("BIC: AGRIFRPP\nIBAN: FR76") : QStringLiteral("Le Fournil"));
        dialog->accept();
    });
    answer.start(10);
    QListWidgetItem *item = list.ui->lwAcceptedPayment->item(row);
    // The tick is handled inside this call, dialog included, so "asked" and "said" are settled
    // when it returns. If no dialog opened, the timer is still running and is stopped next.
    item->setCheckState(Qt::Checked);
    answer.stop();

    QCOMPARE(asked, !details.isEmpty());
    QCOMPARE(said, details);
    // Cancelling the dialog takes the tick back, so a type without its details does not stay
    // accepted.
    QCOMPARE(item->checkState() == Qt::Checked, ticked);
    QCOMPARE(list.acceptedPayments().size(), ticked ? 1 : 0);
    if (fill)
        QVERIFY(!parameters.isEmpty());
}

QUILLORA_TEST_MAIN(TestTypePaymentListWidget)
#include "tst_typepaymentlistwidget.moc"
