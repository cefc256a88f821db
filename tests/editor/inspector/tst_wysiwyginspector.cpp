#include "widgets/colors/colorcontrolpicker.h"
#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "editor/scene/componentcommand.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/inspector/wysiwygtitlebar.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/inspector/wysiwygtoolbarbutton.h"
#include "editor/view/wysiwygview.h"
#include "editor/inspectortestkinds.h"
#include "editor/resources/pickerimagewidget.h"

#include "support/pageeditorstandin.h"
#include "support/testprogram.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A page that binds a line edit to the text of every component it edits,
// and counts its bindings.
class CountingPage : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit CountingPage(bool multiple, QWidget *parent = nullptr)
        : WysiwygInspectorSheet(parent)
        , m_multiple(multiple)
    {
    }

    // Fixed by each subclass through the constructor. Only TestPageSingle passes false, so it
    // drops out once a second component joins the selection.
    bool acceptsMultipleSelection() const override { return m_multiple; }
    int minimumSheetHeight() const override { return 0; }
    // Each call raises bindings by one, which lets a test tell a rebound page from one left alone.
    // The static_cast checks nothing at run time, so the page may only be given components whose
    // data is an InspectedData.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *) override
    {
        ++bindings;
        propertiesManager()->bindLineEdit(lineEdit, &static_cast<InspectedData *>(data)->text);
        // The number changes before the notification, so a step recorded during binding would show
        // twice: in the undo count and in the component's number.
        if (reportsWhenBound) {
            static_cast<InspectedData *>(data)->number += 1;
            propertiesManager()->notifyPropertyChanged();
        }
    }
    // The sequence is recorded before the answer is given, so refused shortcuts are counted as
    // well as the one the page takes.
    bool processShortcut(const QKeySequence &sequence) override
    {
        shortcuts.append(sequence);
        return sequence == QKeySequence(QKeySequence::Copy);
    }

    // The three widgets are children of the page, which deletes them. They are public so that
    // tests can type into them and read their state.
    QLineEdit *lineEdit = new QLineEdit(this);
    ColorControlPicker *colourButton = new ColorControlPicker(this);
    PickerImageWidget *imagePicker = new PickerImageWidget(this);
    int bindings = 0;
    // The page reports a change of its own while it binds.
    bool reportsWhenBound = false;
    QList<QKeySequence> shortcuts;

private:
    bool m_multiple;
};

// The page that both kinds have in common, also for several components at once. Its window title
// is what the tool tip of its button is expected to show.
class TestPageShared : public CountingPage
{
    Q_OBJECT
public:
    explicit TestPageShared(QWidget *parent) : CountingPage(true, parent) { setWindowTitle("Shared"); }
};

// Accepts several components, yet is not offered once an image joins the text component: accepting
// many is not enough, the selected kinds must share the page.
class TestPageTextOnly : public CountingPage
{
    Q_OBJECT
public:
    explicit TestPageTextOnly(QWidget *parent) : CountingPage(true, parent) {}
};

// The one page that refuses several components. Tests put it on show first to see where the window
// goes when the selection grows.
class TestPageSingle : public CountingPage
{
    Q_OBJECT
public:
    explicit TestPageSingle(QWidget *parent) : CountingPage(false, parent) {}
};

// Accepts several components like the shared page, but is left out of the offered pages until the
// component is being edited in place.
class TestPageSecondary : public CountingPage
{
    Q_OBJECT
public:
    explicit TestPageSecondary(QWidget *parent) : CountingPage(true, parent) {}
};

// The geometry page as the inspector sees it: found by class name, told of
// the geometry through the page's virtual functions.
class WysiwygInspectorGeometry : public CountingPage
{
    Q_OBJECT
public:
    explicit WysiwygInspectorGeometry(QWidget *parent) : CountingPage(true, parent) {}

    void showGeometry(const WysiwygComponentGeometricData &geometry) override
    {
        shownGeometries.append(geometry);
    }
    // Calls are kept in order and the last one is the state in force: true with one component
    // selected, false with two.
    void setGeometryEditable(bool editable) override { editableCalls.append(editable); }

    QList<WysiwygComponentGeometricData> shownGeometries;
    QList<bool> editableCalls;
};

// Adds nothing but its own class name. This is the page registered with the view, the one
// geometrySheet() returns and the name expected among the offered pages.
class InspectorGeometry : public WysiwygInspectorGeometry
{
    Q_OBJECT
public:
    explicit InspectorGeometry(QWidget *parent) : WysiwygInspectorGeometry(parent) {}
};

// The kinds handed to createComponent(). A lone InspectedText is offered four of the five pages;
// together with an InspectedImage only one remains.
const QString InspectedKind = QStringLiteral("InspectedText");
const QString Image = QStringLiteral("InspectedImage");

// metaObject() is virtual, so a QWidget pointer yields the name of the page's own class. A page
// class without Q_OBJECT would report its base instead. The order of the pages is kept, so
// comparisons check order too.
QStringList classNames(const QList<QWidget *> &pages)
{
    QStringList names;
    for (const QWidget *page : pages)
        names.append(QLatin1String(page->metaObject()->className()));
    return names;
}

// The floating inspector window: the pages it offers for a selection, its
// title, the page it shows, its bindings, and how it fades, stays closed
// and undoes window states.
class tst_WysiwygInspector : public QObject
{
    Q_OBJECT

private:
    // view and scene below are plain pointers fetched from this editor in init(); they are to be
    // used only while it lives, which ends in cleanup().
    std::unique_ptr<PageEditorStandIn> editor;
    PageViewStandIn *view = nullptr;
    WysiwygScene *scene = nullptr;

    // Asked of the view at each call and not stored, because initializeWysiwygView() replaces the
    // window and a kept pointer would still name the old one.
    WysiwygInspector *inspector() const { return view->inspector(); }

    // The component is made from the stored form: a local InspectedData is written to XML and the
    // scene reads that text. The size is fixed at 60 by 40, so components placed at x 10 and x 200
    // do not overlap, the first ending at 70.
    WysiwygComponent *add(const QString &kind, const QString &text, const QPoint &pos)
    {
        InspectedData data;
        data.text = text;
        data.geometry.pos = pos;
        data.geometry.size = QSize(60, 40);
        const QString id =
            scene->createComponent(kind, data.toXmlString(QStringLiteral("dump"), true), true,
                                   QString(), false);
        return scene->componentById(id);
    }

    template<class Page>
    Page *page() const
    {
        return view->sheet<Page>();
    }

    // Selects through the editor, as a user's selection would arrive. Tests that need to choose
    // the second argument call slot_selectionChanged() themselves.
    void select(const QList<WysiwygComponent *> &list) { editor->select(list); }

private slots:
    void init()
    {
        // The page types are listed in the order in which the tests expect the offered pages, with
        // the geometry page last.
        editor = std::make_unique<PageEditorStandIn>(
            PageViewStandIn::sheetsOf<TestPageShared, TestPageTextOnly, TestPageSingle,
                                      TestPageSecondary, InspectorGeometry>(),
            QString(), QRectF());
        view = editor->view();
        scene = editor->scene();
    }
    void cleanup() { editor.reset(); }

    void startsHiddenWithEveryPageRegistered()
    {
        QVERIFY(inspector());
        QVERIFY(inspector()->isHidden());
        QCOMPARE(inspector()->windowOpacity(), 0.0);
        QCOMPARE(inspector()->toolBar()->widgets().size(), 5);
        QVERIFY(!inspector()->isClosedByUser());
        QVERIFY(inspector()->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(inspector()->geometrySheet(), page<InspectorGeometry>());

        // Registering a page again gives it no second button.
        inspector()->addSheet(page<TestPageShared>());
        QCOMPARE(inspector()->toolBar()->widgets().size(), 5);
        QCOMPARE(inspector()->toolBar()->buttonForWidget(page<TestPageShared>())->toolTip(),
                 QStringLiteral("Shared"));
    }

    void oneComponentOffersItsPagesAndTakesItsTitle()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("hello"), QPoint(10, 10));
        select({text});

        // QTRY_VERIFY keeps the event loop running until the condition holds, so the window may
        // appear some time after select() has returned.
        QTRY_VERIFY(inspector()->isVisible());
        QCOMPARE(inspector()->windowTitle(), QStringLiteral("Inspected InspectedText"));
        // TestPageSecondary is the one absent from the list, since the component is not being
        // edited in place.
        QCOMPARE(classNames(inspector()->toolBar()->offeredWidgets()),
                 (QStringList{"TestPageShared", "TestPageTextOnly", "TestPageSingle",
                              "InspectorGeometry"}));
        QCOMPARE(inspector()->currentSheet(), page<TestPageShared>());
        QCOMPARE(page<TestPageShared>()->lineEdit->text(), QStringLiteral("hello"));
        // The page is handed the module's reference copy, not the component's data. An edit
        // changes the copy first and reaches the data as an undo step.
        QCOMPARE(page<TestPageSingle>()->mSingleData, text->module()->referenceData());
        QCOMPARE(page<InspectorGeometry>()->editableCalls.last(), true);
        QCOMPARE(inspector()->editedModules(), QList<WysiwygModuleGeneric *>{text->module()});
    }

    void twoKindsOfferOnlySharedPagesForSeveral()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        WysiwygComponent *image = add(Image, QStringLiteral("two"), QPoint(200, 10));
        select({text});
        QTRY_VERIFY(inspector()->isVisible());
        const QList<WysiwygToolBarButton *> singleButtons = inspector()->toolBar()->visibleButtons();
        QCOMPARE(singleButtons.size(), 4);
        // The single-component page is on show when the selection grows.
        QTest::mouseClick(inspector()->toolBar()->buttonForWidget(page<TestPageSingle>()),
                          Qt::LeftButton);
        QCOMPARE(inspector()->currentSheet(), page<TestPageSingle>());
        // Clicking a page button also tells the module of the selected component which page was
        // activated.
        QCOMPARE(inspectedModule(text)->activatedSheets.last(), page<TestPageSingle>());

        select({text, image});
        QCOMPARE(inspector()->windowTitle(), QStringLiteral("Properties inspector (2 elements)"));
        QCOMPARE(classNames(inspector()->toolBar()->offeredWidgets()),
                 QStringList{"TestPageShared"});
        QCOMPARE(inspector()->toolBar()->visibleButtons(),
                 QList<WysiwygToolBarButton *>{
                     inspector()->toolBar()->buttonForWidget(page<TestPageShared>())});
        // TestPageSingle was on show and is no longer offered, so the window has to move to a page
        // that is.
        QCOMPARE(inspector()->currentSheet(), page<TestPageShared>());
        QCOMPARE(page<InspectorGeometry>()->editableCalls.last(), false);

        // Both components are bound: their texts differ, so the edit is
        // empty, and a click on the page button reaches both of them.
        QCOMPARE(page<TestPageShared>()->lineEdit->text(), QString());
        QTest::mouseClick(inspector()->toolBar()->buttonForWidget(page<TestPageShared>()),
                          Qt::LeftButton);
        QCOMPARE(inspectedModule(text)->activatedSheets.last(), page<TestPageShared>());
        QCOMPARE(inspectedModule(image)->activatedSheets.last(), page<TestPageShared>());

        QTest::keyClicks(page<TestPageShared>()->lineEdit, QStringLiteral("xy"));
        QCOMPARE(inspectedData(text)->text, QStringLiteral("xy"));
        QCOMPARE(inspectedData(image)->text, QStringLiteral("xy"));
        // Two key strokes on two components still make a single step: one command covers both
        // components and the typing is merged. The total of 1 also shows that add() leaves nothing
        // on the undo stack.
        QCOMPARE(scene->undoStack()->count(), 1);
    }

    void secondaryPageOnlyWhileEditingInPlace()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        inspector()->slot_selectionChanged({text}, true);
        QVERIFY(!page<TestPageSecondary>()->mShown);

        text->setInPlaceEditing(true);
        // The selection is announced again after the switch, so that the inspector decides anew
        // which pages to show. The shared page stays beside the secondary one.
        inspector()->slot_selectionChanged({text}, true);
        QVERIFY(page<TestPageSecondary>()->mShown);
        QVERIFY(page<TestPageShared>()->mShown);
    }

    void emptySelectionChangesOnlyTheShownFlags()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        select({text});
        QTRY_VERIFY(inspector()->isVisible());
        const QString title = inspector()->windowTitle();
        const QList<WysiwygToolBarButton *> buttons = inspector()->toolBar()->visibleButtons();
        WysiwygInspectorSheet *shown = inspector()->currentSheet();
        const int bindings = page<TestPageShared>()->bindings;

        // Everything compared below was read before this call. An empty list must leave the window
        // looking as it did for the last component, so that nothing flickers or empties while it
        // fades out.
        inspector()->slot_selectionChanged({}, true);

        for (WysiwygInspectorSheet *sheet : view->sheets())
            QVERIFY(!sheet->mShown);
        QCOMPARE(inspector()->windowTitle(), title);
        QCOMPARE(inspector()->toolBar()->visibleButtons(), buttons);
        QCOMPARE(inspector()->currentSheet(), shown);
        QCOMPARE(inspector()->editedModules(), QList<WysiwygModuleGeneric *>{text->module()});
        // With mShown false on every page a refresh binds nothing, even though editedModules()
        // still lists the text module.
        inspector()->refreshSheets();
        QCOMPARE(page<TestPageShared>()->bindings, bindings);
    }

    void selectionWithoutBindingStillRenewsTheReferenceData()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("stored"), QPoint(10, 10));
        // The text is put into the copy alone, so the two states differ. Passing false below skips
        // the binding, but the copy must still be renewed, or a later edit would start from the
        // left over text.
        inspectedReference(text)->text = QStringLiteral("left over");
        inspector()->slot_selectionChanged({text}, false);
        QCOMPARE(inspectedReference(text)->text, QStringLiteral("stored"));
        QCOMPARE(page<TestPageShared>()->bindings, 0);
    }

    void geometryOfTheSingleSelectionReachesTheGeometryPage()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        select({text});
        QVERIFY(!page<InspectorGeometry>()->shownGeometries.isEmpty());
        QCOMPARE(page<InspectorGeometry>()->shownGeometries.last().pos, QPoint(10, 10));
    }

    void closeBoxKeepsTheWindowAwayUntilAskedFor()
    {
        WysiwygComponent *first = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        WysiwygComponent *second = add(InspectedKind, QStringLiteral("two"), QPoint(200, 10));
        select({first});
        QTRY_VERIFY(inspector()->isVisible());

        auto *closeButton = inspector()->toolBar()->titleBar()->findChild<QAbstractButton *>();
        QVERIFY(closeButton);
        QTest::mouseClick(closeButton, Qt::LeftButton);
        QVERIFY(inspector()->isHidden());
        QVERIFY(inspector()->isClosedByUser());

        select({second});
        select({first, second});
        // That something does not happen cannot be polled for, so the wait gives a delayed show 50
        // ms to reveal itself after the two selections.
        QTest::qWait(50);
        QVERIFY(inspector()->isHidden());

        // An explicit request clears the closed-by-user flag at once, while visibility and full
        // opacity are reached over time and are therefore polled.
        view->showInspector();
        QVERIFY(!inspector()->isClosedByUser());
        QTRY_VERIFY(inspector()->isVisible());
        QTRY_COMPARE(inspector()->windowOpacity(), 1.0);
    }

    void emptySelectionFadesTheWindowOut()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        select({text});
        QTRY_COMPARE(inspector()->windowOpacity(), 1.0);
        scene->clearSelection();
        QTRY_VERIFY(inspector()->isHidden());
        QCOMPARE(inspector()->windowOpacity(), 0.0);
        // Fading out for lack of a selection is not a close by the user. Were the flag set here,
        // the next selection could not bring the window back.
        QVERIFY(!inspector()->isClosedByUser());
    }

    void fadingOutAHiddenWindowKeepsItHidden_data()
    {
        QTest::addColumn<int>("opacity");
        QTest::newRow("transparent") << 0;
        QTest::newRow("half faded") << 50;
    }

    void fadingOutAHiddenWindowKeepsItHidden()
    {
        QFETCH(int, opacity);
        // The value is a percentage. At 50 the hidden window is half opaque yet still hidden, so
        // the fade starts from a state in which opacity and visibility disagree; it must end at 0
        // without showing the window, neither at once nor later.
        inspector()->setOpacityValue(opacity);
        QVERIFY(inspector()->isHidden());
        inspector()->fadeOut(false);
        QVERIFY(inspector()->isHidden());
        QCOMPARE(inspector()->windowOpacity(), 0.0);
        QTest::qWait(50);
        QVERIFY(inspector()->isHidden());
    }

    void opacityValue_data()
    {
        QTest::addColumn<bool>("visibleBefore");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("visibleAfter");
        // Among these rows only the ends of the range change visibility: 0 hides and 100 shows,
        // while 50 keeps whatever was there before.
        QTest::newRow("50 on a shown window") << true << 50 << true;
        QTest::newRow("50 on a hidden window") << false << 50 << false;
        QTest::newRow("0 hides") << true << 0 << false;
        QTest::newRow("100 shows") << false << 100 << true;
    }

    // The opacity read back need not equal the one set, so it is rounded to a percentage: 50 is
    // kept as 127/255 = 0.498 or 128/255 = 0.502, and both give 50 again.
    void opacityValue()
    {
        QFETCH(bool, visibleBefore);
        QFETCH(int, value);
        QFETCH(bool, visibleAfter);
        inspector()->setVisible(visibleBefore);
        inspector()->setOpacityValue(value);
        QCOMPARE(inspector()->isVisible(), visibleAfter);
        // Opacity is kept in 255 steps.
        QCOMPARE(qRound(inspector()->windowOpacity() * 100), value);
    }

    void windowStatesAreUndone_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }

    void windowStatesAreUndone()
    {
        QFETCH(int, state);
        // Full opacity shows the window, so the state is set on a visible window and not on one
        // that was never mapped.
        inspector()->setOpacityValue(100);
        inspector()->setWindowState(Qt::WindowStates(state));
        // WindowActive is masked out because it depends on who has the focus, which the window
        // system decides and this test does not control.
        QCOMPARE(inspector()->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
        // Also once the window system has answered.
        QTest::qWait(20);
        QCOMPARE(inspector()->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
    }

    void titleChangesShowInTheTitleBar()
    {
        inspector()->setWindowTitle(QStringLiteral("Changed"));
        QCOMPARE(inspector()->toolBar()->titleBar()->title(), QStringLiteral("Changed"));
    }

    void unusedKeysGoToThePageView()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        select({text});
        // The key goes to the window itself and not to a line edit, which would use it to move its
        // cursor. Passed on to the view, it moves the component by one, from x 10 to 11.
        QTest::keyClick(inspector(), Qt::Key_Right);
        QCOMPARE(inspectedData(text)->geometry.pos, QPoint(11, 10));
    }

    void colourDialogsOpenOverThePageView()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        // The starting state is checked first; if the dialogs already opened over the view, the
        // comparisons at the end would prove nothing.
        QVERIFY(page<TestPageShared>()->colourButton->dialogParent() != view);
        QVERIFY(page<TestPageShared>()->imagePicker->dialogParent() != view);
        // qInstallMessageHandler() takes a plain function pointer, so the lambda cannot capture
        // and reaches the list only because it is static. A static outlives the call, hence the
        // clear().
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
                warnings.append(text);
            });
        select({text});
        // The earlier handler is put back before the next check, because a failing QVERIFY2
        // returns from the function and would leave the lambda installed for the tests that
        // follow.
        qInstallMessageHandler(previous);
        // Every picker was reached by its own interface, without a miss.
        QVERIFY2(warnings.filter("No such method").isEmpty(), qPrintable(warnings.join('\n')));
        QCOMPARE(page<TestPageShared>()->colourButton->dialogParent(), view);
        QCOMPARE(page<TestPageShared>()->imagePicker->dialogParent(), view);
    }

    void shortcutsReachThePageOnShow()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        select({text});
        QCOMPARE(inspector()->currentSheet(), page<TestPageShared>());
        QVERIFY(scene->dispatchShortcut(QKeySequence(QKeySequence::Copy)));
        QVERIFY(!scene->dispatchShortcut(QKeySequence(QKeySequence::Paste)));
        // Both sequences arrive, though the page takes only Copy: the refused Paste is counted as
        // well.
        QCOMPARE(page<TestPageShared>()->shortcuts.size(), 2);
    }

    void componentAdjustingItsGeometryRefreshesTheGeometryPage()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        select({text});
        QTRY_VERIFY(inspector()->isVisible());
        const int bindings = page<InspectorGeometry>()->bindings;
        // Makes the module answer that it adjusted its component while a change was applied. One
        // key stroke must then rebind the geometry page exactly once.
        inspectedModule(text)->hookResult = true;
        QTest::keyClicks(page<TestPageShared>()->lineEdit, QStringLiteral("x"));
        QCOMPARE(page<InspectorGeometry>()->bindings, bindings + 1);

        // Not while the window is closed.
        inspector()->close();
        QTest::keyClicks(page<TestPageShared>()->lineEdit, QStringLiteral("y"));
        QCOMPARE(page<InspectorGeometry>()->bindings, bindings + 1);
    }

    void undoAndRedoRebindThePagesOfTheirComponent_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("window shown") << false;
        QTest::newRow("window closed by the user") << true;
    }

    void undoAndRedoRebindThePagesOfTheirComponent()
    {
        QFETCH(bool, closed);
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        WysiwygComponent *image = add(Image, QStringLiteral("two"), QPoint(200, 10));
        select({text});
        QTRY_VERIFY(inspector()->isVisible());
        QLineEdit *edit = page<TestPageShared>()->lineEdit;
        QTest::keyClicks(edit, QStringLiteral("x"));
        QCOMPARE(inspectedData(text)->text, QStringLiteral("onex"));
        if (closed)
            inspector()->close();
        // Taken after the typing and the possible close, so that the difference measured below
        // comes from the undo alone.
        const int bindings = page<TestPageShared>()->bindings;

        // As a jump in the undo history does: the selection stays.
        scene->undoStack()->setIndex(scene->undoStack()->index() - 1);
        QCOMPARE(inspectedData(text)->text, QStringLiteral("one"));
        // Data, reference copy and line edit must all be back at "one". Were the copy left at
        // "onex", the next key stroke would build its new state on text that has been undone.
        QCOMPARE(inspectedReference(text)->text, QStringLiteral("one"));
        QCOMPARE(edit->text(), QStringLiteral("one"));
        // One step back means one rebind, and the same holds in the row where the user has closed
        // the window.
        QCOMPARE(page<TestPageShared>()->bindings, bindings + 1);
        scene->undoStack()->redo();
        QCOMPARE(edit->text(), QStringLiteral("onex"));
        scene->undoStack()->undo();

        // The next edit starts from what the page shows.
        QCoreApplication::processEvents();
        QTest::keyClicks(edit, QStringLiteral("y"));
        QCOMPARE(inspectedData(text)->text, QStringLiteral("oney"));
        // An edit after an undo discards the undone step, so a redo still on offer would mean that
        // the typing never became a step of its own.
        QVERIFY(!scene->undoStack()->canRedo());

        // A step on another component leaves the pages as they are.
        const int before = page<TestPageShared>()->bindings;
        InspectedData other;
        other.text = QStringLiteral("changed");
        // The command carries a complete stored form, so the geometry is copied over; left at its
        // default, the step would change the image's place along with its text.
        other.geometry = inspectedData(image)->geometry;
        scene->pushPropertyChangeCommand({image}, {other.toXmlString(QStringLiteral("dump"), true)});
        QCOMPARE(inspectedData(image)->text, QStringLiteral("changed"));
        select({text});
        // Counted only after the text component is selected again, since that selection binds its
        // pages once more.
        const int selected = page<TestPageShared>()->bindings;
        QVERIFY(selected > before);
        // QUndoStack::command() returns a const pointer, hence the const_cast. With the flag off,
        // undoing does not select the image, so the text component's pages stay up and a changed
        // count could come only from the undo itself.
        auto *last = const_cast<ComponentCommand *>(static_cast<const ComponentCommand *>(
            scene->undoStack()->command(scene->undoStack()->count() - 1)));
        last->setSelectAffected(false);
        scene->undoStack()->undo();
        QCOMPARE(inspectedData(image)->text, QStringLiteral("two"));
        // The image's reference copy is renewed by the undo although no page is showing it at this
        // moment.
        QCOMPARE(inspectedReference(image)->text, QStringLiteral("two"));
        QCOMPARE(page<TestPageShared>()->bindings, selected);
    }

    void changeMadeOutsideThePagesReachesThem()
    {
        // As the per-language masking or a dropped picture do: the new state
        // is made from the data, not from the copy the pages edit.
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        select({text});
        InspectedData changed;
        changed.text = QStringLiteral("from outside");
        changed.geometry = inspectedData(text)->geometry;
        scene->pushPropertyChangeCommand({text}, {changed.toXmlString(QStringLiteral("dump"), true)});
        QCOMPARE(inspectedReference(text)->text, QStringLiteral("from outside"));
        QCOMPARE(page<TestPageShared>()->lineEdit->text(), QStringLiteral("from outside"));
    }

    void typingKeepsTheFieldAsTheUserLeftIt()
    {
        // A change the page just made is not shown again: the cursor stays.
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("abc"), QPoint(10, 10));
        select({text});
        QLineEdit *edit = page<TestPageShared>()->lineEdit;
        const int bindings = page<TestPageShared>()->bindings;
        edit->setCursorPosition(1);
        // With the cursor at 1 in "abc", x gives "axbc" and cursor 2. Binding again would call for
        // the text to be set anew, and QLineEdit::setText() moves the cursor to the end, here 4.
        QTest::keyClicks(edit, QStringLiteral("x"));
        QCOMPARE(inspectedData(text)->text, QStringLiteral("axbc"));
        QCOMPARE(edit->cursorPosition(), 2);
        QCOMPARE(page<TestPageShared>()->bindings, bindings);
    }

    void editAfterAMoveAndItsUndoKeepsThePlace_data()
    {
        QTest::addColumn<bool>("undone");
        QTest::newRow("moved") << false;
        QTest::newRow("moved and undone") << true;
    }

    void editAfterAMoveAndItsUndoKeepsThePlace()
    {
        QFETCH(bool, undone);
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        select({text});
        // As the arrow keys move a selection: no new selection follows.
        WysiwygComponentGeometricData moved = text->geometry();
        moved.pos = QPoint(50, 10);
        // The move goes past the pages, so their reference copy has to follow it and its undo. The
        // typing below turns that copy into a whole new state: a stale one would put the component
        // back to x 10 in the first row, or to 50 in the second.
        scene->pushMoveCommand({text}, {moved}, true);
        if (undone)
            scene->undoStack()->undo();
        const QPoint place = undone ? QPoint(10, 10) : QPoint(50, 10);
        QCOMPARE(inspectedData(text)->geometry.pos, place);

        QCoreApplication::processEvents();
        QTest::keyClicks(page<TestPageShared>()->lineEdit, QStringLiteral("x"));
        QCOMPARE(inspectedData(text)->text, QStringLiteral("onex"));
        QCOMPARE(inspectedData(text)->geometry.pos, place);
        // The stored geometry and the item's position in the scene are separate values, so both
        // are compared.
        QCOMPARE(text->pos(), QPointF(place));
    }

    void reportsWhileBindingAreNoSteps()
    {
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        // Read after add(), so that only steps caused by the selection count.
        const int steps = scene->undoStack()->count();
        page<TestPageShared>()->reportsWhenBound = true;
        select({text});
        // Guards against an empty pass: without a binding the page would never report, and the
        // checks below would hold trivially.
        QVERIFY(page<TestPageShared>()->bindings > 0);
        QCOMPARE(scene->undoStack()->count(), steps);
        // The page raised number in the data it was handed. A 0 here shows that the change did not
        // reach the component.
        QCOMPARE(inspectedData(text)->number, 0);
    }

    void reinitialisingReplacesTheWindow()
    {
        // QPointer becomes null when its object is destroyed, so the check below proves that the
        // old window is deleted and not merely hidden.
        QPointer<WysiwygInspector> old = inspector();
        view->initializeWysiwygView();
        QVERIFY(!old);
        QVERIFY(inspector());
        WysiwygComponent *text = add(InspectedKind, QStringLiteral("one"), QPoint(10, 10));
        // The new window has to be wired up like the first: a selection must still bind the shared
        // page.
        select({text});
        QCOMPARE(page<TestPageShared>()->lineEdit->text(), QStringLiteral("one"));
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_WysiwygInspector)
#include "tst_wysiwyginspector.moc"
