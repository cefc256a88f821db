#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one way every window opens the integrated help.

// The window that parents the shared help window made next; while it lives,
// it hears when that help window is shown (whether for the first time) or
// hidden. Either function may be empty.
void setHelpParentWindow(QWidget *window, std::function<void(bool firstShow)> aboutToShow,
                         std::function<void()> aboutToHide);
// The same, hearing through window's member functions.
template<typename Window>
void setHelpParentWindow(Window *window, void (Window::*aboutToShow)(bool),
                         void (Window::*aboutToHide)())
{
    setHelpParentWindow(
        window, [window, aboutToShow](bool firstShow) { (window->*aboutToShow)(firstShow); },
        [window, aboutToHide] { (window->*aboutToHide)(); });
}
// The same, hearing nothing.
inline void setHelpParentWindow(QWidget *window)
{
    setHelpParentWindow(window, nullptr, nullptr);
}
// Shows the shared help window, non-modal, in the interface language; makes
// it first when needed.
void showHelpWindow();
// Gives the shared help window, when it exists, the help of language, else
// the English help, else the first help of the collection.
void setHelpLanguage(const QString &language);
// Runs a help window of its own modally on the page of topic; false when the
// help cannot be found.
bool showHelpTopic(const QString &topic);
void closeHelpWindow();
void destroyHelpWindow();
// The name of the help filter of language, such as "quillora4 fr".
QString helpFilterName(const QString &language);
