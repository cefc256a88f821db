#pragma once

class QString;
class QWidget;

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
    // True when the page editor view is not marked modified.
    virtual bool isProjectSaved() const = 0;
    // The site language whose texts the page editor shows.
    virtual QString editedLanguage() const = 0;

    virtual void editMarketStock() = 0;
    // Opens the colours of the site's dialogs over parent.
    virtual void editDialogColours(QWidget *parent) = 0;

    virtual void openPrestaShopBackOffice() = 0;
    virtual void editPrestaShopStyleSheets(int page) = 0;

protected:
    ~ApplicationWindow() = default;
};
