/*
 * Builds the menus and tool-bar buttons that insert components, and carries out the insertion. The
 * component registry says which kinds exist and in what order; commandFor turns a kind into a
 * QAction that carries the data class as its data and is shared between menus through the action
 * registry. fillMenu has to run before connectToolBar and retranslateToolBar, since both copy from
 * the commands it registers. Whichever action is triggered, insertComponent reads the kind from
 * the sender's data and passes it to the application's view.
 */
#include "editor/framework/componentinsertionactions.h"

#include "model/settings/applicationsettings.h"
#include "editor/framework/applicationwindow.h"
#include "editor/framework/componentregistry.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/view/wysiwygview.h"
#include "widgets/menus/actionregistry.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>


namespace {

const char ComponentActionGroup[] = "components_class_v3";

// The name and icon of a kind's insertion entry, as its family declares
// them; an unregistered class shows as untranslated.
QString componentDisplayName(const QString &className)
{
    if (const ComponentRegistry::Kind *kind = ComponentRegistry::instance().kind(className))
        return kind->insertion.displayName();
    return QStringLiteral("*%1* (untranslated)").arg(className);
}

// An unregistered class gets the icon path made from its own name, so a command can be built for
// it too.
QIcon componentIcon(const QString &className)
{
    const ComponentRegistry::Kind *kind = ComponentRegistry::instance().kind(className);
    return QIcon(kind ? kind->insertion.icon : ComponentRegistry::defaultIcon(className));
}

// The icon of the shop's menu: that of its first entry.
QIcon shopMenuIcon()
{
    // The entries come sorted by their place in the insertion menu, so the first shop entry is the
    // first by place, not by registration. Without one the icon stays empty.
    for (const ComponentRegistry::Insertion &entry : ComponentRegistry::instance().insertions()) {
        if (entry.shopMenu)
            return QIcon(entry.icon);
    }
    return QIcon();
}

} // namespace

ComponentInsertionActions::ComponentInsertionActions(QWidget *window,
                                                     ApplicationWindow *application,
                                                     ActionRegistry &registry, QToolBar *toolBar,
                                                     QAction *addComponent, MenuGroups &groups)
    : QObject(window)
    , mWindow(window)
    , mApplication(application)
    , mRegistry(registry)
    , mToolBar(toolBar)
    , mAddComponent(addComponent)
    , mShopMenu(new QMenu(QStringLiteral("PrestaShop"), window))
{
    mShopMenu->setIcon(shopMenuIcon());
    mShopMenu->setToolTip(tr("PrestaShop Components"));
    if (developmentDataFolder() && mToolBar) {
        // The tool bar has a button for the menu only once the menu's action is in it, so the
        // action is added before widgetForAction is asked. Pressing the button opens the menu.
        groups.addAction(QLatin1String(WindowMenuGroups::ToolBarShop), mShopMenu->menuAction());
        if (auto *button =
                qobject_cast<QToolButton *>(mToolBar->widgetForAction(mShopMenu->menuAction())))
            connect(button, &QToolButton::pressed, button, &QToolButton::showMenu);
    }
    if (mAddComponent)
        connect(mAddComponent, &QAction::triggered, this,
                &ComponentInsertionActions::showAllComponents);
}

void ComponentInsertionActions::fillMenu(QMenu *menu, ActionRegistry *registry)
{
    if (!menu || !registry)
        return;
    // Clearing takes the commands out of the menu without deleting them, as the window is their
    // parent; commandFor finds them again in the registry.
    menu->clear();
    // The families' entries, section by section, each section that shows an
    // entry followed by a separator; then the older components' submenu.
    const bool development = developmentDataFolder();
    const QList<ComponentRegistry::Insertion> entries = ComponentRegistry::instance().insertions();
    bool sectionShown = false;
    for (int index = 0; index < entries.size(); ++index) {
        const ComponentRegistry::Insertion &entry = entries.at(index);
        // insertions() puts the older kinds last, so the first of them ends the sections.
        if (entry.older)
            break;
        if (development || !entry.developmentOnly) {
            commandFor(menu, registry, entry.dataClass);
            sectionShown = true;
        }
        // Worked out for hidden entries too: when a section has a shown entry and then a
        // development-only one, the separator is still added at the hidden last entry. A section
        // with nothing shown leaves sectionShown false and gets no separator.
        const bool sectionEnds = index + 1 == entries.size() || entries.at(index + 1).older
                                 || entries.at(index + 1).section != entry.section;
        if (sectionEnds && sectionShown) {
            menu->addSeparator();
            sectionShown = false;
        }
    }

    QMenu *olderComponents = menu->addMenu(tr("ZU3 Components"));
    for (const ComponentRegistry::Insertion &entry : entries) {
        if (entry.older && (development || !entry.developmentOnly))
            commandFor(olderComponents, registry, entry.dataClass);
    }

    if (development) {
        QAction *newComponents = menu->addAction(QStringLiteral("-- ") + QStringLiteral("New components")
                                                 + QStringLiteral(" --"));
        newComponents->setEnabled(false);

        // The shop menu belongs to the window and is not cleared with the menu being filled, so it
        // gets its entries once, while it is empty.
        if (mShopMenu->actions().isEmpty()) {
            QAction *install = mShopMenu->addAction(tr("Install PrestaShop..."));
            connect(install, &QAction::triggered, this,
                    [this] { emit publicationSettingsRequested(QStringLiteral("wPrestaShop")); });
            mShopMenu->addSeparator();
            for (const ComponentRegistry::Insertion &entry : entries) {
                if (entry.shopMenu)
                    commandFor(mShopMenu, registry, entry.dataClass);
            }
        }
    }
}

// Returns the command that registry holds for className, making and registering it on first need.
// The texts are set on each call, not just at creation, so filling a menu again after a language
// change renews them wherever the command is shown.
QAction *ComponentInsertionActions::commandFor(QWidget *menu, ActionRegistry *registry,
                                               const QString &className)
{
    QAction *action = registry ? registry->action(className) : nullptr;
    if (!action) {
        action = new QAction(mWindow);
        action->setIcon(componentIcon(className));
        action->setData(QVariant(className));
        connect(action, &QAction::triggered, this, &ComponentInsertionActions::insertComponent);
        if (registry)
            registry->registerAction(className, action, QLatin1String(ComponentActionGroup));
    }
    const QString displayName = componentDisplayName(className);
    action->setText(displayName);
    action->setToolTip(tr("Add %1").arg(displayName));
    if (menu)
        menu->addAction(action);
    return action;
}

void ComponentInsertionActions::connectToolBar()
{
    // Also null once the tool bar has been deleted, as it is held by a QPointer.
    if (!mToolBar)
        return;
    if (QWidget *addButton = mAddComponent ? mToolBar->widgetForAction(mAddComponent) : nullptr) {
        // The sheet is the button's own, so its class alone selects it when
        // the tool bar gave it no name.
        const QString selector = QLatin1String(addButton->metaObject()->className())
                                 + (addButton->objectName().isEmpty()
                                        ? QString()
                                        : QLatin1Char('#') + addButton->objectName());
        addButton->setStyleSheet(selector + QStringLiteral(" { margin-top: 8px; }"));
        mToolBar->layout()->setAlignment(addButton, Qt::AlignTop | Qt::AlignHCenter);
    }
    const QList<QAction *> toolBarActions = mToolBar->actions();
    for (QAction *toolBarAction : toolBarActions) {
        // Drops the six letters of "action": "actionX" looks up the command "X". A name of six
        // characters or fewer leaves nothing to look up, and its action is passed over, as is one
        // without a registered command.
        const QString name = toolBarAction->objectName().mid(6);
        QAction *registered = name.isEmpty() ? nullptr : mRegistry.action(name);
        if (!registered)
            continue;
        const ComponentRegistry::Kind *kind =
            ComponentRegistry::instance().kind(registered->data().toString());
        const QString label = kind ? kind->insertion.name() : QString();

        // insertComponent reads the kind from its sender, so the button has to carry the class
        // name itself.
        toolBarAction->setData(registered->data());
        toolBarAction->setToolTip(registered->toolTip());
        toolBarAction->setText(label);
        toolBarAction->setIconText(label);
        // Being unique, the connection is not doubled when this method runs again, so one click
        // inserts one component.
        connect(toolBarAction, &QAction::triggered, this,
                &ComponentInsertionActions::insertComponent, Qt::UniqueConnection);
    }
    // The constructor makes the same connection; the unique flag keeps the pop-up from opening
    // twice for one click.
    if (mAddComponent)
        connect(mAddComponent, &QAction::triggered, this,
                &ComponentInsertionActions::showAllComponents, Qt::UniqueConnection);
}

void ComponentInsertionActions::retranslateToolBar()
{
    // The component menu was just rebuilt in the new language: the tool-bar
    // buttons of the common components take their tool tips from it.
    for (const ComponentRegistry::Kind &kind : ComponentRegistry::instance().kinds()) {
        QAction *registered = mRegistry.action(kind.dataClass);
        QAction *button = mWindow->findChild<QAction *>(QStringLiteral("action") + kind.dataClass);
        if (registered && button)
            button->setToolTip(registered->toolTip());
    }
}

void ComponentInsertionActions::showAllComponents()
{
    // exec returns when the pop-up closes. The commands outlive this local menu because the window
    // owns them.
    QMenu popup(mWindow);
    fillMenu(&popup, &mRegistry);
    popup.exec(QCursor::pos());
}

void ComponentInsertionActions::insertComponent()
{
    // sender() is set only while a signal is delivered to this slot, so a direct call finds no
    // action and inserts nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString className = action->data().toString();
    if (className.isEmpty())
        return;
    WysiwygView *view = mApplication ? mApplication->view() : nullptr;
    // The special view is tried first because it has an insertion of its own; another view inserts
    // through its scene, and one without a scene just takes the focus.
    if (auto *pageView = qobject_cast<WysiwygTrelmaticView *>(view))
        pageView->insertComponent(className, action->toolTip());
    else if (view && view->scene())
        view->scene()->addNewComponent(className, action->toolTip());
    if (view)
        view->setFocus(Qt::OtherFocusReason);
}
