#pragma once

#include "market/payments/typepayment_scripteditor_dialogform.h"

#include <QDialog>
#include <QStringList>

class MarketPaymentType;
class QPlainTextEdit;

// Editor of the PHP text of a custom payment script, below a help pane that
// names the attached files the script may use and the order's PHP
// variables. OK stores the trimmed text into the record's payment script.
class TypePayment_ScriptEditor_Dialog : public QDialog
{
    Q_OBJECT

public:
    // resourcePaths: the attached files as "zu_files/<url>", in slot order.
    TypePayment_ScriptEditor_Dialog(MarketPaymentType *record, const QStringList *resourcePaths,
                                    QWidget *parent = nullptr);

    // The code editor, for a caller that validates its "plainText".
    QPlainTextEdit *scriptEdit() const;
    // The editor's text without surrounding white space.
    QString script() const;

    // The help: include lines for PHP files and image tags for images among
    // resourcePaths, then the order's PHP variables.
    static QString scriptHelpText(const QStringList &resourcePaths);

    // Reads a whole installation text file as Latin-1 up to its first NUL
    // byte; a null string when the file does not open.
    static QString readLatin1File(const QString &path);

    Ui_TypePayment_ScriptEditor_Dialog ui;

public slots:
    void accept() override;
    void pasteSamplePhpScrip_paypal();

private:
    MarketPaymentType *mPaymentType;
};
