/*
 * Edits the script text of a payment record below a generated help text. The constructor loads the
 * record's script and builds the help once from the given paths; the sample button can fill an
 * empty editor from an installed file. Only accept() writes back to the record, so Cancel leaves
 * it alone, and the record has to outlive the dialog.
 */
#include "market/payments/typepayment_scripteditor_dialog.h"

#include "model/settings/applicationsettings.h"
#include "model/market/marketpaymenttype.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "widgets/styled/syntaxhighlighterfactory.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>

namespace {

const QString asterisks = QStringLiteral("*************************************\n");

} // namespace

TypePayment_ScriptEditor_Dialog::TypePayment_ScriptEditor_Dialog(MarketPaymentType *record,
                                                                 const QStringList *resourcePaths,
                                                                 QWidget *parent)
    : QDialog(parent)
    , mPaymentType(record)
{
    ui.setupUi(this);
    createSyntaxHighlighter(QStringLiteral("html"), ui.pteScript);
    ui.edit_script_help->setReadOnly(true);
    ui.splitter->setCollapsible(0, true);
    // The sizes act as weights: the help pane asks for 50 parts in 1050, so it opens at about its
    // smallest height and the code editor gets the rest.
    ui.splitter->setSizes({50, 1000});
    if (mPaymentType)
        ui.pteScript->setPlainText(mPaymentType->payment_script);
    connect(ui.bt_paste_sample_code, &QPushButton::clicked, this,
            &TypePayment_ScriptEditor_Dialog::pasteSamplePhpScrip_paypal);
    // The list is read only here, so it need not outlive the constructor, and a null pointer means
    // no resources.
    ui.edit_script_help->setPlainText(scriptHelpText(resourcePaths ? *resourcePaths : QStringList()));
}

QPlainTextEdit *TypePayment_ScriptEditor_Dialog::scriptEdit() const
{
    return ui.pteScript;
}

QString TypePayment_ScriptEditor_Dialog::script() const
{
    return ui.pteScript->toPlainText().trimmed();
}

void TypePayment_ScriptEditor_Dialog::accept()
{
    // The record is written before the base call closes the dialog, so the caller finds the new
    // script as soon as exec() returns. A null record is allowed and stores nothing.
    if (mPaymentType)
        mPaymentType->payment_script = script();
    QDialog::accept();
}

QString TypePayment_ScriptEditor_Dialog::readLatin1File(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    // For the bytes a, b, NUL, c the index is 2 and left(2) keeps ab. Without a NUL the index is
    // -1 and the whole content is kept.
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

void TypePayment_ScriptEditor_Dialog::pasteSamplePhpScrip_paypal()
{
    // White space alone counts as empty and is replaced. setPlainText also clears the undo
    // history, so the user could not get overwritten text back.
    if (!ui.pteScript->toPlainText().trimmed().isEmpty()) {
        QMessageBox::information(this, QString(), tr("A code already exists !\nRemove it before"),
                                 QMessageBox::Ok);
        ui.pteScript->setFocus();
        return;
    }
    // The folder and the relative path are joined without a separator, so the folder must end in
    // one.
    const QString sample = readLatin1File(ApplicationSettings::resourcesProjectFolder()
                                          + QStringLiteral("market_print_form/samples/paypal_sample.html"));
    if (!sample.isNull())
        ui.pteScript->setPlainText(sample);
}

QString TypePayment_ScriptEditor_Dialog::scriptHelpText(const QStringList &resourcePaths)
{
    QString help = QStringLiteral("QUILLORA PHP SCRIPT HELP\n") + asterisks;
    if (!resourcePaths.isEmpty()) {
        help += QStringLiteral("You can use this resource(s) in your form code : \n\n");
        const QStringList imageFormats = ApplicationSettings::supportedImageFormats();
        WebProject *project = WebProject::current();
        const QString resourcesFolder =
            project ? project->projectContext().resourcesFolder() : QString();
        for (const QString &path : resourcePaths) {
            // Lower case makes Form.PHP count as php. A file that is neither PHP nor a supported
            // image gets no line in the help.
            const QString suffix = QFileInfo(path).suffix().toLower();
            if (suffix == QLatin1String("php")) {
                help += QStringLiteral("include(\"%1\");\n").arg(path);
            } else if (imageFormats.contains(suffix)) {
                // The size is fitted into 300 by 300 with its proportions kept: 600 by 400 becomes
                // 300 by 200, and 100 by 50 grows to 300 by 150.
                QSize size = QImageReader(resourcesFolder + path).size();
                size.scale(300, 300, Qt::KeepAspectRatio);
                if (size.isValid())
                    help += QStringLiteral("<IMG SRC=\"%1\" width='%2px' height='%3px'>\n")
                                .arg(path)
                                .arg(size.width())
                                .arg(size.height());
                else
                    help += QStringLiteral("<IMG SRC=\"%1\" >\n").arg(path);
            }
        }
        help += QStringLiteral("\n") + asterisks;
    }
    help += QStringLiteral(
        "PHP VARIABLES:\n"
        "\n"
        "$zu_market_total_price;\n"
        "$zu_market_currency;\n"
        "$zu_market_id_order;\n"
        "\n"
        "$zu_market_lang;\n"
        "$zu_market_email_notification;\n"
        "$zu_market_email_buyer;\n"
        "\n"
        "Following php variables match payment form information\n"
        "\n"
        "$zu_market_first_name;\n"
        "$zu_market_last_name;\n"
        "$zu_market_company;\n"
        "$zu_market_address1;\n"
        "$zu_market_address2;\n"
        "$zu_market_city;\n"
        "$zu_market_zip;\n"
        "$zu_market_state;\n"
        "$zu_market_country;\n"
        "$zu_market_fiscal_code;\n"
        "$zu_market_tva\n"
        "$zu_market_phone;\n"
        "$zu_market_fax;\n");
    return help;
}
