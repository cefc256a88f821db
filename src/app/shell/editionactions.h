#pragma once

#include <QObject>

class ComponentInsertionActions;
class MainWindow;

// The main window's Edition, Insertion and Disposition menus: the page
// scene's edit and arrangement commands and the component insertions, made
// anew in the interface language whenever the menus are rebuilt, with the
// transfer of texts between the languages of a multilingual site.
class EditionActions : public QObject
{
    Q_OBJECT

public:
    // insertion fills the Insertion menu.
    EditionActions(MainWindow &window, ComponentInsertionActions &insertion);

    // Makes the menus anew from the scene the window's view shows.
    void rebuild();

private:
    MainWindow &mWindow;
    ComponentInsertionActions &mInsertion;
};
