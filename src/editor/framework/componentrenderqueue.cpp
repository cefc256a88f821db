#include "editor/framework/componentrenderqueue.h"

#include "editor/framework/componentrenderpage.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QWebSettings>

#include <algorithm>

namespace {

// Pages left to finish a slow load, beyond which requests wait for one.
constexpr int MaxSlowPages = 8;
// Milliseconds of loading in one turn of the event loop: half a frame.
constexpr int TurnTime = 8;

} // namespace

ComponentRenderQueue::ComponentRenderQueue(int pageCount, QObject *parent)
    : QObject(parent)
    , mPageCount(std::max(pageCount, 1))
{
    mDispatchTimer.setInterval(0);
    mDispatchTimer.setSingleShot(true);
    connect(&mDispatchTimer, &QTimer::timeout, this, &ComponentRenderQueue::dispatch);
    mSlowLoadTimer.setInterval(SlowLoadTime);
    mSlowLoadTimer.setSingleShot(true);
    connect(&mSlowLoadTimer, &QTimer::timeout, this, &ComponentRenderQueue::setSlowLoadsAside);
    mHoldTimer.setInterval(HoldTime);
    mHoldTimer.setSingleShot(true);
    connect(&mHoldTimer, &QTimer::timeout, this, [this] {
        if (!mWaiting.empty())
            scheduleDispatch();
    });
}

ComponentRenderQueue::~ComponentRenderQueue()
{
    // A page deleted with its load running reports its end: not to this
    // queue any more.
    for (const std::unique_ptr<Slot> &slot : mSlots)
        slot->page->disconnect(this);
}

void ComponentRenderQueue::setVisibleArea(const std::function<QRectF()> &visibleArea)
{
    mVisibleArea = visibleArea;
    mOrderDirty = true;
}

void ComponentRenderQueue::request(const Request &request)
{
    const QObject *owner = request.owner.data();
    if (!owner)
        return;
    const auto waiting = mWaitingIndex.constFind(owner);
    if (waiting != mWaitingIndex.constEnd()) {
        // One request per component: the newer one takes the older's place.
        **waiting = request;
    } else {
        mWaitingIndex.insert(owner, mWaiting.insert(mWaiting.end(), request));
    }
    mOrderDirty = true;
    scheduleDispatch();
}

void ComponentRenderQueue::withdraw(const QObject *owner)
{
    if (const auto waiting = mWaitingIndex.find(owner); waiting != mWaitingIndex.end()) {
        mWaiting.erase(*waiting);
        mWaitingIndex.erase(waiting);
    }
}

void ComponentRenderQueue::cancel(const QObject *owner)
{
    withdraw(owner);
    for (const std::unique_ptr<Slot> &slot : mSlots) {
        if (slot->request.owner == owner) {
            slot->request = Request();
            slot->page->release();
        }
    }
}

bool ComponentRenderQueue::isPending(const QObject *owner) const
{
    return owner && (mWaitingIndex.contains(owner) || loadingSlotOf(owner));
}

QWebPage *ComponentRenderQueue::pageShowing(const QObject *owner) const
{
    for (const std::unique_ptr<Slot> &slot : mSlots) {
        if (owner && slot->request.owner == owner && !slot->page->isLoading())
            return slot->page->webPage();
    }
    return nullptr;
}

int ComponentRenderQueue::pagesMade() const
{
    return int(mSlots.size());
}

void ComponentRenderQueue::holdHiddenLoads()
{
    mHoldTimer.start();
}

void ComponentRenderQueue::scheduleDispatch()
{
    if (!mDispatchTimer.isActive())
        mDispatchTimer.start();
}

void ComponentRenderQueue::orderWaiting()
{
    const QRectF visible = mVisibleArea ? mVisibleArea() : QRectF();
    if (!mOrderDirty && visible == mOrderedFor)
        return;
    mOrderDirty = false;
    mOrderedFor = visible;
    if (visible.isNull())
        return;
    // A stable partition; moving list nodes keeps the index's iterators.
    auto insertAt = mWaiting.begin();
    for (auto it = mWaiting.begin(); it != mWaiting.end();) {
        const auto next = std::next(it);
        if (it->owner && it->area && it->area().intersects(visible)) {
            if (it == insertAt)
                ++insertAt;
            else
                mWaiting.splice(insertAt, mWaiting, it);
        }
        it = next;
    }
}

std::optional<ComponentRenderQueue::Request> ComponentRenderQueue::takeNextWaiting(bool visibleOnly)
{
    for (auto it = mWaiting.begin(); it != mWaiting.end();) {
        if (!it->owner) {
            // Its owner went without cancelling.
            mWaitingIndex.remove(mWaitingIndex.key(it));
            it = mWaiting.erase(it);
            continue;
        }
        if (visibleOnly && (mOrderedFor.isNull() || !it->area || !it->area().intersects(mOrderedFor)))
            return std::nullopt;
        // A component's next load waits for the end of its running one,
        // unless that one was left to a page of its own: it may hang, and
        // what it would bring is older.
        if (Slot *running = loadingSlotOf(it->owner)) {
            if (!running->setAside) {
                ++it;
                continue;
            }
            dropSlot(running);
        }
        Request next = std::move(*it);
        mWaitingIndex.remove(next.owner.data());
        mWaiting.erase(it);
        return next;
    }
    return std::nullopt;
}

ComponentRenderQueue::Slot *ComponentRenderQueue::freeSlot()
{
    int pooled = 0;
    for (const std::unique_ptr<Slot> &slot : mSlots) {
        if (slot->setAside)
            continue;
        ++pooled;
        if (!slot->page->isLoading())
            return slot.get();
    }
    if (pooled >= mPageCount)
        return nullptr;
    auto slot = std::make_unique<Slot>();
    slot->page = new ComponentRenderPage(this);
    ComponentRenderPage *page = slot->page;
    connect(page, &ComponentRenderPage::rendered, this,
            [this, page](const QPixmap &rendering, const QPoint &at, bool loaded) {
                onRendered(page, rendering, at, loaded);
            });
    mSlots.push_back(std::move(slot));
    return mSlots.back().get();
}

ComponentRenderQueue::Slot *ComponentRenderQueue::slotOf(const ComponentRenderPage *page) const
{
    for (const std::unique_ptr<Slot> &slot : mSlots) {
        if (slot->page == page)
            return slot.get();
    }
    return nullptr;
}

ComponentRenderQueue::Slot *ComponentRenderQueue::loadingSlotOf(const QObject *owner) const
{
    for (const std::unique_ptr<Slot> &slot : mSlots) {
        if (slot->request.owner == owner && slot->page->isLoading())
            return slot.get();
    }
    return nullptr;
}

bool ComponentRenderQueue::anyPageLoading() const
{
    // A slow load set aside may never end; it holds nothing back.
    return std::any_of(mSlots.begin(), mSlots.end(), [](const std::unique_ptr<Slot> &slot) {
        return !slot->setAside && slot->page->isLoading();
    });
}

void ComponentRenderQueue::dispatch()
{
    orderWaiting();
    // A small document loads at once, within the page's call: the loads of
    // one turn of the event loop are bounded, so that the view paints and
    // the user's input is handled between them.
    QElapsedTimer turn;
    turn.start();
    while (!mWaiting.empty()) {
        if (turn.elapsed() >= TurnTime) {
            scheduleDispatch();
            break;
        }
        Slot *slot = freeSlot();
        if (!slot)
            break;
        // The engine's caches are emptied only while no page loads: a page
        // loading then could lose its style sheet or script half way and
        // show its component without them. The loads waiting follow once
        // the loading pages end (each end dispatches again).
        if (mLoadsSinceCollection >= LoadsBetweenCollections) {
            if (anyPageLoading())
                break;
            mLoadsSinceCollection = 0;
            QWebSettings::clearMemoryCaches();
        }
        std::optional<Request> next = takeNextWaiting(mHoldTimer.isActive());
        if (!next)
            break;
        std::optional<Load> load = next->load ? next->load() : std::nullopt;
        // The owner may have gone or asked again while telling its load.
        if (!load || !load->viewport.isValid() || !next->owner)
            continue;
        // The page's former document is nobody's any more.
        for (const std::unique_ptr<Slot> &other : mSlots) {
            if (other.get() != slot && other->request.owner == next->owner && !other->page->isLoading()) {
                other->request = Request();
                other->page->release();
            }
        }
        slot->request = std::move(*next);
        ++mLoadsSinceCollection;
        slot->page->load(load->document, load->base, load->viewport);
    }
    if (!mWaiting.empty() && !mSlowLoadTimer.isActive())
        mSlowLoadTimer.start();
}

void ComponentRenderQueue::onRendered(ComponentRenderPage *page, const QPixmap &rendering,
                                      const QPoint &at, bool loaded)
{
    Slot *slot = slotOf(page);
    if (!slot)
        return;
    // What the owner does with it may cancel or ask again: the slot is
    // looked up anew afterwards.
    const Request request = slot->request;
    if (request.owner && request.deliver)
        request.deliver(rendering, at, loaded);
    if (!loaded)
        return;
    slot = slotOf(page);
    if (slot && slot->setAside)
        dropSlot(slot);
    scheduleDispatch();
}

void ComponentRenderQueue::setSlowLoadsAside()
{
    int slow = 0;
    for (const std::unique_ptr<Slot> &slot : mSlots)
        slow += slot->setAside ? 1 : 0;
    bool more = false;
    for (const std::unique_ptr<Slot> &slot : mSlots) {
        if (slot->setAside || !slot->page->isLoading())
            continue;
        if (slot->page->loadingTime() >= SlowLoadTime && slow < MaxSlowPages) {
            slot->setAside = true;
            ++slow;
        } else {
            more = true;
        }
    }
    dispatch();
    if (more && !mWaiting.empty() && !mSlowLoadTimer.isActive())
        mSlowLoadTimer.start();
}

void ComponentRenderQueue::dropSlot(Slot *slot)
{
    const auto found = std::find_if(mSlots.begin(), mSlots.end(),
                                    [slot](const std::unique_ptr<Slot> &held) { return held.get() == slot; });
    if (found == mSlots.end())
        return;
    // The page may be inside its own signal.
    (*found)->page->disconnect(this);
    (*found)->page->deleteLater();
    mSlots.erase(found);
}
