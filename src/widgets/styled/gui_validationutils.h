#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QWidget;

// Checks the text of one input field against a set of rules before a dialog
// takes its input. The first rule that fails is told to the user in a warning
// box over the field's window and the field gets the focus, unless NoMessage
// is set.
class GUI_ValidationUtils : public QObject
{
    Q_OBJECT

public:
    enum ValidationOption {
        Mandatory = 0x1,
        Email = 0x2,
        NoMessage = 0x4,
        Address = 0x8,
        BankDetails = 0x10,
        Script = 0x20,
        Password = 0x40,
    };
    Q_DECLARE_FLAGS(ValidationOptions, ValidationOption)
    Q_FLAG(ValidationOptions)

    // Examples shown beside the address and bank details fields.
    static const QString addressSample;
    static const QString bankDetailsSample;

    // The rules run in the order mandatory, e-mail, address, bank details,
    // script, password on the text of property (the field's own text property when
    // empty). True when every selected rule passes.
    static bool validateField(QWidget *widget, ValidationOptions options,
                              const QByteArray &property = QByteArray());

    // "text" for a line edit, "plainText" for a plain-text or rich-text edit,
    // otherwise empty.
    static QByteArray defaultTextProperty(const QWidget *widget);
    // Writes text into the property without a change signal.
    static void setTextProperty(QObject *object, const QByteArray &property, const QString &text);

    static bool checkMandatory(QWidget *widget, QString &text, const QByteArray &property,
                               ValidationOptions options);
    static bool checkEmail(QWidget *widget, QString &text, const QByteArray &property,
                           ValidationOptions options);
    static bool checkAddress(QWidget *widget, QString &text, const QByteArray &property,
                             ValidationOptions options);
    static bool checkBankDetails(QWidget *widget, QString &text, const QByteArray &property,
                                 ValidationOptions options);
    static bool checkScript(QWidget *widget, QString &text, const QByteArray &property,
                            ValidationOptions options);
    // A stored password is padded with blanks when it is enciphered, so
    // blanks at its end would be lost: such a password is refused.
    static bool checkPassword(QWidget *widget, QString &text, const QByteArray &property,
                              ValidationOptions options);

private:
    static bool fail(QWidget *widget, ValidationOptions options, const QString &title,
                     const QString &text);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GUI_ValidationUtils::ValidationOptions)
