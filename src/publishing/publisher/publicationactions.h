#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class MenuGroups;
class MiniHttpServer;
class OvBrowserLauncher;
class QAction;
class QWidget;
class UIPublisher;
class WebProject;

// The main window's commands of publication: the preview of the open site
// on the local server, its publication to the web space, the visit of the
// published site, the management of the web space's files and of the blogs'
// comments. Each run saves the page first and detaches the site from the
// editor while it lasts.
class PublicationActions : public QObject
{
    Q_OBJECT

public:
    // Saves the page being edited before a run.
    using PageSaver = std::function<void()>;
    // The file of the page the editor shows, as the preview names it.
    using ShownPageFile = std::function<QString()>;
    // Asks for the passwords the secret store did not give; false when the
    // user cancelled the publication.
    using PasswordsCheck = std::function<bool(WebProject *project)>;

    // Adds the commands to the window's groups; window is the parent of
    // their dialogs, browser the launcher the visits go through.
    PublicationActions(QWidget *window, OvBrowserLauncher *browser, MenuGroups &groups);

    void setPageSaver(PageSaver saver) { mSavePage = std::move(saver); }
    void setShownPageFile(ShownPageFile shownPageFile) { mShownPageFile = std::move(shownPageFile); }
    void setPasswordsCheck(PasswordsCheck check) { mPasswordsGiven = std::move(check); }

    QAction *previewAction() const { return mPreview; }
    QAction *publishAction() const { return mPublish; }
    QAction *visitAction() const { return mVisit; }

    // True when the web space in use has a host code; otherwise tells the
    // user so and asks for the web space's publication information.
    bool hostCheck();
    // The visit command's tip names the published home page's address.
    void setVisitAddress(const QString &address);
    // Sets the texts in the interface language.
    void retranslate();
    // The window closed for good: a run that ends gives the site back to
    // nobody. The local server stops.
    void windowClosed();
    // Whether a preview or publication is under way.
    bool isRunning() const;
    // The window is to close once the run under way has ended: its dialog
    // closes then, and the window next, as it closes otherwise.
    void closeWindowWhenTheRunEnds();

signals:
    // The user is to edit the web space's publication information.
    void publicationSettingsRequested();
    // The browser could not show the preview: the user is to check the
    // application's preferences.
    void preferencesRequested();
    // A run ended (and the window is still open), before the site is given
    // back to the editor.
    void runEnded();

private:
    void requestPublication(bool preview);
    void runPublication();
    void publish();
    void preview();
    void showPublishedSite();
    void visitSite();
    void manageWebSpace();
    void manageBlogComments();
    void openBrowserLater(const QString &address);
    void openBrowser();
    // The page at address could not be shown in a browser: the address to
    // open by hand, and why.
    void showBrowserFailure(const QString &address, const QString &reason);
    void previewServerStarted(const QString &url);

    QWidget *mWindow;
    QPointer<OvBrowserLauncher> mBrowserLauncher;
    QPointer<MiniHttpServer> mHttpServer;
    QAction *mPreview;
    QAction *mPublish;
    QAction *mVisit;
    QAction *mWebSpaceManagement;
    QAction *mBlogComments;
    PageSaver mSavePage;
    ShownPageFile mShownPageFile;
    PasswordsCheck mPasswordsGiven;
    QString mBrowserUrl;
    // The local folder a site was published into, which the local server
    // shows it from; empty for a preview.
    QString mServedFolder;
    QString mVisitAddress;
    bool mPreviewRequested = false;
    bool mWindowClosed = false;
    // The dialog of the run under way, and whether the window is to close
    // at its end.
    QPointer<UIPublisher> mRunDialog;
    bool mCloseAtTheRunsEnd = false;
};
