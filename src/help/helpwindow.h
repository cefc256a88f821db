#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class HelpWindowScriptBridge;
class QHelpEngine;
class QModelIndex;
class Ui_HelpWindow;
struct QHelpLink;

// The window in which the user reads the application's help: the pages of a
// compiled help collection beside its contents, index and full-text search,
// with find, print, zoom, copy and topic navigation. The main window keeps
// one shared window alive (instance()); a dialog may run a private one
// modally on one topic.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    HelpWindow(const QString &collectionFile, QWidget *parent);
    ~HelpWindow() override;

    static bool hasInstance();
    // The shared window, made on the first call; later calls ignore the
    // arguments.
    static HelpWindow *instance(const QString &collectionFile, QWidget *parent);
    // Sends the shared window to the topic key in minimal view; false when
    // there is no shared window.
    static bool showMinimalTopic(const QString &key);

    // Compile is offered only while the help sources folder exists.
    void setHelpSourcesFolder(const QString &folder);
    // Made, with its parents, when missing.
    void setGeneratedHelpFolder(const QString &folder);
    QString generatedHelpFolder() const;

    // The collection's filters, one per help language; empty without a
    // collection.
    void setCurrentFilter(const QString &filter);
    QString currentFilter() const;
    QStringList customFilters() const;

    // The address of the first entry of the table of contents; empty while
    // there is none.
    QUrl homeUrl() const;
    bool isFullView() const;
    // Whether the collection holds a manual; without one the window says so
    // in place of a page.
    bool hasManual() const;

    QByteArray splitterState() const;
    bool restoreSplitterState(const QByteArray &state);

signals:
    void aboutToShow(bool firstShow);
    void aboutToHide();

public slots:
    void setCollectionFile(const QString &collectionFile);
    void showMinimalHelp(const QUrl &url);
    // Shows url in full view once the table of contents is ready.
    void showHelp(const QUrl &url);
    // A relative address is taken from the folder of the home page.
    void setSource(const QUrl &url);
    void showHome();
    void setFullView(bool fullView);

protected slots:
    void internal_contentsCreated();
    void internal_search();
    void internal_indexingFinished();
    void internal_indexingStarted();
    void internal_searchingFinished(int hits);
    void internal_searchingStarted();
    void internal_contentWidget_pressed(const QModelIndex &index);
    void internal_indexWidget_documentActivated(const QHelpLink &document,
                                                const QString &keyword);
    void internal_indexWidget_documentsActivated(const QList<QHelpLink> &documents,
                                                 const QString &keyword);
    void on_hvHelp_sourceChanged(const QUrl &url);

    bool findInWebPage(const QString &ttf, bool forward);
    void findNext();
    void findPrevious();
    void findCurrentText(const QString &text);
    void on_aPrint_triggered();
    void on_aFind_triggered();
    // Compiles every language's help sources, builds the collection,
    // installs it and reopens the window on it.
    void on_aCompile_triggered();
    void on_pbPreviousTopic_clicked();
    void on_pbNextTopic_clicked();
    void javaScriptWindowObjectCleared();
    bool hasParentNode();
    void goToParentNode();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Deletes the engine, or hands it to a reaper while its threads work.
    void releaseEngine();
    void showNoManualMessage();
    friend class HelpWindowScriptBridge;

    QWidget *createContentsTab();
    QWidget *createIndexTab();
    QWidget *createSearchTab();
    void connectEngine();
    void updateTopicButtons();
    void goToNeighbourTopic(int rowOffset);
    QModelIndex parentEntryOfShownPage() const;
    void find(const QString &text, bool forward);
    void adjustViewSize();
    void retranslate();
    // The sources' own copy of a help tool when they carry one, else the
    // toolkit's.
    QString helpToolPath(const QString &name) const;

    static QPointer<HelpWindow> sInstance;

    QScopedPointer<Ui_HelpWindow> ui;
    QHelpEngine *mHelpEngine = nullptr;
    QWidget *mContentsTab = nullptr;
    QWidget *mIndexTab = nullptr;
    QWidget *mSearchTab = nullptr;
    QPointer<HelpWindowScriptBridge> mScriptBridge;
    bool mFullView = true;
    bool mFirstShow = true;
    // An indexing asked of the engine whose start has not been announced yet,
    // and a search asked of it whose end has not been announced yet.
    bool mIndexingRequested = false;
    bool mSearchRunning = false;
    bool mWaitCursorShown = false;
    QUrl mPendingUrl;
    QString mHelpSourcesFolder;
    QString mGeneratedHelpFolder;
    QString mCollectionFile;
};
