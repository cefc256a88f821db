/*
 * Builds the zoom commands on a test window, then looks them up by group and name to check their
 * order and shortcuts.
 */
#include "editor/view/zoomactions.h"
#include "support/actionsetwindow.h"
#include "support/testprogram.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QtTest>

// The zoom commands in the main window's groups.
class tst_ZoomActions : public QObject
{
    Q_OBJECT

private slots:
    void fillsItsGroup();
};

void tst_ZoomActions::fillsItsGroup()
{
    // Declared before zoom, which receives it and its groups, so it is destroyed after it.
    ActionSetWindow window;
    const ZoomActions zoom(window, nullptr, window.groups);
    // List equality depends on order, so the same names in another sequence fail.
    QCOMPARE(window.groupActions(WindowMenuGroups::ViewZoom),
             QStringList({"actionZoom_Initial", "actionZoom_In", "actionZoom_Out"}));
    QCOMPARE(window.command("actionZoom_In")->shortcut(), QKeySequence("Ctrl++"));
    QCOMPARE(window.command("actionZoom_Out")->shortcut(), QKeySequence("Ctrl+-"));
    QVERIFY(window.groupActions(WindowMenuGroups::ViewWindowState).isEmpty());
    // Without a page view, a zoom does nothing.
    window.command("actionZoom_In")->trigger();
}

QUILLORA_TEST_MAIN(tst_ZoomActions)
#include "tst_zoomactions.moc"
