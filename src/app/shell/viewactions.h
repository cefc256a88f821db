#pragma once

#include <QObject>

class MainWindow;
class MenuGroups;
class WysiwygScene;

// The main window's View commands over the page editor: the magnetic grid
// and the components' attraction to each other (kept in the application's
// settings), the rulers (kept in the web space's), the undo history's
// shortcut, and the window's size, maximized or normal.
class ViewActions : public QObject
{
    Q_OBJECT

public:
    // Adds the window's size commands to its group.
    ViewActions(MainWindow &window, MenuGroups &groups);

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

    MainWindow &mWindow;
};
