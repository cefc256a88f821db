/*
 * Shows one page of the site in a scene and carries the edited components back to it. Reading a
 * page empties the scene, places the template's components and then the page's own, and ends
 * unmodified with an empty undo history. Saving goes the other way and puts clones of the scene's
 * components on the page. The page shown and the two languages are state shared by the loading,
 * language and property methods, so the languages are worked out before visibility is set.
 * attachToMainWindow creates the scene, without which reading and saving return early; single-shot
 * timers delay snapshots and the final repaint.
 */
#include "editor/view/wysiwygtrelmaticview.h"

#include "core/foundation/asyncimage.h"
#include "core/foundation/containedpath.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/imageloadrequest.h"
#include "core/foundation/storedfilewriter.h"
#include "core/foundation/underconstructionitem.h"
#include "core/serialization/xmlmapping.h"
#include "core/values/languagedependantdata.h"
#include "core/values/resourcereferencetarget.h"
#include "editor/dialogs/multilanguagestransfertdlg.h"
#include "editor/dialogs/webpagepropertiesdlg.h"
#include "editor/framework/applicationwindow.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/layoutruleproxy.h"
#include "editor/panels/layoutrulewidget.h"
#include "editor/scene/pagebackground.h"
#include "editor/scene/pagelanguagedatacommand.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "model/market/marketoptions.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/virtualfileentry.h"
#include "model/search/searchindexresource.h"
#include "model/settings/applicationsettings.h"
#include "model/site/layerlistdata.h"
#include "model/site/layoutrulesettings.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

// The site page belongs to when one is open in it.
WebProject *openSiteOf(const WebPageData *page)
{
    // A null page, a page without a site and a closed site all give null, so callers need one test
    // only.
    WebProject *site = page ? page->project() : nullptr;
    return site && site->isOpen() ? site : nullptr;
}

// Delays in milliseconds. Both timers are restarted by each new event, so the time counts from the
// last one: changes at 0, 200 and 400 ms give one snapshot at about 900 ms.
constexpr int SnapshotDelay = 500;
constexpr int RenderingSettleDelay = 50;
constexpr int SnapshotSize = 200;
// The scene reaches 10 pixels beyond the page on the left, the right and at
// the bottom.
constexpr int SceneMargin = 10;

// The origin handed to the scene with each placed component: the first for those of the template
// page, the second for the page's own.
const QString TemplateOrigin = QStringLiteral("template");
const QString PageOrigin = QStringLiteral("new");

// The type is tested before the static cast because the scene also holds items that are not
// components, such as the under-construction notice. Null gives null.
WysiwygComponent *asComponent(QGraphicsItem *item)
{
    return item && item->type() == WysiwygComponent::Type ? static_cast<WysiwygComponent *>(item)
                                                           : nullptr;
}

// Null for a null item and for data of another class, so the result must be tested before use.
TrelmDataGeneric *trelmData(const WysiwygComponent *item)
{
    return item ? dynamic_cast<TrelmDataGeneric *>(item->componentData()) : nullptr;
}

bool isMultilanguageEnabled(WebPageData *page)
{
    return page && page->multilanguageSupport().isEnabled();
}

} // namespace

WysiwygTrelmaticView::WysiwygTrelmaticView(QWidget *parent)
    : WysiwygView(parent)
{
    // Holds until a page is shown; applyPageAppearance then sets the alignment from the page's
    // workspace.
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    imageFolder = ApplicationSettings::skinImagesFolder() + QStringLiteral("wysiwyg/");
}

WysiwygTrelmaticView::~WysiwygTrelmaticView() = default;

void WysiwygTrelmaticView::attachToMainWindow(QWidget *mainWindow)
{
    setInspectorParent(mainWindow);
    // The scene gets the view's parent as its parent, not the view itself.
    auto *editedScene = new WysiwygTrelmScene(parent());
    attachScene(editedScene);
    // Undoing back to the step last saved leaves nothing to save.
    connect(editedScene, &WysiwygScene::sceneModified, this, &WysiwygView::followHistory);
    connect(editedScene->undoStack(), &QUndoStack::indexChanged, this, &WysiwygView::followHistory);
    setUndoEmptyLabel(QLatin1Char('<') + tr("Begin page") + QLatin1Char('>'));

    mSnapshotTimer.setSingleShot(true);
    mSnapshotTimer.setInterval(SnapshotDelay);
    connect(&mSnapshotTimer, &QTimer::timeout, this, &WysiwygTrelmaticView::onTimeoutSnapshot);
    // Each report of the modified state restarts the snapshot delay through onPageModified.
    connect(this, &WysiwygView::modified, this, &WysiwygTrelmaticView::onPageModified);
    if (QAction *transfer = editedScene->transfertLanguagesDatasAction())
        connect(transfer, &QAction::triggered, this, &WysiwygTrelmaticView::transfertLanguagesDatas);

    mWebkitTimer.setSingleShot(true);
    mWebkitTimer.setInterval(RenderingSettleDelay);
    connect(&mWebkitTimer, &QTimer::timeout, this, &WysiwygTrelmaticView::onTimerWebkitComponents);

    resetEditor();
}

void WysiwygTrelmaticView::setLanguageSource(QString *language)
{
    // Only the pointer is kept, so the string must outlive its use here. updateLanguages reads it
    // anew each time, which is how a change made in the main window reaches the view without a
    // further call.
    mMainWindowLanguage = language;
}

LayoutRuleProxy *WysiwygTrelmaticView::ruleProxy() const
{
    return mRuleProxy;
}

void WysiwygTrelmaticView::attachRulers(QWidget *horizontal, QWidget *vertical, QWidget *corner)
{
    // The proxy is a child of the view. Widgets of another class than LayoutRuleWidget reach it as
    // null. The other methods test mRuleProxy before using it, so a view without rulers still
    // loads and saves pages.
    auto *proxy = new LayoutRuleProxy(this);
    mRuleProxy = proxy;
    proxy->setRules(qobject_cast<LayoutRuleWidget *>(horizontal),
                    qobject_cast<LayoutRuleWidget *>(vertical), this, corner);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, proxy,
            &LayoutRuleProxy::horzScrollChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, proxy,
            &LayoutRuleProxy::vertScrollChanged);
    connect(this, &WysiwygView::zoomChanged, proxy, &LayoutRuleProxy::zoomChanged);
}

WebPageData *WysiwygTrelmaticView::shownPage() const
{
    return mPage;
}

WysiwygTrelmScene *WysiwygTrelmaticView::pageScene() const
{
    // Asks the base view by name because scene() in this class hands out the scene as a
    // WysiwygScene. Null when there is no scene or it is of another class.
    return qobject_cast<WysiwygTrelmScene *>(QGraphicsView::scene());
}

QString WysiwygTrelmaticView::currentLanguage() const
{
    return mCurrentLanguage;
}

QString WysiwygTrelmaticView::templateLanguage() const
{
    return mTemplateLanguage;
}

bool WysiwygTrelmaticView::isPageMultilanguage() const
{
    return isMultilanguageEnabled(mPage);
}

void WysiwygTrelmaticView::retranslate()
{
    hideInspector();
    initializeWysiwygView();
    if (WysiwygScene *editedScene = scene())
        editedScene->resetUndoActionTexts();
}

WysiwygDataGeneric *WysiwygTrelmaticView::insertComponent(const QString &typeName,
                                                          const QString &text)
{
    WysiwygScene *editedScene = scene();
    WysiwygComponent *item = editedScene ? editedScene->addNewComponent(typeName, text) : nullptr;
    // Null when there is no scene or the scene made no component.
    return item ? item->componentData() : nullptr;
}

void WysiwygTrelmaticView::reloadCurrentPage()
{
    // Rebuilds the scene from the records on the page: edits that were not yet saved to the page
    // are dropped and the undo history is emptied.
    onWebProject_reading_page(mPage);
}

void WysiwygTrelmaticView::touchComponents()
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        // Components that are not editable are passed over, so their generated files are not
        // marked on account of this page.
        if (!component || !component->isEditable())
            continue;
        if (TrelmDataGeneric *data = trelmData(component))
            data->touchGenerationResources();
    }
}

LayerManagerWidget *WysiwygTrelmaticView::mainWindowLayerManager()
{
    ApplicationWindow *window = ApplicationWindow::instance();
    // The panel is looked up by its type under the main window at each call. Null without a window
    // or without a panel; the callers then leave the layers alone.
    return window ? window->windowWidget()->findChild<LayerManagerWidget *>() : nullptr;
}

void WysiwygTrelmaticView::mousePressEvent(QMouseEvent *event)
{
    // With no site open the press is not passed on, so nothing in the scene can be selected or
    // dragged.
    if (WebProject::currentIfOpen())
        QGraphicsView::mousePressEvent(event);
}

void WysiwygTrelmaticView::mouseDoubleClickEvent(QMouseEvent *event)
{
    WysiwygScene *editedScene = scene();
    if (editedScene && editedScene->selectedComponentCount() > 0) {
        QGraphicsView::mouseDoubleClickEvent(event);
        return;
    }
    // With nothing selected a double click on the page opens its settings.
    WysiwygTrelmScene *trelmScene = pageScene();
    if (QAction *properties = trelmScene ? trelmScene->pagePropertiesAction() : nullptr)
        properties->activate(QAction::Trigger);
}

void WysiwygTrelmaticView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // A resized window leaves the page's dimensions as they are, so an invalid size is handed
    // over; updateSceneRect passes the real one.
    if (mRuleProxy)
        mRuleProxy->setPageSize(QSize(-1, -1));
    mSnapshotTimer.start();
}

void WysiwygTrelmaticView::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (viewport() && mRuleProxy)
        mRuleProxy->paintGuides(painter, QPoint(0, 0));
    // The notice is brought in line with the page while painting, so a changed page setting shows
    // at the next paint. Its visibility is set only when it differs, as a change of visibility
    // asks for another paint.
    if (mPage && mUnderConstructionItem) {
        const bool under = mPage->isUnderConstruction();
        if (under)
            mUnderConstructionItem->updateForView(this, tr("Under Construction"));
        if (mUnderConstructionItem->isVisible() != under)
            mUnderConstructionItem->setVisible(under);
    }
    QGraphicsView::drawForeground(painter, rect);
}

void WysiwygTrelmaticView::resetEditor()
{
    WysiwygView::resetEditor();
}

void WysiwygTrelmaticView::createInspectorSheets()
{
    // The inspector makes the pages of each kind of component the first
    // time one is selected, in the order its family declares them.
    if (WysiwygInspector *pageInspector = inspector())
        pageInspector->setBuildsKindPages(true);
}

// Page lifecycle

QList<WysiwygDataGeneric *> WysiwygTrelmaticView::pageComponents(WebPageData *page)
{
    // The list holds plain pointers into the page's own records, valid only as long as the page
    // keeps them; saving replaces those records. Entries of another kind are skipped, and a null
    // page, such as a missing template, gives an empty list.
    QList<WysiwygDataGeneric *> list;
    if (!page)
        return list;
    for (const auto &component : page->components()) {
        if (auto *data = dynamic_cast<WysiwygDataGeneric *>(component.get()))
            list.append(data);
    }
    return list;
}

void WysiwygTrelmaticView::applyOperationToPage(ResourceReferenceOperation *operation)
{
    if (!mPage || mPage->fileName().isEmpty() || !operation)
        return;
    const QString owner = mPage->fileName();
    // The owner name is set before the operation meets any reference, since everything visited
    // below is visited in the name of this page.
    operation->setOwnerName(owner);
    mPage->backgroundProperties()->applyOperation(operation, owner);
    // The components are taken from the view rather than from the page's records, because edits
    // not yet saved exist only there. Those that are not editable are left out.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (!component || !component->isEditable())
            continue;
        if (auto *target = dynamic_cast<ResourceReferenceTarget *>(component->componentData()))
            target->applyOperation(operation);
    }
}

void WysiwygTrelmaticView::refreshImageReferences(WebProject *project, const QString &pageFileName)
{
    if (!project || pageFileName.isEmpty())
        return;
    // Two passes over the page shown, in this order: the references are refreshed first, then ids
    // are generated. Each pass has its own operation, so nothing gathered by the first carries
    // over to the second.
    for (const int kind : {int(ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL),
                           int(ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)}) {
        ResourceReferenceOperation operation(&project->referential(), kind);
        operation.setProject(project);
        applyOperationToPage(&operation);
    }
}

void WysiwygTrelmaticView::onWebProject_reading_page(WebPageData *page)
{
    // Without a scene nothing is touched, not even mPage. A null page is accepted: it leaves an
    // empty scene, an empty layer tree and no guides.
    WysiwygScene *editedScene = scene();
    if (!editedScene)
        return;
    mLoadStart = QDateTime::currentDateTime();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Set before the components are placed, so that a rendering finished early already counts
    // towards the settling delay.
    mWaitingForComponents = true;
    mPage = page;

    // Must follow the change of mPage, whose settings it reads, and come before
    // applyLanguageVisibility, which relies on the languages found here.
    updateLanguages();
    emit pagePropertiesChanged();

    // The scene deletes the notice with every other item.
    mUnderConstructionItem = nullptr;
    editedScene->clearScene();
    // No layer is isolated on a freshly read page; createSnapShot refuses to work while one is.
    editedScene->setActiveLayerId(-1);

    WebPageData *templatePage = page ? page->templatePage() : nullptr;
    if (LayerManagerWidget *layers = mainWindowLayerManager()) {
        // Without a page an empty tree is loaded, which replaces the layers of the page before.
        const LayerListData pageLayers = page ? page->layers() : LayerListData();
        layers->loadLayers(&pageLayers);
    }

    mUnderConstructionItem = new UnderConstructionItem;
    // Starts hidden; drawForeground shows it when the page is under construction.
    mUnderConstructionItem->hide();
    editedScene->addItem(mUnderConstructionItem);

    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);

    const QList<WysiwygDataGeneric *> own = pageComponents(page);
    const QList<WysiwygDataGeneric *> fromTemplate = pageComponents(templatePage);

    // Background, alignment and scene area are settled before the components are placed.
    reloadCurrentPageOrTemplate();

    // Places one record in the scene and notes which page holds it. A record for which the scene
    // makes no item is skipped. The unique connection keeps a module from reporting twice should
    // it be connected already.
    const auto place = [this, editedScene](WysiwygDataGeneric *data, const QString &origin,
                                         const WebPageData *holder) {
        WysiwygComponent *item = editedScene->insertComponentFromData(data, origin);
        if (!item)
            return;
        if (TrelmDataGeneric *created = trelmData(item))
            created->setPageFileName(holder);
        if (auto *module = dynamic_cast<TrelmModuleGeneric *>(item->module()))
            connect(module, &TrelmModuleGeneric::webkitContentLoaded, this,
                    &WysiwygTrelmaticView::onCompWebkitContentLoaded, Qt::UniqueConnection);
    };
    if (templatePage) {
        const LayerListData templateLayers = templatePage->layers();
        // The template's components come first. Those in a layer hidden in the template are not
        // placed at all; the layer panel holds the page's own layers, not the template's.
        for (WysiwygDataGeneric *data : fromTemplate) {
            if (!templateLayers.isHidden(data->geometry.layer))
                place(data, TemplateOrigin, templatePage);
        }
    }
    // All of the page's own records are offered to the scene, even those in hidden layers. Saving
    // rebuilds the page from the scene, so a record left out here would be missing from the page
    // after the next save.
    for (WysiwygDataGeneric *data : own)
        place(data, PageOrigin, page);

    applyLanguageVisibility();
    editedScene->refreshZValues(true);
    // Emptied only once everything is placed, so that undoing cannot take back part of the
    // loading.
    editedScene->undoStack()->clear();

    if (mRuleProxy) {
        // A page without stored guides clears those of the page before.
        const LayoutRuleSettings noGuides;
        const LayoutRuleSettings *guides = page ? page->layoutRuleSettings() : nullptr;
        mRuleProxy->loadSettings(guides ? *guides : noGuides);
        mRuleProxy->alignHorizontalRule();
    }

    QApplication::restoreOverrideCursor();
    // Comes after the placing and the emptied history, since both can report a change through the
    // signals connected in attachToMainWindow.
    setModified(false);
    editedScene->updateActionsEnabled();
    setFocus(Qt::OtherFocusReason);
}

void WysiwygTrelmaticView::onWebProject_saving_page(WebPageData *page, bool saving)
{
    WebProject *project = openSiteOf(page);
    WysiwygScene *editedScene = scene();
    // An unmodified view leaves the page's records as they are. A caller that wants the scene
    // written must therefore set the modified state first, as editPageProperties does.
    if (!project || !page || !editedScene || !isModified())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A text being typed is committed first.
    editedScene->stopInPlaceEditing();
    // Runs before the components are cloned below, so the clones carry the refreshed image
    // references.
    refreshImageReferences(project, page->fileName());
    if (isModified())
        page->markModified();

    XmlMappingList &components = page->components();
    // What the scene never showed (a record of a kind this program keeps as
    // read, a component without an editor object) stays on the page as it
    // is: the scene's components replace only their own.
    std::vector<XmlMappingList::Item> unshown;
    // A record counts as unshown when it is not component data or no module can be made for it;
    // the module made for this test is deleted at once. Taking a record moves the next one into
    // its place, hence the step back: with A, B, C and B taken at 1, i falls to 0 and the loop
    // goes on at 1, where C now is.
    for (int i = 0; i < components.size(); ++i) {
        auto *data = dynamic_cast<WysiwygDataGeneric *>(components.at(i));
        const std::unique_ptr<WysiwygModuleGeneric> module(data ? data->createModule() : nullptr);
        if (!module)
            unshown.push_back(components.take(i--));
    }
    // The unshown records have been moved out by now, so clearing does not touch them. They are
    // put back ahead of the scene's components.
    components.clear();
    for (XmlMappingList::Item &item : unshown)
        components.append(std::move(item));
    const QList<QGraphicsItem *> all = editedScene->items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        // Read-only components stay out of the page's records. Without this test, what the scene
        // shows but the page does not own would be copied into the page.
        if (!component || component->isReadOnly() || !component->componentData())
            continue;
        // The page receives a clone, so the scene goes on editing its own data without altering
        // what was saved.
        components.append(component->componentData()->clone());
    }
    // Without a layer panel the page keeps the layers it has.
    if (LayerManagerWidget *layers = mainWindowLayerManager()) {
        LayerListData tree;
        layers->saveLayers(&tree);
        page->setLayers(tree);
    }

    // With saving false only the page's records are brought up to date: the view stays modified
    // and no snapshot is made.
    if (saving) {
        setModified(false);
        // Stopped after the change of the modified state, which can start the timer; the snapshot
        // is made right here instead.
        mSnapshotTimer.stop();
        createSnapShot(page, true);
        if (page->isTemplate()) {
            // The pages built on the template show its snapshot too.
            const QStringList pages = project->pageFileNames(WebProject::Pages);
            for (const QString &name : pages) {
                WebPageData *other = project->loadPage(name, true);
                if (other && other->backgroundProperties()->templateName() == page->fileName())
                    emit sig_snapShotWebPageChanged(name);
            }
        }
    }
    if (mRuleProxy)
        mRuleProxy->saveSettings(page->layoutRuleSettings());
    QApplication::restoreOverrideCursor();
}

void WysiwygTrelmaticView::connectProject(WebProject *project)
{
    // To be done once for each project object: a second round of connections would run every slot
    // twice for one signal.
    connect(project, &WebProject::sig_project_closed, this,
            &WysiwygTrelmaticView::onWebProject_closed);
    connect(project, &WebProject::sig_reading_page, this,
            &WysiwygTrelmaticView::onWebProject_reading_page);
    connect(project, &WebProject::sig_error_reading_page, this,
            &WysiwygTrelmaticView::onWebProject_error_reading_page);
    connect(project, &WebProject::sig_error_occured, this,
            &WysiwygTrelmaticView::onWebProject_error_occured);
    connect(project, &WebProject::sig_saving_page, this,
            &WysiwygTrelmaticView::onWebProject_saving_page);
    project->setView(this);
}

void WysiwygTrelmaticView::onWebProject_closed()
{
    // The item goes with the scene's other items, so the pointer is dropped before the scene is
    // cleared.
    mUnderConstructionItem = nullptr;
    if (WysiwygScene *editedScene = scene()) {
        editedScene->clearScene();
        // Its steps name components and a page that are gone.
        editedScene->undoStack()->clear();
    }
    // A background image that finishes loading later no longer matches this pointer, and
    // updateBackground ignores it.
    mBackgroundLoad = nullptr;
    mPage = nullptr;
}

bool WysiwygTrelmaticView::acceptNewPage(WebPageData *page, bool flag)
{
    Q_UNUSED(flag)
    if (!openSiteOf(page))
        return true;
    MultilanguageSupportSetting setting = page->multilanguageSupport();
    // A new page takes part in the site's languages when the page shown does, since
    // mCurrentLanguage is filled only for a multilingual page. With a language shown the setting
    // is switched on, with none it is switched off. The page is accepted in every case.
    setting.setEnabled(!mCurrentLanguage.isEmpty());
    page->setMultilanguageSupport(setting);
    return true;
}

SiteView::LeaveAnswer WysiwygTrelmaticView::leaveCurrentPage()
{
    // No snapshot is to be taken of a page that is being left while the question is open.
    mSnapshotTimer.stop();
    // A text being typed becomes part of the page before the question.
    if (WysiwygScene *editedScene = scene())
        editedScene->stopInPlaceEditing();
    LeaveAnswer leave;
    // An unmodified page is left without a question, with the default answer.
    if (!isModified())
        return leave;
    const int answer = StylizedMessageBox::information(
        this, QString(), tr("msgbox_confirm_save_changes_before_change_page"),
        tr("If you click on %1No%1, your work will be lost").arg(QLatin1Char('"')), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
        QDialogButtonBox::Yes);
    switch (answer) {
    case QDialogButtonBox::Yes:
        leave.save = true;
        break;
    // The changes are given up: the answer stays at its default, without a request to save.
    case QDialogButtonBox::No:
        break;
    default:
        // Cancel, or the box closed without an answer: the work stays.
        leave.proceed = false;
        break;
    }
    return leave;
}

bool WysiwygTrelmaticView::confirmPageDeletion(const QString &pageFileName)
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return false;
    QString shownName;
    // A page that cannot be loaded is still asked about, with nothing in place of its name.
    if (WebPageData *page = project->loadPage(pageFileName, true)) {
        const VirtualFileEntry entry = page->virtualFileEntry();
        shownName = entry.path() + entry.virtualName();
    }
    const QString title = WebPageData::isTemplateFileName(pageFileName)
                              ? tr("msgbox_confirm_delete_template %1").arg(shownName)
                              : tr("msgbox_confirm_delete_page %1").arg(shownName);
    // Cancel is the default button, so pressing Enter by habit does not delete.
    const int answer = StylizedMessageBox::warning(
        this, QCoreApplication::applicationName(), title, tr("Delete is irreversible."), QString(),
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
    // Only an explicit Ok deletes.
    return answer == QDialogButtonBox::Ok;
}

void WysiwygTrelmaticView::showPageAgain(const QString &pageName)
{
    // Another page than the one shown needs nothing here, as it is read anew when it is opened.
    if (mPage && mPage->fileName() == pageName)
        reloadCurrentPage();
}

void WysiwygTrelmaticView::onWebProject_error_occured(QString message)
{
    StylizedMessageBox::warning(nullptr, windowTitle(), message, QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void WysiwygTrelmaticView::onWebProject_error_reading_page(QString pageName)
{
    Q_UNUSED(pageName)
}

// Restarting the timer turns a run of quick edits into a single snapshot. The value is not used,
// so a return to the unmodified state also renews the picture.
void WysiwygTrelmaticView::onPageModified(bool modified)
{
    Q_UNUSED(modified)
    mSnapshotTimer.start();
}

void WysiwygTrelmaticView::onTimeoutSnapshot()
{
    // While the view is disabled the snapshot is dropped, not postponed; the next change or resize
    // starts the timer again.
    if (isEnabled())
        createSnapShot(mPage, true);
}

void WysiwygTrelmaticView::createSnapShot(WebPageData *page, bool force)
{
    WysiwygScene *editedScene = scene();
    // While a layer is isolated (any id but -1) the previous snapshot is kept.
    if (!openSiteOf(page) || !editedScene || editedScene->activeLayerId() != -1)
        return;
    const ProjectContext *context = page->projectContext();
    if (!context)
        return;
    const QString path = context->snapsFolder() + WebPageData::snapshotFileName(page->fileName());
    // Without force an existing snapshot is good enough, however old it is.
    if (!force && QFile::exists(path))
        return;
    const QPixmap pixmap =
        editedScene->renderSnapshot(QSize(SnapshotSize, SnapshotSize), !page->usesTemplate());
    if (!pixmap.isNull()) {
        // Written only inside the site, its folder made there.
        StoredFileWriter file(path, context->siteFolder());
        // Each step runs only if the one before succeeded, so a picture that could not be encoded
        // is not committed. A failure is logged and does not stop the save that asked for the
        // snapshot.
        if (!file.open(QIODevice::WriteOnly) || !pixmap.save(&file, "PNG") || !file.commit())
            qWarning().noquote() << QStringLiteral("could not write the page snapshot \"%1\": %2")
                                        .arg(path, file.errorString());
    }
    // Sent even when no picture was rendered or written, so a receiver must cope with a file that
    // is missing or unchanged.
    emit sig_snapShotWebPageChanged(page->fileName());
}

void WysiwygTrelmaticView::onCompWebkitContentLoaded()
{
    // Each component that finishes restarts the short delay, so the repaint comes once, after the
    // last of a group. Renderings finished after the page has settled do not start it again.
    if (mWaitingForComponents)
        mWebkitTimer.start();
}

void WysiwygTrelmaticView::onTimerWebkitComponents()
{
    // An empty rectangle stands for the whole scene.
    if (QGraphicsScene *editedScene = QGraphicsView::scene())
        editedScene->update(QRectF());
    // Ends the loading phase: later renderings, such as those after an edit, are not counted as
    // part of it.
    mWaitingForComponents = false;
    qWarning() << "Page loaded in " << mLoadStart.msecsTo(QDateTime::currentDateTime()) << " msec";
}

// Background and workspace

WebPageData *WysiwygTrelmaticView::appearancePage() const
{
    if (!mPage)
        return nullptr;
    // A page built on a template takes background, alignment and workspace from the template, not
    // from its own settings. Null only when no page is shown.
    WebPageData *templatePage = mPage->templatePage();
    return templatePage ? templatePage : mPage;
}

void WysiwygTrelmaticView::updateBackground()
{
    // Runs in two ways: called directly, when the sender is no image load and only colour and
    // settings apply, and as the slot of a finished load, which adds the picture.
    auto *load = qobject_cast<AsyncImage *>(sender());
    // Only the newest request is shown: a page shown since, or a newer
    // image, wins over a slower older load.
    if (load && load != mBackgroundLoad)
        return;
    WebPageData *source = appearancePage();
    WysiwygTrelmScene *trelmScene = pageScene();
    if (!source || !trelmScene)
        return;
    const PageProperties properties = *source->backgroundProperties();
    PageBackground background;
    background.color = properties.color().color();
    // A page without a usable colour is shown on white.
    if (!background.color.isValid())
        background.color = Qt::white;
    // In a direct call the image stays empty, which also removes the picture of the page shown
    // before.
    if (load)
        background.image = load->pixmap();
    background.repeatHorizontally = properties.bg_repeat_h;
    background.repeatVertically = properties.bg_repeat_v;
    background.alignment = properties.type_bg_img;
    // The painted background is kept as a pixmap and reused, so moving a component does not tile
    // the picture again.
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    trelmScene->setPageBackground(background);
}

void WysiwygTrelmaticView::applyPageAppearance(WebPageData *page)
{
    if (!page)
        return;
    const PageProperties properties = *page->backgroundProperties();
    setAlignment(properties.workspace().isCentered() ? Qt::AlignTop | Qt::AlignHCenter
                                                     : Qt::AlignTop | Qt::AlignLeft);
    // The colour and settings show at once; the image follows when decoded.
    mBackgroundLoad = nullptr;
    updateBackground();

    WebProject *project = openSiteOf(page);
    const QString imageName = properties.backgroundImageName();
    if (!imageName.isEmpty() && project) {
        ImageLoadRequest request;
        request.reset();
        request.setSource(ContainedPath::join(project->projectContext().imagesFolder(), imageName));
        auto *load = new AsyncImage(this);
        load->setAutoDelete(true);
        // Recorded before the load starts: an image delivered at once would otherwise be taken for
        // an outdated one and ignored.
        mBackgroundLoad = load;
        load->load(request, this, &WysiwygTrelmaticView::updateBackground, true);
    }
    // Reached with or without a background image, as the area depends on the workspace and the
    // components only.
    updateSceneRect();
}

void WysiwygTrelmaticView::reloadCurrentPageOrTemplate()
{
    applyPageAppearance(appearancePage());
}

void WysiwygTrelmaticView::updateSceneRect()
{
    WebPageData *source = appearancePage();
    WysiwygScene *editedScene = scene();
    if (!source || !editedScene)
        return;
    const QSize workspace = source->backgroundProperties()->workspace().size();
    // The area is the workspace, enlarged where the page's components reach beyond it. For a
    // workspace of 960 by 600 and components reaching to 1000 and 800, width is 1000 and height
    // 800, and the scene runs from -10 to 1010 across and from 0 to 810 down. The components are
    // measured from the page's records, not from the scene.
    const QRectF used = WysiwygScene::dataBoundingRect(pageComponents(mPage));
    int width = int(std::max(qreal(workspace.width()), used.x() + used.width()));
    int height = int(std::max(qreal(workspace.height()), used.y() + used.height()));
    // On a template the page may ask for more height than the template's workspace gives; it can
    // only add height, not take it away.
    if (source != mPage)
        height = std::max(height, mPage->backgroundProperties()->template_page_height);
    editedScene->setSceneRect(-SceneMargin, 0, width + 2 * SceneMargin, height + SceneMargin);
    // The rulers get the size without the margins.
    if (mRuleProxy)
        mRuleProxy->setPageSize(QSize(width, height));
}

// Languages

void WysiwygTrelmaticView::updateLanguages()
{
    WebProject *project = WebProject::currentIfOpen();
    // Without a site, a page or a language source the languages found last are kept.
    if (!project || !mPage || !mMainWindowLanguage)
        return;
    // Both are emptied first, so in a site with one language, or for a page or template outside
    // the languages, they stay empty.
    mCurrentLanguage.clear();
    mTemplateLanguage.clear();
    if (!project->languageSettings().isMultilanguage())
        return;
    const bool pageMultilingual = isMultilanguageEnabled(mPage);
    if (pageMultilingual)
        mCurrentLanguage = *mMainWindowLanguage;
    WebPageData *templatePage = mPage->templatePage();
    // The template follows the main window's language only together with the page. Under a page in
    // one language, a multilingual template is shown in the site's message language.
    if (isMultilanguageEnabled(templatePage))
        mTemplateLanguage = pageMultilingual ? *mMainWindowLanguage : project->messageLanguage();
}

void WysiwygTrelmaticView::refreshForLanguages()
{
    // Typing ends while mCurrentLanguage is still the language the text was typed in;
    // updateLanguages may change it just after.
    if (WysiwygScene *editedScene = scene())
        editedScene->stopInPlaceEditing();
    updateLanguages();
    refreshAllComponents();
    if (WysiwygScene *editedScene = scene())
        editedScene->selectionChange(true);
}

void WysiwygTrelmaticView::applyLanguageVisibility()
{
    WysiwygScene *editedScene = scene();
    if (!editedScene)
        return;
    WebPageData *templatePage = mPage ? mPage->templatePage() : nullptr;
    const QList<QGraphicsItem *> all = editedScene->items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (!component)
            continue;
        // The layers decide first and the language can only hide more: a component in a hidden
        // layer stays hidden in every language.
        bool visible = component->isShownByLayers();
        if (visible) {
            const TrelmDataGeneric *data = trelmData(component);
            // Editable components follow the page's language, the others the template's, since the
            // two can differ. A component whose data has no hidden languages to ask keeps what the
            // layers decided.
            if (component->isEditable()) {
                if (data)
                    visible = data->isShownInLanguage(mPage, mCurrentLanguage);
            } else if (templatePage && data) {
                visible = data->isShownInLanguage(templatePage, mTemplateLanguage);
            }
        }
        component->setVisible(visible);
    }
    // What each shows depends on the language: the components whose
    // document changed load it again.
    updateAllComponents();
}

void WysiwygTrelmaticView::changeLanguage()
{
    WysiwygScene *editedScene = scene();
    if (!mPage || !editedScene)
        return;
    // Ends the typing before the language changes, then finds the new languages before the loop
    // below reads them.
    editedScene->stopInPlaceEditing();
    updateLanguages();
    WebPageData *templatePage = mPage->templatePage();
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        const TrelmDataGeneric *data = trelmData(component);
        if (!component || !data)
            continue;
        if (component->isEditable())
            component->setVisible(data->isShownInLanguage(mPage, mCurrentLanguage));
        else if (templatePage)
            component->setVisible(data->isShownInLanguage(templatePage, mTemplateLanguage));
    }
    refreshAllComponents();
    editedScene->selectionChange(true);
}

void WysiwygTrelmaticView::onSelectorLangChanged(QString language)
{
    // The tool bar has already updated the language this view reads.
    Q_UNUSED(language)
    changeLanguage();
}

void WysiwygTrelmaticView::transfertLanguagesDatas()
{
    WebProject *project = WebProject::currentIfOpen();
    WysiwygScene *editedScene = scene();
    // Checked before the dialog opens, as both its list of languages and the work after it need
    // the site.
    if (!project || !mPage || !editedScene)
        return;
    MultiLanguagesTransfertDlg dialog(this, currentLanguage(),
                                      project->languageSettings().languageCodes(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString from = dialog.selectedLanguage();
    const QString to = currentLanguage();
    // "-1": accepted without choosing a language.
    if (from == QLatin1String("-1") || from == to)
        return;

    // The page's own texts: the edited language's record takes the source's
    // content and keeps its own language code.
    LanguageDependantDataList before = mPage->list();
    LanguageDependantData *target = mPage->languageData(to, true);
    LanguageDependantData *source = mPage->languageData(from, true);
    LanguageDependantDataList after;
    if (target && source) {
        const QString code = target->language();
        target->fromXmlString(source->toXmlString(XmlMapping::dumpTag, true), XmlMapping::dumpTag);
        target->setLanguage(code);
    }
    after = mPage->list();
    // Back to the state before: the undo step below applies the change.
    mPage->setList(before);

    ResourceReferenceOperation operation;
    operation.initCopyLanguageData(from, to);
    QList<WysiwygComponent *> changed;
    QStringList dumps;
    const QList<QGraphicsItem *> all = editedScene->items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        WysiwygModuleGeneric *module = component ? component->module() : nullptr;
        // Only editable components with reference data take part, whether selected or not. The
        // copy is made on the reference data, while the component's own data is handed to
        // onPropertyChanged beside it for comparison.
        if (!component || !component->isEditable() || !module || !module->referenceData())
            continue;
        WysiwygDataGeneric *reference = module->referenceData();
        if (auto *target = dynamic_cast<ResourceReferenceTarget *>(reference))
            target->applyOperation(&operation);
        module->onPropertyChanged(nullptr, module->data(), reference);
        // The two lists run in parallel: the dump at an index belongs to the component at that
        // index.
        dumps.append(reference->toXmlString(XmlMapping::dumpTag, true));
        changed.append(component);
    }

    // The page's texts and the components' change as one undo step.
    editedScene->undoStack()->beginMacro(tr("menu_lbl_transfert_languages_datas"));
    editedScene->undoStack()->push(new PageLanguageDataCommand(mPage->fileName(), before, after));
    // With no component changed the step holds the page's texts alone.
    if (!changed.isEmpty())
        editedScene->pushPropertyChangeCommand(changed, dumps);
    editedScene->undoStack()->endMacro();
    setModified(true);

    // Done once the whole step is applied, so each module works from its new data.
    for (WysiwygComponent *component : qAsConst(changed)) {
        if (WysiwygModuleGeneric *module = component->module())
            module->geometryChanged(QString());
    }
}

void WysiwygTrelmaticView::giveUnlocalizedTextsTo(const QString &language)
{
    WysiwygScene *editedScene = scene();
    // An empty language would name no record to give the texts to.
    if (!mPage || !editedScene || language.isEmpty())
        return;
    // A text being typed is part of what is given.
    editedScene->stopInPlaceEditing();
    // The page's own texts; its components are the scene's until it is
    // saved.
    mPage->giveUnlocalizedTextsTo(language);
    ResourceReferenceOperation operation;
    operation.initCopyLanguageData(QString(), language);
    const QList<QGraphicsItem *> all = editedScene->items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        WysiwygModuleGeneric *module = component ? component->module() : nullptr;
        WysiwygDataGeneric *data = module ? module->data() : nullptr;
        // Only a component that has a record under no language and none under the new one is
        // changed. A text already present in that language is therefore not overwritten, and a
        // second call finds nothing to do for the components given before.
        if (!component || !component->isEditable() || !data
            || !data->lang_datas.languageData(QString(), false, QString())
            || data->lang_datas.languageData(language, false, QString()))
            continue;
        if (auto *target = dynamic_cast<ResourceReferenceTarget *>(data))
            target->applyOperation(&operation);
        // Brings the reference data level with the data changed directly above, so that the gift
        // does not count as a difference at the next property change. No undo step is made for it.
        if (WysiwygDataGeneric *reference = module->referenceData())
            reference->assignData(data);
    }
}

// Page properties

void WysiwygTrelmaticView::editPageProperties_langTab()
{
    editPageProperties(QStringLiteral("tab_multilangage"));
}

void WysiwygTrelmaticView::editPageProperties()
{
    editPageProperties(QString());
}

void WysiwygTrelmaticView::editPageProperties(QString tabName)
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project || !mPage)
        return;
    WebPageData *page = mPage;
    const bool multilanguage =
        project->languageSettings().isMultilanguage() && isMultilanguageEnabled(page);
    // The former settings are noted before the dialog and compared after it, because the page
    // itself is overwritten below and could no longer tell what changed.
    const PageProperties properties = *page->backgroundProperties();
    const QString formerName = page->customPageName();
    const bool formerProtection = page->isPasswordProtected();
    const bool formerlyMultilingual = page->isMultilanguage();
    const LanguageDependantDataList languageData = page->list();

    WebPagePropertiesDlg dialog(this, tabName, page, properties, multilanguage, currentLanguage(),
                                languageData);
    // Nothing has been written to the page so far, so cancelling leaves it as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;

    MultilanguageSupportSetting setting = page->multilanguageSupport();
    setting.setEnabled(dialog.isMultilanguage());
    page->setMultilanguageSupport(setting);
    page->setList(dialog.languageDataList());
    // A page taking part in the site's languages gives what it kept under
    // no language to the first one, as the whole site does when it takes
    // languages: the texts typed before stay shown and published. Given
    // before the page shows a language, which would make empty texts of it.
    if (!formerlyMultilingual && page->isMultilanguage())
        giveUnlocalizedTextsTo(project->languageSettings().mainLanguage());
    refreshForLanguages();
    page->setBackgroundProperties(dialog.pageProperties());
    page->setProtectedPage(dialog.isProtectedPage());
    // Compared after the new settings are in place; the index is built again only when the
    // protection has really changed.
    if (page->isPasswordProtected() != formerProtection)
        page->buildSearchIndex();

    const bool renamed = dialog.pageProperties().custom_page_name != formerName;
    // The shared settings script is renewed only when the sale conditions link is in use, as the
    // published name of the page may occur in it.
    if (renamed) {
        const HyperLink *saleConditions = &MarketOptions::options(project)->link_sale_condition;
        if (project->isResourceReferenced(saleConditions))
            project->touchGlobalResource(QStringLiteral("zu_site_global_settings.js"));
    }
    if (project->searchIndex())
        project->searchIndex()->touch();
    if (project->siteMap())
        project->siteMap()->touch();

    // Must precede savePage: the saving slot returns at once for an unmodified view, and the
    // scene's components would not reach the page.
    setModified(true);
    QString current;
    project->savePage(current);
    project->save();

    if (renamed) {
        // Links to the page follow its new published name.
        const QStringList linking = project->pagesLinkingToPage(page->fileName());
        for (const QString &name : linking) {
            // The page itself was saved just above, so only the others are refreshed, marked and
            // saved. A page that cannot be loaded is passed over.
            if (name == page->fileName())
                continue;
            if (WebPageData *other = project->loadPage(name, true)) {
                other->refreshComponents();
                other->markModified();
                other->save();
            }
        }
    }

    // Shows the page with its new settings. This also empties the undo history, so steps made
    // before the dialog can no longer be undone.
    onWebProject_reading_page(page);
    emit pagePropertiesChanged();
}
