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
class QEvent;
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
    bool askPageSaved() override;
    // True when the page editor view is not marked modified.
    bool isProjectSaved() const override;
    WysiwygTrelmaticView *pageView() const;

    // Sites (see SiteSession).
    // True when the page being edited is saved or has just been saved on
    // request.
    static bool ensurePageSaved();
    static bool isNoModalDialogActive();
    void updateWindowTitle();
    void reloadCurrentPage();
    // Enables or disables the menu bar, the tool bar, the view and the docks.
    void setEditingEnabled(bool enabled);

    // The question before the open site's content is deleted; true only
    // for Yes. Without a title, it asks for the site model chosen.
    bool confirmSiteReplacement(const QString &title);

    // Web spaces.
    static bool isWebSpaceChooserOpen();
    // Reads the web space's sites again from its settings and selects
    // siteIndex, without opening it.
    void reloadWebSpaceSites(int siteIndex);

    // Publication, preview and shop.
    // True when the web space in use has a host code; otherwise tells the
    // user so and opens the web space's publication information.
    bool webSpaceHostCheck();
    QAction *editCurrentUserAction() const;
    QAction *preferencesAction() const;
    void editDialogColours(QWidget *parent) override;

    // The window's form: its actions, menus, tool bar and central widgets.
    const std::unique_ptr<Ui_MainWindowClass> ui;

public slots:
    void setRuleVisibility(bool visible);
    void retranslateApplicationWithCurrentLang();
    // Opens the theme editor; whether the theme changed.
    bool editWebTheme();
    void refreshWebSite(bool askConfirmation);
    void refreshWebSite();
    // Opens the site whose folder or project file is path; true when a site
    // is open afterwards.
    bool loadProject(const QString &path, bool refreshProject, bool useInterfaceLanguage);
    // Closes the open site; false when the user kept the page open.
    bool closeCurrentProject();
    void initializeApplicationWithIdentity();
    void onEditExtentedProperties();
    void onPageSettingsChanged();
    void on_aShowDebugWidget_triggered();
    void help_aboutToShow(bool visible);
    void help_aboutToHide();
    void editAppPreferences();
    void showNormal();
    void showMaximized();
    bool editCurrentUser(const QString &page);
    bool editCurrentUser();
    void startApplication();
    void onPageSaved(const QString &pageName);
    bool createIdentity();
    bool changeIdentity();
    void editWebSiteProperties(const QString &page);
    void editWebSiteProperties();
    void save();
    void newProject();
    void changeWebSite(int index);
    void updateProjectLangInfos();
    void goPrev();
    void goNext();
    void displayWarning(const QString &title, const QString &message);
    void on_menuEdition_aboutToShow();
    void onProject_sig_project_closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The named groups of the menus and the tool bar, filled with the
    // window's own commands.
    void declareMenuGroups();
    // Makes the sets of commands, which fill their groups.
    void addActionSets();

    // Sites, typed key sequences.
    static QString missingWebFontsText(const QStringList &fonts);
    KeyPresserStringDetection mExtendedPropertiesDetector;
    friend class tst_MainWindowSites;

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
