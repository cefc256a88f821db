#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// What a modal help window showed, for tests of the controls that open the
// help: while an action runs, the first modal help window to show a page is
// read, then closed. Should none show a page, whatever modal window is still
// open after 20 seconds is closed, so that the test goes on (and fails on
// what it reads).
class ShownHelp
{
public:
    // Runs action, which opens the help modally, and returns what it showed.
    static ShownHelp whileRunning(const std::function<void()> &action);

    // Whether a help window showed a page.
    bool seen = false;
    // The page it showed.
    QUrl url;
    // The filter of the topics it offered.
    QString filter;
    // Its window flags.
    Qt::WindowFlags flags;
};
