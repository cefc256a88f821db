#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "components/image/trelmdataimage.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "components/text/windowstextedit.h"
#include "model/site/componentclipboardlist.h"
#include "editor/panels/layercompfactory.h"
#include "model/site/layeritemdata.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/scene/sceneeditactions.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "model/site/projectcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "editor/scenetestkinds.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Must match the class name registered for the test button, because createComponent() gets the
// kind as text.
const QString TrelmSceneButtonKind = QStringLiteral("TestsDataButton");
const QString PageName = QStringLiteral("index.wpml");

// The page view around the scene: it repaints the background on request.
class TrelmScenePageView : public PageViewStandIn
{
    Q_OBJECT

public:
    // Counts requests and paints nothing, so a test can check how often the scene asked.
    void refreshBackground() override { ++backgroundRefreshes; }

    int backgroundRefreshes = 0;
};

// The scene with its action groups in reach.
class PageScene : public WysiwygTrelmScene
{
public:
    using WysiwygTrelmScene::WysiwygTrelmScene;
    QActionGroup *rotation() const { return rotationGroup(); }
    QActionGroup *zOrder() const { return zOrderGroup(); }
    QAction *named(const QString &name) const { return editActions()->action(name); }
};

// The texts of a menu's entries, separators as "-" and submenus as
// "title[entries]".
QStringList entriesOf(const QMenu *menu)
{
    // Works recursively: a submenu with the entries A, a separator and B under the title T becomes
    // the single text "T[A,-,B]". Only texts are recorded, so a disabled entry looks the same as
    // an enabled one.
    QStringList texts;
    const QList<QAction *> list = menu->actions();
    for (const QAction *action : list) {
        if (action->isSeparator())
            texts.append(QStringLiteral("-"));
        else if (action->menu())
            texts.append(action->text() + QLatin1Char('[') + entriesOf(action->menu()).join(QLatin1Char(','))
                         + QLatin1Char(']'));
        else
            texts.append(action->text());
    }
    return texts;
}

// scene.items() returns child items too, so the type check keeps anything that is not a component
// out of the count.
int sceneComponentCount(const QGraphicsScene &scene)
{
    int count = 0;
    const QList<QGraphicsItem *> items = scene.items();
    for (const QGraphicsItem *item : items)
        count += item->type() == WysiwygComponent::Type ? 1 : 0;
    return count;
}

// Gives an empty string for a null item, for data that is not rich text and for an absent language
// record. A comparison with real words therefore fails cleanly in these cases instead of crashing.
QString plainTextOf(const WysiwygComponent *item)
{
    auto *data = item ? dynamic_cast<TrelmDataRichText *>(item->componentData()) : nullptr;
    const TrelmLanguageDataRichText *record = data ? data->languageData(QString(), false) : nullptr;
    return record ? record->plainText().trimmed() : QString();
}

// Qt Test calls init() before and cleanup() after each data row, so rows do not see each other's
// components or undo steps. A function ending in _data supplies the rows for the test with the
// same name.
class tst_WysiwygTrelmScene : public QObject
{
    Q_OBJECT

private:
    // Builds a 100 x 50 button from a dump and looks it up by the id that createComponent()
    // returns. This pushes nothing on the undo stack; tests rely on that when they expect their
    // own command at index 0.
    WysiwygComponent *add(const QString &caption, QPoint pos, int layer = -1)
    {
        return m_scene->componentById(m_scene->createComponent(
            TrelmSceneButtonKind, buttonDump(caption, pos, QSize(100, 50), 0, layer), true, QString(), false));
    }
    // Writes into m_sources, apart from the project, so that storedPictures() lists only what an
    // import put there. The file suffix in the name selects the image format. A failed save yields
    // an empty path.
    QString sourcePicture(const QString &name, const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = m_sources->filePath(name);
        return image.save(path) ? path : QString();
    }
    // entryList() sorts by name by default, so expected lists are alphabetical whatever the order
    // of import.
    QStringList storedPictures() const
    {
        return QDir(m_project->projectContext().imagesFolder()).entryList(QDir::Files);
    }
    // Opens the scene's context menu and returns its entries.
    QStringList contextMenuEntries()
    {
        // These locals are captured by reference in the timer callback, so the callback has to run
        // before the function returns.
        QStringList entries;
        bool shown = false;
        // Queued before the event is sent: a menu that runs its own event loop would block
        // sendEvent(), and the timer then fires inside that loop, reads the entries and closes the
        // menu so that the call can return.
        QTimer::singleShot(0, this, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = true;
                entries = entriesOf(menu);
                menu->close();
            }
        });
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setWidget(m_view->viewport());
        event.setScreenPos(m_view->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(m_scene.get(), &event);
        // Lets the timer fire here if no menu loop ran it. Without this it would stay pending and
        // later write to locals that are gone.
        QCoreApplication::processEvents();
        // The marker keeps "no menu opened" apart from a menu that opened with no entries.
        return shown ? entries : QStringList{QStringLiteral("<no menu>")};
    }
    void dropOnPage(QMimeData *mime, const QPointF &at, bool *accepted)
    {
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setMimeData(mime);
        event.setScenePos(at);
        // Starts out accepted, so a refusal is visible only if the scene clears the flag itself.
        event.setAccepted(true);
        QCoreApplication::sendEvent(m_scene.get(), &event);
        *accepted = event.isAccepted();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_sources;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<TrelmScenePageView> m_view;
    std::unique_ptr<PageScene> m_scene;

private slots:
    // If a check in here fails, Qt Test skips the test function but still calls cleanup().
    void init()
    {
        // The clipboard belongs to the whole application. Leftover content would, for example,
        // enable the paste action where a test expects it disabled.
        QGuiApplication::clipboard()->clear();
        m_dir = std::make_unique<QTemporaryDir>();
        m_sources = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<WebProject>();
        m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
        QVERIFY(QDir().mkpath(m_project->projectContext().imagesFolder()));
        m_project->buildVirtualFolders(false);
        m_project->setCurrentPageName(PageName);
        WebProject::setCurrent(m_project.get());
        // Well above the longest picture side used in these tests, which is 1000.
        ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(4000);

        m_view = std::make_unique<TrelmScenePageView>();
        m_scene = std::make_unique<PageScene>();
        m_view->attachScene(m_scene.get());
        // The editable area is (0, 0, 800, 600).
        m_scene->setSceneRect(-10, 0, 820, 610);
        // Positions are compared exactly, and a value such as (120, 81) could not be relied on
        // with a grid pulling at it.
        m_scene->enableGridAttraction(false);
    }

    // The order matters: background work ends first, the view goes before the scene it shows, and
    // the global project pointer is cleared before the project is deleted. The temporary folders
    // go last, after their users.
    void cleanup()
    {
        QThreadPool::globalInstance()->waitForDone();
        m_view.reset();
        m_scene.reset();
        WebProject::setCurrent(nullptr);
        m_project.reset();
        m_dir.reset();
        m_sources.reset();
        QGuiApplication::clipboard()->clear();
    }

    // On the page it was copied from, each paste moves 10 further right and down: from (100, 200)
    // to (110, 210), (120, 220) and (130, 230). On another page or site nothing lies underneath,
    // so the copies keep the original position, even when pasted repeatedly.
    void pastedCopiesFollowWhereTheyGo_data()
    {
        QTest::addColumn<QString>("targetPage");
        QTest::addColumn<bool>("otherSite");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::newRow("own page") << PageName << false
                                  << QList<QPoint>{{110, 210}, {120, 220}, {130, 230}};
        QTest::newRow("other page") << QStringLiteral("other.wpml") << false
                                    << QList<QPoint>{{100, 200}, {100, 200}, {100, 200}};
        QTest::newRow("other site") << PageName << true
                                    << QList<QPoint>{{100, 200}, {100, 200}, {100, 200}};
    }

    void pastedCopiesFollowWhereTheyGo()
    {
        QFETCH(QString, targetPage);
        QFETCH(bool, otherSite);
        QFETCH(QList<QPoint>, positions);

        m_scene->selectComponents({add(QStringLiteral("A"), {100, 200})});
        m_scene->action_copySelection();
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(ComponentClipboardList::hasComponents(copied));

        QTemporaryDir elsewhere;
        // Switched between copying and pasting. Done before the copy, source and target would be
        // the same page and the copies would shift.
        m_project->setCurrentPageName(targetPage);
        if (otherSite)
            m_project->projectContext().setRootFolder(elsewhere.path() + QLatin1Char('/'));

        QList<QPoint> pasted;
        // Three rounds show that the offset grows with each paste; a single one could not tell
        // that from a fixed offset.
        for (int i = 0; i < 3; ++i) {
            m_scene->action_pasteSelection();
            // A paste replaces the selection with the new copy, which is why first() is the
            // component just pasted.
            QCOMPARE(m_scene->selectedComponents().size(), 1);
            pasted.append(m_scene->selectedComponents().first()->geometry().pos);
        }
        QCOMPARE(pasted, positions);
        // One command for each paste. Adding, selecting and copying leave the stack alone.
        QCOMPARE(m_scene->undoStack()->count(), 3);
        QCOMPARE(m_scene->undoStack()->text(0), QStringLiteral("Paste elements(1)"));
    }

    void duplicateCopiesNextToTheOriginal()
    {
        WysiwygComponent *source = add(QStringLiteral("A"), {100, 200});
        m_scene->selectComponents({source});
        // Serves only to get hold of the action: addTo() puts it on the widget, and triggering it
        // there takes the same way as a menu or toolbar click.
        QWidget holder;
        m_scene->editActions()->addTo(&holder, QStringLiteral("duplicate"));
        QCOMPARE(holder.actions().size(), 1);
        holder.actions().first()->trigger();

        QCOMPARE(sceneComponentCount(*m_scene), 2);
        QCOMPARE(m_scene->selectedComponents().size(), 1);
        // The selection has to move from the original to the copy, so that a following move or
        // edit acts on the copy.
        QVERIFY(m_scene->selectedComponents().first() != source);
        QCOMPARE(m_scene->selectedComponents().first()->geometry().pos, QPoint(110, 210));
        QCOMPARE(m_scene->undoStack()->text(0), QStringLiteral("Duplicate(1)"));
    }

    // The longer side is limited to 200 with the proportions kept: 1000 x 500 is divided by 5 to
    // give 200 x 100, and 300 x 600 by 3 to give 100 x 200. At 150 x 80 both sides fit, and the
    // picture is not enlarged.
    void pastedPictureBecomesAnImage_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1000, 500) << QSize(200, 100);
        QTest::newRow("tall") << QSize(300, 600) << QSize(100, 200);
        QTest::newRow("small") << QSize(150, 80) << QSize(150, 80);
    }

    void pastedPictureBecomesAnImage()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, size);
        // Allocated with new because the clipboard takes ownership in setMimeData().
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(sourcePicture(QStringLiteral("photo.png"), picture))});
        QGuiApplication::clipboard()->setMimeData(mime);

        m_scene->action_pasteSelection();

        QCOMPARE(storedPictures(), QStringList{QStringLiteral("photo.png")});
        const QList<WysiwygComponent *> selected = m_scene->selectedComponents();
        QCOMPARE(selected.size(), 1);
        auto *image = dynamic_cast<TrelmDataImage *>(selected.first()->componentData());
        QVERIFY(image);
        QCOMPARE(image->geometry.size, size);
        // The unreduced picture size is kept next to the shown size, so the proportions do not
        // suffer from rounding in the smaller one.
        QCOMPARE(image->geometry.size_kp_ratio, picture);
        QVERIFY(image->geometry.kp_ratio);
        QCOMPARE(image->geometry.pos, QPoint(0, 0));
        QCOMPARE(image->roll_over.image().imageName(), QStringLiteral("photo.png"));
        QCOMPARE(m_scene->undoStack()->count(), 1);
        QCOMPARE(m_scene->undoStack()->text(0), QStringLiteral("paste image"));
    }

    // Only a single picture becomes a component. With two, the files land in the images folder,
    // while the page and the undo stack stay as they were.
    void twoPicturesAreOnlyImported()
    {
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(sourcePicture(QStringLiteral("one.png"), {40, 30})),
                       QUrl::fromLocalFile(sourcePicture(QStringLiteral("two.png"), {50, 20}))});
        QGuiApplication::clipboard()->setMimeData(mime);

        m_scene->action_pasteSelection();

        QCOMPARE(storedPictures(), (QStringList{QStringLiteral("one.png"), QStringLiteral("two.png")}));
        QCOMPARE(sceneComponentCount(*m_scene), 0);
        QCOMPARE(m_scene->undoStack()->count(), 0);
    }

    void pastedTextIsEditedInPlace()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("Opening hours"));
        m_scene->action_pasteSelection();

        const QList<WysiwygComponent *> selected = m_scene->selectedComponents();
        QCOMPARE(selected.size(), 1);
        WysiwygComponent *item = selected.first();
        QVERIFY(dynamic_cast<TrelmDataRichText *>(item->componentData()));
        QCOMPARE(item->geometry().pos, QPoint(0, 0));
        QCOMPARE(item->geometry().size, QSize(100, 100));
        QVERIFY(!item->geometry().kp_ratio);
        QVERIFY(item->isInPlaceEditing());
        auto *module = qobject_cast<TrelmModuleText *>(item->module());
        QVERIFY(module && module->textEdit());
        // The words are checked twice, in the open editor and in the component's data, since the
        // data must already hold them while editing is still going on.
        QCOMPARE(module->textEdit()->toPlainText(), QStringLiteral("Opening hours"));
        QCOMPARE(plainTextOf(item), QStringLiteral("Opening hours"));
        // Creating the box and filling in the words form one command, so a single undo removes
        // both.
        QCOMPARE(m_scene->undoStack()->count(), 1);
        QCOMPARE(m_scene->undoStack()->text(0), QStringLiteral("Paste text"));

        // One undo takes the text away again.
        item->setInPlaceEditing(false);
        m_scene->undoStack()->undo();
        QCOMPARE(sceneComponentCount(*m_scene), 0);
    }

    // A text box is 100 x 100 and has to fit into the 800 x 600 area, so x ends at 700 and y at
    // 500. A drop at x = 780 lands at 700, one at y = 590 at 500, and x = -8 is raised to 0.
    // Fractions are rounded: (120.4, 80.6) becomes (120, 81).
    void droppedTextStaysOnThePage_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("inside") << QPointF(120.4, 80.6) << QPoint(120, 81);
        QTest::newRow("near the right edge") << QPointF(780, 50) << QPoint(700, 50);
        QTest::newRow("near the bottom") << QPointF(20, 590) << QPoint(20, 500);
        QTest::newRow("left of the page") << QPointF(-8, 10) << QPoint(0, 10);
    }

    void droppedTextStaysOnThePage()
    {
        QFETCH(QPointF, at);
        QFETCH(QPoint, pos);
        // The clipboard holds other words: the drop brings its own.
        QGuiApplication::clipboard()->setText(QStringLiteral("clipboard words"));
        // Can live on the stack, because a drop event, unlike the clipboard, does not take
        // ownership of its mime data.
        QMimeData mime;
        mime.setText(QStringLiteral("dropped words"));
        bool accepted = false;
        dropOnPage(&mime, at, &accepted);

        QVERIFY(accepted);
        QCOMPARE(m_scene->selectedComponents().size(), 1);
        WysiwygComponent *item = m_scene->selectedComponents().first();
        QCOMPARE(item->geometry().pos, pos);
        QCOMPARE(plainTextOf(item), QStringLiteral("dropped words"));
    }

    // Each row has one reason for refusal: an unknown format with a site present, or plain text,
    // which would otherwise be usable, with no site.
    void unusableDropIsRefused_data()
    {
        QTest::addColumn<bool>("withSite");
        QTest::newRow("no usable data") << true;
        QTest::newRow("no site") << false;
    }

    void unusableDropIsRefused()
    {
        QFETCH(bool, withSite);
        if (!withSite)
            WebProject::setCurrent(nullptr);
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-unknown"), "data");
        if (!withSite)
            mime.setText(QStringLiteral("words"));
        bool accepted = true;
        dropOnPage(&mime, {50, 50}, &accepted);
        QVERIFY(!accepted);
        QCOMPARE(sceneComponentCount(*m_scene), 0);
        // The direct call must report the refusal as well, not only the event's accepted flag.
        QVERIFY(!m_scene->pasteMimeData(&mime));
    }

    void actionsFollowSelectionAndClipboard()
    {
        QMenu arrange;
        m_scene->fillArrangeMenu(&arrange);
        WysiwygComponent *item = add(QStringLiteral("A"), {10, 10});
        // These actions depend on the selection alone. Paste is checked apart because it depends
        // on the clipboard, and rotation because it also depends on the component.
        const QStringList selectionActions{QStringLiteral("cut"), QStringLiteral("copy"),
                                           QStringLiteral("unselect"), QStringLiteral("duplicate"),
                                           QStringLiteral("delete")};

        m_scene->clearSelection();
        m_scene->updateActionsEnabled();
        for (const QString &name : selectionActions)
            QVERIFY2(!m_scene->named(name)->isEnabled(), qPrintable(name));
        QVERIFY(!m_scene->rotation()->isEnabled());
        QVERIFY(!m_scene->zOrder()->isEnabled());
        QVERIFY(!m_scene->named(QStringLiteral("paste"))->isEnabled());

        QGuiApplication::clipboard()->setText(QStringLiteral("words"));
        m_scene->selectComponents({item});
        m_scene->updateActionsEnabled();
        for (const QString &name : selectionActions)
            QVERIFY2(m_scene->named(name)->isEnabled(), qPrintable(name));
        QVERIFY(m_scene->zOrder()->isEnabled());
        QVERIFY(m_scene->named(QStringLiteral("paste"))->isEnabled());
        // The test component turns only when its editor object says so.
        QVERIFY(!m_scene->rotation()->isEnabled());
        testsModule(item)->rotatable = true;
        // The flag is a plain field that notifies nobody, so the actions have to be updated by
        // hand before the change shows.
        m_scene->updateActionsEnabled();
        QVERIFY(m_scene->rotation()->isEnabled());
    }

    // The clipboard is empty here, yet Paste is expected: the helper reads texts and does not look
    // at the enabled state. A multilingual site adds a separator and one more entry at the end.
    void contextMenuOfThePage_data()
    {
        QTest::addColumn<bool>("multilingual");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("one language")
            << false
            << QStringList{QStringLiteral("&Paste"), QStringLiteral("Page properties"),
                           QStringLiteral("-"), QStringLiteral("Select All"), QStringLiteral("Unselect")};
        QTest::newRow("multilingual")
            << true
            << QStringList{QStringLiteral("&Paste"), QStringLiteral("Page properties"),
                           QStringLiteral("-"), QStringLiteral("Select All"), QStringLiteral("Unselect"),
                           QStringLiteral("-"), QStringLiteral("menu_lbl_transfert_languages_datas")};
    }

    void contextMenuOfThePage()
    {
        QFETCH(bool, multilingual);
        QFETCH(QStringList, entries);
        m_project->languageSettings().setMultilanguage(multilingual);
        QAction properties(QStringLiteral("Page properties"));
        m_scene->setPagePropertiesAction(&properties);
        m_view->show();
        QCOMPARE(contextMenuEntries(), entries);
    }

    void contextMenuWithoutSiteIsNotShown()
    {
        WebProject::setCurrent(nullptr);
        m_view->show();
        QCOMPARE(contextMenuEntries(), QStringList{QStringLiteral("<no menu>")});
    }

    void selectionMovesIntoAnExistingLayer()
    {
        LayerCompFactory factory;
        LayerManagerWidget dock(nullptr, &factory, m_scene.get());
        LayerListData layers;
        // Builds one layer record; a parent of -1 puts it at the top level, and 4 puts it inside
        // the folder below.
        const auto entry = [](int id, const QString &title, bool folder, int parent) {
            LayerItemData item;
            item.id = id;
            item.title = title;
            item.folder = folder;
            item.id_parent = parent;
            return item;
        };
        // A layer inside a folder is offered as well; the folder is not.
        layers.items.append(entry(7, QStringLiteral("Footer"), false, -1));
        layers.items.append(entry(4, QStringLiteral("Group"), true, -1));
        layers.items.append(entry(2, QStringLiteral("Header"), false, 4));
        dock.loadLayers(&layers);
        m_scene->setLayerPanel(&factory);

        WysiwygComponent *item = add(QStringLiteral("A"), {10, 10});
        m_scene->selectComponents({item});
        m_view->show();
        // filter() keeps only the submenu, so the test does not depend on the other entries shown
        // for a selected component. Header comes before Footer although it was loaded after it.
        QCOMPARE(contextMenuEntries().filter(QStringLiteral("Layers[")),
                 QStringList{QStringLiteral("Layers[Add in 'Header',Add in 'Footer',-,"
                                            "layer_add_new_layer,layer_lock,layer_isolate,"
                                            "layer_associate,layer_ungroup_elements]")});

        QAction addToFooter;
        // The slot receives no layer as an argument; the id 7 travels in the data of the action
        // that triggers it.
        addToFooter.setData(7);
        connect(&addToFooter, &QAction::triggered, m_scene.get(),
                &WysiwygTrelmScene::addSelectedComponentToExistingLayer);
        addToFooter.trigger();
        QCOMPARE(item->geometry().layer, 7);
        QCOMPARE(m_scene->undoStack()->count(), 1);
        m_scene->undoStack()->undo();
        // Undo restores -1, the layer add() gives when none is named.
        QCOMPARE(item->geometry().layer, -1);

        // Not from an action with a layer: nothing moves.
        m_scene->addSelectedComponentToExistingLayer();
        QCOMPARE(m_scene->undoStack()->count(), 1);
        // The factory is a local that ends with this function, while the scene lives on until
        // cleanup(), so the scene must let go of it here.
        m_scene->setLayerPanel(nullptr);
    }

    // The component sits in layer 3, the very layer being isolated, and still loses its selection.
    // The view is asked to refresh its background exactly once; passing -1 ends the isolation.
    void isolatingALayerDropsTheSelection()
    {
        WysiwygComponent *item = add(QStringLiteral("A"), {10, 10}, 3);
        m_scene->selectComponents({item});
        m_scene->setIsolatedLayer(3);
        QCOMPARE(m_scene->activeLayerId(), 3);
        QVERIFY(m_scene->selectedItems().isEmpty());
        QCOMPARE(m_view->backgroundRefreshes, 1);
        m_scene->setIsolatedLayer(-1);
        QCOMPARE(m_scene->activeLayerId(), -1);
    }

    // The page name comes from the page shown in the view, not from the project's current page:
    // init() already set index.wpml there, yet the first component gets no page name.
    void createdComponentsBelongToTheShownPage()
    {
        const QString text = QStringLiteral("TrelmDataRichText");
        TrelmDataRichText empty;
        const QString dump = empty.toXmlString(QStringLiteral("dump"), true);
        WysiwygComponent *without =
            m_scene->componentById(m_scene->createComponent(text, dump, true, QString(), false));
        QVERIFY(without);
        QCOMPARE(dynamic_cast<TrelmDataRichText *>(without->componentData())->pageFileName(), QString());

        WebPageData page(m_project.get(), PageName);
        m_view->setShownPage(&page);
        WysiwygComponent *with =
            m_scene->componentById(m_scene->createComponent(text, dump, true, QString(), false));
        QCOMPARE(dynamic_cast<TrelmDataRichText *>(with->componentData())->pageFileName(), PageName);
        // The page is a local and would be gone before the view is, so it is taken out of the view
        // first.
        m_view->setShownPage(nullptr);
    }

    // The tile is 20 x 20 and red on blue. The point (5, 5) lies inside the first tile; (45, 45)
    // lies beyond it and is red only when repeated, in the third tile each way, which spans 40 to
    // 59. Zoomed in, the picture is left out and both points show the plain colour.
    void backgroundPictureIsTiledAtFullSize_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<QColor>("atOrigin");
        QTest::addColumn<QColor>("further");
        QTest::newRow("once") << false << false << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("tiled") << true << false << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("zoomed") << true << true << QColor(Qt::blue) << QColor(Qt::blue);
    }

    void backgroundPictureIsTiledAtFullSize()
    {
        QFETCH(bool, repeat);
        QFETCH(bool, zoomed);
        QFETCH(QColor, atOrigin);
        QFETCH(QColor, further);

        QPixmap tile(20, 20);
        tile.fill(Qt::red);
        PageBackground background;
        background.color = Qt::blue;
        background.image = tile;
        background.repeatHorizontally = repeat;
        background.repeatVertically = repeat;
        m_scene->setPageBackground(background);
        QCOMPARE(m_scene->backgroundBrush().color(), QColor(Qt::blue));

        // Large enough to show the whole page zoomed in as well.
        m_view->resize(1100, 800);
        m_view->show();
        // The window must be on screen with its final size before its pixels are grabbed and scene
        // points are mapped.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        if (zoomed)
            m_view->zoomIn();
        const QImage shot = m_view->viewport()->grab().toImage();
        // mapFromScene() gives viewport coordinates, which fit because the viewport is what was
        // grabbed, not the whole view with its frame.
        QCOMPARE(QColor(shot.pixel(m_view->mapFromScene(QPointF(5, 5)))), atOrigin);
        QCOMPARE(QColor(shot.pixel(m_view->mapFromScene(QPointF(45, 45)))), further);
    }
};

} // namespace

// The classes with Q_OBJECT are declared in a source file rather than a header, so the moc output
// has to be included after them.
QUILLORA_TEST_MAIN(tst_WysiwygTrelmScene)
#include "tst_wysiwygtrelmscene.moc"
