#pragma once

#include <QString>

class QWidget;

// The one way every window opens the integrated help.

// The window that parents the shared help window and hears when it is shown
// or hidden (its slots help_aboutToShow(bool) and help_aboutToHide()).
void setHelpParentWindow(QWidget *window);
// Shows the shared help window, non-modal, in the interface language; makes
// it first when needed.
void showHelpWindow();
// Gives the shared help window, when it exists, the help of language, else
// the English help, else the first help of the collection.
void setHelpLanguage(const QString &language);
// Runs a help window of its own modally on the page of topic; false when the
// help cannot be found.
bool showHelpTopic(const QString &topic);
void closeHelpWindow();
void destroyHelpWindow();
// The name of the help filter of language, such as "quillora4 fr".
QString helpFilterName(const QString &language);
