/*
 * Drives the page editor view inside a real window over a site folder built afresh for each test.
 * Boxes are told apart by fill colour: red belongs to the page, blue to its template, and green
 * lies on a layer the template hides. A typical test opens a page, moves the red box through the
 * scene, triggers a save, a page change or a dialog, and then compares the view, the undo stack
 * and the page read again from the site. Modal dialogs block their caller, so a helper timer that
 * answers them has to be started before the call that opens them.
 */
#include "support/editorsite.h"

#include "editor/dialogs/multilanguagestransfertdlg.h"
#include "editor/dialogs/webpagepropertiesdlg.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "components/text/windowstextedit.h"
#include "editor/framework/wysiwygcomponent.h"
#include "core/foundation/asyncimage.h"
#include "core/foundation/imageloadrequest.h"
#include "core/serialization/opaquexmlmapping.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/site/projectcontext.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "testpaths.h"

#include "support/pageeditorwindow.h"
#include "support/testprogram.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QCheckBox>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Filters the scene's items by their type number, which is what makes the static_cast valid. The
// order is that of QGraphicsScene::items(), topmost first.
QList<WysiwygComponent *> componentItems(QGraphicsScene *scene)
{
    QList<WysiwygComponent *> list;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        if (item->type() == WysiwygComponent::Type)
            list.append(static_cast<WysiwygComponent *>(item));
    }
    return list;
}

QString viewText(const char *key)
{
    return QCoreApplication::translate("WysiwygTrelmaticView", key);
}

// Gives null both for a null item and for a component whose data is no ViewBox, so callers can
// chain it after a failed search.
ViewBox *boxOf(const WysiwygComponent *item)
{
    return item ? dynamic_cast<ViewBox *>(item->componentData()) : nullptr;
}

// Returns the topmost component with this fill, or null. The fill serves as the box's identity in
// the tests.
WysiwygComponent *itemWithFill(QGraphicsScene *scene, const QString &fill)
{
    const QList<WysiwygComponent *> all = componentItems(scene);
    for (WysiwygComponent *item : all) {
        if (boxOf(item) && boxOf(item)->fill == fill)
            return item;
    }
    return nullptr;
}

// Gives null unless the page holds exactly one component and that is a ViewBox, so a second
// component written by mistake makes the caller's check fail. The pointer leads into the page and
// must not outlive it.
ViewBox *savedBox(WebPageData *page)
{
    return page && page->components().size() == 1 ? dynamic_cast<ViewBox *>(page->components().at(0))
                                                   : nullptr;
}

// Runs handle on the next modal dialog as soon as it shows. The watch ends
// then, or when the returned timer is deleted.
QPointer<QTimer> onNextModal(std::function<void(QDialog *)> handle)
{
    // The timer keeps firing inside the nested event loop of a modal dialog, which is how the
    // handler runs while the code that opened the dialog is still blocked.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the handler runs, which may itself process events and would otherwise be
        // entered a second time. The deletion is deferred because the running lambda belongs to
        // the timer's connection.
        poll->stop();
        poll->deleteLater();
        handle(dialog);
    });
    poll->start();
    return poll;
}

// Answers the next message box with button; NoButton closes it without an
// answer. The box's title lands in title when given.
void answerNextBox(QDialogButtonBox::StandardButton button, QString *title = nullptr)
{
    // The handler keeps the title pointer until a dialog appears, so the string must still exist
    // at that time.
    onNextModal([button, title](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (title)
            *title = box ? box->title() : QStringLiteral("<not a message box>");
        // A dialog of another kind is rejected rather than left open, so the blocked call returns
        // and the test can fail on the title.
        if (box && button != QDialogButtonBox::NoButton)
            box->buttonBox()->button(button)->click();
        else
            dialog->reject();
    });
}

} // namespace

// The page editor view over a real site folder: reading a page with its
// template, writing the edited page back, the questions before work is lost
// or a page deleted, snapshots, the workspace and the languages.
class tst_WysiwygTrelmaticView : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, which is built on its project, so that it is also destroyed
    // after it.
    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    // Borrowed from the window, and valid between init and cleanup.
    WysiwygTrelmaticView *view = nullptr;
    // The main window's page-properties action.
    std::unique_ptr<QAction> pageProperties;

    WysiwygScene *scene() const { return view->scene(); }

    // Opens a page and checks that the view shows the very object loadPage returns, so changes
    // made to a loaded page beforehand are seen by the view. A failed check here leaves this
    // helper but not the calling test.
    void open(const QString &name)
    {
        QVERIFY(site->project.openPage(name, true));
        QCOMPARE(view->page(), site->project.loadPage(name));
    }

    // Moves the page's own component by offset through the scene and
    // returns it.
    WysiwygComponent *moveOwnBox(const QPointF &offset)
    {
        WysiwygComponent *own = itemWithFill(scene(), QStringLiteral("#ff0000"));
        if (!own)
            return nullptr;
        // moveSelectionBy acts on the selection, so the box is selected first and stays selected
        // afterwards. An offset of (0, 0) thus serves to select it.
        scene()->selectComponents({own});
        scene()->moveSelectionBy(offset);
        return own;
    }

private slots:
    void initTestCase()
    {
        // The editor's images are found from the installation folder.
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
    }

    void init()
    {
        // The site comes first because the window is built on its project.
        site = std::make_unique<EditorSite>();
        QVERIFY(site->opened);
        window = std::make_unique<PageEditorWindow>(site->project);
        view = window->view();
        pageProperties = std::make_unique<QAction>();
        // editPageProperties is overloaded; QOverload picks the variant without arguments.
        connect(pageProperties.get(), &QAction::triggered, view,
                QOverload<>::of(&WysiwygTrelmaticView::editPageProperties));
        // The scene gets a plain pointer, and the fixture stays the owner.
        view->pageScene()->setPagePropertiesAction(pageProperties.get());
        QVERIFY(window->show());
    }

    void cleanup()
    {
        // The window goes first, while the project and the action its view and scene refer to
        // still exist.
        window.reset();
        pageProperties.reset();
        site.reset();
    }

    void readingShowsThePageOnItsTemplate()
    {
        open(QStringLiteral("index.wpml"));

        WysiwygComponent *own = itemWithFill(scene(), QStringLiteral("#ff0000"));
        WysiwygComponent *fromTemplate = itemWithFill(scene(), QStringLiteral("#0000ff"));
        QVERIFY(own);
        QVERIFY(fromTemplate);
        QVERIFY(own->isEditable());
        QVERIFY(fromTemplate->isReadOnly());
        // The template hides the layer of its green component.
        QVERIFY(!itemWithFill(scene(), QStringLiteral("#00ff00")));
        // The red and the blue box; the green one gets no item at all rather than an invisible
        // one.
        QCOMPARE(componentItems(scene()).size(), 2);
        QCOMPARE(boxOf(own)->pageFileName(), QStringLiteral("index.wpml"));
        QCOMPARE(boxOf(fromTemplate)->pageFileName(), QStringLiteral("t.wtml"));

        // Filling the scene must leave no undo step, or a page just opened would count as
        // modified.
        QCOMPARE(scene()->undoStack()->count(), 0);
        QVERIFY(!view->isModified());
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        QCOMPARE(view->currentLanguage(), QStringLiteral("en"));
        QCOMPARE(view->templateLanguage(), QStringLiteral("en"));
    }

    void readingAfterScrollingStartsAtTheTop()
    {
        open(QStringLiteral("other.wpml"));
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        // Makes sure the page really scrolls, since the zero expected after the reload would prove
        // nothing otherwise.
        QVERIFY(view->verticalScrollBar()->value() > 0);
        moveOwnBox(QPointF(5, 5));
        QVERIFY(view->isModified());

        // Reloading throws the move away without asking: no answer is prepared here, so a question
        // would block the test.
        view->reloadCurrentPage();
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(scene()->undoStack()->count(), 0);
        QVERIFY(!view->isModified());
    }

    void movedComponentIsSavedToThePageFile()
    {
        open(QStringLiteral("index.wpml"));
        // Both kinds of snapping are off so that the box lands exactly where the mouse leads it.
        scene()->enableGridAttraction(false);
        scene()->enableAttractionInterComponents(false);
        WysiwygComponent *own = itemWithFill(scene(), QStringLiteral("#ff0000"));
        QVERIFY(own);

        QWindow *handle = window->window()->windowHandle();
        // Events sent to a QWindow need window coordinates, so the scene point goes through the
        // viewport to the top-level widget.
        const auto at = [this](const QPointF &scenePos) {
            return view->viewport()->mapTo(window->window(), view->mapFromScene(scenePos));
        };
        QPointF point(70, 45);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at(point));
        // Six steps of (10, 5) add up to (60, 30), which takes the box from (20, 20) to (80, 50).
        for (int step = 0; step < 6; ++step) {
            point += QPointF(10, 5);
            QTest::mouseMove(handle, at(point));
        }
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at(point));
        QCOMPARE(own->geometry().pos, QPoint(80, 50));
        QVERIFY(view->isModified());

        QString current;
        QVERIFY(site->project.savePage(current));
        QVERIFY(!view->isModified());

        const std::unique_ptr<WebPageData> reread = site->reread(QStringLiteral("index.wpml"));
        QVERIFY(reread);
        // Null if the page was written with more than one component, as it would be if the
        // template's blue box were saved along with the red one.
        ViewBox *saved = savedBox(reread.get());
        QVERIFY(saved);
        QCOMPARE(saved->geometry.pos, QPoint(80, 50));
        // The template's components stay out of the page.
        QCOMPARE(saved->fill, QStringLiteral("#ff0000"));
    }

    void componentsTheSceneDoesNotShowAreKeptOnSaving()
    {
        // A record of a kind this program does not know, as a newer version
        // might have written it.
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<OBJECT type=\"TrelmDataFromLater\"><size val=\"3\"/></OBJECT>")));
        WebPageData *page = site->project.loadPage(QStringLiteral("index.wpml"));
        QVERIFY(page);
        // Added before the page is opened: the view then works on this same page object, which
        // holds a component it has no item for.
        page->components().append(std::make_unique<OpaqueXmlMapping>(document.documentElement()));
        open(QStringLiteral("index.wpml"));
        // Gives the page a change to save, so that the component list is written from an edited
        // scene.
        QVERIFY(moveOwnBox(QPointF(10, 0)));

        QString current;
        QVERIFY(site->project.savePage(current));
        const std::unique_ptr<WebPageData> reread = site->reread(QStringLiteral("index.wpml"));
        QVERIFY(reread);
        QStringList kinds;
        for (const auto &component : reread->components())
            kinds << component->className();
        QVERIFY2(kinds.contains(QStringLiteral("TrelmDataFromLater")), qPrintable(kinds.join(' ')));
        // The red box and the unknown record, each written once.
        QCOMPARE(kinds.size(), 2);
    }

    void savingWithoutWritingKeepsTheModifiedState()
    {
        open(QStringLiteral("index.wpml"));
        moveOwnBox(QPointF(0, 30));
        const QString snapshot = site->project.projectContext().snapsFolder()
                                 + QStringLiteral("index_wpml_snap.png");
        // Any earlier snapshot is removed, so a file found at the end would have been written by
        // the copying.
        QFile::remove(snapshot);

        // The caller owns the copy, hence the unique_ptr.
        std::unique_ptr<WebPageData> copy(site->project.currentPageCopy());
        QVERIFY(copy);
        // The copy holds the unsaved move, (20, 20) plus (0, 30), although the page itself still
        // counts as modified.
        QCOMPARE(savedBox(copy.get())->geometry.pos, QPoint(20, 50));
        QVERIFY(view->isModified());
        QVERIFY(!QFile::exists(snapshot));
    }

    void mousePressWithoutProjectSelectsNothing()
    {
        open(QStringLiteral("index.wpml"));
        WysiwygComponent *own = itemWithFill(scene(), QStringLiteral("#ff0000"));
        QVERIFY(own);
        // The current project is global state, separate from the view's own page, so it can be
        // taken away while the page stays on show.
        WebProject::setCurrent(nullptr);
        const QPoint at = view->mapFromScene(QPointF(70, 45));
        // The point lies on the red box, so the same click selects it as soon as a project is
        // current again.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!own->isSelected());
        WebProject::setCurrent(&site->project);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(own->isSelected());
    }

    void leavingAModifiedPage_data()
    {
        // The button travels as an int and is cast back in the test. savedY is the y read from the
        // stored page: the box starts at 20 and the move takes it to 60, which is stored after Yes
        // alone.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("savedY");

        QTest::newRow("yes saves") << int(QDialogButtonBox::Yes) << true << 60;
        QTest::newRow("no discards") << int(QDialogButtonBox::No) << true << 20;
        QTest::newRow("cancel stays") << int(QDialogButtonBox::Cancel) << false << 20;
        // Closing the box without an answer has to count as Cancel, not as No, or the work would
        // be lost.
        QTest::newRow("closed box stays") << int(QDialogButtonBox::NoButton) << false << 20;
    }

    void leavingAModifiedPage()
    {
        QFETCH(int, answer);
        QFETCH(bool, left);
        QFETCH(int, savedY);

        open(QStringLiteral("index.wpml"));
        QVERIFY(moveOwnBox(QPointF(0, 40)));
        QVERIFY(view->isModified());

        QString title;
        // Has to come before openPage, which does not return until the question is answered.
        answerNextBox(QDialogButtonBox::StandardButton(answer), &title);
        // openPage reports whether the page was really left.
        QCOMPARE(site->project.openPage(QStringLiteral("other.wpml"), true), left);
        QCOMPARE(title, viewText("msgbox_confirm_save_changes_before_change_page"));

        QCOMPARE(site->project.currentPageName(),
                 left ? QStringLiteral("other.wpml") : QStringLiteral("index.wpml"));
        // The view and the project must agree on the current page, also when the change was
        // refused.
        QCOMPARE(view->page()->fileName(), site->project.currentPageName());
        QCOMPARE(view->isModified(), !left);
        if (!left) {
            // The work is still there.
            QCOMPARE(itemWithFill(scene(), QStringLiteral("#ff0000"))->geometry().pos, QPoint(20, 60));
        }
        // After Cancel the scene shows the box at y 60 while the stored page still has 20.
        const std::unique_ptr<WebPageData> reread = site->reread(QStringLiteral("index.wpml"));
        QCOMPARE(savedBox(reread.get())->geometry.pos, QPoint(20, savedY));
    }

    void leavingAnUnmodifiedPageAsksNothing()
    {
        open(QStringLiteral("index.wpml"));
        bool asked = false;
        // Rejects a question that should not come, so that a failure shows in the flag instead of
        // blocking the test.
        QPointer<QTimer> watch = onNextModal([&asked](QDialog *dialog) {
            asked = true;
            dialog->reject();
        });
        QVERIFY(site->project.openPage(QStringLiteral("other.wpml"), true));
        QCoreApplication::processEvents();
        // The handler holds a reference to a local variable, so the watch must end within this
        // function. The QPointer is null if the timer has already deleted itself, and deleting
        // null does nothing.
        delete watch;
        QVERIFY(!asked);
    }

    void deletePrompt_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("confirmed");

        // The fixture's pages are in no virtual folder: the name shown is empty.
        const QString templateText = viewText("msgbox_confirm_delete_template %1").arg(QString());
        const QString pageText = viewText("msgbox_confirm_delete_page %1").arg(QString());
        // A template and a page get different questions, and here the names differ in their
        // extension: "t.wtml" against "other.wpml".
        QTest::newRow("template, ok") << "t.wtml" << int(QDialogButtonBox::Ok) << templateText << true;
        QTest::newRow("page, ok") << "other.wpml" << int(QDialogButtonBox::Ok) << pageText << true;
        QTest::newRow("page, cancel") << "other.wpml" << int(QDialogButtonBox::Cancel) << pageText
                                      << false;
        QTest::newRow("page, box closed") << "other.wpml" << int(QDialogButtonBox::NoButton)
                                          << pageText << false;
    }

    void deletePrompt()
    {
        QFETCH(QString, page);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(bool, confirmed);

        QString shown;
        answerNextBox(QDialogButtonBox::StandardButton(answer), &shown);
        // The site asks its view.
        QCOMPARE(site->project.view(), static_cast<SiteView *>(view));
        // Asked through the SiteView interface, the way the project reaches its view.
        QCOMPARE(site->project.view()->confirmPageDeletion(page), confirmed);
        QCOMPARE(shown, title);
    }

    void deleteWithoutProjectAsksNothing()
    {
        // Without a current project the answer is a plain refusal: false, and no box.
        WebProject::setCurrent(nullptr);
        bool asked = false;
        QPointer<QTimer> watch = onNextModal([&asked](QDialog *dialog) {
            asked = true;
            dialog->reject();
        });
        const bool confirmed = view->confirmPageDeletion(QStringLiteral("other.wpml"));
        QCoreApplication::processEvents();
        QVERIFY(!confirmed);
        delete watch;
        QVERIFY(!asked);
        WebProject::setCurrent(&site->project);
    }

    void transferFromEnglishIntoFrenchIsOneUndoStep()
    {
        // Set before the page is opened, so that the view starts in French and the transfer has
        // French as its target.
        window->setLanguage(QStringLiteral("fr"));
        open(QStringLiteral("index.wpml"));
        QCOMPARE(view->currentLanguage(), QStringLiteral("fr"));
        WebPageData *page = view->page();
        WysiwygComponent *own = itemWithFill(scene(), QStringLiteral("#ff0000"));
        WysiwygComponent *fromTemplate = itemWithFill(scene(), QStringLiteral("#0000ff"));
        // The template's box gets a French text of its own, so that an overwriting by the transfer
        // would show.
        boxOf(fromTemplate)->setText(QStringLiteral("fr"), QStringLiteral("modèle"));

        QStringList offered;
        onNextModal([&offered](QDialog *dialog) {
            auto *transfer = qobject_cast<MultiLanguagesTransfertDlg *>(dialog);
            // An unexpected dialog is closed without choosing, which leaves the offered list empty
            // and fails the comparison below.
            if (!transfer) {
                dialog->reject();
                return;
            }
            QListWidget *list = transfer->languageList();
            for (int row = 0; row < list->count(); ++row)
                offered << list->item(row)->data(MultiLanguagesTransfertDlg::language_code_role).toString();
            // One code is collected for each row, so the position in the list is also the row
            // number.
            list->setCurrentRow(offered.indexOf(QStringLiteral("en")));
            transfer->accept();
        });
        view->transfertLanguagesDatas();
        // The edited language is not offered as its own source. The first entry carries an empty
        // code.
        QCOMPARE(offered, QStringList({QString(), QStringLiteral("en")}));

        QCOMPARE(EditorSite::title(page, QStringLiteral("fr")), QStringLiteral("Hello"));
        // The copied data must carry the target language; a plain copy would still be labelled
        // "en".
        QCOMPARE(page->findLanguageData(QStringLiteral("fr"))->language(), QStringLiteral("fr"));
        QCOMPARE(EditorSite::title(page, QStringLiteral("en")), QStringLiteral("Hello"));
        QCOMPARE(boxOf(own)->text(QStringLiteral("fr")), QStringLiteral("hello"));
        // The transfer changes the page's own components and leaves those shown from the template
        // alone.
        QCOMPARE(boxOf(fromTemplate)->text(QStringLiteral("fr")), QStringLiteral("modèle"));
        QVERIFY(view->isModified());
        // The title and the component text change together in one step, so a single undo must
        // restore both.
        QCOMPARE(scene()->undoStack()->count(), 1);

        scene()->undoStack()->undo();
        // Looked up again after undo and redo, so that the test does not depend on the same item
        // surviving them.
        own = itemWithFill(scene(), QStringLiteral("#ff0000"));
        QCOMPARE(EditorSite::title(page, QStringLiteral("fr")), QStringLiteral("Bonjour"));
        QCOMPARE(boxOf(own)->text(QStringLiteral("fr")), QStringLiteral("bonjour"));

        scene()->undoStack()->redo();
        own = itemWithFill(scene(), QStringLiteral("#ff0000"));
        QCOMPARE(EditorSite::title(page, QStringLiteral("fr")), QStringLiteral("Hello"));
        QCOMPARE(boxOf(own)->text(QStringLiteral("fr")), QStringLiteral("hello"));
    }

    void transferNotAcceptedChangesNothing()
    {
        window->setLanguage(QStringLiteral("fr"));
        open(QStringLiteral("index.wpml"));
        // The dialog is closed without choosing a source, so the French title must stay and no
        // undo step may appear.
        onNextModal([](QDialog *dialog) { dialog->reject(); });
        view->transfertLanguagesDatas();
        QCOMPARE(EditorSite::title(view->page(), QStringLiteral("fr")), QStringLiteral("Bonjour"));
        QCOMPARE(scene()->undoStack()->count(), 0);
        QVERIFY(!view->isModified());
    }

    void snapshotOfThePage()
    {
        open(QStringLiteral("plain.wpml"));
        QSignalSpy announced(view, &WysiwygTrelmaticView::sig_snapShotWebPageChanged);
        view->createSnapShot(view->page(), true);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first().toString(), QStringLiteral("plain.wpml"));

        // The name comes from the page's file name with the dot turned into an underscore:
        // "plain.wpml" becomes "plain_wpml_snap.png".
        const QString path = site->root + QStringLiteral("web_pages/snaps/plain_wpml_snap.png");
        QImage snapshot(path);
        // Checked before the size, because a null image is 0 by 0 and would pass the limit of 200.
        QVERIFY(!snapshot.isNull());
        QVERIFY(snapshot.width() <= 200 && snapshot.height() <= 200);
        QCOMPARE(WebPageData::snapshotFileName(QStringLiteral("index.wpml")),
                 QStringLiteral("index_wpml_snap.png"));

        // While a layer is isolated no snapshot is written.
        QVERIFY(QFile::remove(path));
        scene()->setActiveLayerId(3);
        view->createSnapShot(view->page(), true);
        QVERIFY(!QFile::exists(path));
    }

    void snapshotFollowsModification()
    {
        open(QStringLiteral("index.wpml"));
        const QString path = site->root + QStringLiteral("web_pages/snaps/index_wpml_snap.png");
        // The file may not exist yet, so the result is ignored.
        QFile::remove(path);
        QSignalSpy announced(view, &WysiwygTrelmaticView::sig_snapShotWebPageChanged);
        moveOwnBox(QPointF(10, 0));
        // The move itself writes nothing; the snapshot follows later from the event loop, which
        // QTRY_COMPARE keeps running while it waits.
        QVERIFY(announced.isEmpty());
        QTRY_COMPARE(announced.count(), 1);
        QVERIFY(QFile::exists(path));
    }

    void sceneCoversWorkspaceAndComponents_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QRectF>("sceneRect");

        // A component at x 900, 200 wide, on a workspace 800 wide.
        QTest::newRow("beyond the workspace") << "plain.wpml" << QRectF(-10, 0, 1120, 510);
        // Nothing sticks out here, so the width is 800 plus the two margins, 820. The next row
        // differs in its height alone.
        QTest::newRow("template workspace") << "index.wpml" << QRectF(-10, 0, 820, 610);
        QTest::newRow("page height on template") << "other.wpml" << QRectF(-10, 0, 820, 910);
    }

    void sceneCoversWorkspaceAndComponents()
    {
        QFETCH(QString, page);
        QFETCH(QRectF, sceneRect);
        open(page);
        QCOMPARE(scene()->sceneRect(), sceneRect);
    }

    void invalidBackgroundColourIsWhite()
    {
        open(QStringLiteral("plain.wpml"));
        // color() gives access to the stored colour itself, and a default TrelmColor replaces it
        // with an invalid one.
        view->page()->backgroundProperties()->color() = TrelmColor();
        view->updateBackground();
        QCOMPARE(scene()->backgroundBrush().color(), QColor(Qt::white));
    }

    void onlyTheNewestBackgroundImageIsShown()
    {
        const QString images = site->project.projectContext().imagesFolder();
        // The two images differ in size, which is how the checks below tell which one is on show.
        QImage first(10, 10, QImage::Format_RGB32);
        first.fill(Qt::red);
        QVERIFY(first.save(images + QStringLiteral("first.png")));
        QImage second(20, 20, QImage::Format_RGB32);
        second.fill(Qt::blue);
        QVERIFY(second.save(images + QStringLiteral("second.png")));

        open(QStringLiteral("plain.wpml"));
        PageProperties *settings = view->page()->backgroundProperties();
        settings->backgroundImage().setImageName(QStringLiteral("first.png"));
        settings->type_bg_img = 3;
        view->reloadCurrentPageOrTemplate();
        settings->backgroundImage().setImageName(QStringLiteral("second.png"));
        // No event is processed between the two reloads, so the second request is made before the
        // view can have dealt with an answer to the first.
        view->reloadCurrentPageOrTemplate();
        // The colour shows at once, the image once decoded.
        QCOMPARE(view->pageScene()->pageBackground().alignment, 3);
        QTRY_COMPARE(view->pageScene()->pageBackground().image.size(), QSize(20, 20));

        // A load the view no longer waits for arrives late: it is ignored.
        AsyncImage late;
        late.load(ImageLoadRequest(images + QStringLiteral("first.png")), view,
                  &WysiwygTrelmaticView::updateBackground, false);
        // Shows that the late load really delivered the 10 by 10 image; the next check shows that
        // the view kept its own.
        QCOMPARE(late.pixmap().size(), QSize(10, 10));
        QCOMPARE(view->pageScene()->pageBackground().image.size(), QSize(20, 20));

        // Another page without image drops the image.
        open(QStringLiteral("index.wpml"));
        QVERIFY(view->pageScene()->pageBackground().image.isNull());
    }

    void transferActionOfTheSceneOpensTheTransfer()
    {
        window->setLanguage(QStringLiteral("fr"));
        open(QStringLiteral("index.wpml"));
        bool opened = false;
        // The transfer runs inside trigger(), so the flag is already set when that call returns.
        onNextModal([&opened](QDialog *dialog) {
            opened = qobject_cast<MultiLanguagesTransfertDlg *>(dialog);
            dialog->reject();
        });
        view->pageScene()->transfertLanguagesDatasAction()->trigger();
        QVERIFY(opened);
    }

    void componentHiddenInTheEditedLanguage()
    {
        open(QStringLiteral("index.wpml"));
        WysiwygComponent *own = itemWithFill(scene(), QStringLiteral("#ff0000"));
        // Written straight into the data and for a language not being edited, so the box stays
        // visible at first.
        boxOf(own)->hidden_langs = QStringList({QStringLiteral("fr")});
        QVERIFY(own->isVisible());

        window->setLanguage(QStringLiteral("fr"));
        // Changing the language in the view is what applies the list of hidden languages to items
        // already on show.
        view->onSelectorLangChanged(window->language());
        QCOMPARE(view->currentLanguage(), QStringLiteral("fr"));
        QVERIFY(!own->isVisible());

        window->setLanguage(QStringLiteral("en"));
        view->onSelectorLangChanged(window->language());
        QVERIFY(own->isVisible());
    }

    void newPageFollowsTheEditedLanguage()
    {
        open(QStringLiteral("index.wpml"));
        // The page was never opened. It is handed to the view as a new one and must come back with
        // several languages enabled, because a language is being edited.
        WebPageData fresh(&site->project, QStringLiteral("fresh.wpml"));
        QVERIFY(site->project.view()->acceptNewPage(&fresh, false));
        QVERIFY(fresh.multilanguageSupport().isEnabled());
    }

    void doubleClickOpensThePagePropertiesWhenNothingIsSelected()
    {
        open(QStringLiteral("index.wpml"));
        QString opened;
        QPointer<QTimer> watch = onNextModal([&opened](QDialog *dialog) {
            opened = dialog->metaObject()->className();
            dialog->reject();
        });
        // The point lies on no component, so the double click concerns the page itself.
        const QPoint emptySpace = view->mapFromScene(QPointF(300, 200));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, emptySpace);
        QCOMPARE(opened, QStringLiteral("WebPagePropertiesDlg"));

        // Emptied so that the second half cannot pass or fail on the first dialog's name.
        opened.clear();
        watch = onNextModal([&opened](QDialog *dialog) {
            opened = dialog->metaObject()->className();
            dialog->reject();
        });
        // A move by nothing, used to select the red box. With a selection, the same double click
        // must open no dialog.
        moveOwnBox(QPointF(0, 0));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, emptySpace);
        QCoreApplication::processEvents();
        delete watch;
        QVERIFY(opened.isEmpty());
    }

    void confirmedPagePropertiesAreSavedAndThePageShownAgain()
    {
        open(QStringLiteral("index.wpml"));
        moveOwnBox(QPointF(0, 10));
        // Scrolled away from the top, so that the value of 0 below shows that the page was read
        // anew.
        view->verticalScrollBar()->setValue(50);
        QSignalSpy changed(view, &WysiwygTrelmaticView::pagePropertiesChanged);
        // The dialog is accepted even if it is of the wrong kind, so that the call below returns
        // in either case.
        onNextModal([](QDialog *dialog) {
            auto *properties = qobject_cast<WebPagePropertiesDlg *>(dialog);
            if (properties)
                properties->findChild<QCheckBox *>(QStringLiteral("checkBox_multilangage"))
                    ->setChecked(false);
            dialog->accept();
        });
        view->editPageProperties_langTab();

        // One confirmation is announced twice.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!view->page()->multilanguageSupport().isEnabled());
        // A page with a single language has no language code, so the current language becomes
        // empty.
        QCOMPARE(view->currentLanguage(), QString());
        // Accepting the dialog also saves the pending move, which is why the page is unmodified
        // and the undo stack empty.
        QVERIFY(!view->isModified());
        QCOMPARE(scene()->undoStack()->count(), 0);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        // The page and its edits are on disk.
        const std::unique_ptr<WebPageData> reread = site->reread(QStringLiteral("index.wpml"));
        QVERIFY(!reread->multilanguageSupport().isEnabled());
        // The move of 10 made before the dialog is part of what was stored: y 20 becomes 30.
        QCOMPARE(savedBox(reread.get())->geometry.pos, QPoint(20, 30));
    }

    void cancelledPagePropertiesChangeNothing()
    {
        open(QStringLiteral("index.wpml"));
        moveOwnBox(QPointF(0, 10));
        onNextModal([](QDialog *dialog) {
            // The box is unticked before the dialog is rejected, so the test shows that the
            // widgets do not write through to the page.
            dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_multilangage"))->setChecked(false);
            dialog->reject();
        });
        view->editPageProperties();
        QVERIFY(view->page()->multilanguageSupport().isEnabled());
        QVERIFY(view->isModified());
        // The earlier move can still be undone, so the page was not read again.
        QCOMPARE(scene()->undoStack()->count(), 1);
    }

    void underConstructionNoticeFollowsTheFlag()
    {
        open(QStringLiteral("other.wpml"));
        // The notice has no accessor here, so it is found as the plain rectangle item without a
        // parent; rectangles that are parts of other items are passed over.
        const auto notice = [this]() -> QGraphicsRectItem * {
            const QList<QGraphicsItem *> all = scene()->items();
            for (QGraphicsItem *item : all) {
                if (item->type() == QGraphicsRectItem::Type && !item->parentItem())
                    return static_cast<QGraphicsRectItem *>(item);
            }
            return nullptr;
        };
        const auto noticeTop = [&notice] { return notice()->mapRectToScene(notice()->rect()).top(); };
        QVERIFY(notice());
        QVERIFY(!notice()->isVisible());
        view->page()->setUnderConstruction(true);
        // The flag alone changes nothing on screen. Painting the viewport brings the notice up to
        // date, and repaint() does so at once.
        view->viewport()->repaint();
        QVERIFY(notice()->isVisible());
        // The notice sticks to the top of the visible area, not to the top of the page.
        QCOMPARE(noticeTop(), view->mapToScene(0, 0).y());

        view->verticalScrollBar()->setValue(100);
        QCOMPARE(view->verticalScrollBar()->value(), 100);
        view->viewport()->repaint();
        // After scrolling by 100 the visible top lies at another scene position, and the notice
        // has moved there with the repaint.
        QCOMPARE(noticeTop(), view->mapToScene(0, 0).y());

        view->page()->setUnderConstruction(false);
        view->viewport()->repaint();
        QVERIFY(!notice()->isVisible());
    }

    void everyPageGetsItsOwnNotice()
    {
        // Counts the same kind of item as the test above: rectangles without a parent.
        const auto notices = [this] {
            int count = 0;
            const QList<QGraphicsItem *> all = scene()->items();
            for (QGraphicsItem *item : all)
                count += item->type() == QGraphicsRectItem::Type && !item->parentItem() ? 1 : 0;
            return count;
        };
        open(QStringLiteral("other.wpml"));
        QCOMPARE(notices(), 1);
        // The notice is shown before the page changes, so that a visible one has to be removed as
        // well.
        view->page()->setUnderConstruction(true);
        view->viewport()->repaint();
        open(QStringLiteral("index.wpml"));
        // The earlier notice went with the page's items.
        QCOMPARE(notices(), 1);

        QVERIFY(site->project.close(0));
        // Closing the project leaves no notice behind, since it belongs to a page.
        QCOMPARE(notices(), 0);
        // Drawing without a page or notice is harmless.
        view->viewport()->repaint();
    }

    void textTypedInPlaceIsKeptWhenThePageIsLeft_data()
    {
        QTest::addColumn<bool>("byLeaving");
        // Both ways of storing the page have to take over text from an editor that is still open.
        QTest::newRow("saved") << false;
        QTest::newRow("left, saving") << true;
    }

    void textTypedInPlaceIsKeptWhenThePageIsLeft()
    {
        QFETCH(bool, byLeaving);
        open(QStringLiteral("index.wpml"));
        QVERIFY(view->insertComponent(QStringLiteral("TrelmDataRichText"), QStringLiteral("add")));
        // A component just inserted is the selected one, which is how the test gets hold of it.
        QList<WysiwygComponent *> selected = scene()->selectedComponents();
        QCOMPARE(selected.size(), 1);
        WysiwygComponent *text = selected.first();
        text->setInPlaceEditing(true);
        QTextEdit *editor = qobject_cast<TrelmModuleText *>(text->module())->textEdit();
        // Everything is selected so that the typed words replace any text the new component starts
        // with.
        editor->selectAll();
        editor->insertPlainText(QStringLiteral("Typed words"));
        // Typing alone marks the page as modified, before in-place editing ends; otherwise leaving
        // the page would raise no question.
        QVERIFY(view->isModified());

        if (byLeaving) {
            answerNextBox(QDialogButtonBox::Yes);
            QVERIFY(site->project.openPage(QStringLiteral("other.wpml"), true));
        } else {
            QString current;
            QVERIFY(site->project.savePage(current));
            // Saving ends the editing. This is checked while the page is still open, since the
            // item cannot be relied on after leaving it.
            QVERIFY(!text->isInPlaceEditing());
        }

        const std::unique_ptr<WebPageData> reread = site->reread(QStringLiteral("index.wpml"));
        QString stored;
        // The page now holds the red box and the new text, so the text is found by its type rather
        // than by its position.
        for (int i = 0; i < reread->components().size(); ++i) {
            if (auto *data = dynamic_cast<TrelmDataRichText *>(reread->components().at(i)))
                stored = data->languageData(QStringLiteral("en"), true)->plainText().trimmed();
        }
        QCOMPARE(stored, QStringLiteral("Typed words"));
    }

    void onlyTheLastResizeLeadsToASnapshot()
    {
        open(QStringLiteral("index.wpml"));
        QTRY_VERIFY(!view->isModified());
        // The resizes come one after the other with no event between, as
        // a dragged edge gives them to a busy interface: whatever time they
        // take, no snapshot may come before the last (the opening's own,
        // still to come, is taken with it).
        QSignalSpy announced(view, &WysiwygTrelmaticView::sig_snapShotWebPageChanged);
        // Three resizes, to 900, 800 and 700.
        for (int width = 900; width > 600; width -= 100)
            view->resize(width, 700);
        QVERIFY(announced.isEmpty());
        QTRY_COMPARE(announced.count(), 1);
        // A second snapshot would come after the first one, so the test waits longer before it
        // counts again.
        QTest::qWait(600);
        QCOMPARE(announced.count(), 1);

        // Resizes a while apart, as a slow drag gives them: each puts the
        // snapshot off again, so that it comes no sooner than the delay
        // after the resize before it (less the twentieth a coarse timer may
        // end early). A loaded machine only makes it later.
        QElapsedTimer sinceResize;
        QList<qint64> snapshotsAfterResize;
        // Ends the connection when the test returns. It is declared after the timer and the list
        // the lambda refers to, so it is destroyed before them.
        QObject watching;
        connect(view, &WysiwygTrelmaticView::sig_snapShotWebPageChanged, &watching,
                [&] { snapshotsAfterResize << sinceResize.elapsed(); });
        for (int width = 900; width > 600; width -= 100) {
            // The waits put the last resize at least 400 ms after the first. A delay counted from
            // the first one would end that much earlier and miss the 450 ms demanded below.
            if (width < 900)
                QTest::qWait(200);
            // Started just before the resize, so the time measured is never shorter than the time
            // that has passed since it.
            sinceResize.start();
            view->resize(width, 700);
        }
        QTRY_VERIFY(!snapshotsAfterResize.isEmpty());
        // Checks each snapshot taken, so an early one fails the test even if a later one came on
        // time.
        for (const qint64 after : qAsConst(snapshotsAfterResize))
            QVERIFY2(after >= 450, qPrintable(QString::number(after)));
    }

    void savingATemplateAnnouncesThePagesBuiltOnIt()
    {
        open(QStringLiteral("t.wtml"));
        moveOwnBox(QPointF(0, 0));
        WysiwygComponent *box = itemWithFill(scene(), QStringLiteral("#0000ff"));
        scene()->selectComponents({box});
        // Changes the template itself, so there is something to save for the pages built on it.
        scene()->moveSelectionBy(QPointF(4, 0));
        // Starts listening after the move. The announcements are read right after savePage without
        // waiting, so they must come during the save.
        QSignalSpy announced(view, &WysiwygTrelmaticView::sig_snapShotWebPageChanged);
        QString name;
        QVERIFY(site->project.savePage(name));
        QStringList pages;
        for (const QList<QVariant> &arguments : qAsConst(announced))
            pages << arguments.first().toString();
        // The order of the announcements does not matter, but their number does: each of the three
        // pages is announced once, and "plain.wpml" is not among them.
        pages.sort();
        QCOMPARE(pages, QStringList({"index.wpml", "other.wpml", "t.wtml"}));
    }

    void renderingsSettleIntoOneLoadReport()
    {
        open(QStringLiteral("index.wpml"));
        // A message handler is a plain function pointer, so the lambda cannot capture and what it
        // uses must be static. The values are set again here because statics outlast the test.
        static int reports = 0;
        reports = 0;
        static QElapsedTimer sinceRendering;
        static qint64 reportAfterRendering = -1;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) {
                if (message.startsWith(QLatin1String("Page loaded in"))) {
                    ++reports;
                    reportAfterRendering = sinceRendering.elapsed();
                }
            });
        // One after the other with no event between, whatever time they
        // take: the report waits for them to settle.
        for (int i = 0; i < 3; ++i) {
            // Started before each rendering, so the handler measures from the latest one.
            sinceRendering.start();
            view->onCompWebkitContentLoaded();
        }
        // No event has been processed so far, so a report found here would have come directly from
        // a rendering.
        QCOMPARE(reports, 0);
        // Then a while apart: each puts the report off again, so that it
        // comes no sooner than the delay after the rendering before it
        // (less what a coarse timer may end early).
        for (int i = 0; i < 2; ++i) {
            // Two waits of 20 ms put the last rendering some 40 ms after the burst. If the delay
            // still ran from the burst, the report would follow too soon to meet the 45 ms below.
            QTest::qWait(20);
            sinceRendering.start();
            view->onCompWebkitContentLoaded();
        }
        QTRY_COMPARE(reports, 1);
        QVERIFY2(reportAfterRendering >= 45, qPrintable(QString::number(reportAfterRendering)));
        // Renderings after the page settled report nothing.
        view->onCompWebkitContentLoaded();
        QTest::qWait(100);
        // The earlier handler goes back before the last comparison, which would leave the function
        // on failure.
        qInstallMessageHandler(previous);
        QCOMPARE(reports, 1);
    }

    void projectErrorsAreShown()
    {
        QString title;
        answerNextBox(QDialogButtonBox::Ok, &title);
        // The signal returns once the box has been answered, so the title can be compared
        // directly.
        emit site->project.sig_error_occured(QStringLiteral("Disk full"));
        QCOMPARE(title, QStringLiteral("Disk full"));
    }

    void closingTheProjectForgetsThePage()
    {
        open(QStringLiteral("index.wpml"));
        moveOwnBox(QPointF(5, 0));
        // The project closes without a question even though the box has just been moved; no answer
        // is prepared, so a box would block the test.
        QVERIFY(site->project.close(0));
        QVERIFY(!view->page());
        QVERIFY(componentItems(scene()).isEmpty());
        QCOMPARE(scene()->undoStack()->count(), 0);
        // Painting has to cope with a view that has no page.
        view->viewport()->repaint();
    }
};

QUILLORA_TEST_MAIN(tst_WysiwygTrelmaticView)

#include "tst_wysiwygtrelmaticview.moc"
