/*
 * Takes the floating properties window from a selection to bound pages. A selection change makes
 * missing pages, works out which pages the selected modules have in common, copies each edited
 * module's data into its reference copy and hands those copies to the offered pages through
 * bindSheet(). The pages' mShown flags and m_modules keep that outcome for later rebinding, which
 * does not work out the offer again. Pages can also be made ahead, one per timer turn. Separately,
 * one time line drives the opacity, while m_closedByUser and m_savedPosition decide whether and
 * where appear() brings the window back.
 */
#include "editor/inspector/wysiwyginspector.h"

#include "widgets/styled/stylizedsizegrip.h"
#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/componentregistry.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/inspector/wysiwygstackedwidget.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/inspector/wysiwygtoolbarbutton.h"
#include "editor/view/wysiwygview.h"
#include "model/settings/applicationsettings.h"

#include <QSet>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimeLine>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace {

// Milliseconds for a complete fade.
constexpr int FadeDuration = 300;
// However far down the window was put, this much of its top stays on screen.
constexpr int VisibleTopHeight = 20;
// geometrySheet() compares a page's own class name with this one, so inheritance plays no part;
// refreshGeometrySheet() uses inherits() with the name below and takes derived classes too.
const QString GeometrySheetClass = QStringLiteral("InspectorGeometry");
const char *const GeometrySheetBase = "WysiwygInspectorGeometry";

} // namespace

// The tool bar must exist before the title is set, because that already reaches changeEvent(),
// which passes the title on to it. The window ends up hidden at opacity 0.
WysiwygInspector::WysiwygInspector(QWidget *parent, WysiwygScene *scene)
    : QWidget(parent)
    , m_toolBar(new WysiwygToolBar(this))
    , m_mainLayout(new QVBoxLayout(this))
    , m_prepareTimer(new QTimer(this))
    , m_fadeTimeLine(new QTimeLine(FadeDuration, this))
    , m_scene(scene)
{
    // With an interval of 0 the timer fires on the next turn of the event loop;
    // buildNextPreparedPage() starts it again while there is work left.
    m_prepareTimer->setSingleShot(true);
    m_prepareTimer->setInterval(0);
    connect(m_prepareTimer, &QTimer::timeout, this, &WysiwygInspector::buildNextPreparedPage);
    auto *stack = new WysiwygStackedWidget(m_toolBar);
    m_toolBar->setTargetWidget(this);
    m_toolBar->setStackedWidget(stack);

    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setMenuBar(m_toolBar);
    auto *pageLayout = new QHBoxLayout;
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(8, 4, 8, 8);
    pageLayout->addWidget(stack, 0);
    m_mainLayout->addLayout(pageLayout, 0);
    auto *sizeGrip = new StylizedSizeGrip(this);
    sizeGrip->setPixmap(QPixmap(QStringLiteral(":/inspectors/sizegrip.png")));
    sizeGrip->setDragThreshold(0);
    sizeGrip->setMargin(6);
    m_mainLayout->addWidget(sizeGrip, 0, Qt::AlignRight | Qt::AlignBottom);

    setWindowOpacity(0);
    setWindowTitle(QStringLiteral("Inspector"));
    connect(m_fadeTimeLine, &QTimeLine::frameChanged, this, &WysiwygInspector::setOpacityValue);

    // The size comes before the position, because keepOnScreen() needs the width for its
    // right-hand limit. m_savedPosition starts at (0, 0) and is moved into the available area.
    resize(210, 350);
    keepOnScreen();
    move(m_savedPosition);
    m_closedByUser = false;
    fadeOut(true);

    connect(m_toolBar, &WysiwygToolBar::buttonClicked, this,
            &WysiwygInspector::toolBar_buttonClicked);
}

WysiwygInspector::~WysiwygInspector() = default;

WysiwygScene *WysiwygInspector::scene() const
{
    return m_scene;
}

WysiwygToolBar *WysiwygInspector::toolBar() const
{
    return m_toolBar;
}

// A null page is ignored, so a factory's result can be passed on unchecked. Title and icon name
// are read at this moment, so the page must have them by now.
void WysiwygInspector::addSheet(WysiwygInspectorSheet *page)
{
    if (!page)
        return;
    const WysiwygView *view = m_scene ? m_scene->view() : nullptr;
    const QString folder = view ? view->imageFolder : QString();
    const QIcon icon(QPixmap(folder + page->iconName()));
    m_toolBar->addWidget(page, page->windowTitle(), icon);
}

void WysiwygInspector::setBuildsKindPages(bool builds)
{
    m_buildsKindPages = builds;
}

// The check by class name keeps a page shared by several kinds single: if one kind declares P and
// Q and another Q and R, selecting both makes P, Q and R once each. This relies on the made page's
// meta-object carrying the name its registry entry gives; otherwise the next selection would make
// it again.
void WysiwygInspector::buildKindPages(const QList<WysiwygModuleGeneric *> &modules)
{
    if (!m_buildsKindPages)
        return;
    const bool development = developmentDataFolder();
    QSet<QString> kinds;
    for (const WysiwygModuleGeneric *module : modules) {
        const WysiwygDataGeneric *data = module->data();
        // Each kind once, however many of its components are selected.
        if (!data || kinds.contains(data->className()))
            continue;
        kinds.insert(data->className());
        // Every page of the kind, those of in-place editing too: the editor
        // object looks its pages up when editing starts.
        const QList<ComponentRegistry::InspectorPage> pages =
            ComponentRegistry::instance().inspectorPages(data->className(), development);
        for (const ComponentRegistry::InspectorPage &page : pages) {
            if (!sheetByClassName(page.className()))
                addSheet(page.create(this));
        }
    }
}

// A kind is queued only once, since m_preparedKinds keeps it after its pages are made. Calls in
// quick succession merely restart the timer and share one timeout.
void WysiwygInspector::prepareKindPages(const QString &className)
{
    if (!m_buildsKindPages || className.isEmpty() || m_preparedKinds.contains(className))
        return;
    m_preparedKinds.insert(className);
    m_kindsToPrepare.append(className);
    m_prepareTimer->start();
}

// Makes at most one page per call. For a kind with three pages, the second already held, the first
// call makes page one, the next skips page two and makes page three, and the third finds the index
// at the end, drops the kind and goes on to the next kind at index 0.
void WysiwygInspector::buildNextPreparedPage()
{
    const bool development = developmentDataFolder();
    while (!m_kindsToPrepare.isEmpty()) {
        // Fetched again on each turn, so m_nextPreparedPage holds good only while the registry
        // returns the same pages in the same order.
        const QList<ComponentRegistry::InspectorPage> pages =
            ComponentRegistry::instance().inspectorPages(m_kindsToPrepare.first(), development);
        // Each page is tried once: one its factory cannot make is left to
        // the selection, as before.
        while (m_nextPreparedPage < pages.size()) {
            const ComponentRegistry::InspectorPage &page = pages.at(m_nextPreparedPage++);
            // A selection made between two turns may have built this page already through
            // buildKindPages().
            if (sheetByClassName(page.className()))
                continue;
            WysiwygInspectorSheet *made = page.create(this);
            addSheet(made);
            // Offered only once a selection asks for it.
            if (WysiwygToolBarButton *button = made ? m_toolBar->buttonForWidget(made) : nullptr)
                button->hide();
            m_prepareTimer->start();
            return;
        }
        m_kindsToPrepare.removeFirst();
        m_nextPreparedPage = 0;
    }
}

// Secondary names follow the primary ones, and only while the component is edited in place. A name
// in both lists keeps its primary place. module must not be null.
QStringList WysiwygInspector::offeredNames(const WysiwygModuleGeneric *module)
{
    QStringList names = module->inspectorSheetNames();
    const WysiwygComponent *item = module->item();
    if (item && item->isInPlaceEditing()) {
        const QStringList secondary = module->secondaryInspectorSheetNames();
        for (const QString &name : secondary) {
            if (!names.contains(name))
                names.append(name);
        }
    }
    return names;
}

QList<WysiwygInspectorSheet *> WysiwygInspector::sheets() const
{
    QList<WysiwygInspectorSheet *> result;
    const QList<QWidget *> pages = m_toolBar->widgets();
    for (QWidget *page : pages) {
        if (auto *sheet = qobject_cast<WysiwygInspectorSheet *>(page))
            result.append(sheet);
    }
    return result;
}

WysiwygInspectorSheet *WysiwygInspector::currentSheet() const
{
    return qobject_cast<WysiwygInspectorSheet *>(m_toolBar->currentPage());
}

void WysiwygInspector::showSheet(WysiwygInspectorSheet *page)
{
    m_toolBar->setCurrentWidget(page);
}

// Matches the page's own class, not its base classes; of two pages with the same class the first
// one found is returned.
WysiwygInspectorSheet *WysiwygInspector::sheetByClassName(const QString &className) const
{
    const QList<WysiwygInspectorSheet *> all = sheets();
    for (WysiwygInspectorSheet *page : all) {
        if (QLatin1String(page->metaObject()->className()) == className)
            return page;
    }
    return nullptr;
}

WysiwygInspectorSheet *WysiwygInspector::geometrySheet() const
{
    return sheetByClassName(GeometrySheetClass);
}

// The QPointers in m_modules turn null when a module is destroyed, so the result can be shorter
// than the selection it came from.
QList<WysiwygModuleGeneric *> WysiwygInspector::editedModules() const
{
    QList<WysiwygModuleGeneric *> result;
    for (const QPointer<WysiwygModuleGeneric> &module : m_modules) {
        if (module)
            result.append(module);
    }
    return result;
}

void WysiwygInspector::clearSheetsInUse()
{
    const QList<WysiwygInspectorSheet *> all = sheets();
    for (WysiwygInspectorSheet *page : all)
        page->mShown = false;
}

// Shows a button but never hides one: slot_selectionChanged() hides them all before it calls this
// for each page.
void WysiwygInspector::setSheetInUse(WysiwygInspectorSheet *page, bool inUse)
{
    page->mShown = inUse;
    if (inUse) {
        if (WysiwygToolBarButton *button = m_toolBar->buttonForWidget(page))
            button->show();
    }
}

// Clears the page's properties and points it at the reference copies of the edited modules. A
// module without such a copy is still passed to setModules() but stays out of the bound list.
void WysiwygInspector::bindSheet(WysiwygInspectorSheet *page)
{
    page->setScene(m_scene);
    page->clearProperties();
    // Showing the edited values is no edit: what a page reports meanwhile
    // is not recorded.
    WysiwygPropertiesManager *manager = page->propertiesManager();
    // The earlier state, not plain false, is put back at the end, so a call made during another
    // binding does not end that one early.
    const bool outerBinding = manager->isBinding();
    manager->setBinding(true);
    const QList<WysiwygModuleGeneric *> edited = editedModules();
    QList<WysiwygInspectorSheet::Edited> bound;
    bound.reserve(edited.size());
    for (WysiwygModuleGeneric *module : edited) {
        page->setModules(module);
        WysiwygDataGeneric *reference = module->referenceData();
        if (!reference)
            continue;
        // slot_selectionChanged() refuses such a page for two or more components, so one reference
        // is enough here.
        if (!page->acceptsMultipleSelection())
            page->mSingleData = reference;
        bound.append({reference, module});
    }
    // Once for the whole selection: a select all of thousands of
    // components shows each widget once.
    page->bindEdited(bound);
    manager->setBinding(outerBinding);
}

void WysiwygInspector::slot_selectionChanged(const QList<WysiwygComponent *> &list)
{
    slot_selectionChanged(list, true);
}

// The order of the steps matters: pages are made before the offer is worked out, the offer fills
// m_modules, m_modules decides whose reference copies are renewed, and only then are pages bound
// to those copies. With b_init_sheet false all but the binding is done.
void WysiwygInspector::slot_selectionChanged(const QList<WysiwygComponent *> &list,
                                             bool b_init_sheet)
{
    // Done before the early return: after an empty selection no page counts as in use and
    // refreshSheets() binds nothing, although m_modules is kept.
    clearSheetsInUse();
    // The view hides the window for an empty selection; what it showed stays.
    if (list.isEmpty())
        return;

    QList<WysiwygModuleGeneric *> selected;
    for (WysiwygComponent *component : list) {
        if (component && component->module())
            selected.append(component->module());
    }
    m_modules.clear();
    buildKindPages(selected);

    const bool multiple = list.size() >= 2;
    if (multiple)
        setWindowTitle(tr("Properties inspector (%1 elements)").arg(list.size()));

    // Remembered before the offer changes, so that widgetToShow() can be told which page was open.
    QWidget *preferred = currentSheet();
    const QList<QWidget *> pages = m_toolBar->widgets();
    for (QWidget *page : pages) {
        if (WysiwygToolBarButton *button = m_toolBar->buttonForWidget(page))
            button->hide();
    }

    // The set keeps the membership test quick for large selections; the list keeps the order in
    // which the modules were met.
    QList<WysiwygModuleGeneric *> edited;
    QSet<const WysiwygModuleGeneric *> editedSet;
    const QList<WysiwygInspectorSheet *> all = sheets();
    for (WysiwygInspectorSheet *page : all) {
        const QString pageClass = QLatin1String(page->metaObject()->className());
        // One module that does not name the page rules it out: if the first component names P and
        // Q and the second Q and R, only Q is offered.
        bool offered = true;
        for (WysiwygModuleGeneric *module : qAsConst(selected)) {
            if (multiple && !page->acceptsMultipleSelection()) {
                offered = false;
                break;
            }
            if (!offeredNames(module).contains(pageClass)) {
                offered = false;
                break;
            }
            if (!editedSet.contains(module)) {
                editedSet.insert(module);
                edited.append(module);
            }
            if (!multiple)
                setWindowTitle(module->inspectorTitle());
        }
        setSheetInUse(page, offered);
    }
    for (WysiwygModuleGeneric *module : qAsConst(edited))
        m_modules.append(module);
    // The tool bar shows the offered pages in the order the first selected
    // component names them.
    if (!selected.isEmpty()) {
        QList<QWidget *> order;
        const QStringList names = offeredNames(selected.first());
        for (const QString &name : names) {
            WysiwygInspectorSheet *page = sheetByClassName(name);
            // Drops names that have no page and pages that another selected component ruled out.
            if (page && page->mShown)
                order.append(page);
        }
        m_toolBar->arrange(order);
    }

    if (QWidget *page = m_toolBar->widgetToShow(preferred))
        m_toolBar->setCurrentWidget(page);

    // The pages are bound to the reference copies, so these must take over the current data first;
    // otherwise a page would show what an earlier selection left in them.
    const QList<WysiwygModuleGeneric *> editedNow = editedModules();
    for (WysiwygModuleGeneric *module : editedNow) {
        if (module->data() && module->referenceData())
            module->referenceData()->assignData(module->data());
    }

    if (b_init_sheet) {
        const QList<QWidget *> offered = m_toolBar->offeredWidgets();
        for (QWidget *page : offered) {
            if (auto *sheet = qobject_cast<WysiwygInspectorSheet *>(page))
                bindSheet(sheet);
        }
    }

    // The size handlers of the geometry page write to a single component, so its fields are open
    // only when exactly one is selected.
    if (WysiwygInspectorSheet *geometry = geometrySheet())
        geometry->setGeometryEditable(list.size() == 1);

    m_toolBar->animatedAdjustSize();
}

void WysiwygInspector::geometryChanged(const WysiwygComponentGeometricData &geo)
{
    if (WysiwygInspectorSheet *geometry = geometrySheet())
        geometry->showGeometry(geo);
}

void WysiwygInspector::toolBar_buttonClicked(WysiwygToolBarButton *button)
{
    Q_UNUSED(button)
    WysiwygInspectorSheet *page = currentSheet();
    if (!page)
        return;
    const QList<WysiwygModuleGeneric *> edited = editedModules();
    for (WysiwygModuleGeneric *module : edited)
        module->inspectorSheetActivated(page);
}

// Binds to the reference copies as they stand; unlike a selection change, it does not copy the
// components' data into them first.
void WysiwygInspector::refreshSheets()
{
    if (m_closedByUser || isHidden())
        return;
    const QList<WysiwygInspectorSheet *> all = sheets();
    for (WysiwygInspectorSheet *page : all) {
        if (page->mShown)
            bindSheet(page);
    }
}

// One match is enough to rebind all pages in use, because each of them is bound to the whole list
// of edited modules.
void WysiwygInspector::rebindSheetsOf(const QList<WysiwygModuleGeneric *> &modules)
{
    const QList<WysiwygModuleGeneric *> edited = editedModules();
    const bool concerned = std::any_of(modules.begin(), modules.end(),
                                       [&edited](WysiwygModuleGeneric *module) {
                                           return edited.contains(module);
                                       });
    if (!concerned)
        return;
    const QList<WysiwygInspectorSheet *> all = sheets();
    for (WysiwygInspectorSheet *page : all) {
        if (page->mShown)
            bindSheet(page);
    }
}

void WysiwygInspector::refreshGeometrySheet()
{
    qWarning("WysiwygInspector::refreshGeometrySheet()");
    if (m_closedByUser || isHidden())
        return;
    const QList<WysiwygInspectorSheet *> all = sheets();
    for (WysiwygInspectorSheet *page : all) {
        if (page->mShown && page->inherits(GeometrySheetBase))
            bindSheet(page);
    }
}

// The last frame of a fade-out arrives here as 0 and hides the window, so the end of a fade needs
// no handler of its own. Values in between leave the visibility alone.
void WysiwygInspector::setOpacityValue(int value)
{
    setWindowOpacity(value / 100.0);
    if (value == 0)
        hide();
    else if (value == 100)
        show();
}

void WysiwygInspector::fadeOut(bool immediately)
{
    const int start = int(windowOpacity() * 100);
    // A hidden or already transparent window is hidden at once: shown to be
    // faded from nothing, it would sit at opacity 0 catching the mouse, and
    // in plain sight where the window system ignores opacity; a window the
    // user closed would flash up again.
    if (immediately || start == 0 || isHidden()) {
        m_fadeTimeLine->stop();
        setOpacityValue(0);
        return;
    }
    show();
    m_fadeTimeLine->setFrameRange(start, 0);
    // A running time line only gets the new range and carries on from its current time, so a fade
    // turned round after 200 of 300 ms ends 100 ms later.
    if (m_fadeTimeLine->state() != QTimeLine::Running)
        m_fadeTimeLine->start();
}

void WysiwygInspector::appear()
{
    if (m_closedByUser)
        return;
    m_fadeTimeLine->setFrameRange(int(windowOpacity() * 100), 100);
    if (m_fadeTimeLine->state() != QTimeLine::Running)
        m_fadeTimeLine->start();
    // The screens may have changed since the position was saved.
    keepOnScreen();
    move(m_savedPosition);
    // Has to follow the start of the time line: a fade from 0 can deliver frame 0 at once, and
    // setOpacityValue(0) hides the window.
    show();
    if (QWidget *owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

// False only records the choice and leaves a visible window as it is. For true, the flag must be
// cleared before appear(), which returns at once while it is set.
void WysiwygInspector::setShownByUser(bool shown)
{
    if (!shown) {
        m_closedByUser = true;
        return;
    }
    fadeOut(false);
    m_closedByUser = false;
    appear();
}

bool WysiwygInspector::isClosedByUser() const
{
    return m_closedByUser;
}

QPoint WysiwygInspector::savedPosition() const
{
    return m_savedPosition;
}

// Corrects m_savedPosition only; the callers move the window. With an area from (0, 0) to (1919,
// 1039) and a width of 210, a saved (1900, 1030) becomes (1709, 1019). The right-hand limit is
// applied last, so a window wider than the area sticks out on the left. Without a screen the
// position is kept.
void WysiwygInspector::keepOnScreen()
{
    const QScreen *where = screen();
    if (!where)
        where = QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect area = where->availableGeometry();
    int x = std::max(m_savedPosition.x(), area.left());
    x = std::min(x, area.right() - width());
    int y = std::max(m_savedPosition.y(), area.top());
    y = std::min(y, area.bottom() - VisibleTopHeight);
    m_savedPosition = QPoint(x, y);
}

// QWidget ignores a key it has no use for, and such keys go on to the page view, so the view's
// keys work while the inspector has the focus.
void WysiwygInspector::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->isAccepted())
        return;
    WysiwygView *view = m_scene ? m_scene->view() : nullptr;
    if (view && view->handleKey(event))
        event->accept();
}

// Records moves by the program as well as by the user.
void WysiwygInspector::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_savedPosition = pos();
}

void WysiwygInspector::closeEvent(QCloseEvent *event)
{
    if (m_scene)
        m_scene->stopInPlaceEditing();
    // Set before the fade, so that appear() and refreshSheets() leave the window alone until
    // setShownByUser(true).
    m_closedByUser = true;
    fadeOut(false);
    QWidget::closeEvent(event);
}

void WysiwygInspector::changeEvent(QEvent *event)
{
    switch (event->type()) {
    // Setting the state raises this event again; the second pass finds nothing left to mask off,
    // so it stops there.
    case QEvent::WindowStateChange:
        // Minimising, maximising and full screen are undone at once.
        setWindowState(windowState() & Qt::WindowActive);
        return;
    case QEvent::WindowTitleChange:
        m_toolBar->setWindowTitle(windowTitle());
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}
