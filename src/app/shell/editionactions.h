#pragma once

#include <QObject>

class ActionRegistry;
class ApplicationWindow;
class ComponentInsertionActions;
class Ui_MainWindowClass;

// The main window's Edition, Insertion and Disposition menus: the page
// scene's edit and arrangement commands and the component insertions, made
// anew in the interface language whenever the menus are rebuilt, with the
// transfer of texts between the languages of a multilingual site.
class EditionActions : public QObject
{
    Q_OBJECT

public:
    // The menus are the form's; insertion fills the Insertion menu with the
    // commands it registers in actions.
    EditionActions(ApplicationWindow &window, Ui_MainWindowClass &form, ActionRegistry &actions,
                   ComponentInsertionActions &insertion);

    // Makes the menus anew from the scene the window's view shows.
    void rebuild();

private:
    ApplicationWindow &mWindow;
    Ui_MainWindowClass &mForm;
    ActionRegistry &mActions;
    ComponentInsertionActions &mInsertion;
};
