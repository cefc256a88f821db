#pragma once

#include <QObject>

class ApplicationWindow;
class MenuGroups;
class QAction;

// The main window's zoom of the page editor view: back to its natural size,
// in and out.
class ZoomActions : public QObject
{
    Q_OBJECT

public:
    // Adds the commands to the window's zoom group; they act on the view
    // the window shows when they are triggered.
    ZoomActions(ApplicationWindow &window, QObject *parent, MenuGroups &groups);

    // Sets the texts in the interface language.
    void retranslate();

private:
    QAction *mInitial;
    QAction *mIn;
    QAction *mOut;
};
