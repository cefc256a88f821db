#pragma once

#include "app/shell/singleapplication.h"

class QWidget;

// The application object of the program: one per process, running once per
// user (a later start only hands "launch_web_editor" to the running one).
class Application : public SingleApplication
{
    Q_OBJECT

public:
    Application(const QString &id, int &argc, char **argv);
    ~Application() override;

    // "/application." + the application name + "v4".
    static QString singleInstanceId();

public slots:
    // Activates the window of a code editor that took the focus while
    // another window was active.
    void _q_focusChanged(QWidget *old, QWidget *now);
    void messageQuit();
    void messageAboutToQuit();
};

// Copies the "settings.xml" of the user's documents folder into the data
// folder when the data folder has none, then reads the settings.
void loadApplicationSettings();
// Makes the executable's folder the current folder and adds its "bin"
// folder to the library paths.
void setApplicationLibraryPath();
// Chooses the interface language (the stored one, the first-start one, the
// system's, else "en"), fills the link table and installs the translators.
void initApplicationLanguages();
