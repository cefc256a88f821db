#pragma once

class QAction;
class QString;
class QWidget;
class WysiwygView;

// The names of the main window's commands that the components and the shop
// trigger (see ApplicationWindow::command).
namespace WindowCommands {
constexpr char StockManager[] = "actionStockManager";
constexpr char ShopBackOffice[] = "aEmarketBackOfficeManagement";
constexpr char ShopLookEditor[] = "actionPSStyleSheetsEditor";
} // namespace WindowCommands

// What the editor, the components and the shop ask of the application's
// main window, which implements it: declared on the editor's floor so that
// none of them includes the main window.
class ApplicationWindow
{
public:
    // The main window among the top-level widgets; null before it exists
    // and after it is destroyed.
    static ApplicationWindow *instance();
    // widget's window when that is the main window; null otherwise.
    static ApplicationWindow *of(QWidget *widget);

    // The main window as a widget.
    virtual QWidget *windowWidget() = 0;
    // The page editor view; null while there is none.
    virtual WysiwygView *view() const = 0;
    // True when the page editor view is not marked modified.
    virtual bool isProjectSaved() const = 0;
    // True when the page being edited is saved, or the user had it saved
    // when asked; false when the user declined.
    virtual bool askPageSaved() = 0;
    // The site language whose texts the page editor shows.
    virtual QString editedLanguage() const = 0;
    // The window's command of that name (see WindowCommands), or null.
    virtual QAction *command(const QString &name) const = 0;

    // Opens the colours of the site's dialogs over parent.
    virtual void editDialogColours(QWidget *parent) = 0;

protected:
    ~ApplicationWindow() = default;
};
