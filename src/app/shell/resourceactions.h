#pragma once

#include <QObject>

class ApplicationWindow;
class MenuGroups;
class Ui_MainWindowClass;

// The main window's commands of the site's resources: the resource manager,
// opened on all of them, on the images or on the files.
class ResourceActions : public QObject
{
    Q_OBJECT

public:
    // Adds the form's images' and files' explorers to the group of the
    // site's files; the manager opens over window.
    ResourceActions(ApplicationWindow &window, Ui_MainWindowClass &form, MenuGroups &groups);

    void showResources();
    void showImages();
    // Opens the manager on the files; the inspector's pages read their links
    // again afterwards.
    void showFiles();

private:
    ApplicationWindow &mWindow;
};
