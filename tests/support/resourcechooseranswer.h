#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class ResourcesManagerDialog;

// Answers the next resource manager dialog: once it is shown, runs action
// on it once; the action closes it. Without a main window a chooser first
// warns that it cannot tell whether the page is saved: with dismissWarning
// that box is answered with Ok here, else the test answers it. Deletes
// itself after the action.
class ResourceChooserAnswer : public QObject
{
public:
    using Action = std::function<void(ResourcesManagerDialog *)>;

    static void next(Action action, bool dismissWarning = true);

private:
    ResourceChooserAnswer(Action action, bool dismissWarning);
    void poll();

    Action mAction;
    bool mDismissWarning = true;
    QTimer mTimer;
};
