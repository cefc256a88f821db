/*
 * Gives a web view a page and network manager of the help's own, and turns the events of view and
 * page into the viewer's signals. Addresses enter through setSource(), which tidies and checks
 * them before loading. The zoom slots all end in applyZoom(), which limits the factor, keeps it
 * and hands it to the view.
 */
#include "help/helpviewer.h"

#include "help/webviewprotocolhandler.h"

#include <QAction>
#include <QDebug>
#include <QHelpEngine>
#include <QWebFrame>

namespace {

// Below this the text would vanish or turn over.
constexpr qreal MinimumTextSizeMultiplier = 0.1;

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWebView(parent)
{
    setAcceptDrops(false);
    // The manager must be installed on the page it serves.
    setPage(new WebViewProtocolHandler::Page(this));
    page()->setNetworkAccessManager(new WebViewProtocolHandler::NetworkAccessManager(this));

    pageAction(QWebPage::OpenLinkInNewWindow)->setVisible(false);
    pageAction(QWebPage::DownloadLinkToDisk)->setVisible(false);
    pageAction(QWebPage::DownloadImageToDisk)->setVisible(false);
    pageAction(QWebPage::OpenImageInNewWindow)->setVisible(false);

    // The actions belong to the current page, so these connections must follow setPage(); made
    // earlier, they would watch the actions of the replaced page.
    connect(pageAction(QWebPage::Copy), &QAction::changed, this, &HelpViewer::actionChanged);
    connect(pageAction(QWebPage::Back), &QAction::changed, this, &HelpViewer::actionChanged);
    connect(pageAction(QWebPage::Forward), &QAction::changed, this, &HelpViewer::actionChanged);
    connect(page(), &QWebPage::linkHovered, this, &HelpViewer::highlighted);
    connect(this, &QWebView::urlChanged, this, &HelpViewer::sourceChanged);
    connect(this, &QWebView::loadStarted, this, &HelpViewer::setLoadStarted);
    connect(this, &QWebView::loadFinished, this, &HelpViewer::setLoadFinished);
    connect(page(), &QWebPage::printRequested, this, &HelpViewer::printRequested);

    resetZoom();
}

HelpViewer::~HelpViewer()
{
    // The web view deletes its page after this destructor, and the page ends
    // a load still under way then: its signals must no longer reach this
    // viewer, which is gone by that time.
    disconnect(page(), nullptr, this, nullptr);
    for (QWebPage::WebAction action : {QWebPage::Copy, QWebPage::Back, QWebPage::Forward})
        disconnect(pageAction(action), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

void HelpViewer::setHelpEngine(QHelpEngine *engine)
{
    WebViewProtocolHandler::registerHelpEngine(engine);
}

void HelpViewer::setSource(const QUrl &name)
{
    QString text = name.toString().trimmed();
    QUrl target = name;
    // A bare "#" at the end is dropped: "intro.html#" loads "intro.html", while "intro.html#setup"
    // keeps its anchor. Without a trailing "#" the loop never runs and name is loaded as given,
    // since the trimming touches only text.
    while (text.endsWith(QLatin1Char('#'))) {
        text.chop(1);
        target = QUrl(text);
    }
    if (!target.isValid()) {
        qWarning("Url is invalid: %s", target.toString().toLocal8Bit().constData());
        return;
    }
    setUrl(target);
}

void HelpViewer::resetZoom()
{
    applyZoom(1.0);
}

void HelpViewer::zoomIn(qreal range)
{
    applyZoom(mTextSizeMultiplier + range);
}

void HelpViewer::zoomOut(qreal range)
{
    applyZoom(mTextSizeMultiplier - range);
}

void HelpViewer::applyZoom(qreal multiplier)
{
    // The limited value is what gets stored: zooming out by 0.1 from 0.15 gives 0.1, not 0.05, and
    // the next zoomIn() starts from there.
    mTextSizeMultiplier = qMax(multiplier, MinimumTextSizeMultiplier);
    setTextSizeMultiplier(mTextSizeMultiplier);
}

void HelpViewer::actionChanged()
{
    // Null when the slot is called directly instead of by a signal; there is no action to report
    // then.
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    if (action == pageAction(QWebPage::Copy))
        emit copyAvailable(action->isEnabled());
    else if (action == pageAction(QWebPage::Back))
        emit backwardAvailable(action->isEnabled());
    else if (action == pageAction(QWebPage::Forward))
        emit forwardAvailable(action->isEnabled());
}

void HelpViewer::setLoadStarted()
{
}

void HelpViewer::setLoadFinished(bool ok)
{
    // The address is reported after a failed load too, and in addition to the report that
    // urlChanged makes.
    Q_UNUSED(ok)
    emit sourceChanged(url());
}
