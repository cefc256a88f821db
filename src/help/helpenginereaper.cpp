#include "help/helpenginereaper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int longestWaitMs = 5000;
} // namespace

HelpEngineReaper::HelpEngineReaper(QHelpEngine *engine, bool indexingRequested, bool searchRunning,
                                   const QList<QWidget *> &engineWidgets)
    : QObject(QCoreApplication::instance())
    , mEngine(engine)
    , mIndexingRequested(indexingRequested)
    , mSearchRunning(searchRunning)
{
    mEngine->setParent(this);
    // The widgets leave the window that showed them: deleting the search
    // result widget deletes the search engine too.
    for (QWidget *widget : engineWidgets) {
        if (!widget)
            continue;
        widget->hide();
        widget->setParent(nullptr);
        mEngineWidgets << widget;
    }
    QHelpSearchEngine *searchEngine = mEngine->searchEngine();
    connect(searchEngine, &QHelpSearchEngine::indexingStarted, this, [this] {
        mIndexingRequested = false;
        settleWhenIdle();
    });
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this, [this] {
        mSearchRunning = false;
        settleWhenIdle();
    });
    QTimer::singleShot(longestWaitMs, this, [this] {
        mIndexingRequested = false;
        mSearchRunning = false;
        settleWhenIdle();
    });
}

HelpEngineReaper::~HelpEngineReaper()
{
    // Widgets cannot outlive the application object's teardown, which
    // deletes this reaper when the program ends before the engine settled:
    // they are left to the process's end then.
    if (!QCoreApplication::closingDown()) {
        for (const QPointer<QWidget> &widget : qAsConst(mEngineWidgets))
            delete widget.data();
    }
    // The engine goes with this object, as its child.
}

void HelpEngineReaper::settleAll(int timeoutMs)
{
    const auto reapers = [] {
        return QCoreApplication::instance()->findChildren<HelpEngineReaper *>(
            QString(), Qt::FindDirectChildrenOnly);
    };
    for (HelpEngineReaper *reaper : reapers()) {
        reaper->mEngine->searchEngine()->cancelSearching();
        reaper->mEngine->searchEngine()->cancelIndexing();
    }
    // The engines report on the event loop, which no longer runs by itself.
    QElapsedTimer clock;
    clock.start();
    while (!reapers().isEmpty() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (HelpEngineReaper *reaper : reapers())
        delete reaper;
}

void HelpEngineReaper::settleWhenIdle()
{
    if (mIndexingRequested || mSearchRunning)
        return;
    mEngine->searchEngine()->cancelIndexing();
    deleteLater();
}
