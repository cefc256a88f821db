#pragma once

#include <QString>

class QWidget;
class UserSettings;

// Lets the user review and confirm the publication information of a web
// space, asking for a hosting provider first when none is set.
class PublicationSettingsEditor
{
public:
    // pageHint names the page of the publication information dialog shown
    // first. A confirmed edit is stored in the web space's "user.xml" (a
    // failure is shown), and the open site's generated files that depend on
    // what changed are marked for rebuilding. False when the user cancelled.
    static bool edit(UserSettings &user, QWidget *parent, const QString &pageHint);
};
