#include "editor/links/editlinkjavascriptdialog.h"

#include "ui_editlinkjavascriptdialog.h"

#include "model/values/hyperlink.h"

#include <QScriptEngine>
#include <QScriptSyntaxCheckResult>

EditLinkJavascriptDialog::EditLinkJavascriptDialog(QWidget *parent, HyperLink *link)
    : QDialog(parent)
    , ui(std::make_unique<Ui::EditLinkJavascriptDialog>())
    , link(link)
{
    ui->setupUi(this);
    if (link)
        ui->edit_js->setText(link->js_onclick.simplified());
    // Connected after the initial text: a stored faulty script shows no error
    // until the user changes it.
    connect(ui->edit_js, &QLineEdit::textChanged, this, &EditLinkJavascriptDialog::onJsChanged);
    ui->label_sample->setText(QStringLiteral("ex : myFunction('param1');"));
}

EditLinkJavascriptDialog::~EditLinkJavascriptDialog() = default;

QString EditLinkJavascriptDialog::syntaxError(const QString &script, int *errorColumn)
{
    const QScriptSyntaxCheckResult result = QScriptEngine::checkSyntax(script);
    if (errorColumn)
        *errorColumn = result.errorColumnNumber();
    if (result.state() == QScriptSyntaxCheckResult::Valid)
        return QString();
    QString message = result.errorMessage();
    if (message.isEmpty()) {
        // The syntax check leaves the message of some errors (an unclosed
        // call such as "a(") empty: take the parser's own report. The text
        // does not parse, so the engine runs none of it.
        QScriptEngine engine;
        message = engine.evaluate(script).toString();
    }
    return message;
}

void EditLinkJavascriptDialog::onJsChanged(const QString &text)
{
    ui->label_js_error->setText(syntaxError(text.simplified()));
}

void EditLinkJavascriptDialog::accept()
{
    const QString script = ui->edit_js->text().simplified();
    int column = 0;
    const QString error = syntaxError(script, &column);
    if (!error.isEmpty()) {
        ui->edit_js->setCursorPosition(column);
        ui->label_js_error->setText(error);
        return;
    }
    if (link)
        link->js_onclick = script;
    QDialog::accept();
}
