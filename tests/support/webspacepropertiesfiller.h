#pragma once

#include <QString>

class QWidget;

// Types into the General page of a publication information dialog, as a
// user would, so that its OK button finds acceptable entries.
namespace WebSpacePropertiesFiller {

// Sets the host and login fields of the connection form; false when dialog
// has no such form.
bool typeConnection(QWidget *dialog, const QString &host, const QString &login);
// Sets one line edit of the dialog, found by object name.
bool typeInto(QWidget *dialog, const QString &editName, const QString &text);

} // namespace WebSpacePropertiesFiller
