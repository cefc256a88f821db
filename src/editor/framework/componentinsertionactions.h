#pragma once

#include <QObject>
#include <QPointer>

class ActionRegistry;
class ApplicationWindow;
class MenuGroups;
class QAction;
class QMenu;
class QString;
class QToolBar;
class QWidget;

// The main window's commands that insert components: one per kind the
// families offer, named by its data class in the window's registry (group
// "components_class_v3"), in the insertion menu and the pop-up of the tool
// bar's add button, section by section with the older kinds in a submenu;
// the tool bar's buttons of the common kinds; and, where the shop is being
// developed, the tool bar's menu of the shop's components.
class ComponentInsertionActions : public QObject
{
    Q_OBJECT

public:
    // The commands live in window and its registry; toolBar holds the
    // buttons of the common kinds (named "action" and their data class) and
    // the add button, addComponent.
    ComponentInsertionActions(QWidget *window, ApplicationWindow *application,
                              ActionRegistry &registry, QToolBar *toolBar, QAction *addComponent,
                              MenuGroups &groups);

    // Fills menu anew with the insertion commands, made once each in
    // registry, their texts in the interface language.
    void fillMenu(QMenu *menu, ActionRegistry *registry);
    // Gives the tool bar's buttons of the common kinds their commands'
    // data, texts and tips; each inserts its kind. The button that offers
    // every component stands at the top of the bar.
    void connectToolBar();
    // The tool bar's buttons take the tips of their commands again.
    void retranslateToolBar();
    QMenu *shopMenu() const { return mShopMenu; }

public slots:
    // Inserts the kind the triggering action carries into the page.
    void insertComponent();
    // Shows every insertion command at the mouse.
    void showAllComponents();

signals:
    // The user is to edit the web space's publication information, on its
    // page of that name.
    void publicationSettingsRequested(const QString &page);

private:
    QAction *commandFor(QWidget *menu, ActionRegistry *registry, const QString &className);

    QWidget *mWindow;
    ApplicationWindow *mApplication;
    ActionRegistry &mRegistry;
    QPointer<QToolBar> mToolBar;
    QAction *mAddComponent;
    QMenu *mShopMenu;
};
