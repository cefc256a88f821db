/*
 * Finds the main window among the application's top-level widgets or from a widget inside it, so
 * that callers keep no pointer.
 */
#include "editor/framework/applicationwindow.h"

#include <QApplication>
#include <QWidget>

ApplicationWindow *ApplicationWindow::instance()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        // The interface is no QObject, hence dynamic_cast.
        if (auto *window = dynamic_cast<ApplicationWindow *>(widget))
            return window;
    }
    return nullptr;
}

ApplicationWindow *ApplicationWindow::of(QWidget *widget)
{
    return widget ? dynamic_cast<ApplicationWindow *>(widget->window()) : nullptr;
}
