#pragma once

#include <QObject>

class ApplicationWindow;
class MenuGroups;
class Ui_MainWindowClass;
class WysiwygScene;

// The main window's View commands over the page editor: the magnetic grid
// and the components' attraction to each other (kept in the application's
// settings), the rulers (kept in the web space's), the undo history's
// shortcut, and the window's size, maximized or normal.
class ViewActions : public QObject
{
    Q_OBJECT

public:
    // Adds the form's commands of the window's size to their group; the
    // commands act on window's view.
    ViewActions(ApplicationWindow &window, Ui_MainWindowClass &form, MenuGroups &groups);

    // Checks the magnetism commands as the settings keep them and has scene
    // attract so.
    void applyMagnetism(WysiwygScene *scene);
    // Shows or hides the page's rulers, as the web space keeps them.
    void setRulersVisible(bool visible);
    // Offers the size the window is not at: normal while it is maximized,
    // maximized otherwise.
    void updateWindowState();

private:
    void switchGrid(bool enabled);
    void switchAttraction(bool enabled);

    ApplicationWindow &mWindow;
    Ui_MainWindowClass &mForm;
};
