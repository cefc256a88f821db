/*
 * Builds the shop's actions against a test window and checks which menu group each lands in and
 * what the window hands back for each command name. ShopActions is given the window's groups when
 * it is constructed, so each check simply reads the window afterwards.
 */
#include "shop/components/shopactions.h"
#include "editor/framework/applicationwindow.h"
#include "support/actionsetwindow.h"
#include "support/testprogram.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QtTest>

// The shop's commands in the main window's groups.
class tst_ShopActions : public QObject
{
    Q_OBJECT

private slots:
    void fillsItsGroups();
};

void tst_ShopActions::fillsItsGroups()
{
    ActionSetWindow window;
    // Declared after the window, so it is destroyed first, while the window and its groups still
    // exist.
    const ShopActions shop(&window, &window, window.groups);
    // Comparing whole lists also pins the order of the entries and rules out extra ones.
    QCOMPARE(window.groupActions(WindowMenuGroups::SiteStock),
             QStringList({WindowCommands::StockManager}));
    QCOMPARE(window.groupActions(WindowMenuGroups::ToolsShop),
             QStringList({WindowCommands::ShopBackOffice, WindowCommands::ShopLookEditor}));
    QCOMPARE(window.groupActions(WindowMenuGroups::ToolsProducts),
             QStringList({"actionZUMarketProductExporter"}));
    // The components reach the commands they trigger by these names.
    QCOMPARE(window.command(WindowCommands::StockManager), shop.stockManagerAction());
    QCOMPARE(window.command(WindowCommands::ShopBackOffice), shop.backOfficeAction());
    QCOMPARE(window.command(WindowCommands::ShopLookEditor), shop.lookEditorAction());
    // No other group took any of them.
    QVERIFY(window.groupActions(WindowMenuGroups::ToolsTranslation).isEmpty());
    QVERIFY(window.groupActions(WindowMenuGroups::ToolBarShop).isEmpty());
}

QUILLORA_TEST_MAIN(tst_ShopActions)
#include "tst_shopactions.moc"
