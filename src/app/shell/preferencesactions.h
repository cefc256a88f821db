#pragma once

#include <QObject>

class MainWindow;
class MenuGroups;

// The main window's Preferences command: the application's preferences
// dialog, then what the accepted changes call for (the page saved, the site
// regenerated for new picture settings, the page editor's magnetism, the
// interface language, another data folder with its web space).
class PreferencesActions : public QObject
{
    Q_OBJECT

public:
    // Adds the command to the window's preferences group.
    PreferencesActions(MainWindow &window, MenuGroups &groups);

    // Runs the preferences dialog and applies what the user changed.
    void editPreferences();

private:
    MainWindow &mWindow;
};
