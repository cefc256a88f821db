/*
 * Fills line edits of a dialog by looking them up by object name, stopping at the first name that
 * is not found.
 */
#include "webspacepropertiesfiller.h"

#include <QLineEdit>
#include <QWidget>

namespace WebSpacePropertiesFiller {

bool typeInto(QWidget *dialog, const QString &editName, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(editName);
    if (!edit)
        return false;
    edit->setText(text);
    return true;
}

bool typeConnection(QWidget *dialog, const QString &host, const QString &login)
{
    // A missing host field leaves the login untouched.
    return typeInto(dialog, QStringLiteral("leGeneralManualHost"), host)
           && typeInto(dialog, QStringLiteral("leGeneralManualLogin"), login);
}

} // namespace WebSpacePropertiesFiller
