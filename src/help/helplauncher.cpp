/*
 * Opens the help either as one shared, non-modal window or as a modal window made for a single
 * topic. showHelpWindow() makes the shared window when there is none, from the parent and
 * listeners that setHelpParentWindow() stored, and on each call sets its language and brings it to
 * the front. showHelpTopic() leaves the shared window alone and works out the location of the help
 * anew.
 */
#include "help/helplauncher.h"

#include "help/helplocation.h"
#include "core/language/languagesupport.h"
#include "help/helpsourcecompiler.h"
#include "help/helpwindow.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>
#include <QPointer>

namespace {

// The parent of the shared help window made next and what it hears.
struct HelpParent
{
    // Null once the widget is destroyed; the help window is then made without a parent and nothing
    // is connected.
    QPointer<QWidget> window;
    std::function<void(bool)> aboutToShow;
    std::function<void()> aboutToHide;
};

HelpParent &helpParent()
{
    static HelpParent parent;
    return parent;
}

bool isUnknown(const HelpLocation &location)
{
    return location.generatedHelpFolder.isEmpty() && location.helpSourcesFolder.isEmpty()
           && location.collectionFile.isEmpty() && location.language.isEmpty();
}

void warnHelpUnavailable(QWidget *parent)
{
    StylizedMessageBox::warning(parent, QString(), QStringLiteral("Can't get application settings"),
                                QStringLiteral("The help system will not be available."),
                                QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void prepare(HelpWindow *window, const HelpLocation &location)
{
    window->setHelpSourcesFolder(location.helpSourcesFolder);
    window->setGeneratedHelpFolder(location.generatedHelpFolder);
}

} // namespace

void setHelpParentWindow(QWidget *window, std::function<void(bool)> aboutToShow,
                         std::function<void()> aboutToHide)
{
    // A help window that already exists keeps its parent and connections, since these values are
    // read when one is made.
    helpParent() = {window, std::move(aboutToShow), std::move(aboutToHide)};
}

void showHelpWindow()
{
    if (!HelpWindow::hasInstance()) {
        const HelpParent &listener = helpParent();
        QWidget *parent = listener.window;
        const HelpLocation location;
        if (isUnknown(location)) {
            warnHelpUnavailable(parent);
            return;
        }
        HelpWindow *window = HelpWindow::instance(location.collectionFile, parent);
        window->setWindowFlags(Qt::Tool);
        prepare(window, location);
        // A width of 600 becomes 850 and one of 900 stays; the height is kept in both cases.
        if (window->width() <= 849)
            window->resize(850, window->height());
        // With parent as the context object, the connection ends when the parent is destroyed, so
        // the function is not called on a dead window.
        if (parent && listener.aboutToShow)
            QObject::connect(window, &HelpWindow::aboutToShow, parent, listener.aboutToShow);
        if (parent && listener.aboutToHide)
            QObject::connect(window, &HelpWindow::aboutToHide, parent, listener.aboutToHide);
    }
    // Set on each showing, to follow a language changed since the last one; it comes after the
    // creation because it does nothing without a window.
    setHelpLanguage(LanguageSupport::currentLanguage());
    HelpWindow *window = HelpWindow::instance(QString(), nullptr);
    window->show();
    // A tool window is not given the keyboard on its own: without it, keys
    // such as Escape would still go to the window it was opened from.
    window->raise();
    window->activateWindow();
}

void setHelpLanguage(const QString &language)
{
    if (!HelpWindow::hasInstance())
        return;
    HelpWindow *window = HelpWindow::instance(QString(), nullptr);
    const QStringList filters = window->customFilters();
    QString filter = helpFilterName(language);
    if (!filters.contains(filter)) {
        filter = helpFilterName(QStringLiteral("en"));
        // With filters for "en" and "fr", the language "de" gets the English one; an empty list
        // gives an empty filter name.
        if (!filters.contains(filter))
            filter = filters.value(0);
    }
    window->setCurrentFilter(filter);
}

bool showHelpTopic(const QString &topic)
{
    QWidget *parent = QApplication::activeWindow();
    const HelpLocation location;
    if (isUnknown(location)) {
        warnHelpUnavailable(parent);
        return false;
    }
    QString filter = helpFilterName(location.language);

    HelpWindow window(location.collectionFile, parent);
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    prepare(&window, location);
    // The modal window falls back to the English help only.
    if (!window.customFilters().contains(filter))
        filter = helpFilterName(QStringLiteral("en"));
    window.setCurrentFilter(filter);
    window.showHelp(QUrl(HelpSourceCompiler::aliasToUrl(topic)));
    // Blocks until the window is closed; the window is a local object and goes when the function
    // returns.
    window.exec();
    return true;
}

void closeHelpWindow()
{
    // Tested first, so that closing a help that was not opened does not make a window.
    if (HelpWindow::hasInstance())
        HelpWindow::instance(QString(), nullptr)->close();
}

void destroyHelpWindow()
{
    if (HelpWindow::hasInstance())
        delete HelpWindow::instance(QString(), nullptr);
}

QString helpFilterName(const QString &language)
{
    return QStringLiteral("%1 %2").arg(HelpSourceCompiler::applicationInfo().first, language);
}
