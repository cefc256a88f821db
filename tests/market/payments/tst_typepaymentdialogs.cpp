/*
 * Types values into the payment dialogs, presses their buttons and looks at what reaches the map
 * each dialog was given by pointer. That map has to change only when OK is accepted and a value
 * differs or is missing; a refusal or a cancel leaves it alone. The cheque and wire dialogs state
 * a problem in a label under the fields, while the PayPal and PagSeguro ones open a message box,
 * which MessageBoxAnswerer answers and records. Each test therefore checks the list of boxes as
 * well as the map, which is declared before the dialog so that it outlives it.
 */
#include "market/payments/typepayment_check_dialog.h"
#include "market/payments/typepayment_check_dialogform.h"
#include "market/payments/typepayment_pagseguro_dialog.h"
#include "market/payments/typepayment_pagseguro_dialogform.h"
#include "market/payments/typepayment_paypal_dialog.h"
#include "market/payments/typepayment_paypal_dialogform.h"
#include "market/payments/typepayment_wire_dialog.h"
#include "market/payments/typepayment_wire_dialogform.h"
#include "support/messageboxanswerer.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using Parameters = QMap<int, QVariant>;

namespace {

// Searched for inside the recorded message boxes, so other text may stand around it. The three
// texts below are compared in full with the label.
const QString mandatory = QStringLiteral("This field is mandatory and can't be empty.");
const QString missingAddress =
    QStringLiteral("Fill in the seller address: visitors who pay by cheque send their cheque there.");
const QString missingBankDetails = QStringLiteral(
    "Fill in the bank account information: visitors who pay by wire transfer need it.");
const QString noBicOrIban =
    QStringLiteral("The bank account information must hold the BIC and the IBAN of the account.");

// What the dialog says under its fields; empty while it says nothing.
QString saidUnderTheFields(const QDialog *dialog)
{
    const auto *label = dialog->findChild<QLabel *>(QStringLiteral("lMissingDetails"));
    // isVisibleTo() asks whether the label would show if the dialog did, so only a label hidden on
    // its own counts as silent, whatever the state of the window.
    return label && label->isVisibleTo(dialog) ? label->text() : QString();
}

void pressOk(QDialogButtonBox *box)
{
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Makes a map whose assignment can be told apart from an untouched one: a
// map assigned from another shares that one's data.
bool sharesData(const Parameters &a, const Parameters &b)
{
    // constBegin() does not detach, so asking leaves the sharing as it is. Equal iterators mean
    // that both maps use the same nodes; two maps with equal but separately stored entries give
    // false. Empty maps are ruled out, because they have no nodes of their own to tell them apart.
    return a.constBegin() == b.constBegin() && !a.isEmpty();
}

} // namespace

// The dialogs of the cheque, wire, PayPal and PagSeguro payment types.
class TestTypePaymentDialogs : public QObject
{
    Q_OBJECT

private slots:
    void textDialogRefusesBlankText_data();
    void textDialogRefusesBlankText();
    void bankDetailsNeedBicAndIban_data();
    void bankDetailsNeedBicAndIban();
    void okOnUnchangedValuesLeavesMapUnassigned();
    void okAfterChangeKeepsOtherKeys();
    void emptyMapFailsSilentCheckAndSampleIsNotStored();
    void validateOrEditCancelLeavesMap();
    void validateOrEditOnValidValuesShowsNothing();
    void paypalEmail_data();
    void paypalEmail();
    void paypalMissingCartStoresFalse();
    void pagseguroToken_data();
    void pagseguroToken();
    void pagseguroShowsEmailWarningFirst();
    void cancelLeavesMap();
};

void TestTypePaymentDialogs::textDialogRefusesBlankText_data()
{
    QTest::addColumn<bool>("wire");
    QTest::newRow("cheque") << false;
    QTest::newRow("wire") << true;
}

// Runs the same steps on the cheque and the wire dialog: blanks, tabs and line feeds alone count
// as empty, and the refusal leaves the typed text as it was. The second text then passes in both,
// for the wire dialog because it names BIC and IBAN.
void TestTypePaymentDialogs::textDialogRefusesBlankText()
{
    QFETCH(bool, wire);
    Parameters bound;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    // Owns whichever dialog is made. The form belongs to the concrete class, so field and buttons
    // are fetched while that type is at hand; both pointers are good as long as the dialog lives.
    std::unique_ptr<TypePayment_generic_Dialog> dialog;
    QPlainTextEdit *field;
    QDialogButtonBox *buttons;
    if (wire) {
        auto *d = new TypePayment_Wire_Dialog(QStringLiteral("Wire"), nullptr, &bound);
        dialog.reset(d);
        field = d->ui->pteBankAccountInformations;
        buttons = d->ui->buttonBox;
    } else {
        auto *d = new TypePayment_Check_Dialog(QStringLiteral("Cheque"), nullptr, &bound);
        dialog.reset(d);
        field = d->ui->pteSellerAddress;
        buttons = d->ui->buttonBox;
    }
    dialog->show();
    field->setPlainText(QStringLiteral("  \n \t\n "));
    pressOk(buttons);
    // Said in the dialog, naming the field, which gets the focus; no box.
    QCOMPARE(answerer.boxes(), QStringList());
    QCOMPARE(saidUnderTheFields(dialog.get()), wire ? missingBankDetails : missingAddress);
    // Focus can arrive only after the window system has made the window active, hence the wait.
    // The cast gives both sides the one type that the comparison needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
    QVERIFY(dialog->isVisible());
    QVERIFY(bound.isEmpty());
    QCOMPARE(field->toPlainText(), QStringLiteral("  \n \t\n "));
    // Filled in, the dialog says so as the user types, and OK closes it.
    field->setPlainText(wire ? QStringLiteral("BIC: AGRIFRPP\nIBAN: FR76 3000")
                             : QStringLiteral("Le Fournil\n1 rue du Pain"));
    QCOMPARE(saidUnderTheFields(dialog.get()), QString());
    pressOk(buttons);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(bound.size(), 1);
}

// Both words have to be in the text, in upper or lower case. "Bic: AGRIFRPP\niBaN: FR76 3000"
// passes although the number after iBaN is cut short, so it is the names that count here and not
// the form of the number.
void TestTypePaymentDialogs::bankDetailsNeedBicAndIban_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("iban only") << "IBAN: FR76 3000 6000 0112 3456 7890 189" << false;
    QTest::newRow("bic only") << "BIC: AGRIFRPP" << false;
    QTest::newRow("mixed case") << "Bic: AGRIFRPP\niBaN: FR76 3000" << true;
}

void TestTypePaymentDialogs::bankDetailsNeedBicAndIban()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    Parameters bound;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    TypePayment_Wire_Dialog dialog(QStringLiteral("Wire"), nullptr, &bound);
    dialog.show();
    dialog.ui->pteBankAccountInformations->setPlainText(text);
    pressOk(dialog.ui->buttonBox);
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    if (accepted) {
        QVERIFY(answerer.boxes().isEmpty());
        // The text is stored as typed, with its line feed and its mix of cases.
        QCOMPARE(bound.value(TypePayment_generic_Dialog::BankAccountInformationsKey).toString(), text);
    } else {
        QCOMPARE(answerer.boxes(), QStringList());
        QCOMPARE(saidUnderTheFields(&dialog), noBicOrIban);
        QVERIFY(dialog.isVisible());
        QVERIFY(bound.isEmpty());
    }
}

// Comparing values could not show an assignment of equal ones, so the test compares the shared
// data instead. before is a copy that shares its nodes with bound; had the dialog written to the
// map, even the same address, bound would have been given other nodes.
void TestTypePaymentDialogs::okOnUnchangedValuesLeavesMapUnassigned()
{
    Parameters bound{{TypePayment_generic_Dialog::SellerAddressKey, QStringLiteral("Jo Doe\n1 Main St")},
                     {TypePayment_generic_Dialog::UseNativePaypalCartKey, true}};
    const Parameters before = bound;
    // Confirms that the maps share their data to begin with; without this the last check would
    // prove nothing.
    QVERIFY(sharesData(bound, before));
    TypePayment_Check_Dialog dialog(QStringLiteral("Cheque"), nullptr, &bound);
    dialog.show();
    pressOk(dialog.ui->buttonBox);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Still the same shared data: the map was not assigned.
    QVERIFY(sharesData(bound, before));
}

void TestTypePaymentDialogs::okAfterChangeKeepsOtherKeys()
{
    Parameters bound{{TypePayment_generic_Dialog::SellerAddressKey, QStringLiteral("Jo Doe")},
                     {TypePayment_generic_Dialog::EmailPaypalAccountKey, QStringLiteral("a@b.org")}};
    TypePayment_Check_Dialog dialog(QStringLiteral("Cheque"), nullptr, &bound);
    dialog.show();
    dialog.ui->pteSellerAddress->setPlainText(QStringLiteral("Ann Roe\n2 High St"));
    pressOk(dialog.ui->buttonBox);
    QCOMPARE(bound.value(TypePayment_generic_Dialog::SellerAddressKey).toString(),
             QStringLiteral("Ann Roe\n2 High St"));
    QCOMPARE(bound.value(TypePayment_generic_Dialog::EmailPaypalAccountKey).toString(),
             QStringLiteral("a@b.org"));
    // The address replaced the old one under its key and nothing was added, not even for fields
    // that this dialog lacks.
    QCOMPARE(bound.size(), 2);
}

// validateValues(false) reports a bad value by its result alone, without a box. The sample address
// is shown as a label and as placeholder text, which toPlainText() does not return, so pressing OK
// with only the sample in view is refused like an empty field. The wire dialog can use the same
// map afterwards because it is still empty.
void TestTypePaymentDialogs::emptyMapFailsSilentCheckAndSampleIsNotStored()
{
    Parameters bound;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    TypePayment_Check_Dialog cheque(QStringLiteral("Cheque"), nullptr, &bound);
    QVERIFY(!cheque.validateValues(false));
    QVERIFY(answerer.boxes().isEmpty());
    QCOMPARE(cheque.ui->label_check_sample->text(), GUI_ValidationUtils::addressSample);
    QCOMPARE(cheque.ui->pteSellerAddress->placeholderText(), GUI_ValidationUtils::addressSample);
    cheque.show();
    pressOk(cheque.ui->buttonBox);
    QCOMPARE(answerer.boxes(), QStringList());
    QCOMPARE(saidUnderTheFields(&cheque), missingAddress);
    QVERIFY(bound.isEmpty());

    TypePayment_Wire_Dialog wire(QStringLiteral("Wire"), nullptr, &bound);
    QVERIFY(!wire.validateValues(false));
    QCOMPARE(wire.ui->pteBankAccountInformations->placeholderText(),
             GUI_ValidationUtils::bankDetailsSample);
}

// "IBAN: X" names no BIC, so validateOrEdit() opens the dialog and does not return until it is
// closed. The timer does the user's part from within that event loop, and the text typed before
// Cancel must not reach the map.
void TestTypePaymentDialogs::validateOrEditCancelLeavesMap()
{
    Parameters bound{{TypePayment_generic_Dialog::BankAccountInformationsKey, QStringLiteral("IBAN: X")}};
    const Parameters before = bound;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    TypePayment_Wire_Dialog dialog(QStringLiteral("Wire"), nullptr, &bound);
    // The dialog runs at once, saying what is missing (no box before it,
    // in the corner of the screen): the user types a valid text but cancels.
    QString said;
    QTimer cancelWhenShown;
    connect(&cancelWhenShown, &QTimer::timeout, &dialog, [&] {
        // The timer may fire before the dialog is up; it then just tries again 10 ms later.
        if (QApplication::activeModalWidget() != &dialog)
            return;
        // Stopped before the click, so that the steps are not run a second time.
        cancelWhenShown.stop();
        said = saidUnderTheFields(&dialog);
        dialog.ui->pteBankAccountInformations->setPlainText(QStringLiteral("BIC: A\nIBAN: B"));
        QTest::mouseClick(dialog.ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    cancelWhenShown.start(10);
    QVERIFY(!dialog.validateOrEdit());
    QCOMPARE(answerer.boxes(), QStringList());
    QCOMPARE(said, noBicOrIban);
    QCOMPARE(bound, before);
}

// The blanks around the address do not make it invalid, and checking it does not write the trimmed
// form back: bound still shares its data with before.
void TestTypePaymentDialogs::validateOrEditOnValidValuesShowsNothing()
{
    Parameters bound{{TypePayment_generic_Dialog::EmailPaypalAccountKey, QStringLiteral("  shop@example.org ")}};
    const Parameters before = bound;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    TypePayment_Paypal_Dialog dialog(QStringLiteral("PayPal"), nullptr, &bound);
    QVERIFY(dialog.validateOrEdit());
    QVERIFY(!dialog.isVisible());
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(sharesData(bound, before));
}

// Blanks at both ends are removed before the check and before storing. A run of blanks inside is
// reduced to one but not removed, so "shop @   example.org" is quoted in the warning as "shop @
// example.org" and refused. A text of blanks gets the message for an empty field, not the one for
// a bad address.
void TestTypePaymentDialogs::paypalEmail_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::addColumn<QString>("warning");
    QTest::newRow("blanks around") << "  shop@example.org \t" << "shop@example.org" << "";
    QTest::newRow("inner run") << "shop @   example.org" << ""
                               << "The email address 'shop @ example.org' is not valid.";
    QTest::newRow("blank") << "   " << "" << mandatory;
}

void TestTypePaymentDialogs::paypalEmail()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, warning);
    Parameters bound;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    TypePayment_Paypal_Dialog dialog(QStringLiteral("PayPal"), nullptr, &bound);
    dialog.show();
    dialog.ui->leEmailPaypalAccount->setText(typed);
    pressOk(dialog.ui->buttonBox);
    if (stored.isEmpty()) {
        QCOMPARE(answerer.boxes().size(), 1);
        QVERIFY2(answerer.boxes().first().contains(warning), qPrintable(answerer.boxes().first()));
        QVERIFY(bound.isEmpty());
        QVERIFY(dialog.isVisible());
    } else {
        QVERIFY(answerer.boxes().isEmpty());
        // The field itself takes on the trimmed address, so what the user sees and what is stored
        // agree.
        QCOMPARE(dialog.ui->leEmailPaypalAccount->text(), stored);
        QCOMPARE(bound.value(TypePayment_generic_Dialog::EmailPaypalAccountKey).toString(), stored);
    }
}

// The address is unchanged, yet OK has to write to the map, since the key for the cart is missing.
void TestTypePaymentDialogs::paypalMissingCartStoresFalse()
{
    Parameters bound{{TypePayment_generic_Dialog::EmailPaypalAccountKey, QStringLiteral("shop@example.org")}};
    TypePayment_Paypal_Dialog dialog(QStringLiteral("PayPal"), nullptr, &bound);
    QVERIFY(!dialog.ui->cb_use_native_paypal_cart->isChecked());
    dialog.show();
    pressOk(dialog.ui->buttonBox);
    const QVariant cart = bound.value(TypePayment_generic_Dialog::UseNativePaypalCartKey);
    // An invalid QVariant also gives false from toBool(), so only the type tells a stored false
    // from a key that is still missing.
    QCOMPARE(cart.userType(), int(QMetaType::Bool));
    QCOMPARE(cart.toBool(), false);
}

void TestTypePaymentDialogs::pagseguroToken_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("blanks") << " \t " << false;
    QTest::newRow("blanks around") << "  A1B2 C3 " << true;
}

// The email is a valid one, so only the token can be refused. Unlike the PayPal address, an
// accepted token keeps its blanks: "  A1B2 C3 " is stored with those at both ends. In the closing
// loop a token of blanks trims to an empty string, which any text contains, so that case is let
// through.
void TestTypePaymentDialogs::pagseguroToken()
{
    QFETCH(QString, token);
    QFETCH(bool, accepted);
    Parameters bound;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    TypePayment_Pagseguro_Dialog dialog(QStringLiteral("PagSeguro"), nullptr, &bound);
    QCOMPARE(dialog.ui->lePagSeguroToken->echoMode(), QLineEdit::Password);
    dialog.show();
    dialog.ui->lePagSeguroEmail->setText(QStringLiteral("loja@example.com.br"));
    dialog.ui->lePagSeguroToken->setText(token);
    pressOk(dialog.ui->buttonBox);
    if (accepted) {
        QVERIFY(answerer.boxes().isEmpty());
        QCOMPARE(bound.value(TypePayment_generic_Dialog::PagseguroSecurityTokenKey).toString(), token);
    } else {
        QCOMPARE(answerer.boxes().size(), 1);
        QVERIFY(answerer.boxes().first().contains(mandatory));
        QVERIFY(bound.isEmpty());
    }
    // The token is never part of what the user is shown.
    for (const QString &box : answerer.boxes())
        QVERIFY(!box.contains(token.trimmed()) || token.trimmed().isEmpty());
}

// Both fields are wrong at first, the token being empty, but one OK gives one box, and it is about
// the email. Once that is mended, the next OK brings the second box, about the token. The map
// stays empty until both are right.
void TestTypePaymentDialogs::pagseguroShowsEmailWarningFirst()
{
    Parameters bound;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    TypePayment_Pagseguro_Dialog dialog(QStringLiteral("PagSeguro"), nullptr, &bound);
    dialog.show();
    dialog.ui->lePagSeguroEmail->setText(QStringLiteral("not an address"));
    pressOk(dialog.ui->buttonBox);
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY(answerer.boxes().first().contains(QStringLiteral("The email address 'not an address' is not valid.")));
    dialog.ui->lePagSeguroEmail->setText(QStringLiteral("loja@example.com.br"));
    pressOk(dialog.ui->buttonBox);
    QCOMPARE(answerer.boxes().size(), 2);
    QVERIFY(answerer.boxes().last().contains(mandatory));
    QVERIFY(bound.isEmpty());
}

// Covers two ways to leave, the Escape key and the Cancel button, each after an edit to a field.
// Both dialogs are bound to the same map, so one comparison at the end answers for the two of
// them.
void TestTypePaymentDialogs::cancelLeavesMap()
{
    Parameters bound{{TypePayment_generic_Dialog::EmailPaypalAccountKey, QStringLiteral("a@b.org")},
                     {TypePayment_generic_Dialog::PagseguroEmailKey, QStringLiteral("c@d.org")},
                     {TypePayment_generic_Dialog::PagseguroSecurityTokenKey, QStringLiteral("T")}};
    const Parameters before = bound;
    TypePayment_Pagseguro_Dialog pagseguro(QStringLiteral("PagSeguro"), nullptr, &bound);
    pagseguro.show();
    pagseguro.ui->lePagSeguroToken->setText(QStringLiteral("other"));
    QTest::keyClick(&pagseguro, Qt::Key_Escape);
    QVERIFY(!pagseguro.isVisible());
    TypePayment_Paypal_Dialog paypal(QStringLiteral("PayPal"), nullptr, &bound);
    paypal.show();
    paypal.ui->leEmailPaypalAccount->setText(QStringLiteral("x@y.org"));
    QTest::mouseClick(paypal.ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(bound, before);
}

QUILLORA_TEST_MAIN(TestTypePaymentDialogs)
#include "tst_typepaymentdialogs.moc"
