#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

class ComponentRenderPage;
class QPixmap;
class QPoint;
class QWebPage;

// Renders the components of a page view through a few shared off-screen web
// pages, so that a component costs its rendering and not a web page of its
// own. A component asks for a rendering; the queue asks it for its document
// when a page takes its turn, so that what it loads is always its latest
// state, however often it asked meanwhile. Components in the visible part of
// the view go first. A component asking again while its request waits keeps
// one request; while its load runs, the new request waits for its end. The
// results of a request cancelled, or of a component gone, are dropped.
//
// A load that takes long (a framed address far away) is left to finish on a
// page of its own and the queue goes on with a new page, so that one slow
// component never holds up the others.
class ComponentRenderQueue : public QObject
{
    Q_OBJECT

public:
    // What a page loads for a component.
    struct Load
    {
        QString document;
        // Where the document's relative addresses lead.
        QUrl base;
        QSize viewport;
    };

    // One component asking for a rendering; the functions are called only
    // while the owner lives.
    struct Request
    {
        QPointer<QObject> owner;
        // Where the component stands in the scene the visible area is in; a
        // null rectangle when it is not shown.
        std::function<QRectF()> area;
        // What to load now; nothing when the component needs no load any
        // more.
        std::function<std::optional<Load>()> load;
        // The part of the viewport the document paints, at its place in the
        // viewport (null when it paints nothing); loaded: the load has
        // finished, otherwise the loaded document repainted itself since.
        std::function<void(const QPixmap &rendering, const QPoint &at, bool loaded)> deliver;
    };

    // At most pageCount pages load at once (slow loads aside); pages are made
    // when first needed.
    explicit ComponentRenderQueue(int pageCount, QObject *parent = nullptr);
    ~ComponentRenderQueue() override;

    // The part of the scene the user sees; without it, requests are served
    // in their order.
    void setVisibleArea(const std::function<QRectF()> &visibleArea);
    // Loads start once the event that made the request has been handled.
    void request(const Request &request);
    // Forgets the owner's waiting request and drops the results of its
    // running load.
    void cancel(const QObject *owner);
    // Forgets the owner's waiting request only: its running load still
    // brings its rendering.
    void withdraw(const QObject *owner);
    // The owner's request waits or its load runs.
    bool isPending(const QObject *owner) const;
    // The page that shows the owner's last loaded document, until it loads
    // another; null meanwhile.
    QWebPage *pageShowing(const QObject *owner) const;
    // The pages made so far, slow ones included.
    int pagesMade() const;
    // A step of the user's changed what the view shows: for HoldTime, only
    // components in the visible area start loading, so that the frames of
    // the user's steps are not held up by loads of components out of sight.
    void holdHiddenLoads();

    // A load running this long is left to finish on a page of its own.
    static constexpr int SlowLoadTime = 1500;
    // Loads after which what the finished ones left to the web engine (the
    // documents, their scripts' objects and compiled code) is collected:
    // the engine collects by time, and the loads of a large page opening
    // would otherwise pile up their remains until its end.
    static constexpr int LoadsBetweenCollections = 64;
    // Milliseconds after a step during which hidden components wait: a
    // few frames, as long as keys repeat.
    static constexpr int HoldTime = 50;

private:
    struct Slot
    {
        ComponentRenderPage *page = nullptr;
        // Whom the page's renderings go to; null once cancelled.
        Request request;
        bool setAside = false;
    };
    using Waiting = std::list<Request>;

    void scheduleDispatch();
    void dispatch();
    // Puts the waiting requests in the visible area first, each part in
    // the order of the requests.
    void orderWaiting();
    // visibleOnly: only a request of a component in the visible area,
    // with which the ordered waiting requests start.
    std::optional<Request> takeNextWaiting(bool visibleOnly);
    Slot *freeSlot();
    Slot *slotOf(const ComponentRenderPage *page) const;
    Slot *loadingSlotOf(const QObject *owner) const;
    // Whether a page loads that was not set aside as slow.
    bool anyPageLoading() const;
    void onRendered(ComponentRenderPage *page, const QPixmap &rendering, const QPoint &at,
                    bool loaded);
    void setSlowLoadsAside();
    void dropSlot(Slot *slot);

    const int mPageCount;
    std::function<QRectF()> mVisibleArea;
    Waiting mWaiting;
    QHash<const QObject *, Waiting::iterator> mWaitingIndex;
    bool mOrderDirty = false;
    QRectF mOrderedFor;
    std::vector<std::unique_ptr<Slot>> mSlots;
    QTimer mDispatchTimer;
    QTimer mSlowLoadTimer;
    QTimer mHoldTimer;
    int mLoadsSinceCollection = 0;
};
