#include "editor/framework/componentinsertionactions.h"
#include "editor/framework/componentregistry.h"
#include "support/actionsetwindow.h"
#include "support/testprogram.h"
#include "widgets/menus/actionregistry.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

// The component insertion commands: made once each, in their menu.
class tst_ComponentInsertionActions : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheMenuWithOneCommandPerKind();
};

void tst_ComponentInsertionActions::fillsTheMenuWithOneCommandPerKind()
{
    ActionSetWindow window;
    ActionRegistry registry;
    QAction *add = window.toolBar.addAction(QStringLiteral("add"));
    ComponentInsertionActions insertion(&window, &window, registry, &window.toolBar, add,
                                        window.groups);
    QMenu menu;
    insertion.fillMenu(&menu, &registry);
    const QList<QAction *> commands = registry.group(QStringLiteral("components_class_v3"));
    QVERIFY(!commands.isEmpty());
    // The older kinds close the menu in a submenu of their own.
    QVERIFY(menu.actions().last()->menu());
    // Filled again, the menu shows the same commands, not new ones.
    insertion.fillMenu(&menu, &registry);
    QCOMPARE(registry.group(QStringLiteral("components_class_v3")), commands);
    // The shop's menu joins the tool bar where the shop is developed only.
    QVERIFY(window.groupActions(WindowMenuGroups::ToolBarShop).isEmpty());
}

QUILLORA_TEST_MAIN(tst_ComponentInsertionActions)
#include "tst_componentinsertionactions.moc"
