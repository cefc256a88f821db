/*
 * A timer polls from within the event loop of the modal window, since action() returns only after
 * that window closes.
 */
#include "support/shownhelp.h"

#include "help/helpwindow.h"

#include <QApplication>
#include <QTimer>
#include <QWebView>

ShownHelp ShownHelp::whileRunning(const std::function<void()> &action)
{
    ShownHelp shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto *help = qobject_cast<HelpWindow *>(QApplication::activeModalWidget());
        // Without an address yet, the next tick looks again, 20 ms later.
        if (!help || help->findChild<QWebView *>()->url().isEmpty())
            return;
        shown.seen = true;
        shown.url = help->findChild<QWebView *>()->url();
        shown.filter = help->currentFilter();
        shown.flags = help->windowFlags();
        help->reject();
        watcher.stop();
    });
    watcher.start(20);
    // The watcher as context cancels this call if the action returns sooner.
    QTimer::singleShot(20000, &watcher, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    action();
    return shown;
}
