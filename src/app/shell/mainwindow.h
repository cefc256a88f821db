#pragma once

#include "app/shell/keypresserstringdetection.h"
#include "editor/framework/applicationwindow.h"
#include "widgets/menus/actionregistry.h"
#include "widgets/menus/menugroups.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class BackupActions;
class ComponentInsertionActions;
class EditionActions;
class GlobalPageController;
class HelpMenuActions;
class LayerCompFactory;
class LayerManagerWidget;
class OvBrowserLauncher;
class PageActions;
class PreferencesActions;
class PublicationActions;
class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class ResourceActions;
class ShopActions;
class ShutdownSequence;
class SiteSession;
class SitePropertiesActions;
class ThemeActions;
class TranslationActions;
class ViewActions;
class Ui_MainWindowClass;
class WebPageSelectorControl;
class WebProject;
class WebSpaceActions;
class WysiwygTrelmaticView;
class WysiwygView;
class ZoomActions;

// The application's one editing window: the page editor view with its
// rulers in the centre, the pages dock on the left, the layers dock on the
// right, the menus and the main tool bar, and the objects that serve the
// whole run (the open site's project, the local preview server, the browser
// launcher, the page controller).
class MainWindow : public QMainWindow, public ApplicationWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The main window, found among the top-level widgets; null before it
    // exists and after it is destroyed.
    static MainWindow *instance();
    // Where the window first opens on a screen offering available, before
    // any size was kept: nine tenths of it, at least 1280 by 800 where it
    // allows, centred.
    static QRect firstGeometry(const QRect &available);

    WysiwygView *view() const override;
    // Makes view the page editor view and wires it to the window, the docks
    // and the form's actions. The form's view is used by default.
    void setView(WysiwygView *view);
    LayerManagerWidget *layersDock() const;
    WebPageSelectorControl *pagesDock() const;
    QString editedLanguage() const override { return mEditedLanguage; }
    ActionRegistry &actions() { return mActions; }
    // The named groups of the menus and the tool bar.
    const MenuGroups &menuGroups() const { return mMenuGroups; }

    QWidget *windowWidget() override { return this; }
    QAction *command(const QString &name) const override;
    // True when the page is saved, or once saved when the user lets it be;
    // false when the user declined.
    bool askPageSaved() override;
    // True when the page editor view is not marked modified.
    bool isProjectSaved() const override;
    WysiwygTrelmaticView *pageView() const;
    void editDialogColours(QWidget *parent) override;

    // The sets of commands, each with its own job; they reach the window
    // through the signals it wires when it makes them.
    SiteSession &sites() const { return *mSites; }
    WebSpaceActions &webSpaces() const { return *mWebSpaces; }
    SitePropertiesActions &siteProperties() const { return *mSiteProperties; }
    PublicationActions &publication() const { return *mPublication; }
    ThemeActions &themes() const { return *mThemes; }
    PreferencesActions &preferences() const { return *mPreferences; }
    PageActions &pages() const { return *mPages; }
    ViewActions &viewCommands() const { return *mViewActions; }

    // Names the web space and the site in use in the title and the pages
    // dock.
    void updateWindowTitle();
    // Enables or disables the menu bar, the tool bar, the view and the docks.
    void setEditingEnabled(bool enabled);

    // The window's form: its actions, menus, tool bar and central widgets.
    const std::unique_ptr<Ui_MainWindowClass> ui;

public slots:
    void retranslateApplicationWithCurrentLang();
    // The edited language follows the open site's languages, and so do the
    // pages dock and the edition menus.
    void updateProjectLangInfos();
    // Chooses the web space (the recent one when it may), takes it up and
    // looks for updates when it is time.
    void startApplication();
    void onEditExtentedProperties();
    void onPageSettingsChanged();
    void showNormal();
    void showMaximized();
    void displayWarning(const QString &title, const QString &message);
    void on_menuEdition_aboutToShow();
    void onProject_sig_project_closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The named groups of the menus and the tool bar, filled with the
    // window's own commands.
    void declareMenuGroups();
    // Makes the sets of commands, which fill their groups, and wires what
    // they report to what reacts to it.
    void addActionSets();

    // Typed key sequences.
    KeyPresserStringDetection mExtendedPropertiesDetector;
    friend class tst_MainWindowSites;
    friend class tst_MainWindowPages;

    // Edit and view commands, interface language.
    void retranslateTexts(bool retranslateForm);
    void rebuildEditionMenus();


    QPointer<WysiwygView> mView;
    QPointer<GlobalPageController> mPageController;
    QPointer<OvBrowserLauncher> mBrowserLauncher;
    QPointer<WebProject> mProject;
    QPointer<WebPageSelectorControl> mPagesDock;
    QPointer<LayerCompFactory> mLayerFactory;
    QPointer<LayerManagerWidget> mLayersDock;
    ActionRegistry mActions;
    MenuGroups mMenuGroups;
    WebSpaceActions *mWebSpaces = nullptr;
    SitePropertiesActions *mSiteProperties = nullptr;
    PublicationActions *mPublication = nullptr;
    BackupActions *mBackups = nullptr;
    HelpMenuActions *mHelp = nullptr;
    ZoomActions *mZoom = nullptr;
    ThemeActions *mThemes = nullptr;
    TranslationActions *mTranslation = nullptr;
    ShopActions *mShop = nullptr;
    ComponentInsertionActions *mInsertion = nullptr;
    SiteSession *mSites = nullptr;
    ViewActions *mViewActions = nullptr;
    PreferencesActions *mPreferences = nullptr;
    EditionActions *mEdition = nullptr;
    PageActions *mPages = nullptr;
    ResourceActions *mResources = nullptr;
    ShutdownSequence *mShutdown = nullptr;
    QString mEditedLanguage;
};
