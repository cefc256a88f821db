/*
 * Drives the script dialog through its own widgets, found by object name, and checks what reaches
 * the HyperLink it was given. Text goes in by key events and OK by a mouse click, so the dialog's
 * checking runs as it does for a user. An accepted script is stored simplified in js_onclick; a
 * refused one keeps the dialog open and leaves the link alone. Expected error messages come from
 * QScriptEngine, so no wording of them is fixed here.
 */
#include "editor/links/editlinkjavascriptdialog.h"

#include "model/values/hyperlink.h"

#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScriptEngine>
#include <QScriptSyntaxCheckResult>
#include <QtTest>

namespace {

QLineEdit *scriptEdit(QDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("edit_js"));
}

QLabel *errorLabel(QDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("label_js_error"));
}

// QVERIFY in a helper returns from the helper only: after a failure here the calling test still
// goes on.
void clickOk(QDialog &dialog)
{
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Empties the field first, so the typed text replaces the old one. With an empty text the Delete
// key alone does the change.
void typeScript(QDialog &dialog, const QString &text)
{
    QLineEdit *edit = scriptEdit(dialog);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

class tst_EditLinkJavascriptDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsStoredScriptSimplified()
    {
        HyperLink link;
        // Outer blanks go and an inner run of blanks becomes one space: the two tabs after the
        // comma are shown as one space.
        link.js_onclick = QStringLiteral("  go(1,\t\t2);\n ");
        EditLinkJavascriptDialog dialog(nullptr, &link);
        QCOMPARE(scriptEdit(dialog)->text(), QStringLiteral("go(1, 2);"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_sample"))->text(),
                 QStringLiteral("ex : myFunction('param1');"));
        QVERIFY(errorLabel(dialog)->text().isEmpty());
    }

    void okWritesCheckedScript_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // A null QString equals an empty one in QCOMPARE, so this row accepts either as the
        // cleared script.
        QTest::newRow("empty clears the script") << QString() << QString();
        QTest::newRow("blanks only") << QStringLiteral("   \t ") << QString();
        QTest::newRow("runs of blanks") << QStringLiteral("  alert( 'a' ,   1 );  ")
                                        << QStringLiteral("alert( 'a' , 1 );");
        QTest::newRow("two calls") << QStringLiteral("f(); g('x');")
                                   << QStringLiteral("f(); g('x');");
    }

    void okWritesCheckedScript()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        HyperLink link;
        // The link starts with an address and an old script, to show that OK replaces the script
        // and keeps the address.
        link.setType(HyperLink::WebLink);
        link.setUrl(QStringLiteral("http://example.org"));
        link.js_onclick = QStringLiteral("old();");
        EditLinkJavascriptDialog dialog(nullptr, &link);
        dialog.show();
        typeScript(dialog, typed);
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(link.js_onclick, stored);
        QCOMPARE(link.trimmedUrl(), QStringLiteral("http://example.org"));
    }

    // A faulty script keeps the dialog open with the engine's own message, the
    // cursor at the error, and the link untouched: cancelling afterwards
    // leaves the link as it was.
    void faultyScriptIsRefused()
    {
        HyperLink link;
        link.js_onclick = QStringLiteral("ok();");
        EditLinkJavascriptDialog dialog(nullptr, &link);
        dialog.show();
        typeScript(dialog, QStringLiteral("a("));
        const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(QStringLiteral("a("));
        QCOMPARE(check.state(), QScriptSyntaxCheckResult::Error);
        // The engine's own words: the check's message, or its parser's.
        QString message = check.errorMessage();
        // checkSyntax() may report an error without a message; evaluating the same text then gives
        // an error value whose text serves instead.
        if (message.isEmpty())
            message = QScriptEngine().evaluate(QStringLiteral("a(")).toString();
        QVERIFY(!message.isEmpty());
        QCOMPARE(errorLabel(dialog)->text(), message);

        // Typing left the cursor behind the text. Moving it to 0 makes its place after the click
        // the work of OK.
        scriptEdit(dialog)->setCursorPosition(0);
        clickOk(dialog);
        QVERIFY(dialog.isVisible());
        QCOMPARE(errorLabel(dialog)->text(), message);
        QCOMPARE(scriptEdit(dialog)->cursorPosition(), check.errorColumnNumber());
        QCOMPARE(link.js_onclick, QStringLiteral("ok();"));

        dialog.reject();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(link.js_onclick, QStringLiteral("ok();"));
    }

    void correctingTheScriptClearsTheError()
    {
        HyperLink link;
        EditLinkJavascriptDialog dialog(nullptr, &link);
        dialog.show();
        typeScript(dialog, QStringLiteral("a("));
        QVERIFY(!errorLabel(dialog)->text().isEmpty());
        // One more key turns "a(" into "a()". The error must go with that change, before OK is
        // pressed.
        QTest::keyClick(scriptEdit(dialog), Qt::Key_ParenRight);
        QVERIFY(errorLabel(dialog)->text().isEmpty());
        clickOk(dialog);
        QCOMPARE(link.js_onclick, QStringLiteral("a()"));
    }

    // A stored faulty script shows no error until changed; OK refuses it.
    void storedFaultyScriptIsCheckedOnOk()
    {
        HyperLink link;
        link.js_onclick = QStringLiteral("f(");
        EditLinkJavascriptDialog dialog(nullptr, &link);
        dialog.show();
        QVERIFY(errorLabel(dialog)->text().isEmpty());
        clickOk(dialog);
        QVERIFY(dialog.isVisible());
        QVERIFY(!errorLabel(dialog)->text().isEmpty());
        QCOMPARE(link.js_onclick, QStringLiteral("f("));
    }
};

QUILLORA_TEST_MAIN(tst_EditLinkJavascriptDialog)
#include "tst_editlinkjavascriptdialog.moc"
