/*
 * Drives the rulers and guides of a page editor view with real widgets and synthetic mouse events.
 * Before a test, init() opens a site, builds the window and shows the rulers; the test then opens
 * a page, which gives the strips their length, and acts on guides, zoom or scroll bars. Guide
 * positions are page coordinates, while widget positions are scaled by the zoom, so many expected
 * values convert between the two. Changes made with the mouse travel through the proxy's modified
 * signal to the view's modified state. cleanup() takes the window down before the site.
 */
#include "support/editorsite.h"

#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/panels/layoutrulecontentwidget.h"
#include "editor/panels/layoutrulecursorwidget.h"
#include "editor/panels/layoutruleproxy.h"
#include "model/site/layoutrulesettings.h"
#include "editor/panels/layoutrulewidget.h"

#include "testpaths.h"

#include "support/testprogram.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// pos is local to widget, and the global position is worked out from where the widget lies at that
// moment. sendEvent delivers synchronously, so the effect can be checked on the next line.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos,
               Qt::MouseButtons buttons = Qt::LeftButton)
{
    // Qt reports a move with no causing button; the buttons held during it go in the separate
    // buttons argument.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Whether the guide's cyan shows in the columns around x of image (the
// view may smooth the line over two columns).
bool hasGuideColumn(const QImage &image, int x)
{
    int cyan = 0;
    // Clamping keeps the columns inside the image, as x - 1 would be -1 for a guide at the left
    // edge.
    for (int column = std::max(0, x - 1); column <= std::min(image.width() - 1, x + 1); ++column) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(column, y);
            // Cyan means red lies more than 60 below both green and blue: pure cyan passes with 0
            // < 195, while white fails with 255 < 195. The margin also lets a paler, smoothed line
            // count.
            if (c.red() < c.green() - 60 && c.red() < c.blue() - 60)
                ++cyan;
        }
    }
    // Most of the column's height.
    return cyan > image.height() / 2;
}

} // namespace

// The rulers of a real page editor view over a real site: their strips
// follow the page's size, zoom and scrolling, guides are added, dragged,
// removed, drawn and kept with each page.
class tst_LayoutRules : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EditorSite> site;
    std::unique_ptr<QWidget> window;
    // These raw pointers refer to children of window, which deletes them. After window.reset()
    // they dangle until build() assigns new ones.
    WysiwygTrelmaticView *view = nullptr;
    LayoutRuleWidget *horizontal = nullptr;
    LayoutRuleWidget *vertical = nullptr;
    QLabel *corner = nullptr;
    // The view is given the address of this string, so it is a member and not a local of build().
    QString language = QStringLiteral("en");

    LayoutRuleProxy *proxy() const { return view->ruleProxy(); }

    // Opens the page through the project and checks that the view shows the very object loadPage()
    // returns, not a copy. QVERIFY returns without a value on failure, so this helper has to be
    // void.
    void open(const QString &name)
    {
        QVERIFY(site->project.openPage(name, true));
        QCOMPARE(view->page(), site->project.loadPage(name));
    }

    // Builds the editor as the main window's form lays it out; the view
    // is attached to the rulers unless attach is false.
    void build(bool attach = true)
    {
        window = std::make_unique<QWidget>();
        auto *grid = new QGridLayout(window.get());
        // With no spacing, margins or view frame, the strips and the viewport start at the same
        // pixel, which the comparison of strip position and mapFromScene() relies on.
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        corner = new QLabel(window.get());
        horizontal = new LayoutRuleWidget(window.get());
        vertical = new LayoutRuleWidget(window.get());
        view = new WysiwygTrelmaticView(window.get());
        view->setFrameShape(QFrame::NoFrame);
        grid->addWidget(corner, 0, 0);
        grid->addWidget(horizontal, 0, 1);
        grid->addWidget(vertical, 1, 0);
        grid->addWidget(view, 1, 1);
        // Smaller than the 1100 x 500 page, so both scroll bars have a range to move in even at
        // zoom 1.
        window->resize(620, 420);
        view->attachToMainWindow(window.get());
        view->setLanguageSource(&language);
        if (attach) {
            view->attachRulers(horizontal, vertical, corner);
            // Carries guide changes into the page's modified state. QOverload selects the
            // setModified() without arguments.
            connect(proxy(), &LayoutRuleProxy::modified, view,
                    QOverload<>::of(&WysiwygView::setModified));
        }
        view->connectProject(&site->project);
        window->show();
        // Geometry, visibility and grabbed images are checked later, so the window has to be on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The strip's extent along its ruler, in widget pixels, so it includes the zoom.
    int stripLength(const LayoutRuleWidget *ruler) const
    {
        return ruler->orientation() == Qt::Vertical ? ruler->strip()->height()
                                                    : ruler->strip()->width();
    }

private slots:
    void initTestCase()
    {
        // Relative paths used from here on resolve against the binary directory, for the whole
        // process.
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
    }

    // Runs before every test and every data row, so guides, zoom and modified state do not carry
    // over.
    void init()
    {
        site = std::make_unique<EditorSite>();
        QVERIFY(site->opened);
        build();
        // Attaching leaves the rulers hidden, so they are shown here for the tests.
        proxy()->setRuleVisibility(true);
    }

    // The view is connected to the project inside site, so the window goes first; the other order
    // would leave it attached to a destroyed project.
    void cleanup()
    {
        window.reset();
        site.reset();
    }

    void bindingHidesRulersUntilShown()
    {
        // init() has already shown the rulers, so a new window is needed to see the state right
        // after attaching.
        window.reset();
        build();
        QVERIFY(horizontal->isHidden());
        QVERIFY(vertical->isHidden());
        QVERIFY(corner->isHidden());
        QCOMPARE(horizontal->height(), 19);
        QCOMPARE(vertical->width(), 19);
        proxy()->setRuleVisibility(true);
        QVERIFY(!horizontal->isHidden());
        QVERIFY(!corner->isHidden());
        proxy()->setRuleVisibility(false);
        QVERIFY(vertical->isHidden());
    }

    void stripsTakeThePageSize()
    {
        open(QStringLiteral("plain.wpml"));
        // The workspace widened to the component beyond it.
        QCOMPARE(proxy()->pageSize(), QSize(1100, 500));
        QVERIFY(horizontal->strip()->isVisible());
        QCOMPARE(stripLength(horizontal), 1100);
        QCOMPARE(stripLength(vertical), 500);
        // The strip's origin lies under the page's origin.
        QCOMPARE(horizontal->strip()->x(), view->mapFromScene(QPointF(0, 0)).x());
    }

    void zoomDoublesStripsAndKeepsGuides()
    {
        open(QStringLiteral("plain.wpml"));
        LayoutRuleCursorWidget *across = horizontal->addCursor(100);
        LayoutRuleCursorWidget *down = vertical->addCursor(40);
        // A marker is placed 6 pixels before its guide: 100 - 6 = 94 and 40 - 6 = 34.
        QCOMPARE(across->x(), 94);
        QCOMPARE(down->y(), 34);

        view->zoomIn();
        view->zoomIn();
        view->zoomIn();
        view->zoomIn();
        view->zoomIn();
        // Five steps of zoomIn() take the zoom from 1 to 2; the tests with a zoomSteps column rely
        // on this too.
        QCOMPARE(proxy()->zoom(), 2.0);
        QCOMPARE(stripLength(horizontal), 2200);
        QCOMPARE(stripLength(vertical), 1000);
        QCOMPARE(across->position(), 100);
        QCOMPARE(down->position(), 40);
        // The offset of 6 is not scaled: 100 * 2 - 6 = 194, and for the other guide 40 * 2 - 6 =
        // 74.
        QCOMPARE(across->x(), 194);
        QCOMPARE(down->y(), 74);
    }

    // No page is opened here, so the size stays at -1 x -1. Resizing the window must not make the
    // strips appear with such a length.
    void resizeBeforeAnyPageSizeChangesNothing()
    {
        window.reset();
        build();
        proxy()->setRuleVisibility(true);
        window->resize(700, 500);
        QApplication::processEvents();
        QCOMPARE(proxy()->pageSize(), QSize(-1, -1));
        QVERIFY(!horizontal->strip()->isVisible());
        QVERIFY(!vertical->strip()->isVisible());
    }

    void dragStopsAtTheEnds_data()
    {
        // 1 and 2 are the values of Qt::Horizontal and Qt::Vertical. move is in widget pixels and
        // expected in page coordinates, with the guide starting at 300. At zoom 2 a move of 20
        // gives 300 + 20 / 2 = 310, and results outside the page stop at 0 or at its end.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("zoomSteps");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("expected");
        // Page 1100 x 500.
        QTest::newRow("left of the start") << 1 << 0 << -400 << 0;
        QTest::newRow("past the end") << 1 << 0 << 5000 << 1100;
        QTest::newRow("no move") << 1 << 0 << 0 << 300;
        QTest::newRow("no move, zoom 2") << 1 << 5 << 0 << 300;
        QTest::newRow("past the end, zoom 2") << 1 << 5 << 9000 << 1100;
        QTest::newRow("above the start") << 2 << 0 << -900 << 0;
        QTest::newRow("below the end") << 2 << 0 << 900 << 500;
        QTest::newRow("by 20, zoom 2") << 2 << 5 << 20 << 310;
    }

    void dragStopsAtTheEnds()
    {
        QFETCH(int, orientation);
        QFETCH(int, zoomSteps);
        QFETCH(int, move);
        QFETCH(int, expected);
        open(QStringLiteral("plain.wpml"));
        for (int i = 0; i < zoomSteps; ++i)
            view->zoomIn();
        LayoutRuleWidget *ruler = orientation == 1 ? horizontal : vertical;
        LayoutRuleCursorWidget *marker = ruler->addCursor(orientation == 1 ? 300 : 300);
        QSignalSpy modified(proxy(), &LayoutRuleProxy::modified);

        // Pressing at the marker's centre and moving by an exact step makes the distance
        // independent of where the marker was gripped.
        const QPoint press(marker->width() / 2, marker->height() / 2);
        const QPoint step = orientation == 1 ? QPoint(move, 0) : QPoint(0, move);
        sendMouse(marker, QEvent::MouseButtonPress, press);
        sendMouse(marker, QEvent::MouseMove, press + step);
        QCOMPARE(marker->position(), expected);
        QCOMPARE(marker->toolTip(), QString::number(expected));
        sendMouse(marker, QEvent::MouseButtonRelease, press + step, Qt::NoButton);
        // One drag gives one signal, however far it went; the rows without movement expect it as
        // well.
        QCOMPARE(modified.count(), 1);
        QVERIFY(view->isModified());
    }

    void doubleClickRemovesAGuide()
    {
        open(QStringLiteral("plain.wpml"));
        LayoutRuleCursorWidget *marker = horizontal->addCursor(200);
        horizontal->addCursor(400);
        QSignalSpy modified(proxy(), &LayoutRuleProxy::modified);
        QTest::mouseDClick(marker, Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
        QCOMPARE(modified.count(), 1);
        QVERIFY(marker->isHidden());
        // The marker is hidden at once but may leave the list later, so this runs the event loop
        // until the count drops. The guide left at 400 shows that the right one went.
        QTRY_COMPARE(horizontal->cursors().size(), 1);
        QCOMPARE(horizontal->cursors().first()->position(), 400);
    }

    void doubleClickOnTheStripAddsAGuide()
    {
        open(QStringLiteral("plain.wpml"));
        for (int i = 0; i < 5; ++i)
            view->zoomIn();
        QSignalSpy modified(proxy(), &LayoutRuleProxy::modified);
        // Pixel 201 at zoom 2 is 100.5 on the page, which is cut to 100.
        QTest::mouseDClick(horizontal->strip(), Qt::LeftButton, Qt::NoModifier, QPoint(201, 5));
        QCOMPARE(horizontal->cursors().size(), 1);
        QCOMPARE(horizontal->cursors().first()->position(), 100);
        QCOMPARE(modified.count(), 1);
    }

    // Dragging out of the vertical ruler makes a guide on the horizontal one and the reverse, so
    // the scroll bar that matters is the one along the target ruler. The odd scroll values at zoom
    // 2 make the division leave a fraction.
    void dragOutOfARulerCreatesAGuideOnTheOther_data()
    {
        QTest::addColumn<bool>("fromVertical");
        QTest::addColumn<int>("zoomSteps");
        QTest::addColumn<int>("scroll");
        QTest::newRow("vertical, zoom 1") << true << 0 << 250;
        QTest::newRow("vertical, zoom 2") << true << 5 << 701;
        QTest::newRow("horizontal, zoom 2") << false << 5 << 333;
    }

    void dragOutOfARulerCreatesAGuideOnTheOther()
    {
        QFETCH(bool, fromVertical);
        QFETCH(int, zoomSteps);
        QFETCH(int, scroll);
        open(QStringLiteral("plain.wpml"));
        for (int i = 0; i < zoomSteps; ++i)
            view->zoomIn();
        LayoutRuleWidget *source = fromVertical ? vertical : horizontal;
        LayoutRuleWidget *target = fromVertical ? horizontal : vertical;
        QScrollBar *bar = fromVertical ? view->horizontalScrollBar() : view->verticalScrollBar();
        bar->setValue(scroll);
        // The bar limits the value to its range, so the expected positions use what it really
        // holds. It must exceed 0, or an ignored scroll offset could go unnoticed.
        const int value = bar->value();
        QVERIFY(value > 0);
        QSignalSpy modified(proxy(), &LayoutRuleProxy::modified);

        const QPoint inside(5, 5);
        sendMouse(source, QEvent::MouseButtonPress, inside);
        // Both points lie beyond the ruler's thickness of 19, so this move leaves the ruler and
        // creates the guide.
        const QPoint out = fromVertical ? QPoint(40, 5) : QPoint(5, 60);
        sendMouse(source, QEvent::MouseMove, out);
        QCOMPARE(target->cursors().size(), 1);
        LayoutRuleCursorWidget *guide = target->cursors().first();
        // The new guide starts 6 pixels before the scrolled edge, in page units without the
        // fraction: a scroll of 701 at zoom 2 gives 695 / 2 = 347.5, so 347.
        QCOMPARE(guide->position(), int(std::trunc((value - 6) / proxy()->zoom())));
        QCOMPARE(modified.count(), 1);

        // The guide follows the mouse past the edge it left.
        const QPoint further = out + (fromVertical ? QPoint(30, 0) : QPoint(0, 30));
        sendMouse(source, QEvent::MouseMove, further);
        // The 6 pixels do not enter here: a scroll of 250 at zoom 1 gives 280, and 701 at zoom 2
        // gives 731 / 2 = 365.5, so 365.
        QCOMPARE(guide->position(), int(std::trunc((30 + value) / proxy()->zoom())));
        QCOMPARE(modified.count(), 2);
        sendMouse(source, QEvent::MouseButtonRelease, further, Qt::NoButton);
        // The release ends the drag, so a later move without a button must not signal another
        // change.
        sendMouse(source, QEvent::MouseMove, further + QPoint(10, 10), Qt::NoButton);
        QCOMPARE(modified.count(), 2);
    }

    void guidesAreSavedWithThePage()
    {
        open(QStringLiteral("plain.wpml"));
        horizontal->addCursor(100);
        horizontal->addCursor(300);
        view->setModified();
        QString name = QStringLiteral("plain.wpml");
        QVERIFY(site->project.savePage(name));

        const std::unique_ptr<WebPageData> reread = site->reread(QStringLiteral("plain.wpml"));
        QVERIFY(reread);
        // Stored indexes are 6 larger than the guide positions, so 100 and 300 are written as 106
        // and 306. Code that reads or writes them has to keep this offset, or guides shift with
        // each save.
        QCOMPARE(reread->layoutRuleSettings()->horz.indexes, (QList<int>{106, 306}));
        QVERIFY(reread->layoutRuleSettings()->vert.indexes.isEmpty());
        const QString xml = reread->toXmlString(QStringLiteral("web_page"), false);
        QVERIFY2(xml.contains(QStringLiteral("<indexes val=\"106;306\"/>")), qPrintable(xml));
        QVERIFY(xml.contains(QStringLiteral("<indexes val=\"\"/>")));
    }

    void aPageWithoutGuidesClearsThePreviousOnes()
    {
        // The guides are put into the loaded page before it is opened, since opening is what fills
        // the rulers. The stored 56 and 206 become positions 50 and 200.
        site->project.loadPage(QStringLiteral("index.wpml"))->layoutRuleSettings()->vert.indexes
            = {56, 206};
        open(QStringLiteral("index.wpml"));
        QCOMPARE(vertical->cursors().size(), 2);
        QCOMPARE(vertical->cursors().at(1)->position(), 200);
        // Filling the rulers from a page is not an edit, so it must leave the page unmodified.
        QVERIFY(!view->isModified());

        open(QStringLiteral("plain.wpml"));
        QVERIFY(vertical->cursors().isEmpty());
        QVERIFY(horizontal->cursors().isEmpty());
    }

    void hiddenRulersDrawNoLines_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void hiddenRulersDrawNoLines()
    {
        QFETCH(bool, shown);
        open(QStringLiteral("plain.wpml"));
        horizontal->addCursor(150);
        proxy()->setRuleVisibility(shown);
        // Showing or hiding the rulers changes the layout and needs a repaint, so pending events
        // are handled before the image and the guide's column are taken.
        QApplication::processEvents();
        const QImage image = view->viewport()->grab().toImage();
        // mapFromScene() gives viewport coordinates, which match the columns of the grabbed
        // viewport image.
        const int x = view->mapFromScene(QPointF(150, 0)).x();
        QCOMPARE(hasGuideColumn(image, x), shown);
    }

    void scrollingMovesTheStrips()
    {
        open(QStringLiteral("plain.wpml"));
        view->verticalScrollBar()->setValue(0);
        view->horizontalScrollBar()->setValue(123);
        // A strip moves against its scroll bar by the same number of pixels, so a value of 123
        // puts its start at -123.
        QCOMPARE(horizontal->strip()->x(), -123);
        view->verticalScrollBar()->setValue(40);
        QCOMPARE(vertical->strip()->y(), -40);
    }
};

QUILLORA_TEST_MAIN(tst_LayoutRules)
#include "tst_layoutrules.moc"
