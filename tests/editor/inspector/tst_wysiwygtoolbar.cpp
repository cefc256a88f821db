/*
 * Exercises a tool bar, its page stack, title bar and CSS editor inside one hidden top-level
 * window that is rebuilt for every test row. Tests add stub pages through the tool bar, switch
 * between them by call or by mouse click, and then read the result back from the stack, the
 * buttons or the window. Tests that depend on button visibility, painting or the sliding window
 * first show the window and wait until it is exposed. The last tests stand apart from that window
 * and drive a CSS editor, the text style buttons and a size grip on their own.
 */
#include "widgets/styled/stylizedsizegrip.h"
#include "editor/inspector/csseditor.h"
#include "editor/panels/grouptextstylebuttonwidget.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/inspector/wysiwygstackedwidget.h"
#include "editor/inspector/wysiwygtitlebar.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/inspector/wysiwygtoolbarbutton.h"

#include "support/testprogram.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A page whose size hints and minimum height a test chooses.
class SizedPage : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit SizedPage(QWidget *parent = nullptr)
        : WysiwygInspectorSheet(parent)
    {
    }

    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *, WysiwygModuleGeneric *) override {}
    // Read from a field at call time, so a test can change the height after the page has been
    // added to the stack.
    int minimumSheetHeight() const override { return sheetHeight; }
    QSize sizeHint() const override { return hint; }
    QSize minimumSizeHint() const override { return minimumHint; }

    // Zero leaves the height to the page's other sizes; the rows of stackFollowsThePageOnShow()
    // raise it to 380 to see it win.
    int sheetHeight = 0;
    // Both defaults are narrower than the 210 pixels that the stack is expected to report, so a
    // width of 210 in a result cannot come from the page.
    QSize hint{100, 100};
    QSize minimumHint{50, 50};
};

// The list only borrows the page. Its parent owns it, so a caller that passes no parent has to
// delete it or hand it on.
QWidget *named(const QString &name, QList<QWidget *> &all, QWidget *parent = nullptr)
{
    auto *page = new SizedPage(parent);
    page->setObjectName(name);
    all.append(page);
    return page;
}

// Turns pages into names so that a failed comparison prints something readable; a null entry
// becomes "-" instead of being dereferenced.
QStringList namesOf(const QList<QWidget *> &pages)
{
    QStringList names;
    for (const QWidget *page : pages)
        names.append(page ? page->objectName() : QStringLiteral("-"));
    return names;
}

} // namespace

// The chrome of the inspector window: the tool bar's page buttons and page
// map, the page stack's size hints, the painted separators, the titles, the
// style sheet, the live CSS editor, and the small widgets around them.
class tst_WysiwygToolBar : public QObject
{
    Q_OBJECT

private:
    // Owns the tool bar, the stack and the pages through Qt parentage. The raw pointers below are
    // valid only between init() and cleanup().
    std::unique_ptr<QWidget> window;
    WysiwygToolBar *toolBar = nullptr;
    WysiwygStackedWidget *stack = nullptr;
    QList<QWidget *> pages;

    // Page i is named "p0", "p1" and so on, and sits at the same index in the list. That match
    // holds for one call per test, because a second call would start again at "p0".
    void addPages(int count)
    {
        for (int i = 0; i < count; ++i) {
            QWidget *page = named(QStringLiteral("p%1").arg(i), pages, window.get());
            toolBar->addWidget(page, QStringLiteral("page %1").arg(i), QIcon());
        }
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees pages or a
    // hold left by another.
    void init()
    {
        window = std::make_unique<QWidget>();
        toolBar = new WysiwygToolBar(window.get());
        stack = new WysiwygStackedWidget(toolBar);
        toolBar->setTargetWidget(window.get());
        toolBar->setStackedWidget(stack);
        auto *layout = new QVBoxLayout(window.get());
        // A layout's menu bar sits above its contents and outside the margins, and its height is
        // part of the window's size hint.
        layout->setMenuBar(toolBar);
        layout->addWidget(stack);
        // The old entries were deleted together with the previous window, so they must go before a
        // test indexes the list.
        pages.clear();
    }
    void cleanup() { window.reset(); }

    void pageAddedTwiceHasOneButton()
    {
        addPages(1);
        // The second title differs on purpose: the tool tip must still read "page 0", which shows
        // that the first registration stays untouched.
        toolBar->addWidget(pages.first(), QStringLiteral("again"), QIcon());
        toolBar->addWidget(nullptr, QStringLiteral("none"), QIcon());
        QCOMPARE(toolBar->widgets().size(), 1);
        QCOMPARE(window->findChildren<WysiwygToolBarButton *>().size(), 1);
        QCOMPARE(toolBar->buttonForWidget(pages.first())->toolTip(), QStringLiteral("page 0"));
        QCOMPARE(stack->count(), 1);
    }

    void removedPageKeepsLivingWithoutButton()
    {
        addPages(2);
        // A QPointer turns null when the button is destroyed. The check below retries while events
        // are processed, so deferred deletion is accepted too.
        QPointer<WysiwygToolBarButton> button = toolBar->buttonForWidget(pages.at(0));
        toolBar->removeWidget(pages.at(0));
        QVERIFY(!toolBar->buttonForWidget(pages.at(0)));
        QCOMPARE(namesOf(toolBar->widgets()), QStringList{"p1"});
        QCOMPARE(stack->count(), 1);
        QTRY_VERIFY(!button);
        QVERIFY(pages.at(0));
        // A page without a button cannot be shown.
        toolBar->setCurrentWidget(pages.at(0));
        // p1 is the only page left in the stack, so asking for p0 must change nothing.
        QCOMPARE(stack->currentWidget(), pages.at(1));
    }

    void addingAPageStylesItsControls()
    {
        auto *page = new SizedPage(window.get());
        page->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        auto *combo = new QComboBox(page);
        toolBar->addWidget(page, QString(), QIcon());
        // The page gives up its own sheet, and the shared one is set once on the stack, from where
        // it cascades to the pages.
        QCOMPARE(page->styleSheet(), QString());
        QCOMPARE(combo->maximumHeight(), 22);
        QCOMPARE(stack->styleSheet(), WysiwygToolBar::inspectorStyleSheet());
    }

    void stackFollowsThePageOnShow_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QSize>("pageMinimumSize");
        QTest::addColumn<int>("sheetHeight");
        QTest::addColumn<QSize>("minimumHint");
        QTest::addColumn<QSize>("hint");

        // With the hold off the minimum hint is the invalid size (-1, -1), which puts no lower
        // limit on the window, while the preferred size is still 210 by 100.
        QTest::newRow("hold released") << false << QSize(0, 0) << 0 << QSize(-1, -1) << QSize(210, 100);
        // Width is the larger of 210 and the page's minimum width: 150 gives 210, and 300 in the
        // next row stays 300. The heights 50 and 100 come straight from the page's two hints.
        QTest::newRow("narrow page gets 210") << true << QSize(150, 0) << 0 << QSize(210, 50) << QSize(210, 100);
        QTest::newRow("wide page keeps its width") << true << QSize(300, 0) << 0 << QSize(300, 50) << QSize(300, 100);
        // A minimum height of 120 exceeds both hint heights, 50 and 100, so both results rise to
        // 120.
        QTest::newRow("minimum size raises the height") << true << QSize(0, 120) << 0 << QSize(210, 120) << QSize(210, 120);
        QTest::newRow("sheet height wins") << true << QSize(0, 0) << 380 << QSize(210, 380) << QSize(210, 380);
    }

    void stackFollowsThePageOnShow()
    {
        QFETCH(bool, held);
        QFETCH(QSize, pageMinimumSize);
        QFETCH(int, sheetHeight);
        QFETCH(QSize, minimumHint);
        QFETCH(QSize, hint);

        addPages(2);
        auto *shown = static_cast<SizedPage *>(pages.at(1));
        shown->setMinimumSize(pageMinimumSize);
        shown->sheetHeight = sheetHeight;
        // The other page is larger: it must not count.
        static_cast<SizedPage *>(pages.at(0))->hint = QSize(900, 900);
        toolBar->setCurrentWidget(shown);
        // The window is never shown here, so switching pages leaves the hold off and the row alone
        // decides whether it is on.
        QVERIFY(!stack->isMinimumSizeHintBlocked());
        if (held)
            stack->blockMinimumSizeHint();
        QCOMPARE(stack->minimumSizeHint(), minimumHint);
        QCOMPARE(stack->sizeHint(), hint);
    }

    void clickOnThePageOnShowOnlyReleasesTheHold()
    {
        addPages(2);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The slide to the first page added ends with the hold on.
        QTRY_VERIFY(stack->isMinimumSizeHintBlocked());
        QCOMPARE(stack->currentWidget(), pages.at(0));
        // The spies start after the first slide, so signals from adding pages and showing the
        // window are not counted.
        QSignalSpy clicked(toolBar, &WysiwygToolBar::buttonClicked);
        QSignalSpy changed(stack, &QStackedWidget::currentChanged);

        QTest::mouseClick(toolBar->buttonForWidget(pages.at(0)), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(stack->currentWidget(), pages.at(0));
        // A fixed wait is needed because the test is that the hold stays off. A retrying check
        // would pass at once and miss a hold that came back later.
        QTest::qWait(250);
        QVERIFY(!stack->isMinimumSizeHintBlocked());

        // Another page: the window slides, and the hold comes back after.
        QTest::mouseClick(toolBar->buttonForWidget(pages.at(1)), Qt::LeftButton);
        QCOMPARE(stack->currentWidget(), pages.at(1));
        QCOMPARE(toolBar->checkedButton(), toolBar->buttonForWidget(pages.at(1)));
        // Checked straight after the click, before events run again: the hold must already be off,
        // or the minimum size could stop the window from shrinking during the slide.
        QVERIFY(!stack->isMinimumSizeHintBlocked());
        QTRY_VERIFY(stack->isMinimumSizeHintBlocked());
    }

    void slideEndsAtTheHeightTheWindowAsks()
    {
        addPages(2);
        static_cast<SizedPage *>(pages.at(1))->hint = QSize(100, 300);
        // The window starts at 120 pixels high while p1 asks for 300, so the slide has to grow it;
        // the width of 250 must survive.
        window->resize(250, 120);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        toolBar->setCurrentWidget(pages.at(1));
        // The return of the hold marks the end of the slide. Measuring earlier could catch a
        // height in between.
        QTRY_VERIFY(stack->isMinimumSizeHintBlocked());
        QCOMPARE(window->width(), 250);
        QCOMPARE(window->height(), window->sizeHint().height());
    }

    void replacingTheStackTakesThePagesAlong()
    {
        addPages(3);
        // The last page is chosen so that a new stack falling back to its first page would be
        // noticed.
        toolBar->setCurrentWidget(pages.at(2));
        auto *other = new WysiwygStackedWidget(toolBar);
        toolBar->setStackedWidget(other);
        QCOMPARE(stack->count(), 0);
        QCOMPARE(other->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(other->widget(i), pages.at(i));
        QCOMPARE(other->currentWidget(), pages.at(2));
        QCOMPARE(other->styleSheet(), WysiwygToolBar::inspectorStyleSheet());
    }

    void widgetToShow_data()
    {
        // One digit per page, '1' for offered: "011" offers p1 and p2. A preferred index of -1
        // passes a null page.
        QTest::addColumn<QString>("offered");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<QString>("shown");
        QTest::newRow("preferred and offered") << "011" << 2 << "p2";
        // p0 is preferred but not offered, so the choice falls to the first offered page, p1. With
        // "000" there is none, and the null result is compared as "-".
        QTest::newRow("preferred not offered") << "011" << 0 << "p1";
        QTest::newRow("no preference") << "101" << -1 << "p0";
        QTest::newRow("nothing offered") << "000" << 1 << "-";
    }

    void widgetToShow()
    {
        QFETCH(QString, offered);
        QFETCH(int, preferred);
        QFETCH(QString, shown);
        addPages(3);
        // The window is hidden: only the pages' flags tell what is offered.
        for (int i = 0; i < 3; ++i)
            static_cast<WysiwygInspectorSheet *>(pages.at(i))->mShown = offered.at(i) == '1';
        QWidget *page = toolBar->widgetToShow(preferred >= 0 ? pages.at(preferred) : nullptr);
        QCOMPARE(page ? page->objectName() : QStringLiteral("-"), shown);
    }

    void visibleButtonsAreOfferedWhileTheWindowIsShown()
    {
        addPages(3);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Only the button is hidden and the page's own flag is left alone, so on a shown window it
        // is the button that decides.
        toolBar->buttonForWidget(pages.at(0))->hide();
        QCOMPARE(namesOf(toolBar->offeredWidgets()), (QStringList{"p1", "p2"}));
        QCOMPARE(toolBar->visibleButtons().size(), 2);
    }

    void separatorShowsTheCheckedNeighbour_data()
    {
        QTest::addColumn<int>("checked");
        // The painted button is the one whose right edge is sampled. That edge is black when the
        // next visible button is checked and #414444 otherwise, also when no button follows.
        QTest::addColumn<int>("painted");
        QTest::addColumn<QString>("colour");
        QTest::newRow("left of the checked button") << 1 << 0 << "#000000";
        QTest::newRow("right of the checked button") << 0 << 1 << "#414444";
        QTest::newRow("last button") << 0 << 2 << "#414444";
        // Button 1 is hidden, so the right neighbour of button 0 is button 2. That one is checked,
        // hence black; looking only at the adjacent index would give the wrong colour.
        QTest::newRow("hidden button between") << 2 << 0 << "#000000";
    }

    void separatorShowsTheCheckedNeighbour()
    {
        QFETCH(int, checked);
        QFETCH(int, painted);
        QFETCH(QString, colour);
        addPages(3);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (QByteArray(QTest::currentDataTag()) == "hidden button between")
            toolBar->buttonForWidget(pages.at(1))->hide();
        toolBar->setCurrentWidget(pages.at(checked));
        WysiwygToolBarButton *button = toolBar->buttonForWidget(pages.at(painted));
        const QImage image = button->grab().toImage();
        // Samples the last pixel column at half height. The position comes from the grabbed image,
        // not the widget, so it also fits a scaled display.
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2).name(), colour);
    }

    void titlesReachTheTitleBar()
    {
        window->setWindowTitle(QStringLiteral("Window"));
        // init() already set this target while its title was empty; setting it again must pick up
        // the new title.
        toolBar->setTargetWidget(window.get());
        QCOMPARE(toolBar->titleBar()->title(), QStringLiteral("Window"));
        QVERIFY(window->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(window->palette().color(window->backgroundRole()), QColor("#2b2f2e"));

        toolBar->setWindowTitle(QStringLiteral("Changed"));
        QCOMPARE(toolBar->titleBar()->title(), QStringLiteral("Changed"));
        toolBar->setTargetWidget(nullptr);
        QCOMPARE(toolBar->titleBar()->title(), QString());
    }

    void closeBoxClosesTheTarget()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Takes the first button found below the title bar, so another button placed ahead of the
        // close box would break this test.
        auto *closeButton = toolBar->titleBar()->findChild<QAbstractButton *>();
        QTest::mouseClick(closeButton, Qt::LeftButton);
        // Closing must only hide the window, because the unique_ptr still owns it.
        QVERIFY(window->isHidden());
    }

    void styleSheet_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("lines");
        // The totals are exact line counts, so adding or removing a line in the sheet means
        // updating them here.
        QTest::newRow("themed look") << false << 55;
        QTest::newRow("classic look") << true << 115;
    }

    void styleSheet()
    {
        QFETCH(bool, classic);
        QFETCH(int, lines);
        const QString sheet = WysiwygToolBar::inspectorStyleSheet(classic);
        const QStringList all = sheet.split(QLatin1Char('\n'));
        QCOMPARE(all.size(), lines);
        QVERIFY(sheet.endsWith(QLatin1Char('}')));
        // A blank line or a trailing newline would show up as an empty string in the split list.
        QVERIFY(!all.contains(QString()));
        // Every rule: a selector line ending " {", tab-indented
        // declarations, a closing "}".
        bool inRule = false;
        // A two-state walk: a line such as "QMenu::indicator:checked {" opens a rule, tabbed lines
        // keep it open and a lone "}" closes it. A nested or unclosed rule fails.
        for (const QString &line : all) {
            if (!inRule) {
                QVERIFY2(line.endsWith(QStringLiteral(" {")), qPrintable(line));
                inRule = true;
            } else if (line == QStringLiteral("}")) {
                inRule = false;
            } else {
                QVERIFY2(line.startsWith(QLatin1Char('\t')), qPrintable(line));
            }
        }
        QVERIFY(!inRule);
        QCOMPARE(all.contains(QStringLiteral("QMenu::indicator:checked {")), classic);
        // The classic images are there to be drawn.
        if (classic)
            QCOMPARE(QImage(QStringLiteral(":/windows/checkbox_checked_9x.png")).size(), QSize(13, 13));
    }

    void cssEditor()
    {
        CSSEditor editor;
        QWidget target;
        target.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        editor.setTarget(&target);
        QCOMPARE(editor.textEdit()->toPlainText(), target.styleSheet());

        editor.textEdit()->setPlainText(QStringLiteral("edited"));
        // Setting the same target again must not reload its sheet, or unsaved typing would be
        // lost.
        editor.setTarget(&target);
        QCOMPARE(editor.textEdit()->toPlainText(), QStringLiteral("edited"));

        editor.clear();
        QCOMPARE(target.styleSheet(), QString());
        QCOMPARE(editor.textEdit()->toPlainText(), QString());
        // Reset brings back the sheet the target had when it was set, even though clear() has
        // emptied both the target and the text.
        editor.reset();
        QCOMPARE(target.styleSheet(), QStringLiteral("QLabel { color: red; }"));
        QCOMPARE(editor.textEdit()->toPlainText(), QStringLiteral("QLabel { color: red; }"));

        // Empties only the text box; the target changes when apply() is called.
        editor.textEdit()->clear();
        editor.apply();
        QCOMPARE(target.styleSheet(), QString());

        editor.setTarget(nullptr);
        QCOMPARE(editor.textEdit()->toPlainText(), QString());
        editor.textEdit()->setPlainText(QStringLiteral("kept"));
        // Without a target, apply and reset have nothing to write to or read from, and the typed
        // text must survive both.
        editor.apply();
        editor.reset();
        QCOMPARE(editor.textEdit()->toPlainText(), QStringLiteral("kept"));
    }

    void cssEditorFollowsTheStack()
    {
        CSSEditor editor;
        toolBar->setCssEditor(&editor);
        QCOMPARE(editor.target(), stack);
        auto *other = new WysiwygStackedWidget(toolBar);
        toolBar->setStackedWidget(other);
        QCOMPARE(editor.target(), other);
        QCOMPARE(editor.textEdit()->toPlainText(), WysiwygToolBar::inspectorStyleSheet());
        // The test never shows the editor itself, so the tool bar must have done it.
        QVERIFY(editor.isVisible());
    }

    void textStyleButtonsReportWholeStyles()
    {
        GroupTextStyleButtonWidget buttons;
        QSignalSpy styles(&buttons, &GroupTextStyleButtonWidget::styleChanged);
        QSignalSpy flags(&buttons, &GroupTextStyleButtonWidget::styleFlagChanged);
        QSignalSpy values(&buttons, &GroupTextStyleButtonWidget::valueChanged);

        buttons.setStyle(GroupTextStyleButtonWidget::Bold | GroupTextStyleButtonWidget::Italic);
        QCOMPARE(int(buttons.style()), 3);
        QCOMPARE(styles.size(), 1);
        // One call gives one style signal but three flag signals, although only two flags, 1 and
        // 2, make up the value 3.
        QCOMPARE(flags.size(), 3);
        // Taking the entry out leaves the spy empty, so the later check reads the signal caused by
        // setValue().
        QCOMPARE(values.takeFirst().at(0).toInt(), 3);

        buttons.setStyle(GroupTextStyleButtonWidget::Bold | GroupTextStyleButtonWidget::Italic);
        QCOMPARE(styles.size(), 1);

        // 8 is not kept as a style: the result is 0, and the signal carries that 0 rather than the
        // 8 passed in.
        buttons.setValue(8);
        QCOMPARE(int(buttons.style()), 0);
        QCOMPARE(values.takeFirst().at(0).toInt(), 0);
    }

    void sizeGripResizesItsWindow_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<QSize>("size");
        QTest::newRow("grow") << 1 << QPoint(30, 20) << QSize(230, 220);
        // The drag asks for 50 by 50, and the container's minimum size stops it at 120 by 110.
        QTest::newRow("not below the minimum") << 1 << QPoint(-150, -150) << QSize(120, 110);
        // The drag asks for 230 by 220. Partial steps are dropped, not rounded to the nearest: 220
        // becomes 200 although 225 is closer.
        QTest::newRow("in steps") << 25 << QPoint(30, 20) << QSize(225, 200);
    }

    void sizeGripResizesItsWindow()
    {
        QFETCH(int, step);
        QFETCH(QPoint, drag);
        QFETCH(QSize, size);
        QWidget container(nullptr, Qt::Tool);
        container.setMinimumSize(120, 110);
        container.resize(200, 200);
        auto *grip = new StylizedSizeGrip(&container);
        // With no threshold the single move below already counts as a drag.
        grip->setDragThreshold(0);
        grip->setSizeStep(step);
        QCOMPARE(grip->container(), &container);
        QSignalSpy resized(grip, &StylizedSizeGrip::containerResized);

        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(grip, &press);
        // A move event names no triggering button; the held left button is passed in the buttons
        // argument. The position is the press point plus the drag, for example (32, 22).
        QMouseEvent move(QEvent::MouseMove, QPointF(QPoint(2, 2) + drag), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers synchronously, so the new size can be checked at once without
        // showing the container.
        QCoreApplication::sendEvent(grip, &move);
        QCOMPARE(container.size(), size);
        QCOMPARE(resized.size(), 1);
    }
};

// The classes with Q_OBJECT live in this .cpp, so the generated .moc has to be included after
// them; without it their meta-objects would be missing at link time.
QUILLORA_TEST_MAIN(tst_WysiwygToolBar)
#include "tst_wysiwygtoolbar.moc"
