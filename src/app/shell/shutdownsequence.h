#pragma once

#include <QObject>
#include <QPointer>

class ApplicationWindow;
class OvBrowserLauncher;
class QMainWindow;
class WebPageSelectorControl;

// The steps of the program's end. When the main window closes, the window's
// layout and the settings are kept and the open site closes (asking for its
// unsaved page); then the help, the browser launched and the site's work
// are released. Once the event loop has stopped and before the objects go,
// the help's engines, the loading of pictures and the font downloads still
// at work are cancelled, or waited for a short while.
class ShutdownSequence : public QObject
{
    Q_OBJECT

public:
    // window is the main window whose layout is kept, editor the same
    // window as the editor sees it (its view, whether its page is saved),
    // pagesDock the dock whose layout is kept too, and browser the launcher
    // whose browser closes with the window.
    ShutdownSequence(QMainWindow &window, ApplicationWindow &editor,
                     WebPageSelectorControl *pagesDock, OvBrowserLauncher *browser);

    // Keeps the layout and the settings and closes the open site; false,
    // the site left open, when the user kept its page.
    bool closeWindow();
    // The last step, once the event loop has stopped.
    static void finishBackgroundWork();

private:
    void keepSettings();
    void release();

    QMainWindow &mWindow;
    ApplicationWindow &mEditor;
    QPointer<WebPageSelectorControl> mPagesDock;
    QPointer<OvBrowserLauncher> mBrowser;
};
