#pragma once

#include "editor/view/wysiwygview.h"
#include "model/site/siteview.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class LayerManagerWidget;
class LayoutRuleProxy;
class QMouseEvent;
class QPainter;
class QResizeEvent;
class ResourceReferenceOperation;
class UnderConstructionItem;
class WebPageData;
class WebProject;
class WysiwygDataGeneric;
class WysiwygTrelmScene;

// The page editor of the main window: shows the page or template being
// edited, with its template's components read-only beside its own, and
// answers every page event of the open site. It writes the edited
// components back into the page, asks before work is lost or a page is
// deleted, keeps a small snapshot image of every page, draws the page's
// background and workspace, shows the components in the edited language
// and applies the page properties.
class WysiwygTrelmaticView : public WysiwygView, public SiteView
{
    Q_OBJECT

public:
    explicit WysiwygTrelmaticView(QWidget *parent = nullptr);
    ~WysiwygTrelmaticView() override;

    // Completes the view inside the main window: its scene, inspector and
    // timers. Called once.
    void attachToMainWindow(QWidget *mainWindow);
    // Hears project's page events and becomes its view, which answers its
    // questions about pages.
    void connectProject(WebProject *project);

    // What the site asks: the user answers when the page is modified or
    // about to be deleted; a new page follows the edited language.
    LeaveAnswer leaveCurrentPage() override;
    bool confirmPageDeletion(const QString &pageFileName) override;
    // Reads the page shown again when it is pageName.
    void showPageAgain(const QString &pageName) override;
    bool acceptNewPage(WebPageData *page, bool flag) override;
    // The language code kept by the main window's language tool bar; not
    // owned.
    void setLanguageSource(QString *language);
    // Binds the rulers (LayoutRuleWidget) beside the view and their corner
    // through a new proxy fed with the view's scrolling and zoom. Called
    // once.
    void attachRulers(QWidget *horizontal, QWidget *vertical, QWidget *corner);
    // The rulers' proxy; null before attachRulers().
    LayoutRuleProxy *ruleProxy() const;

    // The page or template shown; null for none. The project's page cache
    // owns it.
    WebPageData *page() const { return mPage; }
    WebPageData *shownPage() const override;
    // The scene of the page; null before attachToMainWindow().
    WysiwygTrelmScene *pageScene() const;

    QString currentLanguage() const override;
    QString templateLanguage() const override;
    bool isPageMultilanguage() const;

    // A new component of the registered type at the next insertion place,
    // recorded as one undo step named text; its data, or null when none was
    // created.
    WysiwygDataGeneric *insertComponent(const QString &typeName, const QString &text);
    // Shows the current page again.
    void reloadCurrentPage();
    // Marks the generated files of every editable component for rebuilding.
    void touchComponents();
    // The layers dock of the application's main window; null without one.
    static LayerManagerWidget *mainWindowLayerManager();

    // The page's components, as the page holds them (not copies).
    static QList<WysiwygDataGeneric *> pageComponents(WebPageData *page);
    // Hands the operation to the page's settings and to every editable
    // component shown, with the page as owner; nothing without a page name.
    void applyOperationToPage(ResourceReferenceOperation *operation);
    // Records the images of the page named pageFileName in the project's
    // referential and gives them their published names.
    void refreshImageReferences(WebProject *project, const QString &pageFileName);

    // Page background and workspace.
    void applyPageAppearance(WebPageData *page);
    void reloadCurrentPageOrTemplate() override;
    void updateSceneRect();

    // Languages.
    void updateLanguages();
    void refreshForLanguages();
    void applyLanguageVisibility();
    void changeLanguage() override;
    // Sets the texts again after a change of interface language: a new
    // inspector, the scene's action texts.
    virtual void retranslate();

signals:
    void sig_snapShotWebPageChanged(QString pageFileName);
    void pagePropertiesChanged();

public slots:
    void editPageProperties_langTab();
    void editPageProperties(QString tabName);
    void editPageProperties();
    void updateBackground();
    void onCompWebkitContentLoaded();
    void onTimerWebkitComponents();
    void transfertLanguagesDatas();
    void onPageModified(bool modified);
    void onTimeoutSnapshot();
    void createSnapShot(WebPageData *page, bool force);
    void onSelectorLangChanged(QString language);
    void onWebProject_reading_page(WebPageData *page);
    void onWebProject_saving_page(WebPageData *page, bool saving);
    void onWebProject_closed();
    void onWebProject_error_occured(QString message);
    void onWebProject_error_reading_page(QString pageName);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void resetEditor() override;
    void createInspectorSheets() override;

private:
    // The page whose appearance the shown page takes: its template, or
    // itself.
    WebPageData *appearancePage() const;
    // Gives what the shown page and its components keep under no language
    // to language, where they have nothing of their own in it yet.
    void giveUnlocalizedTextsTo(const QString &language);

    QString mCurrentLanguage;
    QString mTemplateLanguage;
    WebPageData *mPage = nullptr;
    QString *mMainWindowLanguage = nullptr;
    QTimer mSnapshotTimer;
    UnderConstructionItem *mUnderConstructionItem = nullptr;
    bool mWaitingForComponents = false;
    QTimer mWebkitTimer;
    QDateTime mLoadStart;
    // The newest background image load; a load it replaced that finishes
    // later is ignored.
    QPointer<QObject> mBackgroundLoad;
    QPointer<LayoutRuleProxy> mRuleProxy;
};
