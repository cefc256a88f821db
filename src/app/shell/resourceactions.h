#pragma once

#include <QObject>

class MainWindow;
class MenuGroups;

// The main window's commands of the site's resources: the resource manager,
// opened on all of them, on the images or on the files.
class ResourceActions : public QObject
{
    Q_OBJECT

public:
    // Adds the images' and the files' explorers to the window's group of
    // the site's files.
    ResourceActions(MainWindow &window, MenuGroups &groups);

    void showResources();
    void showImages();
    // Opens the manager on the files; the inspector's pages read their links
    // again afterwards.
    void showFiles();

private:
    MainWindow &mWindow;
};
