/*
 * Checks DetailledView, a caption with an arrow that shows or hides a detail widget and can make
 * its window grow to fit. The tests expand and collapse it by call and by click, then look at the
 * signals, the icon, the size policy and the window's height. Showing and resizing partly happen
 * in later events, so tests that measure a window wait for it to be exposed and let the event loop
 * run. The remaining tests cover who owns the detail widget and what happens when it is replaced
 * or destroyed.
 */
#include "widgets/styled/detailledview.h"

#include "support/testprogram.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Found by type, not by name, so this relies on the arrow being the first tool button inside the
// view.
QToolButton *arrow(DetailledView &view)
{
    return view.findChild<QToolButton *>();
}

QLabel *caption(DetailledView &view)
{
    return view.findChild<QLabel *>();
}

// A dialog-like window: a line of text above the view.
struct Window
{
    QWidget window;
    DetailledView *view = nullptr;
    QPlainTextEdit *log = nullptr;

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Publishing"), &window));
        view = new DetailledView(&window);
        layout->addWidget(view);
        // Created without a parent; the view becomes its parent once it is handed over as detail
        // widget.
        log = new QPlainTextEdit;
        // Gives the detail a height that clearly shows in the window when it is expanded.
        log->setMinimumHeight(120);
    }
};

// Lets the layouts and the posted window resizes of a show run out.
void settle()
{
    // Handling one event can post another, such as a resize after a layout request, hence more
    // than one pass.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class tst_DetailledView : public QObject
{
    Q_OBJECT

private slots:
    void newView()
    {
        DetailledView view;
        QCOMPARE(view.text(), QStringLiteral("Details"));
        QVERIFY(!view.isDetailled());
        QCOMPARE(view.detailWidget(), nullptr);
        QCOMPARE(view.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(view.sizePolicy().verticalStretch(), 99);
        view.setText(QStringLiteral("More"));
        QCOMPARE(caption(view)->text(), QStringLiteral("More"));
    }

    void withoutDetailWidgetNothingIsEmitted()
    {
        DetailledView view;
        view.show();
        QSignalSpy changed(&view, &DetailledView::detailledChanged);
        // The cache key identifies the icon's content, so an equal key after collapsing means the
        // same icon is back.
        const qint64 collapsedIcon = arrow(view)->icon().cacheKey();

        view.setDetailled(true);
        QVERIFY(arrow(view)->icon().cacheKey() != collapsedIcon);
        QCOMPARE(view.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        view.setDetailled(false);
        QCOMPARE(arrow(view)->icon().cacheKey(), collapsedIcon);
        QCOMPARE(view.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
        // The state, the icon and the size policy follow each call even without a detail widget;
        // only the signal is held back.
        QCOMPARE(changed.count(), 0);
    }

    void hiddenWindowLeavesDetailUntilShown()
    {
        Window w;
        w.view->setDetailWidget(w.log);
        // isHidden() tells whether the widget itself was hidden, which can be asked before the
        // window is shown. isVisible() would be false here in either case.
        QVERIFY(!w.log->isHidden());
        w.view->setDetailled(true);
        w.view->setDetailled(false);
        QVERIFY(!w.log->isHidden());

        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(w.log->isHidden());
    }

    void expandingResizesWindow_data()
    {
        QTest::addColumn<bool>("autoResize");
        QTest::newRow("view resizes the window") << true;
        QTest::newRow("owner asked") << false;
    }

    void expandingResizesWindow()
    {
        QFETCH(bool, autoResize);

        Window w;
        w.view->setDetailWidget(w.log);
        w.view->setAutoResizeWindow(autoResize);
        w.window.resize(250, 80);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        settle();
        // Measured after the pending layout work, otherwise a late resize could pass for the
        // effect of expanding.
        const int collapsedHeight = w.window.height();

        QSignalSpy changed(w.view, &DetailledView::detailledChanged);
        QSignalSpy requested(w.view, &DetailledView::updateGeometryRequested);
        w.view->setDetailled(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), true);
        QVERIFY(w.log->isVisible());

        if (autoResize) {
            // The height is reached only after setDetailled() has returned, so both sides are
            // evaluated again until they agree: the minimum height the window needs plus 15
            // pixels.
            QTRY_COMPARE(w.window.height(), w.window.minimumSizeHint().height() + 15);
            QVERIFY(w.window.height() > collapsedHeight);
            QCOMPARE(requested.count(), 0);
        } else {
            QTRY_COMPARE(requested.count(), 1);
            settle();
            // Compared again after further events, to catch a second request. The height stays as
            // it was, because resizing is left to the owner in this mode.
            QCOMPARE(requested.count(), 1);
            QCOMPARE(w.window.height(), collapsedHeight);
        }
    }

    void captionClickToggles()
    {
        DetailledView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseClick(caption(view), Qt::LeftButton);
        QVERIFY(view.isDetailled());
        // Caption and arrow switch the same state, so a click on one undoes a click on the other.
        QTest::mouseClick(arrow(view), Qt::LeftButton);
        QVERIFY(!view.isDetailled());
    }

    void arrowPaintsOnlyItsIcon()
    {
        DetailledView view;
        QToolButton *button = arrow(view);
        // The fixed size makes the sampled pixels meaningful: a 12 x 12 icon centred in 20 x 20
        // covers 4 to 15, so (3, 10) lies just left of it.
        button->resize(20, 20);
        const QImage collapsed = button->grab().toImage();
        view.setDetailled(true);
        const QImage expanded = button->grab().toImage();
        QVERIFY(collapsed != expanded);

        // Where the 12 x 12 arrow is transparent, nothing of a button frame.
        const QColor corner(collapsed.pixel(0, 0));
        QCOMPARE(QColor(collapsed.pixel(19, 19)), corner);
        QCOMPARE(QColor(collapsed.pixel(3, 10)), corner);
    }

    void replacedDetailWidgetStays()
    {
        Window w;
        w.view->setDetailWidget(w.log);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));

        auto *other = new QPlainTextEdit;
        QPointer<QPlainTextEdit> old = w.log;
        w.view->setDetailWidget(other);
        QCOMPARE(w.view->detailWidget(), other);
        // The guarded pointer would have turned null if the old widget had been deleted.
        QVERIFY(old);
        QCOMPARE(old->parent(), w.view);
        // The old widget is out of the layout but still a child of the view, and so is deleted
        // along with it.
        QCOMPARE(w.view->layout()->indexOf(old), -1);
        QVERIFY(w.view->layout()->indexOf(other) > 0);
        // The new widget takes the view's collapsed state at once.
        QVERIFY(other->isHidden());
    }

    void detailWidgetDestroyedFromOutside()
    {
        Window w;
        w.view->setDetailWidget(w.log);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));

        delete w.log;
        // The view has to notice the deletion by itself and forget the pointer. From then on it
        // behaves like a view without a detail widget and emits nothing.
        QCOMPARE(w.view->detailWidget(), nullptr);
        QSignalSpy changed(w.view, &DetailledView::detailledChanged);
        w.view->setDetailled(true);
        QCOMPARE(changed.count(), 0);
    }

    void timeLineValueSetsWindowHeight()
    {
        Window w;
        w.window.resize(250, 100);
        // The value is the window's height in pixels; the width of 250 must not change.
        w.view->setTimeLineValue(300);
        QCOMPARE(w.window.size(), QSize(250, 300));
    }
};

QUILLORA_TEST_MAIN(tst_DetailledView)
#include "tst_detailledview.moc"
