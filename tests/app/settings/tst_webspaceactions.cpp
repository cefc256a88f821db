/*
 * Builds a real main window against a temporary home folder and checks how the web-space commands
 * are wired into it. The window is the only entry point: the actions object is found among its
 * children, the menu group is read from its menuGroups(), and the site chooser is looked up inside
 * its pages dock.
 */
#include "app/settings/webspaceactions.h"
#include "app/shell/mainwindow.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "support/testprogram.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QComboBox>
#include <QtTest>

// The web-space commands in the main window's groups, and the site chooser.
class tst_WebSpaceActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillsItsGroup();

private:
    QTemporaryDir m_home;
};

void tst_WebSpaceActions::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Both variables are set before a window exists, so what is looked up through them lands in
    // the temporary folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
}

void tst_WebSpaceActions::fillsItsGroup()
{
    MainWindow window;
    auto *webSpaces = window.findChild<WebSpaceActions *>();
    QVERIFY(webSpaces);
    QStringList names;
    QList<QKeySequence> shortcuts;
    for (const QAction *action : window.menuGroups().actions(WindowMenuGroups::FileWebSpaces)) {
        names << action->objectName();
        shortcuts << action->shortcut();
    }
    // The comparison covers order as well as content, so moving a command within the group fails
    // here too.
    QCOMPARE(names, QStringList({"actionCreate_user", "actionUsers_management",
                                 "aRenameCurrentUser", "actionEdit_current_user"}));
    QCOMPARE(shortcuts, QList<QKeySequence>({QKeySequence(QKeySequence::New),
                                             QKeySequence(QKeySequence::Open), QKeySequence(),
                                             QKeySequence()}));
    QCOMPARE(window.webSpaces().editPublicationAction(), webSpaces->editPublicationAction());
    // The site chooser stands above the pages, hidden while the web space
    // has one site or none.
    QVERIFY(webSpaces->siteChooser());
    QVERIFY(window.pagesDock()->isAncestorOf(webSpaces->siteChooser()));
    // isHidden() asks for the chooser's own state; isVisible() would be false regardless, as this
    // test never shows the window.
    QVERIFY(webSpaces->siteChooser()->isHidden());
}

QUILLORA_TEST_MAIN(tst_WebSpaceActions)
#include "tst_webspaceactions.moc"
