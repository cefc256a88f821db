/*
 * Ties a web view to the contents, index and search of a compiled help collection.
 * setCollectionFile replaces the engine, the tabs and their connections as a whole. The table of
 * contents is then built in the background, so a requested address can wait in mPendingUrl until
 * internal_contentsCreated shows it. Choices in the tabs, the topic buttons and page scripts lead
 * to setSource, and the view's change of page comes back to select the matching entry in the
 * contents. mHelpEngine is null without a collection, and the indexing and search flags tell
 * releaseEngine whether the engine can be deleted at once.
 */
#include "help/helpwindow.h"

#include "core/language/languagesupport.h"
#include "help/helpenginereaper.h"
#include "help/helpmanualcompilation.h"
#include "help/helpsourcecompiler.h"
#include "help/helpviewer.h"
#include "help/helpwindowscriptbridge.h"
#include "help/uitopicchooser.h"
#include "ui_helpwindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebHistory>

namespace {

// The outer size of the window, frame included; adjustViewSize takes the frame off before it
// resizes.
constexpr int FrameWidth = 850;
constexpr int FrameHeight = 540;
constexpr int DockWidth = 250;

// Joins the program's name and a language code: name A and language de give "A de". retranslate
// looks the result up among the collection's filters, so it has to match the filter's name
// exactly.
QString filterName(const QString &language)
{
    return QStringLiteral("%1 %2").arg(HelpSourceCompiler::applicationInfo().first, language);
}

QVBoxLayout *tabLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    return layout;
}

// isAncestorOf does not count a widget as its own ancestor, so callers compare for equality
// separately. A null descendant gives false.
bool contains(const QWidget *widget, const QWidget *descendant)
{
    return descendant && widget->isAncestorOf(descendant);
}

} // namespace

// Becomes null by itself when the window is destroyed, so the next call of instance() makes a new
// one.
QPointer<HelpWindow> HelpWindow::sInstance;

HelpWindow::HelpWindow(const QString &collectionFile, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_HelpWindow)
{
    // Has to come first: it makes the widgets used below. It also connects the
    // on_<object>_<signal> slots by name, so renaming an object in the form or such a slot here
    // silently breaks the connection.
    ui->setupUi(this);
    layout()->setMenuBar(ui->toolBar);
    ui->toolBar->layout()->setContentsMargins(5, 5, 5, 5);
    // The flat look of the tool bar; platforms without that style keep
    // their own.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("WindowsXP"))) {
        // setStyle does not take ownership, so the tool bar is made the parent that deletes the
        // style.
        style->setParent(ui->toolBar);
        ui->toolBar->setStyle(style);
    }
    ui->toolBar->setStyleSheet(QStringLiteral(".QToolBar{ border: 0; }"));

    // In a dialog, Enter presses an auto-default button. Without this, Enter in the find line
    // would close the window as well as look for the next match.
    ui->dbbButtons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    ui->layoutWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->aCopy->setEnabled(false);
    // A shortcut works only for an action on a shown widget; the form puts
    // Find on none.
    addAction(ui->aFind);
    ui->wFind->hide();
    ui->lFind->hide();
    ui->hvHelp->setRenderHint(QPainter::Antialiasing);
    ui->hvHelp->setRenderHint(QPainter::SmoothPixmapTransform);

    connect(ui->hvHelp, &HelpViewer::backwardAvailable, ui->aPrevious, &QAction::setEnabled);
    connect(ui->hvHelp, &HelpViewer::forwardAvailable, ui->aNext, &QAction::setEnabled);
    connect(ui->aPrevious, &QAction::triggered, ui->hvHelp, &QWebView::back);
    connect(ui->aNext, &QAction::triggered, ui->hvHelp, &QWebView::forward);
    connect(ui->aHome, &QAction::triggered, this, &HelpWindow::showHome);
    connect(ui->aCopy, &QAction::triggered, ui->hvHelp->pageAction(QWebPage::Copy),
            &QAction::trigger);
    connect(ui->hvHelp, &HelpViewer::copyAvailable, ui->aCopy, &QAction::setEnabled);
    // The lambdas drop the checked flag that triggered carries, so it is not taken for an argument
    // of the zoom.
    connect(ui->aZoomIn, &QAction::triggered, ui->hvHelp, [this]() { ui->hvHelp->zoomIn(); });
    connect(ui->aZoomOut, &QAction::triggered, ui->hvHelp, [this]() { ui->hvHelp->zoomOut(); });
    connect(ui->aZoomReset, &QAction::triggered, ui->hvHelp, &HelpViewer::resetZoom);
    connect(ui->tbFindNext, &QToolButton::clicked, this, &HelpWindow::findNext);
    connect(ui->leFind, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    connect(ui->leFind, &QLineEdit::textChanged, this, &HelpWindow::findCurrentText);
    connect(ui->tbFindPrevious, &QToolButton::clicked, this, &HelpWindow::findPrevious);
    // triggered carries the action's new checked state, which becomes the fullView argument.
    connect(ui->aToggleView, &QAction::triggered, this, &HelpWindow::setFullView);
    connect(ui->hvHelp->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &HelpWindow::javaScriptWindowObjectCleared);

    // Last, because it fills the tabs and the view set up above, and the view's signals should
    // already be connected.
    setCollectionFile(collectionFile);
}

// Defined where Ui_HelpWindow is a complete type, which QScopedPointer needs to delete it.
HelpWindow::~HelpWindow()
{
    // The engine is a child of this window, and QObject would delete it with the other children
    // even while its threads work. Only here can it still be handed to the reaper.
    releaseEngine();
}

// Leaves the window without an engine and with the flags cleared, ready for the next one. Does
// nothing when there is no engine, so it can be called twice.
void HelpWindow::releaseEngine()
{
    if (!mHelpEngine)
        return;
    // The signal that would take the cursor back is disconnected below; without this step the wait
    // cursor would stay over the whole application.
    if (mWaitCursorShown) {
        QApplication::restoreOverrideCursor();
        mWaitCursorShown = false;
    }
    QHelpSearchEngine *searchEngine = mHelpEngine->searchEngine();
    // A late announcement from the old engine would otherwise change flags that by then describe
    // the new one.
    searchEngine->disconnect(this);
    if (mIndexingRequested || mSearchRunning) {
        // Its threads are still at work: the engine goes once they settle.
        searchEngine->cancelSearching();
        // The four widgets go along because they sit in the tabs, which setCollectionFile deletes
        // right after this.
        new HelpEngineReaper(mHelpEngine, mIndexingRequested, mSearchRunning,
                             {mHelpEngine->contentWidget(), mHelpEngine->indexWidget(),
                              searchEngine->queryWidget(), searchEngine->resultWidget()});
    } else {
        // An indexing that has announced its start has already cleared mIndexingRequested, so one
        // may still be running in this branch and is cancelled before the engine is deleted.
        searchEngine->cancelIndexing();
        searchEngine->cancelSearching();
        delete mHelpEngine;
    }
    mHelpEngine = nullptr;
    mIndexingRequested = false;
    mSearchRunning = false;
}

bool HelpWindow::hasInstance()
{
    return !sInstance.isNull();
}

HelpWindow *HelpWindow::instance(const QString &collectionFile, QWidget *parent)
{
    if (!sInstance)
        sInstance = new HelpWindow(collectionFile, parent);
    return sInstance;
}

// Only uses an existing window and never makes one, so a caller that gets false has to open help
// in another way.
bool HelpWindow::showMinimalTopic(const QString &key)
{
    if (!hasInstance())
        return false;
    sInstance->showMinimalHelp(QUrl(HelpSourceCompiler::aliasToUrl(key)));
    return true;
}

void HelpWindow::setHelpSourcesFolder(const QString &folder)
{
    mHelpSourcesFolder = folder;
    // An empty path would name the working folder.
    ui->aCompile->setVisible(!folder.isEmpty() && QDir(folder).exists());
}

void HelpWindow::setGeneratedHelpFolder(const QString &folder)
{
    mGeneratedHelpFolder = folder;
    // An empty path would name the working folder.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

QString HelpWindow::generatedHelpFolder() const
{
    return mGeneratedHelpFolder;
}

void HelpWindow::setCurrentFilter(const QString &filter)
{
    if (mHelpEngine)
        mHelpEngine->setCurrentFilter(filter);
}

QString HelpWindow::currentFilter() const
{
    return mHelpEngine ? mHelpEngine->currentFilter() : QString();
}

QStringList HelpWindow::customFilters() const
{
    return mHelpEngine ? mHelpEngine->customFilters() : QStringList();
}

// Empty until the contents are built, as the model has no rows before that. showHelp,
// showMinimalHelp and showEvent use this to tell whether a home page is known yet.
QUrl HelpWindow::homeUrl() const
{
    if (!mHelpEngine)
        return QUrl();
    QHelpContentModel *contents = mHelpEngine->contentModel();
    if (contents->rowCount() == 0)
        return QUrl();
    const QHelpContentItem *item = contents->contentItemAt(contents->index(0, 0));
    if (!item || !item->url().isValid())
        return QUrl();
    return item->url();
}

bool HelpWindow::isFullView() const
{
    return mFullView;
}

bool HelpWindow::hasManual() const
{
    return mHelpEngine && !mHelpEngine->registeredDocumentations().isEmpty();
}

void HelpWindow::showNoManualMessage()
{
    const QString page = QStringLiteral(
        "<html><head><title>%1</title></head><body style=\"font-family: sans-serif; margin: 24px\">"
        "<h2>%1</h2><p>%2</p><p>%3</p></body></html>");
    // The three-argument form of arg fills all the places in one pass, so a "%2" inside the
    // collection's path stays as text. The texts are escaped because a path may hold characters
    // that mean something in HTML.
    ui->hvHelp->setHtml(
        page.arg(tr("No manual is installed").toHtmlEscaped(),
                 tr("This copy of Quillora has no manual, so the help has no pages to show: the "
                    "help collection %1 is missing or holds no manual.")
                     .arg(QDir::toNativeSeparators(mCollectionFile))
                     .toHtmlEscaped(),
                 tr("The manual is compiled and installed when the program is built: build the "
                    "program again, or install a copy that comes with its manual.")
                     .toHtmlEscaped()));
}

QByteArray HelpWindow::splitterState() const
{
    return ui->splitter->saveState();
}

bool HelpWindow::restoreSplitterState(const QByteArray &state)
{
    return ui->splitter->restoreState(state);
}

// Also the way to reload: the engine and tabs are rebuilt even when the path is the same as
// before. With an empty path the window has no engine and no tabs and shows the message instead.
void HelpWindow::setCollectionFile(const QString &collectionFile)
{
    // Goes before the tabs are deleted, since it still asks the engine for the widgets that sit in
    // them.
    releaseEngine();
    // Deleting a page also takes its tab out, so the count falls by one each time and the next
    // page moves to position 0.
    while (ui->twDocks->count() > 0)
        delete ui->twDocks->widget(0);
    mContentsTab = nullptr;
    mIndexTab = nullptr;
    mSearchTab = nullptr;

    mCollectionFile = collectionFile;
    // The engine would make a missing collection file.
    const QString path = QFile::exists(collectionFile) ? collectionFile : QString();
    if (collectionFile.isEmpty()) {
        showNoManualMessage();
        return;
    }

    mHelpEngine = new QHelpEngine(path, this);
    ui->hvHelp->setHelpEngine(mHelpEngine);
    // retranslate names the tabs by position 0, 1 and 2, so a change of order here has to be made
    // there too.
    ui->twDocks->addTab(createContentsTab(), tr("Summary"));
    ui->twDocks->addTab(createIndexTab(), tr("Index"));
    ui->twDocks->addTab(createSearchTab(), tr("Search"));
    // Before setupData, so that no announcement about contents or indexing is missed.
    connectEngine();

    if (mHelpEngine->setupData()) {
        // Set before the call: an indexingStarted that arrived during it would clear the flag, and
        // setting it afterwards would leave it on for good.
        mIndexingRequested = true;
        mHelpEngine->searchEngine()->reindexDocumentation();
    }
    else
        qWarning() << QStringLiteral("HelpWindow :: Can't setup data %1").arg(collectionFile);
    if (!hasManual())
        showNoManualMessage();
}

// Needs a new engine each time; calling it twice for the same one would run every slot twice per
// signal.
void HelpWindow::connectEngine()
{
    QHelpSearchEngine *searchEngine = mHelpEngine->searchEngine();
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this,
            &HelpWindow::internal_search);
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this,
            &HelpWindow::internal_indexingFinished);
    connect(searchEngine, &QHelpSearchEngine::indexingStarted, this,
            &HelpWindow::internal_indexingStarted);
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this,
            &HelpWindow::internal_searchingFinished);
    connect(searchEngine, &QHelpSearchEngine::searchingStarted, this,
            &HelpWindow::internal_searchingStarted);
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
            &HelpWindow::setSource);
    connect(mHelpEngine->contentWidget(), &QHelpContentWidget::linkActivated, this,
            &HelpWindow::setSource);
    connect(mHelpEngine->contentWidget(), &QHelpContentWidget::pressed, this,
            &HelpWindow::internal_contentWidget_pressed);
    connect(mHelpEngine->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            &HelpWindow::internal_indexWidget_documentActivated);
    connect(mHelpEngine->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            &HelpWindow::internal_indexWidget_documentsActivated);
    connect(mHelpEngine->contentModel(), &QHelpContentModel::contentsCreated, this,
            &HelpWindow::internal_contentsCreated);
}

QWidget *HelpWindow::createContentsTab()
{
    mContentsTab = new QWidget(this);
    QFont font = mContentsTab->font();
    font.setPixelSize(11);
    mContentsTab->setFont(font);
    // Adding the engine's widget to the layout makes the tab its parent, so it is deleted with the
    // tab unless it is moved out first. The same holds for the widgets of the other two tabs.
    tabLayout(mContentsTab)->addWidget(mHelpEngine->contentWidget());
    return mContentsTab;
}

QWidget *HelpWindow::createIndexTab()
{
    mIndexTab = new QWidget(this);
    QVBoxLayout *layout = tabLayout(mIndexTab);
    auto *filterLine = new QLineEdit(mIndexTab);
    layout->addWidget(new QLabel(tr("Look for:"), mIndexTab));
    layout->addWidget(filterLine);
    layout->addWidget(mHelpEngine->indexWidget());
    // The index widget is the context object, so the connection ends with it, and the lambda does
    // not run for a widget that is gone.
    connect(filterLine, &QLineEdit::textChanged, mHelpEngine->indexWidget(),
            [this](const QString &text) { mHelpEngine->indexWidget()->filterIndices(text); });
    return mIndexTab;
}

QWidget *HelpWindow::createSearchTab()
{
    mSearchTab = new QWidget(this);
    QHelpSearchQueryWidget *queryWidget = mHelpEngine->searchEngine()->queryWidget();
    QVBoxLayout *layout = tabLayout(mSearchTab);
    layout->addWidget(queryWidget);
    layout->addWidget(mHelpEngine->searchEngine()->resultWidget());
    // Only the query line and its search button: the history and the
    // advanced search stay out of the narrow tab.
    const QWidget *line = queryWidget->findChild<QLineEdit *>();
    const QWidget *button = queryWidget->findChild<QPushButton *>();
    // The search goes through all levels of children. A child stays if it is the line or the
    // button, if it encloses one of them, as hiding a container hides its contents, or if it lies
    // inside the line.
    for (QWidget *child : queryWidget->findChildren<QWidget *>()) {
        if (child != line && child != button && !contains(child, line)
            && !contains(child, button) && !contains(line, child)) {
            child->hide();
        }
    }
    return mSearchTab;
}

// Works like showHelp, but first switches the toggle to minimal view.
void HelpWindow::showMinimalHelp(const QUrl &url)
{
    if (ui->aToggleView->isChecked())
        ui->aToggleView->activate(QAction::Trigger);
    // Kept even when the page is shown at once, and not cleared later: when the contents are built
    // again, as after a change of filter, internal_contentsCreated returns to this address.
    mPendingUrl = url;
    const bool contentsPending = mHelpEngine
                                 && (mHelpEngine->contentModel()->isCreatingContents()
                                     || (url.isRelative() && homeUrl().isEmpty()));
    if (!contentsPending)
        setSource(url);
}

// For example, with the relative address topic.html right after a collection is opened, homeUrl()
// is empty, so nothing is loaded yet; internal_contentsCreated later finds the address in
// mPendingUrl and calls setSource. Without an engine it goes straight to setSource, which shows
// the message.
void HelpWindow::showHelp(const QUrl &url)
{
    if (!ui->aToggleView->isChecked())
        ui->aToggleView->activate(QAction::Trigger);
    mPendingUrl = url;
    // A relative address needs the home page, which only the contents give;
    // they are built in the background after the engine is set up.
    const bool contentsPending = mHelpEngine
                                 && (mHelpEngine->contentModel()->isCreatingContents()
                                     || (url.isRelative() && homeUrl().isEmpty()));
    if (!contentsPending)
        setSource(url);
}

// A relative address replaces the file name of the home page: with home a/b/index.html, the
// address c.html becomes a/b/c.html. It therefore needs the contents, and callers with a relative
// address have to wait for them.
void HelpWindow::setSource(const QUrl &url)
{
    if (!hasManual()) {
        showNoManualMessage();
        return;
    }
    QUrl target = url;
    if (url.isRelative()) {
        const QString homeFolder = QFileInfo(homeUrl().toString()).path();
        target = QUrl(QStringLiteral("%1/%2").arg(homeFolder, url.toString()));
    }
    ui->hvHelp->setSource(target);
}

void HelpWindow::showHome()
{
    setSource(homeUrl());
}

// Reached in two ways. A click has already changed the action, so the states agree and the rest
// runs. A call from code with another state triggers the action, which calls this method again
// with matching states, so the layout is done once.
void HelpWindow::setFullView(bool fullView)
{
    if (ui->aToggleView->isChecked() != fullView) {
        // The action's own connection comes back here with the new state.
        ui->aToggleView->activate(QAction::Trigger);
        return;
    }
    mFullView = fullView;
    const bool shown = ui->aToggleView->isChecked();
    // These actions keep the visibility they have. aCompile is among them because
    // setHelpSourcesFolder decides whether it is shown, and returning to full view would otherwise
    // show it without a sources folder.
    const QList<QAction *> kept = {ui->aPrevious, ui->aNext, ui->aFind, ui->aToggleView,
                                   ui->aCompile};
    for (QAction *action : ui->toolBar->actions()) {
        if (!kept.contains(action))
            action->setVisible(shown);
    }
    ui->twDocks->setVisible(shown);
    adjustViewSize();
}

// FrameWidth and FrameHeight include the frame, resize does not. With a frame that adds 16 by 39,
// the window is resized to 834 by 501.
void HelpWindow::adjustViewSize()
{
    const int extraWidth = frameGeometry().width() - geometry().width();
    const int extraHeight = frameGeometry().height() - geometry().height();
    const int dockWidth = mFullView ? DockWidth : 0;
    resize(FrameWidth - extraWidth, FrameHeight - extraHeight);
    // The splitter shares out only the width it has, which the window's
    // margins make narrower than the frame: lay it out first so the docks
    // keep their width.
    layout()->activate();
    // The page gets what the docks and the handle leave: with a splitter 828 wide and a handle of
    // 5, full view gives 250 and 573. In minimal view the docks get 0.
    ui->splitter->setSizes(
        {dockWidth, ui->splitter->width() - dockWidth - ui->splitter->handleWidth()});
}

// Runs each time the contents have been built, also after a change of filter. Without a current
// filter it waits, as retranslate has yet to choose one.
void HelpWindow::internal_contentsCreated()
{
    if (!mHelpEngine || mHelpEngine->currentFilter().isEmpty())
        return;
    QHelpContentModel *contents = mHelpEngine->contentModel();
    mHelpEngine->contentWidget()->setExpanded(contents->index(0, 0), true);
    if (mPendingUrl.isEmpty())
        showHome();
    else
        setSource(mPendingUrl);
    // Back should not lead to whatever stood in the view before the contents were ready.
    ui->hvHelp->history()->clear();
}

// For example, "print  page*" becomes "print* page*": the double space adds no empty word, and the
// word with a wildcard is left alone.
void HelpWindow::internal_search()
{
    QHelpSearchEngine *searchEngine = mHelpEngine->searchEngine();
    // Every word is looked for as a prefix unless it holds a wildcard.
    QStringList words =
        searchEngine->queryWidget()->searchInput().split(QRegExp(QStringLiteral("\\s+")),
                                                         Qt::SkipEmptyParts);
    for (QString &word : words) {
        if (!word.contains(QLatin1Char('*')))
            word += QLatin1Char('*');
    }
    // Set before the search starts, so that an end announced early is not overwritten;
    // releaseEngine relies on it.
    mSearchRunning = true;
    searchEngine->search(words.join(QLatin1Char(' ')));
}

void HelpWindow::internal_indexingFinished()
{
    mIndexingRequested = false;
}

// Once started, the indexing can be stopped by cancelIndexing, so releaseEngine no longer needs
// the reaper for it.
void HelpWindow::internal_indexingStarted()
{
    mIndexingRequested = false;
}

void HelpWindow::internal_searchingFinished(int hits)
{
    Q_UNUSED(hits)
    mSearchRunning = false;
    // Override cursors are stacked, so each one set needs exactly one restore. The flag pairs them
    // even if a start or an end is announced twice.
    if (mWaitCursorShown) {
        QApplication::restoreOverrideCursor();
        mWaitCursorShown = false;
    }
}

void HelpWindow::internal_searchingStarted()
{
    if (!mWaitCursorShown) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        mWaitCursorShown = true;
    }
}

void HelpWindow::internal_contentWidget_pressed(const QModelIndex &index)
{
    if (!index.isValid() || !mHelpEngine)
        return;
    const QHelpContentItem *item = mHelpEngine->contentModel()->contentItemAt(index);
    if (item && item->url().isValid())
        setSource(item->url());
}

void HelpWindow::internal_indexWidget_documentActivated(const QHelpLink &document,
                                                        const QString &keyword)
{
    Q_UNUSED(keyword)
    setSource(document.url);
}

// The keyword leads to several pages, so the user picks one. The map is keyed by title, which
// sorts the choices; of two pages with the same title the later one is kept.
void HelpWindow::internal_indexWidget_documentsActivated(const QList<QHelpLink> &documents,
                                                         const QString &keyword)
{
    QMap<QString, QUrl> links;
    for (const QHelpLink &document : documents)
        links.insert(document.title, document.url);
    UITopicChooser chooser(links, keyword, this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    // Accepted with nothing selected: the page stays.
    const QUrl link = chooser.link();
    if (!link.isEmpty())
        setSource(link);
}

void HelpWindow::on_hvHelp_sourceChanged(const QUrl &url)
{
    if (!mHelpEngine)
        return;
    QHelpContentWidget *contentWidget = mHelpEngine->contentWidget();
    const QModelIndex current = contentWidget->currentIndex();
    const QHelpContentItem *item =
        current.isValid() ? mHelpEngine->contentModel()->contentItemAt(current) : nullptr;
    // An entry that already has this address stays current, as a page may be listed more than once
    // and indexOf could name another entry. Changing the current index loads nothing, because only
    // presses and activated links do, so this does not loop.
    if (!item || item->url() != url)
        contentWidget->setCurrentIndex(contentWidget->indexOf(url));
    updateTopicButtons();
}

// Neighbours are entries under the same parent; the topic buttons do not leave a chapter. On row 0
// of 3, previous would be row -1, an invalid index, so its button is off, while next is row 1.
void HelpWindow::updateTopicButtons()
{
    if (!mHelpEngine)
        return;
    QHelpContentModel *contents = mHelpEngine->contentModel();
    const QModelIndex current = mHelpEngine->contentWidget()->currentIndex();
    QModelIndex previous;
    QModelIndex next;
    if (current.isValid()) {
        const QModelIndex parent = contents->parent(current);
        previous = contents->index(current.row() - 1, current.column(), parent);
        next = contents->index(current.row() + 1, current.column(), parent);
    }
    ui->pbPreviousTopic->setEnabled(previous.isValid() && contents->contentItemAt(previous));
    ui->pbNextTopic->setEnabled(next.isValid() && contents->contentItemAt(next));
}

// Searches from the current match to the end of the page, and only on failure again with wrapping.
// After the last match the first try fails, the second finds the first match, and lFind tells the
// user that the search wrapped. An empty text only clears the highlights and returns false.
bool HelpWindow::findInWebPage(const QString &ttf, bool forward)
{
    bool found = false;
    const QWebPage::FindFlags caseFlag = ui->cbFindCaseSensitive->isChecked()
                                             ? QWebPage::FindCaseSensitively
                                             : QWebPage::FindFlags();
    if (!ttf.isEmpty()) {
        QWebPage::FindFlags flags = caseFlag;
        if (!forward)
            flags |= QWebPage::FindBackward;
        found = ui->hvHelp->findText(ttf, flags);
        ui->lFind->hide();
        if (!found) {
            flags |= QWebPage::FindWrapsAroundDocument;
            found = ui->hvHelp->findText(ttf, flags);
            if (found)
                ui->lFind->show();
        }
    }
    const QWebPage::FindFlags highlight = QWebPage::HighlightAllOccurrences | caseFlag;
    // Highlights add up from call to call, so an empty text with the same flag clears the old ones
    // before the new text is marked.
    ui->hvHelp->findText(QString(), highlight);
    ui->hvHelp->findText(ttf, highlight);
    return found;
}

void HelpWindow::findNext()
{
    find(ui->leFind->text(), true);
}

void HelpWindow::findPrevious()
{
    find(ui->leFind->text(), false);
}

void HelpWindow::findCurrentText(const QString &text)
{
    find(text, true);
}

// Typing, Enter and both find buttons end here, so the line's colour always shows the result of
// the latest search.
void HelpWindow::find(const QString &text, bool forward)
{
    const bool found = findInWebPage(text, forward);
    QPalette palette = ui->leFind->palette();
    palette.setBrush(QPalette::Active, QPalette::Base,
                     QBrush(found ? QColor(Qt::white) : QColor(255, 102, 102)));
    if (!ui->wFind->isVisible())
        ui->wFind->show();
    ui->leFind->setPalette(palette);
}

void HelpWindow::on_aPrint_triggered()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowFlags(Qt::Sheet);
    dialog.setWindowTitle(tr("Print Document"));
    // Selection is offered only when there is something selected to print.
    if (!ui->hvHelp->page()->selectedText().isEmpty())
        dialog.addEnabledOption(QAbstractPrintDialog::PrintSelection);
    dialog.addEnabledOption(QAbstractPrintDialog::PrintPageRange);
    dialog.addEnabledOption(QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() == QDialog::Accepted)
        ui->hvHelp->print(&printer);
}

void HelpWindow::on_aCompile_triggered()
{
    // The sources folder also serves as the build folder, the second argument.
    const HelpManualCompilation compilation(mHelpSourcesFolder, mHelpSourcesFolder,
                                            helpToolPath(QStringLiteral("qhelpgenerator")),
                                            helpToolPath(QStringLiteral("qcollectiongenerator")));
    if (!compilation.compile(LanguageSupport::availableLanguages())
        || !compilation.install(mGeneratedHelpFolder))
        return;
    // Reached only when compiling and installing both succeeded; otherwise the collection that is
    // open stays in use.
    setCollectionFile(QStringLiteral("%1/manual.qhc").arg(mGeneratedHelpFolder));
}

QString HelpWindow::helpToolPath(const QString &name) const
{
    // Nothing puts a slash between folder and "bin/", so mHelpSourcesFolder has to end with one:
    // /h/ and tool t give /h/bin/t.
    const QString own = mHelpSourcesFolder + QStringLiteral("bin/") + name;
    if (QFileInfo(own).isExecutable())
        return own;
    return QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1Char('/') + name;
}

void HelpWindow::on_aFind_triggered()
{
    ui->wFind->show();
    ui->leFind->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::on_pbPreviousTopic_clicked()
{
    goToNeighbourTopic(-1);
}

void HelpWindow::on_pbNextTopic_clicked()
{
    goToNeighbourTopic(1);
}

// An offset past either end gives an invalid index and nothing happens, and so does an entry
// without a page.
void HelpWindow::goToNeighbourTopic(int rowOffset)
{
    if (!mHelpEngine)
        return;
    QHelpContentModel *contents = mHelpEngine->contentModel();
    QHelpContentWidget *contentWidget = mHelpEngine->contentWidget();
    const QModelIndex current = contentWidget->currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex target =
        contents->index(current.row() + rowOffset, current.column(), contents->parent(current));
    const QHelpContentItem *item = target.isValid() ? contents->contentItemAt(target) : nullptr;
    if (!item || !item->url().isValid())
        return;
    // Selected before the page is loaded, so that on_hvHelp_sourceChanged finds the right entry
    // already current.
    contentWidget->setCurrentIndex(target);
    setSource(item->url());
}

// The web view clears the script objects for each new page, so the bridge has to be added again
// every time.
void HelpWindow::javaScriptWindowObjectCleared()
{
    // A page script may have deleted the bridge (every object offers
    // deleteLater to scripts).
    if (!mScriptBridge)
        mScriptBridge = new HelpWindowScriptBridge(this);
    ui->hvHelp->page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("helpWindow"),
                                                                 mScriptBridge);
}

// Starts from the page in view, not from the entry selected in the contents. A page at the top
// level, or one not listed, gives an invalid index. Callers make sure that there is an engine.
QModelIndex HelpWindow::parentEntryOfShownPage() const
{
    const QModelIndex entry = mHelpEngine->contentWidget()->indexOf(ui->hvHelp->url());
    return entry.isValid() ? entry.parent() : QModelIndex();
}

bool HelpWindow::hasParentNode()
{
    if (!mHelpEngine)
        return false;
    const QModelIndex parent = parentEntryOfShownPage();
    const QHelpContentItem *item =
        parent.isValid() ? mHelpEngine->contentModel()->contentItemAt(parent) : nullptr;
    return item && item->url().isValid();
}

void HelpWindow::goToParentNode()
{
    if (!mHelpEngine)
        return;
    const QModelIndex parent = parentEntryOfShownPage();
    const QHelpContentItem *item =
        parent.isValid() ? mHelpEngine->contentModel()->contentItemAt(parent) : nullptr;
    if (item)
        setSource(item->url());
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // Sent before the window appears, so listeners can still restore its state; the argument is
    // true only the first time.
    emit aboutToShow(mFirstShow);
    mFirstShow = false;
    QDialog::showEvent(event);
    // Never an empty pane: once the contents exist, the page asked for or
    // the home page.
    if (ui->hvHelp->url().isEmpty() && mHelpEngine
        && !mHelpEngine->contentModel()->isCreatingContents() && !homeUrl().isEmpty()) {
        if (mPendingUrl.isEmpty())
            showHome();
        else
            setSource(mPendingUrl);
    }
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    emit aboutToHide();
    QDialog::hideEvent(event);
}

void HelpWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// With language de and the filters "A en" and "A fr", "A de" is missing and "A en" is taken. If
// English is missing too, the first filter is used, and value(0) gives an empty name when there
// are no filters at all.
void HelpWindow::retranslate()
{
    const QStringList filters = customFilters();
    QString filter = filterName(LanguageSupport::currentLanguage());
    if (!filters.contains(filter))
        filter = filterName(QStringLiteral("en"));
    if (!filters.contains(filter))
        filter = filters.value(0);
    ui->retranslateUi(this);
    ui->twDocks->setTabText(0, tr("Summary"));
    ui->twDocks->setTabText(1, tr("Index"));
    ui->twDocks->setTabText(2, tr("Search"));
    // Switching the filter gives the contents of the new language, after which
    // internal_contentsCreated shows a page again.
    setCurrentFilter(filter);
}
