#pragma once

#include <QObject>

class ApplicationWindow;
class MenuGroups;
class SiteSession;
class Ui_MainWindowClass;
class WebSpaceActions;

// The main window's Preferences command: the application's preferences
// dialog, then what the accepted changes call for (the page saved, the site
// regenerated for new picture settings, the page editor's magnetism, the
// interface language, another data folder with its web space).
class PreferencesActions : public QObject
{
    Q_OBJECT

public:
    // Adds the form's command to the preferences group. The dialog opens
    // over window; sites saves and regenerates the open site, webSpaces
    // takes up the web space of another data folder.
    PreferencesActions(ApplicationWindow &window, Ui_MainWindowClass &form, SiteSession &sites,
                       WebSpaceActions &webSpaces, MenuGroups &groups);

    // Runs the preferences dialog and applies what the user changed.
    void editPreferences();

signals:
    // The user chose another interface language: every text is set anew.
    void interfaceLanguageChanged();

private:
    ApplicationWindow &mWindow;
    Ui_MainWindowClass &mForm;
    SiteSession &mSites;
    WebSpaceActions &mWebSpaces;
};
