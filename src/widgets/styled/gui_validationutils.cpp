/*
 * Validates the text of an input widget against the rules chosen by option flags. validateField()
 * reads the text from a property, by default the one that suits the widget's class, and runs the
 * checks in a fixed order until one fails. A check whose flag is not set passes at once. Failures
 * go through fail(), which shows a message and returns the focus to the field unless NoMessage is
 * set.
 */
#include "widgets/styled/gui_validationutils.h"

#include "widgets/styled/stylizedmessagebox.h"
#include "widgets/styled/widgethelpers.h"

#include <QPointer>
#include <QRegExpValidator>
#include <QVariant>
#include <QWidget>

const QString GUI_ValidationUtils::addressSample =
    QStringLiteral("FIRST_NAME NAME\nXX STREET\nAppartment XX\nZIPCODE TOWN\nCOUNTRY");
const QString GUI_ValidationUtils::bankDetailsSample =
    QStringLiteral("BIC: ZZZZZZZZ\nIBAN: ZZXX XXXX XXXX XXXX XXXX XXXX XXX");

bool GUI_ValidationUtils::validateField(QWidget *widget, ValidationOptions options,
                                        const QByteArray &property)
{
    // This may run before the null test below, since defaultTextProperty() answers a null widget
    // with an empty name.
    const QByteArray name = property.isEmpty() ? defaultTextProperty(widget) : property;
    if (!widget || name.isEmpty()) {
        qWarning("%s: Empty property is not possible", Q_FUNC_INFO);
        return false;
    }
    QString text = widget->property(name.constData()).toString();
    // The && chain stops at the first failure, so the user sees one message at a time. The text is
    // passed by reference: once checkEmail() has tidied it, the later checks see the tidied form.
    return checkMandatory(widget, text, name, options) && checkEmail(widget, text, name, options)
        && checkAddress(widget, text, name, options) && checkBankDetails(widget, text, name, options)
        && checkScript(widget, text, name, options) && checkPassword(widget, text, name, options);
}

QByteArray GUI_ValidationUtils::defaultTextProperty(const QWidget *widget)
{
    if (!widget)
        return QByteArray();
    if (widget->inherits("QLineEdit"))
        return QByteArrayLiteral("text");
    // A rich-text edit is read as its plain text too: its HTML document is
    // never empty, even when nothing was typed.
    if (widget->inherits("QPlainTextEdit") || widget->inherits("QTextEdit"))
        return QByteArrayLiteral("plainText");
    // Other widget classes have no default, so validateField() refuses them unless the caller
    // names a property.
    return QByteArray();
}

void GUI_ValidationUtils::setTextProperty(QObject *object, const QByteArray &property,
                                          const QString &text)
{
    if (!object)
        return;
    // Blocking keeps the write from being reported as an edit. The former state is put back, not
    // simply false, so a block set by the caller stays in force.
    const bool wasBlocked = object->blockSignals(true);
    object->setProperty(property.constData(), text);
    object->blockSignals(wasBlocked);
}

bool GUI_ValidationUtils::checkMandatory(QWidget *widget, QString &text, const QByteArray &,
                                         ValidationOptions options)
{
    // Text made only of blanks counts as empty.
    if (!options.testFlag(Mandatory) || !text.trimmed().isEmpty())
        return true;
    return fail(widget, options, tr("This field is mandatory and can't be empty."), QString());
}

bool GUI_ValidationUtils::checkEmail(QWidget *widget, QString &text, const QByteArray &property,
                                     ValidationOptions options)
{
    if (!options.testFlag(Email))
        return true;
    // simplified() trims the ends and reduces inner runs of blanks to one space, so " a  b "
    // becomes "a b". The result is written back to the field even if the check then fails.
    text = text.simplified();
    setTextProperty(widget, property, text);
    // validate() takes its arguments by non-const reference, so it works on a copy and the message
    // quotes the text as shown in the field.
    QString candidate = text;
    int position = -1;
    if (emailValidator()->validate(candidate, position) == QValidator::Acceptable)
        return true;
    return fail(widget, options, tr("The email address '%1' is not valid.").arg(text), QString());
}

bool GUI_ValidationUtils::checkAddress(QWidget *widget, QString &text, const QByteArray &,
                                       ValidationOptions options)
{
    // With Mandatory also set, checkMandatory() has already caught blank text and its message is
    // shown instead of this one.
    if (!options.testFlag(Address) || !text.trimmed().isEmpty())
        return true;
    return fail(widget, options, tr("The address can't be empty."), QString());
}

bool GUI_ValidationUtils::checkBankDetails(QWidget *widget, QString &text, const QByteArray &,
                                           ValidationOptions options)
{
    // Only the presence of both words is tested, in either order and any letter case;
    // bankDetailsSample passes.
    if (!options.testFlag(BankDetails)
        || (text.contains(QLatin1String("bic"), Qt::CaseInsensitive)
            && text.contains(QLatin1String("iban"), Qt::CaseInsensitive)))
        return true;
    return fail(widget, options, tr("Your bank informations are not valid."),
                tr("Bank informations need the words bic and iban."));
}

bool GUI_ValidationUtils::checkScript(QWidget *widget, QString &text, const QByteArray &,
                                      ValidationOptions options)
{
    if (!options.testFlag(Script) || !text.trimmed().isEmpty())
        return true;
    return fail(widget, options, tr("The script can't be empty."), QString());
}

bool GUI_ValidationUtils::checkPassword(QWidget *widget, QString &text, const QByteArray &,
                                        ValidationOptions options)
{
    // The empty test must come before at(), which needs a valid index. Only the last character
    // counts: "ab c" passes and "abc " fails, while an empty password is left to the Mandatory
    // check.
    if (!options.testFlag(Password) || text.isEmpty() || !text.at(text.size() - 1).isSpace())
        return true;
    return fail(widget, options, tr("A password can't end with a blank."),
                tr("Blanks at the end of a password are not kept when it is stored. "
                   "Remove them or end the password with another character."));
}

// The result is false on every path, so a check can return this call directly.
bool GUI_ValidationUtils::fail(QWidget *widget, ValidationOptions options, const QString &title,
                               const QString &text)
{
    if (options.testFlag(NoMessage) || !widget)
        return false;
    QWidget *window = widget->window();
    // The field may be gone by the time the message is closed; the QPointer is then null and the
    // focus step is skipped.
    const QPointer<QWidget> field(widget);
    StylizedMessageBox::warning(window, window->windowTitle(), title, text, QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    if (field)
        field->setFocus(Qt::OtherFocusReason);
    return false;
}
