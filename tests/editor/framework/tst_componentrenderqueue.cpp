/*
 * Runs ComponentRenderQueue on small real documents and checks which loads it starts, in what
 * order, and what pictures come back. An Asker plays the component: its request gives the queue
 * callbacks for its area, its load and the delivery, and it counts the calls and keeps the last
 * picture for the colour checks. The queue works from the event loop, so the tests make their
 * requests first and then wait with QTRY_COMPARE. Where a load has to stay running, a local server
 * holds back the answer to a frame, and destroying that server ends the load.
 */
#include "support/imageprobe.h"
#include "support/localhttpserver.h"
#include "support/testprogram.h"

#include "editor/framework/componentrenderqueue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A document of a box of colour filling a viewport of 40 x 30.
ComponentRenderQueue::Load box(const QString &colour, const QString &more = QString())
{
    ComponentRenderQueue::Load load;
    // The box fills the viewport and the body has no margin, so a complete rendering has its
    // colour in the whole of (0, 0, 40, 30), and what more adds lies below the visible part. Both
    // texts go in with one arg call, so a percent sign followed by a digit inside them is not
    // replaced in turn.
    load.document = QStringLiteral("<html><body style='margin:0'><div style='width:40px;height:30px;"
                                   "background:%1'></div>%2</body></html>")
                        .arg(colour, more);
    load.viewport = QSize(40, 30);
    return load;
}

// One component asking for renderings: it counts the loads asked of it and
// keeps what it was handed.
class Asker : public QObject
{
public:
    explicit Asker(const QString &name, const QRectF &area = QRectF())
        : name(name)
        , area(area)
    {
    }

    // The callbacks keep the bare address of the asker and of order, so both must live for as long
    // as the queue may call. Naming the asker as owner lets the queue notice when it is gone; the
    // tests declare the queue first, so askers are destroyed before it.
    ComponentRenderQueue::Request request(const ComponentRenderQueue::Load &load,
                                          QStringList *order = nullptr)
    {
        ComponentRenderQueue::Request request;
        request.owner = this;
        // Reads the area at each call, so the queue gets the present place and not the one at the
        // time of the request.
        request.area = [this] { return area; };
        request.load = [this, load, order]() -> std::optional<ComponentRenderQueue::Load> {
            // Counted when the queue calls, not when the request is made, so loads tells how many
            // loads were really started. The name goes into order at the same moment.
            ++loads;
            if (order)
                order->append(name);
            return load;
        };
        request.deliver = [this](const QPixmap &rendering, const QPoint &at, bool loaded) {
            // A rendering may be just the painted part of the document, with its place given in
            // at. Drawing it there on an empty image of the viewport's size brings it back to
            // document coordinates, which the colour checks use.
            last = QImage(40, 30, QImage::Format_ARGB32);
            last.fill(Qt::transparent);
            QPainter painter(&last);
            painter.drawPixmap(at, rendering);
            painter.end();
            (loaded ? finished : repainted) += 1;
        };
        return request;
    }

    QString name;
    QRectF area;
    int loads = 0;
    int finished = 0;
    // Counts the deliveries with loaded false, which come when a document changes after its load;
    // finished counts those with loaded true.
    int repainted = 0;
    QImage last;
};

class tst_ComponentRenderQueue : public QObject
{
    Q_OBJECT

private:
    // A document whose frame never gets its answer until the server goes.
    ComponentRenderQueue::Load hanging(LocalHttpServer &server)
    {
        LocalHttpServer::Response held;
        held.hold = true;
        server.route("/held", held);
        // A page's load ends only when its frames have ended theirs, so holding the frame's answer
        // keeps the whole load running.
        return box(QStringLiteral("rgb(0,0,255)"),
                   QStringLiteral("<iframe src='%1'></iframe>").arg(server.url("/held").toString()));
    }

private slots:
    // Many more loads than the web engine's remains are collected after,
    // on two pages: every component still shows what its document's own
    // style sheet and script make of it, also those whose load ran while
    // the engine collected.
    void collectingBetweenLoadsKeepsEveryRendering()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile sheet(folder.filePath(QStringLiteral("look.css")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("#b { width: 40px; height: 20px; background: rgb(0,255,0); }");
        sheet.close();
        QFile script(folder.filePath(QStringLiteral("look.js")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The border is added to the height of 20 the style sheet sets: the rows 0 to 9 are blue
        // from the script and the rows 10 to 29 green from the sheet. A lost file therefore shows
        // in one of the two extents.
        script.write("document.getElementById('b').style.borderTop = '10px solid rgb(0,0,255)';");
        script.close();
        ComponentRenderQueue::Load load;
        load.document = QStringLiteral("<html><head><link rel='stylesheet' href='look.css'></head>"
                                       "<body style='margin:0'><div id='b'></div>"
                                       "<script src='look.js'></script></body></html>");
        // The slash at the end matters: without it look.css would be looked for beside the folder
        // instead of inside it.
        load.base = QUrl::fromLocalFile(folder.path() + QLatin1Char('/'));
        load.viewport = QSize(40, 30);

        ComponentRenderQueue queue(2);
        // Two full intervals between collections, and 10 more so that loads still follow the
        // second one.
        const int count = 2 * ComponentRenderQueue::LoadsBetweenCollections + 10;
        // Held by pointer because a QObject can be neither copied nor moved when the vector grows,
        // and because the callbacks rely on the asker's address.
        std::vector<std::unique_ptr<Asker>> askers;
        for (int i = 0; i < count; ++i) {
            askers.push_back(std::make_unique<Asker>(QString::number(i)));
            queue.request(askers.back()->request(load));
        }
        for (const std::unique_ptr<Asker> &asker : askers) {
            QTRY_COMPARE(asker->finished, 1);
            QCOMPARE(colourExtent(asker->last, QColor(0, 0, 255)), QRect(0, 0, 40, 10));
            QCOMPARE(colourExtent(asker->last, QColor(0, 255, 0)), QRect(0, 10, 40, 20));
        }
    }

    void visibleRequestsLoadFirst()
    {
        // With a single page the loads run one after another, so the order of the load calls is
        // the queue's own choice.
        ComponentRenderQueue queue(1);
        queue.setVisibleArea([] { return QRectF(0, 0, 100, 100); });
        QStringList order;
        Asker below(QStringLiteral("below"), QRectF(0, 500, 40, 30));
        Asker shown(QStringLiteral("shown"), QRectF(10, 10, 40, 30));
        Asker hidden(QStringLiteral("hidden"));
        // Reaches from (90, 90) to (130, 120) and shares only a corner of 10 x 10 with the visible
        // area. Being partly in sight is enough to go before the hidden ones.
        Asker edge(QStringLiteral("edge"), QRectF(90, 90, 40, 30));
        for (Asker *asker : {&below, &shown, &hidden, &edge})
            queue.request(asker->request(box(QStringLiteral("red")), &order));
        QTRY_COMPARE(order.size(), 4);
        QCOMPARE(order, (QStringList{"shown", "edge", "below", "hidden"}));
        // Four started loads do not mean that the last has ended, so its delivery is waited for
        // separately.
        QTRY_COMPARE(hidden.finished, 1);
        QCOMPARE(colourExtent(hidden.last, QColor(255, 0, 0)), QRect(0, 0, 40, 30));
    }

    // After a step of the user's, a component out of sight starts loading
    // only once the hold has passed, and then shows its document.
    void hiddenComponentWaitsAfterAStep()
    {
        ComponentRenderQueue queue(1);
        queue.setVisibleArea([] { return QRectF(0, 0, 100, 100); });
        QStringList order;
        Asker below(QStringLiteral("below"), QRectF(0, 500, 40, 30));
        Asker shown(QStringLiteral("shown"), QRectF(10, 10, 40, 30));
        QElapsedTimer sinceStep;
        qint64 belowStarted = -1;
        ComponentRenderQueue::Request hidden = below.request(box(QStringLiteral("red")), &order);
        // Wraps the asker's load to note when it starts. The capture copies the old function
        // before the assignment replaces it, so the wrapper calls the asker's load and not itself.
        hidden.load = [&belowStarted, &sinceStep, load = hidden.load] {
            belowStarted = sinceStep.elapsed();
            return load();
        };
        queue.request(hidden);
        queue.request(shown.request(box(QStringLiteral("red")), &order));
        // Started before the hold, so the measured time includes the whole of it and cannot come
        // out short because the clock began late.
        sinceStep.start();
        queue.holdHiddenLoads();
        QTRY_COMPARE(below.finished, 1);
        QCOMPARE(order, (QStringList{"shown", "below"}));
        // Timers may fire a little early.
        QVERIFY2(belowStarted >= ComponentRenderQueue::HoldTime * 9 / 10,
                 qPrintable(QString::number(belowStarted)));
        QCOMPARE(colourExtent(below.last, QColor(255, 0, 0)), QRect(0, 0, 40, 30));
    }

    // A view scrolled meanwhile: what it shows now goes first.
    void scrolledViewReordersTheWaitingRequests()
    {
        ComponentRenderQueue queue(1);
        QRectF visible(0, 0, 100, 100);
        // Captured by reference, so the queue sees the new value of visible the next time it asks.
        queue.setVisibleArea([&visible] { return visible; });
        QStringList order;
        Asker top(QStringLiteral("top"), QRectF(10, 10, 40, 30));
        Asker bottom(QStringLiteral("bottom"), QRectF(10, 1000, 40, 30));
        queue.request(top.request(box(QStringLiteral("red")), &order));
        queue.request(bottom.request(box(QStringLiteral("red")), &order));
        // Set before the event loop runs again, so neither load has begun. The view now spans 950
        // to 1050 and holds bottom, at 1000 to 1030, while top has left it.
        visible = QRectF(0, 950, 100, 100);
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, (QStringList{"bottom", "top"}));
    }

    void waitingRequestIsReplacedByTheNewer()
    {
        // Two pages are free, so it is not for want of a page that the replaced requests never
        // load.
        ComponentRenderQueue queue(2);
        Asker asker(QStringLiteral("one"));
        queue.request(asker.request(box(QStringLiteral("red"))));
        queue.request(asker.request(box(QStringLiteral("lime"))));
        queue.request(asker.request(box(QStringLiteral("blue"))));
        QVERIFY(queue.isPending(&asker));
        QTRY_COMPARE(asker.finished, 1);
        // Gives a request kept by mistake the time to load before the counts are read.
        QTest::qWait(50);
        QCOMPARE(asker.loads, 1);
        QCOMPARE(asker.finished, 1);
        QCOMPARE(colourExtent(asker.last, QColor(0, 0, 255)), QRect(0, 0, 40, 30));
        QVERIFY(!queue.isPending(&asker));
    }

    // Asked for again while its load runs, a component's new load waits for
    // the end of the running one; the requests meanwhile make one load.
    void requestDuringItsLoadWaitsForItsEnd()
    {
        // A second page stays free, so what holds the new load back is the asker's own running
        // one.
        ComponentRenderQueue queue(2);
        auto server = std::make_unique<LocalHttpServer>();
        Asker asker(QStringLiteral("one"));
        queue.request(asker.request(hanging(*server)));
        // The frame's request reaching the server proves that the load is running, so what is
        // asked for next falls into it.
        QTRY_COMPARE(server->requests().size(), 1);
        QCOMPARE(asker.loads, 1);
        queue.request(asker.request(box(QStringLiteral("red"))));
        queue.request(asker.request(box(QStringLiteral("lime"))));
        QTest::qWait(50);
        QCOMPARE(asker.loads, 1);
        QCOMPARE(asker.finished, 0);

        // The frame's answer fails with the server gone: the load ends.
        server.reset();
        // One delivery comes from the load that ended with the server and one from the lime
        // document. The red request was replaced while it waited, so loads stays at two as well.
        QTRY_COMPARE(asker.finished, 2);
        QCOMPARE(asker.loads, 2);
        QCOMPARE(colourExtent(asker.last, QColor(0, 255, 0)), QRect(0, 0, 40, 30));
        QVERIFY(!queue.isPending(&asker));
    }

    void cancelledLoadBringsNothing()
    {
        ComponentRenderQueue queue(1);
        auto server = std::make_unique<LocalHttpServer>();
        Asker asker(QStringLiteral("one"));
        queue.request(asker.request(hanging(*server)));
        QTRY_COMPARE(server->requests().size(), 1);
        queue.cancel(&asker);
        QVERIFY(!queue.isPending(&asker));
        server.reset();
        // The page is free again: the next request is served, only it.
        Asker other(QStringLiteral("other"));
        queue.request(other.request(box(QStringLiteral("red"))));
        QTRY_COMPARE(other.finished, 1);
        QTest::qWait(50);
        // Both counters are added up, so a late repaint of the cancelled document would be noticed
        // as well as its end.
        QCOMPARE(asker.finished + asker.repainted, 0);
    }

    void goneComponentGetsNothing_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::newRow("while waiting") << false;
        QTest::newRow("while loading") << true;
    }

    // Its owner gone without cancelling, a request is never served and its
    // load's result is dropped.
    void goneComponentGetsNothing()
    {
        QFETCH(bool, loading);
        ComponentRenderQueue queue(1);
        auto server = std::make_unique<LocalHttpServer>();
        int calls = 0;
        {
            auto gone = std::make_unique<Asker>(QStringLiteral("gone"));
            ComponentRenderQueue::Request request = gone->request(hanging(*server));
            const auto load = request.load;
            // Counted in a variable of the test, as the asker no longer exists when a wrong call
            // would come. A load adds 1 and a delivery 100, so 101 would mean one of each.
            request.load = [&calls, load] { ++calls; return load(); };
            request.deliver = [&calls](const QPixmap &, const QPoint &, bool) { calls += 100; };
            queue.request(request);
            // Without this wait the block ends before the event loop has run, so the request is
            // still waiting when its owner goes.
            if (loading)
                QTRY_COMPARE(server->requests().size(), 1);
        }
        server.reset();
        Asker other(QStringLiteral("other"));
        queue.request(other.request(box(QStringLiteral("red"))));
        QTRY_COMPARE(other.finished, 1);
        QCOMPARE(calls, loading ? 1 : 0);
    }

    // A load that hangs is left to a page of its own; the others go on.
    void slowLoadDoesNotHoldUpTheOthers()
    {
        ComponentRenderQueue queue(1);
        // Lives to the end of the test, so the held answer neither comes nor fails while the
        // checks run.
        LocalHttpServer server;
        Asker slow(QStringLiteral("slow"));
        Asker quick(QStringLiteral("quick"));
        queue.request(slow.request(hanging(server)));
        QTRY_COMPARE(server.requests().size(), 1);
        queue.request(quick.request(box(QStringLiteral("red"))));
        QTest::qWait(100);
        QCOMPARE(quick.finished, 0);
        // The limit leaves time for the queue to find the first load slow and for the quick one to
        // run on its new page.
        QTRY_COMPARE_WITH_TIMEOUT(quick.finished, 1, 3 * ComponentRenderQueue::SlowLoadTime);
        QVERIFY(queue.isPending(&slow));
        // The queue was made for one page; the second exists only because the hanging load still
        // occupies the first.
        QCOMPARE(queue.pagesMade(), 2);

        // Asked for again, the slow one's new state does not wait for the
        // hanging load.
        queue.request(slow.request(box(QStringLiteral("lime"))));
        QTRY_COMPARE(slow.finished, 1);
        QCOMPARE(colourExtent(slow.last, QColor(0, 255, 0)), QRect(0, 0, 40, 30));
        // Once the slow asker's new document is served, the hanging load is of no use and its page
        // goes. That may happen a little after the delivery, hence the waiting comparison.
        QTRY_COMPARE(queue.pagesMade(), 1);
    }

    // Only what the document paints is kept, at its place.
    void transparentRestIsNotKept()
    {
        ComponentRenderQueue queue(1);
        QSize size;
        QPoint place(-1, -1);
        ComponentRenderQueue::Request request;
        QObject owner;
        // A bare QObject is enough as owner, and no area is given: a request without one is served
        // too.
        request.owner = &owner;
        request.load = [] {
            ComponentRenderQueue::Load load;
            load.document = QStringLiteral("<html><body style='margin:0'><div style='position:absolute;"
                                           "left:30px;top:20px;width:50px;height:10px;"
                                           "background:red'></div></body></html>");
            load.viewport = QSize(160, 110);
            return std::optional<ComponentRenderQueue::Load>(load);
        };
        request.deliver = [&size, &place](const QPixmap &rendering, const QPoint &at, bool) {
            size = rendering.size();
            place = at;
        };
        queue.request(request);
        // The box takes up 50 x 10 of a viewport of 160 x 110. The rendering has to be cut down to
        // it, and the empty part to its left and above is told by the place (30, 20) alone.
        QTRY_COMPARE(size, QSize(50, 10));
        QCOMPARE(place, QPoint(30, 20));
    }

    // What changes after its load (a script, a late image) is handed over
    // too.
    void documentChangingAfterItsLoadIsHandedOverAgain()
    {
        ComponentRenderQueue queue(1);
        Asker asker(QStringLiteral("one"));
        // The box is the body's first child, as nothing stands between the two tags, so the script
        // recolours the box itself 50 ms later.
        queue.request(asker.request(box(
            QStringLiteral("red"),
            QStringLiteral("<script>setTimeout(function() {"
                           "document.body.firstChild.style.background = 'lime'; }, 50);</script>"))));
        QTRY_COMPARE(asker.finished, 1);
        QCOMPARE(colourExtent(asker.last, QColor(255, 0, 0)), QRect(0, 0, 40, 30));
        QTRY_COMPARE(colourExtent(asker.last, QColor(0, 255, 0)), QRect(0, 0, 40, 30));
        QVERIFY(asker.repainted > 0);
        // The change to lime came as a repaint, so a component can tell the end of its load from
        // later changes.
        QCOMPARE(asker.finished, 1);
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_ComponentRenderQueue)
#include "tst_componentrenderqueue.moc"
